#pragma once
// The seeded generator of the battle and the race simulation: Knuth's subtractive method in the
// exact form replays rely on. A replay recorded on one client is played on another, so every draw
// must match bit for bit: 56 signed 32-bit entries (index 0 unused), the subtractions wrapping in
// 32 bits.

#include <array>
#include <cstdint>

class SeededRandom {
 public:
  static constexpr int32_t MBIG = 2147483647;
  static constexpr int32_t MSEED = 161803398;

  explicit SeededRandom(int32_t seed = 0);

  // One draw in [0, MBIG).
  int32_t Next();
  // One draw in [0, n): the whole part of NextDouble() × n (0 for n of 0).
  int32_t Next(int32_t n) { return static_cast<int32_t>(NextDouble() * static_cast<double>(n)); }
  // One unit draw in [0, 1), in double precision.
  double NextDouble() { return static_cast<double>(Next()) * (1.0 / static_cast<double>(MBIG)); }

 private:
  std::array<int32_t, 56> m_SeedArray{};
  int32_t m_inext = 0;
  int32_t m_inextp = 21;
};
