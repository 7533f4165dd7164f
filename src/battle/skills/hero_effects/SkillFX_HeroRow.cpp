/*
 * Reads an effect's tuning numbers, with 0 for a missing row, and from the same effect finds its
 * signature step, heals its owner or settles its side, keeping no state between calls.
 */
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"

#include <cmath>
#include <limits>
#include <utility>

#include "battle/character/CharacterBase.h"
#include "tables/rows/SkillTables.h"

namespace HeroFX {

float F1(const SkillFX_Base& fx) {
  return fx.SkillFXData != nullptr ? fx.SkillFXData->FParam1 : 0.0f;
}
float F2(const SkillFX_Base& fx) {
  return fx.SkillFXData != nullptr ? fx.SkillFXData->FParam2 : 0.0f;
}
float F3(const SkillFX_Base& fx) {
  return fx.SkillFXData != nullptr ? fx.SkillFXData->FParam3 : 0.0f;
}
float F4(const SkillFX_Base& fx) {
  return fx.SkillFXData != nullptr ? fx.SkillFXData->FParam4 : 0.0f;
}

int32_t Trunc(float v) {
  if (std::isnan(v)) return 0;
  const double d = std::trunc(static_cast<double>(v));
  // 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647; double holds both int32 limits exactly,
  // so the clamps test the true bounds.
  if (d >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (d <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

const ExtraRow* SignatureRow(const SkillFX_Base& fx, const SignatureSteps& steps) {
  const std::pair<int32_t, int32_t> tiers[] = {
      {30, steps.lv30}, {20, steps.lv20}, {10, steps.lv10}, {0, steps.lv0}};
  for (const auto& [tier, id] : tiers) {
    // A tier without a step id is passed over: with lv30 at 0, an owner at signature level 30 gets
    // the lv20 row.
    if (id == 0 || !fx.CheckSignatureEnable(tier)) continue;
    return fx.GetSignatureData(tier, id);
  }
  return nullptr;
}

void HealOwnerByMaxHP(const SkillFX_Base& fx, float ratio) {
  // The heal is dealt as negative percentage damage, so a ratio of 0.1 is passed as -0.1.
  if (CharacterBase* owner = fx.m_Character())
    owner->RecievePercentageDamage(owner, -ratio, Battle::AttackType::HEAL, 0, 0);
}

bool EffectSide(const SkillFX_Base& fx) {
  const CharacterBase* owner = fx.m_Character();
  if (owner == nullptr) return fx.IsPlayer();
  return owner->FlagEqualsBuff(Battle::BuffFlag::CHARM) ? !owner->IsPlayer() : owner->IsPlayer();
}

}  // namespace HeroFX
