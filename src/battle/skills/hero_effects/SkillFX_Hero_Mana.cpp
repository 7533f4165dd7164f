/*
 * Moves mana by letting the base attack, tick or gift do its work and then calling AddSP with an
 * amount taken from the row. The per-unit gains come either one by one in CalcDamage or as one sum
 * after the collision check, once the target list is filled. The scaled gift works the other way
 * round: it sets its amount before the base start hands it out.
 */
#include "battle/skills/hero_effects/SkillFX_Hero_Mana.h"

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/buff/BuffID.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "tables/rows/SkillTables.h"

using HeroFX::F1;
using HeroFX::F2;
using HeroFX::F3;
using HeroFX::Trunc;

// ---- A drain from debuffed targets
// --------------------------------------------------------------

void SkillFX_BULLYGIRL_3_FX1::CheckAttack() {
  SkillFX_Attack::CheckAttack();
  // Both parameters are read at each attack, as this class has no InitChild to cache them.
  m_fEffectLevel = F1(*this);
  m_fDrainMPRatio = F2(*this);
  // A table level equal to the required one is enough: with 3 required, level 2 stops here and
  // level 3 goes on.
  if (m_fEffectLevel > static_cast<float>(SkillLV_Table)) return;
  CharacterBase *owner = m_Character();
  // Before the row's buff: a debuff this execution gives counts from the next
  // one.
  for (size_t i = 0; i < m_lisTarget.size(); ++i) {
    CharacterBase *u = m_lisTarget[i];
    if (u == nullptr || !(u->CheckBuffExist(Battle::BuffID::BULLYGIRL_DEBUFF_LV1) ||
                          u->CheckBuffExist(Battle::BuffID::BULLYGIRL_DEBUFF_LV2) ||
                          u->CheckBuffExist(Battle::BuffID::BULLYGIRL_DEBUFF_LV4)))
      continue;
    // Worked out once, before either side changes, so gain and loss start from the same amount: 80
    // mana at 0.25 gives 20. Without an owner the target still loses it.
    const float drain = u->CurMP * m_fDrainMPRatio;
    if (owner != nullptr) owner->AddSP(drain);
    u->AddSP(-drain);
  }
}

// ---- Mana per unit hit
// --------------------------------------------------------------------------

void SkillFX_SKYBLUE_1_FX1::InitChild() {
  SkillFX_Tick::InitChild();
  m_fDrainMPValue = F3(*this);
  m_bDrainMP = SkillLV_Table >= 2;
}

// Pays once per unit and tick, so a tick that reaches three units pays three times.
void SkillFX_SKYBLUE_1_FX1::CalcDamage(CharacterBase *unit) {
  SkillFX_Tick::CalcDamage(unit);
  CharacterBase *owner = m_Character();
  if (m_bDrainMP && unit != nullptr && owner != nullptr) owner->AddSP(m_fDrainMPValue);
}

void SkillFX_Jungle_1_FX1::InitChild() { m_fAddMP = F1(*this); }

// The list is counted after the base check has filled it. Three units at 5 mana give one gain of
// 15, and the base result is returned unchanged.
bool SkillFX_Jungle_1_FX1::CheckAttackCollision() {
  const bool hit = SkillFX_Attack::CheckAttackCollision();
  CharacterBase *owner = m_Character();
  if (!m_lisTarget.empty() && owner != nullptr)
    owner->AddSP(m_fAddMP * static_cast<float>(m_lisTarget.size()));
  return hit;
}

void SkillFX_NUN_2_FX1::InitChild() { m_nAddSP = Trunc(F1(*this)); }

bool SkillFX_NUN_2_FX1::CheckAttackCollision() {
  const bool hit = SkillFX_Attack::CheckAttackCollision();
  CharacterBase *owner = m_Character();
  // The buff is looked up after the collision check, and an empty list makes no AddSP call.
  if (owner != nullptr && owner->CheckBuffExist(Battle::BuffEffectType::NUN_RELOAD) &&
      !m_lisTarget.empty())
    owner->AddSP(static_cast<float>(m_nAddSP * static_cast<int32_t>(m_lisTarget.size())));
  return hit;
}

void SkillFX_SHAMAN_4_FX1::CalcDamage(CharacterBase *unit) {
  // Display only: without the name settings or the presentation nothing is
  // shown.
  if (unit != nullptr && Battle::Constants::Names && SpawnHitParticle)
    SpawnHitParticle(*unit, m_Character(), Battle::Constants::Names->UNIT_57_SP_03);
  SkillFX_Attack_AddMP::CalcDamage(unit);
}

// ---- A gift scaled by the owner's multiplier
// ----------------------------------------------------

void SkillFX_SUGAR_1_FX1::InitChild() {
  SkillFX_AddMP::InitChild();
  // Taken after the base InitChild, which sets the amount this keeps as the basis for later
  // starts.
  m_fAddMP_Origin = static_cast<float>(m_nAddMP);
}

// Scales the saved amount, so 10 with a multiplier of 1.5 is 15 at each start and does not grow
// from one to the next.
void SkillFX_SUGAR_1_FX1::StartFXChild() {
  if (const CharacterBase *owner = m_Character())
    m_nAddMP = Trunc(m_fAddMP_Origin * owner->Sugar_fMultHPMP);
  SkillFX_AddMP::StartFXChild();
}
