#pragma once
// What the hero effects read of their rows and of their owner: the float columns, the one
// truncation of a float column to an integer, the signature step row chosen by the owner's
// signature level, and a heal of the owner's unit by a share of its maximum HP.

#include <cstdint>
#include <vector>

#include "battle/skills/effects/SkillFX_Base.h"

namespace TableData {
struct TableData_Skillfx;
struct TableData_Skillextra;
}  // namespace TableData

namespace HeroFX {

using Row = TableData::TableData_Skillfx;
using ExtraRow = TableData::TableData_Skillextra;

// The float columns of the effect's row; 0 without a row.
float F1(const SkillFX_Base& fx);
float F2(const SkillFX_Base& fx);
float F3(const SkillFX_Base& fx);
float F4(const SkillFX_Base& fx);

// The values of a buff given without any.
inline const std::vector<float> kNoBuffValues;

// A float column taken as an integer: truncated toward zero, clamped to the int32 range, 0 for
// NaN, so that no row value makes an undefined conversion.
int32_t Trunc(float v);

// The signature step rows of a hero, one per level tier; 0 where the hero has no such step.
struct SignatureSteps {
  int32_t lv30 = 0, lv20 = 0, lv10 = 0, lv0 = 0;
};
// The row of the highest tier of 30, 20, 10 and 0 that the owner's signature level reaches and
// that has a step id; none below every tier, or when that tier's row is missing (no lower tier
// stands in for it).
const ExtraRow* SignatureRow(const SkillFX_Base& fx, const SignatureSteps& steps);

// The owner's unit heals the ratio of its maximum HP, as its own heal; nothing without a unit.
void HealOwnerByMaxHP(const SkillFX_Base& fx, float ratio);

// The side the effect acts for: its owner's unit's, reversed while that unit is charmed; the
// source's side without a unit.
bool EffectSide(const SkillFX_Base& fx);

}  // namespace HeroFX
