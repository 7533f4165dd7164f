#pragma once
// Hero effects that change where units stand: a blast pushing units straight away from the hero,
// a hook pulling them to a spot in front of it, two warps landing the hero on either side of its
// target, and a sweep that only touches the hero's own half and drives units toward the enemy.

#include "battle/skills/effects/SkillFX_Kinds.h"

// Each unit hit is pushed KnockBack along the line from the hero through it (not at all when it
// stands on the hero's centre).
class SkillFX_DARKTEMPLAR_1_FX1 : public SkillFX_Attack {
 public:
  using SkillFX_Attack::KnockBackProcess;
  void KnockBackProcess(const UnitList& units) override;
};

// Each unit hit is pulled to one unit in front of the hero, scattered within 0.3 (two draws per
// unit, in hit order); the row's KnockBack is not used.
class SkillFX_DARKTEMPLAR_3_FX1 : public SkillFX_Attack {
 public:
  static constexpr float kScatterRadius = 0.3f;
  using SkillFX_Attack::KnockBackProcess;
  void KnockBackProcess(const UnitList& units) override;
};

// The warp lands RangeX from the target: toward plus x for a target on the player's side, toward
// minus x otherwise.
class SkillFX_MIDNIGHT_1_FX1 : public SkillFX_Warp {
 public:
  Vec2 CalcFXStartPOS() override;
};

// As above with the other sign: toward minus x for a target on the player's side.
class SkillFX_MIDNIGHT_2_FX1 : public SkillFX_Warp {
 public:
  Vec2 CalcFXStartPOS() override;
};

// Ticks that hit only the units on the effect's own half (x = 0 belongs to both) and push them
// KnockBack toward the enemy side over 0.1 s.
class SkillFX_MIDNIGHT_3_FX1 : public SkillFX_Tick {
 public:
  static constexpr float kKnockBackSeconds = 0.1f;
  const UnitList& GetCollisionList() override;
  using SkillFX_Tick::KnockBackProcess;
  void KnockBackProcess(const UnitList& units) override;

 private:
  UnitList m_lisOwnHalf;
};
