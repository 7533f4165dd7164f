#pragma once
// Hero heals, mana and damage over time: a heal that pays back each hit in parts, food eaten when
// HP is low, heal-over-time and bleed kinds with hero twists, mana over time, and two multipliers
// other kinds read. The kinds derived from the over-time kinds keep their rhythm (an amount fixed
// at start, one tick per whole second of battle time, a heal when negative). "Per second" is the
// step times added up, one action each time the sum exceeds a second; a chance is one draw of the
// battle generator.

#include <cstdint>
#include <vector>

#include "battle/buff/Buff_Base.h"
#include "battle/buff/Buff_DOT.h"
#include "battle/character/PoolRef.h"

class ParticleBase;

// Each hit on the owner is healed back in Param1 equal parts, one per second after the hit (only
// the whole seconds of Param1 tick). Parts still open at the removal are never healed.
class Buff_PARU_DotHeal : public Buff_Base {
 public:
  // One hit being healed back.
  struct PARU_DotHeal {
    float healAmount = 0.0f;  // HP per part
    float curTime = 0.0f;     // seconds left
    int32_t tickCount = 0;    // parts left minus one
  };

  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleHit(CharacterBase* attacker, float damage);
  void HandleAlways();

 private:
  float m_fDotHealTime = 0.0f;
  // Emptied at each start and kept for the object's life, so hits and steps reuse its storage.
  std::vector<PARU_DotHeal> m_lisDotHeal;
};

// Once the owner is at or below Param2 of its HP and the buff id's common cool-down is over, the
// owner eats: it heals Param1 of its maximum HP (more by the caster's signature), gets the
// signature buff, loses signature-many debuffs, and the food is gone. The common cool-down of
// Param3 seconds stays on the owner, so the same food waits that long.
class Buff_Cook_Food : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void UpdateChild() override;

 private:
  float m_fHealRatio = 0.0f;
  float m_fConditionHP = 0.0f;
  float m_fCooltime = 0.0f;
  float m_SIG_AddHealPercent = 0.0f;
  int32_t m_SIG_AddBuffID = 0;
  int32_t m_SIG_RemoveDebuffCount = 0;
};

// Heal over time, more by the caster's signature, which also gives its buff at start. At its
// expiry the owner gets buff Param2 once and, with the chance Param3, twice more; removed
// otherwise it gives nothing.
class Buff_Cook_DotHeal : public Buff_DOT_Damage {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveWithUpdate() override;

 private:
  int32_t m_nBuffID = 0;
  float m_fBuffChance = 0.0f;
  float m_SIG_AddHealPercent = 0.0f;
  int32_t m_SIG_AddBuffID = 0;
};

// Heals the first extra value in equal parts over the row's time (0 without extra values).
class Buff_Baba_DOT_Heal : public Buff_DOT_Damage {
 public:
  void InitDotDamage() override;
};

// Each tick times the caster's SUGAR multiplier (unchanged without a caster).
class Buff_SUGAR_DOT_Heal : public Buff_DOT_Damage {
 public:
  Battle::DamageResult RecieveDotDamageToTarget(CharacterBase* attacker, CharacterBase* target,
                                                float damage, Battle::AttackType attackType,
                                                int32_t factionID) override;
};

// The owner's SUGAR multiplier is Param1 while it lasts and 1 after, whatever it was before.
class Buff_SUGAR_Powder : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 private:
  float m_fMultRatio = 0.0f;
};

// A magical bleed of the caster's ATK x Param1 per second; after each tick the caster heals Param1
// of the damage that tick dealt.
class Buff_Darkelf_Blood : public Buff_Blood {
 public:
  void InitChild() override;
  Battle::DamageResult RecieveDotDamageToTarget(CharacterBase* attacker, CharacterBase* target,
                                                float damage, Battle::AttackType attackType,
                                                int32_t factionID) override;

 private:
  float m_fAddHP = 0.0f;
};

// A physical bleed of the first extra value x Param1 per second (0 without extra values).
class Buff_Redhood_Blood : public Buff_Blood {
 public:
  void InitChild() override;
  void InitDotDamage() override;

 private:
  float m_fBloodPercentage = 0.0f;
};

// The owner's bleed multiplier rises by Param3 (unless 0) while it lasts.
class Buff_WATER_Blood_Mult : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 private:
  float m_fBloodMult = 0.0f;
  bool m_bAddMult = false;
};

// Param1 mana per second with the dragon's effect on the owner; it ends itself once the owner's
// mana is full. With Param1 0 or less it only shows its effect for its time.
class Buff_BDragon_DOT_MP : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void UpdateChild() override;
  void RemoveInitChild() override;

 private:
  float m_fAddMP = 0.0f;
  float m_fCurDOTDeltaTime = 0.0f;
  PoolRef<ParticleBase> m_Particle;
};

// Once the owner is at or below Param1 of its HP (at start or on an HP change) it heals Param2 of
// its maximum HP and the seed is gone.
class Buff_Flower_Seed : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleCheckHP();

 private:
  float m_fUnderHPRatio = 0.0f;
  float m_fAddHPRatio = 0.0f;
};
