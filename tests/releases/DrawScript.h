// DrawScript: a scripted random source that also notes the range of every draw, so a test of a
// rule sees which row of a table it drew from as well as what it made of the value. Like the
// shared scripted source it fails loudly on a draw the script does not expect.
#pragma once

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/Random.h"

class DrawScript final : public RandomSource {
public:
    DrawScript& Int(std::int32_t v) { script_.emplace_back(v); return *this; }
    DrawScript& Float(float v) { script_.emplace_back(v); return *this; }
    // A float draw that gives the lower end of whatever range is asked: for tests that check
    // which row was chosen.
    DrawScript& Lowest() { script_.emplace_back(LowestEnd{}); return *this; }

    std::int32_t Range(std::int32_t lower, std::int32_t upper) override {
        if (upper <= lower) return lower;  // no draw, as the game's own source
        const std::string draw = "R(" + std::to_string(lower) + ", " + std::to_string(upper) + ")";
        draws_.push_back(draw);
        const auto* v = script_.empty() ? nullptr : std::get_if<std::int32_t>(&script_.front());
        if (!v || *v < lower || *v >= upper) throw ScriptError("unexpected draw " + draw);
        const std::int32_t out = *v;
        script_.pop_front();
        return out;
    }
    float Range(float lower, float upper) override {
        char text[64];
        std::snprintf(text, sizeof text, "U(%g, %g)", static_cast<double>(lower), static_cast<double>(upper));
        draws_.emplace_back(text);
        const float lo = std::min(lower, upper), hi = std::max(lower, upper);
        if (!script_.empty() && std::holds_alternative<LowestEnd>(script_.front())) {
            script_.pop_front();
            return lo;
        }
        const auto* v = script_.empty() ? nullptr : std::get_if<float>(&script_.front());
        if (!v || *v < lo || *v > hi) throw ScriptError(std::string("unexpected draw ") + text);
        const float out = *v;
        script_.pop_front();
        return out;
    }

    // The draws made so far, as "R(15, 25)" or "U(0.13, 0.24)".
    const std::vector<std::string>& Draws() const { return draws_; }
    std::size_t Remaining() const { return script_.size(); }

private:
    struct LowestEnd {};
    std::deque<std::variant<std::int32_t, float, LowestEnd>> script_;
    std::vector<std::string> draws_;
};
