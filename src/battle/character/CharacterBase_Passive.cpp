// The unit's passives (made by condition type), its artifact (made by id) and its table of
// skill-effect substitutions.

#include <memory>
#include <utility>

#include "battle/character/CharacterBase.h"
#include "battle/skills/artifacts/ArtifactBase.h"
#include "battle/skills/passives/Passive_Base.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

// Builds and owns the unit's passives and artifacts and keeps the table that swaps one effect id
// for another. InitPassive clears the old set, then AddPassiveSkills feeds each of the unit's
// passive skills to AddPassive, which has GetPassiveClass pick the class by condition type.
// m_lisPassive owns the objects and m_dicPassive only points into them by skill id, so the two
// must change together. Artifacts live in a list of their own and are switched on through the
// ARTIFACTS step work bit.
std::unique_ptr<Passive_Base> CharacterBase::GetPassiveClass(
    Battle::PassiveConditionType type) const {
  using P = Battle::PassiveConditionType;
  switch (type) {
    case P::START:
      return std::make_unique<Passive_Start>();
    case P::COOLDOWN:
      // The unit is checked before the general case, so AKIMBO gets its own cooldown class for the
      // same condition type.
      if (UnitID_Enum == Battle::UnitNameID::AKIMBO)
        return std::make_unique<Passive_AKIMBO_Cooltime>();
      return std::make_unique<Passive_Cooltime>();
    case P::DEATH:
      return std::make_unique<Passive_Death>();
    case P::DEATH_TARGET_ATTACKER:
      return std::make_unique<Passive_Death_Target_Attacker>();
    // Paired conditions such as this one share a class, and the type is not passed to it: the
    // object gets only the unit and the skill id through Init.
    case P::FREE:
    case P::NOTFREE:
      return std::make_unique<Passive_Free>();
    case P::KILL:
      return std::make_unique<Passive_Kill>();
    case P::HP_UNDER:
    case P::HP_OVER:
      return std::make_unique<Passive_HP>();
    case P::HP_CHANGE_UNDER:
    case P::HP_CHANGE_OVER:
      return std::make_unique<Passive_HP_Change>();
    case P::HP_EVILPET:
      return std::make_unique<Passive_HP_EVILPET>();
    case P::HP_RABBIT:
      return std::make_unique<Passive_RABBIT_HP>();
    case P::CHANCE:
      return std::make_unique<Passive_Chance>();
    case P::CHANGE_FX:
      return std::make_unique<Passive_ChangeFX>();
    case P::DAMAGE:
      return std::make_unique<Passive_Damaged>();
    case P::DAMAGE_CHANCE:
      return std::make_unique<Passive_Damaged_Chance>();
    case P::ATTACK:
      return std::make_unique<Passive_Attack>();
    case P::ATTACK_SKILLFX:
      return std::make_unique<Passive_AttackSkillFX>();
    case P::USESKILL:
      return std::make_unique<Passive_StartSkill>();
    case P::SLOTSKILL:
      return std::make_unique<Passive_UseSkillSlot>();
    case P::START_SKILLFX:
      return std::make_unique<Passive_StartSkillFX>();
    case P::DEADALLY:
      return std::make_unique<Passive_DeathAlly>();
    case P::DODGE:
      return std::make_unique<Passive_Avoid>();
    case P::CRITICAL:
      return std::make_unique<Passive_Critical>();
    case P::ADDBUFF_CC:
      return std::make_unique<Passive_AddBuff_CC>();
    case P::HITBUFF_CC:
      return std::make_unique<Passive_HitBuff_CC>();
    case P::SHP:
      return std::make_unique<Passive_SHP>();
    case P::SABRE_LAUNCH:
      return std::make_unique<Passive_SABRE_Launch>();
    case P::CLERIC_RETREAT:
      return std::make_unique<Passive_Cleric_Retreat>();
    case P::DEATHSCYTHE_SIG_DEATH:
      return std::make_unique<Passive_DEATHSCYTHE_SIG_Death>();
    case P::PAJAMA_INVISIBLE:
      return std::make_unique<Passive_PAJAMA_Invisible>();
    case P::BULLYGIRL_SIG_SHIELD_REMOVED:
      return std::make_unique<Passive_BULLYGIRL_SIG_Shield_Removed>();
    case P::LADYDEATH_SLOTSKILL:
      return std::make_unique<Passive_LADYDEATH_UseSkill>();
    case P::REDHOOD_NOTFREE:
      return std::make_unique<Passive_REDHOOD_NotFree>();
    case P::SHAMAN_HORROR:
      return std::make_unique<Passive_SHAMAN_Horror>();
    default:
      // An unlisted type gives null, and AddPassive then leaves the skill out without any report.
      return nullptr;
  }
}

void CharacterBase::AddPassive(int32_t skillID) {
  // A skill id is registered once; later calls for it change nothing.
  if (m_dicPassive.count(skillID) != 0) return;
  std::unique_ptr<Passive_Base> passive =
      GetPassiveClass(TableManager::Skill::Base::FindPCType(skillID));
  // Init runs before the passive is registered, so FindPassiveBySkillID does not find it yet. If
  // Init returns false, the object is destroyed here and leaves no entry.
  if (!passive || !passive->Init(this, skillID)) return;
  // The plain pointer must be taken before the move empties the unique_ptr; the object itself
  // stays at the same address.
  m_dicPassive[skillID] = passive.get();
  m_lisPassive.push_back(std::move(passive));
}

void CharacterBase::AddPassiveSkills() {
  const auto* rows = TableManager::Skill::Base::FindManyPassiveSkill(UnitID);
  if (rows == nullptr) return;
  for (const auto& row : *rows) AddPassive(row->ID);
}

Passive_Base* CharacterBase::FindPassiveBySkillID(int32_t skillID) const {
  auto it = m_dicPassive.find(skillID);
  return it == m_dicPassive.end() ? nullptr : it->second;
}

void CharacterBase::RemoveInitPassive() {
  // Every passive gets RemoveInit while all of them still exist, and only then are they destroyed.
  // Between the two clears below, m_dicPassive holds pointers to destroyed objects, so nothing may
  // look one up there.
  for (auto& p : m_lisPassive) p->RemoveInit();
  m_lisPassive.clear();
  m_dicPassive.clear();
  // Drops all substitutions, whoever added them, so those set before InitPassive do not outlive
  // it.
  m_dicFXChanger.clear();
}

void CharacterBase::InitPassive() {
  RemoveInitPassive();
  if (!FlagEquals(Battle::CharacterFlag::SUMMONER_DEMO)) AddPassiveSkills();
  // Worked out once here; a passive added later through AddPassive does not change it.
  IsPassiveEnable = !m_lisPassive.empty();
}

// An id outside the list returns before anything is stored. Unlike AddPassive there is no test for
// duplicates, so each call with a known id adds another artifact.
void CharacterBase::AddArtifact(int32_t id, int32_t level) {
  std::unique_ptr<ArtifactBase> a;
  switch (id) {
    case 20001:
      a = std::make_unique<Artifact_KasimShield>();
      break;
    case 20002:
      a = std::make_unique<Artifact_KasimWing>();
      break;
    case 20003:
      a = std::make_unique<Artifact_KasimNecklace>();
      break;
    case 20004:
      a = std::make_unique<Artifact_KasimEarring>();
      break;
    case 20005:
      a = std::make_unique<Artifact_KasimGlass>();
      break;
    case 20006:
      a = std::make_unique<Artifact_KasimCrown>();
      break;
    case 20007:
      a = std::make_unique<Artifact_KasimHeart>();
      break;
    default:
      return;
  }
  a->Init(this, id, level);
  m_lisArtifact.push_back(std::move(a));
  SetStepWork(Battle::UnitStepWork::ARTIFACTS, true);
}

void CharacterBase::ReleaseArtifacts() {
  // Each artifact is told to undo itself before the list destroys it; clearing the step bit then
  // matches the empty list.
  for (auto& a : m_lisArtifact) a->RemoveInit();
  m_lisArtifact.clear();
  SetStepWork(Battle::UnitStepWork::ARTIFACTS, false);
}

void CharacterBase::AddFXChanger(int32_t previous, int32_t next) {
  // A second entry for the same previous id replaces the first.
  m_dicFXChanger[previous] = next;
}
void CharacterBase::RemoveFXChanger(int32_t previous) { m_dicFXChanger.erase(previous); }
// Follows one substitution only: with 10 to 20 and 20 to 30 stored, 10 gives 20. An id without an
// entry comes back unchanged, so callers need no separate check.
int32_t CharacterBase::GetFXChanger(int32_t id) const {
  auto it = m_dicFXChanger.find(id);
  return it == m_dicFXChanger.end() ? id : it->second;
}
