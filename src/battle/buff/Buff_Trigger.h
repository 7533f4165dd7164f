#pragma once
// The buffs that chain buffs together. Triggered kinds listen to an event of their owner while
// they last (subscribed once at start, withdrawn at removal) and apply another buff when it
// happens; release kinds act when they end, by the removal's by-update mark (the time ran out or
// the bound skill ended) or on every removal; stack kinds look at their id's stack count, which
// already counts the new stack, when it starts; the rest give mana, replace buff ids or apply a
// buff on each renewal. Every buff applied here goes through AddBuffToTarget or AddBuffToOwner
// (the full application rules, the container's skill id, no extra values); every id is a
// parameter truncated to an integer. The only draw is the attack trigger's chance below 1.
// A hero kind derives from Buff_AddBuff_LessHP.

#include <cstdint>

#include "battle/BattleValues.h"
#include "battle/buff/Buff_Base.h"

// ---- Triggered
// ------------------------------------------------------------------------------------

// On each of the owner's attacks, buff Param2 on the target (the owner as caster) with the
// chance Param1: always from 1 on, else when a draw below 1 falls under it. Listens only for a
// chance above 0 and an id above 0.
class Buff_AddbuffAttack : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleAttack(CharacterBase* target, int32_t fxID, bool critical);

 private:
  float m_fPercentage = 0.0f;
  int32_t m_nBuffID = 0;
};

// On each critical attack of the owner, buff Param1 on the target, the owner as caster.
class Buff_AddbuffCritical : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleAttack(CharacterBase* target, int32_t fxID, bool critical);

 private:
  int32_t m_nBuffID = 0;
};

// On each attack the owner dodges, buff Param1 on the owner, the owner as caster.
class Buff_Addbuff_Dodge : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleAvoid(CharacterBase* attacker);

 private:
  int32_t m_nAddBuffID = 0;
};

// On each hit the owner takes, its own id again on the owner with its caster: a stack or a
// renewal per hit.
class Buff_Addbuff_Hit : public Buff_Base {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleHit(bool critical);
};

// The owner's kill of a unit of the other side renews the buff's time.
class Buff_Renew_Kill : public Buff_Base {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleKill(CharacterBase* killed);
};

// Once the owner's HP ratio is at or below Param1 (checked at start and on every HP change),
// ActionLessHP, once per buff.
class Buff_AddBuff_LessHP : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleCheckHP();
  // Buff Param2 on the owner, the owner as caster.
  virtual void ActionLessHP();

 protected:
  float m_fLessHPRatio = 0.0f;
  int32_t m_nBuffID = 0;
};

// ---- Renewal, mana and replacement
// ----------------------------------------------------------------

// Each renewal also applies buff Param2 to the owner, the owner as caster.
class Buff_AddBuff_Renew_P2 : public Buff_Base {
 public:
  void InitChild() override;
  void Renew() override;

 private:
  int32_t m_nAddBuffID = 0;
};

// The owner gains Param1 mana at start.
class Buff_AddMP : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;

 private:
  float m_fAddMP = 0.0f;
};

// While it lasts, the owner applies buff Param2 wherever it would apply Param1.
class Buff_ChangeBuff : public Buff_Base {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
};

// ---- Release
// --------------------------------------------------------------------------------------

// At the end of its time: buff Param1 on the owner, with the buff's caster.
class Buff_ReleaseBuff : public Buff_Base {
 public:
  void InitChild() override;
  void RemoveWithUpdate() override;

 protected:
  int32_t m_nBuffID = 0;
};

// Reads Param2.
class Buff_ReleaseBuff_P2 : public Buff_ReleaseBuff {
 public:
  void InitChild() override;
};

// At the end of its time: buff Param1 on the caster, the caster as caster.
class Buff_ReleaseBuff_Caster : public Buff_ReleaseBuff {
 public:
  void RemoveWithUpdate() override;
};

// On a removal before its time (cleansed, dispelled, broken, replaced, cleared): buff Param1 on
// the owner, with the buff's caster.
class Buff_ReleaseBuff_Removed : public Buff_Base {
 public:
  void InitChild() override;
  void RemoveWithoutUpdate() override;

 protected:
  int32_t m_nBuffID = 0;
};

// Reads Param2.
class Buff_ReleaseBuff_Removed_P2 : public Buff_ReleaseBuff_Removed {
 public:
  void InitChild() override;
};

// At the end of its time the owner gains Param1 mana (as an integer).
class Buff_Release_AddMP : public Buff_Base {
 public:
  void InitChild() override;
  void RemoveWithUpdate() override;

 protected:
  int32_t m_nAddMP = 0;
};

// Reads Param2.
class Buff_Release_AddMP_P2 : public Buff_Release_AddMP {
 public:
  void InitChild() override;
};

// On every removal the owner takes a magical hit of the caster's total ATK x Param1 at start,
// which always hits and never crits, the caster as attacker.
class Buff_ReleaseDamage_Magic : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 private:
  float m_fATKRatio = 0.0f;
  Battle::StatTransfer m_ReleaseTransfer;
};

// On every removal the owner dies, without a killer.
class Buff_ReleaseDeath : public Buff_Base {
 public:
  void RemoveInitChild() override;
};

// ---- Stack
// ----------------------------------------------------------------------------------------

// From Param1 stacks on: buff Param2 on the owner with the buff's caster, per new stack.
class Buff_Stack_Add : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;

 private:
  int32_t m_nStackCondition = 0;
  int32_t m_nAddBuffID = 0;
};

// At Param1 stacks every stack goes (the new one too, the rest of its start skipped) and buff
// Param2 is applied to the owner with the buff's caster.
class Buff_Stack_Change : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;

 private:
  int32_t m_nNeedBuffStack = 0;
  int32_t m_nChangeBuffID = 0;
};
