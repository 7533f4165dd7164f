#pragma once
// The control buffs: they take a unit's actions away. Each sets its control flag at
// initialization (so the buff core shortens it by the target's CCR and in guild war, refuses it
// against control immunity and raises the control events) and asks the owner to re-evaluate its
// usable skills when it starts and when it ends (CharacterBase::CheckSkillEnableWithCCBuff).
// - State kinds (stun, freeze, sleep, launch, fall) make sure the owner has their state and ask
//   for the next-control check; the chosen one enters its state from there
//   (StartBuffFromOutside), so a stun on a sleeping unit waits for the sleep to end.
// - Wandering kinds (horror, blind) keep feeding the owner's move position; the only kinds here
//   that draw from the battle's generator.
// - Switch kinds (silence, charm, no-skill, darkness) and provoke only mark the unit.
// Hero kinds derive from Buff_Horror, Buff_Sleep, Buff_Freeze, Buff_Charm and Buff_Provoke_Target.

#include <optional>

#include "battle/buff/Buff_Base.h"
#include "battle/character/CharacterEnums.h"
#include "engine/ui/canvas.h"
#include "model/battle/BattleEnums.h"

// Flag STUN; enters the STUN state when chosen; the owner leaves its state at removal.
class Buff_Stun : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void StartBuffFromOutside() override;
  void RemoveInitChild() override;
};

// Flag FREEZE, with ice of the owner's total HP x Param1 that takes damage first; the hit that
// empties it breaks the ice (IceDestroyed) and ends the freeze, and the rest of that hit reaches
// the owner. Plays the freeze sound at start.
class Buff_Freeze : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void StartBuffFromOutside() override;
  void RemoveInitChild() override;
  float GetBuffValue(BuffValueType type) const override;
  // FREEZE_HP: nothing when both the value and the ice left are 0 or less; else the ice left.
  // Ice at 0 or less breaks.
  void SetBuffValue(BuffValueType type, float value) override;
  virtual void IceDestroyed() {}

 protected:
  float m_fHPRatio = 0.0f;
  float m_fCurHP = 0.0f;
};

// A freeze whose breaking ice hurts the owner at the caster's slot-1 skill level 2 or 3: the
// percentage -Param2 or -Param3 of its max HP.
class Buff_Freeze_Ice : public Buff_Freeze {
 public:
  static constexpr int32_t SkillID_Override = 20041;
  void InitChild() override;
  void IceDestroyed() override;

 private:
  float m_fCurSkillLV = 0.0f;
  float m_fDownHPRatio_LV2 = 0.0f, m_fDownHPRatio_LV3 = 0.0f;
};

// Refused on a frozen unit (which disposes of the whole application); nothing else of its own.
class Buff_Frost : public Buff_Base {
 public:
  void InitChild() override;
};

// Flag SLEEP, as the stun with the SLEEP state; a hit of more than 0 damage wakes the owner.
class Buff_Sleep : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void StartBuffFromOutside() override;
  void RemoveInitChild() override;
  virtual void AddCheckDamageAction();
  virtual void RemoveCheckDamageAction();
  virtual void HandleCheckHit(CharacterBase* attacker, float damage);
};

// Flag LAUNCH: lasts exactly as long as the owner's LAUNCH state; a refused entry ends it.
class Buff_Launch : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void StartBuffFromOutside() override;
  void RemoveInitChild() override;

 protected:
  // The state the kind binds itself to.
  virtual Battle::StateAndSkillID BoundState() const { return Battle::StateAndSkillID::LAUNCH; }
};

// A launch that also knocks the owner back in the caster's facing by Param1 over Param2 seconds.
class Buff_Launch_Knockback : public Buff_Launch {
 public:
  void InitChild() override;
  void StartBuffFromOutside() override;

 private:
  float m_fKnockbackDistance = 0.0f, m_fKnockbackTime = 0.0f;
};

// Flag FALL: as the launch, with the FALL state.
class Buff_Fall : public Buff_Launch {
 public:
  void InitChild() override;

 protected:
  Battle::StateAndSkillID BoundState() const override { return Battle::StateAndSkillID::FALL; }
};

// Flag HORROR: walks the owner toward one point drawn on the circle of radius Param1 around it.
class Buff_Horror : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void StartBuffFromOutside() override;
  void UpdateChild() override;
  void RemoveInitChild() override;
  virtual void SetMovePOS();

 protected:
  float m_fDistance = 0.0f;
  engine::ui::Vec2 m_vecMovePOS{};
};

// Reads Param2.
class Buff_Horror_P2 : public Buff_Horror {
 public:
  void InitChild() override;
};

// Flag BLIND: walks the owner toward points drawn inside the circle of radius Param1 around it,
// kept inside the battle area; a new point when it arrives or is pushed away.
class Buff_Blind : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void StartBuffFromOutside() override;
  void UpdateChild() override;
  void RemoveInitChild() override;

 private:
  void PickMovePOS();
  float m_fMaxDistance = 0.0f;
  engine::ui::Vec2 m_vecMovePOS{};
  float m_fDistanceOriginPOS = 0.0f;
};

// Flag SILENCE: the basic attack only.
class Buff_Silence : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
};

// Flag CHARM: the basic attack only, against its own side.
class Buff_Charm : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void StartBuffFromOutside() override;
  void RemoveInitChild() override;
};

// Flag NO_SKILL; the effect type (NOSKILL, NOSKILL_ENABLE_ATK, NOSKILL_ULT, NOSKILL_PASSIVE)
// decides the switches.
class Buff_NoSkill : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
};

// Flag DARKNESS: the owner's active skills search with their darkness sight (IsDarkness).
class Buff_Darkness : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
};

// Flag PROVOKE, awake at the battle step it was applied in; a plain provoke has no target and
// only marks the unit. Its removal clears the owner's move target and current target.
class Buff_Provoke : public Buff_Base {
 public:
  void InitChild() override;
  void RemoveInitChild() override;
  float GetBuffValue(BuffValueType type) const override;
  void SetBuffValue(BuffValueType type, float value) override;

 protected:
  int32_t m_nAwakeTime = 0;
};

// A provoke whose target is its caster.
class Buff_Provoke_Target : public Buff_Provoke {
 public:
  CharacterBase* GetBuffTarget() const override;
};
