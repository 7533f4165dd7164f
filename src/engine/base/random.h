#pragma once
// The general random generator for presentation only: title skins, coins, shakes, dialogue,
// walkers, jitter. It never shares state with a battle's seeded generator, which is game code and
// bit-exact. A 64-bit permuted congruential generator (PCG XSH-RR, 32-bit output): small, fast
// and reproducible for a given seed, so tests fix the seed and the application seeds it from the
// secure source.

#include <cstdint>
#include <span>
#include <utility>

namespace engine {

class Random {
 public:
  static constexpr uint64_t kDefaultSeed = 0x853C49E6748FEA9BULL;

  explicit Random(uint64_t seed = kDefaultSeed) { reseed(seed); }

  void reseed(uint64_t seed);

  // The next 32 random bits.
  uint32_t next_u32();

  // A float in [0, 1].
  float value();

  // A float in [a, b], inclusive.
  float range(float a, float b);

  // An int in [a, b); b <= a gives a. Unbiased.
  int32_t range(int32_t a, int32_t b);

  // A point inside the unit circle, uniformly over its area.
  std::pair<float, float> inside_unit_circle();

  // A fresh random key (for sorting by random keys, unique within a sort in practice).
  uint32_t new_key() { return next_u32(); }

  // The elements in a random order: a uniform shuffle.
  template <class T>
  void shuffle_by_keys(std::span<T> items) {
    for (size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<size_t>(range(0, static_cast<int32_t>(i)));
      using std::swap;
      swap(items[i - 1], items[j]);
    }
  }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace engine
