/*
 * Deals periodic ticks through three overridable steps. InitChild loads the parameters,
 * StartBuffAfterInit has InitDotDamage fix the amount and resets the clock, and UpdateChild turns
 * elapsed time into calls of RecieveDotDamageToTarget. The kinds replace single steps: where the
 * amount comes from, the attack type, or what a tick does to the owner. Their InitChild overrides
 * run the base before they change its fields, because the base would overwrite them.
 */
#include "battle/buff/Buff_DOT.h"

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"

using Battle::AttackType;
using Battle::BuffFlag;
using StatType = Battle::CharacterStat::StatType;

// ---- Base kind
// ------------------------------------------------------------------------------------

void Buff_DOT_Damage::InitChild() {
  m_fDotDamageParam = RowParam(1);
  if (const CharacterBase* owner = Owner.get()) m_eAttackType = owner->AttackType;
  SetFlag(BuffFlag::DOT_DAMAGE, true);
}

void Buff_DOT_Damage::StartBuffAfterInit() {
  SetUpdate(true);
  InitDotDamage();
  m_fCurDOTDeltaTime = 0.0f;
}

void Buff_DOT_Damage::InitDotDamage() {
  const CharacterBase* caster = Caster.get();
  SetDotDamage(caster != nullptr ? m_fDotDamageParam * caster->GetTotalStat(StatType::ATK) : 0.0f);
}

void Buff_DOT_Damage::UpdateChild() {
  m_fCurDOTDeltaTime += InGameController::DeltaTimeReal();
  // The comparison is strict, so exactly 1.0 waits for the next step. From 0.4, a step of 2.0
  // gives 2.4: two ticks run and 0.4 carries over.
  while (m_fCurDOTDeltaTime > 1.0f) {
    m_fCurDOTDeltaTime -= 1.0f;
    // The second is already subtracted here, so a zero amount uses up its time without a tick and
    // the loop still ends.
    if (m_fDOTDamage == 0.0f) continue;
    CharacterBase* caster = Caster.get();
    RecieveDotDamageToTarget(caster, Owner.get(), m_fDOTDamage,
                             m_fDOTDamage < 0.0f ? AttackType::HEAL : m_eAttackType,
                             caster != nullptr ? caster->FactionID : 0);
  }
}

// ---- Amounts of the owner's HP
// --------------------------------------------------------------------

// A unit immune to HP damage refuses the buff.
static bool RefusedAsHPDamage(const CharacterBase* owner) {
  return owner != nullptr && owner->FlagEqualsBuff(Battle::BuffEffectType::IMMUNE_HP_DAMAGE);
}

static float OwnerHPTimes(const CharacterBase* owner, float param) {
  return owner != nullptr ? param * owner->GetTotalStat(StatType::HP) : 0.0f;
}

void Buff_DOT_Damage_PerHP::InitChild() {
  // Checked before the base runs, so a refused buff leaves before the DOT_DAMAGE flag is set.
  if (RefusedAsHPDamage(Owner.get())) {
    m_bInitFailed = true;
    return;
  }
  Buff_DOT_Damage::InitChild();
  m_eAttackType = AttackType::NONE;
}

void Buff_DOT_Damage_PerHP::InitDotDamage() {
  SetDotDamage(OwnerHPTimes(Owner.get(), m_fDotDamageParam));
}

void Buff_DOT_Damage_PerHP_P2::InitChild() {
  Buff_DOT_Damage_PerHP::InitChild();
  m_fDotDamageParam = RowParam(2);
}

// ---- Bleeds and burns
// -----------------------------------------------------------------------------

void Buff_Blood::InitChild() {
  Buff_DOT_Damage::InitChild();
  SetFlag(BuffFlag::BLOOD, true);
  m_eAttackType = AttackType::PHYSICAL;
}

Battle::DamageResult Buff_Blood::RecieveDotDamageToTarget(CharacterBase* attacker,
                                                          CharacterBase* target, float damage,
                                                          AttackType attackType,
                                                          int32_t factionID) {
  // Read at each tick, so a change of the multiplier during the bleed counts although the amount
  // was fixed at start. An amount of 50 with a multiplier of 1.2 is passed on as 60.
  if (const CharacterBase* owner = Owner.get()) damage = damage * owner->Blood_fMultDamage;
  return Buff_DOT_Damage::RecieveDotDamageToTarget(attacker, target, damage, attackType, factionID);
}

// Derives from Buff_Blood to keep its flag, type and multiplier, and therefore repeats the HP
// refusal and the HP amount.
void Buff_Blood_PerHP::InitChild() {
  if (RefusedAsHPDamage(Owner.get())) {
    m_bInitFailed = true;
    return;
  }
  Buff_Blood::InitChild();
}

void Buff_Blood_PerHP::InitDotDamage() {
  SetDotDamage(OwnerHPTimes(Owner.get(), m_fDotDamageParam));
}

void Buff_Burn::InitChild() {
  Buff_DOT_Damage::InitChild();
  m_eAttackType = AttackType::MAGICAL;
}

// ---- Mana
// -----------------------------------------------------------------------------------------

void Buff_DOT_MP::InitChild() {
  Buff_DOT_Damage::InitChild();
  m_nAddMP = RowParamInt(1);
}

Battle::DamageResult Buff_DOT_MP::RecieveDotDamageToTarget(CharacterBase*, CharacterBase* target,
                                                           float, AttackType, int32_t) {
  // The damage amount only lets UpdateChild reach this call; its size does not change the mana
  // given.
  if (target != nullptr) target->AddSP(static_cast<float>(m_nAddMP));
  return Battle::DamageResult::NoDamage();
}

void Buff_DOT_MP_P3::InitChild() {
  Buff_DOT_MP::InitChild();
  m_nAddMP = RowParamInt(3);
}
