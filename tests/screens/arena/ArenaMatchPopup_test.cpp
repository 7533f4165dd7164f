// The arena opponent list against the loopback game server, worked through the UI driver: the
// search on opening with one row per opponent (nickname, power, points, the button's free or
// ticket text), the empty list, the battle button's time gate, its choice (the row's position)
// and the fight it starts, the ticket purchase without ticket or free entry, buying tickets, and
// the notice of the day's rewarded wins.

#include "screens/arena/ArenaMatchPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountRequestHooks.h"
#include "battle/setup/BattleStageManager.h"
#include "content/RequestFixture.h"
#include "content/arena/ArenaManager.h"
#include "content/items/ItemManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/arena/ArenaSeasonTables.h"
#include "support/AudioClips.h"
#include "support/ShownRows.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

// Driver paths are this prefix plus a child's name, so kFrame + "Title" reads
// Front/ArenaMatchPopup/Frame/Title. The leading Front matches the layer that Open shows the popup
// on.
constexpr const char* kFrame = "Front/ArenaMatchPopup/Frame/";
// One id ties together the season's entry item, the item row and the owned stack. The expected
// purchase text and the ticket reply spell 3001 out as literals, so they must change along with
// it.
constexpr int32_t kTicket = 3001;
// Two opponents: Alpha (power 12,345, 1,500 points) and Beta.
constexpr const char* kTwo =
    R"("targets":[{"playerid":21,"nickname":"Alpha","profileids":"101;1;1","level":30,"cp":12345,)"
    R"("arenapoint":1500},{"playerid":22,"nickname":"Beta","profileids":"102;1;1","level":31,)"
    R"("cp":900,"arenapoint":1490}])";

// Each test gets tables with an arena season, a logged-in session and a set clock. Leaving for the
// battle scene and opening the ticket purchase are replaced by hooks that only record, so a click
// can be checked without loading either.
class ArenaMatchPopupTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    arenatest::AddArenaSeason(*group)->ArenaEntryItem = kTicket;
    auto ticket = registrytest::AddRow(group->ItemTable);
    ticket->Index = kTicket;
    // The expected purchase "3001 STAR 50" repeats this price.
    ticket->BuyPriceDiamond = 50;
    ticket->UIIcon = "icon_ticket";
    ticket->UISmallIcon = "icon_ticket_s";
    // A fatal failure here skips the test body, but gtest still runs TearDown, which therefore has
    // to cope with a fixture that is only partly set up.
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    // A Wednesday noon, well away from the two closed times that the battle button test sets for
    // itself.
    At("2024-03-06T12:00:00");
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    ArenaMatchPopup::Register();
    // The hook is static and captures this fixture, so TearDown has to clear it before the fixture
    // is destroyed.
    BattleSetupServices::GotoBattleScene = [this](bool) { ++sceneChanges; };
    arenatest::RecordTicketPurchases(purchases);
  }
  // The hooks that reach into the fixture go first, then the windows, and the base class last, so
  // nothing can call back into a fixture that is going away.
  void TearDown() override {
    BattleSetupServices::GotoBattleScene = nullptr;
    ArenaMatchPopup::OpenItemAmountBuy = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  // The parse result is dereferenced unchecked, so the text must be a valid date and time such as
  // 2024-03-06T12:00:00.
  static void At(const char* when) {
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(when));
  }
  // Opens the general list on this search reply.
  ArenaMatchPopup* Open(const std::string& search) {
    // The reply has to be in place before InitializePopup, which sends the search it answers.
    Answer(Area::Arena, Action::Search, search);
    auto* popup =
        GuiManager::Instance()->Show<ArenaMatchPopup>(GuiManager::ELayerType::Front, true);
    // gtest's ASSERT macros need a function returning void, so a helper that returns the popup has
    // to use EXPECT.
    EXPECT_NE(popup, nullptr);
    popup->InitializePopup(D::ArenaSubType::GENERAL);
    Done();
    world().tick();
    return popup;
  }
  // The shown rows from the top.
  static std::vector<GeneralArenaMatchEntity*> Rows(ArenaMatchPopup& popup) {
    // The pointers belong to the popup's list. Fetch them again after a new search instead of
    // keeping them.
    return testsupport::ShownRowsFromTop(popup.m_ScrollContent->GetInstnaceList());
  }
  static bool ClickBattle(GeneralArenaMatchEntity& row) {
    return drv::click(row.object().find_child("Battle"));
  }
  static std::string Toast() { return drv::text_of("Front/ToastMessagePopup/Frame/Text"); }
  // The count replaces what is owned and does not add to it. The battle button cases import 1, 0
  // and 0 in turn, and the third needs to own none; adding would leave 1 and the purchase would
  // not open.
  void OwnTickets(int32_t count) {
    auto item = std::make_shared<D::SItem>();
    item->tableid = kTicket;
    item->count = count;
    ItemManager::Instance()->ImportItem(item);
  }

  // Calls of the battle scene hook, which stand for fights started.
  int sceneChanges = 0;
  // One text per opened ticket purchase: item id, currency and price, as in "3001 STAR 50".
  Strings purchases;
};

TEST_F(ArenaMatchPopupTest, OpeningSearchesAndShowsOneRowPerOpponent) {
  // Set before opening, because the rows take their button text from it as they are filled.
  ArenaManager::Instance()->nFreeArenaTicket = 0;
  ArenaManager::Instance()->nArenaWinCount = 7;
  OwnTickets(2);
  ArenaMatchPopup* popup = Open(kTwo);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(game_.requests().back().path, "/Arena/Search");
  EXPECT_EQ(drv::text_of(std::string(kFrame) + "Title"), "ui_localize_title_generalarena");
  EXPECT_EQ(drv::text_of(std::string(kFrame) + "ItemAmount"), "2");
  EXPECT_FALSE(drv::visible(std::string(kFrame) + "NoChallanger"));
  // 7 wins counted against a limit of 5 read 5 of 5.
  EXPECT_EQ(popup->m_arenaLimitNotice->m_limitText->key, ArenaLimitNotice::kLimitKey);
  EXPECT_EQ(popup->m_arenaLimitNotice->m_limitText->paramList, (Strings{"5", "5"}));
  const auto rows = Rows(*popup);
  ASSERT_EQ(rows.size(), 2u);
  // The index counts from 0 and is what the choice later sends as seqid.
  EXPECT_EQ(rows[0]->index, 0);
  EXPECT_EQ(rows[1]->index, 1);
  EXPECT_EQ(rows[0]->m_ButtonText->key, " -1");
  EXPECT_TRUE(drv::visible(&rows[0]->m_BtnIcon->object()));
  EXPECT_EQ(rows[1]->m_Nickname->GetText(), "Beta");
  // The expected text comes from the same helper, so this checks that the power is passed through
  // it, not how the helper formats.
  EXPECT_EQ(rows[0]->m_Power->GetText(), Helper_Currency::ChangeMeasureToNumber(12345));
  EXPECT_EQ(rows[0]->m_Score->GetText(), "1500");

  // With a free entry the button reads free and hides the ticket.
  ArenaManager::Instance()->nFreeArenaTicket = 1;
  // No new reply is given, yet row 0 is read right after, so the test counts on both opponents
  // still being listed.
  popup->OnClick_ArenaReset();
  Done();
  EXPECT_EQ(Rows(*popup)[0]->m_ButtonText->key, "ui_localize_free");
  EXPECT_FALSE(drv::visible(&Rows(*popup)[0]->m_BtnIcon->object()));

  // No opponent: an empty list and the notice of none.
  Answer(Area::Arena, Action::Search, R"("targets":[])");
  popup->OnClick_ArenaReset();
  Done();
  world().tick();
  EXPECT_TRUE(Rows(*popup).empty());
  EXPECT_TRUE(drv::visible(std::string(kFrame) + "NoChallanger"));
}

TEST_F(ArenaMatchPopupTest, TheLimitNoticeIsHiddenWithoutTheConfiguration) {
  // This bare group takes the place of SetUp's tables, leaving neither the season row nor the
  // ticket row that SetUp adds. It must be loaded before Open fills the popup.
  auto group = registrytest::MakeMinimalGroup();
  ASSERT_TRUE(TableManager::Init(group).ok());
  ArenaMatchPopup* popup = Open(kTwo);
  EXPECT_FALSE(drv::visible(&popup->m_arenaLimitNotice->object()));
}

// The battle button: the time gate first, then the choice on a ticket or a free entry, else the
// ticket purchase; the choice's reply starts the fight against the row's opponent.
TEST_F(ArenaMatchPopupTest, TheBattleButtonChoosesTheRowsOpponentOrBuysATicket) {
  // The time, free entries and tickets are the input; the rest is what the click must lead to. An
  // empty toast means that the toast is not checked.
  struct Case {
    const char* name;
    const char* when;
    int32_t free, tickets;
    bool chooses;
    Strings purchases;
    std::string toast;
  };
  // Both closed times carry a free entry and a ticket, so only the gate can refuse them. 00:30 on
  // Monday the 4th is half an hour into the season, and 23:45 on Sunday the 10th is fifteen
  // minutes before the next Monday.
  const Case cases[] = {
      {"a ticket", "2024-03-06T12:00:00", 0, 1, true, {}, ""},
      {"a free entry", "2024-03-06T12:00:00", 1, 0, true, {}, ""},
      {"neither", "2024-03-06T12:00:00", 0, 0, false, {"3001 STAR 50"}, ""},
      // Seasons start on Mondays from 2020-01-06: 2024-03-04 is one.
      {"the settlement", "2024-03-04T00:30:00", 1, 1, false, {}, "Toast_Arena_Not_Use_Time"},
      {"the season's end", "2024-03-10T23:45:00", 1, 1, false, {}, "Toast_Arena_Not_Use_Time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    At(c.when);
    ArenaManager::Instance()->nFreeArenaTicket = c.free;
    OwnTickets(c.tickets);
    purchases.clear();
    sceneChanges = 0;
    ArenaMatchPopup* popup = Open(kTwo);
    // The reply is set for the refused cases too, so a choice sent by mistake would be answered
    // and show in the request count.
    Answer(Area::Arena, Action::Choice,
           R"("randomseed":777,"side":{"heroes":[{"tableid":101,"slot":0}]})");
    // Taken after Open, so the search is already counted and the click accounts for any
    // difference.
    const size_t seen = game_.requests().size();
    // The second row is clicked because its values differ from the first's: position 1 and player
    // 22 against 0 and 21. A button stuck on the first row would fail.
    ASSERT_TRUE(ClickBattle(*Rows(*popup)[1]));
    Done();
    world().tick();
    EXPECT_EQ(purchases, c.purchases);
    if (!c.toast.empty()) {
      EXPECT_EQ(Toast(), c.toast);
    }
    if (!c.chooses) {
      EXPECT_EQ(game_.requests().size(), seen);
      EXPECT_EQ(sceneChanges, 0);
      continue;
    }
    ASSERT_EQ(game_.requests().size(), seen + 1);
    EXPECT_EQ(game_.requests().back().path, "/Arena/Choice");
    // The whole field list is compared, so an additional field fails as well. The seqid is the
    // row's position, not the player id 22.
    EXPECT_EQ(game_.requests().back().fields,
              (gametest::Fields{{"seqid", "1"}, {"token", std::string(nettest::kToken)}}));
    EXPECT_EQ(ArenaManager::Instance()->GetRandomSeed(), 777);
    EXPECT_EQ(sceneChanges, 1);
    BattleStageManager& stage = *BattleStageManager::Instance();
    EXPECT_EQ(stage.CurrentGameMode, Battle::GameModeType::ARENA);
    EXPECT_EQ(stage.GetCurrentArenaTarget().playerid, 22);
    // 102 is the first number of Beta's profileids, "102;1;1".
    EXPECT_EQ(stage.GetCurrentArenaTarget().herotableid, 102);
    // The stage manager is a singleton that outlives this pass, so the started fight is taken back
    // before the next case opens the list.
    stage.CurrentBattleState = Battle::BattleStateType::NONE;
  }
}

TEST_F(ArenaMatchPopupTest, BuyingTicketsWhileShownUpdatesTheOwnedCount) {
  OwnTickets(1);
  ArenaMatchPopup* popup = Open(kTwo);
  // The button only opens the purchase; nothing is bought until the event below brings an amount.
  ASSERT_TRUE(drv::click(std::string(kFrame) + "BuyItem"));
  EXPECT_EQ(purchases, (Strings{"3001 STAR 50"}));
  // The count in the reply is the new total: 1 owned and 3 bought make 4. Adding it to the owned
  // ticket would show 5.
  Answer(Area::Arena, Action::Ticket,
         R"("currency":{"gold":1},"items":[{"tableid":3001,"count":4}])");
  // The reply's items reach the item manager through this hook, so without it the shown amount
  // would stay at 1. It accepts a null list.
  AccountRequestHooks::ImportItems = [](const SharedList<Shared<D::SItem>>& items) {
    if (items) ItemManager::Instance()->ImportItem(items);
  };
  ArenaScreens::OnBuyItemEvent.raise(3);
  Done();
  // TearDown does not clear this static hook, so the test has to do it itself.
  AccountRequestHooks::ImportItems = nullptr;
  EXPECT_EQ(game_.requests().back().path, "/Arena/Ticket");
  EXPECT_EQ(game_.requests().back().fields,
            (gametest::Fields{{"count", "3"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(drv::text_of(std::string(kFrame) + "ItemAmount"), "4");
  // Hidden, the list takes no purchase.
  popup->OnExit();
  // Counted after the exit, so a request sent for the second event would show as one more.
  const size_t seen = game_.requests().size();
  ArenaScreens::OnBuyItemEvent.raise(1);
  Done();
  EXPECT_EQ(game_.requests().size(), seen);
}

}  // namespace
