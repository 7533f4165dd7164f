/*
 * Compares, hashes and reshapes colliders; the reshaping helpers overwrite the caller's collider
 * in place.
 */
#include "battle/ColliderData.h"

#include <bit>
#include <limits>

#include "battle/BattleConstants.h"

namespace Battle {

namespace {

uint32_t FloatKey(float v) { return v == 0.0f ? 0u : std::bit_cast<uint32_t>(v); }

}  // namespace

ColliderData ColliderData::NullCollider() { return Constants::COLLIDER_NULL; }
ColliderData ColliderData::InfiniteCollider() { return Constants::COLLIDER_INFINITE; }

bool ColliderData::IsColliderNull() const { return *this == Constants::COLLIDER_NULL; }

size_t ColliderData::Hash() const {
  uint64_t h = static_cast<uint32_t>(Type);
  h = h * 0x9E3779B97F4A7C15ull + FloatKey(X);
  h = h * 0x9E3779B97F4A7C15ull + FloatKey(Y);
  // Folds the high bits into the low ones, which are all that remain where size_t has 32 bits.
  return static_cast<size_t>(h ^ (h >> 29));
}

}  // namespace Battle

namespace Utils {

bool ColliderEquals(const Battle::ColliderData& a, const Battle::ColliderData& b) {
  if (a.Type != b.Type || a.X != b.X) return false;
  // Circles of radius 2 with Y 0 and Y 5 match here yet differ under operator==, so this test
  // cannot stand in for it beside Hash.
  return a.Type != Battle::ColliderType::RECTANGLE || a.Y == b.Y;
}

void TransColliderCircleToRectangle(Battle::ColliderData& collider) {
  if (collider.Type != Battle::ColliderType::CIRCLE) return;
  // Radius 10 gives about 7.07, which puts the rectangle's corners on the circle.
  const float half = collider.X * Battle::Constants::SIN_45_DEGREE;
  collider = Battle::ColliderData(Battle::ColliderType::RECTANGLE, half, half);
}

void TransColliderForIdleMode(Battle::ColliderData& collider) {
  // The radius carries over unscaled: 10 stays 10.
  if (collider.Type == Battle::ColliderType::CIRCLE)
    collider.Type = Battle::ColliderType::RECTANGLE;
  collider.Y = std::numeric_limits<float>::max();
}

}  // namespace Utils
