// Random sources.
#include "Random.h"

#include <cmath>

// Draws come either from a seeded engine or from a queue of scripted values, behind the same two
// Range calls. A scripted draw checks the front value's kind and range before it copies, pops and
// counts it, so a failed draw leaves the queue and the count untouched. The engine here is seeded
// with a single std::random_device value.
SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}

std::int32_t SystemRandom::Range(std::int32_t lower, std::int32_t upper) {
    if (upper <= lower) return lower;
    // The distribution includes both its ends, hence the minus one: Range(0, 6) draws 0 to 5.
    std::uniform_int_distribution<std::int64_t> dist(lower, static_cast<std::int64_t>(upper) - 1);
    return static_cast<std::int32_t>(dist(engine_));
}

float SystemRandom::Range(float lower, float upper) {
    // 24 random bits over 2^24 - 1 steps: both ends reachable, every step a float.
    const auto bits = static_cast<std::uint32_t>(engine_() >> 40);
    const float t = static_cast<float>(bits) / 16777215.0f;
    // Reversed bounds work too: Range(5, 1) with t = 0.5 gives 3.
    return lower + (upper - lower) * t;
}

std::int32_t ScriptedRandom::Range(std::int32_t lower, std::int32_t upper) {
    if (upper <= lower) return lower;
    // An empty range has already returned, so it needs no queued value. drawn_ counts finished
    // draws; the message adds one to name the draw that failed.
    if (script_.empty())
        throw ScriptError("scripted random ran out at draw " + std::to_string(drawn_ + 1) + ": Range(" +
                          std::to_string(lower) + ", " + std::to_string(upper) + ")");
    auto* v = std::get_if<std::int32_t>(&script_.front());
    if (!v)
        throw ScriptError("scripted random: draw " + std::to_string(drawn_ + 1) + " asked for an integer in [" +
                          std::to_string(lower) + ", " + std::to_string(upper) + ") but the script holds a float");
    if (*v < lower || *v >= upper)
        throw ScriptError("scripted random: draw " + std::to_string(drawn_ + 1) + " value " + std::to_string(*v) +
                          " is outside [" + std::to_string(lower) + ", " + std::to_string(upper) + ")");
    const std::int32_t out = *v;
    script_.pop_front();
    ++drawn_;
    return out;
}

// Unlike the integer form, equal bounds still use up a value: Range(2, 2) needs a queued 2.
float ScriptedRandom::Range(float lower, float upper) {
    if (script_.empty())
        throw ScriptError("scripted random ran out at draw " + std::to_string(drawn_ + 1) + ": Range(" +
                          std::to_string(lower) + "f, " + std::to_string(upper) + "f)");
    auto* v = std::get_if<float>(&script_.front());
    if (!v)
        throw ScriptError("scripted random: draw " + std::to_string(drawn_ + 1) + " asked for a float in [" +
                          std::to_string(lower) + ", " + std::to_string(upper) + "] but the script holds an integer");
    // Ordered first so that reversed bounds are accepted, as SystemRandom accepts them.
    const float lo = std::fmin(lower, upper), hi = std::fmax(lower, upper);
    if (*v < lo || *v > hi)
        throw ScriptError("scripted random: draw " + std::to_string(drawn_ + 1) + " value " + std::to_string(*v) +
                          " is outside [" + std::to_string(lower) + ", " + std::to_string(upper) + "]");
    const float out = *v;
    script_.pop_front();
    ++drawn_;
    return out;
}
