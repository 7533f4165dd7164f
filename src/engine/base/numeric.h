#pragma once
// Numeric conversions without undefined behaviour, and wrapping integer arithmetic.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/base/result.h"

namespace engine {

// Truncates toward zero; NaN, infinities and values outside the range give the smallest value.
inline int32_t trunc_to_int32(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
inline int64_t trunc_to_int64(double v) {
  if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
    return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

// Nearest integer, halves to even (the default rounding mode is never changed).
inline double round_half_even(double v) { return std::nearbyint(v); }
// Rounded to d decimal places, halves to even.
inline double round_half_even(double v, int d) {
  const double scale = std::pow(10.0, d);
  return std::nearbyint(v * scale) / scale;
}

// Two's-complement wrapping: the flag and counter values that replays and the server compare
// wrap instead of overflowing.
template <class T>
constexpr T wrap_add(T a, T b) {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}
template <class T>
constexpr T wrap_sub(T a, T b) {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}
template <class T>
constexpr T wrap_mul(T a, T b) {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(a) * static_cast<U>(b)));
}

// Arithmetic that holds at the type's limits instead of wrapping: a count that cannot hold the
// sum keeps the nearest value it can.
template <class T>
constexpr T saturating_add(T a, T b) {
  T out{};
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
template <class T>
constexpr T saturating_sub(T a, T b) {
  T out{};
  if (!__builtin_sub_overflow(a, b, &out)) return out;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// Addition that reports overflow instead of wrapping.
template <class T>
Result<T> checked_add(T a, T b) {
  T out{};
  if (__builtin_add_overflow(a, b, &out))
    return Error("Arithmetic operation resulted in an overflow.");
  return out;
}

}  // namespace engine
