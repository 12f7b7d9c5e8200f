// Services: the game's four streaming services by platform index — the name each goes by and
// its accent, from which screens draw its mark (the name's first letter on a round chip).
// Names of our own brands: the same in every language.
#pragma once

#include <array>
#include <cstddef>

#include "core/Theme.h"

namespace services {

struct Service {
    const char* name;
    ui::Color accent;
};

inline constexpr std::size_t kCount = 4;

// 0 the main service, 1 the second, 2 the third, 3 the video service's music page.
inline const std::array<Service, kCount> kServices = {{
    {"Wavely", theme::kServiceMain},
    {"Chorda", theme::kServiceSecond},
    {"Hummix", theme::kServiceThird},
    {"Vistream", theme::kServiceVideo},
}};

}  // namespace services
