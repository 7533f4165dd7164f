/*
 * Applies control effects by setting flags on the buff and then driving a unit state, steering the
 * unit's movement, or making the unit recheck what it may do. State kinds start in two stages:
 * StartBuffAfterInit prepares the state and asks for the next-control check, and the state is
 * entered only when the unit picks the object through StartBuffFromOutside. An effect can end by
 * the container's clock, with the owner's state for launches, or through damage for sleep and
 * freeze. By the time RemoveInitChild runs from RemoveInit the flags are cleared, so its rechecks
 * see only what remains.
 */
#include "battle/buff/Buff_Control.h"

#include <cmath>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/Utils_Unit.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/character/CombatPresentation.h"

using Battle::BuffFlag;
using Battle::StateAndSkillID;
using Battle::StateRecursiveType;
using ValueType = Buff_Base::BuffValueType;
using Vec2 = engine::ui::Vec2;

namespace {

// Gives the owner the state (enabled, IDLE after it) unless it has one; never enters it.
void EnsureState(CharacterBase* owner, StateAndSkillID id) {
  // The test keeps a second stun from adding the same state again.
  if (owner == nullptr || owner->IsStateExist(id)) return;
  owner->AddNewState(id, true, {StateAndSkillID::IDLE});
}

// False means no owner or a refused change. Buff_Launch acts on that answer; the other kinds
// ignore it.
bool EnterState(CharacterBase* owner, StateAndSkillID id, StateRecursiveType recursive) {
  return owner != nullptr && owner->ChangeState(id, recursive, false);
}

// The start of a state kind: the state exists, skills re-evaluated, the next-control check asked.
void StartStateKind(Buff_Base& buff, StateAndSkillID id) {
  // The state has to exist before the next-control check is asked, because EnterState does not
  // create it.
  EnsureState(buff.Owner.get(), id);
  buff.CheckSkillEnable();
  buff.CheckNextBuff();
}

// The removal of a state kind: skills re-evaluated, the next-control check asked, and the owner
// leaves its current state at its next step.
void RemoveStateKind(Buff_Base& buff) {
  buff.CheckSkillEnable();
  buff.CheckNextBuff();
  // Leaving is put off to the owner's next step, so the state does not change in the middle of the
  // removal.
  if (CharacterBase* owner = buff.Owner.get()) owner->SetExitCurrentStateWhenNextUpdate(true);
}

// The owner stands: no move position, no move direction.
void Stand(CharacterBase* owner) {
  if (owner != nullptr) owner->SetMovePOS(std::nullopt);
}

}  // namespace

// ---- Stun
// -----------------------------------------------------------------------------------------

void Buff_Stun::InitChild() { SetFlag(BuffFlag::STUN, true); }
void Buff_Stun::StartBuffAfterInit() { StartStateKind(*this, StateAndSkillID::STUN); }
void Buff_Stun::StartBuffFromOutside() {
  EnterState(Owner.get(), StateAndSkillID::STUN, StateRecursiveType::ENABLE);
}
void Buff_Stun::RemoveInitChild() {
  if (InitSuccess()) RemoveStateKind(*this);
}

// ---- Freeze
// ---------------------------------------------------------------------------------------

void Buff_Freeze::InitChild() {
  m_fHPRatio = RowParam(1);
  SetFlag(BuffFlag::FREEZE, true);
}

void Buff_Freeze::StartBuffAfterInit() {
  // The ice is sized once, from the owner's MaxHP at the start: 20000 with a ratio of 0.1 gives
  // 2000, and later changes of MaxHP do not alter it.
  if (CharacterBase* owner = Owner.get()) m_fCurHP = owner->MaxHP() * m_fHPRatio;
  StartStateKind(*this, StateAndSkillID::FREEZE);
  const auto* audios = Battle::Constants::Audios.get();
  // Sound is optional: without an installed presentation, audio table or name, the freeze itself
  // runs the same.
  if (CombatPresentation::Installed != nullptr && audios != nullptr &&
      !audios->BUFF_FREEZE_NAME.empty())
    CombatPresentation::Installed->PlaySoundSFX(audios->BUFF_AssetBundleType,
                                                audios->BUFF_FREEZE_NAME);
}

void Buff_Freeze::StartBuffFromOutside() {
  EnterState(Owner.get(), StateAndSkillID::FREEZE, StateRecursiveType::ENABLE);
}

void Buff_Freeze::RemoveInitChild() {
  if (InitSuccess()) RemoveStateKind(*this);
}

float Buff_Freeze::GetBuffValue(BuffValueType type) const {
  return type == ValueType::FREEZE_HP ? m_fCurHP : 0.0f;
}

// The value is the ice left, not the damage. With 2000 left and a hit of 500 the new value is
// 1500, and the ice holds; at 0 or below it breaks.
void Buff_Freeze::SetBuffValue(BuffValueType type, float value) {
  if (type == ValueType::FREEZE_HP) {
    // Broken ice hit again (the breaking hit's own damage over time) stays as it is.
    if (value <= 0.0f && m_fCurHP <= 0.0f) return;
    m_fCurHP = value;
  }
  if (m_fCurHP > 0.0f) return;
  // The ice is already at 0 or below here, so if this damage writes an empty ice again, the early
  // return above stops a second break. The removal comes last, while Owner and Caster are still
  // needed by IceDestroyed.
  IceDestroyed();
  RemoveNotByUpdate();
}

// The level of the caster's slot 1 skill is fixed at application, so the break does not depend on
// the caster still being there. Without a caster or skill it is 0, which later means no break
// damage.
void Buff_Freeze_Ice::InitChild() {
  const CharacterBase* caster = Caster.get();
  const CharacterSkill_Active* skill =
      caster != nullptr ? caster->FindActiveSkillWithSlot(1) : nullptr;
  m_fCurSkillLV = skill != nullptr ? static_cast<float>(skill->SkillLV) : 0.0f;
  m_fDownHPRatio_LV2 = RowParam(2);
  m_fDownHPRatio_LV3 = RowParam(3);
  Buff_Freeze::InitChild();
}

void Buff_Freeze_Ice::IceDestroyed() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  float ratio = 0.0f;
  // Levels are small whole numbers, so comparing them as floats is exact. Any level but 2 and 3
  // leaves without damage; at level 2 a row value of 0.1 is passed on as -0.1.
  if (m_fCurSkillLV == 2.0f)
    ratio = m_fDownHPRatio_LV2;
  else if (m_fCurSkillLV == 3.0f)
    ratio = m_fDownHPRatio_LV3;
  else
    return;
  owner->RecievePercentageDamage(Caster.get(), -ratio, Battle::AttackType::NONE, 0,
                                 SkillID_Override);
}

// Frost does not go onto a unit that is already frozen. It sets no control flag itself, so
// IMMUNE_CC does not refuse it.
void Buff_Frost::InitChild() {
  const CharacterBase* owner = Owner.get();
  if (owner != nullptr && owner->FlagEqualsBuff(BuffFlag::FREEZE)) m_bInitFailed = true;
}

// ---- Sleep
// ----------------------------------------------------------------------------------------

void Buff_Sleep::InitChild() { SetFlag(BuffFlag::SLEEP, true); }

void Buff_Sleep::StartBuffAfterInit() {
  StartStateKind(*this, StateAndSkillID::SLEEP);
  // The listener is added before the sleep state is entered, so a hit also ends a sleep still
  // waiting for its turn.
  AddCheckDamageAction();
}

void Buff_Sleep::StartBuffFromOutside() {
  EnterState(Owner.get(), StateAndSkillID::SLEEP, StateRecursiveType::ENABLE);
}

void Buff_Sleep::RemoveInitChild() {
  if (!InitSuccess()) return;
  // The handler is bound to this object, so it must be withdrawn before the object goes away.
  RemoveCheckDamageAction();
  RemoveStateKind(*this);
}

void Buff_Sleep::AddCheckDamageAction() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // Removing first keeps one registration if this is called twice, so one hit does not ask for two
  // removals.
  owner->OnHitWithAttackerDamage_PostCalc.remove(this, &Buff_Sleep::HandleCheckHit);
  owner->OnHitWithAttackerDamage_PostCalc.add(this, &Buff_Sleep::HandleCheckHit);
}

void Buff_Sleep::RemoveCheckDamageAction() {
  CharacterBase* owner = Owner.get();
  if (owner != nullptr)
    owner->OnHitWithAttackerDamage_PostCalc.remove(this, &Buff_Sleep::HandleCheckHit);
}

// A hit that comes to 0 damage leaves the unit asleep.
void Buff_Sleep::HandleCheckHit(CharacterBase*, float damage) {
  if (damage > 0.0f) RemoveNotByUpdate();
}

// ---- Launch and fall
// ------------------------------------------------------------------------------

void Buff_Launch::InitChild() { SetFlag(BuffFlag::LAUNCH, true); }

// The row's time is overwritten: a time of 3 becomes 9999 while the launch waits its turn, then -1
// once the state is entered.
void Buff_Launch::StartBuffAfterInit() {
  EnsureState(Owner.get(), BoundState());
  // No limit until the state is entered; the step after the start still counts.
  SetCurrentCooltime(Battle::Constants::BUFF_NO_TIME_LIMIT, false);
  CheckSkillEnable();
  CheckNextBuff();
}

// The state is entered before the exit subscription is made; the other way round, leaving the
// previous state would end the launch at once. If the change is refused the buff is removed, as it
// would otherwise stay without a time limit.
void Buff_Launch::StartBuffFromOutside() {
  // The buff lasts as long as the state: it ends, by update, when the owner's state ends.
  if (EnterState(Owner.get(), BoundState(), StateRecursiveType::ENABLE))
    SetCurrentCooltime(Battle::Constants::BUFF_EXIT_WHEN_OWNER_SKILL_END, false);
  else
    RemoveNotByUpdate();
}

// Unlike RemoveStateKind, this does not ask the owner to leave its state, because the usual cause
// of the removal is that the state has already ended.
void Buff_Launch::RemoveInitChild() {
  if (!InitSuccess()) return;
  CheckSkillEnable();
  CheckNextBuff();
}

void Buff_Launch_Knockback::InitChild() {
  m_fKnockbackDistance = RowParam(1);
  m_fKnockbackTime = RowParam(2);
  Buff_Launch::InitChild();
}

void Buff_Launch_Knockback::StartBuffFromOutside() {
  Buff_Launch::StartBuffFromOutside();
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // The push follows the way the caster faces when the state starts, not the positions of the two
  // units; without a caster the direction is NONE.
  const CharacterBase* caster = Caster.get();
  const Battle::Direction facing =
      caster != nullptr ? caster->GetDirection() : Battle::Direction::NONE;
  owner->SetKnockBack(facing, m_fKnockbackDistance, m_fKnockbackTime);
}

void Buff_Fall::InitChild() { SetFlag(BuffFlag::FALL, true); }

// ---- Wandering
// ------------------------------------------------------------------------------------

void Buff_Horror::InitChild() {
  SetFlag(BuffFlag::HORROR, true);
  m_fDistance = RowParam(1);
}

void Buff_Horror_P2::InitChild() {
  Buff_Horror::InitChild();
  // The base has just stored parameter 1, so this assignment must follow it.
  m_fDistance = RowParam(2);
}

void Buff_Horror::StartBuffAfterInit() {
  CheckSkillEnable();
  SetMovePOS();
  SetUpdate(true);
  CheckNextBuff();
}

// The draw comes from the battle's shared random source, so adding or dropping one would shift the
// random results that follow. Without an owner nothing is drawn.
void Buff_Horror::SetMovePOS() {
  const CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // One draw: the direction.
  const Vec2 offset = InGameController::GetRandomCircle(m_fDistance, false);
  const Vec2 c = owner->CenterPosition();
  m_vecMovePOS = {c.x + offset.x, c.y + offset.y};
}

// Wandering has no state of its own: the unit goes to IDLE and UpdateChild moves it.
void Buff_Horror::StartBuffFromOutside() {
  EnterState(Owner.get(), StateAndSkillID::IDLE, StateRecursiveType::NONE);
}

void Buff_Horror::UpdateChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  const Vec2 c = owner->CenterPosition();
  const bool far = InGameController::GetDistanceFloat(c.x, m_vecMovePOS.x) >= 0.1f;
  // The point is not picked again, so near it or at the battle limit the unit stands, unlike
  // Buff_Blind, which chooses another.
  if (far && !InGameController::Instance()->IsCatchBattleLimitPosition(c))
    owner->SetMovePOS(m_vecMovePOS);
  else
    Stand(owner);
}

void Buff_Horror::RemoveInitChild() {
  // Without this the unit would keep the last wander point as its move position after the buff.
  Stand(Owner.get());
  CheckSkillEnable();
}

void Buff_Blind::InitChild() {
  SetFlag(BuffFlag::BLIND, true);
  m_fMaxDistance = RowParam(1);
}

void Buff_Blind::StartBuffAfterInit() {
  CheckSkillEnable();
  PickMovePOS();
  SetUpdate(true);
}

// The root spreads the points evenly over the disc: with a maximum of 4 and a draw of 0.25 the
// radius is 2, and that half radius covers a quarter of the area.
void Buff_Blind::PickMovePOS() {
  const CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // Two draws: the direction, then the radius as the root of a uniform draw.
  const Vec2 offset = InGameController::GetRandomCircle(m_fMaxDistance, true);
  const Vec2 c = owner->CenterPosition();
  m_vecMovePOS = {c.x + offset.x, c.y + offset.y};
  // The point is brought inside the battle limits before its distance is stored, so the distance
  // belongs to the point the unit really walks to.
  InGameController::Instance()->CheckAndRewriteBattleLimitPosition(m_vecMovePOS);
  m_fDistanceOriginPOS = Utils::Distance(c, m_vecMovePOS);
}

void Buff_Blind::StartBuffFromOutside() {
  EnterState(Owner.get(), StateAndSkillID::IDLE, StateRecursiveType::NONE);
}

void Buff_Blind::UpdateChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // Walking only shrinks this distance. If the point was 3 away when picked and the unit is now at
  // 3.5, something moved it, and a new point is drawn. That step sets no move position; walking
  // resumes on the next one.
  const float d = Utils::Distance(owner->CenterPosition(), m_vecMovePOS);
  // Pushed away from the point, or arrived: another point.
  if (d > m_fDistanceOriginPOS || d <= 0.1f)
    PickMovePOS();
  else
    owner->SetMovePOS(m_vecMovePOS);
}

void Buff_Blind::RemoveInitChild() {
  Stand(Owner.get());
  CheckSkillEnable();
}

// ---- Switches
// -------------------------------------------------------------------------------------

void Buff_Silence::InitChild() { SetFlag(BuffFlag::SILENCE, true); }
void Buff_Silence::StartBuffAfterInit() { CheckSkillEnable(); }
// The same recheck serves both ends: at the start it runs with SILENCE set, here after RemoveInit
// has cleared it.
void Buff_Silence::RemoveInitChild() { CheckSkillEnable(); }

void Buff_Charm::InitChild() { SetFlag(BuffFlag::CHARM, true); }
void Buff_Charm::StartBuffAfterInit() {
  CheckSkillEnable();
  CheckNextBuff();
}
// Going to IDLE makes the charmed unit drop the state it was in.
void Buff_Charm::StartBuffFromOutside() {
  EnterState(Owner.get(), StateAndSkillID::IDLE, StateRecursiveType::NONE);
}
void Buff_Charm::RemoveInitChild() { CheckSkillEnable(); }

void Buff_NoSkill::InitChild() { SetFlag(BuffFlag::NO_SKILL, true); }
void Buff_NoSkill::StartBuffAfterInit() { CheckSkillEnable(); }
void Buff_NoSkill::RemoveInitChild() { CheckSkillEnable(); }

void Buff_Darkness::InitChild() { SetFlag(BuffFlag::DARKNESS, true); }
void Buff_Darkness::StartBuffAfterInit() {
  if (CharacterBase* owner = Owner.get()) owner->CheckDarkness();
}
// Darkness is worked out afresh by the owner, so the start's call also undoes it once the flag is
// cleared.
void Buff_Darkness::RemoveInitChild() { StartBuffAfterInit(); }

// ---- Provoke
// --------------------------------------------------------------------------------------

void Buff_Provoke::InitChild() {
  SetFlag(BuffFlag::PROVOKE, true);
  const int32_t step = InGameController::CurrentUpdateCount;
  // A step counter of -1 is stored as 0, so the awake time starts at zero or above.
  m_nAwakeTime = step == -1 ? 0 : step;
}

void Buff_Provoke::RemoveInitChild() {
  CharacterBase* owner = Owner.get();
  if (owner == nullptr) return;
  // Both the move target and the current target are cleared, so the unit does not hold on to the
  // one it was provoked into.
  owner->SetMoveTarget(nullptr, StateAndSkillID::NONE);
  owner->SetCurTarget(nullptr);
}

// The step number travels as a float, which is exact for whole numbers up to 16777216.
float Buff_Provoke::GetBuffValue(BuffValueType type) const {
  return type == ValueType::PROVOKE_AWAKETIME ? static_cast<float>(m_nAwakeTime) : 0.0f;
}

void Buff_Provoke::SetBuffValue(BuffValueType type, float value) {
  if (type == ValueType::PROVOKE_AWAKETIME) m_nAwakeTime = engine::trunc_to_int32(value);
}

// The target is read from the Caster reference at each call, not stored separately.
CharacterBase* Buff_Provoke_Target::GetBuffTarget() const { return Caster.get(); }
