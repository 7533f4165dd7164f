#pragma once
// The signature items: the exclusive item of one hero type, held only as a level on the hero
// record (`SHero::signature`, -1 until activated) and shown and priced from the balance tables.
// The manager answers the rule questions of the signature screens (whether a type has one and may
// use it yet, the cost of a level, how many levels the owned materials buy up to the next skill
// step, the skill step and description of a level, the display grade of a level) and sends the
// level-up. Skill steps lie at levels 10, 20 and 30; the step from level L to L + 1 is priced with
// the cost row of grade L + 1, the activation with the row of grade 1.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/HEROGRADE.h"
#include "model/battle/BattleEnums.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/SkillTables.h"

class SignatureItemManager : public Singleton::Data::SingletonData<SignatureItemManager> {
 public:
  using StatLine = std::pair<Battle::CharacterStatEnums::StatType, float>;

  // The hero id whose signature level changed; released with the manager.
  static inline engine::Signal<int32_t> OnChangeSignature;

  // Hero ids whose signature slot plays the one-time "may be activated now" effect (an id may be
  // listed more than once).
  std::vector<int32_t> m_openEffectList;

  // ---- The request ----
  // Adds `count` levels (activation is count 1 from level -1). On success the roster's record is
  // patched in place, then the callback runs and OnChangeSignature is raised; a failure changes
  // nothing and calls nothing.
  void Send_LevelUp(int32_t heroId, std::function<void()> callBack, int32_t count);

  // ---- Tables ----
  // The signature item's equipment row; none when the unit row is missing or has no signature.
  static const TableData::TableData_Equipment* GetSignatureItemTable(int32_t heroTableId);
  // The cost of reaching the level for the item's cost group: an empty list for no item, none
  // when the group has no such level.
  static std::optional<RewardList> GetSignatureRequireCost(
      const TableData::TableData_Equipment* equipment, int32_t level);
  static std::optional<RewardList> GetSignatureRequireCost(int32_t heroTableId, int32_t level);
  // The activation cost (the row of grade 1).
  static std::optional<RewardList> GetUnlockRequireCost(int32_t heroTableId) {
    return GetSignatureRequireCost(heroTableId, 1);
  }
  // True when the next level has no cost (none or empty).
  static bool IsMaxLevel(int32_t heroTableId, int32_t level);

  // ---- Rules ----
  // Whether the type has a signature item and the hero's grade has reached its unlock grade;
  // false for a hero not in the roster or without a unit row.
  static bool IsUseSignature(int32_t heroId);
  static bool IsUseSignature(const Shared<ZKShare::Define::SHero>& hero);
  // The same with the grade exactly at the unlock grade (the item has just become available).
  static bool IsUseSignatureSameGrade(int32_t heroId);
  // The skill step of a level: 0 for 0; 10 below 11 (also -1); 20 for 11 to 20; 30 above.
  static int32_t GetSignatureSkillLevel(int32_t lv);
  // True at the levels where a step is reached: 10, 20 and 30.
  static bool IsSignatureSkillUnlock(int32_t lv) { return lv == 10 || lv == 20 || lv == 30; }
  // "signature_skill{step}_desc_{skeleton}"; level 0 names the base signature skill.
  static std::string GetDescKey(int32_t heroTableId, int32_t lv);
  // Of the hero's first signature-slot skill, the first effect row above the level, else the
  // last row; none without such a skill or rows.
  static const TableData::TableData_Skillfx* GetNextSkillFx(int32_t heroTableId, int32_t lv);

  // ---- The equipment record (built, never stored) ----
  static ZKShare::Define::SEquip ConvertSEquip(const Shared<ZKShare::Define::SHero>& hero);
  static ZKShare::Define::SEquip ConvertSEquip(const Shared<ZKShare::Define::SConditionHero>& hero);
  // All fields 0 when the unit row is missing or has no signature item.
  static ZKShare::Define::SEquip ConvertSEquip(int32_t tableId, int32_t lv);

  // The display grade of the item at a level (A below 5, then A_Plus, S, S_Plus from 5, 10, 15;
  // SS from 20, SS_Plus from 30, SSS from 40). The item slot draws frame and background + 1.
  static HEROGRADE ConvertGrade(int32_t lv);
  // The order of stat lines: HP, ATK, DEF, HP_P, ATK_P, DEF_P first in this order; any two other
  // types compare equal, so sort stably.
  static bool SortStat(const StatLine& a, const StatLine& b);

  // (levels, their summed cost) the owned materials buy towards the next skill step; (0, empty)
  // when no step lies ahead, at one level before a step, or when not even one level is affordable.
  // The count stops at the first level without a cost row.
  static std::pair<int32_t, RewardList> GetFastLevelupCost(int32_t heroTableId, int32_t level);
  // Adds each source reward to the target entries of the same currency or item, or appends it.
  static void AccReward(RewardList& target, const RewardList& source);

  // ---- The open effect ----
  void AddOpenEffectHero(int32_t heroId) { m_openEffectList.push_back(heroId); }
  // Whether the id is listed; one occurrence is removed.
  bool CheckOpenEffectHeroAndRemove(int32_t heroId);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { OnChangeSignature.clear(); }
};
