#pragma once
// An active skill as a unit state (basic attack, normal skill, ultimate): it decides whether the
// skill may be used now (cool-downs, mana, a target in sight), chooses and follows the target,
// pays and starts the skill on entry, plays the skill's clip, turns the clip's events into skill
// effects through its skill source record, and leaves when its own clip completes. The skill's
// type in the skill table selects the differences.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/ColliderData.h"
#include "battle/character/CharacterState.h"
#include "battle/character/PoolRef.h"
#include "battle/skills/SkillFXTrigger.h"
#include "engine/core/hook.h"
#include "model/battle/SkillEnums.h"

namespace TableData {
struct TableData_Skillbase;
}

class CharacterSkill_Active : public CharacterState {
 public:
  CharacterSkill_Active(bool enable, bool recursive) : CharacterState(enable, recursive) {
    m_bEndsByUpdate = false;
  }

  CharacterSkill_Active(const CharacterSkill_Active&) = delete;
  CharacterSkill_Active& operator=(const CharacterSkill_Active&) = delete;

  // The cool-down left, counted down in every step once registered with the unit's countdown
  // (RegistCheckCooltime), which keeps it among the unit's own cool-downs while registered.
  float CurCD() const { return *m_pCurCD; }
  void SetCurCD(float seconds) { *m_pCurCD = seconds; }
  int32_t SkillLV = 0;
  Battle::ColliderData SightCollider_Origin{};
  Battle::ColliderData SightCollider_Darkness{};
  // The search range for a new target: guild war only, otherwise zero (no range limit).
  Battle::ColliderData FindCollider_Origin{};
  Battle::ColliderData FindCollider_Darkness{};
  std::vector<CharacterBase*> m_lisTarget;
  // The chosen target, for the use of it that was chosen (missing once given back to its pool).
  PoolRef<CharacterBase> m_CurTarget;
  SkillFXTrigger m_SkillFXTrigger;
  const TableData::TableData_Skillbase* m_tSkillBase = nullptr;
  Battle::TargetType1 m_eTargetType1 = Battle::TargetType1::NONE;
  Battle::TargetType2 m_eTargetType2 = Battle::TargetType2::NULL_;
  Battle::TargetType3 m_eTargetType3 = Battle::TargetType3::NONE;
  Battle::SkillType m_eSkillType = Battle::SkillType::DEFAULT;
  Battle::ActiveType m_eActiveType = Battle::ActiveType::ACTIVE;
  Battle::AttackType m_eAttackType = Battle::AttackType::NONE;
  Battle::SkillSlotType SkillSlot = Battle::SkillSlotType::ATK;
  bool m_bCheckCooltime = true;
  bool m_bFindTargetWithSightCollider = false;

  // Plays a voice of a skill's start (unit, voice name); the skills' presentation installs it,
  // and without it skills start silently.
  static inline engine::Hook<void(CharacterBase&, const std::string&)> PlaySkillVoice{
      "CharacterSkill_Active::PlaySkillVoice"};

  // ---- State hooks ---------------------------------------------------------------------------
  bool CheckStateEnable(bool touch) override;
  // False without a skill row or below skill level 1: the unit is built without the state.
  bool InitStateChild() override;
  void RemoveStateChild() override;
  void StartStateChild() override;
  // The state ends on the completion of its own clip, never by its update (which therefore is
  // not called: m_bEndsByUpdate).
  bool UpdateStateChild() final { return false; }
  void ExitStateChild() override;
  bool InvokeAnimEvent(const AnimEvent& e) override;
  void StartFX(int32_t fxID) override { m_SkillFXTrigger.StartFX(fxID); }
  void OnAnimComplete(ANIMATION_CLIP clip) override { AnimComplete(clip); }
  bool IsActiveSkill() const override { return true; }

  // ---- Skill hooks ---------------------------------------------------------------------------
  virtual bool CheckSkillEnable();
  virtual bool InitSkill() { return true; }
  virtual void RemoveSkill() {}
  virtual void StartSkill();
  virtual void ExitSkill() {}
  virtual void AnimComplete(ANIMATION_CLIP clip);
  virtual void FlipToTarget();
  virtual void SetCooltime(float seconds);
  virtual void SetGlobalCD(float seconds);

  // ---- Operations ----------------------------------------------------------------------------
  // Chooses the target (keeping the move target of this state); true when one is present.
  bool SetTarget(bool setUnitTarget);
  void SetMovePOS();
  void SetFirstPOS();
  CharacterBase* FindTarget(const Battle::ColliderData& collider);
  // Registers the cool-down with the unit's per-step countdown, or takes it off.
  void RegistCheckCooltime(bool on);
  void StartSkillSettings();
  void AddCooltime(float seconds);
  void SetCheckCooltime(bool on) { m_bCheckCooltime = on; }
  void SetFindTargetWithSightCollider(bool on) { m_bFindTargetWithSightCollider = on; }

  // A chain into another skill of the unit: the skill of the slot searches within its sight
  // collider and skips its cool-down checks for the change of state to it, whatever the change
  // gave. Whether the unit changed.
  bool ChainToState(Battle::StateAndSkillID next, Battle::SkillSlotType slot);

  int32_t GetSkillSlot() const { return static_cast<int32_t>(SkillSlot); }
  bool IsSpecialSkill() const { return m_eSkillType == Battle::SkillType::SPECIAL; }
  // The darkness forms while the unit is in darkness.
  Battle::ColliderData SightCollider() const;
  Battle::ColliderData FindCollider() const;

 private:
  bool m_bCooltimeSubscribed = false;
  // The cool-down when not registered, and where it is kept now (here, or the unit's cell).
  float m_fOwnCD = 0.0f;
  float* m_pCurCD = &m_fOwnCD;
  // Set by SetTarget when it kept a move target that has just passed the choice test of the
  // unit's side; the state check's sight test, which follows at once, then skips repeating it.
  // Read and cleared by CheckSkillEnable, cleared at the start of every state check.
  bool m_bCurTargetChoosable = false;
};
