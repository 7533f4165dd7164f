/*
 * Swaps, repeats or adds buffs by overriding single steps of the generic effects and handing the
 * rest back to the base class. Where there is an InitChild, it turns row columns into members, and
 * the later steps read those members instead of the row, so it has to run first. Conditions on the
 * owner or a target are tested at each execution. The strike pair also shares a flag on the
 * owner's unit, which the first strike must write before the second reads it.
 */
#include "battle/skills/hero_effects/SkillFX_Hero_BuffChoices.h"

#include "battle/character/CharacterBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "core/Utils.h"
#include "tables/GameDataManager.h"
#include "tables/rows/SkillTables.h"

using HeroFX::F1;
using HeroFX::F2;
using HeroFX::F3;
using HeroFX::Trunc;

// ---- Buffs chosen by a level or a marker --------------------------------------------------------

void SkillFX_AKIMBO_SIG_FX1::CheckBuff(int32_t /*buffID*/, bool useMPPay) {
  m_SIG_AddBuffCount = Utils::ToInt(F1(*this));
  const CharacterBase* owner = m_Character();
  // Read at every execution: a level gained during the battle counts from the next one.
  const int32_t level = owner != nullptr ? GameDataManager::Instance()->GetCurSkillLV(
                                               owner->UnitID, owner->UnitTier, kLevelSlot)
                                         : 0;
  // With FParam1 at 2 and the skill at level 3, the FParam3 buff goes through the base step twice,
  // each pass with the caller's useMPPay; the buff id passed in is ignored.
  m_SIG_MagnumBuffID = level > 1    ? Utils::ToInt(F3(*this))
                       : level == 1 ? Utils::ToInt(F2(*this))
                                    : 0;
  for (int32_t i = 0; i < m_SIG_AddBuffCount; ++i)
    SkillFX_Buff::CheckBuff(m_SIG_MagnumBuffID, useMPPay);
}

void SkillFX_GDRAGON_2_FX2::InitChild() {
  m_nAddBuffID_Default = SkillFX_Buff::BuffID();
  m_nCheckBuffID = Trunc(F1(*this));
  m_nAddBuffID_Change = Trunc(F2(*this));
}

void SkillFX_GDRAGON_2_FX2::CheckBuff() {
  const CharacterBase* owner = m_Character();
  const bool marked = owner != nullptr && owner->CheckBuffExist(m_nCheckBuffID);
  // Hands the chosen id to the two-argument step, with mana pay on for either buff.
  CheckBuff(marked ? m_nAddBuffID_Change : m_nAddBuffID_Default, true);
}

void SkillFX_GDRAGON_3_FX1::InitChild() {
  m_nCheckRage = Trunc(F1(*this));
  m_nAddBuffID_Default = SkillFX_Attack::BuffID();
  m_nAddBuffID_Change = Trunc(F2(*this));
}

void SkillFX_GDRAGON_3_FX1::CheckBuff() {
  const CharacterBase* owner = m_Character();
  // The marker is looked up by effect type, not by buff id, and FParam1 is only a switch: 0.9
  // truncates to 0 and leaves the row's buff in place.
  const bool enraged = m_nCheckRage > 0 && owner != nullptr &&
                       owner->CheckBuffExist(Battle::BuffEffectType::GDRAGON_RAGE);
  CheckBuff(enraged ? m_nAddBuffID_Change : m_nAddBuffID_Default, true);
}

void SkillFX_Queen_1_FX2::InitChild() {
  m_nATKBuffID = Trunc(F1(*this));
  m_nInvincibleBuffID = Trunc(F2(*this));
  m_fCheckHPRatio = F3(*this);
}

void SkillFX_Queen_1_FX2::StartFXChild() {
  CharacterBase* owner = m_Character();
  const float ratio = owner != nullptr ? owner->GetHPRatio() : 0.0f;
  // At a threshold of 0.3, a ratio of 0.29 picks the FParam2 buff and exactly 0.3 the FParam1
  // buff.
  AddBuffToOwner(owner, ratio < m_fCheckHPRatio ? m_nInvincibleBuffID : m_nATKBuffID,
                 HeroFX::kNoBuffValues);
}

// ---- Buffs given besides the row's --------------------------------------------------------------

void SkillFX_CRUSADER_2_FX1::InitChild() {
  // Without the signature the id stays 0, which AddBuffToTarget takes as no extra buff.
  if (CheckSignatureEnable(0)) m_SIG_AddBuffID = Utils::ToInt(F1(*this));
}

void SkillFX_CRUSADER_2_FX1::AddBuffToTarget(CharacterBase* unit, CharacterBase* caster,
                                             int32_t buffID, float mpPay,
                                             const std::vector<float>& parameters) {
  // Two grants, each with its own condition test.
  if (m_SIG_AddBuffID != 0)
    SkillFX_Attack::AddBuffToTarget(unit, caster, m_SIG_AddBuffID, 0.0f, HeroFX::kNoBuffValues);
  // The mana pay and the parameters go with the row's buff alone; the signature grant passes 0 and
  // no values, so one unit does not carry the pay twice.
  SkillFX_Attack::AddBuffToTarget(unit, caster, buffID, mpPay, parameters);
}

void SkillFX_BLACKSMITH_2_FX1::InitChild() {
  m_nCheckBuffID = Trunc(F1(*this));
  m_nNeedBuffCount = Trunc(F2(*this));
  m_nAddBuffID = Trunc(F3(*this));
}

void SkillFX_BLACKSMITH_2_FX1::CheckBuff() {
  CharacterBase* owner = m_Character();
  // Counted before the row's buff, which may add a stack of the counted buff.
  for (size_t i = 0; i < m_lisTarget.size(); ++i) {
    CharacterBase* u = m_lisTarget[i];
    // With FParam2 at 3, a unit holding 2 stacks gets nothing extra now, even if the row's buff
    // then brings it to 3.
    if (u != nullptr && u->GetBuffCount(m_nCheckBuffID) >= m_nNeedBuffCount)
      u->AddBuff(m_nAddBuffID, owner, SkillBaseID(), 0.0f, HeroFX::kNoBuffValues);
  }
  SkillFX_Attack::CheckBuff();
}

void SkillFX_GUITAR_2_FX1::InitChild() { m_nAddBuffID = Trunc(F1(*this)); }

bool SkillFX_GUITAR_2_FX1::CheckBuffAddible(CharacterBase* unit, int32_t buffID,
                                            std::optional<float> parameter) {
  const bool addible = SkillFX_Buff::CheckBuffAddible(unit, buffID, parameter);
  // The owner's buff is a side effect of the test: each call that passes grants one, so calling
  // this merely to ask would hand out a buff.
  if (addible) AddBuffToOwner(m_Character(), m_nAddBuffID, HeroFX::kNoBuffValues);
  return addible;
}

void SkillFX_PAJAMA_1_FX4::AddBuffToTarget(CharacterBase* unit, CharacterBase* /*caster*/,
                                           int32_t buffID, float mpPay,
                                           const std::vector<float>& parameters) {
  // The caster passed in is dropped; without a current target the base receives null as the
  // caster.
  SkillFX_Attack::AddBuffToTarget(unit, m_Target.get(), buffID, mpPay, parameters);
}

// ---- The strike pair ----------------------------------------------------------------------------

void SkillFX_LAMPLIGHT_2_FX1::InitChild() { m_bUseAttackTwice = F1(*this) > 0.0f; }

void SkillFX_LAMPLIGHT_2_FX1::StartFXChild() {
  // Cleared before the base run, during which AddBuffToTarget may set it; otherwise a success from
  // an earlier execution would still count.
  m_bAddBuff = false;
  SkillFX_Attack::StartFXChild();
  // Written on every run, false included, so a strike that leaves no buff also cancels the
  // permission given by an earlier one.
  if (CharacterBase* owner = m_Character())
    owner->Lamplight_SP01_FX2_START = m_bUseAttackTwice && m_bAddBuff;
}

void SkillFX_LAMPLIGHT_2_FX1::AddBuffToTarget(CharacterBase* unit, CharacterBase* caster,
                                              int32_t buffID, float mpPay,
                                              const std::vector<float>& parameters) {
  SkillFX_Attack::AddBuffToTarget(unit, caster, buffID, mpPay, parameters);
  // Looks at the unit after the grant, so a buff it already carried counts too; one such unit is
  // enough, and later ones are not tested.
  if (!m_bAddBuff && unit != nullptr) m_bAddBuff = unit->CheckBuffExist(buffID);
}

void SkillFX_LAMPLIGHT_2_FX2::StartFXChild() {
  const CharacterBase* owner = m_Character();
  // The shared run rewrites the owner's flag at its end, this time from this effect's own FParam1
  // and its own buff result.
  if (owner != nullptr && owner->Lamplight_SP01_FX2_START) SkillFX_LAMPLIGHT_2_FX1::StartFXChild();
}
