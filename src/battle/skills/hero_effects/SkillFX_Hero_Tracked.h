#pragma once
// Hero effects whose target comes from a list or a unit another part of the hero's kit keeps on
// the hero's unit: the gunslinger's ultimate walks a list of targets collected at its start, the
// swordswoman's strikes follow the target her skill state chose, and one skill runs once against
// every enemy. Two of them hit harder and give buffs only while a magazine buff is loaded.

#include <cstdint>
#include <memory>

#include "battle/skills/effects/SkillFX_Kinds.h"
#include "tables/rows/SkillTables.h"

class Buff_Base;

// Publishes the ultimate's target list on the hero: the provoker alone, else every unit of the
// target type within the skill's sight, in query order.
class SkillFX_AKIMBO_1_FX2 : public SkillFX_Base {
 public:
  void StartFXChild() override;
};

// One shot of the ultimate: the next valid unit of the hero's list (skipping the gone ones); the
// shot after the last entry takes the ordinary search and the next starts the list again. With a
// magazine buff loaded: an extra hit of FParam1, the buffs, and the magazine spent afterwards.
class SkillFX_AKIMBO_1_FX1 : public SkillFX_Attack {
 public:
  float m_fAddDamageRatio = 0.0f;
  bool m_bMagnum = false;
  int32_t m_nTargetIndex = 0;
  bool m_bTargetSelect = false;
  using SkillFX_Attack::FindTarget;
  void InitChild() override;
  void StartFXChild() override;
  bool FindTarget(const UnitList& exceptList) override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
  using SkillFX_Attack::AddBuffToTarget;
  void AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID, float mpPay,
                       const std::vector<float>& parameters) override;
};

// The basic shot in magazine mode: its coefficient, buff and buff condition come from row FParam1
// at the hero's slot-1 skill level.
class SkillFX_AKIMBO_0_FX1 : public SkillFX_Attack {
 public:
  int32_t m_nFindSkillFXID = 0;
  TableData::TableData_Skillfx m_SkillFXData{};
  float m_fAddDamageRatio = 0.0f;
  bool m_bMagnum = false;
  void InitChild() override;
  void StartFXChild() override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
  using SkillFX_Attack::AddBuffToTarget;
  void AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID, float mpPay,
                       const std::vector<float>& parameters) override;
};

// Strikes the ultimate's target (an invalid one fails the search, the previous target staying).
// The ultimate's first kill gives the sentence buff; each miss of a kill spends a projectile, and
// the last one strips the target's beneficial buffs.
class SkillFX_Sabre_1_FX1 : public SkillFX_Attack {
 public:
  int32_t m_nAddBuff_Sentence = 0;
  using SkillFX_Attack::FindTarget;
  void InitChild() override;
  bool FindTarget(const UnitList& exceptList) override;
  void CheckAttack() override;
};

// Strikes the skill's marked target, harder by FParam1 per sentence stack; a kill heals the hero
// FParam2 of its maximum HP per stack.
class SkillFX_SABRE_5_FX1 : public SkillFX_Attack {
 public:
  float m_fAddDamagePercent = 0.0f;
  float m_fHealPercent = 0.0f;
  using SkillFX_Attack::FindTarget;
  void InitChild() override;
  bool FindTarget(const UnitList& exceptList) override;
  Battle::StatTransfer GetStatTransfer() override;
  void OnKills() override;
};

// The ratio heal (or harm) once against every valid enemy, each in turn the target.
class SkillFX_JACKRABBIT_3_FX1 : public SkillFX_AddHP_Ratio {
 public:
  void StartFXChild() override;

 private:
  UnitList m_lisEnemyScratch;
};
