/*
 * Runs buffs that restore HP or mana, deal damage over time or change a multiplier. InitChild
 * reads the row's numbers; StartBuffAfterInit then sets the buff going through events, UpdateChild
 * calls or a field written on the owner, and RemoveInitChild undoes what must not outlast the
 * buff. The kinds built on Buff_DOT_Damage and Buff_Blood adjust the tick amount or add an effect
 * at start, tick or expiry. Sugar_fMultHPMP links two kinds: the powder sets it on its owner, and
 * the heal reads it from its caster.
 */
#include "battle/buff/hero/HeroBuff_Heals.h"

#include <cstddef>
#include <vector>

#include "battle/buff/hero/HeroBuff_Common.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/fx/ParticleBase.h"
#include "tables/rows/SkillTables.h"

using Battle::AttackType;

namespace {

// The COOK signature row of the caster: 2104 from level 30, 2103 from 20, 2102 from 10, 2101
// from 0; none for a caster without an enabled signature.
const TableData::TableData_Skillextra* CookSignatureRow(const CharacterBase* caster) {
  if (caster == nullptr || !caster->SignatureEnable) return nullptr;
  const int32_t level = caster->SignatureLV;
  // Row ids rise by one per tier, so level 25 gives tier 20 and row 2101 + 2 = 2103. A negative
  // level gives -1 and no row.
  const int32_t tier = level > 29 ? 30 : level > 19 ? 20 : level > 9 ? 10 : level >= 0 ? 0 : -1;
  if (tier < 0) return nullptr;
  return caster->GetSignatureData(tier, static_cast<Battle::SkillExtraID>(2101 + tier / 10));
}

}  // namespace

// ---- PARU
// ----------------------------------------------------------------------------------------

void Buff_PARU_DotHeal::InitChild() { m_fDotHealTime = RowParam(1); }

void Buff_PARU_DotHeal::StartBuffAfterInit() {
  m_lisDotHeal.clear();
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  HeroBuff::Listen(owner->OnHitWithAttackerDamage_PostCalc, this, &Buff_PARU_DotHeal::HandleHit);
  HeroBuff::Listen(owner->OnAlways, this, &Buff_PARU_DotHeal::HandleAlways);
}

void Buff_PARU_DotHeal::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) {
    owner->OnHitWithAttackerDamage_PostCalc.remove(this, &Buff_PARU_DotHeal::HandleHit);
    owner->OnAlways.remove(this, &Buff_PARU_DotHeal::HandleAlways);
  }
}

// Each hit gets its own entry, so several hits pay back side by side. With a time of 3 and 90
// damage the entry holds 30 HP per part, 3 seconds left and tickCount 2.
void Buff_PARU_DotHeal::HandleHit(CharacterBase*, float damage) {
  // A time below one second has no whole part to tick: its entry would go unhealed; one of 0 or
  // less has no parts to divide into.
  if (!HeroBuff::Active(*this) || m_fDotHealTime <= 0.0f) return;
  m_lisDotHeal.push_back(
      {damage / m_fDotHealTime, m_fDotHealTime, engine::trunc_to_int32(m_fDotHealTime) - 1});
}

// Walks the list backwards, so erasing entry i leaves the lower ones still to be visited in place.
void Buff_PARU_DotHeal::HandleAlways() {
  CharacterBase* owner = Owner.get();
  if (!HeroBuff::Active(*this) || owner == nullptr) return;
  const float step = InGameController::DeltaTimeReal();
  for (size_t i = m_lisDotHeal.size(); i-- > 0;) {
    PARU_DotHeal& entry = m_lisDotHeal[i];
    entry.curTime -= step;
    // A part falls due when the time left drops below tickCount. For a time of 3 that is below 2,
    // 1 and 0, three parts; for 2.5 it is below 1 and 0, so two parts of damage / 2.5 return 80
    // percent of the hit. An entry pays at most one part per call.
    if (entry.curTime < static_cast<float>(entry.tickCount)) {
      entry.tickCount -= 1;
      const float amount = entry.healAmount;
      const bool done = entry.tickCount < 0;
      // The heal runs the owner's HP events; the entry is settled before it.
      if (done) m_lisDotHeal.erase(m_lisDotHeal.begin() + static_cast<std::ptrdiff_t>(i));
      RecieveDotDamageToTarget(owner, owner, amount, AttackType::HEAL, owner->FactionID);
      // The heal's events may have ended this buff, and then the remaining entries must not pay.
      if (!HeroBuff::Active(*this)) return;
    } else if (entry.tickCount < 0) {
      m_lisDotHeal.erase(m_lisDotHeal.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// ---- COOK
// ----------------------------------------------------------------------------------------

void Buff_Cook_Food::InitChild() {
  m_fHealRatio = RowParam(1);
  m_fConditionHP = RowParam(2);
  m_fCooltime = RowParam(3);
  SetUpdate(true);
}

void Buff_Cook_Food::StartBuffAfterInit() {
  const TableData::TableData_Skillextra* sig = CookSignatureRow(Caster.get());
  m_SIG_AddHealPercent = sig != nullptr ? sig->Param1 : 0.0f;
  m_SIG_AddBuffID = sig != nullptr ? engine::trunc_to_int32(sig->Param2) : 0;
  m_SIG_RemoveDebuffCount = sig != nullptr ? engine::trunc_to_int32(sig->Param3) : 0;
}

// The cool-down is kept on the owner under BuffID and set before the heal, so it also holds back
// another food with the same id. An HP ratio exactly at the limit is low enough to eat.
void Buff_Cook_Food::UpdateChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || owner->GetBuffCommonCooltime(BuffID) > 0.0f ||
      owner->GetHPRatio() > m_fConditionHP)
    return;
  // 1-2.
  owner->SetBuffCommonCooltime(BuffID, m_fCooltime);
  CharacterBase* caster = Caster.get();
  float heal = owner->MaxHP() * m_fHealRatio;
  // 1000 maximum HP at a ratio of 0.2 heals 200; a signature value of 0.1 raises that to 220.
  if (m_SIG_AddHealPercent > 0.0f) heal = heal * (1.0f + m_SIG_AddHealPercent);
  const float stage = caster != nullptr ? caster->MultDamage_InitData : 0.0f;
  RecieveDamageToTarget(caster, owner, Battle::StatTransfer::GetHealStat(heal, stage));
  // 3-5.
  if (m_SIG_AddBuffID != 0) AddBuffToTarget(owner, caster, m_SIG_AddBuffID);
  for (int32_t i = 0; i < m_SIG_RemoveDebuffCount; ++i) owner->RemoveDebuff_One();
  RemoveNotByUpdate();
}

void Buff_Cook_DotHeal::InitChild() {
  Buff_DOT_Damage::InitChild();
  m_nBuffID = RowParamInt(2);
  m_fBuffChance = RowParam(3);
}

// Does the whole start itself without calling the base version. InitDotDamage has to come before
// the scaling, which reads m_fDOTDamage: -50 per tick with a signature value of 0.2 becomes -60.
// Without a caster both signature values are 0, so the buff at the end is skipped.
void Buff_Cook_DotHeal::StartBuffAfterInit() {
  CharacterBase* caster = Caster.get();
  const TableData::TableData_Skillextra* sig = CookSignatureRow(caster);
  m_SIG_AddHealPercent = sig != nullptr ? sig->Param1 : 0.0f;
  m_SIG_AddBuffID = sig != nullptr ? engine::trunc_to_int32(sig->Param2) : 0;
  SetUpdate(true);
  InitDotDamage();
  if (m_SIG_AddHealPercent > 0.0f) SetDotDamage(m_fDOTDamage * (1.0f + m_SIG_AddHealPercent));
  m_fCurDOTDeltaTime = 0.0f;
  if (m_SIG_AddBuffID != 0) AddBuffToOwner(caster, m_SIG_AddBuffID);
}

void Buff_Cook_DotHeal::RemoveWithUpdate() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  CharacterBase* caster = Caster.get();
  AddBuffToTarget(owner, caster, m_nBuffID);
  if (!(InGameController::GetRandom() < m_fBuffChance)) return;
  owner->AddBuff(m_nBuffID, caster, 0, std::vector<float>{});
  AddBuffToTarget(owner, caster, m_nBuffID);
}

// ---- BABA and SUGAR
// ------------------------------------------------------------------------------

void Buff_Baba_DOT_Heal::InitDotDamage() {
  // 300 over a time of 6 gives -50 per tick; the minus sign turns the tick into a heal.
  const float time = m_tBuffData != nullptr ? m_tBuffData->Time : 0.0f;
  // A row without time has no parts to heal the value in.
  SetDotDamage(m_arrParams.empty() || time == 0.0f ? 0.0f : -m_arrParams.front() / time);
}

// Looks the multiplier up at each tick, so a powder that starts or ends on the caster during the
// heal changes just the ticks after it: -40 at 1.5 becomes -60.
Battle::DamageResult Buff_SUGAR_DOT_Heal::RecieveDotDamageToTarget(CharacterBase* attacker,
                                                                   CharacterBase* target,
                                                                   float damage,
                                                                   AttackType attackType,
                                                                   int32_t factionID) {
  if (const CharacterBase* caster = Caster.get()) damage = damage * caster->Sugar_fMultHPMP;
  return Buff_DOT_Damage::RecieveDotDamageToTarget(attacker, target, damage, attackType, factionID);
}

void Buff_SUGAR_Powder::InitChild() { m_fMultRatio = RowParam(1); }

void Buff_SUGAR_Powder::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->Sugar_fMultHPMP = m_fMultRatio;
}

void Buff_SUGAR_Powder::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) owner->Sugar_fMultHPMP = 1.0f;
}

// ---- Bleeds
// --------------------------------------------------------------------------------------

void Buff_Darkelf_Blood::InitChild() {
  Buff_Blood::InitChild();
  m_eAttackType = AttackType::MAGICAL;
  m_fAddHP = RowParam(1);
}

// The base deals the tick first, because the heal is taken from the damage in its result, not from
// the amount asked for. With a ratio of 0.3 and 80 dealt, the caster heals 24. The caller gets the
// bleed's result, without the heal.
Battle::DamageResult Buff_Darkelf_Blood::RecieveDotDamageToTarget(CharacterBase* attacker,
                                                                  CharacterBase* target,
                                                                  float damage,
                                                                  AttackType attackType,
                                                                  int32_t factionID) {
  const Battle::DamageResult result =
      Buff_Blood::RecieveDotDamageToTarget(attacker, target, damage, attackType, factionID);
  if (CharacterBase* caster = Caster.get())
    RecieveDamageToTarget(caster, caster,
                          Battle::StatTransfer::GetHealStat(m_fAddHP * result.damage, 0.0f));
  return result;
}

void Buff_Redhood_Blood::InitChild() {
  Buff_Blood::InitChild();
  m_fBloodPercentage = RowParam(1);
}

void Buff_Redhood_Blood::InitDotDamage() {
  SetDotDamage(m_arrParams.empty() ? 0.0f : m_arrParams.front() * m_fBloodPercentage);
}

void Buff_WATER_Blood_Mult::InitChild() {
  m_fBloodMult = RowParam(3);
  m_bAddMult = false;
}

void Buff_WATER_Blood_Mult::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_bAddMult || m_fBloodMult == 0.0f) return;
  owner->Blood_fMultDamage += m_fBloodMult;
  m_bAddMult = true;
}

void Buff_WATER_Blood_Mult::RemoveInitChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || !m_bAddMult) return;
  owner->Blood_fMultDamage -= m_fBloodMult;
  m_bAddMult = false;
}

// ---- BDRAGON
// -------------------------------------------------------------------------------------

void Buff_BDragon_DOT_MP::InitChild() {
  m_fAddMP = RowParam(1);
  m_fCurDOTDeltaTime = 0.0f;
}

void Buff_BDragon_DOT_MP::StartBuffAfterInit() {
  if (m_fAddMP > 0.0f) SetUpdate(true);
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  m_Particle = InGameController::Instance()->SpawnParticleToUnit(
      HeroBuff::Names().UNIT_28_SP_03, owner, Caster.get(), owner, {0.0f, 0.0f, 0.0f}, owner, true,
      true);
}

void Buff_BDragon_DOT_MP::UpdateChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  if (owner->GetMPRatio() >= 1.0f) {
    RemoveNotByUpdate();
    return;
  }
  m_fCurDOTDeltaTime += InGameController::DeltaTimeReal();
  // A loop, not a single test, so a long step loses no payment: 2.3 seconds pay twice and carry
  // 0.3 over. Exactly 1 waits for a later step.
  while (m_fCurDOTDeltaTime > 1.0f) {
    m_fCurDOTDeltaTime -= 1.0f;
    owner->AddSP(m_fAddMP);
  }
}

void Buff_BDragon_DOT_MP::RemoveInitChild() {
  if (ParticleBase* particle = m_Particle.get())
    InGameController::Instance()->RemoveParticle(particle);
  m_Particle = nullptr;
}

// ---- FLOWER
// --------------------------------------------------------------------------------------

void Buff_Flower_Seed::InitChild() {
  m_fUnderHPRatio = RowParam(1);
  m_fAddHPRatio = RowParam(2);
}

// Listens before the first check, because that check may heal and withdraw the handler at once.
// The other way round, the handler would be added for a seed already gone.
void Buff_Flower_Seed::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  HeroBuff::Listen(owner->OnChangeHP, this, &Buff_Flower_Seed::HandleCheckHP);
  HandleCheckHP();
}

// Covers a seed that ends before it fires; after the heal the handler has already been withdrawn.
void Buff_Flower_Seed::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get())
    owner->OnChangeHP.remove(this, &Buff_Flower_Seed::HandleCheckHP);
}

void Buff_Flower_Seed::HandleCheckHP() {
  CharacterBase* owner = Owner.get();
  if (!HeroBuff::Active(*this) || owner == nullptr || owner->GetHPRatio() > m_fUnderHPRatio) return;
  // Withdrawn first: the heal changes the owner's HP again.
  owner->OnChangeHP.remove(this, &Buff_Flower_Seed::HandleCheckHP);
  // The ratio is negated because a negative percentage heals here.
  owner->RecievePercentageDamage(Caster.get(), -m_fAddHPRatio, AttackType::HEAL, 0, SkillID());
  RemoveNotByUpdate();
}
