#pragma once
// An active skill as a unit state: its row of the skill table gives its slot and its state
// flags (skill, special skill for the ULT slot, default attack for the ATK slot). Casting, cool
// times and effects are added by the skills' own code; until then a skill state initialises,
// accepts when enabled and ends at its first update.

#include <algorithm>
#include <cstdint>

#include "battle/ColliderData.h"
#include "battle/character/CharacterState.h"

namespace TableData {
struct TableData_Skillbase;
}

class CharacterSkill_Active : public CharacterState {
 public:
  CharacterSkill_Active(bool enable, bool recursive) : CharacterState(enable, recursive) {}

  const TableData::TableData_Skillbase* SkillBase = nullptr;
  Battle::SkillSlotType SkillSlot = Battle::SkillSlotType::ATK;
  bool m_bCheckCooltime = true;
  bool m_bFindTargetWithSightCollider = false;
  float m_fCurCooltime = 0.0f;

  // False when the skill table has no row for the state's id.
  bool InitStateChild() override;
  bool UpdateStateChild() override { return true; }
  bool IsActiveSkill() const override { return true; }
  int32_t GetSkillSlot() const { return static_cast<int32_t>(SkillSlot); }
  void SetCooltime(float seconds) { m_fCurCooltime = seconds; }
  // Never below 0.
  void AddCooltime(float seconds) { m_fCurCooltime = std::max(0.0f, m_fCurCooltime + seconds); }
  Battle::ColliderData SightCollider() const;
};

// The skills whose casting differs per hero; their behaviour comes with the hero skills.
#define ZK_HERO_SKILL_CLASS(Name)                              \
  class Name : public CharacterSkill_Active {                  \
   public:                                                     \
    using CharacterSkill_Active::CharacterSkill_Active;        \
  };
ZK_HERO_SKILL_CLASS(CharacterSkill_ICE_03)
ZK_HERO_SKILL_CLASS(CharacterSkill_ALCHEMY_02)
ZK_HERO_SKILL_CLASS(CharacterSkill_Rabbit)
ZK_HERO_SKILL_CLASS(CharacterSkill_Swordcat)
ZK_HERO_SKILL_CLASS(CharacterSkill_QUEEN_ATK_SP02)
ZK_HERO_SKILL_CLASS(CharacterSkill_Akimbo)
ZK_HERO_SKILL_CLASS(CharacterSkill_Sabre_01)
ZK_HERO_SKILL_CLASS(CharacterSkill_Sabre_02)
ZK_HERO_SKILL_CLASS(CharacterSkill_Breeze_01)
ZK_HERO_SKILL_CLASS(CharacterSkill_Lamplight_02)
#undef ZK_HERO_SKILL_CLASS
