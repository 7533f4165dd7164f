#pragma once
// The runtime objects of a unit's passive skills and of its artifact. Each class reacts to the
// unit's events once its behaviour is written with the skills; until then each initialises
// successfully (a passive only when its skill row exists) and does nothing else.

#include <cstdint>

class CharacterBase;
namespace TableData {
struct TableData_Skillbase;
}

class Passive_Base {
 public:
  virtual ~Passive_Base() = default;
  CharacterBase* m_Character = nullptr;
  int32_t SkillID = 0;
  const TableData::TableData_Skillbase* SkillBase = nullptr;

  // False when the skill table has no row for the id.
  virtual bool Init(CharacterBase* unit, int32_t skillID);
  virtual void RemoveInit() {}
};

#define ZK_PASSIVE_CLASS(Name)               \
  class Name : public Passive_Base {         \
   public:                                   \
    using Passive_Base::Passive_Base;        \
  };
ZK_PASSIVE_CLASS(Passive_Start)
ZK_PASSIVE_CLASS(Passive_Cooltime)
ZK_PASSIVE_CLASS(Passive_AKIMBO_Cooltime)
ZK_PASSIVE_CLASS(Passive_Death)
ZK_PASSIVE_CLASS(Passive_Death_Target_Attacker)
ZK_PASSIVE_CLASS(Passive_Free)
ZK_PASSIVE_CLASS(Passive_Kill)
ZK_PASSIVE_CLASS(Passive_HP)
ZK_PASSIVE_CLASS(Passive_HP_Change)
ZK_PASSIVE_CLASS(Passive_HP_EVILPET)
ZK_PASSIVE_CLASS(Passive_RABBIT_HP)
ZK_PASSIVE_CLASS(Passive_Chance)
ZK_PASSIVE_CLASS(Passive_ChangeFX)
ZK_PASSIVE_CLASS(Passive_Damaged)
ZK_PASSIVE_CLASS(Passive_Damaged_Chance)
ZK_PASSIVE_CLASS(Passive_Attack)
ZK_PASSIVE_CLASS(Passive_AttackSkillFX)
ZK_PASSIVE_CLASS(Passive_StartSkill)
ZK_PASSIVE_CLASS(Passive_UseSkillSlot)
ZK_PASSIVE_CLASS(Passive_StartSkillFX)
ZK_PASSIVE_CLASS(Passive_DeathAlly)
ZK_PASSIVE_CLASS(Passive_Avoid)
ZK_PASSIVE_CLASS(Passive_Critical)
ZK_PASSIVE_CLASS(Passive_AddBuff_CC)
ZK_PASSIVE_CLASS(Passive_HitBuff_CC)
ZK_PASSIVE_CLASS(Passive_SHP)
ZK_PASSIVE_CLASS(Passive_SABRE_Launch)
ZK_PASSIVE_CLASS(Passive_Cleric_Retreat)
ZK_PASSIVE_CLASS(Passive_DEATHSCYTHE_SIG_Death)
ZK_PASSIVE_CLASS(Passive_PAJAMA_Invisible)
ZK_PASSIVE_CLASS(Passive_BULLYGIRL_SIG_Shield_Removed)
ZK_PASSIVE_CLASS(Passive_LADYDEATH_UseSkill)
ZK_PASSIVE_CLASS(Passive_REDHOOD_NotFree)
ZK_PASSIVE_CLASS(Passive_SHAMAN_Horror)
#undef ZK_PASSIVE_CLASS

class ArtifactBase {
 public:
  virtual ~ArtifactBase() = default;
  CharacterBase* m_Character = nullptr;
  int32_t ArtifactID = 0;
  int32_t ArtifactLV = 0;

  virtual void Init(CharacterBase* unit, int32_t id, int32_t level) {
    m_Character = unit;
    ArtifactID = id;
    ArtifactLV = level;
  }
  // One simulation step.
  virtual void Update() {}
  virtual void RemoveInit() {}
};

#define ZK_ARTIFACT_CLASS(Name)          \
  class Name : public ArtifactBase {     \
   public:                               \
    using ArtifactBase::ArtifactBase;    \
  };
ZK_ARTIFACT_CLASS(Artifact_KasimShield)
ZK_ARTIFACT_CLASS(Artifact_KasimWing)
ZK_ARTIFACT_CLASS(Artifact_KasimNecklace)
ZK_ARTIFACT_CLASS(Artifact_KasimEarring)
ZK_ARTIFACT_CLASS(Artifact_KasimGlass)
ZK_ARTIFACT_CLASS(Artifact_KasimCrown)
ZK_ARTIFACT_CLASS(Artifact_KasimHeart)
#undef ZK_ARTIFACT_CLASS
