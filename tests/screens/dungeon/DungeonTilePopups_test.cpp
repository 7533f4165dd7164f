// The dungeon's tile popups through the UI driver against the loopback game server: the coin
// reward popup's order of rewards and its price, its confirm drawing a reward and opening again,
// every close answering once; the mate popup's select without a choice and its request, which
// ends the tile on the reply; the element wall picker's eligible heroes and its reports.

#include "screens/dungeon/DungeonTilePopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../ShownRows.h"
#include "DungeonWalkFixture.h"
#include "account/AccountManager.h"
#include "content/heroes/HeroManager.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/items/RewardPopup.h"
#include "tables/rewards/RewardEnvironment.h"

namespace dungeontest {
namespace {

// A reward popup stand-in that the test closes.
class ClosingRewardUi : public contenttest::QuietRewardUi {
 public:
  void ShowRewardBag(Shared<D::SProperty>, std::function<void()> exit,
                     std::vector<int32_t>) override {
    // Keeping the exit instead of calling it holds the flow at the reward popup until the test
    // calls Close.
    exits.push_back(std::move(exit));
  }
  void ShowRewardList(RewardList, bool, std::function<void()> exit) override {
    exits.push_back(std::move(exit));
  }
  void Close() {
    // The list is emptied before the exits run. An exit that opens another reward popup then adds
    // to a fresh list, not to the one being walked, and a second Close repeats nothing.
    for (auto& exit : std::exchange(exits, {}))
      if (exit) exit();
  }
  std::vector<std::function<void()>> exits;
};

class DungeonTilePopupsTest : public DungeonWalkTest {
 protected:
  void SetUp() override {
    DungeonWalkTest::SetUp();
    DungeonTilePopups::Register();
    RewardPopup::Register();
    // Fills the window hooks that PressTile and the wall picker test go through; TearDown empties
    // them again.
    DungeonTilePopups::InstallTileWindows();
    // Reads the account on each call, so coins set later by SetDungeonCoin are seen without
    // installing the wallet again.
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
  }
  void TearDown() override {
    // The wallet and the windows are shared by the whole process, so they are reset before the
    // base fixture is taken down.
    RewardEnvironment::Wallet = nullptr;
    DungeonFunction::Windows() = {};
    DungeonWalkTest::TearDown();
  }
  DungeonCoinRewardPopup* CoinPopup() {
    auto* popup = GuiManager::Instance()->Find<DungeonCoinRewardPopup>();
    // Finding the popup does not prove that it is open, so an inactive one counts as none.
    return popup && popup->object().active_self() ? popup : nullptr;
  }
  // The gold amounts of the coin popup's rows in order.
  static std::vector<int64_t> Golds(const DungeonCoinRewardPopup& popup) {
    std::vector<int64_t> out;
    // The tests give each reward its own gold amount, so the amounts alone show which reward
    // stands where.
    for (const Rewards& r : popup.m_rewardList) out.push_back(r.Currency.Amount);
    return out;
  }
  void SetDungeonCoin(int64_t coins) {
    AccountManager::Instance()->GetCurrency()->dungeoncoin = coins;
  }
  void PressTile(GridPoint p) {
    // The callback only counts, so goes tells how often the party's move was allowed to go on.
    DungeonFunction::PressTile(party, map->GetTile(p), map, {0, 0}, true, [this] { ++goes; });
  }
  int goes = 0;
};

TEST_F(DungeonTilePopupsTest, TheCoinRewardsNotYetDrawnComeFirstAndTheDrawnOnesAreMarked) {
  rewards = {{{1, 0}, "CURRENCY,GOLD,1"}, {{1, 0}, "CURRENCY,GOLD,2"}, {{1, 0}, "CURRENCY,GOLD,3"}};
  Build({{{1, 0}, T::COINREWARD}});
  dungeon().m_playerPoint = {1, 0};
  SetDungeonCoin(50);
  // This call numbers rewards from 1, so 2 means the gold amount 2. IsReceivedCoinReward, used
  // further down, numbers them from 0.
  dungeon().AddCoinRewardData({1, 0}, 2);  // the second reward was drawn
  PressTile({1, 0});
  DungeonCoinRewardPopup* popup = CoinPopup();
  ASSERT_NE(popup, nullptr);
  // The undrawn 1 and 3 keep their order and the drawn 2 moves to the end, so the drawn part
  // starts at position 2.
  EXPECT_EQ(Golds(*popup), (std::vector<int64_t>{1, 3, 2}));
  EXPECT_EQ(popup->m_receivedStartIndex, 2);
  EXPECT_EQ(popup->m_TitleText->Key(), "ui_localize_dungeon_tile_coinreward");
  world().tick();
  world().tick();
  EXPECT_EQ(screenstest::ShownRows(*popup->m_rewardScrollContent).size(), 3u);
  // The back key says no: the party's move goes on, the tile stays for another try.
  popup->OnExit();
  EXPECT_EQ(goes, 1);
  EXPECT_EQ(CoinPopup(), nullptr);
  EXPECT_FALSE(dungeon().IsUseTile({1, 0}));
}

TEST_F(DungeonTilePopupsTest, ThePriceTurnsRedExactlyWhenThePlayerHoldsFewerCoins) {
  Build();
  // Opened directly instead of through a tile, since only the price label matters here.
  auto* popup = GuiManager::Instance()->Show<DungeonCoinRewardPopup>(
      GuiManager::ELayerType::Front, true, std::vector<std::string>{"t", "m"});
  ASSERT_NE(popup, nullptr);
  struct Case {
    int64_t coins;
    bool exploring;
    engine::Color colour;
  };
  // The price is 10: 9 coins are too few and exactly 10 are enough. With 0 coins outside a dungeon
  // the price keeps its normal colour.
  for (const Case& c : {Case{9, true, DungeonCoinRewardPopup::kShortColor},
                        Case{10, true, DungeonCoinRewardPopup::kEnoughColor},
                        Case{0, false, DungeonCoinRewardPopup::kEnoughColor}}) {
    SetDungeonCoin(c.coins);
    // A dungeon ID of 0 means that no dungeon is being explored.
    dungeon().m_dungeonID = c.exploring ? 1 : 0;
    popup->SetDungeonCoin();
    EXPECT_EQ(drv::text_of(&popup->m_dungeonCoin->object()), "10") << c.coins;
    EXPECT_EQ(popup->m_dungeonCoin->localizeTarget->color(), c.colour) << c.coins;
  }
  // The last case leaves the ID at 0, so a running dungeon is put back before the teardown.
  dungeon().m_dungeonID = 1;
}

TEST_F(DungeonTilePopupsTest, ConfirmDrawsARewardAndThePopupOpensAgainAfterTheRewardPopup) {
  auto rewardPopup = std::make_shared<ClosingRewardUi>();
  RewardEnvironment::SetUi(rewardPopup);
  rewards = {{{1, 0}, "CURRENCY,GOLD,1"}, {{1, 0}, "CURRENCY,GOLD,2"}};
  Build({{{1, 0}, T::COINREWARD}});
  dungeon().m_playerPoint = {1, 0};
  SetDungeonCoin(50);
  // The reply has to be ready before the click sends the request. Its index counts from 1, so it
  // names the reward of 1 gold, checked below as index 0.
  Answer(Area::Dungeon, Action::CoinReward, R"("index":1,"reward":{})");
  PressTile({1, 0});
  ASSERT_NE(CoinPopup(), nullptr);
  ASSERT_TRUE(drv::click(CoinPopup()->object().find("Frame/Confirm")));
  Done();
  EXPECT_NE(std::find(Paths().begin(), Paths().end(), "/Dungeon/CoinReward"), Paths().end());
  EXPECT_TRUE(dungeon().IsReceivedCoinReward({1, 0}, 0));
  // The draw is recorded, but the popup stays closed while the reward popup is still open.
  EXPECT_EQ(CoinPopup(), nullptr);
  // Runs the kept exit, which opens the coin popup again with the drawn reward moved behind the
  // undrawn one.
  rewardPopup->Close();
  DungeonCoinRewardPopup* again = CoinPopup();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Golds(*again), (std::vector<int64_t>{2, 1}));
  EXPECT_EQ(again->m_receivedStartIndex, 1);
}

TEST_F(DungeonTilePopupsTest, TheMatePopupToastsWithoutAChoiceAndEndsTheTileOnTheReply) {
  Build({{{1, 0}, T::MATE}});
  auto candidates = std::make_shared<std::vector<Shared<D::SMateCandidate>>>();
  for (int32_t id : {201, 202}) {
    auto c = std::make_shared<D::SMateCandidate>();
    c->tableid = id;
    c->level = 10;
    c->grade = 3;
    candidates->push_back(c);
  }
  // Has to be in place before the tile is pressed, since the popup fills its slots on opening. Two
  // candidates leave the third slot inactive.
  dungeon().m_mateCandiDateList = candidates;
  PressTile({1, 0});
  auto* popup = GuiManager::Instance()->Find<DungeonMatePopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->object().active_self());
  EXPECT_FALSE(dungeon().IsTileDone());
  std::vector<bool> shown;
  for (const auto& slot : popup->m_mateSlots) shown.push_back(slot->object().active_self());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
  // With nothing chosen the click gives only a toast and the popup stays open for another try.
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Select")));
  EXPECT_TRUE(popup->object().active_self());
  ASSERT_FALSE(ui->lines.empty());
  // Compares only the beginning of the line, so whatever follows the toast's key does not matter.
  EXPECT_EQ(ui->lines.back().rfind("toast toast_dungeon_tile_mate_not_select", 0), 0u);
  EXPECT_TRUE(popup->HandleClickMate(popup->m_mateSlots[1]->GetSHero(), false, false, 0));
  Answer(Area::Dungeon, Action::Mate, "");
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Select")));
  // The popup closes at the click, but the tile counts as used only once the reply has arrived.
  EXPECT_FALSE(popup->object().active_self());
  EXPECT_FALSE(dungeon().IsUseTile({1, 0}));  // not before the reply
  Done();
  EXPECT_NE(std::find(Paths().begin(), Paths().end(), "/Dungeon/Mate"), Paths().end());
  EXPECT_TRUE(dungeon().IsUseTile({1, 0}));
  EXPECT_TRUE(dungeon().IsTileDone());
}

TEST_F(DungeonTilePopupsTest, TheWallPickerListsOnlyEligibleHeroesAndEveryCloseReports) {
  // Only hero 1 ends up eligible: hero 2 has the wrong element, hero 3 has no HP and hero 4
  // already holds the wall at (2,2).
  HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<D::SHero>>>(
      std::vector<Shared<D::SHero>>{Hero(1, 30), Hero(2, 30), Hero(3, 30), Hero(4, 30)}));
  editGroup = [](TableData::TableGroup& group) {
    // Units 101, 103 and 104 of the fire faction, 102 of water.
    for (auto [id, faction] : {std::pair{101, 1}, {102, 4}, {103, 1}, {104, 1}}) {
      auto unit = registrytest::AddRow(group.UnitBaseTable);
      unit->Index = id, unit->ID = id, unit->UnitType = "HERO", unit->Enable = true;
      unit->FactionID = faction;
    }
  };
  Build({{{1, 0}, T::WALL_FIRE}});
  dungeon().SetHeroCondition(3, 0, 0);  // no HP left
  dungeon().PushWallHero({2, 2}, 4);    // holds another wall
  std::vector<std::string> reports;
  // Calls the installed window directly, so the hero it reports can be recorded. A missing hero is
  // written as "none".
  auto open = [&] {
    DungeonFunction::Windows().propertyWall(
        {1, 0}, PropertyType::Fire, [&](const ConditionHeroData* hero) {
          reports.push_back(hero && hero->hero ? std::to_string(hero->hero->heroid) : "none");
        });
    return GuiManager::Instance()->Find<DungeonPropertyWallPopup>();
  };
  DungeonPropertyWallPopup* popup = open();
  ASSERT_NE(popup, nullptr);
  std::vector<int64_t> listed;
  for (const auto& hero : popup->m_selectWindow->m_heroList) listed.push_back(hero->heroid);
  EXPECT_EQ(listed, (std::vector<int64_t>{1}));
  EXPECT_FALSE(popup->m_confirmButton->interactable);
  // The click itself succeeds on the disabled button, so only the empty report list shows that
  // nothing happened.
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Confirm")));  // nothing while empty
  EXPECT_TRUE(reports.empty());
  // Back reports the holder now: none.
  popup->OnExit();
  // Reports pile up over the three openings, so comparing the whole list also proves that each
  // close reports exactly once.
  EXPECT_EQ(reports, (std::vector<std::string>{"none"}));
  // Picking a hero enables confirm, which reports it once.
  popup = open();
  popup->HandleOnChangeHero(popup->m_selectWindow->m_heroList.front());
  EXPECT_TRUE(popup->m_confirmButton->interactable);
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Confirm")));
  EXPECT_EQ(reports, (std::vector<std::string>{"none", "1"}));
  // The hero holding this wall shows in the slot, not in the list, and is what back reports.
  dungeon().PushWallHero({1, 0}, 1);
  popup = open();
  EXPECT_FALSE(popup->m_selectSlot->IsEmpty());
  EXPECT_TRUE(popup->m_selectWindow->m_heroList.empty());
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Cancel")));
  EXPECT_EQ(reports, (std::vector<std::string>{"none", "1", "1"}));
}

}  // namespace
}  // namespace dungeontest
