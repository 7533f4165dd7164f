#pragma once
// The generic effect kinds: the class a skill-effect row gets from its SkillFXType when its id
// has no class of its own. Each kind is a SkillFX_Base subclass overriding a few hooks; the row's
// columns (FParam1 to FParam4, buff, range and target columns) parameterise it. Integer columns
// are read either to the nearest integer (halves to even) or truncated, each as its kind needs.
//
// Everything runs inside the battle's fixed step: starts come from the source record, ticks from
// the controller's per-step event, buff-exit reactions from the owner unit's removal event.

#include <cstdint>
#include <string>

#include "battle/skills/effects/SkillFX_Base.h"

// A class with no behaviour of its own (used by the hero effects until theirs land).
#define ZK_SKILLFX_CLASS(Name, Base) \
  class Name : public Base {         \
   public:                           \
    using Base::Base;                \
  };

// ---- The attack and what replaces its damage ---------------------------------------------------

// Find a target, hit the units in range (unless the range sits on a target and there is none),
// react to a kill, then give the row's buff.
class SkillFX_Attack : public SkillFX_Base {
 public:
  void StartFXChild() override;
  virtual void CheckAttack();
  virtual void OnKills() {}

 protected:
  void AttackSequence();
  bool IsTargetPositioned() const;
};

// Each unit hit also gains mana right after its hit.
class SkillFX_Attack_AddMP : public SkillFX_Attack {
 public:
  int32_t m_nAddMP = 0;
  void InitChild() override;
  void CalcDamage(CharacterBase* unit) override;
};

// Attacks once each time the owner's unit loses buff FParam1; an ordinary start does nothing.
class SkillFX_Attack_BuffExit : public SkillFX_Attack {
 public:
  ~SkillFX_Attack_BuffExit() override;
  int32_t m_nRefBuffID = 0;
  bool m_bBuffExit = false;
  void InitChild() override;
  void StartFXChild() override;
  void ExitFXChild() override;
  virtual void HandleBuffExit(int32_t buffID, bool forced);
};

// As above, for forced removals only (a buff running out does not count).
class SkillFX_Attack_BuffExit_Force : public SkillFX_Attack_BuffExit {
 public:
  void HandleBuffExit(int32_t buffID, bool forced) override;
};

// The hit heals: the record carries -(owner stat x COEFNum) with attack type HEAL.
class SkillFX_Heal : public SkillFX_Attack {
 public:
  void InitChild() override;
  Battle::StatTransfer GetStatTransfer() override;
};

// Every unit in range loses all its debuffs; no damage, hit effect, knock-back or charm swap.
class SkillFX_Cure : public SkillFX_Attack {
 public:
  void InitChild() override;
  void CollisionEffect(const UnitList& units) override;
};

// A cure on every start and once more each time the owner's unit loses buff FParam1.
class SkillFX_Cure_BuffExit : public SkillFX_Cure {
 public:
  ~SkillFX_Cure_BuffExit() override;
  int32_t m_nRefBuffID = 0;
  void InitChild() override;
  void ExitFXChild() override;
  virtual void HandleBuffExit(int32_t buffID, bool forced);
};

// Every unit in range loses control effects: all above a count of 998, else one at a time.
class SkillFX_Cure_CC : public SkillFX_Cure {
 public:
  // The unit id whose cure shows the cure particle on each unit.
  static constexpr int32_t kBreezeUnitID = 50;
  static constexpr int32_t kRemoveAllAbove = 998;
  int32_t m_nRemoveCount = 0;
  bool m_bBreeze = false;
  void InitChild() override;
  void CollisionEffect(const UnitList& units) override;
};

// Every unit in range loses up to FParam1 removable beneficial buffs.
class SkillFX_RemoveBuff : public SkillFX_Attack {
 public:
  int32_t m_nRemoveBuffCount = 0;
  void InitChild() override;
  void CollisionEffect(const UnitList& units) override;
};

// Every unit in range gains mana instead of damage, without hit effect; knock-back as usual.
class SkillFX_AddMP : public SkillFX_Attack {
 public:
  int32_t m_nAddMP = 0;
  void InitChild() override;
  void CollisionEffect(const UnitList& units) override;
};

// Every unit hit is healed by FParam1 x its max HP (a negative ratio damages); no knock-back.
class SkillFX_AddHP_Ratio : public SkillFX_Attack {
 public:
  float m_fAddHPRatio = 0.0f;
  void InitChild() override;
  const UnitList& GetCollisionList() override;
  void CollisionEffect(const UnitList& units) override;
};

// Spends all the owner's mana on a ratio heal; healing past half HP turns into a shield buff.
class SkillFX_QUEEN_SIG_AddHP_Ratio : public SkillFX_AddHP_Ratio {
 public:
  float m_fHealHPRatioPerMP1Percent = 0.0f;
  int32_t m_nAddShieldBuffID = 0;
  float m_fRecentHealAmount = 0.0f;
  void InitChild() override;
  void StartFXChild() override;
  void CollisionEffect(const UnitList& units) override;
};

// ---- Buffs and replacements --------------------------------------------------------------------

// Find a target, then the buff; no collision.
class SkillFX_Buff : public SkillFX_Base {
 public:
  void StartFXChild() override;
};

// The buff on every start and once more each time the owner's unit loses buff FParam1.
class SkillFX_Buff_BuffExit : public SkillFX_Buff {
 public:
  ~SkillFX_Buff_BuffExit() override;
  int32_t m_nRefBuffID = 0;
  void InitChild() override;
  void ExitFXChild() override;
  virtual void HandleBuffExit(int32_t buffID, bool forced);
};

// The buff FParam1 times on each receiver.
class SkillFX_Buff_MultiCount : public SkillFX_Buff {
 public:
  void InitChild() override;
};

// While started, effects the owner's unit adds with id FParam1 are made as FParam2.
class SkillFX_ChangeSkillFX : public SkillFX_Base {
 public:
  int32_t m_nPrevSkillFXID = 0;
  int32_t m_nChangeSkillFXID = 0;
  void InitChild() override;
  void StartFXChild() override;
  void ExitFXChild() override;
};

// While started, buff FParam1 cast by the owner's unit lands as FParam2.
class SkillFX_ChangeBuff : public SkillFX_Base {
 public:
  int32_t m_nPrevBuffID = 0;
  int32_t m_nPostBuffID = 0;
  void InitChild() override;
  void StartFXChild() override;
  void ExitFXChild() override;
};

// As SkillFX_ChangeBuff for three buffs replaced by one.
class SkillFX_ChangeBuff_3Prev1Post : public SkillFX_Base {
 public:
  int32_t m_nPrevBuffID_1 = 0;
  int32_t m_nPrevBuffID_2 = 0;
  int32_t m_nPrevBuffID_3 = 0;
  int32_t m_nPostBuffID = 0;
  void InitChild() override;
  void StartFXChild() override;
  void ExitFXChild() override;
};

// ---- Movement and summoning --------------------------------------------------------------------

// Moves the owner's unit to the start position (the world boss's near side in world-boss mode),
// turned toward the target; then the buff.
class SkillFX_Warp : public SkillFX_Base {
 public:
  void StartFXChild() override;
};

// Summons unit FParam1 at FParam2 x the owner's level beside the owner, with the row's buff.
class SkillFX_Spawn : public SkillFX_Base {
 public:
  int32_t m_nSpawnUnitID = 0;
  float m_fSpawnUnitLevelRatio = 0.0f;
  engine::Ref<CharacterBase> m_SpawnUnit;
  void InitChild() override;
  void StartFXChild() override;
  virtual CharacterBase* SpawnUnit();
};

// ---- Ticks -------------------------------------------------------------------------------------

// A repeating hit: FParam2 ticks, FParam1 seconds apart, from a start position fixed at the first
// start. A start while running hands the id to a fresh instance and lets this one tick out.
class SkillFX_Tick : public SkillFX_Base {
 public:
  ~SkillFX_Tick() override;
  float m_fTick = 0.0f;
  float m_fCurTick = 0.0f;
  int32_t m_nCount = 0;
  int32_t m_nCurCount = 0;
  bool m_bStart = false;
  bool m_bRemovedFromStartFX = false;
  bool m_bTickFollow = false;
  void InitChild() override;
  void StartFXChild() override;
  void ExitFXChild() override;
  virtual void HandleCheckTickCondition();
  virtual void CheckTickDelay();
  virtual void TickEffect();

 protected:
  // The controller whose step event this tick joined; empty once it is gone.
  engine::Ref<InGameController> m_StepController;
  bool m_bSubscribed = false;
  void HandleGameEnd() { ExitFXChild(); }
  void Unsubscribe();
};

// The range centre is taken again at each tick; ends with its source.
class SkillFX_Tick_Follow : public SkillFX_Tick {
 public:
  void InitChild() override;
  void StartFXChild() override;
};

// Each tick removes every debuff of the units in range instead of hitting them.
class SkillFX_Tick_Cure : public SkillFX_Tick {
 public:
  void CollisionEffect(const UnitList& units) override;
};

class SkillFX_Tick_Cure_Follow : public SkillFX_Tick_Cure {
 public:
  void InitChild() override;
  void StartFXChild() override;
};

// Ticks every FParam2 seconds while the owner's unit carries buff FParam1.
class SkillFX_Tick_Buff : public SkillFX_Tick {
 public:
  static constexpr int32_t kCount = 9999;
  int32_t m_nRefBuffID = 0;
  void InitChild() override;
  void TickEffect() override;
};

class SkillFX_Tick_Buff_Follow : public SkillFX_Tick_Buff {
 public:
  void InitChild() override;
  void StartFXChild() override;
};
