// ColorsManager: the five colour bands of a quality score from 0 to 100.
#pragma once

#include "platform/ui/Geometry.h"

class ColorsManager {
public:
    static inline const ui::Color Color12 = ui::Color::Rgb8(190, 3, 0);     // below 20
    static inline const ui::Color Color34 = ui::Color::Rgb8(255, 163, 0);   // 20 to 39
    static inline const ui::Color color56 = ui::Color::Rgb8(238, 219, 0);   // 40 to 59
    static inline const ui::Color Color78 = ui::Color::Rgb8(121, 212, 0);   // 60 to 79
    static inline const ui::Color Color910 = ui::Color::Rgb8(0, 217, 9);    // 80 and above

    // Callers pass points from 0 to 100, or a 0-to-10 score as floor(score x 10).
    static ui::Color ApplyColorUpg(int quality) {
        if (quality < 20) return Color12;
        if (quality < 40) return Color34;
        if (quality < 60) return color56;
        if (quality < 80) return Color78;
        return Color910;
    }
};
