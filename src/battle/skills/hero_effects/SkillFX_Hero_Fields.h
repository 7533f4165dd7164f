#pragma once
// Hero fields that act over time: a scythe aura that follows the hero and strips shields, a
// delayed blast, a field that strikes enemies when they fall, and a healing flower that ends with
// a last pulse. Each changes one or two steps of the tick kind.

#include <cstdint>
#include <vector>

#include "battle/character/PoolRef.h"
#include "battle/skills/effects/SkillFX_Kinds.h"

// The aura: a chance per unit hit (FParam3) to strip a shield before the damage; the signature
// heals the hero by a share of the damage (level 0), adds to the coefficient and gives a buff to
// every unit hit (level 10), and gives the hero a buff at the start and each tick (level 20).
// While it runs the hero's kit knows its first skill is in use.
class SkillFX_DEATHSCYTHE_2_FX1 : public SkillFX_Tick_Follow {
 public:
  float m_fRemoveBuffPercentage = 0.0f;
  float m_sig_0_HealRatio = 0.0f;
  float m_sig_10_AddDamage = 0.0f;
  int32_t m_sig_10_BuffID = 0;
  int32_t m_sig_20_BuffID = 0;
  void InitChild() override;
  void StartFXChild() override;
  void ExitFXChild() override;
  void CalcDamage(CharacterBase* unit) override;
  using SkillFX_Tick_Follow::CheckBuff;
  void CheckBuff() override;
  Battle::StatTransfer GetStatTransfer() override;
  void TickEffect() override;
};

// One blast FParam1 seconds after the start, whatever the tick count, with its explosion and a
// hit particle on each unit it leaves alive.
class SkillFX_FLORA_1_FX1 : public SkillFX_Tick {
 public:
  float m_fAttackDelay = 0.0f;
  float m_fCurDelay = 0.0f;
  void InitChild() override;
  void StartFXChild() override;
  void CollisionEffect(const UnitList& units) override;
  void CalcDamage(CharacterBase* unit) override;
  void CheckTickDelay() override;
};

// Each tick also listens for the fall of every current enemy: a fall takes one strike of FParam3
// and ends that enemy's listening until the next tick puts it back.
class SkillFX_FLORA_2_FX1 : public SkillFX_Tick {
 public:
  ~SkillFX_FLORA_2_FX1() override;
  float m_fFallAttackCOEF = 0.0f;
  void InitChild() override;
  void ExitFXChild() override;
  void TickEffect() override;
  void HandleCheckFall(CharacterBase* unit);

 private:
  // Every unit listened to, so that none keeps the handler of a gone effect.
  std::vector<PoolRef<CharacterBase>> m_lisFallWatched;
  void Watch(CharacterBase* unit);
};

// A healing field FParam4 behind the hero's facing, with its flower; when FParam3 is not 0 it
// pulses once more as it ends.
class SkillFX_FLOWER_1_FX1 : public SkillFX_Tick {
 public:
  float m_fCustomCOEF = 0.0f;
  float m_fFlowerOffsetPosX = 0.0f;
  void InitChild() override;
  void StartFXChild() override;
  void ExitFXChild() override;

 private:
  // Where the field sits, for the last pulse (the exit clears the start position first).
  Vec2 m_vFlowerPOS{};
};
