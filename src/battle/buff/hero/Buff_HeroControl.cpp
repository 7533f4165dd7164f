/*
 * Runs control effects and timed debuffs of particular heroes on the unit that carries them.
 * Several kinds extend a general control buff, calling its version of a hook first and then adding
 * their own part. Timed kinds do their work in UpdateChild, which depends on SetUpdate being
 * switched on, and keep their elapsed time in a member between steps. Kinds that change the
 * owner's stats, damage multiplier or events undo that in RemoveInitChild.
 */
#include "battle/buff/hero/Buff_HeroControl.h"

#include <optional>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"

using Battle::BuffFlag;
using Vec2 = engine::ui::Vec2;

// The helpers' own namespace keeps them apart from those of the other sources compiled with this
// one in a unity unit.
namespace {
namespace control_kinds {

// A removed object's kind is NONE: a raise that began before the removal still calls its
// handler once, which then does nothing.
bool Active(const Buff_Base& buff) { return buff.BuffType != Battle::BuffEffectType::NONE; }

// The owner's own side's edge of the battle area at its current height.
Vec2 SideEdgePoint(const CharacterBase& owner) {
  // The player's side lies at negative x: with a limit of 10 a player unit gets -10 and any other
  // unit 10. Keeping the height makes the way to the edge horizontal.
  const float edge = Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE;
  return {owner.IsPlayer() ? -edge : edge, owner.CenterPosition().y};
}

// Runs the action once for each full second the step times add up to.
template <class F>
void PerSecond(float& sum, F&& action) {
  sum += InGameController::DeltaTimeReal();
  // A long step can cover several seconds, and the rest is carried over: 0.5 plus a step of 2.0
  // gives 2.5, so the action runs twice and 0.5 remains. A sum of exactly 1 waits for the next
  // step.
  while (sum > 1.0f) {
    sum -= 1.0f;
    action();
  }
}

}  // namespace control_kinds
}  // namespace

// ---- Retreat and the edge horror ----------------------------------------------------------------

void Buff_Cleric_Retreat::InitChild() {
  Buff_Horror::InitChild();
  // Cleared after the base initialization, so the retreat does not carry the HORROR flag whatever
  // the base has set.
  SetFlag(BuffFlag::HORROR, false);
}

void Buff_Cleric_Retreat::SetMovePOS() {
  if (const CharacterBase* owner = Owner.get()) m_vecMovePOS = control_kinds::SideEdgePoint(*owner);
}

void Buff_Cleric_Retreat::UpdateChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  const Vec2 c = owner->CenterPosition();
  // Only x is compared, with a tolerance of 0.1: for a target of -10, a unit at -9.5 walks on and
  // one at -9.95 has arrived. Reaching the battle limit also ends the walk, even if the target is
  // still far.
  const bool far = InGameController::GetDistanceFloat(c.x, m_vecMovePOS.x) >= 0.1f;
  if (far && !InGameController::Instance()->IsCatchBattleLimitPosition(c)) {
    owner->SetMovePOS(m_vecMovePOS);
    owner->MoveDIR = InGameController::GetDir(c, m_vecMovePOS);
    return;
  }
  // The target and direction set by earlier steps are cleared before the buff ends, otherwise they
  // would stay on the owner.
  owner->SetMovePOS(std::nullopt);
  owner->MoveDIR = {};
  RemoveNotByUpdate();
}

void Buff_REDHEAD_Horror::InitChild() {
  Buff_Horror::InitChild();
  m_fHitDamageMultRatio = RowParam(1);
  m_bAddMult = false;
}

void Buff_REDHEAD_Horror::SetMovePOS() {
  if (const CharacterBase* owner = Owner.get()) m_vecMovePOS = control_kinds::SideEdgePoint(*owner);
}

void Buff_REDHEAD_Horror::StartBuffAfterInit() {
  Buff_Horror::StartBuffAfterInit();
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_bAddMult) return;
  // Guarded by the mark so that a repeated start does not add twice; a positive value raises the
  // damage the owner takes.
  owner->MultHitDamage += m_fHitDamageMultRatio;
  m_bAddMult = true;
}

void Buff_REDHEAD_Horror::RemoveInitChild() {
  Buff_Horror::RemoveInitChild();
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || !m_bAddMult) return;
  owner->MultHitDamage -= m_fHitDamageMultRatio;
  m_bAddMult = false;
}

// ---- Repeating chance ---------------------------------------------------------------------------

void Buff_Ladydeath_Debuff::InitChild() {
  m_nBuffID = RowParamInt(1);
  m_fPercentage = RowParam(2);
  m_fCheckTime = RowParam(3);
  m_fCurTime = 0.0f;
  // Without a usable id no updates are requested, so no chance is rolled.
  if (m_nBuffID >= 1) SetUpdate(true);
}

void Buff_Ladydeath_Debuff::UpdateChild() {
  // The timer begins at 0, so the first update rolls at once. The step that brings it to 0 or
  // below still returns, and the overshoot is dropped: with a check time of 1.0 and steps of 0.4
  // it goes 0.6, 0.2, -0.2, and the fourth update after a roll rolls again.
  if (m_fCurTime > 0.0f) {
    m_fCurTime -= InGameController::DeltaTimeReal();
    return;
  }
  m_fCurTime = m_fCheckTime;
  if (InGameController::GetRandom(0.0f, 1.0f) <= m_fPercentage)
    AddBuffToOwner(Caster.get(), m_nBuffID);
}

// ---- Sleep with a buff on waking ----------------------------------------------------------------

void Buff_MIKO_Sleep::InitChild() {
  Buff_Sleep::InitChild();
  m_nBuffID = RowParamInt(1);
}

void Buff_MIKO_Sleep::HandleCheckHit(CharacterBase*, float damage) {
  // Hits without positive damage do not wake the owner. The follow-up buff is applied before the
  // sleep removes itself, while its owner and caster are still at hand.
  if (!control_kinds::Active(*this) || damage <= 0.0f) return;
  AddBuffToOwner(Caster.get(), m_nBuffID);
  RemoveNotByUpdate();
}

// ---- Growing stat change ------------------------------------------------------------------------

void Buff_MIKO_Defdown::InitChild() { m_nMaxCount = RowParamInt(1); }

// Starts with an empty record that is not yet given to the owner; the first change comes only
// after more than a second.
void Buff_MIKO_Defdown::StartBuffAfterInit() {
  SetUpdate(true);
  m_nCurCount = 0;
  m_fCurDOTDeltaTime = 0.0f;
  m_Stat = std::make_shared<Battle::CharacterStat>();
}

void Buff_MIKO_Defdown::UpdateChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr || m_nCurCount >= m_nMaxCount) return;
  control_kinds::PerSecond(m_fCurDOTDeltaTime, [&] {
    // Tested again inside, as one long step may run the action several times: with a maximum of 3
    // and a count of 2, the first run reaches 3 and the second must stop.
    if (m_nCurCount >= m_nMaxCount) return;
    // The record is rebuilt as the stat times the count, not added to: a stat of -5 at count 3
    // gives -15. The same shared record is reused, so a single RemoveStat at the end takes off the
    // whole growth.
    ++m_nCurCount;
    // The stat is taken off before it is rewritten: the owner's totals are kept over its list.
    owner->RemoveStat(m_Stat);
    *m_Stat = owner->GetBuffStat(BuffID, m_tBuffData);
    *m_Stat *= static_cast<float>(m_nCurCount);
    owner->AddStat(m_Stat);
  });
}

void Buff_MIKO_Defdown::RemoveInitChild() {
  if (CharacterBase* owner = Owner.get()) owner->RemoveStat(m_Stat);
  m_Stat.reset();
}

// ---- Until idle ---------------------------------------------------------------------------------

void Buff_EVILPET_Delay::InitChild() { SetUpdate(true); }

void Buff_EVILPET_Delay::UpdateChild() {
  const CharacterBase* owner = Owner.get();
  if (owner != nullptr && owner->CurStateEnum == Battle::StateAndSkillID::IDLE) Remove();
}

// ---- Charm renewed by kills ---------------------------------------------------------------------

void Buff_GAMBLER_Charm::StartBuffAfterInit() {
  Buff_Charm::StartBuffAfterInit();
  CharacterBase* owner = Owner.get();
  const CharacterBase* caster = Caster.get();
  // The caster's signature is looked up at the start, not at each kill, so a caster that
  // disappears later does not stop the renewals.
  if (owner == nullptr || caster == nullptr || !caster->CheckSignatureEnable(30)) return;
  m_SIG_bEnable = true;
  owner->OnKills.remove(this, &Buff_GAMBLER_Charm::HandleKill);
  owner->OnKills.add(this, &Buff_GAMBLER_Charm::HandleKill);
}

void Buff_GAMBLER_Charm::RemoveInitChild() {
  Buff_Charm::RemoveInitChild();
  if (CharacterBase* owner = Owner.get())
    owner->OnKills.remove(this, &Buff_GAMBLER_Charm::HandleKill);
}

void Buff_GAMBLER_Charm::HandleKill(CharacterBase* killed) {
  const CharacterBase* owner = Owner.get();
  if (!control_kinds::Active(*this) || !m_SIG_bEnable || owner == nullptr || killed == nullptr)
    return;
  // Here a victim from the owner's own side counts, the reverse of Buff_Renew_Kill.
  if (killed->IsPlayer() == owner->IsPlayer()) RenewCooltime();
}

// ---- Healing, cleansing freeze ------------------------------------------------------------------

void Buff_WATER_Freeze::InitChild() {
  Buff_Freeze::InitChild();
  m_fAddHPRatio = RowParam(2);
  m_nCureDuration = RowParam(3);
  m_nAddMP = RowParamInt(4);
  m_fCurDeltaTime_AddHP = 0.0f;
  m_fCurDeltaTime_Cure = 0.0f;
}

void Buff_WATER_Freeze::StartBuffAfterInit() {
  Buff_Freeze::StartBuffAfterInit();
  SetUpdate(true);
}

void Buff_WATER_Freeze::UpdateChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  control_kinds::PerSecond(m_fCurDeltaTime_AddHP, [&] {
    // Healing is passed as negative percentage damage from the owner to itself: a ratio of 0.05
    // goes in as -0.05. Heal and mana are tested separately, so either can be left out with a
    // zero.
    if (m_fAddHPRatio != 0.0f)
      owner->RecievePercentageDamage(owner, -m_fAddHPRatio, Battle::AttackType::HEAL, 0, SkillID());
    if (m_nAddMP != 0) owner->AddSP(static_cast<float>(m_nAddMP));
  });
  // Also protects the loop below: subtracting an interval of 0 would never bring the sum down, and
  // the loop would not end.
  if (m_nCureDuration <= 0.0f) return;
  m_fCurDeltaTime_Cure += InGameController::DeltaTimeReal();
  // With an interval of 2, a sum of 1.5 and a step of 3 make 4.5, which gives two cleansing calls
  // and leaves 0.5.
  while (m_fCurDeltaTime_Cure > m_nCureDuration) {
    m_fCurDeltaTime_Cure -= m_nCureDuration;
    owner->RemoveBuff_OneCC(BuffID);
  }
}
