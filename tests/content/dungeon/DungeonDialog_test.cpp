// The dungeon's dialogue groups and their triggers: the lines read from the dialogue rows, the
// triggers met at entry that are never registered, the groups shown once when their trigger is
// met; the client-side judgement of the dungeon triggers; and the developer console's table
// check.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "content/dungeon/DungeonManager.h"
#include "model/content/events/TriggerData.h"

namespace {

using namespace dungeontest;

class DungeonDialogs : public DungeonRequests {
 protected:
  // "type:text" of each line shown, or none.
  std::optional<std::vector<std::string>> Shown(bool& isEnter) {
    const std::optional<std::vector<DialogData>> dialog = dungeon().CheckDialog(isEnter);
    if (!dialog) return std::nullopt;
    std::vector<std::string> out;
    for (const DialogData& line : *dialog)
      out.push_back(std::string(engine::enum_name(line.dialogType)) + ":" + line.localizeKey);
    return out;
  }
};

TEST_F(DungeonDialogs, TheFirstEntryShowsItsGroupOnceAndAProgressGroupWaitsForItsPercent) {
  Start();
  // Group 2's trigger (0 percent) was met at entry: never registered.
  std::vector<int32_t> waiting;
  for (const auto& [group, trigger] : dungeon().m_triggerDic) waiting.push_back(group);
  EXPECT_EQ(waiting, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(dungeon().m_dialogDic.size(), 3u);

  bool isEnter = false;
  EXPECT_TRUE(dungeon().IsShowDialog());
  EXPECT_EQ(Shown(isEnter), (std::vector<std::string>{"LEFT:hello", "TITLE:title"}));
  EXPECT_TRUE(isEnter);
  EXPECT_FALSE(dungeon().IsShowDialog());
  EXPECT_EQ(Shown(isEnter), std::nullopt);
  EXPECT_FALSE(isEnter);

  // Group 3 starts at 50 percent with its second line's trigger; its first line has none.
  dungeon().UpdateProcessPercent(1, 50.0f);
  EXPECT_TRUE(dungeon().IsShowDialog());
  EXPECT_EQ(Shown(isEnter), (std::vector<std::string>{"RIGHT:half-a", "RIGHT:half-b"}));
  EXPECT_FALSE(isEnter);
  EXPECT_TRUE(dungeon().m_triggerDic.empty());
}

TEST_F(DungeonDialogs, AContinuedRunPastItsPercentsShowsNothing) {
  dungeon().m_dungeonID = 1;
  dungeon().m_dungeonProgressDic[1] = 60.0f;
  Answer(Area::Dungeon, Action::ExploreContinue, R"("play":{"dungeonid":1})");
  dungeon().Send_DungeonExploreContinue(nullptr);
  Done();
  std::vector<int32_t> waiting;
  for (const auto& [group, trigger] : dungeon().m_triggerDic) waiting.push_back(group);
  EXPECT_EQ(waiting, (std::vector<int32_t>{1}));  // an enter trigger is always registered
  bool isEnter = true;
  EXPECT_FALSE(dungeon().IsShowDialog());  // "First", but 60 percent explored
  EXPECT_EQ(Shown(isEnter), std::nullopt);
  EXPECT_FALSE(isEnter);
  // A dungeon without dialogue rows has none.
  dungeon().InitTriggerDialog(2);
  EXPECT_TRUE(dungeon().m_dialogDic.empty());
  EXPECT_TRUE(dungeon().m_triggerDic.empty());
}

TEST(DungeonTriggers, TheDungeonKindsCompareTheInstalledPercents) {
  struct Case {
    const char* trigger;
    float progress, reward;
    bool met;
  };
  const Case cases[] = {
      {"DUNGEONENTER;1;First", 0, 0, true},
      {"DUNGEONENTER;1;First", 5, 0, false},
      {"DUNGEONENTER;1;Any", 50, 0, true},
      {"DUNGEONENTER;1;Other", 0, 0, false},
      {"DUNGEONENTER;1", 0, 0, false},
      {"DUNGEONPROGRESS;1;50", 50, 0, true},
      {"DUNGEONPROGRESS;1;50", 49.5f, 100, false},
      {"DUNGEONCONDITIONREWARDFIND;1;50", 0, 50, true},
      {"DUNGEONCONDITIONREWARDFIND;1;50", 100, 40, false},
      {"DUNGEONFIND;1;50", 30, 10, true},  // 2 x 30 - 10
      {"DUNGEONFIND;1;1", 20, 50, false},  // below 0 reads 0
      {"DUNGEONFIND;1;0", 20, 50, true},
      {"DUNGEONPROGRESS;2;10", 50, 50, false},  // dungeon 2 has 0 percent
      {"DUNGEONPROGRESS;x;10", 50, 50, false},
      {"DUNGEONPROGRESS;1", 50, 50, false},
      {"DUNGEONPROGRESS;1;5a", 50, 50, false},
      {"GOLD;1;1", 50, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trigger << " " << c.progress << " " << c.reward);
    DefineEvent::Hooks().progress = [&c](int32_t id) { return id == 1 ? c.progress : 0.0f; };
    DefineEvent::Hooks().conditionReward = [&c](int32_t id) { return id == 1 ? c.reward : 0.0f; };
    EXPECT_EQ(DefineEvent::TriggerData(c.trigger, {}).IsClearTriggerClientSelf(), c.met);
  }
  // Without installed percents every dungeon reads 0.
  DefineEvent::Hooks().progress = nullptr;
  DefineEvent::Hooks().conditionReward = nullptr;
  EXPECT_TRUE(DefineEvent::TriggerData("DUNGEONENTER;1;First", {}).IsClearTriggerClientSelf());
  EXPECT_FALSE(DefineEvent::TriggerData("DUNGEONPROGRESS;1;1", {}).IsClearTriggerClientSelf());
}

TEST_F(DungeonDialogs, TheTableCheckReportsDrawnTilesAndBattleTilesWithoutAGroup) {
  const DungeonDebugReport report = DungeonManager::DebugDungeon();
  // Tile ids are read from 1 up to the first missing one (8), so the drawn tile 9 is not seen.
  EXPECT_TRUE(report.randomTileIds.empty());
  EXPECT_EQ(report.groupTileIds, (std::vector<int32_t>{2, 3}));
  ASSERT_EQ(report.dungeons.size(), 2u);
  const DungeonDebugReport::Dungeon& first = report.dungeons[0];
  EXPECT_EQ(first.dungeonID, 1);
  EXPECT_EQ(first.randomTiles, (std::vector<std::string>{"9", "5"}));
  EXPECT_EQ(first.randomTileCountSum, 5);
  EXPECT_EQ(first.randomMapTileCount, 0);
  // The battle tile's group 0 names no level; the boss tile's group 1 does.
  EXPECT_EQ(first.ungroupedTiles, (std::vector<GridPoint>{{1, 0}}));
  EXPECT_TRUE(report.dungeons[1].ungroupedTiles.empty());
  EXPECT_EQ(report.ToText(),
            "dungeon 1: 2 drawn tiles, counts sum 5, 0 drawn map tiles, without a group: 1_0\n"
            "dungeon 2: 2 drawn tiles, counts sum 5, 0 drawn map tiles\n");
}

}  // namespace
