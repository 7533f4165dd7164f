#pragma once
// Hero buff kinds that change how the unit carrying them fights: stacks that switch into the
// magazine stance, critical bonuses and a critical-triggered passive, a rage colour, an
// invisibility that ends on attack, a dodge that lengthens itself, defence answering control or
// a miss, a magical weak spot broken by the first magical hit, the guild boss growing stronger
// as its damage taken rises, and a buff that becomes permanent after a kill.
//
// Shared rules: integer parameters are the row's values truncated toward zero; handlers are
// subscribed at start (withdrawn first) and withdrawn at removal; every buff given goes through
// AddBuffToTarget or AddBuffToOwner, which gives nothing for an id below 1.

#include <cstdint>
#include <memory>

#include "battle/CharacterStat.h"
#include "battle/buff/Buff_Base.h"
#include "battle/buff/Buff_StatModifier.h"

class Passive_Base;

// One stack of the magnum stance. Refused while the owner carries a magazine. Its renewal
// replaces the base renewal (the time is not renewed): once the stack count reaches MaxStack - 1
// outside the magazine stance, the owner enters the stance, receives MaxStack magazines (Param1)
// plus those of its signature tier (row 3802 from level 10, 3803 from 20: that row's Param1),
// loses every magnum (forced) and receives the ATK buff (Param2).
class Buff_AKIMBO_Magnum : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void Renew() override;

 private:
  int32_t m_nAddBuffID_Magazine = 0;
  int32_t m_nAddBuffID_ATK = 0;
  int32_t m_SIG_MagnumAddCount = 0;
};

// One magazine; the removal of the last one removes buff Param1 (forced). The hero's attacks use
// them up.
class Buff_AKIMBO_Magazine : public Buff_Base {
 public:
  void InitChild() override;
  void RemoveInitChild() override;

 private:
  int32_t m_nRemoveBuffID = 0;
};

// Each critical basic attack of the owner starts all effects of its passive of skill id Param1,
// without the passive's cool-down; nothing without that passive.
class Buff_AKIMBO_Critical : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleCritical(int32_t skillSlot, bool critical);

 private:
  int32_t m_nPassiveSkillID = 0;
  Passive_Base* m_PassiveSkill = nullptr;
};

// The owner's colour tweens to the battle constants' rage colour while it lasts (display only).
class Buff_GDRAGON_Rage : public Buff_Base {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
};

// Adds critical chance to each of the owner's attacks: Param2 while its HP ratio is at or below
// Param3 (both above 0), Param1 against a target under a control effect.
class Buff_Rabbit_Critical : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleAttack(CharacterBase* target);

 private:
  float m_fAddCriticalAttack = 0.0f;
  float m_fAddCriticalLowHP = 0.0f;
  float m_fLowHPRatio = 0.0f;
};

// An invisibility that ends as if expired (by update) at the owner's first attack.
class Buff_RABBIT_SIG_Invisible : public Buff_Invisible {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleAttack();
};

// The owner's first dodge after the start or a renewal adds Param1 seconds to the time left.
class Buff_Swordcat_Dodge : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void Renew() override;
  void RemoveInitChild() override;
  void HandleAvoid(CharacterBase* attacker);

 private:
  void Subscribe();
  float m_fAddTime = 0.0f;
};

// The first control buff landing on the owner while it lasts adds DEF and MR of Param1 times the
// owner's default DEF and MR, once; removal takes them off.
class Buff_PARU_Defense_CC : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleStartCC();

 private:
  float m_fAddDefensePercentage = 0.0f;
  std::shared_ptr<Battle::CharacterStat> m_AddDefenseStat;
  bool m_bAddDefenseStat = false;
};

// Each miss reported to the owner (OnMiss: the damage code raises it on the attacker whose hit
// was dodged) gives it buff Param2, cast by itself.
class Buff_PARU_Defense_Miss : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleMiss();

 private:
  int32_t m_nDefenseUpBuffID = 0;
};

// A magical weak spot: the owner's MultHitDamage_Magical rises by Param1 (when not 0) and the
// first magical hit it takes removes the buff.
class Buff_Middle_MultHitDamage : public Buff_MultHitDamage {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleHit(Battle::AttackType attackType);

 private:
  bool m_bAddMultHitDamage = false;
};

// The guild boss's stacks of buff Param1 as its damage taken rises: the first at Param2, then
// after gaps of Param3, 2 x Param3, 3 x Param3, ..., and above Param4 at every further multiple
// of Param4. A row with Param3 or Param4 at 0 or less adds nothing in the phase dividing by it.
class Buff_Boss_Stack_Guild : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  // BOSS_BUFF_COUNT: the stacks; BOSS_DAMAGE_NEXT_TARGET: the damage total of the next stack.
  float GetBuffValue(BuffValueType type) const override;
  void HandleChangeHP();

 private:
  // One stacking pass over the damage total; false when it added nothing.
  bool AddStackPass(CharacterBase& boss);
  void LogBadRow();
  int32_t m_nAddBuffID = 0;
  float m_fCondition_1 = 0.0f, m_fCondition_2 = 0.0f, m_fCondition_3 = 0.0f;
  int32_t m_nStackCount_StartMiddle = 0;
  int32_t m_nStackCount_Final = 0;
  float m_fCurrentTotalHit = 0.0f;
  double m_dTotalHit = 0.0;
  bool m_bBadRowLogged = false;
};

// At the owner's first kill, the first application of this buff id on it stops its time and
// ignores every removal that is not forced.
class Buff_QUEEN_NoLimit_Kills : public Buff_Base {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleKill(CharacterBase* killed);
};
