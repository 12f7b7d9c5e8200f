// Geometry of the reference canvas: points, rectangles, colours and easing curves.
//
// Canvas units, y up, with a node's position measured from its parent's pivot.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec2 XY() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
};

inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    float Right() const { return x + w; }
    float Top() const { return y + h; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Rect Intersect(const Rect& o) const {
        const float l = std::max(x, o.x), b = std::max(y, o.y);
        const float r = std::min(Right(), o.Right()), t = std::min(Top(), o.Top());
        return {l, b, std::max(0.0f, r - l), std::max(0.0f, t - b)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A colour with float channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color Rgb8(int r8, int g8, int b8, int a8 = 255) {
        return {static_cast<float>(r8) / 255.0f, static_cast<float>(g8) / 255.0f, static_cast<float>(b8) / 255.0f,
                static_cast<float>(a8) / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA"; white when the text is not a colour.
    static Color Hex(std::string_view hex);
    std::string ToHex() const;  // "#RRGGBBAA"
    // Exactly six hexadecimal digits RRGGBB, without "#", as an opaque colour; nothing when the
    // text is anything else. The stored tints and hair colours are kept this way.
    static std::optional<Color> FromRgbDigits(std::string_view digits);
    // An HTML colour "#RRGGBB" as an opaque colour; nothing when the text is anything else.
    static std::optional<Color> FromHtml(std::string_view text) {
        if (text.size() != 7 || text[0] != '#') return std::nullopt;
        return FromRgbDigits(text.substr(1));
    }
    // Six upper-case digits RRGGBB, each channel clamped to 0..1 and rounded half to even.
    std::string RgbDigits() const;
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Color&, const Color&) = default;
    static Color Lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

// An easing curve from [0, 1] onto weights, as a scene defines for a slide.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::function<float(float)> f) : f_(std::move(f)) {}
    float operator()(float t) const { return f_ ? f_(t) : t; }
    static Curve Linear() { return Curve(); }
    static Curve EaseInOut() { return Curve([](float t) { return t * t * (3 - 2 * t); }); }
    static Curve EaseOutCubic() { return Curve([](float t) { const float u = 1 - t; return 1 - u * u * u; }); }
    // Overshoots a little and settles, the feel of a panel sliding in.
    static Curve EaseOutBack() {
        return Curve([](float t) {
            const float c1 = 1.70158f, c3 = c1 + 1;
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        });
    }

private:
    std::function<float(float)> f_;
};

}  // namespace ui
