// The theme: the colours that carry meaning stay legible on every surface they are drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Theme.h"

namespace {

// The contrast ratio of two colours, by their relative luminance (sRGB).
double Contrast(ui::Color a, ui::Color b) {
    const auto linear = [](float c) {
        const double v = c;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](ui::Color c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Theme, TextColoursReadOnTheBackgroundCardsAndOverlays) {
    struct Named {
        const char* name;
        ui::Color color;
    };
    const Named texts[] = {{"text", theme::kText},   {"secondary", theme::kTextSecondary}, {"money", theme::kMoney},
                           {"loss", theme::kLoss},   {"caution", theme::kCaution}};
    const Named surfaces[] = {{"background", theme::kBackground}, {"surface", theme::kSurface}, {"raised", theme::kRaised}};
    for (const auto& t : texts)
        for (const auto& s : surfaces) EXPECT_GE(Contrast(t.color, s.color), 4.5) << t.name << " on " << s.name;
    // The measure itself: a dark red on a dark card is far from legible.
    EXPECT_LT(Contrast({0.5882353f, 0, 0, 1}, theme::kRaised), 2);
}

}  // namespace
