// What the battle results read of the contents: the quest state request and the boards its reply
// stores, the visit report, the ranked PvE's tries left, the dungeon's tile kind and row, and the
// arena's world-arena opponent tiers and the housing's effect values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../LookupFixture.h"
#include "../RequestFixture.h"
#include "../housing/HousingEffectRows.h"
#include "content/arena/ArenaManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/housing/HousingManager.h"
#include "content/items/ItemManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/quest/QuestManager.h"
#include "core/TimeManager.h"
#include "engine/core/world.h"
#include "model/define/HeroRecords.h"
#include "net/protocol/QuestRecords.h"
#include "support/SingletonWorld.h"
#include "tables/TableManager.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/DungeonTables.h"

namespace {

using gametest::Action;
using gametest::Area;

// The table's daily list holds quests 3 and 101 to 103, the weekly list quest 9.
class QuestRequest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    // The base set-up comes first because LogIn at the end talks to game_, which belongs to the
    // base fixture.
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Both board lists have to be in the group before TableManager::Init takes it. The listed
    // order matters too: 3 stands first, so the tests below find it at position 0 of the daily
    // board.
    registrytest::AddBoardQuests(*group, "DAILY", {3, 101, 102, 103});
    registrytest::AddBoardQuests(*group, "WEEKLY", {9});
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
  }
};

// The callback itself looks at the manager, so the test sees the state at the moment of the call
// and not merely after it. The second half repeats the request with a failing result and compares
// against what the first reply left behind.
TEST_F(QuestRequest, TheReplysBoardsAreStoredBeforeTheCallbackAndAFailureCallsNobody) {
  // The reply is prepared before the request is sent, and the results are read after Done().
  Answer(Area::Quest, Action::Enter,
         R"("daily":{"point":5,"list":[{"index":3,"score":1}]},"weekly":{"point":9},"main":[{}])");
  QuestManager* quests = QuestManager::Instance();
  int raised = 0;
  quests->OnQuestUpdated.add([&] { ++raised; });
  int called = 0;
  bool storedFirst = false;
  quests->Send_EnterQuest([&] {
    ++called;
    // This tells something about the order because it is read inside the callback; the same check
    // after Done() would also pass if the board were stored later.
    storedFirst = quests->m_DailyQuest != nullptr;
  });
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(storedFirst);
  EXPECT_EQ(raised, 1);
  ASSERT_NE(quests->m_DailyQuest, nullptr);
  EXPECT_EQ(quests->m_DailyQuest->point, 5);
  // The reply names quest 3 alone, yet position 0 is certain only because the table lists 3 ahead
  // of 101 to 103.
  EXPECT_EQ((*quests->m_DailyQuest->list)[0]->index, 3);
  EXPECT_EQ(quests->m_WeeklyQuest->point, 9);
  // An empty object in the reply's main array still counts as one line.
  EXPECT_EQ(quests->m_MainQuest->size(), 1u);
  EXPECT_EQ(game_.requests().back().path, "/Quest/Enter");

  // From here Enter answers with a result code in place of the boards. The count stays at 1 and
  // the points stay at 5, so a failed request leaves the earlier board as it was.
  game_.answer_result(Area::Quest, Action::Enter, 5);
  quests->Send_EnterQuest([&] { ++called; });
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(quests->m_DailyQuest->point, 5);
}

// The reply is out of order, names 999, which the table lacks, and names 101 twice. Walking the
// table's list instead of the reply drops 999, gives 3 and 102 a score of 0, and keeps the first
// score of 101, which is 1 and not 7.
TEST_F(QuestRequest, BoardsKeepOneRowPerTableQuestInTableOrder) {
  Answer(
      Area::Quest, Action::Enter,
      R"("daily":{"list":[{"index":103,"score":5},{"index":999,"score":2},{"index":101,"score":1},)"
      R"({"index":101,"score":7}]})");
  QuestManager* quests = QuestManager::Instance();
  // A null callback is allowed here: the boards are stored all the same.
  quests->Send_EnterQuest(nullptr);
  Done();
  // Flattening the rows to pairs lets one comparison check their number, order, indices and scores
  // together.
  std::vector<std::pair<int32_t, int32_t>> daily;
  for (const auto& row : *quests->m_DailyQuest->list) daily.emplace_back(row->index, row->score);
  EXPECT_EQ(daily,
            (std::vector<std::pair<int32_t, int32_t>>{{3, 0}, {101, 1}, {102, 0}, {103, 5}}));
  // A reply without a weekly board gives the table's rows with score 0.
  ASSERT_NE(quests->m_WeeklyQuest, nullptr);
  // The size is asserted, not just expected, because the next two checks index into the list.
  ASSERT_EQ(quests->m_WeeklyQuest->list->size(), 1u);
  EXPECT_EQ((*quests->m_WeeklyQuest->list)[0]->index, 9);
  EXPECT_EQ((*quests->m_WeeklyQuest->list)[0]->score, 0);
}

TEST_F(QuestRequest, AVisitReportsItsPlaceAndCallsBackOnlyOnSuccess) {
  QuestManager* quests = QuestManager::Instance();
  int called = 0;
  quests->Send_VisitSite([&] { ++called; }, "Community");
  Done();
  EXPECT_EQ(called, 1);
  // The request list is held in a local so that the typed pointer taken from its last entry can be
  // read over several lines.
  const std::vector<gametest::ServerRequest> sent = game_.requests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().path, "/Quest/VisitSite");
  const auto* req = sent.back().as<ServerProtocol::ReqQuestVisitSite>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->sitename, "Community");

  // The same visit with a failing result must leave the count at 1.
  game_.answer_result(Area::Quest, Action::VisitSite, 5);
  quests->Send_VisitSite([&] { ++called; }, "Community");
  Done();
  EXPECT_EQ(called, 1);
}

// The ranked PvE manager lives on a scene object: the lookups run in a world of their own.
class ResultLookups : public contenttest::LookupTest {
 protected:
  void SetUp() override {
    LookupTest::SetUp();
    // The world runs on a manual time source, so its time does not follow the real clock.
    world_ = std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>());
  }
  void TearDown() override {
    // The base is torn down while the world still exists; the world is handed to ReleaseWorld
    // last.
    LookupTest::TearDown();
    testsupport::SingletonWorld::ReleaseWorld(world_);
  }
  std::unique_ptr<engine::World> world_;
};

// Three days of one free try a day, spent down to `free` left.
void RankedPveFreeTries(int32_t free) {
  auto info = std::make_shared<ServerProtocol::ResPveRankingEnter>();
  const engine::DateTime now = *engine::DateTime::from_fields(2024, 3, 1, 12, 0, 0);
  // The manager's clock is set to the same moment the start is counted back from, which makes the
  // span exactly three days.
  TimeManager::Instance()->SetBaseTime(now);
  info->pvefreex = now.add(-engine::TimeSpan::from_days(3));
  info->pvefreey = 3 - free;
  PveRankingManager::Instance()->currentInfo = info;
}

// One try a day over three days gives 3, which stays below the maximum of 5, so the maximum does
// not shape the results here.
void RankedPveTryConfig(TableData::TableGroup& group) {
  const std::pair<const char*, const char*> tries[] = {{"PveRank.TryCount", "1"},
                                                       {"PveRank.TryCount.Max", "5"}};
  for (const auto& [name, value] : tries) {
    auto config = registrytest::AddRow(group.ConfigTable);
    config->Name = name;
    config->Value = value;
  }
}

TEST_F(ResultLookups, RankedPveTriesAreTheTicketsOwnedPlusTheFreeChallenges) {
  auto config = registrytest::AddRow(group->ConfigTable);
  config->Name = "PveRank.TicketID";
  config->Value = "901";
  RankedPveTryConfig(*group);
  InitOk();
  struct Case {
    int32_t tickets, free, left;
  };
  // Tickets and free tries are added without raising a negative free count to zero: 2 tickets and
  // -1 free leave 1. The case of 0 and 3 shows that free tries count without a ticket.
  for (const Case& c : {Case{0, 0, 0}, {2, 0, 2}, {0, 3, 3}, {2, 1, 3}, {2, -1, 1}}) {
    ZKShare::Define::SItem item;
    item.tableid = 901;
    item.count = c.tickets;
    // The item list of the previous case is replaced, otherwise its tickets would add to this
    // one's.
    ItemManager::Instance()->SetItemList(MakeSharedList<Shared<ZKShare::Define::SItem>>(
        {std::make_shared<ZKShare::Define::SItem>(item)}));
    RankedPveFreeTries(c.free);
    EXPECT_EQ(PveRankingManager::Instance()->GetLeftTryCount(), c.left)
        << c.tickets << " " << c.free;
  }
}

// No row names a ticket item, so that part of the sum is 0 and the 3 - 1 = 2 free tries remain.
TEST_F(ResultLookups, WithoutATicketConfigurationOnlyTheFreeChallengesCount) {
  RankedPveTryConfig(*group);
  InitOk();
  RankedPveFreeTries(2);
  EXPECT_EQ(PveRankingManager::Instance()->GetLeftTryCount(), 2);
}

// The tile kind is found in steps: dungeon 8 and position (2, 3) lead to tile 5, and the text
// "BattleBoss" of that tile's row becomes the enum value. A break in any of these links would lose
// the boss.
TEST_F(ResultLookups, TheDungeonTellsItsBossTileAndItsRow) {
  auto row = registrytest::AddRow(group->DungeonTable);
  row->DungeonID = 8, row->WallKeyUse = true;
  auto map = registrytest::AddRow(group->DungeonMapTable);
  map->DungeonID = 8, map->PositionX = 2, map->PositionY = 3, map->TileID = 5;
  auto tile = registrytest::AddRow(group->DungeonTileTable);
  tile->Index = 5, tile->TileType = "BattleBoss";
  InitOk();
  DungeonManager* dungeon = DungeonManager::Instance();
  // Before a dungeon is chosen the row is null, while the tile kind falls back to NORMAL, so
  // callers need a null check for the first but not for the second.
  EXPECT_EQ(dungeon->GetCurrDungeonData(), nullptr);
  EXPECT_EQ(dungeon->GetTileType(), DefineDungeon::TILETYPE::NORMAL);
  dungeon->m_dungeonID = 8;
  dungeon->m_playerPoint = {2, 3};
  ASSERT_NE(dungeon->GetCurrDungeonData(), nullptr);
  EXPECT_TRUE(dungeon->GetCurrDungeonData()->WallKeyUse);
  EXPECT_EQ(dungeon->GetTileType(), DefineDungeon::TILETYPE::BATTLEBOSS);
}

TEST_F(ResultLookups, OpponentTiersAndHousingEffectsAreAbsentUntilStored) {
  housingtest::AddEffectCaps(*group, 100.0f);
  InitOk();
  ArenaManager* arena = ArenaManager::Instance();
  // With no arena info stored the tier is -1, which keeps "unknown" apart from a real tier such as
  // the 2 below.
  EXPECT_EQ(arena->GetWorldArenaTargetTier(5), -1);
  arena->currentWorldArenaInfo = std::make_shared<ServerProtocol::ResWorldArenaEnter>();
  auto target = std::make_shared<ZKShare::Define::SWorldArenaTarget>();
  target->playerid = 5, target->tier = 2;
  arena->currentWorldArenaInfo->targets = MakeSharedList({target});
  EXPECT_EQ(arena->GetWorldArenaTargetTier(5), 2);
  HousingManager* housing = HousingManager::Instance();
  using Effect = ZKShare::Define::ContentEffectType;
  EXPECT_EQ(housing->GetEffect_Value(Effect::Arena_Reward_Gold), 0);
  // The value 12.9 lies under the 100 passed for the caps and comes back as 12: the fraction is
  // cut off, not rounded to 13.
  housingtest::SetEffect(Effect::Arena_Reward_Gold, 12.9f);
  EXPECT_EQ(housing->GetEffect_Value(Effect::Arena_Reward_Gold), 12);
}

}  // namespace
