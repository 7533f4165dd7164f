#pragma once
// The floating number of an HP change over a unit. The battle starts it with Init; its rise, fade
// and styling are presentation and come with the battle HUD. Init is kept as given.

#include "engine/core/component.h"

namespace engine {
class Transform;
}

class DamageMarker : public engine::Component {
 public:
  // The HP lost (3.4028235e38 is a miss, a negative value a heal, 0 shows nothing).
  float Damage = 0.0f;
  float UnitSize = 1.0f;
  bool IsCritical = false;
  // Shown after the extra-hit delay.
  bool IsDelayed = false;
  engine::Transform* Parent = nullptr;
  int32_t InitCount = 0;

  void Init(engine::Transform* parent, float unitSize, float damage, bool critical, bool delayed) {
    Parent = parent;
    UnitSize = unitSize;
    Damage = damage;
    IsCritical = critical;
    IsDelayed = delayed;
    ++InitCount;
  }
};
