/*
 * Runs a unit's active skill from table setup to exit. CheckStateEnable applies the cool-down and
 * mana rules, has SetTarget choose a target and has CheckSkillEnable test it; a target out of
 * sight can make the unit walk towards it instead. StartStateChild then pays the costs, starts the
 * animation and raises the events that passives listen to, while animation events launch the
 * effects. m_CurTarget carries the choice from the check into the start, so the check has to come
 * first. AnimComplete leads on to the next state, and ExitStateChild clears the target and
 * movement data.
 */
#include "battle/character/CharacterSkill_Active.h"

#include <algorithm>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

using Battle::CharacterFlag;
using Battle::ColliderData;
using Battle::SkillType;
using StatType = Battle::CharacterStat::StatType;

namespace {
// The pause of the battle when an ultimate starts.
constexpr float kSpecialSkillPauseSeconds = 0.5f;
// The world boss's voice when its slot-1 skill starts.
constexpr const char* kWorldBossUltVoice = "WORLDBOSS_1_ULT_1";

// Only the size shrinks, the shape stays: a 4 by 2 rectangle becomes 2 by 1.
ColliderData Half(const ColliderData& c) { return {c.Type, c.X * 0.5f, c.Y * 0.5f}; }

// The numbering is not in clip order: slot 1 is the ultimate and slot 2 the first special clip.
// For basic attacks this is just the starting value, as StartSkill picks a variant on each use.
ANIMATION_CLIP ClipOfSlot(int32_t slot) {
  switch (slot) {
    case 0:
      return ANIMATION_CLIP::ATK_01;
    case 1:
      return ANIMATION_CLIP::ULT_01;
    case 2:
      return ANIMATION_CLIP::SP_01;
    case 3:
      return ANIMATION_CLIP::SP_02;
    case 4:
      return ANIMATION_CLIP::SP_03;
    default:
      return ANIMATION_CLIP::NONE;
  }
}
}  // namespace

// The darkness flag is read on every call, so a change takes effect at the next sight test without
// a new setup.
ColliderData CharacterSkill_Active::SightCollider() const {
  return m_Character != nullptr && m_Character->IsDarkness ? SightCollider_Darkness
                                                           : SightCollider_Origin;
}
ColliderData CharacterSkill_Active::FindCollider() const {
  return m_Character != nullptr && m_Character->IsDarkness ? FindCollider_Darkness
                                                           : FindCollider_Origin;
}

// ---- Life cycle ---------------------------------------------------------------------------------

bool CharacterSkill_Active::InitStateChild() {
  m_tSkillBase = TableManager::Skill::Base::Find(StateID);
  if (m_tSkillBase == nullptr) return false;
  const TableData::TableData_Skillbase& row = *m_tSkillBase;
  CharacterBase& u = *m_Character;
  SkillSlot = static_cast<Battle::SkillSlotType>(row.SkillSlot);
  SkillLV = GameDataManager::Instance()->GetCurSkillLV(u.UnitID, u.UnitTier, row.SkillSlot);
  m_eSkillType = TableManager::Skill::Base::FindSkillType(StateID);
  m_eActiveType = TableManager::Skill::Base::FindActiveType(StateID);
  m_eAttackType = TableManager::Skill::Base::FindAttackType(StateID);

  SightCollider_Origin = {TableManager::Skill::Base::FindSightColliderType(StateID), row.SightX,
                          row.SightY};
  // A rectangle with one side 0 gets a thin side, so that it still touches anything.
  if (SightCollider_Origin.Type == Battle::ColliderType::RECTANGLE) {
    // A 0 by 3 rectangle becomes 0.1 by 3. With both sides 0 neither test passes, and the collider
    // stays empty.
    if (SightCollider_Origin.X == 0.0f && SightCollider_Origin.Y > 0.0f)
      SightCollider_Origin.X = 0.1f;
    if (SightCollider_Origin.Y == 0.0f && SightCollider_Origin.X > 0.0f)
      SightCollider_Origin.Y = 0.1f;
  }
  // Halved after the thin side is added, so a side raised to 0.1 becomes 0.05 in darkness and not
  // 0.
  SightCollider_Darkness = Half(SightCollider_Origin);
  // Outside guild war the search collider is zero, which SetTarget takes as a search without a
  // range limit.
  FindCollider_Origin = InGameController::CurrentMode_IsGuildWar()
                            ? ColliderData{TableManager::Skill::Base::FindFindColliderType(StateID),
                                           row.FindX, row.FindY}
                            : ColliderData{Battle::ColliderType::CIRCLE, 0.0f, 0.0f};
  FindCollider_Darkness = Half(FindCollider_Origin);
  // An unlearned skill stops here: its row and colliders are filled in, but it gets no effect
  // trigger, flags or cool-down.
  if (SkillLV < 1) return false;

  // The record keeps the sight of this moment for the whole battle.
  m_SkillFXTrigger = SkillFXTrigger(&u, StateID, SkillLV, m_eAttackType, SightCollider(),
                                    SkillFXTrigger::SkillTriggerType::SKILL, "", {});
  // The target types come from the trigger, so it has to be built first; FindTarget depends on all
  // three.
  m_eTargetType1 = m_SkillFXTrigger.GetBaseTargetType1();
  m_eTargetType2 = m_SkillFXTrigger.GetBaseTargetType2();
  m_eTargetType3 = m_SkillFXTrigger.GetBaseTargetType3();

  SetFlag(Battle::StateFlag::Skill, true);
  SetFlag(Battle::StateFlag::DefaultAttack, m_eSkillType == SkillType::DEFAULT);
  SetFlag(Battle::StateFlag::SpecialSkill, m_eSkillType == SkillType::SPECIAL);
  // A guild battle support unit can use its special skill without the initial wait; all other
  // cases start with CDINIT.
  SetCooltime(m_eSkillType == SkillType::SPECIAL && u.IsGuildBattleSupportUnit ? 0.0f : row.CDINIT);
  // Only a skill with a cool-down counts down; a CD 0 row keeps its initial cool-down.
  if (row.CD > 0.0f) RegistCheckCooltime(true);
  m_AnimID = ClipOfSlot(row.SkillSlot);
  return InitSkill();
}

void CharacterSkill_Active::RemoveStateChild() {
  // Setup can fail before a row is found, hence the null test. The CD test mirrors the one that
  // registered the countdown.
  if (m_tSkillBase != nullptr && m_tSkillBase->CD > 0.0f) RegistCheckCooltime(false);
  RemoveSkill();
  m_SkillFXTrigger.RemoveSkillFXAll(false);
}

void CharacterSkill_Active::RegistCheckCooltime(bool on) {
  if (m_Character == nullptr) return;
  // An existing registration is undone first in both directions, so registering twice leaves one
  // countdown. Switching off without a registration leaves the value untouched.
  if (m_bCooltimeSubscribed) {
    // The value comes back from the unit before its cell is given up.
    m_fOwnCD = *m_pCurCD;
    // The pointer returns to the skill's own field before the unit drops the countdown, so later
    // reads do not go through the released cell.
    m_pCurCD = &m_fOwnCD;
    m_Character->RemoveCooltimeCountdown(this);
  }
  m_bCooltimeSubscribed = on;
  // From here on the running value lives in the cell the unit returns, and m_fOwnCD is only
  // refreshed when the registration ends.
  if (on) m_pCurCD = m_Character->AddCooltimeCountdown(this, &m_fOwnCD);
}

void CharacterSkill_Active::SetCooltime(float seconds) {
  // MultCooltime is a relative change: 10 seconds become 8 at -0.2 and 12 at 0.2. SetGlobalCD and
  // AddCooltime take their seconds unscaled.
  SetCurCD(seconds * (1.0f + m_Character->MultCooltime));
}
void CharacterSkill_Active::SetGlobalCD(float seconds) { m_Character->CurGlobalCD = seconds; }
void CharacterSkill_Active::AddCooltime(float seconds) {
  // A reduction stops at zero: 2 seconds left minus 5 gives 0, not -3.
  SetCurCD(std::max(0.0f, CurCD() + seconds));
}

// ---- The state check ----------------------------------------------------------------------------

bool CharacterSkill_Active::CheckStateEnable(bool touch) {
  using Result = CheckStateEnableResultType;
  // Cleared first, so the early exits that set no result report NONE rather than the answer of the
  // previous check.
  CheckStateEnableResult = Result::NONE;
  m_bCurTargetChoosable = false;
  CharacterBase& u = *m_Character;
  const TableData::TableData_Skillbase& row = *m_tSkillBase;
  if (!m_InGameController->IsGameStart) return false;
  if (!touch && !IsChangeableMovePOS()) return false;
  if (u.FlagEquals(CharacterFlag::MAIN_IDLE) && !row.UseIdle) return false;
  // Touches skip both cool-downs, and so does a skill whose own cool-down check is switched off.
  if (!touch && m_bCheckCooltime) {
    // The shared cool-down holds back ACTIVE skills only, and refuses without marking the skill as
    // unusable by touch.
    if (m_eActiveType == Battle::ActiveType::ACTIVE && u.CurGlobalCD > 0.0f) return false;
    // Basic attacks are left out because CheckSkillEnable tests their cool-down later, after the
    // target has been chosen and a walk possibly ordered.
    if (m_eSkillType != SkillType::DEFAULT && CurCD() > 0.0f) {
      CheckStateEnableResult = Result::CANNOT_USE_TOUCH_SKILL;
      return false;
    }
  }
  // The mana test holds for touches too.
  if (m_eSkillType == SkillType::SPECIAL &&
      ((u.IsSummoner() && !u.IsSummonerEnableULT) || u.CurMP < row.MPCost)) {
    // Mana equal to the cost is enough: with a cost of 100, 100 passes and 99 fails.
    CheckStateEnableResult = Result::CANNOT_USE_TOUCH_SKILL;
    return false;
  }
  // An active skill's choice answers whether its target is present; the others keep theirs.
  const bool active = m_eActiveType == Battle::ActiveType::ACTIVE;
  const bool hasTarget = active ? SetTarget(true) : m_CurTarget.present();
  // Without a target there is nothing to walk to, so an old destination is dropped.
  if (active && !hasTarget) u.SetMovePOS(std::nullopt);
  if (hasTarget && CheckSkillEnable()) {
    // The cast is about to start, so the move target that SetTarget may just have stored is
    // cleared along with the destination.
    u.SetMoveTarget(nullptr, Battle::StateAndSkillID::NONE);
    u.SetMovePOS(std::nullopt);
    return true;
  }
  // A touch casts without a target in sight.
  if (touch) return true;
  CheckStateEnableResult = Result::CANNOT_USE_TOUCH_SKILL;
  return false;
}

bool CharacterSkill_Active::SetTarget(bool setUnitTarget) {
  CharacterBase& u = *m_Character;
  bool keptMoveTarget = false;
  // The remembered target counts only if it was stored for this same skill; one left by another
  // state is ignored.
  CharacterBase* moveTarget = u.MoveStateEnum == StateEnumID() ? u.GetMoveTarget() : nullptr;
  CharacterBase* target = nullptr;
  // Keeping the remembered target stops the unit from switching while it walks. A provoked unit
  // gives it up and searches again.
  if (moveTarget != nullptr && !u.FlagEqualsBuff(Battle::BuffFlag::PROVOKE)) {
    // The remembered move target has just been read through its live handle, in its current
    // use: the handle made from it reads back the same pointer, so it is not resolved again.
    m_CurTarget = moveTarget;
    target = moveTarget;
    keptMoveTarget = true;
  } else {
    if (moveTarget != nullptr) {
      // A provoked unit that had a move target searches without a range limit.
      m_CurTarget = FindTarget(Battle::Constants::COLLIDER_NULL);
    } else if (m_bFindTargetWithSightCollider) {
      m_CurTarget = FindTarget(SightCollider());
    } else {
      const ColliderData find = FindCollider();
      CharacterBase* found = nullptr;
      // In guild war a non-zero collider is tried first, and the unlimited search follows if it
      // finds nobody. In other modes the first search is skipped.
      if (find.X != 0.0f || find.Y != 0.0f) found = FindTarget(find);
      // A zero search collider, or a search that found nobody, searches without a range limit.
      if (found == nullptr) found = FindTarget(Battle::Constants::COLLIDER_NULL);
      m_CurTarget = found;
    }
    // Resolved once: nothing below can release the handle.
    target = m_CurTarget.get();
  }
  // A skill aimed at its own user leaves the unit's current target as it was.
  if (setUnitTarget && m_eTargetType1 != Battle::TargetType1::SELF) u.SetCurTarget(target);
  // Stored under this skill's id, so the next call finds it again as the move target. This also
  // stores null when nobody was found, which clears the old one.
  if (!keptMoveTarget) u.SetMoveTarget(target, StateEnumID());
  // A kept move target came through the unit's remembered-target test, the same choice test the
  // sight test would run again.
  m_bCurTargetChoosable = keptMoveTarget && target != nullptr;
  return target != nullptr;
}

CharacterBase* CharacterSkill_Active::FindTarget(const ColliderData& collider) {
  return m_InGameController->GetTarget(m_Character, m_eTargetType1, m_eTargetType2, m_eTargetType3,
                                       collider, InGameController::GetTargetState::NONE, nullptr);
}

bool CharacterSkill_Active::CheckSkillEnable() {
  CharacterBase* target = m_CurTarget.get();
  const bool inSight =
      m_bCurTargetChoosable && target != nullptr
          ? m_InGameController->IsChoosableTargetInSight(m_Character, target, SightCollider())
          : m_InGameController->IsTargetInSight(m_Character, target, SightCollider());
  // The shortcut is good for one test; clearing it sends a later call with a different target
  // through the full sight test.
  m_bCurTargetChoosable = false;
  switch (m_eSkillType) {
    case SkillType::DEFAULT:
      // In sight but still cooling down, the basic attack fails without ordering a walk, so the
      // unit holds its position. Out of sight it orders the walk at once, without the
      // IsChangeableMovePOS test that the other types need.
      if (inSight) return CurCD() <= 0.0f;
      SetMovePOS();
      return false;
    case SkillType::NORMAL:
    case SkillType::SPECIAL:
      if (inSight) return true;
      if (IsChangeableMovePOS()) SetMovePOS();
      return false;
    default:
      return false;
  }
}

void CharacterSkill_Active::SetMovePOS() {
  CharacterBase* target = m_CurTarget.get();
  if (target == nullptr) return;
  CharacterBase& u = *m_Character;
  // The boss has its own approach position, worked out from where the unit stands. Other targets
  // are approached to a side position that depends on the current sight collider.
  if (InGameController::CurrentMode_IsWorldBoss() && target->IsWorldBoss && target != &u) {
    u.SetMovePOS(m_InGameController->GetWorldBossNearPosition(u.CenterPosition()));
  } else {
    u.SetMovePOS(m_InGameController->GetSidePosition(&u, SightCollider(), target));
  }
}

void CharacterSkill_Active::SetFirstPOS() {
  m_Character->SetFirstTargetPostiion(m_CurTarget.get());
}

// ---- Entry, effects and exit --------------------------------------------------------------------

void CharacterSkill_Active::StartStateChild() {
  CharacterBase& u = *m_Character;
  const TableData::TableData_Skillbase& row = *m_tSkillBase;
  m_lisTarget.clear();
  // The gain is credited before the cost is taken, so a special skill with MPGain 10 and MPCost
  // 100 changes the total by -90 in two steps.
  if (row.MPGain > 0.0f) u.AddSP(row.MPGain);
  if (m_eSkillType == SkillType::SPECIAL) u.AddSP(-row.MPCost);
  // Rows with CD 0 leave the current cool-down as it is instead of resetting it.
  if (row.CD > 0.0f) SetCooltime(row.CD);
  if (row.CDGlobal > 0.0f) SetGlobalCD(row.CDGlobal);
  u.SetCurTarget(m_CurTarget.get());
  SetFirstPOS();
  StartSkill();
  // Raised after StartSkill, so listeners find the skill already running. OnAttack and
  // OnSlotSkillStart go out for every skill type, whereas OnSkillStart leaves out basic attacks;
  // counting passives such as Passive_Attack and Passive_StartSkill rely on that difference.
  u.OnAttack.raise();
  u.OnSlotSkillStart.raise(GetSkillSlot());
  if (m_eSkillType == SkillType::NORMAL || m_eSkillType == SkillType::SPECIAL)
    u.OnSkillStart.raise();
}

void CharacterSkill_Active::StartSkill() {
  CharacterBase& u = *m_Character;
  // One draw per basic attack picks its variant.
  if (m_eSkillType == SkillType::DEFAULT) {
    // A draw of 0 gives ATK_01 and anything else ATK_02. It must precede StartSkillSettings, which
    // passes the clip on, and AnimComplete later compares against the same value.
    m_AnimID =
        InGameController::GetRandomInt(0, 2) != 0 ? ANIMATION_CLIP::ATK_02 : ANIMATION_CLIP::ATK_01;
  } else if (u.IsWorldBoss && SkillSlot == Battle::SkillSlotType::ULT && PlaySkillVoice) {
    PlaySkillVoice(u, kWorldBossUltVoice);
  }
  StartSkillSettings();
  if (IsSpecialSkill() && !u.IsSummoner() && u.IsPauseWhenSpecialSkillStart() &&
      !u.IsNoPauseStateWhenSpecialSkill())
    m_InGameController->PauseGameForSpecialSkillStart(&u, kSpecialSkillPauseSeconds);
}

void CharacterSkill_Active::StartSkillSettings() {
  FlipToTarget();
  // A summoner's skills never count as special.
  m_bSpecialSkill = IsSpecialSkill() && !m_Character->IsSummoner();
  m_Character->StartStateSettings(m_bSpecialSkill, m_AnimID, false, true);
}

void CharacterSkill_Active::FlipToTarget() {
  CharacterBase* target = m_CurTarget.get();
  if (target == nullptr) return;
  // The vector points from the unit to the target: with the unit at x = 1 and the target at x = 3,
  // its x is 2.
  m_Character->FlipCharacterDIR(target->CenterPosition() - m_Character->CenterPosition());
}

bool CharacterSkill_Active::InvokeAnimEvent(const AnimEvent& e) {
  const bool effect =
      e.eEventType == ANIMEVENT_TYPE::EFFECT || e.eEventType == ANIMEVENT_TYPE::SKILL_FX;
  // False tells the caller that the event started no effect here, either because it is of another
  // kind or because it carries no effect id.
  if (!effect || e.eSkillFXID == Battle::SkillFXID::NONE) return false;
  return m_SkillFXTrigger.StartFX(static_cast<int32_t>(e.eSkillFXID));
}

bool CharacterSkill_Active::ChainToState(Battle::StateAndSkillID next, Battle::SkillSlotType slot) {
  CharacterBase& u = *m_Character;
  const int32_t s = static_cast<int32_t>(slot);
  // Both switches apply just for the ChangeState call: the slot searches by sight and skips its
  // cool-down. They are set back even if the change fails, to fixed values and not to the ones
  // held before.
  u.SetEnableFindTargetWithSightCollider(s, true);
  u.SetEnableCheckSkillCooltime(s, false);
  const bool changed = u.ChangeState(next, Battle::StateRecursiveType::ENABLE, false);
  u.SetEnableFindTargetWithSightCollider(s, false);
  u.SetEnableCheckSkillCooltime(s, true);
  return changed;
}

void CharacterSkill_Active::AnimComplete(ANIMATION_CLIP clip) {
  // The end of any other clip is ignored, so only the skill's own animation ends the state.
  if (clip == m_AnimID) m_Character->ChangeToNextState();
}

void CharacterSkill_Active::ExitStateChild() {
  CharacterBase& u = *m_Character;
  // Runs for every special skill, including those for which StartSkill did not request a pause.
  if (m_bSpecialSkill) {
    m_InGameController->CompletePauseSkillAnimation();
    u.SetFlag(CharacterFlag::SKILL_ULT, false);
  }
  u.SetCurTarget(nullptr);
  u.SetCurCollisionList({}, engine::ui::Vec2{});
  // With the remembered target gone, the next use of the skill starts a new search. ExitSkill
  // comes last and so sees the unit already cleared.
  u.SetMoveTarget(nullptr, Battle::StateAndSkillID::NONE);
  u.SetMovePOS(std::nullopt);
  ExitSkill();
}
