#pragma once
// The level of a hero's skill slot, reached at the tiers the skill-level table gives.

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_UnitSkillLevel(X) \
  X(None, 0) X(SkillLV1, 1) X(SkillLV2, 2) X(SkillLV3, 3) X(SkillLV4, 4) X(End, 5)
ENGINE_ENUM(UnitSkillLevel, int32_t, ZK_ENUM_UnitSkillLevel)
