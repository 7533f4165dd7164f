#pragma once
// Hero marks and bindings: buffs that tie their owner to the unit that applied them (the caster).
// The owner takes more from the caster, drains mana to its attackers, or pays its caster, the
// caster's side or its attackers when it is hit, kills, dies or falls below an HP threshold.
// Every number is a row parameter read at initialization (ids and mana amounts truncated);
// reactions are handlers on the owner's or the caster's events, subscribed at start (withdrawn
// first, so none runs twice) and withdrawn at removal. A chance is one draw of the battle
// generator.

#include <cstdint>
#include <memory>

#include "battle/CharacterStat.h"
#include "battle/buff/Buff_Base.h"
#include "battle/buff/Buff_Control.h"
#include "battle/buff/Buff_StatModifier.h"
#include "battle/buff/Buff_Trigger.h"

// A hit from the caster takes Param1 more (that hit's multiplier only); when the caster kills
// the owner it gains Param2 mana and then buff Param3 on itself.
class Buff_ASS_Mark : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleHit(CharacterBase* attacker, float damage);
  void HandleCasterKill(CharacterBase* killed);

 private:
  float m_fMultDamageRatio = 0.0f;
  int32_t m_nAddMP = 0;
  int32_t m_nAddBuffID = 0;
};

// At start the caster's HP changes by its current HP x Param2 (a negative value is a loss, shown
// as the owner's); when the owner dies the other side heals Param3 of its maximum HP.
class Buff_Darkelf_Mark : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleDeath();

 private:
  float m_fCasterHPDown = 0.0f;
  float m_fCasterTeamHPAdd = 0.0f;
};

// Each hit on the owner heals the caster by Param1 of the final damage; the owner's death gives
// the caster Param2 mana.
class Buff_Darkelf_Bind : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleHit(CharacterBase* attacker, float damage);
  void HandleDeath();

 private:
  float m_fAddHPRatio = 0.0f;
  float m_fAddMPAmount = 0.0f;
};

// Each hit from the other side on an owner at or below Param1 of its HP gives the attacker buff
// Param2 and the caster's signature buff, resets the caster's five skill cool-downs, gives the
// caster Param3 mana at most once every Param4 seconds and, from the caster's signature tier,
// gives the signature ally buff to the owner's side within its range. A caster gone or dead ends
// the mark.
class Buff_MIDNIGHT_Mark : public Buff_Base {
 public:
  // The signature rows of the tiers 30, 20, 10 and 0.
  static constexpr int32_t kSignatureRowLV30 = 5204;

  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleHit(CharacterBase* attacker, float damage);
  void HandleAlways();

 private:
  float m_fConditionHP = 0.0f;
  int32_t m_nAddBuffID = 0;
  int32_t m_nAddMP = 0;
  float m_fAddMPCooltime = 0.0f;
  float m_fCurAddMPCooltime = 0.0f;
  int32_t m_SIG_BuffID_Attacker = 0;
  int32_t m_SIG_BuffID_Ally = 0;
  float m_SIG_Buff_Ally_Range = 0.0f;
};

// The caster's ATK rises by Param1 x (1 - the owner's HP ratio) of its default ATK, recomputed on
// each HP change of the owner; the owner's kills give the caster Param2 mana and its death gives
// the caster buff Param3. Nothing without a caster.
class Buff_QUEEN_Mark : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleChangeHP();
  void HandleKill(CharacterBase* killed);
  void HandleDeath();

 private:
  float m_fAddATKRatio = 0.0f;
  int32_t m_nAddMP = 0;
  int32_t m_nBuffID = 0;
  float m_fCurrentHPRatio = 0.0f;
  // One record for the application, taken off the caster and put back with each new value.
  std::shared_ptr<Battle::CharacterStat> m_AtkStat;
};

// Tells the caster's skill that its debuff landed (at start and on each renewal).
class Buff_QUEEN_Slow : public Buff_Base {
 public:
  void StartBuffAfterInit() override;
  void Renew() override;
};

// The HP threshold kind with ids Param3 and Param4: at the threshold the caster steps Param2
// beside the owner (in the owner's facing), the owner gets both buffs and the mark ends. The
// caster's death ends it too.
class Buff_RDRAGON_Mark : public Buff_AddBuff_LessHP {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void ActionLessHP() override;
  void HandleCasterDeath();

 private:
  float m_fDistance = 0.0f;
  int32_t m_nBuffID_2 = 0;
};

// The hit-damage kind (the owner takes Param1 more) that heals the caster by Param2 of each hit
// the owner takes.
class Buff_Redhood : public Buff_MultHitDamage {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleHit(CharacterBase* attacker, float damage);

 private:
  float m_fAddHPRatio = 0.0f;
};

// Each damaging hit moves Param1 of the owner's current mana to the attacker; the owner's death
// gives the other side Param2 mana.
class Buff_Pirate : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleHit(CharacterBase* attacker, float damage);
  void HandleDeath();

 private:
  float m_fDrainMPRatio = 0.0f;
  float m_fDeathAddMPAmount = 0.0f;
  float m_fDrainMPAmount = 0.0f;
};

// A provoke toward the caster: each damaging hit the caster takes gives it Param3 mana, and each
// attack of the owner on the caster gives the owner buff Param2 with the chance Param1.
class Buff_Flower_Provoke_Target : public Buff_Provoke_Target {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleCasterHit(bool critical);
  void HandleAttack(CharacterBase* target, int32_t fxID, bool critical);

 private:
  float m_fPercentage = 0.0f;
  int32_t m_nBuffID = 0;
  int32_t m_nAddMP = 0;
};

// One class for the four card suits. The suit that completes the set on the owner fires the
// caster's card event, takes all four off (spade, heart, clover, diamond), shows the card effect
// and, for a gambler caster from signature 20, may give the owner the heart buff of the caster's
// special-skill level.
class Buff_Gambler_Card : public Buff_Base {
 public:
  static constexpr int32_t kSignatureRow = 1301;

  void StartBuffAfterInit() override;

 private:
  int32_t m_SIG_nBuffID_Heart = 0;
};
