/*
 * Changes what a hit does to the buff's owner in two ways. A shield holds an amount that outside
 * code reads and writes through GetBuffValue and SetBuffValue, and the write that uses it up also
 * triggers the removal. Reflection and sacrifice instead subscribe to the owner's
 * OnHitWithAttackerDamage_PreCalc event and adjust temporary values on the owner while the hit is
 * being handled. They subscribe at start and unsubscribe at removal, since the handlers are bound
 * to the buff object.
 */
#include "battle/buff/Buff_Shield.h"

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/fx/ParticleBase.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

using Battle::BuffFlag;
using Battle::BuffOriginType;
using Battle::UnitNameID;
using ValueType = Buff_Base::BuffValueType;

// ---- Shield
// ---------------------------------------------------------------------------------------

void Buff_Shield::InitChild() {
  m_eShieldType = TableManager::Buff::FindShieldType(BuffID);
  // Without a shield type the origin keeps its OWNER default, so the amount then comes from the
  // owner's stat.
  if (m_eShieldType != Battle::ShieldType::NONE)
    m_eBuffOriginType = TableManager::Buff::FindOriginType(BuffID);
}

// The order matters: the name must be set before CreateShieldEffect, which spawns nothing for an
// empty name, and the amount must be set before CheckShieldAmount.
void Buff_Shield::StartBuffAfterInit() {
  SetShieldAmount();
  SetFlag(BuffFlag::SHIELD, true);
  SetShieldEffectName();
  CreateShieldEffect();
  CheckShieldAmount();
}

void Buff_Shield::SetShieldAmount() {
  const bool fromCaster = m_eBuffOriginType == BuffOriginType::CASTER ||
                          m_eBuffOriginType == BuffOriginType::STAT_OWNER_SHIELD_CASTER;
  const CharacterBase* source = fromCaster ? Caster.get() : Owner.get();
  if (source == nullptr) return;
  // Without a table row the factor is 0.
  const float factor = m_tBuffData != nullptr ? m_tBuffData->ShieldHP_F : 0.0f;
  // Writes both fields directly, not through SetBuffValue, so a refill can also lower the maximum
  // and does not run the break check.
  m_fShieldAmount = m_fCurShieldAmount = source->GetBuffShieldAmount(BuffID, factor);
}

void Buff_Shield::SetShieldEffectName() {
  static const Battle::BattleNameGroup defaults{};
  const Battle::BattleNameGroup& names =
      Battle::Constants::Names ? *Battle::Constants::Names : defaults;
  if (BuffID == kCommonShieldBuffID) {
    SetShieldEffectName(names.SHIELD_01);
    return;
  }
  const CharacterBase* caster = Caster.get();
  // The name stays as it was; if it is still empty, the shield runs without a particle.
  if (caster == nullptr) return;
  switch (caster->UnitID_Enum) {
    case UnitNameID::FIANCE:
    case UnitNameID::FIANCE_H:
      SetShieldEffectName(names.SHIELD_03);
      break;
    case UnitNameID::BDRAGON:
      SetShieldEffectName(names.SHIELD_04);
      break;
    case UnitNameID::GUITAR:
    case UnitNameID::GUITAR_H:
      SetShieldEffectName(names.SHIELD_05);
      break;
    case UnitNameID::CLERIC:
    case UnitNameID::CLERIC_H:
      SetShieldEffectName(names.UNIT_47_ULT_SHIELD);
      break;
    default:
      SetShieldEffectName(names.SHIELD_01);
      break;
  }
}

void Buff_Shield::CreateShieldEffect() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_sShieldParticleName.empty()) return;
  // Kept so that RemoveInitChild can take the particle away together with the shield.
  m_ShieldParticle = InGameController::Instance()->SpawnParticleToUnit(
      m_sShieldParticleName, owner, Caster.get(), owner, {0.0f, 0.0f, 0.0f}, owner, true, true);
}

void Buff_Shield::RemoveWithAttack() { RemoveNotByUpdate(); }

float Buff_Shield::GetBuffValue(BuffValueType type) const {
  switch (type) {
    case ValueType::SHIELD_AMOUNT:
      return m_fCurShieldAmount;
    case ValueType::SHIELD_AMOUNT_MAX:
      return m_fShieldAmount;
    case ValueType::SHIELD_TYPE:
      return static_cast<float>(static_cast<int32_t>(m_eShieldType));
    default:
      return 0.0f;
  }
}

void Buff_Shield::SetBuffValue(BuffValueType type, float value) {
  if (type == ValueType::SHIELD_AMOUNT) {
    m_fCurShieldAmount = value;
    // With a maximum of 100, writing 150 raises both values to 150, while writing 40 leaves the
    // maximum at 100.
    if (value > m_fShieldAmount) m_fShieldAmount = value;
  }
  // A removed shield (its kind cleared) is not broken again.
  if (m_fCurShieldAmount <= 0.0f && BuffType != Battle::BuffEffectType::NONE) RemoveWithAttack();
}

void Buff_Shield::Renew() {
  Buff_Base::Renew();
  SetShieldAmount();
}

void Buff_Shield::RemoveInitChild() {
  // Emptied before CheckShieldAmount below, so that the check no longer finds an amount on this
  // shield.
  m_fCurShieldAmount = 0.0f;
  if (ParticleBase* particle = m_ShieldParticle.get())
    InGameController::Instance()->RemoveParticle(particle);
  m_ShieldParticle = nullptr;
  CheckShieldAmount();
}

void Buff_Shield_Amount_Param0::StartBuffAfterInit() {
  Buff_Shield::StartBuffAfterInit();
  // Without an extra value the computed amount stays.
  if (m_arrParams.empty()) return;
  // Goes through SetBuffValue after the normal start, so an extra value of 0 or less breaks the
  // shield at once.
  SetBuffValue(ValueType::SHIELD_AMOUNT, m_arrParams.front());
  CheckShieldAmount();
}

// ---- Reflection
// -----------------------------------------------------------------------------------

void Buff_Reflection::InitChild() { m_fReflectionRatio = RowParam(1); }

void Buff_Reflection::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_fReflectionRatio <= 0.0f) return;
  // Removing first keeps a repeated start from subscribing twice, which would count the ratio
  // double on each hit.
  owner->OnHitWithAttackerDamage_PreCalc.remove(this, &Buff_Reflection::HandleCheckHit);
  owner->OnHitWithAttackerDamage_PreCalc.add(this, &Buff_Reflection::HandleCheckHit);
}

void Buff_Reflection::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnHitWithAttackerDamage_PreCalc.remove(this, &Buff_Reflection::HandleCheckHit);
}

void Buff_Reflection::HandleCheckHit(CharacterBase* attacker, float damage) {
  CharacterBase* owner = Owner.get();
  // Adds the ratio, not the damage, so several reflections on one owner sum up: 0.2 and 0.3 give
  // 0.5.
  if (owner != nullptr && damage > 0.0f && attacker != nullptr)
    owner->TMP_ReflectionDamage += m_fReflectionRatio;
}

// ---- Sacrifice
// ------------------------------------------------------------------------------------

void Buff_Sacrifice::InitChild() { m_fSacrificeDamageRatio = RowParam(1); }

void Buff_Sacrifice::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  // A ratio of 0 or less never subscribes, so the handler can rely on a positive share.
  if (owner == nullptr || m_fSacrificeDamageRatio <= 0.0f) return;
  owner->OnHitWithAttackerDamage_PreCalc.remove(this, &Buff_Sacrifice::HandleCheckHit);
  owner->OnHitWithAttackerDamage_PreCalc.add(this, &Buff_Sacrifice::HandleCheckHit);
}

void Buff_Sacrifice::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnHitWithAttackerDamage_PreCalc.remove(this, &Buff_Sacrifice::HandleCheckHit);
}

void Buff_Sacrifice::HandleCheckHit(CharacterBase* attacker, float damage) {
  CharacterBase* owner = Owner.get();
  CharacterBase* caster = Caster.get();
  // All checks come before the first change: with the caster gone, the owner's hit is not lowered,
  // as nobody would take the share.
  if (owner == nullptr || damage <= 0.0f || caster == nullptr || attacker == nullptr) return;
  // With a ratio of 0.3 and a hit of 100, the owner's multiplier drops by 0.3 and the caster
  // receives 30. The share is taken from the damage the event reports, so a second sacrifice works
  // from the same 100 and not from the remaining 70.
  owner->TMP_MultHitDamage -= m_fSacrificeDamageRatio;
  RecieveDotDamageToTarget(attacker, caster, m_fSacrificeDamageRatio * damage,
                           attacker->UnitAttackType, 0);
}
