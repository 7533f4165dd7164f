#pragma once
// The floating number of an HP change over a unit. The battle starts it with Init and forgets it
// when it asks to be removed (InGameController::RemoveDamageMarker). This base keeps what Init was
// given (the headless runner's marker); the shown marker (screens/battle/world/DamageMarker)
// derives from it and pops, rises and fades on the engine's frame time.

#include <cstdint>

#include "battle/character/ObjectBase.h"

namespace engine {
class Transform;
}

class DamageMarkerBase : public ObjectBase {
 public:
  // The HP lost (3.4028235e38 is a miss, a negative value a heal, 0 shows nothing).
  float Damage = 0.0f;
  float UnitSize = 1.0f;
  bool IsCritical = false;
  // Shown after the extra-hit delay.
  bool IsDelayed = false;
  engine::Transform* Parent = nullptr;
  int32_t InitCount = 0;

  virtual void Init(engine::Transform* parent, float unitSize, float damage, bool critical,
                    bool delayed) {
    Parent = parent;
    UnitSize = unitSize;
    Damage = damage;
    IsCritical = critical;
    IsDelayed = delayed;
    ++InitCount;
  }
};
