#include "battle/skills/hero_effects/SkillFX_Hero_Cleanses.h"

#include <algorithm>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "core/Utils.h"
#include "tables/rows/SkillTables.h"

using HeroFX::F1;
using HeroFX::F2;
using HeroFX::F3;
using HeroFX::Trunc;

namespace {

// The cook's signature step, only while the owner's signature is enabled: the step of the
// highest level band the owner's signature level is in, read at that level.
const HeroFX::ExtraRow* CookSignatureRow(const SkillFX_Base& fx) {
  const CharacterBase* owner = fx.m_Character();
  if (owner == nullptr || !owner->SignatureEnable) return nullptr;
  const int32_t level = owner->SignatureLV;
  const int32_t id = level > 29   ? 2104
                     : level > 19 ? 2103
                     : level > 9  ? 2102
                     : level >= 0 ? 2101
                                  : 0;
  if (id == 0) return nullptr;
  return owner->GetSignatureData(level, static_cast<Battle::SkillExtraID>(id));
}

// The idol's signature buff: the step of the highest of the tiers 30, 20 and 10 reached.
int32_t IdolSignatureBuff(const SkillFX_Base& fx) {
  const auto* sig = HeroFX::SignatureRow(fx, {.lv30 = 5403, .lv20 = 5402, .lv10 = 5401});
  return sig != nullptr ? Utils::ToInt(sig->Param1) : 0;
}

// The cook's heal extras on the units healed: the signature buff on each, then the cleanse of the
// first `cleansed` of them (in list order), RemoveDebuff_One `count` times each.
void CookExtras(SkillFX_Base& fx, const SkillFX_Base::UnitList& units, int32_t buffID,
                int32_t count, size_t cleansed) {
  if (buffID != 0)
    for (CharacterBase* u : units)
      fx.AddBuffToTarget(u, fx.m_Character(), buffID, HeroFX::kNoBuffValues);
  if (count < 1) return;
  const size_t n = std::min(cleansed, units.size());
  for (size_t i = 0; i < n; ++i) {
    CharacterBase* u = units[i];
    if (u == nullptr) continue;
    for (int32_t k = 0; k < count; ++k) u->RemoveDebuff_One();
  }
}

// A heal made 1 + the signature's share stronger.
void StrengthenHeal(Battle::StatTransfer& record, float addHealPercent) {
  if (addHealPercent > 0.0f) record.Damage *= 1.0f + addHealPercent;
}

// The signature buff of an idol heal on the unit just healed.
void GiveIdolBuff(SkillFX_Base& fx, CharacterBase* unit, int32_t buffID) {
  if (buffID != 0) fx.AddBuffToTarget(unit, fx.m_Character(), buffID, HeroFX::kNoBuffValues);
}
}  // namespace

// ---- The cook's heals ---------------------------------------------------------------------------

void SkillFX_COOK_1_FX1::InitChild() {
  SkillFX_Heal::InitChild();
  m_fHealAmount = F1(*this);
  m_nBuffID = Trunc(F2(*this));
  m_nBuffCount = Trunc(F3(*this));
  const auto* sig = CookSignatureRow(*this);
  m_SIG_AddHealPercent = sig != nullptr ? sig->Param1 : 0.0f;
  m_SIG_AddBuffID = sig != nullptr ? Utils::ToInt(sig->Param2) : 0;
  m_SIG_RemoveDebuffCount = sig != nullptr ? Utils::ToInt(sig->Param3) : 0;
  m_SIG_RemoveDebuffUnitNumMax = sig != nullptr ? Utils::ToInt(sig->Param4) : 0;
}

bool SkillFX_COOK_1_FX1::CheckAttackCollision() {
  const bool result = SkillFX_Heal::CheckAttackCollision();
  CharacterBase* owner = m_Character();
  // The hit list the base check left; by index, as the heals and grants run on it.
  for (size_t i = 0; i < m_lisTarget.size(); ++i) {
    CharacterBase* u = m_lisTarget[i];
    if (u == nullptr) continue;
    const int32_t stacks = u->GetBuffCount(Battle::BuffEffectType::COOK_BUFF);
    if (stacks > 0) {
      u->RemoveBuffWithBuffEffectType(Battle::BuffEffectType::COOK_BUFF, true);
      for (int32_t k = 0; k < stacks; ++k) RecieveDamage(u, GetStatTransferWithCOEF(m_fHealAmount));
    } else if (m_nBuffID > 0) {
      for (int32_t k = 0; k < m_nBuffCount; ++k)
        AddBuffToTarget(u, owner, m_nBuffID, HeroFX::kNoBuffValues);
    }
  }
  return result;
}

void SkillFX_COOK_1_FX1::CollisionEffect(const UnitList& units) {
  SkillFX_Heal::CollisionEffect(units);
  const size_t cleansed =
      m_SIG_RemoveDebuffUnitNumMax > 0 ? static_cast<size_t>(m_SIG_RemoveDebuffUnitNumMax) : 0;
  CookExtras(*this, units, m_SIG_AddBuffID, m_SIG_RemoveDebuffCount, cleansed);
}

void SkillFX_COOK_1_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  StrengthenHeal(record, m_SIG_AddHealPercent);
  SkillFX_Heal::RecieveDamage(unit, record);
}

void SkillFX_COOK_2_FX1::InitChild() {
  const auto* sig = CookSignatureRow(*this);
  m_SIG_RemoveDebuffCount = sig != nullptr ? Utils::ToInt(sig->Param3) : 0;
  m_SIG_RemoveDebuffUnitNumMax = sig != nullptr ? Utils::ToInt(sig->Param4) : 0;
}

void SkillFX_COOK_2_FX1::StartFXChild() {
  m_SIG_CurrentCureCount = 0;
  SkillFX_Attack::StartFXChild();
}

void SkillFX_COOK_2_FX1::AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID,
                                         float mpPay, const std::vector<float>& parameters) {
  SkillFX_Attack::AddBuffToTarget(unit, caster, buffID, mpPay, parameters);
  if (m_SIG_RemoveDebuffCount < 1) return;
  // Every offer counts, a refused one too.
  m_SIG_CurrentCureCount += 1;
  if (unit == nullptr || m_SIG_CurrentCureCount > m_SIG_RemoveDebuffUnitNumMax) return;
  for (int32_t k = 0; k < m_SIG_RemoveDebuffCount; ++k) unit->RemoveDebuff_One();
}

void SkillFX_COOK_3_FX1::InitChild() {
  SkillFX_Heal::InitChild();
  const auto* sig = CookSignatureRow(*this);
  m_SIG_AddHealPercent = sig != nullptr ? sig->Param1 : 0.0f;
  m_SIG_AddBuffID = sig != nullptr ? Utils::ToInt(sig->Param2) : 0;
  m_SIG_RemoveDebuffCount = sig != nullptr ? Utils::ToInt(sig->Param3) : 0;
}

void SkillFX_COOK_3_FX1::CollisionEffect(const UnitList& units) {
  SkillFX_Heal::CollisionEffect(units);
  CookExtras(*this, units, m_SIG_AddBuffID, m_SIG_RemoveDebuffCount, units.size());
}

void SkillFX_COOK_3_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  StrengthenHeal(record, m_SIG_AddHealPercent);
  SkillFX_Heal::RecieveDamage(unit, record);
}

// ---- The idol's heals and cure ------------------------------------------------------------------

void SkillFX_IDOL_1_FX1::InitChild() {
  SkillFX_Heal::InitChild();
  m_nSignatureBuffID = IdolSignatureBuff(*this);
}

void SkillFX_IDOL_1_FX1::CalcDamage(CharacterBase* unit) {
  if (unit == nullptr) return;
  SkillFX_Heal::CalcDamage(unit);
  GiveIdolBuff(*this, unit, m_nSignatureBuffID);
}

void SkillFX_IDOL_2_FX1::InitChild() {
  SkillFX_Heal::InitChild();
  m_nSignatureBuffID = IdolSignatureBuff(*this);
}

void SkillFX_IDOL_2_FX1::CalcDamage(CharacterBase* unit) {
  if (unit == nullptr) return;
  SkillFX_Heal::CalcDamage(unit);
  GiveIdolBuff(*this, unit, m_nSignatureBuffID);
}

void SkillFX_IDOL_3_FX1::InitChild() {
  SkillFX_Cure::InitChild();
  m_fReduceCooltime = F1(*this);
  m_nSignatureBuffID = IdolSignatureBuff(*this);
}

void SkillFX_IDOL_3_FX1::CollisionEffect(const UnitList& units) {
  SkillFX_Cure::CollisionEffect(units);
  if (m_fReduceCooltime == 0.0f && m_nSignatureBuffID == 0) return;
  for (CharacterBase* u : units) {
    if (u == nullptr) continue;
    // Slots 2 to 4 only; a cool-down never drops below 0.
    if (m_fReduceCooltime != 0.0f)
      for (int32_t slot : {2, 3, 4}) u->AddSkillCooltime(slot, m_fReduceCooltime);
    GiveIdolBuff(*this, u, m_nSignatureBuffID);
  }
}

// ---- The cleric's cleansing tick ----------------------------------------------------------------

void SkillFX_CLERIC_1_FX1::StartFXChild() {
  SkillFX_Tick_Cure::StartFXChild();
  // The first cleanse comes with the start, also on the instance that handed the id over.
  TickEffect();
}

void SkillFX_CLERIC_1_FX1::CollisionEffect(const UnitList& units) {
  SkillFX_Tick_Cure::CollisionEffect(units);
  // Display only: without the name settings or the presentation nothing is shown.
  if (!Battle::Constants::Names || !SpawnHitParticle) return;
  for (CharacterBase* u : units)
    if (u != nullptr && !u->IsDeath())
      SpawnHitParticle(*u, m_Character(), Battle::Constants::Names->UNIT_47_ULT_CURE);
}
