// The automatic dispatch against the loopback game server, worked through the UI driver from the
// bounty board (with the VIP row that allows it): every offered quest the automatic pick can fill
// is listed, the most stars first, with heroes no earlier quest took; unticked quests are not
// sent and their heroes are freed; a failed dispatch and closing by the back key leave no hero
// reserved; a team quest ends with its support hero, sent as "player.hero".

#include "screens/bounty/BountyAutoDispatchPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/heroes/HeroManager.h"
#include "engine/ui/driver.h"
#include "net/NetTestSupport.h"
#include "screens/bounty/BountyPopup.h"
#include "screens/bounty/BountyScreensTest.h"
#include "support/TableGroups.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using BountyType = DefineBounty::BOUNTY_TYPE;
using Ids = std::vector<int32_t>;

TEST(BountyAutoQuestCount, TheGradeCountTurnsGreenOnceItReachesTheNeed) {
  struct Case {
    int32_t count, need;
    const char* text;
  } cases[] = {{0, 2, "0/2"},
               {1, 2, "1/2"},
               {2, 2, "<color=#84c605>2</color>/2"},
               {3, 2, "<color=#84c605>3</color>/2"},
               {0, 0, "<color=#84c605>0</color>/0"}};
  for (const Case& c : cases)
    EXPECT_EQ(BountyAutoQuestEntity::RequireCountText(c.count, c.need), c.text) << c.text;
}

// Quest rows besides the fixture's (1: solo 3 stars, 2: team 4 stars): 3 solo of 6 stars and
// 4 solo of 5 stars, one hero of the grade needed each, all [faction1, faction1, faction2].
// Roster, in its order, every hero of grade 10 and a unit of its own: 1 to 6 of faction 1,
// 7 to 9 of faction 2. The automatic pick walks the roster from its end.
class BountyAutoDispatchTest : public bountytest::BountyScreensTest {
 protected:
  void AddTables(TableData::TableGroup& group) override {
    for (auto [index, star] : {std::tuple{3, 6}, std::tuple{4, 5}}) {
      auto row = registrytest::AddRow(group.BountyQuestTable);
      row->Index = index;
      row->BountyType = "SOLO";
      row->Star = star;
      row->StarUnitQty = 1;
      row->Faction1Qty = 2;
      row->Faction2Qty = 1;
      row->Reward = "CURRENCY,GOLD,1000";
      row->SpendTime = 6;
    }
    for (int32_t unitId : {100, 101, 102, 103, 104, 105, 200, 201, 202, 203}) {
      auto unit = registrytest::AddRow(group.UnitBaseTable);
      unit->Index = unit->ID = unitId;
      unit->UnitType = "HERO";
      unit->Enable = true;
      unit->FactionID = unitId / 100;
    }
    AllowAutoFill(group);
  }
  void SetUp() override {
    BountyScreensTest::SetUp();
    std::vector<Shared<D::SHero>> roster;
    for (int32_t id = 1; id <= 9; ++id) {
      auto h = std::make_shared<D::SHero>();
      h->heroid = id;
      h->tableid = id <= 6 ? 99 + id : 193 + id;
      h->grade = 10;
      h->level = 30 - id;  // the roster sorts by level, highest first: ids in order
      roster.push_back(h);
    }
    HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<D::SHero>>>(roster));
  }

  static BountyManager& bounty() { return *BountyManager::Instance(); }

  // The board: solo quests 11 (3 stars), 12 (3 stars, away), 13 (6 stars), 14 (5 stars),
  // 15 (3 stars); team quest 21 (4 stars) and the support hero 77 of player 9001 (faction 2).
  BountyPopup* OpenBoard() {
    const std::string quest = R"("faction1":1,"faction2":2,"expire":"2024-03-02T12:00:00")";
    return BountyScreensTest::OpenBoard(
        R"("level":2,"quests":[)"
        R"({"id":11,"index":1,)" +
        quest + "}," +
        R"({"id":12,"index":1,"dispatchids":["9001.5"],"finish":"2024-03-01T16:00:00",)" + quest +
        "}," + R"({"id":13,"index":3,)" + quest + "}," + R"({"id":14,"index":4,)" + quest + "}," +
        R"({"id":15,"index":1,)" + quest + "}," + R"({"id":21,"index":2,)" + quest + "}]," +
        R"("supporters":[{"heroid":77,"playerid":9001,"tableid":203,"grade":16,"nickname":"Ann"}])");
  }
  // Opens the board, and the automatic dispatch of the tab of `kind`.
  BountyAutoDispatchPopup* OpenAuto(BountyType kind) {
    board = OpenBoard();
    if (!board) return nullptr;
    if (kind == BountyType::TEAM) {
      EXPECT_TRUE(drv::click(board->m_unSelectButtons[1].get()));
    }
    EXPECT_TRUE(drv::visible(&board->m_autoDispatchButton->object()));
    EXPECT_TRUE(drv::click(&board->m_autoDispatchButton->object()));
    return GuiManager::Instance()->Find<BountyAutoDispatchPopup>();
  }
  // The list's rows from the top.
  static std::vector<BountyAutoQuestEntity*> Rows(BountyAutoDispatchPopup& popup) {
    std::vector<std::pair<float, BountyAutoQuestEntity*>> rows;
    for (const auto& row : popup.m_scrollContent->GetInstnaceList())
      if (row && row->object().active_self())
        rows.emplace_back(-drv::world_rect(&row->object()).y, row.get());
    std::ranges::sort(rows, {}, &std::pair<float, BountyAutoQuestEntity*>::first);
    std::vector<BountyAutoQuestEntity*> out;
    for (const auto& r : rows) out.push_back(r.second);
    return out;
  }
  static Ids RowQuests(BountyAutoDispatchPopup& popup) {
    Ids ids;
    for (BountyAutoQuestEntity* row : Rows(popup)) ids.push_back(row->m_bountyData->id);
    return ids;
  }
  // The heroes a row's slots show.
  static Ids SlotHeroes(BountyAutoQuestEntity& row) {
    Ids ids;
    for (const auto& slot : row.m_heroSlots)
      if (drv::visible(&slot->object()))
        ids.push_back(slot->m_bountyHero ? slot->m_bountyHero->heroid : 0);
    return ids;
  }
  static Ids ListIds(const BountyManager::DataList& list) {
    Ids ids;
    for (const auto& q : list) ids.push_back(q->id);
    return ids;
  }
  // Own heroes 1 to 9 still reserved.
  static Ids Reserved() {
    Ids ids;
    for (int32_t id = 1; id <= 9; ++id)
      if (bounty().IsBusyHero(7, id)) ids.push_back(id);
    return ids;
  }
  // Presses the dispatch, the reply (or failure) already set.
  void Dispatch(BountyAutoDispatchPopup& popup) {
    ASSERT_TRUE(drv::click(popup.object().find("Frame/Dispatch")));
    Done();
    world().tick();
  }

  BountyPopup* board = nullptr;
};

TEST_F(BountyAutoDispatchTest, TheFilledQuestsComeMostStarsFirstWithHeroesNoEarlierQuestTook) {
  BountyAutoDispatchPopup* popup = OpenAuto(BountyType::SOLO);
  ASSERT_NE(popup, nullptr);
  // 6, 5 and 3 stars; 12 is away and 15 finds no hero left.
  EXPECT_EQ(RowQuests(*popup), (Ids{13, 14, 11}));
  const auto rows = Rows(*popup);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(SlotHeroes(*rows[0]), (Ids{9, 6, 5}));
  EXPECT_EQ(SlotHeroes(*rows[1]), (Ids{8, 4, 3}));
  EXPECT_EQ(SlotHeroes(*rows[2]), (Ids{7, 2, 1}));
  for (BountyAutoQuestEntity* row : rows) {
    EXPECT_TRUE(drv::visible(row->m_checkIcon.get())) << row->m_bountyData->id;
    EXPECT_EQ(std::ranges::count_if(row->m_heroPropertySlots,
                                    [](const auto& icon) { return drv::visible(&icon->object()); }),
              3);
  }
  // Stars: the quest's own, then empty ones up to six.
  std::vector<std::string> stars;
  for (const auto& star : rows[1]->m_stars) stars.push_back(star->GetImageName());
  EXPECT_EQ(stars,
            (std::vector<std::string>{"Star1", "Star1", "Star1", "Star1", "Star1", "Star_Slot1"}));
  // Three heroes of the grade against the fixture row's need of two, in green.
  EXPECT_EQ(rows[2]->m_questNeedRequireCount->GetText(), "<color=#84c605>3</color>/2");
  EXPECT_EQ(Reserved(), (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The manager's own list is in star order (equal stars keep theirs).
  EXPECT_EQ(ListIds(bounty().GetSoloBountyDataList()), (Ids{13, 14, 11, 15, 12}));
}

TEST_F(BountyAutoDispatchTest, UntickedQuestsAreNotSentAndTheirHeroesAreFreed) {
  BountyAutoDispatchPopup* popup = OpenAuto(BountyType::SOLO);
  ASSERT_NE(popup, nullptr);
  auto rows = Rows(*popup);
  ASSERT_EQ(rows.size(), 3u);
  // Unticking and ticking the first again moves it to the end; the second stays unticked.
  for (size_t i : {0u, 1u, 0u}) ASSERT_TRUE(drv::click(rows[i]->object().find_child("Check")));
  EXPECT_FALSE(drv::visible(rows[1]->m_checkIcon.get()));
  EXPECT_TRUE(drv::visible(rows[0]->m_checkIcon.get()));
  // A row the list binds again shows the player's choice, not the fresh tick of a filled quest.
  popup->HandleScrollContent(1, rows[1]);
  EXPECT_FALSE(drv::visible(rows[1]->m_checkIcon.get()));
  EXPECT_FALSE(rows[1]->m_isCheck);
  popup->HandleScrollContent(0, rows[0]);
  EXPECT_TRUE(drv::visible(rows[0]->m_checkIcon.get()));
  Answer(Area::Bounty, Action::Dispatch, "");
  Dispatch(*popup);
  const auto sent = Sent("/Bounty/Dispatch");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fields, (gametest::Fields{{"ids", "11;13;"},
                                              {"heroids", "7;2;1,9;6;5"},
                                              {"token", std::string(nettest::kToken)}}));
  EXPECT_FALSE(drv::visible(&popup->object()));
  // Quest 14's heroes are free; the sent quests are under way with theirs.
  EXPECT_EQ(Reserved(), (Ids{1, 2, 5, 6, 7, 9}));
  for (const auto& q : bounty().GetSoloBountyDataList())
    EXPECT_EQ(q->isPlayingBounty, q->id == 11 || q->id == 13 || q->id == 12) << q->id;
}

TEST_F(BountyAutoDispatchTest, AFailedDispatchNoTickAndTheBackKeyLeaveNoHeroReserved) {
  struct Case {
    const char* name;
    std::function<void(BountyAutoDispatchPopup&)> close;
    size_t dispatches;
  } cases[] = {
      {"failed dispatch",
       [this](BountyAutoDispatchPopup& p) {
         game_.answer_result(Area::Bounty, Action::Dispatch, 5);
         Dispatch(p);
       },
       1},
      {"no tick",
       [this](BountyAutoDispatchPopup& p) {
         for (BountyAutoQuestEntity* row : Rows(p))
           ASSERT_TRUE(drv::click(row->object().find_child("Check")));
         Dispatch(p);
       },
       0},
      {"back key",
       [](BountyAutoDispatchPopup&) { EXPECT_TRUE(GuiManager::Instance()->OnEscape()); }, 0},
      {"close button",
       [](BountyAutoDispatchPopup& p) { ASSERT_TRUE(drv::click(p.object().find("Frame/Close"))); },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Sent("/Bounty/Dispatch").size();
    BountyAutoDispatchPopup* popup = OpenAuto(BountyType::SOLO);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Reserved().size(), 9u);
    c.close(*popup);
    EXPECT_FALSE(drv::visible(&popup->object()));
    EXPECT_EQ(Reserved(), Ids{});
    EXPECT_EQ(Sent("/Bounty/Dispatch").size() - before, c.dispatches);
    EXPECT_TRUE(popup->m_showBountyList.empty());
    GuiManager::ClearAll();
  }
}

TEST_F(BountyAutoDispatchTest, ATeamQuestEndsWithItsSupportHeroSentAsPlayerAndHero) {
  BountyAutoDispatchPopup* popup = OpenAuto(BountyType::TEAM);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(RowQuests(*popup), (Ids{21}));
  const auto rows = Rows(*popup);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(SlotHeroes(*rows[0]), (Ids{6, 5, 77}));
  EXPECT_TRUE(bounty().IsBusyHero(9001, 77));
  Answer(Area::Bounty, Action::Dispatch, "");
  Dispatch(*popup);
  const auto sent = Sent("/Bounty/Dispatch");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fields, (gametest::Fields{{"ids", "21;"},
                                              {"heroids", "6;5;9001.77"},
                                              {"token", std::string(nettest::kToken)}}));
}

TEST_F(BountyAutoDispatchTest, ATeamQuestWithoutASupportHeroIsNotListed) {
  board = OpenBoard();
  ASSERT_NE(board, nullptr);
  bounty().m_supportList->clear();
  ASSERT_TRUE(drv::click(board->m_unSelectButtons[1].get()));
  ASSERT_TRUE(drv::click(&board->m_autoDispatchButton->object()));
  auto* popup = GuiManager::Instance()->Find<BountyAutoDispatchPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(RowQuests(*popup).empty());
  EXPECT_TRUE(drv::visible(&popup->m_emptyText->object()));
  EXPECT_EQ(Reserved(), Ids{});
}

}  // namespace
