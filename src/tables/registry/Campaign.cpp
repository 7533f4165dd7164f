/*
 * Builds the lookups for chapters, stages, idle stages, towers and battles, and answers the idle
 * and tower queries from them. The steps Campaign, Tower and StageBattles take rows from the table
 * group and fill containers that the finders share and only read, so a finder has rows to give
 * only once its step has run. A step returns at its first failure without undoing the fields it
 * has already set.
 */
#include "tables/registry/Campaign.h"

#include <array>
#include <string_view>
#include <vector>

#include "tables/registry/Build.h"
#include "tables/registry/CampaignFields.h"
#include "tables/registry/Lookup.h"

namespace TableManager {

RowMap<int32_t, TableData::TableData_Chapter> mChapter;
RowMap<int32_t, TableData::TableData_Hardchapter> mHardChapter;
// Grouped because many stages may share one ChapterID; in the RowMap fields a repeated key fails
// the build instead.
GroupMap<int32_t, TableData::TableData_Stage> mStageChapterId;
RowMap<std::string, TableData::TableData_Stage> mStageMappointName;
RowMap<int32_t, TableData::TableData_Stage> mStageBattleID;
GroupMap<int32_t, TableData::TableData_Hardstage> mHardStageChapterId;
RowMap<std::string, TableData::TableData_Hardstage> mHardStageMappointName;
RowMap<int32_t, TableData::TableData_Hardstage> mHardStageBattleID;
RowMap<int32_t, TableData::TableData_Stageidle> mStageIdle;
ListRef<TableData::TableData_Tower> mTowerBasic;
Map<int32_t, RowMap<int32_t, TableData::TableData_Towerfloor>> mTowerFloorId;
Map<int32_t, RowMap<int32_t, TableData::TableData_Towerfloor>> mTowerBattleId;
RowMap<int32_t, TableData::TableData_Towerfloor> mTowerLast;
Rows<TableData::TableData_Stagebattle> mStageBattle;
RowMap<int32_t, TableData::TableData_Stagebattle> mStageBattleIndex;

namespace Build {

engine::Result<void> Campaign(Group& group) {
  using TableData::TableData_Hardstage;
  using TableData::TableData_Stage;

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.ChapterTable), "Chapter", ZK_FIELD(mChapter),
                         [](const TableData::TableData_Chapter& r) { return r.Index; }));

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.HardChapterTable), "HardChapter",
                         ZK_FIELD(mHardChapter),
                         [](const TableData::TableData_Hardchapter& r) { return r.Index; }));

  const Rows<TableData_Stage>& stages = Index::RowsOf(group.StageTable);
  // GroupBy reports no failure, so it needs no ZK_BUILD. The new groups stay in place even if one
  // of the two keyed builds below ends the step.
  mStageChapterId =
      Index::GroupBy<int32_t>(stages, [](const TableData_Stage& r) { return r.ChapterID; });
  ZK_BUILD(Index::RowsBy(stages, "Stage", ZK_FIELD(mStageMappointName),
                         [](const TableData_Stage& r) { return r.MappiontName; }));
  ZK_BUILD(Index::RowsBy(stages, "Stage", ZK_FIELD(mStageBattleID),
                         [](const TableData_Stage& r) { return r.Index; }));

  const Rows<TableData_Hardstage>& hardStages = Index::RowsOf(group.HardStageTable);
  mHardStageChapterId =
      Index::GroupBy<int32_t>(hardStages, [](const TableData_Hardstage& r) { return r.ChapterID; });
  // Hard mode has maps of its own, so a hard stage may carry the same map point name or Index as a
  // normal stage.
  ZK_BUILD(Index::RowsBy(hardStages, "HardStage", ZK_FIELD(mHardStageMappointName),
                         [](const TableData_Hardstage& r) { return r.MappiontName; }));
  ZK_BUILD(Index::RowsBy(hardStages, "HardStage", ZK_FIELD(mHardStageBattleID),
                         [](const TableData_Hardstage& r) { return r.Index; }));

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.StageIdleTable), "StageIdle", ZK_FIELD(mStageIdle),
                         [](const TableData::TableData_Stageidle& r) { return r.Index; }));
  return engine::ok();
}

namespace {

// The floor rows of one faction tower as the floor base record.
template <class Table>
Rows<TableData::TableData_Towerfloor> FloorsOf(const Shared<Table>& table) {
  // Each tower has its own loader type, so the handles are converted to the base row type in a new
  // list. Rows later added to or removed from the loader's list do not show in it.
  const auto& rows = Index::RowsOf(table);
  return Rows<TableData::TableData_Towerfloor>(rows.begin(), rows.end());
}

}  // namespace

engine::Result<void> Tower(Group& group) {
  using TableData::TableData_Towerfloor;
  mTowerBasic = Index::ListOf(group.TowerTable);

  // Faction numbers 0 to 4 in this order: normal, fire, wind, natural, water.
  const std::array<std::pair<std::string_view, Rows<TableData_Towerfloor>>, kTowerFactionCount>
      towers{{{"TowerNormal", FloorsOf(group.TowerNormalTable)},
              {"TowerFire", FloorsOf(group.TowerFireTable)},
              {"TowerWind", FloorsOf(group.TowerWindTable)},
              {"TowerNatural", FloorsOf(group.TowerNaturalTable)},
              {"TowerWater", FloorsOf(group.TowerWaterTable)}}};

  // Filled locally and moved into the registry only when all five factions are built: a repeated
  // FloorID in TowerWind (faction 2) leaves mTowerFloorId as it was, not cut down to factions 0
  // and 1.
  Map<int32_t, RowMap<int32_t, TableData_Towerfloor>> byFloor;
  for (int32_t faction = 0; faction < kTowerFactionCount; ++faction) {
    // The position in towers is the faction number, so reordering that array would change which
    // table a caller's faction reads.
    const auto& [table, floors] = towers[static_cast<size_t>(faction)];
    auto inner = Index::RowsBy<int32_t>(floors, table, "mTowerFloorId",
                                        [](const TableData_Towerfloor& r) { return r.FloorID; });
    if (!inner) return inner.error();
    byFloor.try_add(faction, std::move(inner).value());
  }
  mTowerFloorId = std::move(byFloor);

  // The same floors keyed by BattleID. mTowerFloorId is already replaced here, so a failure in
  // this loop leaves the new floor map beside the earlier battle map.
  Map<int32_t, RowMap<int32_t, TableData_Towerfloor>> byBattle;
  for (int32_t faction = 0; faction < kTowerFactionCount; ++faction) {
    const auto& [table, floors] = towers[static_cast<size_t>(faction)];
    auto inner = Index::RowsBy<int32_t>(floors, table, "mTowerBattleId",
                                        [](const TableData_Towerfloor& r) { return r.BattleID; });
    if (!inner) return inner.error();
    byBattle.try_add(faction, std::move(inner).value());
  }
  mTowerBattleId = std::move(byBattle);

  RowMap<int32_t, TableData_Towerfloor> last;
  for (int32_t faction = 0; faction < kTowerFactionCount; ++faction) {
    const auto& [table, floors] = towers[static_cast<size_t>(faction)];
    // The empty test must come first, since back() needs a row. One tower without floors fails the
    // whole step, so after a success FindLast has a row for every faction from 0 to 4.
    if (floors.empty() || !floors.back()) {
      return engine::Error("The table " + std::string(table) + ".csv has no row for mTowerLast");
    }
    // Chosen by position, not by the highest number: rows with FloorID 1, 3, 2 give floor 2.
    last.try_add(faction, floors.back());
  }
  mTowerLast = std::move(last);
  return engine::ok();
}

engine::Result<void> StageBattles(Group& group) {
  using TableData::TableData_Stagebattle;
  Rows<TableData_Stagebattle> battles;
  std::vector<std::string_view> tableOf;  // the table of each merged row, for failure messages
  auto append = [&battles, &tableOf](std::string_view table, const auto& loader) {
    for (const auto& row : Index::RowsOf(loader)) {
      // A null row is left out of both lists, which keeps them in step and lets the index loop
      // read row->Index without a test.
      if (!row) continue;
      battles.push_back(row);
      tableOf.push_back(table);
    }
  };
  // The order of these calls is the order of mStageBattle. With three rows in BattleCampaign and
  // two in BattleTower, tableOf[3] is "BattleTower".
  append("BattleCampaign", group.BattleCampaignTable);
  append("BattleTower", group.BattleTowerTable);
  append("BattleDungeon", group.BattleDungeonTable);
  append("BattleIdle", group.BattleIdleTable);
  append("BattleTutorial", group.BattleTutorialTable);
  append("BattleGuildboss", group.BattleGuildbossTable);
  append("BattleHardCampaign", group.BattleHardCampaignTable);
  // The list is set before its ids are checked, so a repeated id leaves it new while
  // mStageBattleIndex keeps its earlier content.
  mStageBattle = std::move(battles);

  // One id space across the seven tables; a repeated id names the table of its second row.
  RowMap<int32_t, TableData_Stagebattle> index;
  for (size_t i = 0; i < mStageBattle.size(); ++i) {
    const auto& row = mStageBattle[i];
    if (auto added = Index::Add(index, row->Index, row, tableOf[i], "mStageBattleIndex"); !added) {
      return added;
    }
  }
  mStageBattleIndex = std::move(index);
  return engine::ok();
}

}  // namespace Build

namespace Idle {
const TableData::TableData_Stageidle* Find(int32_t index) {
  return Index::RowOrNull(mStageIdle, index);
}
}  // namespace Idle

namespace Tower {

const Rows<TableData::TableData_Tower>& FindBasicAll() { return ListOrEmpty(mTowerBasic); }

// Looks up the faction's map, then the floor in it; the null test covers a faction such as 5.
const TableData::TableData_Towerfloor* Find(int32_t faction, int32_t floorId) {
  const auto* floors = mTowerFloorId.find(faction);
  return floors ? Index::RowOrNull(*floors, floorId) : nullptr;
}

const TableData::TableData_Towerfloor* FindByBattleID(int32_t faction, int32_t battleId) {
  const auto* floors = mTowerBattleId.find(faction);
  return floors ? Index::RowOrNull(*floors, battleId) : nullptr;
}

const TableData::TableData_Towerfloor* FindLast(int32_t faction) {
  return Index::RowOrNull(mTowerLast, faction);
}

}  // namespace Tower

}  // namespace TableManager
