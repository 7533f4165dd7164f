#pragma once
// A pooled projectile of a skill: started by Init with its owner, its spawn and target positions,
// the skill level and the skill effects it carries, then moved once per fixed step. Its flight and
// hits come with the projectile behaviour; until then a step only counts, and a test may give a
// projectile the step it should take (StepAction, e.g. removing itself).

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/character/ObjectBase.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"

class ProjectileBase : public ObjectBase {
 public:
  // What Init was given.
  engine::Vec3 SpawnPosition{};
  engine::ui::Vec2 TargetPosition{};
  int32_t SkillLevel = 0;
  std::vector<int32_t> SkillFXIDs;
  // Fixed steps run since Init.
  int32_t UpdateCount = 0;
  // Run by every step after the count.
  std::function<void(ProjectileBase&)> StepAction;

  void Init(CharacterBase* owner, engine::Vec3 spawnPosition, engine::ui::Vec2 targetPosition,
            int32_t skillLevel, const std::vector<int32_t>& skillFXIDs);
  bool IsProjectile() const override { return true; }
  void UpdateObject() override;
};
