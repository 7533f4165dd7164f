/*
 * Generates repeatable pseudo-random numbers with the PCG32 algorithm. Every draw goes through
 * next_u32, so the same seed and the same order of calls give the same results.
 */
#include "engine/base/random.h"

#include <cmath>

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kStream = 0xDA3E39CB94B95BDBULL;
}  // namespace

void Random::reseed(uint64_t seed) {
  state_ = 0;
  inc_ = (kStream << 1u) | 1u;
  next_u32();
  state_ += seed;
  next_u32();
}

uint32_t Random::next_u32() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask matters when rot is 0, where a shift by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::value() {
  // 24 random bits over 2^24 - 1, so both ends are reachable.
  return static_cast<float>(next_u32() >> 8) / 16777215.0f;
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

int32_t Random::range(int32_t a, int32_t b) {
  // b itself is excluded, and an empty range returns a without using a draw.
  if (b <= a) return a;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  // Rejection of the low remainder keeps every value equally likely.
  const uint32_t threshold = (0u - span) % span;
  for (;;) {
    // With span 10 the threshold is 6: dropping 0 to 5 leaves 4294967290 values, a multiple of 10.
    const uint32_t r = next_u32();
    if (r >= threshold) return static_cast<int32_t>(static_cast<int64_t>(a) + r % span);
  }
}

std::pair<float, float> Random::inside_unit_circle() {
  for (;;) {
    const float x = range(-1.0f, 1.0f);
    const float y = range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

}  // namespace engine
