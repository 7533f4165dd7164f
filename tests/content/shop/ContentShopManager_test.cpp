// The content shops' manager: a stock text placed by its arrangement row (or not placed), the
// reset prices and counters, and the three calls against the loopback game server with their
// replies applied in order: Enter rebuilds all six shops, Reset refills one, Purchase lowers one
// line and adds the equipment or the items; a refused call changes nothing.

#include "content/shop/ContentShopManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "content/campaign/StageManager.h"
#include "content/items/EquipManager.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"

namespace {

using gametest::Action;
using gametest::Area;
using Category = DefineContentShop::ContentShopCategoryType;
namespace D = ZKShare::Define;

// Shared state for the tests below: tables with six shops (NORMAL has two rows), a handful of
// goods slots and two quest gates, all loaded before a test body runs. The tests script a server
// reply with Answer, send a call, run Done() and then read the manager through Lines, SentIndex
// and the events list, which holds the order in which callbacks and events fired.
class ContentShopManagerTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    auto group = registrytest::MakeMinimalGroup();
    // The shops: "normal" in lower case first, so that only the exact "Normal" row counts resets.
    const std::pair<int32_t, const char*> shops[] = {
        {9, "normal"}, {10, "Normal"}, {20, "Guild"},  {30, "PveRanking"},
        {40, "Maze"},  {50, "Arena"},  {60, "Dismiss"}};
    // Row order matters. FindContentShop and the index sent by a reset take the first row whose
    // upper-cased name fits, so NORMAL resolves to 9, while the reset count is read from row 10.
    for (auto [index, name] : shops) {
      auto row = registrytest::AddRow(group->ContentShopTable);
      row->Index = index;
      row->ShopCatogoryId = name;
    }
    // Goods slots (index, sub-index, shop, badge, currency).
    const std::tuple<int32_t, int32_t, const char*, const char*, const char*> slots[] = {
        {1001, 2, "guild", "HOT;20", "star"}, {1002, 1, "Normal", "", ""},
        {1002, 2, "Normal", "", ""},          {1003, 1, "Maze", "", "gold"},
        {1004, 1, "market", "", ""},          {1005, 1, "normal", "SALE", "STAR"}};
    // The letter case is mixed on purpose: "guild" must still land in GUILD, and "star" and "STAR"
    // both read as STAR. An empty currency reads as GOLD. "market" fits no category, and 1001 has
    // a row for sub-index 2 but none for 9, which gives the placement test its failing cases.
    for (auto [index, sub, shop, badge, pay] : slots) {
      auto row = registrytest::AddRow(group->ContentShopArrangementTable);
      row->Index = index;
      row->SubIndex = sub;
      row->ShopCategoryID = shop;
      row->PackageBadge = badge;
      row->PayType = pay;
    }
    auto system = std::make_shared<TableData::TableData_Systembasic>();
    group->SystemBasicTable->List = {system};
    auto& basic = *system;
    // Start price, step and cap of the three shops whose price grows: 50 + 50 per reset, at most
    // 200. So 0, 1, 2 and 3 resets cost 50, 100, 150 and 200, and a fourth stays at 200 instead of
    // 250.
    basic.NormalShopRefresh = basic.GuildShopRefresh = basic.PveRankingShopRefresh = 50;
    basic.NormalShopRefresh_EXT_DIA = basic.GuildShopRefresh_EXT_DIA =
        basic.PveRankingShopRefresh_EXT_DIA = 50;
    basic.NormalShopRefresh_MAX_DIA = basic.GuildShopRefresh_MAX_DIA =
        basic.PveRankingShopRefresh_MAX_DIA = 200;
    // These three shops have one price and no step or cap. The values differ from each other so
    // that a mixed-up shop shows in the test, and 0 checks that a free reset is kept as 0.
    basic.LabyrinthShopRefresh = 70;
    basic.ArenaShopRefresh = 80;
    basic.DismissShopRefresh = 0;
    // Campaign stages 101..103 of chapter 1, and quest groups against them.
    for (int32_t s = 1; s <= 3; ++s) {
      auto row = registrytest::AddRow(group->StageTable);
      row->Index = 100 + s;
      row->ChapterID = 1;
      row->StageID = s;
      row->MappiontName = "1-" + std::to_string(s);
    }
    // A stage-clear group is met once its stage lies behind the current one.
    const std::pair<const char*, int32_t> gates[] = {{"GATE_OPEN", 101}, {"GATE_SHUT", 102}};
    // QuestID ties the group's step to its stage-clear row, so both must carry the same "_Q" text.
    // The number named count is the index of the stage to clear, stored in BattleID, not an
    // amount.
    for (auto [id, count] : gates) {
      auto step = registrytest::AddRow(group->QuestGroupTable);
      step->QuestGroupID = id;
      step->TYPE = "StageClear";
      step->QuestID = std::string(id) + "_Q";
      auto clear = registrytest::AddRow(group->QuestStageClearTable);
      clear->QuestID = std::string(id) + "_Q";
      clear->BattleID = count;
    }
    // Init comes after the last row is added, since it takes the finished group. If it fails, the
    // assertion leaves SetUp here, the test body is skipped and TearDown still runs.
    const auto init = TableManager::Init(group);
    ASSERT_TRUE(init.ok()) << init.error().message;
    resets_ = ContentShopManager::OnShopReset.add([this] { events.push_back("reset"); });
    refreshes_ = ContentShopManager::OnShopRefresh.add([this] { events.push_back("refresh"); });
  }
  void TearDown() override {
    // The handlers capture this fixture and the events outlive it. Left subscribed, they would
    // push into a destroyed list when a later test raises a reset or refresh.
    ContentShopManager::OnShopReset.remove(resets_);
    ContentShopManager::OnShopRefresh.remove(refreshes_);
    RequestTestOn::TearDown();
  }
  static ContentShopManager& shops() { return *ContentShopManager::Instance(); }
  // "index:subidx count currency badge/percent" of each line of the shop.
  static std::vector<std::string> Lines(Category category) {
    std::vector<std::string> out;
    for (const auto& l : shops().FindContentShopPackageList(category))
      out.push_back(std::to_string(l.index) + ":" + std::to_string(l.subidx) + " " +
                    std::to_string(l.purchaseCount) + " " + engine::enum_name(l.payType) + " " +
                    l.packageBadge + "/" + std::to_string(l.badgePercent));
    return out;
  }
  // Builds one member of a JSON object, without the outer braces, so that it can follow other
  // members after a comma. {"a", "b"} becomes "goods":["a","b"] and {} becomes "goods":[]. The
  // texts are not escaped, so they must hold no quotes or backslashes.
  static std::string Goods(const std::vector<const char*>& texts) {
    std::string out = R"("goods":[)";
    for (size_t i = 0; i < texts.size(); ++i)
      out += (i ? ",\"" : "\"") + std::string(texts[i]) + "\"";
    return out + "]";
  }

  // The index field of the last request.
  std::string SentIndex() const {
    // Needs at least one request already received, because back() on an empty list is undefined. A
    // request without an index field gives "-", which no expected index equals.
    const auto got = game_.requests();
    for (const auto& [name, value] : got.back().fields)
      if (name == "index") return value;
    return "-";
  }

  std::vector<std::string> events;

 private:
  // Value-initialised because TearDown passes both to remove even when SetUp stopped before it
  // subscribed.
  engine::Connection resets_{}, refreshes_{};
};

TEST_F(ContentShopManagerTest, AStockTextIsPlacedByItsArrangementRow) {
  struct Case {
    const char* text;
    std::optional<Category> forced;
    const char* placed;  // "shop index:subidx count currency badge/percent wealth id amount price"
  };
  // The seven fields are index, sub-index, count, wealth, table id, amount and price. Shop,
  // currency and badge come from the arrangement row: "1001;2;1;1;50001;10;300" finds row 1001:2,
  // hence GUILD, STAR and "HOT;20" split into HOT and 20. A badge without a number, such as
  // "SALE", has percent 0. A forced category replaces the row's shop name, so 1004 fits ARENA
  // although "market" fits nothing.
  const Case cases[] = {
      {"1001;2;1;1;50001;10;300", std::nullopt, "GUILD 1001:2 1 STAR HOT/20 1 50001 10 300"},
      {"1002;1;5;2;7;1;40", std::nullopt, "NORMAL 1002:1 5 GOLD /0 2 7 1 40"},
      {"1005;1;1;0;2;100;9", std::nullopt, "NORMAL 1005:1 1 STAR SALE/0 0 2 100 9"},
      {"1004;1;1;1;1;1;1", std::nullopt, "-"},  // a shop no category names
      {"1004;1;1;1;1;1;1", Category::ARENA, "ARENA 1004:1 1 GOLD /0 1 1 1 1"},
      {"1001;9;1;1;1;1;1", std::nullopt, "-"},           // no arrangement row
      {"1001;2;1;1;50001;10", std::nullopt, "-"},        // six fields
      {"1001;2;one;1;50001;10;300", std::nullopt, "-"},  // not a number
      {"", std::nullopt, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto line = ContentShopManager::ReadLine(c.text, c.forced);
    const std::string placed =
        !line ? "-"
              : engine::enum_name(line->contentShopCategoryType) + " " +
                    std::to_string(line->index) + ":" + std::to_string(line->subidx) + " " +
                    std::to_string(line->purchaseCount) + " " + engine::enum_name(line->payType) +
                    " " + line->packageBadge + "/" + std::to_string(line->badgePercent) + " " +
                    std::to_string(engine::to_underlying(line->wealth)) + " " +
                    std::to_string(line->tableId) + " " + std::to_string(line->itemCount) + " " +
                    std::to_string(line->price);
    EXPECT_EQ(placed, c.placed);
  }
}

TEST_F(ContentShopManagerTest, EnterRebuildsEveryShopAndTakesTheExactShopsResetCounts) {
  EXPECT_TRUE(Lines(Category::NORMAL).empty());
  // The unplaceable 1004 line and the text "broken" stand among good ones: 1003 comes after 1004
  // and must still reach MAZE, so a bad text costs its own line and not the rest of the reply.
  Answer(
      Area::ContentShop, Action::Enter,
      R"("resetcnts":[{"index":9,"resetcnt":7},{"index":10,"resetcnt":2},{"index":30,"resetcnt":4}],)" +
          Goods({"1001;2;1;1;50001;10;300", "1002;1;5;2;7;1;40", "1004;1;1;1;1;1;1",
                 "1003;1;2;1;8;1;60", "broken"}));
  int called = 0;
  shops().Send_ShopEnter([&] { ++called; });
  Done();
  const auto got = game_.requests();
  ASSERT_EQ(got.back().path, "/ContentShop/Enter");
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Lines(Category::GUILD), std::vector<std::string>{"1001:2 1 STAR HOT/20"});
  EXPECT_EQ(Lines(Category::NORMAL), std::vector<std::string>{"1002:1 5 GOLD /0"});
  EXPECT_EQ(Lines(Category::MAZE), std::vector<std::string>{"1003:1 2 GOLD /0"});
  for (Category empty : {Category::ARENA, Category::DISMISS, Category::PVERANKING})
    EXPECT_TRUE(Lines(empty).empty()) << engine::enum_name(empty);
  // Only the exact "Normal" row's count; the guild has no entry.
  EXPECT_EQ(shops().GetResetCount(Category::NORMAL), 2);
  EXPECT_EQ(shops().GetResetCount(Category::GUILD), 0);
  EXPECT_EQ(shops().GetResetCount(Category::PVERANKING), 4);
  // From the counts just taken: NORMAL 50 + 2 * 50 = 150, GUILD 50 with no resets, and PVERANKING
  // 50 + 4 * 50 = 250, held at the cap of 200.
  EXPECT_EQ(shops().GetNormalShopResetCost(), 150);
  EXPECT_EQ(shops().GetGuildShopResetCost(), 50);
  EXPECT_EQ(shops().GetPveShopResetCost(), 200);
  // A second Enter rebuilds every list.
  Answer(Area::ContentShop, Action::Enter, Goods({"1003;1;9;1;8;1;60"}));
  shops().Send_ShopEnter();
  Done();
  EXPECT_TRUE(Lines(Category::GUILD).empty());
  EXPECT_EQ(Lines(Category::MAZE), std::vector<std::string>{"1003:1 9 GOLD /0"});
  // The second reply has no resetcnts, so the earlier count of 2 must fall back to 0 and not
  // linger.
  EXPECT_EQ(shops().GetResetCount(Category::NORMAL), 0);
}

TEST_F(ContentShopManagerTest, AResetRefillsItsShopAndRaisesTheGrowingPrice) {
  Answer(Area::ContentShop, Action::Enter, Goods({"1002;1;5;2;7;1;40", "1001;2;1;1;50001;10;300"}));
  shops().Send_ShopEnter();
  Done();
  // The prices after 0..4 resets of NORMAL: the reset's lines all land in NORMAL.
  std::vector<int32_t> prices = {shops().GetNormalShopResetCost()};
  // The goods name slots arranged for the guild and the maze, to show that a reset files them
  // under the shop it was sent for. The star balance drops by one per round, 900 to 897, so the
  // last check proves the latest reply's currency was applied.
  for (int i = 0; i < 4; ++i) {
    Answer(Area::ContentShop, Action::Reset,
           R"("currency":{"gold":10,"star":)" + std::to_string(900 - i) + "}," +
               Goods({"1001;2;3;1;50001;10;300", "1003;1;1;1;8;1;60"}));
    shops().Send_ShopReset(Category::NORMAL);
    Done();
    prices.push_back(shops().GetNormalShopResetCost());
  }
  EXPECT_EQ(prices, (std::vector<int32_t>{50, 100, 150, 200, 200}));
  EXPECT_EQ(game_.requests().back().path, "/ContentShop/Reset");
  // The first row whose name upper-cased is the shop's: the lower-case "normal" row.
  EXPECT_EQ(SentIndex(), "9");
  // Two lines after four replies: a reset replaces the shop's list and does not append to it. The
  // 1002 line from Enter is gone too, and GUILD keeps its own 1001 line with count 1, not 3.
  EXPECT_EQ(Lines(Category::NORMAL),
            (std::vector<std::string>{"1001:2 3 STAR HOT/20", "1003:1 1 GOLD /0"}));
  EXPECT_EQ(Lines(Category::GUILD), std::vector<std::string>{"1001:2 1 STAR HOT/20"});
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->star, 897);
  EXPECT_EQ(events, (std::vector<std::string>{"reset", "reset", "reset", "reset"}));
  // The fixed-price shops keep no counter.
  const std::tuple<Category, int32_t, const char*> fixed[] = {
      {Category::MAZE, 70, "40"}, {Category::ARENA, 80, "50"}, {Category::DISMISS, 0, "60"}};
  for (auto [category, price, index] : fixed) {
    Answer(Area::ContentShop, Action::Reset, Goods({}));
    shops().Send_ShopReset(category);
    Done();
    EXPECT_EQ(SentIndex(), index);
    EXPECT_EQ(shops().GetResetCount(category), 0);
    EXPECT_EQ(shops().GetResetCost(category), price);
  }
  // A refused reset changes nothing.
  events.clear();
  game_.answer_result(Area::ContentShop, Action::Reset, 5);
  shops().Send_ShopReset(Category::NORMAL);
  Done();
  EXPECT_EQ(shops().GetResetCount(Category::NORMAL), 4);
  EXPECT_EQ(Lines(Category::NORMAL).size(), 2u);
  EXPECT_TRUE(events.empty());
}

TEST_F(ContentShopManagerTest, APurchaseLowersItsLineAndAddsTheEquipmentOrTheItems) {
  // Two lines share index 1002 and differ in sub-index, with 1005 between them. Purchase is given
  // the index alone, so this layout shows which of the two it lowers.
  Answer(Area::ContentShop, Action::Enter,
         Goods({"1002;1;1;2;7;1;40", "1005;1;2;1;9;3;5", "1002;2;4;2;7;1;40"}));
  shops().Send_ShopEnter();
  Done();
  // Taken before the purchase, so the checks count added pieces and do not depend on what the
  // login brought.
  const size_t pieces = EquipManager::Instance()->GetEquipList()->size();
  std::vector<int32_t> ids;
  Answer(Area::ContentShop, Action::Purchase, R"("newequipid":77,"newbonusid":3)");
  shops().Send_Purchase(Category::NORMAL, 1002, [&](int32_t id) {
    ids.push_back(id);
    events.push_back("callback");
  });
  Done();
  EXPECT_EQ(game_.requests().back().path, "/ContentShop/Purchase");
  EXPECT_EQ(SentIndex(), "1002");
  // The first line of the index, whatever its sub-index.
  EXPECT_EQ(
      Lines(Category::NORMAL),
      (std::vector<std::string>{"1002:1 0 GOLD /0", "1005:1 2 STAR SALE/0", "1002:2 4 GOLD /0"}));
  ASSERT_EQ(EquipManager::Instance()->GetEquipList()->size(), pieces + 1);
  const auto& piece = EquipManager::Instance()->GetEquipList()->back();
  EXPECT_EQ(piece->equipid, 77);
  // The reply carries no table id: 7 is the fifth field of the bought line "1002;1;1;2;7;1;40".
  // The equipment id and bonus id come from the reply.
  EXPECT_EQ(piece->tableid, 7);
  EXPECT_EQ(piece->bonusid, 3);
  EXPECT_EQ(piece->lv, 0);
  EXPECT_EQ(ids, std::vector<int32_t>{77});
  // The caller's callback runs before the refresh event, so refresh handlers run after the caller
  // has been given the new id.
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "refresh"}));

  // Goods that are no equipment: the callback has 0 and no piece is added.
  Answer(Area::ContentShop, Action::Purchase, R"("newequipid":0)");
  shops().Send_Purchase(Category::NORMAL, 1005, [&](int32_t id) { ids.push_back(id); });
  Done();
  EXPECT_EQ(ids, (std::vector<int32_t>{77, 0}));
  EXPECT_EQ(EquipManager::Instance()->GetEquipList()->size(), pieces + 1);
  EXPECT_EQ(Lines(Category::NORMAL)[1], "1005:1 1 STAR SALE/0");

  // A refused purchase keeps the count and calls nothing back.
  game_.answer_result(Area::ContentShop, Action::Purchase, 5);
  shops().Send_Purchase(Category::NORMAL, 1005, [&](int32_t id) { ids.push_back(id); });
  Done();
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_EQ(Lines(Category::NORMAL)[1], "1005:1 1 STAR SALE/0");
}

TEST_F(ContentShopManagerTest, FindContentShopAndTheUnlockCheck) {
  EXPECT_EQ(ContentShopManager::FindContentShop(Category::NORMAL).Index, 9);
  EXPECT_EQ(ContentShopManager::FindContentShop(Category::PVERANKING).Index, 30);
  // A category without a shop row still yields a readable row, with Index 0.
  EXPECT_EQ(ContentShopManager::FindContentShop(Category::Null).Index, 0);
  AccountManager::Instance()->UpdateCampaign(0, "1-2");  // stage 102
  // The account stands at stage 102. GATE_OPEN asks for 101, which lies behind it; GATE_SHUT asks
  // for 102, and the current stage does not count as cleared. Blanks around the id are ignored,
  // while an unknown or empty id stays locked.
  const std::pair<const char*, bool> gates[] = {{"GATE_OPEN", true},
                                                {" GATE_OPEN ", true},
                                                {"GATE_SHUT", false},
                                                {"NO_GROUP", false},
                                                {"", false}};
  for (auto [group, open] : gates)
    EXPECT_EQ(ContentShopManager::IsUnlockCheckByQuestGroupId(group), open) << group;
}

}  // namespace
