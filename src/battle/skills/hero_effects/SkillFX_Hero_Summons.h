#pragma once
// Hero effects that put new objects on the battlefield instead of hitting directly: an alter ego
// that draws the enemies' attacks while the hero jumps away, a summon scaled by the signature,
// arrows, a thrown sword, and swords or cannon balls raining on random points at every tick. The
// damage is done by the effects the projectiles carry, not here.

#include <cstdint>
#include <vector>

#include "battle/character/PoolRef.h"
#include "battle/skills/effects/SkillFX_Kinds.h"
#include "engine/core/math.h"

// Summons an alter ego of the hero (the previous one dies first), which the enemies around it
// are provoked to attack; the hero jumps beside the ally nearest its own back line, or to a random
// point of its half without one. An enemy destroying the alter ego heals the hero once.
class SkillFX_FOXY_4_FX1 : public SkillFX_Base {
 public:
  ~SkillFX_FOXY_4_FX1() override;
  int32_t m_nAlterBuffID = 0;
  int32_t m_nProvokeBuffID = 0;
  float m_fAddHPRatio = 0.0f;
  PoolRef<CharacterBase> m_Alter;
  int32_t m_SIG_Buff_Alter = 0;
  int32_t m_SIG_Buff1_Caster = 0;
  int32_t m_SIG_Buff2_Caster = 0;
  void InitChild() override;
  void StartFXChild() override;
  void ExitFXChild() override;
  void HandlerAlterdeath();
  void HandleCheckHit(CharacterBase* unit);

 private:
  UnitList m_lisEnemyScratch;
  void Jump(CharacterBase& hero);
  void Provoke(CharacterBase& hero, CharacterBase& alter);
  void UnsubscribeAlter();
};

// The spawn kind's summon at FParam2 x the hero's level (to the nearest integer), sized, given
// mana and made stronger by the hero's signature step.
class SkillFX_MIDDLE_2_FX1 : public SkillFX_Spawn {
 public:
  float m_UnitSizeMult = 1.0f;
  float m_UnitATKMult = 0.0f;
  float m_UnitHPMult = 0.0f;
  float m_UnitMP = 0.0f;
  bool m_bSignatureEnable = false;
  void InitChild() override;
  void StartFXChild() override;
  CharacterBase* SpawnUnit() override;
};

// One arrow at the enemy provoking the hero, else one at every valid unit of the target type on
// the field; each carries effect FParam1.
class SkillFX_MIKO_1_FX1 : public SkillFX_Base {
 public:
  int32_t m_nProjectileSkillFXID = 0;
  void StartFXChild() override;

 private:
  std::vector<int32_t> m_lisProjectileFX;
};

// A sword thrown at the ultimate's target (straight down on the hero without one), carrying the
// sentence strike.
class SkillFX_SABRE_4_FX1 : public SkillFX_Base {
 public:
  static constexpr int32_t kSwordFXID = 440511;
  void StartFXChild() override;

 private:
  std::vector<int32_t> m_lisProjectileFX;
};

// Each tick one sword falls on a random point within RangeX of the start position, carrying
// effect FParam3.
class SkillFX_HIGHELF_1_FX1 : public SkillFX_Tick {
 public:
  int32_t m_nAddSkillFXID = 0;
  engine::Vec3 m_vecProjectilePos{};
  engine::ui::Vec2 m_vecProjectileTargetPos{};
  void InitChild() override;
  void TickEffect() override;

 private:
  std::vector<int32_t> m_lisProjectileFX;
};

// As the falling swords, with cannon balls.
class SkillFX_PIRATE_1_FX1 : public SkillFX_Tick {
 public:
  int32_t m_nAddSkillFXID = 0;
  engine::Vec3 m_vecProjectilePos{};
  engine::ui::Vec2 m_vecProjectileTargetPos{};
  void InitChild() override;
  void TickEffect() override;

 private:
  std::vector<int32_t> m_lisProjectileFX;
};
