#include "core/SeededRandom.h"

#include <limits>

#include "engine/base/numeric.h"

SeededRandom::SeededRandom(int32_t seed) {
  // The lowest int has no absolute value; it seeds like the highest.
  const int32_t a = seed == std::numeric_limits<int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
  // Stored unreduced: with a above MSEED the entry starts negative, as the sequence requires.
  int32_t mj = MSEED - a;
  m_SeedArray[55] = mj;
  int32_t mk = 1;
  for (int32_t i = 1; i < 55; ++i) {
    const int32_t ii = (21 * i) % 55;
    m_SeedArray[ii] = mk;
    mk = engine::wrap_sub(mj, mk);
    if (mk < 0) mk += MBIG;
    mj = m_SeedArray[ii];
  }
  for (int32_t k = 1; k < 5; ++k) {
    for (int32_t i = 1; i < 56; ++i) {
      int32_t v = engine::wrap_sub(m_SeedArray[i], m_SeedArray[1 + (i + 30) % 55]);
      if (v < 0) v += MBIG;
      m_SeedArray[i] = v;
    }
  }
  m_inext = 0;
  m_inextp = 21;
}

int32_t SeededRandom::Next() {
  if (++m_inext >= 56) m_inext = 1;
  if (++m_inextp >= 56) m_inextp = 1;
  int32_t r = engine::wrap_sub(m_SeedArray[m_inext], m_SeedArray[m_inextp]);
  if (r == MBIG) --r;
  if (r < 0) r += MBIG;
  m_SeedArray[m_inext] = r;
  return r;
}
