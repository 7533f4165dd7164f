// The unit's state machine: the change operation and its refusals, the follow-up lists built
// from the skill table's priorities, the pending next state and the state factory.

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/character/CharacterState.h"
#include "battle/skills/states/CharacterSkill_Hero.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

using Battle::CharacterFlag;
using Battle::StateAndSkillID;
using Battle::StateFlag;
using Battle::StateRecursiveType;

namespace {
// Follow-up lists up to this length are walked from a copy on the stack.
constexpr size_t kInlineNextStates = 24;
}  // namespace

CharacterState* CharacterBase::FindState(StateAndSkillID id) const { return m_dicState.find(id); }

// The change of a candidate that passed the refusals and its own check: the touch rules of a
// special skill, then the exit of the current state and the start of the candidate. Out of line:
// the refusals and the checks end most calls of the follow-up walk, and with this part inline
// they paid for saving registers only this part uses.
[[gnu::noinline]] static bool EnterState(CharacterBase& u, CharacterState* candidate,
                                         StateAndSkillID next, bool touch) {
  // 4. An ally's special skill waits for the player's touch while auto is off.
  if (u.IsPlayer() && candidate->IsSkillULT()) {
    InGameController* controller = InGameController::Instance();
    if (!touch && !controller->IsAuto && !u.IsSummoner()) {
      controller->IsFullAuto = false;
      u.SetTouchSkillUI(true);
      return false;
    }
    if (!u.FlagEquals(CharacterFlag::REPLAY)) {
      if (touch) controller->IsFullAuto = false;
      controller->AddSkillRecord(u.PositionNumber);
    }
    u.SetTouchSkillUI(false);
  }
  // 5-6.
  u.PrevStateEnum = u.CurStateEnum;
  u.CurStateEnum = next;
  if (u.CurState != nullptr) {
    u.PrevState = u.CurState;
    u.ExitCurState();
  }
  u.CurState = candidate;
  u.m_bCurStateWaitsForClip = false;
  u.CurState->StartState();
  return true;
}

// The change: the refusals that need no call, the candidate's own check, then EnterState. Always
// inline: the follow-up walk runs it for every candidate with the recursion and touch fixed, and
// the refusals and checks end most of those calls.
[[gnu::always_inline]] static inline bool Change(CharacterBase& u, StateAndSkillID next,
                                                 StateRecursiveType recursive, bool touch) {
  // 1-2. Refusals.
  if (u.IsDeath() && next != StateAndSkillID::DEATH) return false;
  if (recursive == StateRecursiveType::DISENABLE && next == u.CurStateEnum) return false;
  CharacterState* candidate = u.FindState(next);
  if (candidate == nullptr) return false;
  if (!candidate->IsStateEnable()) return false;
  if (recursive == StateRecursiveType::NONE && !candidate->FlagEquals(StateFlag::RecursiveEnable) &&
      next == u.CurStateEnum)
    return false;
  // 3. The move id's state is always a move kind, whose final check is called without the
  // table of the state's kind.
  const bool enable = next == StateAndSkillID::MOVE
                          ? static_cast<CharacterState_Move*>(candidate)->CheckStateEnable(touch)
                          : candidate->CheckStateEnable(touch);
  if (!enable) {
    if (candidate->IsSkillULT() &&
        candidate->CheckStateEnableResult ==
            CharacterState::CheckStateEnableResultType::CANNOT_USE_TOUCH_SKILL)
      u.SetTouchSkillUI(false);
    return false;
  }
  return EnterState(u, candidate, next, touch);
}

bool CharacterBase::ChangeState(StateAndSkillID next, StateRecursiveType recursive, bool touch) {
  return Change(*this, next, recursive, touch);
}

void CharacterBase::ExitCurState() {
  if (CurState == nullptr) return;
  CurState->ExitState();
  OnStateExit.raise();
}

// Tries the pending state; true when the unit changed to it. Out of line: the state update runs
// for every unit in every step and rarely has a pending state.
[[gnu::noinline]] static bool CheckNextStateEnable(CharacterBase& u) {
  if (u.NextState == nullptr) return false;
  const StateAndSkillID pending = u.NextStateEnum;
  u.NextState = nullptr;
  u.NextStateEnum = StateAndSkillID::NONE;
  const bool changed = u.ChangeState(pending, StateRecursiveType::ENABLE, true);
  if (changed && pending == u.m_TouchSkillID) u.SetTouchSkillUI(false);
  return changed;
}

// The current state's update: the follow-up walk when it ends. A state that did not end and ends
// only on its clip's completion is not read again until an exit is asked of it or it is replaced.
//
// Idle ends at every update, so most units take the idle step in most steps: its clip, then the
// walk of its follow-ups, then idle again, which the walk's last change refuses (see
// ChangeToNextState). That step is taken here without the calls through the state: the unit's
// current state of the idle id is always an idle state (GetStateClass makes every state of that
// id, CurStateEnum names CurState, and removing CurState clears it), and no idle kind has an
// update of its own. The same clip is set (StepIdleAnimation), the exit asked of the state is
// cleared as its update clears it, and the same walk runs: the same checks in the same order on
// the same state.
[[gnu::always_inline]] static inline void UpdateCurrentState(CharacterBase& u) {
  if (u.CurStateEnum == StateAndSkillID::IDLE) {
    auto& idle = static_cast<CharacterState_Idle&>(*u.CurState);
    if (idle.m_bExitNextUpdate)
      idle.m_bExitNextUpdate = false;  // an ended state: the walk, without the clip
    else
      idle.StepIdleAnimation();
    u.ChangeToNextState();
    return;
  }
  if (u.CurState->UpdateState()) {
    u.ChangeToNextState();
    return;
  }
  if (!u.CurState->EndsByUpdate()) u.m_bCurStateWaitsForClip = true;
}

// The whole state update, for a step with removed states to free, a global cool-down running or
// a pending state. Out of line: the update runs for every unit in every step, and with these
// parts inline its common path paid for saving and restoring registers it never used.
[[gnu::noinline]] static void UpdateStateFull(CharacterBase& u) {
  if (!u.m_lisRemovedState.empty()) u.m_lisRemovedState.clear();
  if (u.m_lisState.empty()) return;
  if (u.CurGlobalCD > 0.0f)
    u.CurGlobalCD -=
        InGameController::DeltaTime() * u.GetTotalStat(Battle::CharacterStat::StatType::HAST);
  if (u.NextState != nullptr && CheckNextStateEnable(u)) return;
  if (u.CurState != nullptr && !u.m_bCurStateWaitsForClip) UpdateCurrentState(u);
}

// The walk of the current state's follow-ups, once ChangeToNextState has found no pending state
// to take, a list of states and a current state.
[[gnu::always_inline]] static inline void WalkFollowUps(CharacterBase& u);

void CharacterBase::UpdateState() {
  // A step with something to free, a global cool-down or a pending state takes the full update;
  // the rest is the common step, which the full update would take the same way. With a current
  // state the list of states is not empty: every change takes its state from the index of that
  // list, and every removal from the list clears CurState when it was the current one.
  if (!m_lisRemovedState.empty() || CurGlobalCD > 0.0f || NextState != nullptr) {
    UpdateStateFull(*this);
    return;
  }
  // Without a current state, and with nothing to free, count down or take, the full update
  // would change nothing (each of its parts tests one of these), so it is not called: a unit
  // none of whose states has begun takes this road in every step.
  if (CurState == nullptr) return;
  if (m_bCurStateWaitsForClip) return;
  // The idle step with its plain clip (see UpdateCurrentState) writes two fields of the idle
  // state and nothing else (its one call, the horror buff's lookup, only reads the buff list), so
  // what ChangeToNextState checks before its walk still holds as it was read just above: no
  // pending state, a current state, and so a list of states. The walk itself follows, the same
  // checks in the same order on the same state. An exit asked, or a step that needs its clip
  // chosen, takes the state's route and ChangeToNextState whole.
  if (CurStateEnum == StateAndSkillID::IDLE) {
    auto& idle = static_cast<CharacterState_Idle&>(*CurState);
    if (!idle.m_bExitNextUpdate && idle.StepPlainIdleAnimation()) {
      WalkFollowUps(*this);
      return;
    }
  }
  UpdateCurrentState(*this);
}

// The walk's last change, back to idle. From an idle state that does not take itself again the
// change is refused before it reads or writes anything (CurState is the state of the idle id, and
// Change refuses a non-recursive state asked again): the common end of the idle step, skipped.
[[gnu::always_inline]] static inline void ChangeBackToIdle(CharacterBase& u) {
  if (u.CurStateEnum == StateAndSkillID::IDLE && u.CurState != nullptr &&
      !u.CurState->FlagEquals(StateFlag::RecursiveEnable))
    return;
  Change(u, StateAndSkillID::IDLE, StateRecursiveType::NONE, false);
}

// The walk over a follow-up list longer than the stack's copy, from a copy on the heap. Out of
// line, with its copy: follow-up lists are short, and the common walk keeps no vector in its
// frame.
[[gnu::noinline]] static void WalkLongFollowUps(CharacterBase& u,
                                                const std::vector<StateAndSkillID>& current) {
  const std::vector<StateAndSkillID> list = current;
  for (StateAndSkillID next : list)
    if (Change(u, next, StateRecursiveType::NONE, false)) return;
  ChangeBackToIdle(u);
}

// The walk over a list of two to kInlineNextStates entries. Out of line: a unit without skills
// has lists of one, and the common walk keeps neither this copy nor its registers in its frame.
[[gnu::noinline]] static void WalkShortFollowUps(CharacterBase& u,
                                                 const std::vector<StateAndSkillID>& current) {
  const size_t count = current.size();
  std::array<StateAndSkillID, kInlineNextStates> list;
  // Entry by entry: a list is a few entries long, and a library copy's call costs more.
  for (size_t i = 0; i < count; ++i) list[i] = current[i];
  for (size_t i = 0; i < count; ++i) {
    // A state the unit no longer has is refused by the change before it does anything.
    if (Change(u, list[i], StateRecursiveType::NONE, false)) return;
  }
  ChangeBackToIdle(u);
}

[[gnu::always_inline]] static inline void WalkFollowUps(CharacterBase& u) {
  // The list as it stood when the walk began (a state change may edit it), copied onto the stack:
  // this runs for every unit in most steps, and follow-up lists are short.
  const std::vector<StateAndSkillID>& current = u.CurState->NextStateIndexList;
  const size_t count = current.size();
  if (count == 1) {  // the copy of a list of one: its entry, read before the change
    if (!Change(u, current[0], StateRecursiveType::NONE, false)) ChangeBackToIdle(u);
    return;
  }
  if (count == 0) return;
  if (count > kInlineNextStates)
    WalkLongFollowUps(u, current);
  else
    WalkShortFollowUps(u, current);
}

void CharacterBase::ChangeToNextState() {
  if (NextState != nullptr && CheckNextStateEnable(*this)) return;
  if (m_lisState.empty() || CurState == nullptr) return;
  WalkFollowUps(*this);
}

void CharacterBase::SetNextState(StateAndSkillID id, bool override) {
  if (NextState != nullptr && !override) return;
  CharacterState* state = FindState(id);
  if (state == nullptr) return;
  NextStateEnum = id;
  NextState = state;
}

void CharacterBase::SetNextStateToTouchSkill() {
  ++m_nNextStateTouchSkillCount;
  SetNextState(m_TouchSkillID, true);
}

void CharacterBase::AddNewState(StateAndSkillID id, bool enabled,
                                const std::vector<StateAndSkillID>& nextStates) {
  if (IsStateExist(id)) return;
  std::unique_ptr<CharacterState> state = GetStateClass(id, enabled);
  if (!state->InitState(this, static_cast<int32_t>(id))) return;
  CharacterState* raw = state.get();
  m_dicState.set(id, raw);
  m_lisState.push_back(std::move(state));
  if (raw->IsSkillULT()) m_TouchSkillID = id;
  for (StateAndSkillID n : nextStates) {
    if (!IsStateExist(n)) continue;
    auto& l = raw->NextStateIndexList;
    if (std::find(l.begin(), l.end(), n) == l.end()) l.push_back(n);
  }
}

void CharacterBase::AddStateToNextStateList(StateAndSkillID id, int32_t priority,
                                            const std::vector<StateAndSkillID>& bases) {
  if (!IsStateExist(id)) AddNewState(id, true, {});
  for (StateAndSkillID b : bases) {
    CharacterState* base = FindState(b);
    if (base == nullptr) continue;
    auto& l = base->NextStateIndexList;
    if (priority != INT_MAX && priority >= 0 && static_cast<size_t>(priority) < l.size())
      l.insert(l.begin() + priority, id);
    else
      l.push_back(id);
  }
}

void CharacterBase::AddActiveSkills() {
  const auto* rows = TableManager::Skill::Base::FindManyActiveSkill(UnitID);
  if (rows == nullptr) return;
  for (const auto& row : *rows)
    AddNewState(static_cast<StateAndSkillID>(row->ID), true, {StateAndSkillID::IDLE});
  auto insertBy = [&](StateAndSkillID base, auto priorityOf) {
    std::vector<std::pair<int32_t, size_t>> order;  // (priority, table position)
    for (size_t i = 0; i < rows->size(); ++i)
      if (IsStateExist(static_cast<StateAndSkillID>((*rows)[i]->ID)))
        order.emplace_back(priorityOf(*(*rows)[i]), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [priority, i] : order)
      AddStateToNextStateList(static_cast<StateAndSkillID>((*rows)[i]->ID), priority, {base});
  };
  insertBy(StateAndSkillID::IDLE,
           [](const TableData::TableData_Skillbase& r) { return r.PriorityIDLE; });
  insertBy(StateAndSkillID::MOVE,
           [](const TableData::TableData_Skillbase& r) { return r.PriorityMOVE; });
}

std::unique_ptr<CharacterState> CharacterBase::GetStateClass(StateAndSkillID id,
                                                             bool enabled) const {
  using U = Battle::UnitNameID;
  switch (static_cast<int32_t>(id)) {
    case 1:
      if (UnitID_Enum == U::EVILPET)
        return std::make_unique<CharacterState_Idle_WorldBoss>(enabled, false);
      if (UnitID_Enum == U::BDRAGON)
        return std::make_unique<CharacterState_BDRAGON_Idle>(enabled, false);
      if (UnitID_Enum == U::SWORDCAT)
        return std::make_unique<CharacterState_Swordcat_Idle>(enabled, false);
      return std::make_unique<CharacterState_Idle>(enabled, false);
    case 2:
      if (IsWorldBoss) return std::make_unique<CharacterState_Move_WorldBoss>(enabled, true);
      return std::make_unique<CharacterState_Move>(enabled, true);
    case 3:
      if (IsWorldBoss) return std::make_unique<CharacterState_Death_WorldBoss>(enabled, false);
      return std::make_unique<CharacterState_Death>(enabled, false);
    case 4:
      return std::make_unique<CharacterState_StartHAST>(enabled, false);
    case 5:
      return std::make_unique<CharacterState_Launch>(enabled, false);
    case 7:
      return std::make_unique<CharacterState_Stun>(enabled, false);
    case 8:
      return std::make_unique<CharacterState_Freeze>(enabled, false);
    case 9:
      return std::make_unique<CharacterState_Sleep>(enabled, false);
    case 10:
      return std::make_unique<CharacterState_Fall>(enabled, false);
    case 20031:
      return std::make_unique<CharacterSkill_ICE_03>(enabled, false);
    case 23021:
      return std::make_unique<CharacterSkill_ALCHEMY_02>(enabled, false);
    case 24001:
    case 24011:
    case 24021:
      return std::make_unique<CharacterSkill_Rabbit>(enabled, false);
    case 25001:
    case 25011:
    case 25021:
    case 25031:
      return std::make_unique<CharacterSkill_Swordcat>(enabled, false);
    case 29001:
    case 29021:
      return std::make_unique<CharacterSkill_QUEEN_ATK_SP02>(enabled, false);
    case 38021:
    case 38031:
      return std::make_unique<CharacterSkill_Akimbo>(enabled, false);
    case 44011:
      return std::make_unique<CharacterSkill_Sabre_01>(enabled, false);
    case 44021:
      return std::make_unique<CharacterSkill_Sabre_02>(enabled, false);
    case 50011:
      return std::make_unique<CharacterSkill_Breeze_01>(enabled, false);
    case 53021:
      return std::make_unique<CharacterSkill_Lamplight_02>(enabled, false);
    default:
      return std::make_unique<CharacterSkill_Active>(enabled, false);
  }
}

void CharacterBase::RemoveState(StateAndSkillID id) {
  CharacterState* state = FindState(id);
  if (state == nullptr) return;
  state->RemoveState();
  for (auto& s : m_lisState) {
    auto& l = s->NextStateIndexList;
    if (auto it = std::find(l.begin(), l.end(), id); it != l.end()) l.erase(it);
  }
  m_dicState.erase(id);
  if (CurState == state) CurState = nullptr;
  if (PrevState == state) PrevState = nullptr;
  if (NextState == state) NextState = nullptr;
  // The removal may come from the state's own check (the opening dash removes itself once it has
  // arrived) while the change that asked it still reads it: it is freed with the other removed
  // states at the next update, not here.
  auto it = std::find_if(m_lisState.begin(), m_lisState.end(),
                         [&](const auto& p) { return p.get() == state; });
  m_lisRemovedState.push_back(std::move(*it));
  m_lisState.erase(it);
}

void CharacterBase::RemoveStateAll() {
  for (auto& s : m_lisState) s->RemoveState();
  for (auto& s : m_lisState) m_lisRemovedState.push_back(std::move(s));
  m_lisState.clear();
  m_dicState.clear();
  NextStateEnum = m_TouchSkillID = PrevStateEnum = CurStateEnum = StateAndSkillID::NONE;
  CurState = PrevState = NextState = nullptr;
  IsStateChangeWhenChangeNextState = false;
}

void CharacterBase::SetEnableState(StateAndSkillID id, bool on) {
  if (CharacterState* s = FindState(id)) s->SetFlag(StateFlag::StateEnable, on);
}

void CharacterBase::SetExitCurrentStateWhenNextUpdate(bool on) {
  if (CurState == nullptr || !on) return;
  CurState->SetExitNextUpdate();
  m_bCurStateWaitsForClip = false;
}

void CharacterBase::SetEnableFindTargetWithSightCollider(int32_t slot, bool on) {
  if (CharacterSkill_Active* skill = FindActiveSkillWithSlot(slot))
    skill->SetFindTargetWithSightCollider(on);
}

void CharacterBase::SetEnableCheckSkillCooltime(int32_t slot, bool on) {
  if (CharacterSkill_Active* skill = FindActiveSkillWithSlot(slot)) skill->SetCheckCooltime(on);
}

CharacterSkill_Active* CharacterBase::FindActiveSkillWithSlot(int32_t slot) const {
  for (const auto& s : m_lisState) {
    if (!s->IsActiveSkill()) continue;
    auto* skill = static_cast<CharacterSkill_Active*>(s.get());
    if (skill->GetSkillSlot() == slot) return skill;
  }
  return nullptr;
}

void CharacterBase::SetStartHAST() {
  if (IsGuildBoss || IsWorldBoss) return;
  AddNewState(StateAndSkillID::MOVE_STARTHAST, true,
              {StateAndSkillID::MOVE, StateAndSkillID::IDLE});
  AddStateToNextStateList(StateAndSkillID::MOVE_STARTHAST, 0,
                          {StateAndSkillID::MOVE, StateAndSkillID::IDLE});
}
