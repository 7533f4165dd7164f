#include "battle/skills/hero_effects/SkillFX_Hero_BuffRecipients.h"

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "core/Utils.h"
#include "tables/rows/SkillTables.h"

using HeroFX::F1;
using HeroFX::F2;
using HeroFX::F3;
using HeroFX::F4;
using HeroFX::Trunc;

namespace HeroBuffRecipients {

// The buff of a unit's equipment type among the three given; 0 for any other type (and for a
// unit id without a row, whose type is NONE).
int32_t BuffByEquipment(ZKShare::Define::EquipmentType type, int32_t intBuff, int32_t dexBuff,
                        int32_t strBuff) {
  using ZKShare::Define::EquipmentType;
  switch (type) {
    case EquipmentType::INT:
      return intBuff;
    case EquipmentType::DEX:
      return dexBuff;
    case EquipmentType::STR:
      return strBuff;
    default:
      return 0;
  }
}

// Every present unit of the owner's latest published hit list gets the buff of its equipment
// type, then the buff for every unit when that is above 0; the owner's unit is the caster. The
// list is copied first into the effect's own scratch list, which a grant cannot then change.
void DressHitUnits(SkillFX_Base& fx, SkillFX_Base::UnitList& scratch, int32_t intBuff,
                   int32_t dexBuff, int32_t strBuff, int32_t everyBuff) {
  CharacterBase* owner = fx.m_Character();
  if (owner == nullptr || fx.m_InGameController == nullptr) return;
  const auto& hit = owner->GetCurCollisionList();
  scratch.assign(hit.begin(), hit.end());
  for (CharacterBase* u : scratch) {
    if (u == nullptr) continue;
    const int32_t buff = BuffByEquipment(
        fx.m_InGameController->GetEquipmentTypeWithUnitID(u->UnitID), intBuff, dexBuff, strBuff);
    if (buff != 0) fx.AddBuffToTarget(u, owner, buff, HeroFX::kNoBuffValues);
    if (everyBuff > 0) fx.AddBuffToTarget(u, owner, everyBuff, HeroFX::kNoBuffValues);
  }
}

}  // namespace HeroBuffRecipients

// ---- A chain of allies --------------------------------------------------------------------------

void SkillFX_HIGHELF_4_FX1::InitChild() {
  m_nBuffCount = Utils::ToInt(F1(*this));
  if (const auto* sig =
          HeroFX::SignatureRow(*this, {.lv30 = 904, .lv20 = 903, .lv10 = 902, .lv0 = 901})) {
    m_SIG_AddBuffID = Utils::ToInt(sig->Param1);
    m_SIG_HealAmount = sig->Param2;
    m_SIG_AddBuffCount = Utils::ToInt(sig->Param3);
    m_nBuffCount += m_SIG_AddBuffCount;
  }
  // More recipients than the nearest ones: the query may pick any ally.
  if (m_SIG_AddBuffCount > 0) m_TargetType1 = Battle::TargetType1::ALLY_ALL;
}

void SkillFX_HIGHELF_4_FX1::SpawnChainParticle() {
  // Display only: without the name settings or the presentation nothing is shown.
  CharacterBase* target = m_Target.get();
  if (target != nullptr && Battle::Constants::Names && SpawnHitParticle)
    SpawnHitParticle(*target, m_Character(), Battle::Constants::Names->UNIT_09_SP_03);
}

void SkillFX_HIGHELF_4_FX1::StartFXChild() {
  SkillFX_Buff::StartFXChild();
  SpawnChainParticle();
  if (m_nBuffCount < 2) return;
  m_lisExcept.clear();
  for (int32_t i = 1; i < m_nBuffCount; ++i) {
    // Once no further unit is found the target stays none: the rest give nothing.
    if (CharacterBase* chosen = m_Target.get()) m_lisExcept.push_back(chosen);
    FindTarget(m_lisExcept);
    CheckBuff();
    SpawnChainParticle();
  }
}

void SkillFX_HIGHELF_4_FX1::AddBuffToTarget(CharacterBase* unit, CharacterBase* caster,
                                            int32_t buffID, float mpPay,
                                            const std::vector<float>& parameters) {
  SkillFX_Buff::AddBuffToTarget(unit, caster, buffID, mpPay, parameters);
  if (unit == nullptr) return;
  // Whatever the row's buff did: the signature's own buff and heal have no condition.
  if (m_SIG_AddBuffID > 0) unit->AddBuff(m_SIG_AddBuffID, caster, 0, 0.0f, HeroFX::kNoBuffValues);
  if (m_SIG_HealAmount > 0.0f)
    RecieveDamage(unit, Battle::StatTransfer(Battle::AttackType::HEAL,
                                             m_SIG_HealAmount * OwnerStat(StatType::ATK), 0.0f,
                                             Battle::Hit_WpnType::HIT_HEAL));
}

// ---- A second unit, or every unit of a side -----------------------------------------------------

void SkillFX_FIANCE_3_FX1::CheckBuff() {
  CharacterBase* owner = m_Character();
  const bool shieldUp = CheckSignatureEnable(0) && owner != nullptr &&
                        owner->CheckBuffExist(Battle::BuffEffectType::SHIELD_FIANCE_SIG);
  if (!shieldUp) {
    SkillFX_Buff::CheckBuff();
    if (m_InGameController == nullptr) return;
    m_lisSecondExcept.assign(1, m_Target.get());
    CharacterBase* second = m_InGameController->GetTarget(
        owner, m_TargetType1, m_TargetType2, m_TargetType3, m_SightCollider(),
        InGameController::GetTargetState::NONE, &m_lisSecondExcept);
    if (second != nullptr) AddBuffToTarget(second, owner, BuffID(), HeroFX::kNoBuffValues);
    return;
  }
  if (m_InGameController == nullptr) return;
  m_CollisionList = m_InGameController->CheckAttackCollision(
      m_Owner.get(), m_TargetType1, Battle::RangeDirectionType::ALL, Battle::Direction::SIDE,
      GetFXStartPOS(), Battle::Constants::COLLIDER_INFINITE, m_bCheckCollisionCharm,
      &m_lisExceptCollision, IsProjectile());
  // The guild war's limit to the nearest; a plain copy elsewhere.
  const UnitList& units = GetUnitListWithMaxCollisionUnitCount(*m_CollisionList);
  for (size_t i = 0; i < units.size(); ++i)
    AddBuffToTarget(units[i], owner, BuffID(), m_fMPPay, HeroFX::kNoBuffValues);
}

// ---- The enemy with the most buffs --------------------------------------------------------------

void SkillFX_HARP_3_FX1::InitChild() {
  m_nRemoveBuffCount = Trunc(F1(*this));
  m_nBuffID = Trunc(F2(*this));
}

void SkillFX_HARP_3_FX1::StartFXChild() {
  if (m_InGameController == nullptr) return;
  CharacterBase* owner = m_Character();
  CharacterBase* best = nullptr;
  int32_t bestCount = 0;
  // Only a larger count replaces: the first of equal counts stays.
  for (const auto& ref : m_InGameController->GetTargetList_Current(IsPlayer(), true)) {
    CharacterBase* u = ref.get();
    if (!InGameController::CheckTargetEnable(u, IsPlayer())) continue;
    const int32_t n = u->GetBuffCount(true, true);
    if (n > bestCount) {
      best = u;
      bestCount = n;
    }
  }
  if (best != nullptr) {
    SetTarget(best);
    for (int32_t i = 0; i < m_nRemoveBuffCount; ++i) {
      best->RemoveBuffMostTime(true, true);
      if (m_nBuffID > 0) AddBuffToTarget(best, owner, m_nBuffID, HeroFX::kNoBuffValues);
    }
    return;
  }
  FindTarget(static_cast<CharacterBase*>(nullptr));
  CharacterBase* target = m_Target.get();
  if (target == nullptr || m_nBuffID <= 0) return;
  for (int32_t i = 0; i < m_nRemoveBuffCount; ++i)
    AddBuffToTarget(target, owner, m_nBuffID, HeroFX::kNoBuffValues);
}

// ---- The basic attack's hits --------------------------------------------------------------------

SkillFX_ICE_4_FX1::~SkillFX_ICE_4_FX1() { Unsubscribe(); }

void SkillFX_ICE_4_FX1::Unsubscribe() {
  if (CharacterBase* unit = m_Subscribed.get())
    unit->OnAttack_Target_FXID_Damage.remove(this, &SkillFX_ICE_4_FX1::HandleCheckCondition);
  m_Subscribed.reset();
}

void SkillFX_ICE_4_FX1::InitChild() {
  CharacterBase* owner = m_Character();
  if (owner == nullptr) return;
  // Once: remove, then add.
  Unsubscribe();
  owner->OnAttack_Target_FXID_Damage.add(this, &SkillFX_ICE_4_FX1::HandleCheckCondition);
  m_Subscribed = owner;
}

void SkillFX_ICE_4_FX1::ExitFXChild() { Unsubscribe(); }

void SkillFX_ICE_4_FX1::HandleCheckCondition(CharacterBase* unit, int32_t fxID, float /*damage*/) {
  if (fxID != kBasicAttackFXID) return;
  m_Target = unit;
  m_lisTarget.assign(1, unit);
  CheckBuff();
}

// ---- The previous effect's hits by equipment ----------------------------------------------------

void SkillFX_TAILOR_3_FX1::InitChild() {
  // This effect publishes no hits of its own: the list it reads stays the previous effect's.
  m_bSetCollisionList = false;
  m_BuffID_Cloth = Utils::ToInt(F1(*this));
  m_BuffID_Light = Utils::ToInt(F2(*this));
  m_BuffID_Heavy = Utils::ToInt(F3(*this));
}

void SkillFX_TAILOR_3_FX1::StartFXChild() {
  HeroBuffRecipients::DressHitUnits(*this, m_lisHit, m_BuffID_Cloth, m_BuffID_Light, m_BuffID_Heavy,
                                    0);
}

void SkillFX_TAILOR_SIG_FX1::InitChild() {
  m_bSetCollisionList = false;
  m_BuffID_HeavyWeapon = Utils::ToInt(F1(*this));
  m_BuffID_LightWeapon = Utils::ToInt(F2(*this));
  m_BuffID_Staff = Utils::ToInt(F3(*this));
  m_BuffID_CriDown = Utils::ToInt(F4(*this));
}

void SkillFX_TAILOR_SIG_FX1::StartFXChild() {
  HeroBuffRecipients::DressHitUnits(*this, m_lisHit, m_BuffID_Staff, m_BuffID_LightWeapon,
                                    m_BuffID_HeavyWeapon, m_BuffID_CriDown);
}
