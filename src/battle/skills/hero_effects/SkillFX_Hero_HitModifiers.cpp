/*
 * Adjusts attacks by rewriting the damage record just before the base class applies it. InitChild
 * caches the limits and bonuses from the row or the signature; RecieveDamage then looks at the
 * target's buffs and HP and edits its own copy of the record, so one target's bonus never reaches
 * the next. One effect adds its bonuses earlier, in GetStatTransfer, and another keeps a growing
 * multiplier on the owner, which outlasts a single execution. The collision cap only sets fields
 * that the base attack works with.
 */
#include "battle/skills/hero_effects/SkillFX_Hero_HitModifiers.h"

#include <algorithm>
#include <vector>

#include "battle/character/CharacterBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "core/Utils.h"
#include "tables/rows/SkillTables.h"

using HeroFX::F1;
using HeroFX::F2;
using HeroFX::F3;
using HeroFX::Trunc;

// ---- The signature's sharper hits ---------------------------------------------------------------

void SkillFX_PAJAMA_2_FX1::InitChild() {
  m_bUseDebuff = F1(*this) == 1.0f;
  m_fMultDamageRatio = F2(*this);
  m_nStunBuffID = Trunc(F3(*this));
  // Without a signature row the bonuses below fall back to 0 and false.
  const auto* sig =
      HeroFX::SignatureRow(*this, {.lv30 = 5104, .lv20 = 5103, .lv10 = 5102, .lv0 = 5101});
  m_SIG_AccAdd = sig != nullptr ? sig->Param1 : 0.0f;
  m_SIG_Ignore_DEF = sig != nullptr && sig->Param2 >= 1.0f;
  m_SIG_MultDamageRatio = sig != nullptr ? sig->Param3 : 0.0f;
}

// The stun follows the base step, so the smile is looked for after the hit has been dealt.
void SkillFX_PAJAMA_2_FX1::GiveDamageToTarget(CharacterBase* unit) {
  SkillFX_Attack::GiveDamageToTarget(unit);
  if (unit != nullptr && m_bUseDebuff && unit->CheckBuffExist(Battle::BuffEffectType::PAJAMA_SMILE))
    AddBuffToTarget(unit, m_Character(), m_nStunBuffID, std::vector<float>{});
}

void SkillFX_PAJAMA_2_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  if (unit == nullptr) return;
  // IGNORE_DEF holds the IGNORE_SHIELD bit: a hit past defence passes shields as well.
  record.SetFlag(Battle::StatTransferFlag::IGNORE_DEF, m_SIG_Ignore_DEF);
  record.ACC += m_SIG_AccAdd;
  // Assigned, not added: a multiplier the record already carried is replaced, while the accuracy
  // above is added to.
  record.DamageMult = m_SIG_MultDamageRatio;
  // Only a ratio above 1 counts, so this can never weaken a hit. With 1.5, a charmed target's 200
  // becomes 300.
  if (m_fMultDamageRatio > 1.0f && unit->CheckBuffExist(Battle::BuffFlag::CHARM))
    record.Damage *= m_fMultDamageRatio;
  SkillFX_Attack::RecieveDamage(unit, record);
}

// ---- Multipliers from the target's state --------------------------------------------------------

void SkillFX_TAILOR_2_FX1::InitChild() {
  m_fMultDamageRatio_NoRestoreHP = F1(*this);
  m_fMultDamageRatio_Blood = F2(*this);
}

// The two conditions are independent and their bonuses add up: 0.3 for bleeding and 0.2 for
// blocked healing raise the multiplier by 0.5 on a target with both.
void SkillFX_TAILOR_2_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  if (unit != nullptr) {
    if (unit->FindBuffWithBuffFlag(Battle::BuffFlag::BLOOD) != nullptr)
      record.DamageMult += m_fMultDamageRatio_Blood;
    // At -1 or below the restore multiplier cancels healing entirely; a weaker reduction does not
    // count.
    if (unit->MultRestoreHP <= -1.0f) record.DamageMult += m_fMultDamageRatio_NoRestoreHP;
  }
  SkillFX_Attack::RecieveDamage(unit, record);
}

void SkillFX_SKYBLUE_2_FX1::InitChild() {
  m_fCriticalLessHP = F1(*this);
  m_bCheckCritical = SkillLV_Table > 3;
}

// The limit itself counts: at 0.3, a target with exactly 0.3 of its HP left gets the raised
// chance.
void SkillFX_SKYBLUE_2_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  if (m_bCheckCritical && unit != nullptr && unit->GetHPRatio() <= m_fCriticalLessHP)
    record.CRI = kSureCritical;
  SkillFX_Attack::RecieveDamage(unit, record);
}

// ---- The signature's critical bonus and buff ----------------------------------------------------

void SkillFX_DUALCROSS_1_FX2::InitChild() {
  // Defaults come first, because the returns below leave them standing: no bonus, and the row's
  // own buff.
  m_SIG_AddACC = 0.0f;
  m_SIG_AddCritical = 0.0f;
  m_SIG_AddBuffID = SkillFXData != nullptr ? SkillFXData->BuffID : 0;
  const CharacterBase* owner = m_Character();
  if (owner == nullptr || !owner->SignatureEnable) return;
  const auto* sig =
      HeroFX::SignatureRow(*this, {.lv30 = 3204, .lv20 = 3203, .lv10 = 3202, .lv0 = 3201});
  if (sig == nullptr) return;
  m_SIG_AddCritical = sig->Param1;
  m_SIG_AddACC = sig->Param2;
  // The signature's buff replaces the row's, even with 0 (no buff at all).
  m_SIG_AddBuffID = Utils::ToInt(sig->Param3);
  // The buff goes to the units hit only when the signature names one; with 0 the target type stays
  // as it was.
  if (m_SIG_AddBuffID != 0) m_BuffTargetType = Battle::BuffTargetType::HIT;
}

Battle::StatTransfer SkillFX_DUALCROSS_1_FX2::GetStatTransfer() {
  Battle::StatTransfer t = SkillFX_Attack::GetStatTransfer();
  if (m_SIG_AddCritical != 0.0f) {
    t.ACC += m_SIG_AddACC;
    t.CRIMult += m_SIG_AddCritical;
  }
  return t;
}

// ---- The growing multiplier ---------------------------------------------------------------------

void SkillFX_LAMPLIGHT_1_FX1::InitChild() {
  m_fAddMultDamage = F1(*this);
  m_fMaxMultDamage = F2(*this);
}

// Cleared before the base start, so a hit of an earlier execution cannot let this one's buff
// through.
void SkillFX_LAMPLIGHT_1_FX1::StartFXChild() {
  m_bHitAttack = false;
  SkillFX_Attack::StartFXChild();
}

void SkillFX_LAMPLIGHT_1_FX1::RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) {
  if (unit == nullptr) return;
  const CharacterBase* owner = m_Character();
  // The multiplier before this hit raises it.
  if (m_fAddMultDamage > 0.0f && owner != nullptr)
    record.Damage *= 1.0f + owner->Lamplight_ULT_MultDmage;
  SkillFX_Attack::RecieveDamage(unit, record);
}

// Raises the multiplier after the base step, so a unit's own hit does not profit from it. With a
// step of 0.1 and a cap of 0.3, starting from 0, successive hits are multiplied by 1.0, 1.1, 1.2,
// 1.3 and then 1.3 again.
void SkillFX_LAMPLIGHT_1_FX1::CalcDamage(CharacterBase* unit) {
  if (unit == nullptr) return;
  SkillFX_Attack::CalcDamage(unit);
  if (!(m_fAddMultDamage > 0.0f)) return;
  m_bHitAttack = true;
  if (CharacterBase* owner = m_Character())
    owner->Lamplight_ULT_MultDmage =
        std::min(owner->Lamplight_ULT_MultDmage + m_fAddMultDamage, m_fMaxMultDamage);
}

void SkillFX_LAMPLIGHT_1_FX1::CheckBuff(int32_t buffID, bool useMPPay) {
  if (m_bHitAttack) SkillFX_Attack::CheckBuff(buffID, useMPPay);
}

// ---- The collision cap --------------------------------------------------------------------------

void SkillFX_TAILOR_4_FX1::InitChild() {
  // Without a row the count is 0.
  m_nMaxCollisionCount = SkillFXData != nullptr ? SkillFXData->MaxCollision : 0;
  m_bSetCollisionList = false;
}
