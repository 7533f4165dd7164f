#include "battle/skills/ProjectileBase.h"

#include "engine/core/transform.h"

void ProjectileBase::Init(CharacterBase* owner, engine::Vec3 spawnPosition,
                          engine::ui::Vec2 targetPosition, int32_t skillLevel,
                          const std::vector<int32_t>& skillFXIDs) {
  BeginPoolUse();
  BaseInit(owner);
  SpawnPosition = spawnPosition;
  TargetPosition = targetPosition;
  SkillLevel = skillLevel;
  SkillFXIDs = skillFXIDs;
  UpdateCount = 0;
  transform().set_position(spawnPosition);
}

void ProjectileBase::UpdateObject() {
  ++UpdateCount;
  if (StepAction) StepAction(*this);
}
