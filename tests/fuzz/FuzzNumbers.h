#pragma once
// Numbers as the targets write read values back into a text: the shortest text that reads as the
// same double, and sameness that counts two NaNs as the same value.

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "fuzz/FuzzTarget.h"

namespace fuzz {

inline std::string Written(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  ZK_FUZZ_CHECK(ec == std::errc());
  return std::string(buffer, end);
}

inline bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace fuzz
