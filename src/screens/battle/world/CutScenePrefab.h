#pragma once
// The skill cut-in's posed character: the unit's cut-in record posed on its entity, with its
// particle played; it counts its delete time down by DeltaTimeReal in the battle's steps. Complete,
// though the battle creates none (the skill cut-in template keeps the stand-in).

#include <cstdint>

#include "battle/CutIns.h"
#include "battle/data/CutScene.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/core/object.h"

class CutScenePrefab : public CutScenePrefabBase {
 public:
  engine::Ref<CutSceneEntity> m_CutSceneEntity;
  engine::Ref<ParticleBase> m_Particle;
  bool m_bStartInit = false;
  float m_fDeleteCooltime = 0.0f;

  // Caches its parts from its children if missing, poses the entity with the unit's record,
  // plays the particle and sets the delete countdown to its duration (0 without one).
  void InitCutScene(int32_t unitID) override;
  // The delete countdown, by DeltaTimeReal while positive.
  void UpdateObject() override;
};
