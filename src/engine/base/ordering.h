#pragma once
// The -1 / 0 / 1 form of a comparison, which the list sorters return.

namespace engine {

// -1 when the ordering (a three-way comparison's result) or number is below zero, 1 above it,
// 0 for equal.
template <class O>
constexpr int sign(O o) {
  return o < 0 ? -1 : (o > 0 ? 1 : 0);
}

}  // namespace engine
