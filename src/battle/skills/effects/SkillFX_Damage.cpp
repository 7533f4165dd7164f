// How a skill effect turns its row into damage, healing or mana on one unit it hit: the damage
// record built from the owner's stats, the owner's attack events around the hit, the main hit and
// the add-on hits delivered to the unit's damage routine, and their summed result.

#include <optional>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "tables/rows/SkillTables.h"

using StatType = Battle::CharacterStat::StatType;

namespace {
float RowCOEFNum(const TableData::TableData_Skillfx* row) {
  return row != nullptr ? row->COEFNum : 0.0f;
}
}  // namespace

// An ATK row runs these three steps in a fixed order: the first prepares the critical bonus that
// the second reads, and the last reports the result the second stored. An MP row builds no record
// and adds the bare coefficient as mana, so no owner stat scales it. With another stat nothing is
// dealt here, yet the particle step below still runs.
void SkillFX_Base::CalcDamage(CharacterBase* unit) {
  if (unit == nullptr) return;
  if (m_COEFType == StatType::ATK) {
    InvokeEventsBeforeCalcDamage(unit);
    GiveDamageToTarget(unit);
    InvokeEventsAfterCalcDamage(unit);
  } else if (m_COEFType == StatType::MP) {
    unit->AddSP(RowCOEFNum(SkillFXData));
  }
  // The hit particle goes on the effect's current target, once per unit damaged.
  if (m_SkillFXTrigger.UseHitEffect && SpawnHitParticle) {
    if (CharacterBase* target = m_Target.get())
      SpawnHitParticle(*target, m_Character(), m_SkillFXTrigger.HitEffectName);
  }
}

void SkillFX_Base::InvokeEventsBeforeCalcDamage(CharacterBase* unit) {
  CharacterBase* owner = m_Character();
  if (owner == nullptr) return;
  // Cleared before the event so a bonus left by an earlier hit cannot carry over. Whatever a
  // listener stores here during the event is added to the critical chance when the record is
  // built.
  owner->TMP_AddCriticalBeforeCalcDamage = 0.0f;
  owner->OnAttack_PreCalc.raise(unit);
}

void SkillFX_Base::GiveDamageToTarget(CharacterBase* unit) {
  // GetStatTransfer is virtual, which is how SkillFX_Heal supplies its own record without touching
  // the delivery.
  RecieveDamage(unit, GetStatTransfer());
  // The flag is only raised here, so a normal hit on a later unit does not undo a critical on an
  // earlier one.
  if (m_damageResult.isCritical) IsCritical = true;
}

Battle::StatTransfer SkillFX_Base::GetStatTransfer() {
  return GetStatTransferWithCOEF(RowCOEFNum(SkillFXData));
}

float SkillFX_Base::GetCOEF() { return GetCOEF(RowCOEFNum(SkillFXData)); }
float SkillFX_Base::GetCOEF(float c) const { return OwnerStat(m_COEFType) * c; }
float SkillFX_Base::GetCOEF(StatType stat) const {
  return OwnerStat(stat) * RowCOEFNum(SkillFXData);
}
float SkillFX_Base::GetCOEF(StatType stat, float c) const { return OwnerStat(stat) * c; }

Battle::StatTransfer SkillFX_Base::GetStatTransferWithCOEF(float c) {
  // A negative coefficient means healing: a stat of 200 with c = -0.5 gives an amount of -100 and
  // attack type HEAL instead of the effect's own type.
  return GetStarTransferWithDamage(c < 0.0f ? Battle::AttackType::HEAL : m_eAttackType, GetCOEF(c));
}
Battle::StatTransfer SkillFX_Base::GetStatTransferWithCOEF(Battle::AttackType type, float c) {
  return GetStarTransferWithDamage(type, GetCOEF(c));
}
Battle::StatTransfer SkillFX_Base::GetStatTransferWithCOEF(StatType stat, Battle::AttackType type,
                                                           float c) {
  return GetStarTransferWithDamage(type, GetCOEF(stat, c));
}
Battle::StatTransfer SkillFX_Base::GetStatTransferWithCOEF(StatType stat, float c) {
  return GetStarTransferWithDamage(c < 0.0f ? Battle::AttackType::HEAL : m_eAttackType,
                                   GetCOEF(stat, c));
}

float SkillFX_Base::OwnerStat(StatType stat) const {
  const CharacterBase* owner = m_Character();
  return owner != nullptr ? owner->GetTotalStat(stat) : 0.0f;
}

// Keeps one sign rule for the record: negative Damage travels as HEAL, whatever type was passed.
// On an effect of type HEAL a positive amount is flipped first, so 120 becomes -120. An amount of
// 0 keeps the type it was given.
Battle::StatTransfer SkillFX_Base::GetStarTransferWithDamage(Battle::AttackType type,
                                                             float amount) {
  Battle::StatTransfer t;
  t.Damage = amount;
  t.AttackType = type;
  if (amount > 0.0f && m_SkillFXType == Battle::SkillFXType::HEAL) {
    t.Damage = -amount;
    t.AttackType = Battle::AttackType::HEAL;
  } else if (amount < 0.0f) {
    t.AttackType = Battle::AttackType::HEAL;
  }
  // The owner's stats are read from the unit resolved once; without a unit each reads 0.
  const CharacterBase* owner = m_Character();
  auto ownerStat = [owner](StatType stat) {
    return owner != nullptr ? owner->GetTotalStat(stat) : 0.0f;
  };
  t.DamageMULT_ForStageData = owner != nullptr ? owner->MultDamage_InitData : 0.0f;
  t.FactionID = owner != nullptr ? owner->FactionID : 0;
  t.ACC = ownerStat(StatType::ACC);
  t.MPPAY = m_TargetType1 == Battle::TargetType1::ENEMY && SkillFXData != nullptr
                ? SkillFXData->MPPay
                : 0.0f;
  t.CRIMult = owner != nullptr ? owner->MultDamageCritical() : 0.0f;
  t.HitWeaponType = m_eHitWeaponType;
  t.SkillID = m_SkillFXTrigger.SkillID;
  // The chance follows the source's attack type, not the argument.
  const float bonus = owner != nullptr ? owner->TMP_AddCriticalBeforeCalcDamage : 0.0f;
  switch (m_SkillFXTrigger.AttackType) {
    case Battle::AttackType::MAGICAL:
      t.CRI = ownerStat(StatType::MCRI) + bonus;
      break;
    case Battle::AttackType::PHYSICAL:
      t.CRI = ownerStat(StatType::PCRI) + bonus;
      break;
    default:
      // The event bonus is dropped here as well, so an effect whose source is neither magical nor
      // physical carries no critical chance even when a listener granted one.
      t.CRI = 0.0f;
      break;
  }
  return t;
}

namespace {
std::optional<engine::ui::Vec2> HitPosition(SkillFX_Base& fx) {
  if (InGameController::CurrentMode_IsWorldBoss()) return fx.CalcFXStartPOS();
  return std::nullopt;
}
}  // namespace

// The record is taken by value because the ratio hit at the end scales it in place.
void SkillFX_Base::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  if (unit == nullptr) return;
  CharacterBase* owner = m_Character();
  // Assigned rather than added, so the sum starts again for each unit and does not include damage
  // dealt to the previous one.
  m_damageResult = unit->RecieveDamage(owner, record, false, HitPosition(*this));
  // Keeps the main hit alone, before the add-on hits are summed into m_damageResult.
  m_damageResult_Origin = m_damageResult;
  const float ratio = GetAddDamageMultRatio(unit);
  // The one-time add-on multipliers are consumed by the first damage that uses them.
  auto addOn = [&](float& mult, Battle::AttackType type) {
    if (mult <= 0.0f) return;
    // Each add-on scales a fresh copy, so the multipliers never compound. With Damage 100, a
    // magical multiplier of 0.5, a physical one of 0.2 and a ratio of 0.1, the extra hits carry
    // 50, 20 and 10.
    Battle::StatTransfer add = record;
    add.AttackType = type;
    add.Damage *= mult;
    RecieveAddDamage(unit, add);
    mult = 0.0f;
  };
  if (owner != nullptr) {
    addOn(owner->TMP_AddDamage_Magical, Battle::AttackType::MAGICAL);
    addOn(owner->TMP_AddDamage_Physical, Battle::AttackType::PHYSICAL);
  }
  if (ratio > 0.0f) {
    record.Damage *= ratio;
    RecieveAddDamage(unit, record);
  }
}

void SkillFX_Base::RecieveAddDamage(CharacterBase* unit, const Battle::StatTransfer& record) {
  if (unit == nullptr) return;
  // Add-on hits pass true where the main hit passes false, and their result is added to the
  // running one, so the events raised afterwards see the total.
  m_damageResult =
      m_damageResult + unit->RecieveDamage(m_Character(), record, true, HitPosition(*this));
}

void SkillFX_Base::InvokeEventsAfterCalcDamage(CharacterBase* unit) {
  // Raised before the owner check, so listeners on the effect itself are told even when the
  // owner's unit is gone; the owner's own events need that unit.
  OnDamageWithTarget.raise(unit, m_damageResult.damage);
  CharacterBase* owner = m_Character();
  if (owner == nullptr) return;
  owner->OnAttack_SkillSlot_Critical_PostCalc.raise(m_SkillFXTrigger.SkillSlot,
                                                    m_damageResult.isCritical);
  owner->OnAttack_Target_FXID_Critical.raise(unit, ID, m_damageResult.isCritical);
  owner->OnAttack_Target_FXID_Damage.raise(unit, ID, m_damageResult.damage);
}
