/*
 * Fills in the stages of a buff's life for hero shields and reflections: row parameters are read
 * at initialization, event handlers are subscribed at start, and the payoff mostly comes at
 * removal. How the buff ends decides which override pays out, as expiry, a breaking hit and other
 * removals arrive through different methods, while RemoveInitChild also withdraws the handlers.
 * The owner is fetched again and tested for null in each stage rather than kept from an earlier
 * one.
 */
#include "battle/buff/hero/HeroBuff_Shields.h"

#include <string>

#include "battle/buff/hero/HeroBuff_Common.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterEnums.h"
#include "battle/character/CharacterState.h"
#include "battle/skills/fx/ParticleBase.h"

using Battle::AttackType;
using Battle::UnitNameID;

// ---- Slime
// ---------------------------------------------------------------------------------------

void Buff_Shield_Slime::CreateShieldEffect() {
  // The slime hero (901 to 906) and the slime monsters (1001 to 1006) share their effects.
  static constexpr const char* kNames[] = {"slime_01_ult", "slime_02_ult", "slime_03_ult",
                                           "slime_04_ult", "slime_05_ult", "slime_06_ult"};
  const CharacterBase* owner = Owner.get();
  const int32_t unit = owner != nullptr ? static_cast<int32_t>(owner->UnitID_Enum) : 0;
  // Both id ranges fold onto the same six names: 903 and 1003 each give 2, the third name. For any
  // other unit the result is out of range (no owner gives -901), so the table may be indexed only
  // behind the slime test.
  const int32_t kind = unit > 1000 ? unit - 1001 : unit - 901;
  const bool slime = (unit >= 901 && unit <= 906) || (unit >= 1001 && unit <= 1006);
  SetShieldEffectName(slime ? std::string(kNames[kind]) : std::string());
  Buff_Shield::CreateShieldEffect();
}

// ---- BABA
// ----------------------------------------------------------------------------------------

void Buff_Shield_Baba::InitChild() {
  Buff_Shield::InitChild();
  m_fRecoveryHPRatio = RowParam(1);
}

// The hook without arguments forwards to the base overload that takes a name; the using
// declaration in the class keeps that overload visible beside this override.
void Buff_Shield_Baba::SetShieldEffectName() { SetShieldEffectName(HeroBuff::Names().SHIELD_02); }

void Buff_Shield_Baba::RemoveInitChild() {
  // Before the shield's own removal clears the amount left.
  CharacterBase* owner = Owner.get();
  // Both tests are needed to tell a shield that ran out from one that was broken or dispelled.
  // With 300 left and 2 seconds to go nothing is healed; with 300 left and no time to go, a ratio
  // of 0.2 on 5000 maximum HP asks for a heal of 1000.
  if (owner != nullptr && m_fCurShieldAmount > 0.0f && CurrentCoolTime() <= 0.0f)
    RecieveDamageToTarget(
        owner, owner, Battle::StatTransfer::GetHealStat(m_fRecoveryHPRatio * owner->MaxHP(), 0.0f));
  Buff_Shield::RemoveInitChild();
}

void Buff_Shield_BABA_SIG::InitChild() {
  // The base goes first because it writes Param1 into the heal ratio, which level 20 then
  // replaces; in the other order Param3 would be lost. An owner at level 25 gets the Param2 mana
  // and the Param3 heal, but a buff id of 0.
  Buff_Shield_Baba::InitChild();
  const CharacterBase* owner = Owner.get();
  m_SIG_AddMP = owner != nullptr && owner->CheckSignatureEnable(10) ? RowParam(2) : 0.0f;
  if (owner != nullptr && owner->CheckSignatureEnable(20)) m_fRecoveryHPRatio = RowParam(3);
  m_SIG_AddBuffID = owner != nullptr && owner->CheckSignatureEnable(30) ? RowParamInt(4) : 0;
}

void Buff_Shield_BABA_SIG::StartBuffAfterInit() {
  Buff_Shield_Baba::StartBuffAfterInit();
  CharacterBase* owner = Owner.get();
  // An id below 1 means the level is under 30 or the row names no buff, so no handler is
  // subscribed.
  if (owner == nullptr || m_SIG_AddBuffID < 1) return;
  HeroBuff::Listen(owner->OnHitWithAttackerDamage_PreCalc, this, &Buff_Shield_BABA_SIG::HandleHit);
}

void Buff_Shield_BABA_SIG::RemoveInitChild() {
  Buff_Shield_Baba::RemoveInitChild();
  if (CharacterBase* owner = Owner.get())
    owner->OnHitWithAttackerDamage_PreCalc.remove(this, &Buff_Shield_BABA_SIG::HandleHit);
}

void Buff_Shield_BABA_SIG::RemoveWithUpdate() {
  // Needs no level test: below level 10 the amount was set to 0 at initialization.
  if (CharacterBase* owner = Owner.get()) owner->AddSP(m_SIG_AddMP);
}

void Buff_Shield_BABA_SIG::HandleHit(CharacterBase* attacker, float) {
  CharacterBase* owner = Owner.get();
  if (!HeroBuff::Active(*this) || owner == nullptr || !HeroBuff::FromOtherSide(attacker, *owner))
    return;
  AddBuffToTarget(attacker, owner, m_SIG_AddBuffID);
}

// ---- RDRAGON
// -------------------------------------------------------------------------------------

void Buff_Shield_RDRAGON_SIG::InitChild() {
  Buff_Shield::InitChild();
  m_nAddMP = RowParamInt(1);
}

void Buff_Shield_RDRAGON_SIG::RemoveWithAttack() {
  CharacterBase* owner = Owner.get();
  if (owner != nullptr && m_nAddMP > 0) owner->AddSP(static_cast<float>(m_nAddMP));
  Buff_Shield::RemoveWithAttack();
}

// ---- FIANCE
// --------------------------------------------------------------------------------------

namespace {

// The skill effect of the owner's special-skill state (the hero variant's own state), when it
// has that state.
void StartSpecialSkillFX(CharacterBase* owner, int32_t fxID) {
  if (owner == nullptr) return;
  // The hero variant keeps its special skill under a state id of its own, so looking up the common
  // id would not reach it.
  const auto state = owner->UnitID_Enum == UnitNameID::FIANCE_H
                         ? Battle::StateAndSkillID::FIANCE_H_ULT_01
                         : Battle::StateAndSkillID::FIANCE_ULT_01;
  if (CharacterState* s = owner->FindState(state)) s->StartFX(fxID);
}

}  // namespace

void Buff_Fiance_Reflection::InitChild() {
  m_fReflectionRatio = RowParam(1);
  m_nSkillFXID = RowParamInt(2);
}

void Buff_Fiance_Reflection::RemoveWithUpdate() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  StartSpecialSkillFX(owner, m_nSkillFXID);
  HeroBuff::SpawnOnce(HeroBuff::Names().UNIT_22_ULT, owner, Caster.get(), owner);
}

void Buff_Fiance_SIG_Reflection::InitChild() {
  m_fReflectionRatio = RowParam(1);
  m_nSkillFXID_Needle = RowParamInt(2);
  m_nSkillFXID_SIG_Needle = RowParamInt(3);
  m_nSkillFXID_SIG_TickAttack = RowParamInt(4);
  const CharacterBase* owner = Owner.get();
  // The level is fixed here for the whole application. Without an owner it is -1, which fails each
  // later threshold.
  m_nSIGLevel = owner != nullptr ? owner->SignatureLV : -1;
}

void Buff_Fiance_SIG_Reflection::StartBuffAfterInit() {
  Buff_Reflection::StartBuffAfterInit();
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_nSIGLevel < 30) return;
  HeroBuff::Listen(owner->OnCheckCooltimePerSecond, this, &Buff_Fiance_SIG_Reflection::HandleTick);
}

void Buff_Fiance_SIG_Reflection::RemoveInitChild() {
  Buff_Reflection::RemoveInitChild();
  if (CharacterBase* owner = Owner.get())
    owner->OnCheckCooltimePerSecond.remove(this, &Buff_Fiance_SIG_Reflection::HandleTick);
}

void Buff_Fiance_SIG_Reflection::RemoveWithUpdate() { NeedleAttack(); }

void Buff_Fiance_SIG_Reflection::RemoveWithoutUpdate() {
  // Below level 10 an early removal releases nothing, whereas expiry fires the needles at any
  // level.
  if (m_nSIGLevel >= 10) NeedleAttack();
}

void Buff_Fiance_SIG_Reflection::HandleTick() {
  if (HeroBuff::Active(*this)) StartSpecialSkillFX(Owner.get(), m_nSkillFXID_Needle);
}

void Buff_Fiance_SIG_Reflection::NeedleAttack() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // Levels 10 and 19 both start the Param2 effect; 20 and above start Param3.
  StartSpecialSkillFX(owner, m_nSIGLevel >= 20 ? m_nSkillFXID_SIG_Needle : m_nSkillFXID_Needle);
  HeroBuff::SpawnOnce(HeroBuff::Names().UNIT_22_ULT, owner, Caster.get(), owner);
}

// ---- EVILPET
// -------------------------------------------------------------------------------------

void Buff_EVILPET_Reflection::InitChild() {
  m_fReflectionRatio = RowParam(1);
  m_fHealAmountPercentage = RowParam(2);
}

void Buff_EVILPET_Reflection::StartBuffAfterInit() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  HeroBuff::Listen(owner->OnHitWithAttackerDamage_PostCalc, this,
                   &Buff_EVILPET_Reflection::HandleHit);
  // The total starts from zero, so damage stored by an earlier application is not thrown back
  // again.
  m_fTotalRecieveDamage = 0.0f;
  m_shieldParticle = InGameController::Instance()->SpawnParticleToUnit(
      HeroBuff::Names().EVILPET_ULT_SHIELD, owner, Caster.get(), owner, {0.0f, 0.0f, 0.0f}, owner,
      true, true);
}

void Buff_EVILPET_Reflection::HandleHit(CharacterBase*, float damage) {
  // The attacker is ignored, so damage counts whichever side it came from.
  if (HeroBuff::Active(*this)) m_fTotalRecieveDamage += damage;
}

void Buff_EVILPET_Reflection::RemoveInitChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // Withdrawn before the reflected hits go out, so damage the owner takes in answer to them no
  // longer reaches the total.
  owner->OnHitWithAttackerDamage_PostCalc.remove(this, &Buff_EVILPET_Reflection::HandleHit);
  InGameController* controller = InGameController::Instance();
  const Battle::BattleNameGroup& names = HeroBuff::Names();
  // Every enemy takes the whole amount; a hit may take a unit off the list, so it is read by index.
  const bool player = owner->IsPlayer();
  const auto& enemies = controller->GetTargetList_Current(player, true);
  // Built once before the loop, so each enemy is sent the same amount: 3000 stored at a ratio of
  // 0.5 sends 1500 to each, not 1500 shared among them.
  const Battle::StatTransfer reflected(AttackType::MAGICAL, 99999.0f,
                                       m_fTotalRecieveDamage * m_fReflectionRatio, 0.0f, -9999.0f,
                                       0.0f, 0.0f, 0, SkillID(), Battle::Hit_WpnType::NONE);
  for (size_t i = 0; i < enemies.size(); ++i) {
    CharacterBase* enemy = enemies[i].get();
    if (!InGameController::CheckTargetEnable(enemy, player)) continue;
    RecieveDamageToTarget(owner, enemy, reflected);
    HeroBuff::SpawnOnce(names.EVILPET_ULT_SHIELD_HIT, owner, Caster.get(), enemy);
  }
  // The sign is turned because a heal is passed as negative percentage damage.
  if (m_fHealAmountPercentage > 0.0f)
    owner->RecievePercentageDamage(owner, -m_fHealAmountPercentage, AttackType::HEAL, 0, 0);
  // The effect may already be gone by now, so the reference is tested before the controller is
  // asked to remove it.
  if (ParticleBase* particle = m_shieldParticle.get()) controller->RemoveParticle(particle);
  m_shieldParticle = nullptr;
  HeroBuff::SpawnOnce(names.EVILPET_ULT_SHIELD_EXP, owner, Caster.get(), owner);
}
