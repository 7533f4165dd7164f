/*
 * Turns damage events, unit hits and HP ratios into heals. InitChild reads the row's parameters or
 * the signature's share, and the later steps use them in one of two ways: they change or follow
 * the heal given to a target, or they heal the owner by a share of its maximum HP or of the damage
 * done. Two effects work through events instead: one joins the owner's attack event and has to
 * leave it again, the other listens to its own damage event. The multiplier on the owner is read
 * at each start, so a heal follows its value at that moment.
 */
#include "battle/skills/hero_effects/SkillFX_Hero_Heals.h"

#include <optional>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/Utils_Unit.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "tables/rows/SkillTables.h"

using HeroFX::F1;
using HeroFX::F2;
using HeroFX::F3;
using HeroFX::Trunc;

// ---- Heals around the basic attack's hits -------------------------------------------------------

SkillFX_BROWNPONY_3_FX1::~SkillFX_BROWNPONY_3_FX1() { Unsubscribe(); }

// Leaves the event of the unit that was actually joined, not of whoever owns the effect now. It
// may run twice, as at exit and then in the destructor: the emptied reference makes the second
// call do nothing.
void SkillFX_BROWNPONY_3_FX1::Unsubscribe() {
  if (CharacterBase* unit = m_Subscribed.get())
    unit->OnAttack_Target_FXID_Damage.remove(this, &SkillFX_BROWNPONY_3_FX1::HandleCheckCondition);
  m_Subscribed.reset();
}

// With a share of 0 or less, or no owner, the handler is not added. The unit is remembered so that
// Unsubscribe can find it later.
void SkillFX_BROWNPONY_3_FX1::InitChild() {
  m_fHealPercentage = F1(*this);
  CharacterBase* owner = m_Character();
  if (!(m_fHealPercentage > 0.0f) || owner == nullptr) return;
  // Once: remove, then add.
  Unsubscribe();
  owner->OnAttack_Target_FXID_Damage.add(this, &SkillFX_BROWNPONY_3_FX1::HandleCheckCondition);
  m_Subscribed = owner;
}

void SkillFX_BROWNPONY_3_FX1::ExitFXChild() { Unsubscribe(); }

// Runs at each damage step of the owner, whatever the effect behind it, so other effect IDs are
// dropped first. The search for allies is centred on the damaged unit, not on the hero. With a
// share of 0.1, a step of 200 damage passes 20 to the heal of each ally found.
void SkillFX_BROWNPONY_3_FX1::HandleCheckCondition(CharacterBase* unit, int32_t fxID,
                                                   float damage) {
  if (fxID != kBasicAttackFXID || unit == nullptr || m_InGameController == nullptr) return;
  const CharacterBase* owner = m_Character();
  const Battle::Direction facing = owner != nullptr && owner->IsFacingLeft()
                                       ? Battle::Direction::LEFT
                                       : Battle::Direction::RIGHT;
  m_CollisionList = m_InGameController->CheckAttackCollision(
      m_Owner.get(), Battle::TargetType1::ALLY, m_RangeDIRType, facing, unit->CenterPosition(),
      m_RangeCollider, true, nullptr, false);
  // The heals walk this effect's own list, filled anew from the collision result at each damage
  // step.
  m_lisTarget = *m_CollisionList;
  // By index: a heal never changes the list, but a hook of a subclass might.
  for (size_t i = 0; i < m_lisTarget.size(); ++i)
    RecieveDamage(m_lisTarget[i],
                  GetStarTransferWithDamage(Battle::AttackType::HEAL, m_fHealPercentage * damage));
}

// ---- Heals by the target's HP -------------------------------------------------------------------

void SkillFX_PRIEST_2_FX1::InitChild() {
  SkillFX_Heal::InitChild();
  m_nCureCount = Trunc(F1(*this));
  m_fConditionHPRatio = F2(*this);
  m_fHealATKRatio = F3(*this);
}

// The HP condition includes its limit. With a limit of 0.3, a target at 0.28 that the first heal
// lifts to 0.5 still gets the second one.
void SkillFX_PRIEST_2_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  if (unit == nullptr) return;
  // Read before the heal, which cannot then lift the target out of the second one.
  const float ratio = unit->GetHPRatio();
  SkillFX_Heal::RecieveDamage(unit, record);
  if (ratio <= m_fConditionHPRatio)
    RecieveAddDamage(unit, GetStatTransferWithCOEF(m_fHealATKRatio));
  // One call for each control effect to remove; a count of 0 or less removes none.
  for (int32_t i = 0; i < m_nCureCount; ++i) unit->RemoveBuff_OneCC(0);
}

void SkillFX_SUGAR_SIG_Heal::InitChild() {
  SkillFX_Heal::InitChild();
  m_fConditionHPRatio = F1(*this);
  m_fHealMultRatio = F2(*this);
}

// The record is passed by value, so the larger heal stays with this unit. With a limit of 0.5 and
// a factor of 1.5, a unit at 0.4 has a record of 100 raised to 150. A factor of 0 or less leaves
// the heal as it was instead of wiping it out.
void SkillFX_SUGAR_SIG_Heal::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  if (m_fHealMultRatio > 0.0f && unit != nullptr && unit->GetHPRatio() <= m_fConditionHPRatio)
    record.Damage *= m_fHealMultRatio;
  SkillFX_Heal::RecieveDamage(unit, record);
}

// ---- The owner's multiplier ---------------------------------------------------------------------

void SkillFX_SUGAR_1_FX2::InitChild() {
  SkillFX_Heal::InitChild();
  if (SkillFXData == nullptr) return;
  // A private copy: the coefficient is rewritten at every start, the table's row never.
  m_OwnRow = Utils::DeepCopy(*SkillFXData);
  // From here on this effect reads the copy, so StartFXChild can write to it without touching
  // other users of the row.
  SkillFXData = m_OwnRow.get();
  m_fCOEFNum_Origin = m_OwnRow->COEFNum;
}

// Multiplies the saved coefficient, not the last result, so starts do not compound: 2 with a
// multiplier of 1.5 gives 3 each time, never 4.5. It is written before the base start, which then
// finds the new value.
void SkillFX_SUGAR_1_FX2::StartFXChild() {
  const CharacterBase* owner = m_Character();
  if (m_OwnRow != nullptr && owner != nullptr)
    m_OwnRow->COEFNum = m_fCOEFNum_Origin * owner->Sugar_fMultHPMP;
  SkillFX_Heal::StartFXChild();
}

void SkillFX_SUGAR_3_FX1::InitChild() { m_fHPRatio = F1(*this); }

void SkillFX_SUGAR_3_FX1::StartFXChild() {
  if (CharacterBase* owner = m_Character()) {
    // A ratio of 0.2 with a multiplier of 1.5 heals 0.3 of the maximum HP.
    HeroFX::HealOwnerByMaxHP(*this, m_fHPRatio * owner->Sugar_fMultHPMP);
    owner->SetSP(0.0f);
    // Every skill slot but the third one (slot 3) starts over.
    for (int32_t slot : {0, 1, 2, 4}) owner->SetSkillCooltime(slot, 0.0f);
  }
  SkillFX_Buff::StartFXChild();
}

// ---- Heals of the owner by its hits -------------------------------------------------------------

void SkillFX_DUALCROSS_3_FX1::InitChild() { m_fAddHPRatio = F1(*this); }

// Runs once per unit, so three units hit with a ratio of 0.02 give three separate heals of 0.02.
void SkillFX_DUALCROSS_3_FX1::CalcDamage(CharacterBase* unit) {
  if (unit == nullptr) return;
  SkillFX_Attack::CalcDamage(unit);
  HeroFX::HealOwnerByMaxHP(*this, m_fAddHPRatio);
}

void SkillFX_SWORDCAT_1_FX2::InitChild() {
  // Only the level 30 row is asked for; without it the share is 0, which switches the heal off.
  const auto* sig = HeroFX::SignatureRow(*this, {.lv30 = 2501});
  m_sig_HealRatio = sig != nullptr ? sig->Param1 : 0.0f;
}

// The base step comes first because the kill test reads the result of this very hit.
void SkillFX_SWORDCAT_1_FX2::GiveDamageToTarget(CharacterBase* unit) {
  SkillFX_Attack::GiveDamageToTarget(unit);
  if (m_sig_HealRatio > 0.0f && m_damageResult.isKill)
    HeroFX::HealOwnerByMaxHP(*this, m_sig_HealRatio);
}

void SkillFX_REDEYE_2_FX1::InitChild() {
  if (!(F1(*this) > 0.0f) || SkillLV_Table <= 3) return;
  // On the effect's own event: it lasts until the effect is removed from its source.
  OnDamageWithTarget.remove(this, &SkillFX_REDEYE_2_FX1::HandleAttack);
  OnDamageWithTarget.add(this, &SkillFX_REDEYE_2_FX1::HandleAttack);
}

// The fright is checked at each event, not once at the start. FParam1 is a percentage here, unlike
// the ratios above: 20 with 150 damage heals 30.
void SkillFX_REDEYE_2_FX1::HandleAttack(CharacterBase* unit, float damage) {
  CharacterBase* owner = m_Character();
  if (unit == nullptr || owner == nullptr || !unit->CheckBuffExist(Battle::BuffFlag::HORROR))
    return;
  owner->RecieveDamage(owner, Battle::StatTransfer::GetHealStat(F1(*this) * damage * 0.01f, 0.0f),
                       false, std::nullopt);
}

// ---- The follow tick's particle -----------------------------------------------------------------

void SkillFX_CLERIC_3_FX1::CalcDamage(CharacterBase* unit) {
  // The base step runs first, so the death test below sees the unit as this tick left it.
  SkillFX_Tick_Follow::CalcDamage(unit);
  // Display only: without the name settings or the presentation nothing is shown.
  if (unit != nullptr && !unit->IsDeath() && Battle::Constants::Names && SpawnHitParticle)
    SpawnHitParticle(*unit, m_Character(), Battle::Constants::Names->UNIT_47_SP_02_HEAL);
}
