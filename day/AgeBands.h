// AgeBands: a draw from the band of an age, for the growth tables of the videos and posts.
#pragma once

#include <cstddef>

#include "platform/Random.h"

namespace age_bands {

struct Band {
    int upTo;  // the band's last age
    float lo, hi;
};

// The band of age d among bands in age order; the last band has no upper age.
template <std::size_t N>
float Draw(RandomSource& random, const Band (&bands)[N], int d) {
    for (const auto& b : bands)
        if (d <= b.upTo) return random.Range(b.lo, b.hi);
    return random.Range(bands[N - 1].lo, bands[N - 1].hi);
}

}  // namespace age_bands
