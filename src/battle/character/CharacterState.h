#pragma once
// The states of a battle unit. A unit runs one state at a time; each state keeps the ordered
// follow-up list its unit tries when the state ends. The plain states (idle, move, the opening
// dash, the crowd-control states and death) are here; active skills derive from
// CharacterSkill_Active (CharacterSkill_Active.h). GetStateClass on the unit is the factory.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEventEnums.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterEnums.h"
#include "battle/data/AnimSyncData.h"
#include "core/Utils.h"
#include "engine/core/math.h"

class InGameController;

class CharacterState {
 public:
  enum class CheckStateEnableResultType : int32_t { NONE = 0, CANNOT_USE_TOUCH_SKILL = 1 };

  CharacterState(bool stateEnable, bool recursiveEnable);
  virtual ~CharacterState() = default;

  int32_t StateID = 0;
  Battle::StateFlag Flag = Battle::StateFlag::NONE;
  CheckStateEnableResultType CheckStateEnableResult = CheckStateEnableResultType::NONE;
  std::vector<Battle::StateAndSkillID> NextStateIndexList;
  CharacterBase* m_Character = nullptr;
  InGameController* m_InGameController = nullptr;
  ANIMATION_CLIP m_AnimID = ANIMATION_CLIP::IDLE;
  bool m_bSpecialSkill = false;
  bool m_bExitNextUpdate = false;

  // ---- Hooks ----
  // Whether the unit may enter the state now; the base clears the result and accepts.
  virtual bool CheckStateEnable(bool touch);
  virtual bool InitStateChild() { return true; }
  virtual void RemoveStateChild() {}
  virtual void StartStateChild() {}
  // True when the state has ended and the unit should try its follow-up list.
  virtual bool UpdateStateChild() { return false; }
  virtual void ExitStateChild() {}
  virtual void StartFX(int32_t) {}
  // The state's part in a sync-data event: whether the event's effect may show (the base: yes).
  virtual bool InvokeAnimEvent(const AnimEvent&) { return true; }
  // The skeleton's track 0 completed a clip.
  virtual void OnAnimComplete(ANIMATION_CLIP) {}
  // A skeleton event ("dissolve", "voice1") at the track's animation time.
  virtual void OnSkeletonEvent(const std::string&, float) {}
  // True for CharacterSkill_Active and its subclasses.
  virtual bool IsActiveSkill() const { return false; }

  // ---- Driving ----
  // Binds the state to its unit and id with an empty follow-up list; false drops the state.
  bool InitState(CharacterBase* unit, int32_t id);
  void RemoveState() { RemoveStateChild(); }
  void StartState() { StartStateChild(); }
  // Runs every step for every unit: inline, so the unit's update calls the child directly, and
  // not at all for a state that never ends by its update.
  bool UpdateState() {
    if (m_bExitNextUpdate) {
      m_bExitNextUpdate = false;
      return true;
    }
    return m_bEndsByUpdate && UpdateStateChild();
  }
  void ExitState() { ExitStateChild(); }
  void SetExitNextUpdate() { m_bExitNextUpdate = true; }
  // Whether the state's own update may end it (false: only its clip's completion or an exit
  // asked of it does).
  bool EndsByUpdate() const { return m_bEndsByUpdate; }

  void SetFlag(Battle::StateFlag f, bool on) { Utils::SetFlag(Flag, f, on); }
  void ClearFlag() { Utils::ClearFlag(Flag); }
  bool FlagEquals(Battle::StateFlag f) const { return Utils::FlagEquals(Flag, f); }
  Battle::StateAndSkillID StateEnumID() const {
    return static_cast<Battle::StateAndSkillID>(StateID);
  }
  bool IsStateEnable() const { return FlagEquals(Battle::StateFlag::StateEnable); }
  bool IsSkill() const { return FlagEquals(Battle::StateFlag::Skill); }
  bool IsSkillULT() const { return FlagEquals(Battle::StateFlag::SpecialSkill); }
  // The unit's MoveDIR is zero. Inline: a skill's check asks it for every candidate of the walk.
  bool IsChangeableMovePOS() const {
    const auto d = m_Character->MoveDIR;
    return d.x * d.x + d.y * d.y < 1e-10f;
  }

 protected:
  // False for a kind whose UpdateStateChild is a final "never" (the active skills, which end on
  // the completion of their clip): the step's update then skips the virtual call.
  bool m_bEndsByUpdate = true;
};

// ---- Idle -------------------------------------------------------------------------------------
class CharacterState_Idle : public CharacterState {
 public:
  CharacterState_Idle(bool enable, bool recursive) : CharacterState(enable, recursive) {}
  int32_t m_nCurEndPoseDelayCount = 0;
  bool m_bLoop = true;

  void StartStateChild() override;
  // Every step: the follow-up list is tried.
  bool UpdateStateChild() override;
  // Picks the idle, end-pose or horror clip, then plays it.
  virtual void SetIdleAnimation();
  virtual void SetAnimation();
  // The idle step's clip, for a step that ends the state (its follow-ups come next). The common
  // step, a plain idle clip already playing with no end pose and no horror, is taken here
  // without the calls: SetIdleAnimation would set the same two fields, and the unit's
  // SetAnimation would return at once for the clip it plays.
  void StepIdleAnimation() {
    if (!StepPlainIdleAnimation()) SetIdleAnimation();
  }
  // The common step alone: true when it was taken, having written those two fields and nothing
  // else; false, with nothing written, when the step needs SetIdleAnimation.
  bool StepPlainIdleAnimation() {
    const CharacterBase& u = *m_Character;
    if (!m_bPlainSetAnimation || u.CurAnimID != ANIMATION_CLIP::IDLE ||
        u.FlagEquals(Battle::CharacterFlag::VICTORY) ||
        u.FlagEquals(Battle::CharacterFlag::DEFEAT) || u.FlagEqualsBuff(Battle::BuffFlag::HORROR))
      return false;
    m_bLoop = true;
    m_AnimID = ANIMATION_CLIP::IDLE;
    return true;
  }

 protected:
  // False for a kind whose SetAnimation does more than play m_AnimID on the unit.
  bool m_bPlainSetAnimation = true;
};

class CharacterState_BDRAGON_Idle : public CharacterState_Idle {
 public:
  CharacterState_BDRAGON_Idle(bool enable, bool recursive)
      : CharacterState_Idle(enable, recursive) {
    m_bPlainSetAnimation = false;
  }
  void SetAnimation() override;
};

class CharacterState_Idle_WorldBoss : public CharacterState_Idle {
 public:
  CharacterState_Idle_WorldBoss(bool enable, bool recursive)
      : CharacterState_Idle(enable, recursive) {
    m_bPlainSetAnimation = false;
  }
  bool m_bStartGameEndVoice = false;
  void SetAnimation() override;
  // The victory voice on the skeleton's "voice1" event, once.
  void OnSkeletonEvent(const std::string& name, float trackTime) override;

 private:
  bool m_bWaitVoice = false;
};

class CharacterState_Swordcat_Idle : public CharacterState_Idle {
 public:
  using CharacterState_Idle::CharacterState_Idle;
  int32_t m_nPassiveSkillLV = 0;
  int32_t m_nAddMP = 0;
  int32_t m_nBuffID = 0;
  float m_fCounterPercentage = 0.0f;

  bool InitStateChild() override;
  void StartStateChild() override;
  void ExitStateChild() override;
  // The counter on a hit (avoided false) or a dodge (avoided true) by the attacker.
  void CheckCounter(CharacterBase* attacker, bool avoided);

 private:
  void HandleCheckHit(CharacterBase* attacker, float damage);
  void HandleCheckAvoid(CharacterBase* attacker);
  bool subscribed_ = false;
};

// ---- Move -------------------------------------------------------------------------------------
class CharacterState_Move : public CharacterState {
 public:
  CharacterState_Move(bool enable, bool recursive) : CharacterState(enable, recursive) {}
  float m_fMoveSpeed = 0.0f;

  // Accepts while the unit has a move position. Final and inline: the follow-up walk calls it
  // directly for the state of the move id, which is always a move kind (GetStateClass).
  bool CheckStateEnable(bool) final {
    CheckStateEnableResult = CheckStateEnableResultType::NONE;
    return m_Character->MovePOS.has_value();
  }
  void StartStateChild() override;
  bool UpdateStateChild() override { return true; }
};

class CharacterState_Move_WorldBoss : public CharacterState_Move {
 public:
  using CharacterState_Move::CharacterState_Move;
  void StartStateChild() override;
};

// The opening dash: never entered itself, it steers the move state that follows it.
class CharacterState_StartHAST : public CharacterState {
 public:
  CharacterState_StartHAST(bool enable, bool recursive) : CharacterState(enable, recursive) {}
  engine::Vec3 m_vecMovePos{};
  bool m_bRightDIR = false;

  bool CheckStateEnable(bool touch) override;
  bool InitStateChild() override;
};

// ---- Crowd control ----------------------------------------------------------------------------
// A crowd-control state: plays its clip from its start; launch and fall end at the clip's end,
// stun, freeze and sleep when their buff ends.
class CharacterState_CC : public CharacterState {
 public:
  CharacterState_CC(bool enable, bool recursive, ANIMATION_CLIP clip, bool loop,
                    bool endsOnComplete)
      : CharacterState(enable, recursive),
        clip_(clip),
        loop_(loop),
        endsOnComplete_(endsOnComplete) {}
  bool InitStateChild() override;
  void StartStateChild() override;
  void ExitStateChild() override;
  void OnAnimComplete(ANIMATION_CLIP completed) override;

 private:
  ANIMATION_CLIP clip_;
  bool loop_;
  bool endsOnComplete_;
};

class CharacterState_Launch : public CharacterState_CC {
 public:
  CharacterState_Launch(bool e, bool r)
      : CharacterState_CC(e, r, ANIMATION_CLIP::COUNTER, false, true) {}
};
class CharacterState_Fall : public CharacterState_CC {
 public:
  CharacterState_Fall(bool e, bool r)
      : CharacterState_CC(e, r, ANIMATION_CLIP::FALL, false, true) {}
  void StartStateChild() override;
};
class CharacterState_Stun : public CharacterState_CC {
 public:
  CharacterState_Stun(bool e, bool r)
      : CharacterState_CC(e, r, ANIMATION_CLIP::STUN, true, false) {}
};
class CharacterState_Freeze : public CharacterState_CC {
 public:
  CharacterState_Freeze(bool e, bool r)
      : CharacterState_CC(e, r, ANIMATION_CLIP::FREEZE, true, false) {}
};
class CharacterState_Sleep : public CharacterState_CC {
 public:
  CharacterState_Sleep(bool e, bool r)
      : CharacterState_CC(e, r, ANIMATION_CLIP::SLEEP, true, false) {}
};

// ---- Death ------------------------------------------------------------------------------------
class CharacterState_Death : public CharacterState {
 public:
  CharacterState_Death(bool enable, bool recursive) : CharacterState(enable, recursive) {}
  bool m_bStartDissolve = false;
  float m_fAnimDuation = 0.0f;
  float m_fStartAnimDuraionRatio = 0.0f;
  float m_fMultCurAnimRatio = 0.0f;

  bool InitStateChild() override;
  void StartStateChild() override;
  void ExitStateChild() override;
  void OnAnimComplete(ANIMATION_CLIP completed) override { DeathAnimComplete(completed); }
  // On "dissolve": the dissolve runs from 1 at the event to 0 at the clip's end.
  void OnSkeletonEvent(const std::string& name, float trackTime) override;
  // The death clip has ended: the unit leaves the battle.
  virtual void DeathAnimComplete(ANIMATION_CLIP completed);
  // Every presentation step after the "dissolve" event.
  void SetDissolveValue();
  // Enemies dissolve, except in guild war and the arena; allies fade out.
  static bool CheckUseDissolve(const CharacterBase& unit);
  // The dissolve value at the track's time.
  float DissolveValue(float trackTime) const;

 private:
  bool subscribed_ = false;
};

class CharacterState_Death_WorldBoss : public CharacterState_Death {
 public:
  using CharacterState_Death::CharacterState_Death;
  void DeathAnimComplete(ANIMATION_CLIP completed) override;
  void StartStateChild() override;
  // The defeat voice on the skeleton's "voice1" event, once per start.
  void OnSkeletonEvent(const std::string& name, float trackTime) override;

 private:
  bool m_bWaitVoice = false;
};
