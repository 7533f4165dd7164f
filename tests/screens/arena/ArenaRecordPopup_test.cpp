// The arena records against the loopback game server, worked through the UI driver: the history
// call on opening with one row per record (score change, revenge button, free or ticket text),
// the empty list, the revenge choice (the row's position) and the fight it starts, the ticket
// purchase without ticket or free entry, and the statistics' replay.

#include "screens/arena/ArenaRecordPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "content/RequestFixture.h"
#include "content/arena/ArenaManager.h"
#include "content/items/ItemManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "screens/arena/ArenaSeasonTables.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "support/AudioClips.h"
#include "support/ShownRows.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

// Children of the records window are addressed by appending their name to this prefix.
constexpr const char* kRecordFrame = "Front/ArenaRecordPopup/Frame/";
// The statistics opened from a row are a window of their own on the same layer, so they have their
// own prefix.
constexpr const char* kRecordGraph = "Front/BattleGraphPopup/Frame/";
// Must agree with the id at the start of the expected purchase "3001 STAR 50".
constexpr int32_t kRecordTicket = 3001;
// Two records: a loss of 12 against Alpha with revenge offered, a win of 5 against Beta without.
constexpr const char* kTwoRecords =
    R"("histories":[{"playerid":21,"nickname":"Alpha","profileids":"101;1;1","level":30,)"
    R"("replayid":"ar-1","scoreadd":-12,"revenge":true},)"
    R"({"playerid":22,"nickname":"Beta","profileids":"102;1;1","level":31,"replayid":"ar-2",)"
    R"("scoreadd":5,"side":1,"revenge":true}])";

// ScoreText is static and needs no tables, login or window, so this runs without the fixture. Zero
// is the edge: it goes with the wins, green and with an explicit plus, while a loss brings its
// minus sign from the number itself.
TEST(GeneralArenaRecordEntityText, TheScoreChangeIsRedForALossAndSignedGreenOtherwise) {
  const struct {
    int32_t scoreadd;
    const char* text;
  } cases[] = {
      {-12, "<color=#FF5429>-12</color>"},
      {0, "<color=#C2F442>+0</color>"},
      {5, "<color=#C2F442>+5</color>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GeneralArenaRecordEntity::ScoreText(c.scoreadd), c.text) << c.scoreadd;
  }
}

// The set-up follows that of the opponent list, with the statistics templates registered as well
// because a row can open them. The clock stays at one open time, since no test here moves it.
class ArenaRecordPopupTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // The season's entry item has to be the id of the item row added next, or the ticket's icon
    // and price could not be found through it.
    arenatest::AddArenaSeason(*group)->ArenaEntryItem = kRecordTicket;
    auto ticket = registrytest::AddRow(group->ItemTable);
    ticket->Index = kRecordTicket;
    ticket->BuyPriceDiamond = 50;
    // The opening test expects this very name on the button's icon.
    ticket->UISmallIcon = "icon_ticket_s";
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-06T12:00:00"));
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    // The graph button of a row opens the statistics window, so its templates must be registered
    // before a test clicks it.
    BattleGraphTemplates::Register();
    ArenaRecordPopup::Register();
    // Captures the fixture, which is why TearDown resets this static hook.
    BattleSetupServices::GotoBattleScene = [this](bool) { ++sceneChanges; };
    arenatest::RecordTicketPurchases(purchases);
  }
  void TearDown() override {
    BattleSetupServices::GotoBattleScene = nullptr;
    // The hook belongs to the opponent list's class although that window is not opened here: the
    // records open their ticket purchase through the same one.
    ArenaMatchPopup::OpenItemAmountBuy = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  // Opens the general records on this history reply.
  ArenaRecordPopup* Open(const std::string& history) {
    // Set first, because InitializePopup sends the history call that this answers.
    Answer(Area::Arena, Action::History, history);
    auto* popup =
        GuiManager::Instance()->Show<ArenaRecordPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    popup->InitializePopup(D::ArenaSubType::GENERAL);
    Done();
    // The reply is handled in Done and one frame runs after it, so callers read the list in its
    // settled state.
    world().tick();
    return popup;
  }
  // The shown rows from the top.
  static std::vector<GeneralArenaRecordEntity*> Rows(ArenaRecordPopup& popup) {
    // Sorted by place on screen, so the result can be compared with the order of the records in
    // the reply. The rows stay owned by the popup.
    return testsupport::ShownRowsFromTop(popup.m_ScrollContent->GetInstnaceList());
  }
  // Sets the owned number outright; 0 takes away the tickets of an earlier case.
  void OwnTickets(int32_t count) {
    auto item = std::make_shared<D::SItem>();
    item->tableid = kRecordTicket;
    item->count = count;
    ItemManager::Instance()->ImportItem(item);
  }

  // Raised by the scene hook only; the revenge test sets it back to 0 for each case.
  int sceneChanges = 0;
  Strings purchases;
};

TEST_F(ArenaRecordPopupTest, OpeningAsksForTheHistoryAndShowsOneRowPerRecord) {
  // Without a free entry the button shows the ticket text and icon; the value has to stand before
  // the rows are filled.
  ArenaManager::Instance()->nFreeArenaTicket = 0;
  ArenaRecordPopup* popup = Open(kTwoRecords);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(game_.requests().back().path, "/Arena/History");
  EXPECT_EQ(drv::text_of(std::string(kRecordFrame) + "Title"), "ui_localize_title_generalarena");
  EXPECT_FALSE(drv::visible(std::string(kRecordFrame) + "EmptyText"));
  auto rows = Rows(*popup);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->index, 0);
  EXPECT_EQ(rows[1]->index, 1);
  EXPECT_EQ(rows[0]->m_Nickname->GetText(), "Alpha");
  EXPECT_EQ(rows[0]->m_Score->GetText(), "<color=#FF5429>-12</color>");
  EXPECT_EQ(rows[1]->m_Score->GetText(), "<color=#C2F442>+5</color>");
  // The text starts with three spaces, where the opponent list's button has one, so the two
  // expectations are not interchangeable.
  EXPECT_EQ(rows[0]->m_ButtonText->key, "   -1");
  EXPECT_EQ(rows[0]->m_BtnIcon->GetImageName(), "icon_ticket_s");
  EXPECT_TRUE(drv::visible(&rows[0]->m_BtnIcon->object()));

  // A free entry reads free and hides the ticket; a record without revenge hides the button.
  ArenaManager::Instance()->nFreeArenaTicket = 1;
  // In this reply the first record offers no revenge and the second does, so one list shows both
  // states of the button.
  Answer(Area::Arena, Action::History,
         R"("histories":[{"playerid":21,"nickname":"Alpha","scoreadd":0,"revenge":false},)"
         R"({"playerid":22,"nickname":"Beta","scoreadd":3,"revenge":true}])");
  // Initializing the open window again repeats the history call and refills the list, so Show is
  // not needed a second time.
  popup->InitializePopup(D::ArenaSubType::GENERAL);
  Done();
  world().tick();
  // Fetched anew, as the refill may have replaced the row objects.
  rows = Rows(*popup);
  ASSERT_EQ(rows.size(), 2u);
  // Read on the second row, because the first has its button hidden.
  EXPECT_EQ(rows[1]->m_ButtonText->key, "ui_localize_free");
  EXPECT_FALSE(drv::visible(&rows[1]->m_BtnIcon->object()));
  EXPECT_FALSE(drv::visible(rows[0]->object().find_child("Revenge")));
  EXPECT_TRUE(drv::visible(rows[1]->object().find_child("Revenge")));

  // A reply without records: no rows and the empty text.
  Answer(Area::Arena, Action::History, "");
  popup->InitializePopup(D::ArenaSubType::GENERAL);
  Done();
  world().tick();
  EXPECT_TRUE(Rows(*popup).empty());
  EXPECT_TRUE(drv::visible(std::string(kRecordFrame) + "EmptyText"));
}

// Its close button takes the records away, the window behind them showing again.
TEST_F(ArenaRecordPopupTest, ItsCloseButtonClosesIt) {
  ASSERT_NE(Open(kTwoRecords), nullptr);
  // Checked before the click, so a missing button is told apart from one that does not close the
  // window.
  ASSERT_TRUE(drv::visible(std::string(kRecordFrame) + "Close"));
  ASSERT_TRUE(drv::click(std::string(kRecordFrame) + "Close"));
  // One frame runs before the window is expected to be gone.
  world().tick();
  EXPECT_FALSE(drv::visible("Front/ArenaRecordPopup"));
}

// The list is first filled with two rows, so finding it empty afterwards shows that the failed
// call cleared them and not that they were never there.
TEST_F(ArenaRecordPopupTest, AFailedHistoryLeavesTheListEmpty) {
  ArenaRecordPopup* popup = Open(kTwoRecords);
  // The failure arrives as an answered call with a result in its body, not as a lost connection.
  Answer(Area::Arena, Action::History, R"("result":5)");
  popup->InitializePopup(D::ArenaSubType::GENERAL);
  Done();
  world().tick();
  EXPECT_TRUE(Rows(*popup).empty());
}

// Revenge: the choice on a ticket or a free entry with the row's position, and its reply starts
// the fight against the record's opponent; neither opens the ticket purchase.
TEST_F(ArenaRecordPopupTest, RevengeChoosesTheRowsPositionOrBuysATicket) {
  // The free entries and tickets are the input; whether a choice is sent and which purchases open
  // is the outcome.
  struct Case {
    const char* name;
    int32_t free, tickets;
    bool chooses;
    Strings purchases;
  };
  // The ticket counts run 1, 0, 0, and each import replaces the last. The third case therefore has
  // neither a ticket nor a free entry, and only the purchase is left.
  const Case cases[] = {
      {"a ticket", 0, 1, true, {}},
      {"a free entry", 1, 0, true, {}},
      {"neither", 0, 0, false, {"3001 STAR 50"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArenaManager::Instance()->nFreeArenaTicket = c.free;
    OwnTickets(c.tickets);
    // The purchases and the scene count belong to the fixture and would otherwise carry over from
    // the previous case.
    purchases.clear();
    sceneChanges = 0;
    ArenaRecordPopup* popup = Open(kTwoRecords);
    Answer(Area::Arena, Action::Choice,
           R"("randomseed":555,"side":{"heroes":[{"tableid":101,"slot":0}]})");
    // The history call of Open is already in this number, so a choice makes it seen + 1 and a
    // purchase leaves it unchanged.
    const size_t seen = game_.requests().size();
    // The second row again, so that position 1, player 22 and hero 102 cannot be mistaken for the
    // first row's 0, 21 and 101.
    ASSERT_TRUE(drv::click(Rows(*popup)[1]->object().find_child("Revenge")));
    Done();
    world().tick();
    EXPECT_EQ(purchases, c.purchases);
    if (!c.chooses) {
      EXPECT_EQ(game_.requests().size(), seen);
      EXPECT_EQ(sceneChanges, 0);
      continue;
    }
    ASSERT_EQ(game_.requests().size(), seen + 1);
    EXPECT_EQ(game_.requests().back().path, "/Arena/Choice");
    // The request names the record by its position in the list alone; neither the player id nor
    // the replay id is sent.
    EXPECT_EQ(game_.requests().back().fields,
              (gametest::Fields{{"seqid", "1"}, {"token", std::string(nettest::kToken)}}));
    EXPECT_EQ(sceneChanges, 1);
    BattleStageManager& stage = *BattleStageManager::Instance();
    EXPECT_EQ(stage.CurrentGameMode, Battle::GameModeType::ARENA);
    // The choice's reply carries no opponent, so these values can only come from the clicked
    // record: the id from playerid, the hero from the first number of "102;1;1".
    EXPECT_EQ(stage.GetCurrentArenaTarget().playerid, 22);
    EXPECT_EQ(stage.GetCurrentArenaTarget().herotableid, 102);
    // Takes the started fight back on the shared stage manager, so the next case begins without
    // one.
    stage.CurrentBattleState = Battle::BattleStateType::NONE;
  }
}

// The statistics: only a change above 0 counts as a win; the replay button sends the record's
// replay and its reply starts the arena replay.
TEST_F(ArenaRecordPopupTest, TheStatisticsReplayTheRecord) {
  ArenaRecordPopup* popup = Open(kTwoRecords);
  // These pointers are used for both clicks, which works because the list is not refilled in
  // between.
  const auto rows = Rows(*popup);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(drv::click(rows[0]->object().find_child("Graph")));
  // The first record's change is -12, so it is no win; the second's +5 further down is.
  EXPECT_FALSE(ArenaManager::Instance()->bIsTargetArenaWinner);
  EXPECT_EQ(ArenaManager::Instance()->arenaTarget.target.playerid, 21);
  // Closed before the next click, so that the later check for an open statistics window speaks for
  // the second row.
  ASSERT_TRUE(drv::click(std::string(kRecordGraph) + "Close"));
  ASSERT_TRUE(drv::click(rows[1]->object().find_child("Graph")));
  EXPECT_TRUE(ArenaManager::Instance()->bIsTargetArenaWinner);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup>());
  EXPECT_EQ(ArenaManager::Instance()->arenaTarget.target.playerid, 22);

  // The seed and both sides of the fight come with this reply, so it must be set before the replay
  // button is clicked.
  Answer(Area::Arena, Action::Replay,
         R"("replay":{"randomseed":31,"left":{"heroes":[{"tableid":11,"slot":0}]},)"
         R"("right":{"heroes":[{"tableid":21,"slot":0}]}})");
  ASSERT_TRUE(drv::click(std::string(kRecordGraph) + "Replay"));
  Done();
  world().tick();
  ASSERT_EQ(game_.requests().back().path, "/Arena/Replay");
  // A copy, so the iterator found in it stays valid whatever happens to the server's request list.
  const auto fields = game_.requests().back().fields;
  // The projection compares only the first part of each pair, its name, and yields the whole pair.
  // The other fields of the request are left unchecked.
  const auto replayid = std::ranges::find(fields, std::string("replayid"),
                                          &std::pair<std::string, std::string>::first);
  // Has to be an ASSERT, because the iterator is dereferenced next.
  ASSERT_NE(replayid, fields.end());
  // The replay id of the second record, whose statistics are open; "ar-1" would mean that the
  // first click's record was kept.
  EXPECT_EQ(replayid->second, "ar-2");
  BattleStageManager& stage = *BattleStageManager::Instance();
  EXPECT_EQ(stage.CurrentGameMode, Battle::GameModeType::ARENA);
  // The seed from the replay reply, which shows that the stage was set up from it.
  EXPECT_EQ(stage.CurrentRandomSeed, 31);
  // Leaves the singleton without a running battle for the tests that follow.
  stage.CurrentBattleState = Battle::BattleStateType::NONE;
}

}  // namespace
