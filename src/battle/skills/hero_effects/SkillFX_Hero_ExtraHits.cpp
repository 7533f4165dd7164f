/*
 * Conditional extra damage for attacks: InitChild copies row parameters into fields, and later
 * steps turn them into bonus hits. Most effects answer GetAddDamageMultRatio, which the base
 * damage step asks for, with a ratio where 0 means no second hit. Others act after the base call
 * in RecieveDamage or GiveDamageToTarget, because they need its result or the state of the unit it
 * leaves. Counts kept in members link the hook to the code around it, so the order of sampling,
 * base call and cleanup matters.
 */
#include "battle/skills/hero_effects/SkillFX_Hero_ExtraHits.h"

#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "battle/Utils_Unit.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "core/Utils.h"
#include "engine/base/log.h"

using Battle::BuffEffectType;
using HeroFX::F1;
using HeroFX::F2;
using HeroFX::F3;
using HeroFX::Trunc;

namespace {
// The owner's stacks of its first buff of the type; 0 without an owner unit.
int32_t OwnerStacks(const SkillFX_Base& fx, BuffEffectType type) {
  const CharacterBase* owner = fx.m_Character();
  return owner != nullptr ? owner->GetBuffCount(type) : 0;
}
bool IsMonsterKind(CharacterBase* unit) {
  const engine::Ref<CharacterBase> ref(unit);
  return Utils::IsMonster(ref) || Utils::IsHeroMonster(ref);
}
}  // namespace

// ---- Marks turned into an extra hit and a buff --------------------------------------------------

void SkillFX_REDHOOD_3_FX1::InitChild() {
  m_fAddDamageAmount = F1(*this);
  m_nBuffID = Trunc(F2(*this));
}

// The count is zeroed first, so a hit for which the base never asks for a ratio leaves the marks
// on the unit.
void SkillFX_REDHOOD_3_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  if (unit == nullptr) return;
  m_nBuffCount = 0;
  // The ratio hook below records the marks of this target while the base deals the hits.
  SkillFX_Attack::RecieveDamage(unit, record);
  // The marks go only after the base call, since the ratio hook has to count them during it.
  if (m_nBuffCount >= 1) unit->RemoveBuffWithBuffEffectType(BuffEffectType::REDHOOD_MARK, true);
  // With an origin damage of 200 and a ratio of 0.3, the buff carries the value 60.
  if (m_nBuffID != 0 && m_nAddDamageMult > 0.0f)
    AddBuffToTarget(unit, m_Character(), m_nBuffID,
                    std::vector<float>{m_damageResult_Origin.damage * m_nAddDamageMult});
}

// Besides returning the ratio, this stores the count and the ratio for RecieveDamage to use once
// the base returns. With FParam1 at 0.1 and 3 marks the ratio is 0.3; a null unit or no marks
// gives 0.
float SkillFX_REDHOOD_3_FX1::GetAddDamageMultRatio(CharacterBase* unit) {
  m_nBuffCount = unit != nullptr ? unit->GetBuffCount(BuffEffectType::REDHOOD_MARK) : 0;
  m_nAddDamageMult =
      m_nBuffCount >= 1 ? m_fAddDamageAmount * static_cast<float>(m_nBuffCount) : 0.0f;
  return m_nAddDamageMult;
}

// ---- Ratios from the target's mana and the owner's stacks ---------------------------------------

void SkillFX_CARROT_1_FX2::InitChild() {
  m_fPerEnemySPPercentage = F1(*this);
  m_fAddDamagePercentage = F2(*this);
  // The mana ratio is divided by FParam1: a row without a positive divisor never adds a hit.
  if (SkillLV_Table >= 3 && !(m_fPerEnemySPPercentage > 0.0f))
    engine::log::warning("data fault: skill effect " + std::to_string(ID) + " level " +
                         std::to_string(SkillLV_Table) + " has FParam1 " +
                         std::to_string(m_fPerEnemySPPercentage) +
                         " (a mana divisor above 0 is needed); it adds no hit");
}

float SkillFX_CARROT_1_FX2::GetAddDamageMultRatio(CharacterBase* unit) {
  // The negated comparison also turns away a NaN divisor, so the division below runs only on a
  // positive one.
  if (SkillLV_Table < 3 || unit == nullptr || !(m_fPerEnemySPPercentage > 0.0f)) return 0.0f;
  // The ratio scales smoothly rather than in whole steps: mana at 0.5, FParam1 0.1 and FParam2 0.2
  // give 0.5 / 0.1 x 0.2 = 1.0.
  return unit->GetMPRatio() / m_fPerEnemySPPercentage * m_fAddDamagePercentage;
}

void SkillFX_CRUSADER_1_FX1::InitChild() { m_fAddDamage = F1(*this); }

// Stacks are read afresh at each call and the target plays no part. At 0.15 per stack, 4 stacks
// give 0.6; without an owner the count, and so the ratio, is 0.
float SkillFX_CRUSADER_1_FX1::GetAddDamageMultRatio(CharacterBase* /*unit*/) {
  return m_fAddDamage * static_cast<float>(OwnerStacks(*this, BuffEffectType::CRUSADER_REVENGE));
}

void SkillFX_GUITAR_1_FX1::InitChild() { m_fAddDamageRatio = F1(*this); }

float SkillFX_GUITAR_1_FX1::GetAddDamageMultRatio(CharacterBase* /*unit*/) {
  return m_fAddDamageRatio * static_cast<float>(OwnerStacks(*this, BuffEffectType::GUITAR_BROKEN));
}

void SkillFX_GDRAGON_1_FX1::InitChild() {
  m_nCheckBuffID = Trunc(F1(*this));
  m_nCheckBuffCount = Trunc(F2(*this));
  m_fAddDamageRatio = F3(*this);
}

// The stacks are sampled once before the base deals its hits, so the ratio hook works from one
// count for the units of this execution. Spending them has to wait until the base returns.
void SkillFX_GDRAGON_1_FX1::CollisionEffect(const UnitList& units) {
  CharacterBase* owner = m_Character();
  m_nBuffCount = owner != nullptr ? owner->GetBuffCount(m_nCheckBuffID) : 0;
  SkillFX_Attack::CollisionEffect(units);
  if (owner != nullptr && m_nBuffCount >= m_nCheckBuffCount)
    owner->RemoveBuff(m_nCheckBuffID, true, false, false);
}

float SkillFX_GDRAGON_1_FX1::GetAddDamageMultRatio(CharacterBase* /*unit*/) {
  if (m_fAddDamageRatio > 0.0f && m_nCheckBuffCount > 0 && m_nCheckBuffID > 0) {
    // The threshold decides whether there is a bonus, not its size: with FParam2 at 5 and FParam3
    // at 0.1, 4 stacks give 0 while 7 stacks give 0.7.
    if (m_nBuffCount < m_nCheckBuffCount) return 0.0f;
    return m_fAddDamageRatio * static_cast<float>(m_nBuffCount);
  }
  // Clearing the sample also makes the check at the end of CollisionEffect fail when FParam2 is
  // above 0, so an effect without a bonus does not spend the stacks.
  m_nBuffCount = 0;
  return 0.0f;
}

// ---- The target's kind and buffs ----------------------------------------------------------------

void SkillFX_REDHEAD_1_FX1::InitChild() {
  m_fAddDamageRatio = F1(*this);
  m_nAddMP = Trunc(F2(*this));
}

void SkillFX_REDHEAD_1_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  if (unit == nullptr) return;
  SkillFX_Attack::RecieveDamage(unit, record);
  // Death is tested after the base call, so a slime finished by this very hit counts.
  const bool slimeKilled = Utils::IsHeroSlime(engine::Ref<CharacterBase>(unit)) && unit->IsDeath();
  if (IsMonsterKind(unit) || slimeKilled) {
    // The mana is given per qualifying unit, so an execution that hits three monsters pays three
    // times.
    if (CharacterBase* owner = m_Character()) owner->AddSP(static_cast<float>(m_nAddMP));
  }
}

// A hero slime takes the bonus whether or not it survives; only the mana in RecieveDamage depends
// on its death.
float SkillFX_REDHEAD_1_FX1::GetAddDamageMultRatio(CharacterBase* unit) {
  if (unit == nullptr) return 0.0f;
  return IsMonsterKind(unit) || Utils::IsHeroSlime(engine::Ref<CharacterBase>(unit))
             ? m_fAddDamageRatio
             : 0.0f;
}

void SkillFX_PIRATE_1_FX2::InitChild() {
  m_nCheckBuffID = Trunc(F1(*this));
  m_fAddDamageATKRatio = F2(*this);
}

// The buff is looked up after the main hit, so what counts is whether the unit carries it at that
// point.
void SkillFX_PIRATE_1_FX2::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  SkillFX_Attack::RecieveDamage(unit, record);
  if (unit != nullptr && m_fAddDamageATKRatio > 0.0f && unit->CheckBuffExist(m_nCheckBuffID))
    RecieveAddDamage(unit, GetStatTransferWithCOEF(m_fAddDamageATKRatio));
}

// ---- Distance, criticals and the signature fall -------------------------------------------------

void SkillFX_NUN_1_FX1::InitChild() {
  m_fMultDamageDistance = 0.1f;
  m_fMultDamageRatio = F1(*this);
  m_nBuffID = Trunc(F2(*this));
  m_nBuffIDWhenCritical = Trunc(F3(*this));
  // Without a signature row every value below becomes 0 or false, which switches off the piercing,
  // the knock-back and the fall roll.
  const auto* sig =
      HeroFX::SignatureRow(*this, {.lv30 = 1904, .lv20 = 1903, .lv10 = 1902, .lv0 = 1901});
  m_SIG_FallBuffID = sig != nullptr ? Utils::ToInt(sig->Param1) : 0;
  m_SIG_FallPercentage = sig != nullptr ? sig->Param2 : 0.0f;
  m_SIG_KnockbackDistance = sig != nullptr ? sig->Param3 : 0.0f;
  m_SIG_IgnoreShield = sig != nullptr && sig->Param4 > 0.0f;
  m_SIG_SpeedDownBuffID = sig != nullptr ? Utils::ToInt(sig->Param5) : 0;
}

void SkillFX_NUN_1_FX1::StartFXChild() {
  // IsCritical still tells whether the previous execution's hits were critical.
  if (CharacterBase* owner = m_Character())
    owner->AddBuff(IsCritical ? m_nBuffIDWhenCritical : m_nBuffID, owner, SkillBaseID(), 0.0f,
                   HeroFX::kNoBuffValues);
  SkillFX_Attack::StartFXChild();
}

void SkillFX_NUN_1_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  if (unit == nullptr) return;
  // The record is passed by value, so setting the flag here touches only this unit's hit. It must
  // be set before the base call that uses the record.
  record.SetFlag(Battle::StatTransferFlag::IGNORE_SHIELD, m_SIG_IgnoreShield);
  SkillFX_Attack::RecieveDamage(unit, record);
  if (m_SIG_KnockbackDistance > 0.0f) KnockBackProcess(unit, m_SIG_KnockbackDistance);
}

// The distance runs between the two centres at the moment of the call. At a distance of 0.5 with
// FParam1 at 0.02 the ratio is 0.5 / 0.1 x 0.02 = 0.1.
float SkillFX_NUN_1_FX1::GetAddDamageMultRatio(CharacterBase* unit) {
  const CharacterBase* owner = m_Character();
  if (unit == nullptr || owner == nullptr) return 0.0f;
  const float ratio = Utils::Distance(unit->CenterPosition(), owner->CenterPosition()) /
                      m_fMultDamageDistance * m_fMultDamageRatio;
  // A negative FParam1 ends as no bonus instead of a negative ratio.
  return ratio > 0.0f ? ratio : 0.0f;
}

void SkillFX_NUN_1_FX1::CheckBuff() {
  SkillFX_Attack::CheckBuff();
  // One roll per execution covers every unit hit; a sure or impossible roll draws nothing.
  bool fall = false;
  if (m_SIG_FallPercentage >= 1.0f)
    fall = true;
  else if (m_SIG_FallPercentage > 0.0f)
    fall = InGameController::GetRandom(0.0f, 1.0f) <= m_SIG_FallPercentage;
  if (!fall) return;
  // The target type is a member that outlives this call. It is switched to the units hit for the
  // two signature buffs and then put back, or the row's own buffs would follow the wrong type in
  // the next execution.
  const Battle::BuffTargetType kept = m_BuffTargetType;
  m_BuffTargetType = Battle::BuffTargetType::HIT;
  CheckBuff(m_SIG_FallBuffID, false);
  CheckBuff(m_SIG_SpeedDownBuffID, false);
  m_BuffTargetType = kept;
}

// ---- The splash around knights and warriors -----------------------------------------------------

void SkillFX_BLACKSMITH_1_FX1::InitChild() {
  m_EffectCollider = Battle::ColliderData(Battle::ColliderType::CIRCLE, F1(*this), 0.0f);
  m_fDamagePercent = F2(*this);
}

// The base call comes first because the splash is a share of m_damageResult, which is only known
// afterwards. A hit that dealt nothing does not splash.
void SkillFX_BLACKSMITH_1_FX1::GiveDamageToTarget(CharacterBase* unit) {
  SkillFX_Attack::GiveDamageToTarget(unit);
  if (unit == nullptr || SkillLV_Table < 2 || !(m_damageResult.damage > 0.0f)) return;
  if (unit->UnitClass != UnitClassType::KNIGHT && unit->UnitClass != UnitClassType::WARRIOR) return;
  // The search is centred on the unit struck, not on the owner, and uses the circle built in
  // InitChild.
  m_lisEffectTarget = m_InGameController->CheckAttackCollision(
      m_Owner.get(), m_TargetType1, Battle::RangeDirectionType::ALL, Battle::Direction::SIDE,
      unit->CenterPosition(), m_EffectCollider, true, nullptr, false);
  // The owner's usual record is the starting point; only its damage and its MPPAY are replaced. A
  // hit of 300 with FParam2 at 0.4 splashes 120. The amount is fixed before the loop, so it stays
  // the same for each unit around even if m_damageResult changes meanwhile.
  m_StatTransferTmp = GetStatTransfer();
  m_StatTransferTmp.Damage = m_damageResult.damage * m_fDamagePercent;
  m_StatTransferTmp.MPPAY = 0.0f;
  const std::vector<CharacterBase*>& around = *m_lisEffectTarget;
  for (size_t i = 0; i < around.size(); ++i)
    if (around[i] != unit) RecieveAddDamage(around[i], m_StatTransferTmp);
}
