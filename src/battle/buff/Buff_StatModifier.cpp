/*
 * Keeps changes on the buff's owner for as long as a buff object lasts and undoes them when it
 * goes. For most kinds InitChild reads the row's parameters into members, StartBuffAfterInit
 * applies them to the owner and RemoveInitChild reverses that, so the three must run in this
 * order. Kinds that add to a field go through AddOnce and TakeBack or repeat their logic, with a
 * bool recording whether this object's share is in. Kinds that change no field themselves call a
 * Check method of the owner at both ends instead. Several buffs may change the same owner field,
 * so removal never writes back a saved old value.
 */
#include "battle/buff/Buff_StatModifier.h"

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/character/CharacterBase.h"
#include "tables/registry/Skill.h"

using Battle::BuffFlag;
using Battle::BuffOriginType;
using ValueType = Buff_Base::BuffValueType;

// ---- Stat
// -----------------------------------------------------------------------------------------

void Buff_Stat::InitChild() { m_eBuffOriginType = TableManager::Buff::FindOriginType(BuffID); }

// Runs once per object: a second run would overwrite m_Stat, and RemoveInitChild could then hand
// back only the newer record.
void Buff_Stat::StartBuffAfterInit() {
  const bool fromCaster = m_eBuffOriginType == BuffOriginType::CASTER ||
                          m_eBuffOriginType == BuffOriginType::STAT_CASTER_SHIELD_OWNER;
  CharacterBase* source = fromCaster ? Caster.get() : Owner.get();
  CharacterBase* owner = Owner.get();
  if (source == nullptr || owner == nullptr) return;
  // The values are fixed at this moment, so later changes to the source's stats do not reach the
  // record. The owner and m_Stat share one pointer, which lets the removal name exactly this
  // record without computing it again.
  m_Stat = std::make_shared<Battle::CharacterStat>(source->GetBuffStat(BuffID, m_tBuffData));
  owner->AddStat(m_Stat);
}

// The pointer is dropped even when the owner is gone, so a second call stops at the first test.
void Buff_Stat::RemoveInitChild() {
  if (!m_Stat) return;
  if (CharacterBase* owner = Owner.get()) owner->RemoveStat(m_Stat);
  m_Stat.reset();
}

// ---- Additive modifiers
// ---------------------------------------------------------------------------

// Adds the value to the owner's field once and marks it; the removal takes off only what was
// added. skipZero: a zero value adds (and so removes) nothing.
static void AddOnce(CharacterBase* owner, float CharacterBase::*field, float value, bool skipZero,
                    bool& added) {
  // A skipped zero leaves the mark false, so TakeBack later does nothing either. Without skipZero
  // a zero is still marked, and adding and subtracting it changes nothing.
  if (owner == nullptr || added || (skipZero && value == 0.0f)) return;
  owner->*field += value;
  added = true;
}

// Must get the same value that AddOnce got, so the parameter member may not change in between.
// Subtracting keeps the shares of other buffs: with 0.2 and 0.3 added the field holds 0.5, and
// when the first ends 0.3 remains, whatever the order of removal.
static void TakeBack(CharacterBase* owner, float CharacterBase::*field, float value, bool& added) {
  if (owner == nullptr || !added) return;
  owner->*field -= value;
  added = false;
}

// Clearing the mark belongs before the start only; clearing it while the value is in the owner's
// field would make TakeBack skip it and leave the value there.
void Buff_MultHitDamage::InitChild() {
  m_fAddDamage = RowParam(1);
  m_bAddMult = false;
}
void Buff_MultHitDamage::StartBuffAfterInit() {
  AddOnce(Owner.get(), &CharacterBase::MultHitDamage, m_fAddDamage, false, m_bAddMult);
}
void Buff_MultHitDamage::RemoveInitChild() {
  TakeBack(Owner.get(), &CharacterBase::MultHitDamage, m_fAddDamage, m_bAddMult);
}

void Buff_MultHitDamage_AttackType::InitChild() {
  m_fAddDamage_Physical = RowParam(1);
  m_fAddDamage_Magical = RowParam(2);
  m_bAddMultDamageValue = false;
}
// One mark covers both fields, so they are added and taken back together even if one parameter is
// zero.
void Buff_MultHitDamage_AttackType::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_bAddMultDamageValue) return;
  owner->MultHitDamage_Physical += m_fAddDamage_Physical;
  owner->MultHitDamage_Magical += m_fAddDamage_Magical;
  m_bAddMultDamageValue = true;
}
void Buff_MultHitDamage_AttackType::RemoveInitChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || !m_bAddMultDamageValue) return;
  owner->MultHitDamage_Physical -= m_fAddDamage_Physical;
  owner->MultHitDamage_Magical -= m_fAddDamage_Magical;
  m_bAddMultDamageValue = false;
}

void Buff_MultDamageBlood::InitChild() {
  m_fBloodMult = RowParam(1);
  m_bAddMult = false;
}
void Buff_MultDamageBlood::StartBuffAfterInit() {
  AddOnce(Owner.get(), &CharacterBase::Blood_fMultDamage, m_fBloodMult, true, m_bAddMult);
}
void Buff_MultDamageBlood::RemoveInitChild() {
  TakeBack(Owner.get(), &CharacterBase::Blood_fMultDamage, m_fBloodMult, m_bAddMult);
}

void Buff_Restore_HP::InitChild() {
  m_fRestoreHP = RowParam(1);
  m_bAddValue = false;
}
void Buff_Restore_HP::StartBuffAfterInit() {
  AddOnce(Owner.get(), &CharacterBase::MultRestoreHP, m_fRestoreHP, true, m_bAddValue);
}
void Buff_Restore_HP::RemoveInitChild() {
  TakeBack(Owner.get(), &CharacterBase::MultRestoreHP, m_fRestoreHP, m_bAddValue);
}

// The base runs first to clear the added mark; its Param1 value is then overwritten, so the
// inherited start and removal work with Param2.
void Buff_Restore_HP_P2::InitChild() {
  Buff_Restore_HP::InitChild();
  m_fRestoreHP = RowParam(2);
}

// Each part has its own mark because each skips its own zero. With Param1 0 and Param2 0.5 only
// the MP field changes, and only the MP field is taken back.
void Buff_Restore_HP_MP::InitChild() {
  Buff_Restore_HP::InitChild();
  m_fRestoreMP = RowParam(2);
  m_bAddMPValue = false;
}
void Buff_Restore_HP_MP::StartBuffAfterInit() {
  Buff_Restore_HP::StartBuffAfterInit();
  AddOnce(Owner.get(), &CharacterBase::MultRestoreMP, m_fRestoreMP, true, m_bAddMPValue);
}
void Buff_Restore_HP_MP::RemoveInitChild() {
  Buff_Restore_HP::RemoveInitChild();
  TakeBack(Owner.get(), &CharacterBase::MultRestoreMP, m_fRestoreMP, m_bAddMPValue);
}

void Buff_Restore_MP::InitChild() {
  m_fRecycleMP = RowParam(1);
  m_bAddValue = false;
}
void Buff_Restore_MP::StartBuffAfterInit() {
  AddOnce(Owner.get(), &CharacterBase::MultRestoreMP, m_fRecycleMP, true, m_bAddValue);
}
void Buff_Restore_MP::RemoveInitChild() {
  TakeBack(Owner.get(), &CharacterBase::MultRestoreMP, m_fRecycleMP, m_bAddValue);
}

void Buff_IgnoreDamagePerHP::InitChild() {
  m_fIgnoreDamage = RowParam(1);
  m_bStartBuff = false;
}
void Buff_IgnoreDamagePerHP::StartBuffAfterInit() {
  AddOnce(Owner.get(), &CharacterBase::IgnoreDamagePerMaxHP, m_fIgnoreDamage, false, m_bStartBuff);
}
void Buff_IgnoreDamagePerHP::RemoveInitChild() {
  TakeBack(Owner.get(), &CharacterBase::IgnoreDamagePerMaxHP, m_fIgnoreDamage, m_bStartBuff);
}

// ---- Aggregates
// -----------------------------------------------------------------------------------

void Buff_MultDamageCritical::InitChild() { m_fMultDamageCritical = RowParam(1); }
void Buff_MultDamageCritical::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->CheckMultDamageCriticalWithBuff();
}
// Removal repeats the owner's recompute, so this object needs no added mark. The call is virtual:
// a derived kind that overrides the start would run its override here too.
void Buff_MultDamageCritical::RemoveInitChild() { StartBuffAfterInit(); }
// A query for another value type gets 0, which contributes nothing to a sum.
float Buff_MultDamageCritical::GetBuffValue(BuffValueType type) const {
  return type == ValueType::MULT_DAMAGE_CRITICAL ? m_fMultDamageCritical : 0.0f;
}

void Buff_MultMPPay::InitChild() { m_fMultMPPay = RowParam(1); }
void Buff_MultMPPay::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->CheckMultMPPayWithBuff();
}
void Buff_MultMPPay::RemoveInitChild() { StartBuffAfterInit(); }
float Buff_MultMPPay::GetBuffValue(BuffValueType type) const {
  return type == ValueType::MULT_MPPAY ? m_fMultMPPay : 0.0f;
}

void Buff_MultCooltime::InitChild() { m_fMultCooltime = RowParam(1); }
void Buff_MultCooltime::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->CheckMultCooltimeWithBuff();
}
void Buff_MultCooltime::RemoveInitChild() { StartBuffAfterInit(); }
float Buff_MultCooltime::GetBuffValue(BuffValueType type) const {
  return type == ValueType::MULT_COOLTIME ? m_fMultCooltime : 0.0f;
}

// Only the parameter differs; the inherited GetBuffValue answers for the same value type, so both
// kinds land in one total.
void Buff_MultCooltime_P3::InitChild() { m_fMultCooltime = RowParam(3); }

// The flag is set before the start because the recompute made there picks its objects by it.
void Buff_NoLessHP::InitChild() {
  m_fLessHPValue = RowParam(1);
  SetFlag(BuffFlag::NO_LESS_HP, true);
}
void Buff_NoLessHP::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->CheckNoLessValueWithBuff();
}
void Buff_NoLessHP::RemoveInitChild() { StartBuffAfterInit(); }
float Buff_NoLessHP::GetBuffValue(BuffValueType type) const {
  return type == ValueType::NOLESSHP ? m_fLessHPValue : 0.0f;
}

// ---- Markers
// --------------------------------------------------------------------------------------

void Buff_AvoidMagical::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->CheckAvoidMagical();
}
// The owner looks again instead of being switched off, since another buff of the kind may still be
// present.
void Buff_AvoidMagical::RemoveInitChild() { StartBuffAfterInit(); }

// There is nothing to undo at removal: the control buffs taken off here do not come back.
void Buff_Immune_CC::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->RemoveBuffAll_CC();
}

void Buff_Immune_Knockback::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->CheckImmuneKnockback();
}
void Buff_Immune_Knockback::RemoveInitChild() { StartBuffAfterInit(); }

void Buff_NoEquip::InitChild() { SetFlag(BuffFlag::NO_EQUIP, true); }
void Buff_NoEquip::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->CheckEquipEnableWithBuff();
}
void Buff_NoEquip::RemoveInitChild() { StartBuffAfterInit(); }

// The flag is the whole effect, so neither a start nor a removal step is needed.
void Buff_Invincible::InitChild() { SetFlag(BuffFlag::INVINCIBLE, true); }

// Invincibility comes from the inherited InitChild; if the settings are missing, only the colour
// is lost.
void Buff_Invincible_Color::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  const auto* settings = Battle::Constants::BattleConstants.get();
  if (owner != nullptr && settings != nullptr)
    owner->SetColorTween(settings->InvincibleBuffColor.ToColor());
}
void Buff_Invincible_Color::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) owner->SetColorTweenExit();
}

void Buff_Invisible::InitChild() { SetFlag(BuffFlag::INVISIBLE, true); }
