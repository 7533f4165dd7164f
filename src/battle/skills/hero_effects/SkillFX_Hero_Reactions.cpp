/*
 * Runs hero effects from signals raised by the owner or its target. Row parameters are read in
 * InitChild, handlers are bound there, at the start or in CheckBuff, and the buffs, stat bonuses,
 * heals and damage then come from those handlers. The unit subscribed to is kept in a Ref beside
 * the effect, and unbinding goes through that Ref, since m_Character() need not give the same unit
 * by then. Time is counted in OnAlways handlers, one step of DeltaTimeReal at a time. Each
 * destructor unbinds what is still bound, because the signals were given a pointer to the effect.
 */
#include "battle/skills/hero_effects/SkillFX_Hero_Reactions.h"

#include <algorithm>
#include <optional>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/fx/ParticleBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "tables/rows/SkillTables.h"

using HeroFX::F1;
using HeroFX::F2;
using HeroFX::F3;
using HeroFX::F4;
using HeroFX::Trunc;

namespace HeroReactions {

using StatType = Battle::CharacterStat::StatType;

// Binds a handler once: removed first, then added.
template <class Signal, class FX, class Method>
void Bind(Signal &signal, FX *fx, Method method) {
  // Thanks to the removal, a second InitChild of the same effect leaves one handler, so a hit
  // still counts once. It also means that remove is called for handlers that are not bound, which
  // the Unsubscribe methods rely on too.
  signal.remove(fx, method);
  signal.add(fx, method);
}

// Puts the bonus back on the unit after its values changed: off, then on again
// as a whole.
void Replace(CharacterBase &unit, const std::shared_ptr<Battle::CharacterStat> &bonus, bool &on) {
  // The flag keeps the pair balanced: RemoveStat runs only for a bonus that was added, and a first
  // call just adds.
  if (on) unit.RemoveStat(bonus);
  unit.AddStat(bonus);
  on = true;
}

}  // namespace HeroReactions

// ---- Tears and rage
// -----------------------------------------------------------------------------

SkillFX_GDRAGON_4_FX1::~SkillFX_GDRAGON_4_FX1() { Unsubscribe(); }

// The unit is read before the Ref is cleared, so a second call, from the destructor after the
// exit, finds null and does nothing. All four handlers are removed although InitChild may have
// bound only the first.
void SkillFX_GDRAGON_4_FX1::Unsubscribe() {
  CharacterBase *owner = m_Subscribed.get();
  m_Subscribed.reset();
  if (owner == nullptr) return;
  owner->OnHitWithCritical.remove(this, &SkillFX_GDRAGON_4_FX1::HandleCheckHit);
  owner->OnStartCCBuff.remove(this, &SkillFX_GDRAGON_4_FX1::HandleCheckCC);
  owner->OnAddBuff.remove(this, &SkillFX_GDRAGON_4_FX1::HandleCheckBuff);
  owner->OnRemoveBuff.remove(this, &SkillFX_GDRAGON_4_FX1::HandleCheckBuff);
}

void SkillFX_GDRAGON_4_FX1::InitChild() {
  m_nBuffID_Tear = SkillFX_Base::BuffID();
  m_nBuffID_Rage = Trunc(F1(*this));
  m_nAddBuffCount_Critical = Trunc(F2(*this));
  m_nAddBuffCount_CC = Trunc(F3(*this));
  m_nAddBuffCondition_Rage = Trunc(F4(*this));
  CharacterBase *owner = m_Character();
  // Without a tear buff no handler is bound and the effect stays idle.
  if (m_nBuffID_Tear == 0 || owner == nullptr) return;
  using HeroReactions::Bind;
  Bind(owner->OnHitWithCritical, this, &SkillFX_GDRAGON_4_FX1::HandleCheckHit);
  if (m_nAddBuffCount_CC > 0)
    Bind(owner->OnStartCCBuff, this, &SkillFX_GDRAGON_4_FX1::HandleCheckCC);
  // Rage needs a buff id and a condition of at least 1. With a condition of 0 the count could
  // never fall below it, so a rage once started would not end in HandleCheckBuff.
  if (m_nBuffID_Rage >= 1 && m_nAddBuffCondition_Rage >= 1) {
    // Gains and losses share one handler, since it recounts the tears and does not care which way
    // they changed.
    Bind(owner->OnAddBuff, this, &SkillFX_GDRAGON_4_FX1::HandleCheckBuff);
    Bind(owner->OnRemoveBuff, this, &SkillFX_GDRAGON_4_FX1::HandleCheckBuff);
  }
  m_Subscribed = owner;
}

// Only the handlers go; tears and a running rage are left on the owner.
void SkillFX_GDRAGON_4_FX1::ExitFXChild() { Unsubscribe(); }

void SkillFX_GDRAGON_4_FX1::HandleCheckHit(bool critical) {
  // Each tear raises the owner's buff event at once: the rage check runs before
  // the next tear.
  const int32_t tears = critical ? m_nAddBuffCount_Critical : 1;
  // A normal hit gives one tear whatever the row says. With FParam2 at 3 a critical makes three
  // separate grants, with 0 it makes none.
  for (int32_t i = 0; i < tears; ++i)
    AddBuffToOwner(m_Character(), m_nBuffID_Tear, HeroFX::kNoBuffValues);
}

void SkillFX_GDRAGON_4_FX1::HandleCheckCC() {
  for (int32_t i = 0; i < m_nAddBuffCount_CC; ++i)
    AddBuffToOwner(m_Character(), m_nBuffID_Tear, HeroFX::kNoBuffValues);
}

// Acts only when the tear count crosses the condition. With a condition of 5 the fifth tear starts
// the rage, a sixth changes nothing, and a drop to 4 ends it.
void SkillFX_GDRAGON_4_FX1::HandleCheckBuff(int32_t buffID) {
  CharacterBase *owner = m_Character();
  if (buffID != m_nBuffID_Tear || owner == nullptr) return;
  // The count comes from the unit and not from a tally of events, so it stays right however tears
  // were added or lost.
  m_nCurBuffCount = owner->GetBuffCount(m_nBuffID_Tear);
  if (m_bRageBuffOn && m_nCurBuffCount < m_nAddBuffCondition_Rage) {
    // In both branches the flag changes before the buff call, because that call can raise the buff
    // events and enter this handler again.
    m_bRageBuffOn = false;
    owner->RemoveBuffWithBuffEffectType(Battle::BuffEffectType::GDRAGON_RAGE, true);
  } else if (!m_bRageBuffOn && m_nCurBuffCount >= m_nAddBuffCondition_Rage) {
    m_bRageBuffOn = true;
    AddBuffToOwner(owner, m_nBuffID_Rage, HeroFX::kNoBuffValues);
  }
}

// ---- Pain absorbed and released
// -----------------------------------------------------------------

SkillFX_DARKELF_SIG::~SkillFX_DARKELF_SIG() {
  if (CharacterBase *owner = m_Subscribed.get()) {
    owner->OnChangeHPWithAmount.remove(this, &SkillFX_DARKELF_SIG::HandleChangeHP);
    owner->OnAlways.remove(this, &SkillFX_DARKELF_SIG::HandleCheckAbsorbTime);
  }
}

void SkillFX_DARKELF_SIG::InitChild() {
  m_fAbsorbTime = F1(*this);
  m_fHealRatio = F2(*this);
  m_fDamageRatio = F3(*this);
  m_fEmergencyCooltime = F4(*this);
  CharacterBase *owner = m_Character();
  if (owner == nullptr) return;
  // No exit step: both stay until the battle ends.
  HeroReactions::Bind(owner->OnChangeHPWithAmount, this, &SkillFX_DARKELF_SIG::HandleChangeHP);
  HeroReactions::Bind(owner->OnAlways, this, &SkillFX_DARKELF_SIG::HandleCheckAbsorbTime);
  m_Subscribed = owner;
}

void SkillFX_DARKELF_SIG::HandleChangeHP(float amount) {
  // Only losses add up. The negated test also drops NaN, which would otherwise spoil the total
  // until the next release.
  if (!(amount < 0.0f)) return;
  // Losses arrive negative and are added as they are: 30 and then 20 HP lost make -50.
  m_fTotalAbsorb += amount;
  const CharacterBase *owner = m_Character();
  // The loss is added before this test, so the lethal hit is part of what the emergency releases.
  // FParam4 at 0 turns the emergency off.
  if (m_fEmergencyCooltime > 0.0f && m_fCurEmergencyCooltime <= 0.0f && owner != nullptr &&
      owner->CurHP <= 0.0f) {
    PainRealse();
    // Only an emergency starts this cool-down; a release by time leaves it alone.
    m_fCurEmergencyCooltime = m_fEmergencyCooltime;
  }
}

void SkillFX_DARKELF_SIG::HandleCheckAbsorbTime() {
  // Released on the first step after the time has passed, not on the step that
  // reaches it.
  if (m_fCurAbosrbTime > m_fAbsorbTime)
    PainRealse();
  else
    m_fCurAbosrbTime += InGameController::DeltaTimeReal();
  // Runs on every step, also on one that has just released. It may end slightly below 0, which the
  // test in HandleChangeHP accepts.
  if (m_fCurEmergencyCooltime > 0.0f) m_fCurEmergencyCooltime -= InGameController::DeltaTimeReal();
}

void SkillFX_DARKELF_SIG::PainRealse() {
  CharacterBase *owner = m_Character();
  // Display only: without the name settings or the presentation nothing is
  // shown.
  if (CharacterBase *target = m_Target.get();
      target != nullptr && Battle::Constants::Names && SpawnHitParticle)
    SpawnHitParticle(*target, owner, Battle::Constants::Names->UNIT_09_SP_03);
  if (m_fHealRatio > 0.0f && owner != nullptr)
    RecieveDamage(
        owner, Battle::StatTransfer(Battle::AttackType::HEAL, m_fHealRatio * m_fTotalAbsorb, 0.0f,
                                    Battle::Hit_WpnType::HIT_HEAL));
  // The stored total is negative, so the damage share flips its sign: -200 with FParam3 at 0.5
  // gives 100.
  if (m_fDamageRatio > 0.0f && owner != nullptr && m_InGameController != nullptr) {
    CharacterBase *enemy = m_InGameController->GetTarget(
        owner, Battle::TargetType1::ENEMY, Battle::TargetType2::NULL_, Battle::TargetType3::MIN_HP,
        m_SightCollider(), InGameController::GetTargetState::NONE, nullptr);
    // With no enemy found the damage share is lost, not kept for the next release.
    if (enemy != nullptr)
      enemy->RecieveDotDamage(owner,
                              Battle::StatTransfer(m_eAttackType, -m_fTotalAbsorb * m_fDamageRatio,
                                                   owner->FactionID, SkillBaseID()));
  }
  // Cleared last, since both shares read the total, and cleared even when neither was given. An
  // emergency release therefore also restarts the ordinary wait.
  m_fCurAbosrbTime = 0.0f;
  m_fTotalAbsorb = 0.0f;
}

// ---- Strength growing with time
// -----------------------------------------------------------------

SkillFX_BABA_3_FX1::~SkillFX_BABA_3_FX1() { Unsubscribe(); }

void SkillFX_BABA_3_FX1::Unsubscribe() {
  CharacterBase *owner = m_Subscribed.get();
  m_Subscribed.reset();
  if (owner == nullptr) return;
  owner->OnAlways.remove(this, &SkillFX_BABA_3_FX1::HandleCheckCondition);
  owner->OnKills.remove(this, &SkillFX_BABA_3_FX1::HandleCheckKills);
}

void SkillFX_BABA_3_FX1::InitChild() {
  m_fCurTime = 10.0f;
  m_fTimeTick = 10.0f;
  m_nDotHealBuffID = kDotHealBuffID;
  m_fAddATK = F1(*this);
  m_fDecreaseSPD = F2(*this);
  m_fAddATK_Under50 = F3(*this);
  m_fDrainHPRatio = F4(*this);
  m_fCurAddATK = m_fCurDecreaseSPD = 0.0f;
  CharacterBase *owner = m_Character();
  if (owner == nullptr) return;
  HeroReactions::Bind(owner->OnAlways, this, &SkillFX_BABA_3_FX1::HandleCheckCondition);
  // A row without a drain share never listens to kills; Unsubscribe removes the handler either
  // way.
  if (m_fDrainHPRatio > 0.0f)
    HeroReactions::Bind(owner->OnKills, this, &SkillFX_BABA_3_FX1::HandleCheckKills);
  m_Subscribed = owner;
}

void SkillFX_BABA_3_FX1::ExitFXChild() {
  // The handlers go first, so no later step can put the bonus back once it is taken off.
  Unsubscribe();
  if (CharacterBase *owner = m_Character(); owner != nullptr && m_bStatOn)
    owner->RemoveStat(m_AddStat);
  m_bStatOn = false;
}

void SkillFX_BABA_3_FX1::HandleCheckCondition() {
  CharacterBase *owner = m_Character();
  // Counts 0 to 8 still grow: nine growths at most.
  if (owner == nullptr || m_nCurAddCount > m_nMaxCount) return;
  // The time starts at one tick: the first growth comes with the first step.
  m_fCurTime += InGameController::DeltaTimeReal();
  if (m_fCurTime < m_fTimeTick) return;
  while (m_fCurTime >= m_fTimeTick) {
    // The tick is subtracted and the rest kept, so the beat does not drift: 10 s at the start plus
    // a first step of 0.02 s gives one growth and leaves 0.02 s.
    m_fCurTime -= m_fTimeTick;
    m_nCurAddCount += 1;
    // Above half of the owner's HP the ordinary growth, else the one for low
    // HP.
    m_fCurAddATK += owner->GetHPRatio() > 0.5f ? m_fAddATK : m_fAddATK_Under50;
    // FParam2 is added, so it slows only when negative. At -0.2 the sums are -0.2, -0.4 and then
    // -0.5, where they are held.
    m_fCurDecreaseSPD = std::max(-0.5f, m_fCurDecreaseSPD + m_fDecreaseSPD);
  }
  // The ATK is read with the previous bonus removed.
  if (m_bStatOn) owner->RemoveStat(m_AddStat);
  // The bonus is off already; with the flag cleared, Replace only adds and does not remove it a
  // second time.
  m_bStatOn = false;
  *m_AddStat = Battle::CharacterStat{};
  // The summed ratio applies to the ATK of this moment: three growths of 0.1 on 200 ATK give 60.
  // ATK gained from elsewhere later counts from the next growth on.
  m_AddStat->ATK = owner->GetTotalStat(Battle::CharacterStat::StatType::ATK) * m_fCurAddATK;
  m_AddStat->SPD = m_fCurDecreaseSPD;
  HeroReactions::Replace(*owner, m_AddStat, m_bStatOn);
}

void SkillFX_BABA_3_FX1::HandleCheckKills(CharacterBase *killed) {
  CharacterBase *owner = m_Character();
  if (killed == nullptr || owner == nullptr) return;
  // The share is taken from the killed unit's total HP stat, not from the damage dealt: 1000 HP at
  // 0.2 passes 200 to the buff. The one-element vector is a member, so a kill needs no new one.
  m_DrainParams[0] = killed->GetTotalStat(Battle::CharacterStat::StatType::HP) * m_fDrainHPRatio;
  owner->AddBuff(m_nDotHealBuffID, owner, SkillBaseID(), 0.0f, m_DrainParams);
}

// ---- Strength by HP missing
// ---------------------------------------------------------------------

SkillFX_BULLYGIRL_4_FX1::~SkillFX_BULLYGIRL_4_FX1() { Unsubscribe(); }

void SkillFX_BULLYGIRL_4_FX1::Unsubscribe() {
  if (CharacterBase *owner = m_Subscribed.get())
    owner->OnAlways.remove(this, &SkillFX_BULLYGIRL_4_FX1::CheckCondition);
  m_Subscribed.reset();
}

void SkillFX_BULLYGIRL_4_FX1::InitChild() {
  m_fDEFRatio = F1(*this);
  m_fATKRatio = F2(*this);
  m_fHPRatioTarget = 0.01f;
  // A previous ratio of 0 differs from that of a living owner, so the first step already sets a
  // bonus; at full HP its values are all 0.
  m_fPrevHPRatio = m_fCurHPRatio = 0.0f;
  CharacterBase *owner = m_Character();
  if (owner == nullptr) return;
  HeroReactions::Bind(owner->OnAlways, this, &SkillFX_BULLYGIRL_4_FX1::CheckCondition);
  m_Subscribed = owner;
}

// The last bonus stays on the unit.
void SkillFX_BULLYGIRL_4_FX1::ExitFXChild() { Unsubscribe(); }

void SkillFX_BULLYGIRL_4_FX1::CheckCondition() {
  CharacterBase *owner = m_Character();
  m_fCurHPRatio = owner != nullptr ? owner->GetHPRatio() : 0.0f;
  // Called on every step but works only when the ratio has changed. The exact comparison is
  // enough, since an unchanged HP gives the same float again.
  if (m_fCurHPRatio == m_fPrevHPRatio) return;
  // Whole percent points missing, in single precision: 990 of 1000 HP gives
  // 0.99999 -> 0.
  const float missing = (1.0f - m_fCurHPRatio) / m_fHPRatioTarget;
  m_nCurCount = Trunc(missing);
  m_fPrevHPRatio = m_fCurHPRatio;
  if (owner == nullptr) return;
  using StatType = Battle::CharacterStat::StatType;
  const float count = static_cast<float>(m_nCurCount);
  // Taken off before the shared object is rewritten, so that RemoveStat meets the same values
  // AddStat was given.
  if (m_bStatOn) owner->RemoveStat(m_AddStat);
  m_bStatOn = false;
  *m_AddStat = Battle::CharacterStat{};
  // The bonus is computed afresh from the count and not added to, so healing shrinks it. At half
  // HP the count is 50: a default ATK of 200 with FParam2 at 0.01 gives 200 * 0.01 * 50 = 100.
  m_AddStat->ATK = owner->GetDefaultStat(StatType::ATK, true) * m_fATKRatio * count;
  m_AddStat->DEF = owner->GetDefaultStat(StatType::DEF, true) * m_fDEFRatio * count;
  m_AddStat->MR = owner->GetDefaultStat(StatType::MR, true) * m_fDEFRatio * count;
  HeroReactions::Replace(*owner, m_AddStat, m_bStatOn);
}

// ---- Revenge
// ------------------------------------------------------------------------------------

SkillFX_CRUSADER_4_FX1::~SkillFX_CRUSADER_4_FX1() {
  if (CharacterBase *owner = m_Subscribed.get()) {
    owner->OnHitWithCritical.remove(this, &SkillFX_CRUSADER_4_FX1::HandleHit);
    owner->OnKills.remove(this, &SkillFX_CRUSADER_4_FX1::HandleKillUnit);
  }
}

void SkillFX_CRUSADER_4_FX1::InitChild() {
  m_fHealAmount = F1(*this);
  // Asked once here; HandleKillUnit uses the stored answer for the rest of the battle.
  m_SIG_IgnoreRemoveRevengeBuff = CheckSignatureEnable(30);
  CharacterBase *owner = m_Character();
  if (owner == nullptr) return;
  // No exit step: both stay until the battle ends.
  HeroReactions::Bind(owner->OnHitWithCritical, this, &SkillFX_CRUSADER_4_FX1::HandleHit);
  HeroReactions::Bind(owner->OnKills, this, &SkillFX_CRUSADER_4_FX1::HandleKillUnit);
  m_Subscribed = owner;
}

void SkillFX_CRUSADER_4_FX1::HandleHit(bool /*critical*/) {
  if (CharacterBase *owner = m_Character())
    owner->AddBuff(BuffID(), owner, SkillBaseID(), 0.0f, HeroFX::kNoBuffValues);
}

void SkillFX_CRUSADER_4_FX1::HandleKillUnit(CharacterBase *unit) {
  CharacterBase *owner = m_Character();
  // Kills of units on the owner's own side do not count. The revenge is checked before the heal
  // and removed after it, so one kill uses up the revenge that allowed it.
  if (unit == nullptr || owner == nullptr || unit->IsPlayer() == owner->IsPlayer() ||
      !owner->CheckBuffExist(Battle::BuffEffectType::CRUSADER_REVENGE))
    return;
  // The owner is both source and receiver of the heal: 2000 total HP with FParam1 at 0.1 asks for
  // 200.
  owner->RecieveDamage(
      owner,
      Battle::StatTransfer::GetHealStat(
          owner->GetTotalStat(Battle::CharacterStat::StatType::HP) * m_fHealAmount, 0.0f),
      false, std::nullopt);
  if (!m_SIG_IgnoreRemoveRevengeBuff)
    owner->RemoveBuffWithBuffEffectType(Battle::BuffEffectType::CRUSADER_REVENGE, true);
}

// ---- Clover and cards
// ---------------------------------------------------------------------------

SkillFX_GAMBLER_4_FX1::~SkillFX_GAMBLER_4_FX1() { Unsubscribe(); }

void SkillFX_GAMBLER_4_FX1::Unsubscribe() {
  if (CharacterBase *owner = m_Subscribed.get()) {
    owner->OnAttack_Target_FXID_Critical.remove(this, &SkillFX_GAMBLER_4_FX1::HandleCheckCondition);
    owner->OnActivateGamblerCardEffect.remove(this,
                                              &SkillFX_GAMBLER_4_FX1::HandleActivateCardEffect);
  }
  m_Subscribed.reset();
}

void SkillFX_GAMBLER_4_FX1::InitChild() {
  m_nCloverBuffID = 1345;                // the clover
  m_lisCardBuffID = {1347, 1343, 1341};  // diamond, heart, spade
  CharacterBase *owner = m_Character();
  if (owner == nullptr) return;
  HeroReactions::Bind(owner->OnAttack_Target_FXID_Critical, this,
                      &SkillFX_GAMBLER_4_FX1::HandleCheckCondition);
  HeroReactions::Bind(owner->OnActivateGamblerCardEffect, this,
                      &SkillFX_GAMBLER_4_FX1::HandleActivateCardEffect);
  m_Subscribed = owner;
}

void SkillFX_GAMBLER_4_FX1::ExitFXChild() { Unsubscribe(); }

void SkillFX_GAMBLER_4_FX1::HandleCheckCondition(CharacterBase *unit, int32_t fxID,
                                                 bool /*critical*/) {
  // Two basic attacks lead to a card: the first leaves the clover, the next finds it and draws.
  // The draw indexes m_lisCardBuffID, so it has to stay within 0 to 2.
  if (fxID != kBasicAttackFXID || unit == nullptr) return;
  // A draw only for a unit that already has the clover.
  const int32_t buff =
      unit->CheckBuffExist(Battle::BuffEffectType::CLOVER)
          ? m_lisCardBuffID[static_cast<size_t>(InGameController::GetRandomInt(0, 3))]
          : m_nCloverBuffID;
  AddBuffToTarget(unit, m_Character(), buff, HeroFX::kNoBuffValues);
}

void SkillFX_GAMBLER_4_FX1::HandleActivateCardEffect(CharacterBase *unit) {
  // The stat transfer is fetched when the card takes effect, not when the card was drawn.
  if (unit != nullptr) unit->RecieveDamage(m_Character(), GetStatTransfer(), false, std::nullopt);
}

// ---- A mark while the target stays
// -------------------------------------------------------------

SkillFX_DUALCROSS_4_FX1::~SkillFX_DUALCROSS_4_FX1() {
  // Both kinds of subscription can still be live here: the one for time if no exit came first, and
  // those on targets, which the exit leaves in place. A target that is gone reads as null and is
  // passed over.
  UnsubscribeTime();
  for (const auto &ref : m_TargetsSubscribed)
    if (CharacterBase *t = ref.get())
      t->OnAttack_Target_FXID_Critical.remove(this,
                                              &SkillFX_DUALCROSS_4_FX1::HandleCheckAttackTarget);
}

void SkillFX_DUALCROSS_4_FX1::UnsubscribeTime() {
  if (CharacterBase *owner = m_TimeSubscribed.get())
    owner->OnAlways.remove(this, &SkillFX_DUALCROSS_4_FX1::HandleCheckTime);
  m_TimeSubscribed.reset();
}

void SkillFX_DUALCROSS_4_FX1::InitChild() { m_fBuffCheckDuration = F1(*this); }

void SkillFX_DUALCROSS_4_FX1::StartFXChild() {
  // The typed null picks the overload that takes a unit. The target is looked up at every start,
  // so one effect may come to listen to several targets.
  FindTarget(static_cast<CharacterBase *>(nullptr));
  CharacterBase *target = m_Target.get();
  CharacterBase *owner = m_Character();
  if (target == nullptr) return;
  // With FParam1 at 0 no marks are given by time, but the target's attacks are still listened to.
  if (m_fBuffCheckDuration > 0.0f && owner != nullptr) {
    HeroReactions::Bind(owner->OnAlways, this, &SkillFX_DUALCROSS_4_FX1::HandleCheckTime);
    m_TimeSubscribed = owner;
  }
  HeroReactions::Bind(target->OnAttack_Target_FXID_Critical, this,
                      &SkillFX_DUALCROSS_4_FX1::HandleCheckAttackTarget);
  // Bind already prevents a second handler on the same target; this check keeps the list from
  // gaining an entry at every execution.
  const bool known = std::any_of(m_TargetsSubscribed.begin(), m_TargetsSubscribed.end(),
                                 [target](const auto &ref) { return ref.get() == target; });
  if (!known) m_TargetsSubscribed.emplace_back(target);
}

void SkillFX_DUALCROSS_4_FX1::ExitFXChild() {
  // The subscription on the target stays.
  if (m_fBuffCheckDuration > 0.0f) UnsubscribeTime();
}

void SkillFX_DUALCROSS_4_FX1::HandleCheckTime() {
  CharacterBase *target = m_Target.get();
  if (!InGameController::CheckTargetEnable(target, IsPlayer())) {
    // The handler unbinds itself while its signal is being raised, so the signal has to allow
    // that. Only a new start brings the marks back.
    UnsubscribeTime();
    return;
  }
  m_fCurTime += InGameController::DeltaTimeReal();
  if (m_fCurTime < m_fBuffCheckDuration) return;
  // Set to 0, not reduced by the duration: with 1 s and steps of 0.4 s the mark comes at 1.2 s and
  // the extra 0.2 s are dropped, unlike the growth in SkillFX_BABA_3_FX1.
  m_fCurTime = 0.0f;
  AddBuffToTarget(target, m_Character(), BuffID(), HeroFX::kNoBuffValues);
}

void SkillFX_DUALCROSS_4_FX1::HandleCheckAttackTarget(CharacterBase *unit, int32_t /*fxID*/,
                                                      bool /*critical*/) {
  CharacterBase *target = m_Target.get();
  // The signal names the unit that was attacked, so attacks on anyone but the hero leave the marks
  // alone.
  if (unit == nullptr || unit != m_Character() || target == nullptr) return;
  target->RemoveBuff(BuffID(), true, false, false);
}

// ---- Life-steal on basic attacks
// ----------------------------------------------------------------

SkillFX_GUITAR_4_FX1::~SkillFX_GUITAR_4_FX1() { Unsubscribe(); }

void SkillFX_GUITAR_4_FX1::Unsubscribe() {
  if (CharacterBase *owner = m_Subscribed.get())
    owner->OnSlotSkillStart.remove(this, &SkillFX_GUITAR_4_FX1::HandleCheckNormalSHP);
  m_Subscribed.reset();
}

void SkillFX_GUITAR_4_FX1::InitChild() {
  m_nNeedBuffCount = Trunc(F1(*this));
  m_fAddSHD = F2(*this);
}

void SkillFX_GUITAR_4_FX1::ExitFXChild() {
  // The handler is bound only once the count was reached; before that there is nothing to unbind.
  if (m_bBuffFull) Unsubscribe();
}

void SkillFX_GUITAR_4_FX1::CheckBuff() {
  // The base runs first, so the strings are counted after it has done its part.
  SkillFX_Buff::CheckBuff();
  CharacterBase *owner = m_Character();
  // A needed count below 1 switches the bonus off; it does not grant it at once.
  if (m_bBuffFull || m_nNeedBuffCount < 1 || owner == nullptr ||
      owner->GetBuffCount(Battle::BuffEffectType::GUITAR_BROKEN) < m_nNeedBuffCount)
    return;
  // Works as a latch: losing strings later does not end the life-steal, and further checks return
  // early.
  m_bBuffFull = true;
  HeroReactions::Bind(owner->OnSlotSkillStart, this, &SkillFX_GUITAR_4_FX1::HandleCheckNormalSHP);
  m_Subscribed = owner;
}

void SkillFX_GUITAR_4_FX1::HandleCheckNormalSHP(int32_t slot) {
  CharacterBase *owner = m_Character();
  // Slot 0: the basic attack.
  if (slot == 0 && owner != nullptr) owner->TMP_SHP += m_fAddSHD;
}

// ---- The skill particle
// -------------------------------------------------------------------------

SkillFX_CLERIC_2_FX1::~SkillFX_CLERIC_2_FX1() { Unsubscribe(); }

void SkillFX_CLERIC_2_FX1::Unsubscribe() {
  if (CharacterBase *owner = m_Subscribed.get())
    owner->OnAlways.remove(this, &SkillFX_CLERIC_2_FX1::HandleCheckSkillExit);
  m_Subscribed.reset();
}

void SkillFX_CLERIC_2_FX1::StartFXChild() {
  SkillFX_Attack::StartFXChild();
  CharacterBase *owner = m_Character();
  if (owner == nullptr) return;
  // The particle belongs to the owner, not to this effect. Without one the placing is skipped, but
  // the state is still watched.
  if (ParticleBase *particle = owner->Cleric_SP01_Particle.get()) {
    const Vec2 b = owner->GetBonePosition(Battle::BonePositionType::FIREPOINT);
    const float y = b.y + particle->yPosFactor;
    // Depth follows the final y: a fire point at y 2 with yPosFactor 0.5 and zPosForward -0.1
    // gives y 2.5 and z 2.4.
    particle->transform().set_position({b.x + particle->xPosFactor, y, y + particle->zPosForward});
  }
  HeroReactions::Bind(owner->OnAlways, this, &SkillFX_CLERIC_2_FX1::HandleCheckSkillExit);
  m_Subscribed = owner;
}

void SkillFX_CLERIC_2_FX1::HandleCheckSkillExit() {
  CharacterBase *owner = m_Character();
  if (owner != nullptr && static_cast<int32_t>(owner->CurStateEnum) == kSkillState) return;
  // Unbound before the timer is added, so leaving the state starts a single timer although
  // OnAlways keeps firing.
  Unsubscribe();
  if (owner == nullptr || m_InGameController == nullptr) return;
  // The timer exists with the display on and off, so the battle's timer lists
  // do not differ. Two handles, small enough to be stored without an
  // allocation.
  InGameController *controller = m_InGameController;
  const engine::Ref<CharacterBase> unit = owner;
  // The lambda holds the controller and a Ref to the unit but not this effect, which may be
  // destroyed within the 0.5 s. The Ref is read again when the timer fires, as the unit may be
  // gone too.
  controller->AddTimer(kParticleLinger, InGameController::InGameTimerType::DELTATIME_REAL,
                       [controller, unit] {
                         if (CharacterBase *u = unit.get()) {
                           // Removed before the handle is cleared, because the handle is what
                           // leads to the particle.
                           controller->RemoveParticle(u->Cleric_SP01_Particle.get());
                           u->Cleric_SP01_Particle = nullptr;
                         }
                       });
}
