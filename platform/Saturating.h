// Saturating: sums and differences of amounts that stop at the ends of their type instead of
// wrapping round (a full wallet that earns more stays full; a debt cannot turn into a fortune).
#pragma once

#include <concepts>
#include <limits>

namespace saturating {

template <std::signed_integral T>
constexpr T Add(T a, T b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T Sub(T a, T b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// A float taken to a whole count, towards zero, held to the type's ends; not-a-number reads as 0.
template <std::signed_integral T>
constexpr T FromFloat(float v) {
    if (!(v == v)) return 0;
    constexpr float top = static_cast<float>(std::numeric_limits<T>::max());  // rounds up to 2^(bits-1)
    if (v >= top) return std::numeric_limits<T>::max();
    if (v <= -top) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
}

}  // namespace saturating
