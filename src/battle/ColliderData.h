#pragma once
// The shape of a unit's, projectile's or skill range's collider: a circle uses X as its radius, a
// rectangle X and Y as its sizes. Equality is exact, field by field, and the hash agrees with it.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "model/battle/BattleEnums.h"

namespace Battle {

struct ColliderData {
  ColliderType Type = ColliderType::CIRCLE;
  float X = 0.0f;
  float Y = 0.0f;

  constexpr ColliderData() = default;
  constexpr ColliderData(ColliderType type, float lengthX, float lengthY)
      : Type(type), X(lengthX), Y(lengthY) {}

  // Constants::COLLIDER_NULL (a circle of radius 0) and Constants::COLLIDER_INFINITE (a circle
  // of radius 9999).
  static ColliderData NullCollider();
  static ColliderData InfiniteCollider();
  // All three fields equal COLLIDER_NULL's.
  bool IsColliderNull() const;

  bool Equals(const ColliderData& other) const { return *this == other; }
  friend constexpr bool operator==(const ColliderData& a, const ColliderData& b) {
    return a.Type == b.Type && a.X == b.X && a.Y == b.Y;
  }
  friend constexpr bool operator!=(const ColliderData& a, const ColliderData& b) {
    return !(a == b);
  }

  // Equal colliders hash alike: 0 and -0 compare equal, so both hash as 0.
  size_t Hash() const;
};

}  // namespace Battle

// The collider helpers of the static utilities; they live with the collider, above the core.
namespace Utils {

// Same type and X, and for rectangles the same Y (a circle's Y is not compared).
bool ColliderEquals(const Battle::ColliderData& a, const Battle::ColliderData& b);
// A circle of radius r becomes a rectangle of half-width and half-height r x 0.70710677;
// a rectangle stays as it is.
void TransColliderCircleToRectangle(Battle::ColliderData& collider);
// For the idle battle: a circle becomes a rectangle of the same X, and every collider's Y becomes
// the largest finite float.
void TransColliderForIdleMode(Battle::ColliderData& collider);

}  // namespace Utils

template <>
struct std::hash<Battle::ColliderData> {
  size_t operator()(const Battle::ColliderData& c) const { return c.Hash(); }
};
