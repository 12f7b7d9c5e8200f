// Services: the four streaming services of the game's world — their names, marks and
// accents, by platform index (0 the main service, 1 the second, 2 the third, 3 the video
// service's music page). Every screen that names a platform takes it from here.
#pragma once

#include <array>
#include <cstddef>

#include "core/Theme.h"

namespace services {

struct Service {
    const char* name;      // shown as it stands in every language: it is the service's brand
    const char* mark;      // the app icon (an image asset)
    ui::Color accent;
};

inline constexpr std::size_t kCount = 4;

inline const std::array<Service, kCount> kServices = {{
    {"Soundtide", "app-soundtide", theme::kServiceMain},
    {"Melodia", "app-melodia", theme::kServiceSecond},
    {"Bandstream", "app-bandstream", theme::kServiceThird},
    {"Vidora Music", "app-vidora-music", theme::kServiceVideo},
}};

inline const Service& Of(int platform) { return kServices.at(static_cast<std::size_t>(platform)); }

}  // namespace services
