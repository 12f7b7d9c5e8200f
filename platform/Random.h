// The run's random source: integer ranges exclude the upper bound, float ranges include both.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <variant>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number in [lower, upper); upper <= lower gives lower.
    virtual std::int32_t Range(std::int32_t lower, std::int32_t upper) = 0;
    // A float in [lower, upper], both bounds included.
    virtual float Range(float lower, float upper) = 0;
    // A float in [0, 1], both bounds included.
    float Value() { return Range(0.0f, 1.0f); }
};

// The game's own source: a 64-bit Mersenne Twister, seeded from the device unless told.
class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed) : engine_(seed) {}
    std::int32_t Range(std::int32_t lower, std::int32_t upper) override;
    float Range(float lower, float upper) override;

private:
    std::mt19937_64 engine_;
};

// Thrown by the scripted source when a test's script does not fit the draws made.
class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A source that hands out the values a test queued, in order, and fails loudly when the
// script runs out, when the next value is of the other kind, or when it lies outside the
// range asked for. An integer range with upper <= lower draws nothing and gives lower.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom& Int(std::int32_t v) { script_.emplace_back(v); return *this; }
    ScriptedRandom& Float(float v) { script_.emplace_back(v); return *this; }
    std::int32_t Range(std::int32_t lower, std::int32_t upper) override;
    float Range(float lower, float upper) override;
    std::size_t Remaining() const { return script_.size(); }
    std::size_t Drawn() const { return drawn_; }

private:
    std::deque<std::variant<std::int32_t, float>> script_;
    std::size_t drawn_ = 0;
};
