// Services: the four streaming services of the game's world — their names, marks and
// accents, by platform index (0 the main service, 1 the second, 2 the third, 3 the video
// service's music page) — and the video channel and social apps. Every screen that names a
// service or an app takes it from here.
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

// The video channel and the three social apps, the places a release is promoted before it is
// out; by the promotion's channel number (0 the photo feed, 1 the video channel, 2 the short
// videos, 3 the microblog).
inline const Service kVideoChannel{"Vidora", "app-vidora", theme::kServiceVideo};
inline const Service kPhotoApp{"Framely", "app-framely", theme::kAppPhotos};
inline const Service kShortsApp{"Clipzy", "app-clipzy", theme::kAppShorts};
inline const Service kMicroblogApp{"Murmur", "app-murmur", theme::kAppMicroblog};
inline const Service& PromoChannel(int channel) {
    static const std::array<const Service*, 4> channels{&kPhotoApp, &kVideoChannel, &kShortsApp, &kMicroblogApp};
    return *channels.at(static_cast<std::size_t>(channel));
}

}  // namespace services
