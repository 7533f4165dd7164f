/*
 * Fills the balance table registry from one table group and answers lookups from it. Init passes
 * the group through a fixed list of build steps and stops at the first failure. The finders below
 * it do no building of their own: they read the shared registry fields, by key or whole. Apart
 * from the few that return a number, they hand out pointers or references instead of copies, so a
 * result should not be held across another Init.
 */
#include "tables/TableManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/hook.h"
#include "tables/registry/Build.h"
#include "tables/registry/CampaignFields.h"
#include "tables/registry/ConfigFields.h"
#include "tables/registry/ContentFields.h"
#include "tables/registry/EventFields.h"
#include "tables/registry/ItemFields.h"
#include "tables/registry/UnitFields.h"

namespace TableManager {

engine::Hook<engine::DateTime()> Now{"TableManager::Now"};

engine::Result<void> Init(Shared<TableData::TableGroup> table) {
  // Checked before anything is assigned, so a null group leaves the registry as it was.
  if (!table) return engine::Error("The balance table group is missing");
  // Kept before the steps run, so a failing step still leaves this group as the one
  // GetTableGroup() returns.
  mTable = table;
  TableData::TableGroup& group = *table;
  using Step = engine::Result<void> (*)(TableData::TableGroup&);
  // The order is a rule: the filters change the loaders' lists, and some steps read indexes an
  // earlier step built (skins ask the unit index; the highest unit level reads the filtered unit
  // list).
  static constexpr Step kSteps[] = {
      Build::SingleRows,
      Build::Buffs,
      Build::Skills,
      Build::SkillEffects,
      Build::SkillLevels,
      Build::Equipment,
      Build::Units,
      Build::Skins,
      Build::Artifacts,
      Build::Quests,
      Build::Gacha,
      Build::Campaign,
      Build::Tower,
      Build::StageBattles,
      Build::Items,
      Build::Progress,
      Build::ArenaRank,
      Build::TutorialAndContent,
      Build::Maze,
      Build::CashShop,
      Build::Demo,
      Build::ContentShop,
      Build::MenuAndTriggers,
      Build::FactionBuff,
      Build::ProfileAndArena,
      Build::HeroRevert,
      Build::Events,
      Build::Config,
      Build::FBEventLog,
      Build::Guild,
      Build::Vip,
      Build::Bounty,
      Build::Dungeon,
      Build::MiniGames,
      Build::Relations,
      Build::WorldBossAndPve,
      Build::Housing,
      Build::Abilities,
  };
  // Each step gets the same group, already changed by the steps before it. The first failure is
  // returned as it is and the remaining steps do not run.
  for (Step step : kSteps) {
    if (engine::Result<void> built = step(group); !built) return built;
  }
  return engine::ok();
}

// Both names return the same field by reference; copy the Shared to keep the group alive beyond a
// later Init.
const Shared<TableData::TableGroup>& GetTableGroup() { return mTable; }
const Shared<TableData::TableGroup>& Group() { return mTable; }

// These plain pointers carry no ownership: the registry's field keeps the row alive, not the
// caller.
const TableData::TableData_Basic* Basic() { return mBasic.get(); }
const TableData::TableData_Systembasic* SystemBasic() { return mSystemBasic.get(); }
const TableData::TableData_Friend* Friend() { return mFriend.get(); }
const TableData::TableData_Arena* Arena() { return mArena.get(); }
const TableData::TableData_Herolvsync* HeroLvSync() { return mHeroLvSync.get(); }

const Rows<TableData::TableData_Stagebattle>& GetStageBattleList() { return mStageBattle; }
const Rows<TableData::TableData_Factionbuff>& GetFactionBuff() { return ListOrEmpty(mFactionBuff); }
const Rows<TableData::TableData_Fbeventlog>& GetFirebaseLog() { return ListOrEmpty(mFBEventLog); }

const TableData::TableData_Chapter* FindChapterTable(int32_t _index) {
  return Index::RowOrNull(mChapter, _index);
}
const TableData::TableData_Hardchapter* FindHardChapterTable(int32_t _index) {
  return Index::RowOrNull(mHardChapter, _index);
}
// One chapter has many stages, so this key leads to a list, while the battle ID and map point name
// below each lead to a single row.
const Rows<TableData::TableData_Stage>* FindStageList(int32_t _chapterID) {
  return mStageChapterId.find(_chapterID);
}
const TableData::TableData_Stage* FindStageToBattleID(int32_t _nBattleID) {
  return Index::RowOrNull(mStageBattleID, _nBattleID);
}
const TableData::TableData_Stage* FindStageToMappointName(const std::string& _mappointName) {
  return Index::RowOrNull(mStageMappointName, _mappointName);
}
const Rows<TableData::TableData_Hardstage>* FindHardStageList(int32_t _chapterID) {
  return mHardStageChapterId.find(_chapterID);
}
const TableData::TableData_Hardstage* FindHardStageToBattleID(int32_t _nBattleID) {
  return Index::RowOrNull(mHardStageBattleID, _nBattleID);
}
const TableData::TableData_Hardstage* FindHardStageToMappointName(
    const std::string& _mappointName) {
  return Index::RowOrNull(mHardStageMappointName, _mappointName);
}
const TableData::TableData_Stagebattle* GetStageBattle(int32_t _battleID) {
  return Index::RowOrNull(mStageBattleIndex, _battleID);
}
const TableData::TableData_Userlvexp* GetUserLevel(int32_t _level) {
  return Index::RowOrNull(mUserLvExp, _level);
}
const TableData::TableData_Fastidle* FindFastIdlebyIndex(int32_t _index) {
  return Index::RowOrNull(mFastIdle, _index);
}
const TableData::TableData_Contenthelp* FindContentHelp(ContentType _type) {
  return Index::RowOrNull(mContentHelp, _type);
}
const TableData::TableData_Demodata* GetDemoByIndex(int32_t _index) {
  return Index::RowOrNull(mDemoIndex, _index);
}
// A unit without an entry gives -1, which callers must rule out before using the result as a
// level.
int32_t GetMaxUnitLV(int32_t _nUnitID) { return Index::ValueOr(mMaxUnitLV, _nUnitID, -1); }

// Counts the chapter keys of the stage index, not the rows of the chapter table.
int32_t GetChapterCount() { return static_cast<int32_t>(mStageChapterId.size()); }
// This is the number of level rows, which equals the highest level only when levels run from 1
// without gaps: rows 1, 2 and 5 give 3 here and 5 from GetHighestUserLevel().
int32_t GetMaxUserLevel() { return static_cast<int32_t>(mUserLvExp.size()); }
int32_t GetHighestUserLevel() {
  // Starting at 0 makes an empty level index answer 0.
  int32_t highest = 0;
  for (const auto& [level, row] : mUserLvExp) highest = std::max(highest, level);
  return highest;
}

}  // namespace TableManager
