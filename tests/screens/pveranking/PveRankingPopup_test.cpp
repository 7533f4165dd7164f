// The ranked PvE screen against the loopback game server, through the UI driver: the adventure
// area's button sends PveRanking/Enter and opens the screen on its stages; the shop tab opens the
// ranked PvE shop only after ContentShop/Enter; the board tab sends PveRanking/Ranking and lists
// the rankers; the season's last day change closes the screen after its notice, an earlier one
// redraws it; the quests' go-to enters and opens the screen behind the wipe; the help buttons of
// the screen, the board and the clear rewards open the ranked PvE's help. The board's rows, the
// reward bands and the clear rewards as tables.

#include "screens/pveranking/PveRankingPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../shop/ShopScreens.h"
#include "account/TimeEventManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/quest/QuestHooks.h"
#include "content/quest/QuestPackage.h"
#include "content/quest/TriggerManager.h"
#include "content/shop/ContentShopManager.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/pveranking/PveRankingBoard.h"
#include "screens/quest/QuestMove.h"
#include "screens/shop/ContentShopPopup.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// The popups run against table rows made here and replies the tests prepare. Most tests first go
// through OpenFromTheArea; the others fill currentInfo themselves or enter by the quest go-to.
class PveRankingPopupTest : public shopscreens::ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    PopupTemplates::RegisterCommonPopups();
    // The tabs and go-tos act only once the wipe covers the screen, so the effect manager has to
    // be running before a test taps one.
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    PveRankingPopup::Register();
    ContentShopPopup::Register();
    // Three reward bands, of which only the first has a readable percent.
    Tables({.config = {{"PveRank.AccountReward_T1", "10.5"}, {"PveRank.AccountReward_T2", "top"}},
            .more = [](TableData::TableGroup& g) {
              auto league = registrytest::AddRow(g.PveNoblityTable);
              league->idx = 0;
              league->Noblity = "Baron";
              // All three challenge ids name the single challenge row added below, whose
              // Challenge_ID is 1.
              league->Challenge1_ID = league->Challenge2_ID = league->Challenge3_ID = 1;
              // Three rewards give three bands, while the configuration above has percents for
              // two: "10.5" reads as 10.5, "top" can't be read and the third has no entry, so the
              // list shows 10.5, 0.0 and 0.0.
              league->AccountReward_TN = {"CURRENCY,GOLD,10", "CURRENCY,GOLD,5", "CURRENCY,GOLD,1"};
              // The reward bands test sets a clear count of 10, which puts one row below it, one
              // exactly on it and one above.
              for (int32_t count : {5, 10, 20}) {
                auto row = registrytest::AddRow(g.PveClearRewardTable);
                row->ClearCount = count;
                row->Reward = "CURRENCY,STAR," + std::to_string(count);
              }
              auto challenge = registrytest::AddRow(g.PveChallengeTable);
              challenge->Challenge_ID = 1;
              challenge->Challenge_Lv = 1;
              challenge->Challenge_Name = "CHALLENGE_1";
              auto shop = registrytest::AddRow(g.ContentShopTable);
              shop->Index = 60;
              shop->ShopCatogoryId = "PveRanking";
              // The slot shares the shop's category id, and its index 3001 is the number that
              // heads the goods entry in the shop test's reply.
              auto slot = registrytest::AddRow(g.ContentShopArrangementTable);
              slot->Index = 3001;
              slot->SubIndex = 1;
              slot->ShopCategoryID = "PveRanking";
              // The HelpId is what the help test expects as the story popup's key, whichever of
              // the three help buttons was tapped.
              auto help = registrytest::AddRow(g.ContentHelpTable);
              help->Index = 1, help->ContentId = "PveRanking", help->HelpId = "help_pve_ranking";
              help->helponoff = true;
            }});
    ServicePopups::Register();
    // This hook connects the lobby to the real manager, so that entering sends a request the
    // loopback server can count. The callback is moved on to Send_Enter and not called here.
    LobbySources::PveRankingEnter = [](std::function<void()> entered) {
      PveRankingManager::Instance()->Send_Enter(std::move(entered));
    };
  }
  // The hooks and the manager's info outlive a test, so they are emptied here; otherwise the next
  // test would start with this one's season or go-to. The windows are hidden before the base class
  // tears down the world.
  void TearDown() override {
    QuestHooks::MoveContent = nullptr;
    TriggerManager::MoveHooks() = {};
    LobbySources::PveRankingEnter = nullptr;
    PveRankingManager::Instance()->currentInfo = nullptr;
    GuiManager::Instance()->HideGuiBaseAll(false);
    ShopScreenTest::TearDown();
  }
  // Find gives the popup to read from, while Shown tells whether it is on display. Tests assert
  // Shown before they dereference the result of Popup.
  static PveRankingPopup* Popup() { return GuiManager::Instance()->Find<PveRankingPopup>(); }
  static bool Shown() { return GuiManager::Instance()->IsShowExistGUI<PveRankingPopup>(); }
  // The area's button: Enter with two stages, then the screen behind the wipe.
  void OpenFromTheArea() {
    // The reply is prepared before the click that needs it. Its best scores, 900 and 500, come
    // back as the stage card's text and, added up, as the 1400 in the player's row on the board.
    Answer(Area::PveRanking, Action::Enter,
           R"("stagelist":[{"difficultys":[{"lastedgrade":1,"score":900}]},)"
           R"({"difficultys":[{"lastedgrade":2,"score":500}]}])");
    engine::SceneObject* area = world().create_object("Area");
    // The window sits on a bare object without a button of its own, so the click handler is called
    // directly.
    area->add_component<AreaMainWindow>()->OnClickPveRanking();
    Done();
    // Long enough for the wipe to cover and clear again, so that a test's next click reaches the
    // screen.
    world().run_seconds(1.5);
  }
};

TEST_F(PveRankingPopupTest, TheAreaButtonEntersAndOpensTheScreenOnItsStages) {
  const size_t before = game_.requests().size();
  OpenFromTheArea();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/PveRanking/Enter"});
  ASSERT_TRUE(Shown());
  PveRankingPopup* popup = Popup();
  std::vector<int32_t> shown;
  // Only active cards are collected, so cards the window keeps beyond the two stages of the reply
  // don't count.
  for (const auto& card : popup->m_stageWindow->m_liStageEntity)
    if (card->object().active_self()) shown.push_back(card->m_number);
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(popup->m_stageWindow->m_liStageEntity[0]->m_scoreText->GetText(),
            "score <color=yellow>900</color>");
}

TEST_F(PveRankingPopupTest, TheQuestsGoToEntersAndOpensTheScreenBehindTheWipe) {
  // Puts the quest go-to hooks in place, which TearDown empties again.
  QuestMove::Register();
  Answer(Area::PveRanking, Action::Enter,
         R"("stagelist":[{"difficultys":[{"lastedgrade":1,"score":900}]}])");
  const size_t before = game_.requests().size();
  QuestPackage::MoveContent(DefineQuest::MoveContentsType::PveRanking);
  // Lets the Enter reply arrive first. The screen still has to wait for the wipe, which the 0.7
  // seconds below provide.
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/PveRanking/Enter"});
  EXPECT_FALSE(Shown()) << "not before the wipe covers the lobby";
  world().run_seconds(0.7);
  Done();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Popup()->m_stageWindow->m_liStageEntity[0]->m_scoreText->GetText(),
            "score <color=yellow>900</color>");
  // The go-to must reach the screen without leaving an entry in the main window's log of openings.
  EXPECT_TRUE(MainUserWindow::OpenedLog.empty());
}

TEST_F(PveRankingPopupTest, TheHelpButtonsOpenTheRankedPveHelp) {
  OpenFromTheArea();
  ASSERT_TRUE(Shown());
  GuiManager* gui = GuiManager::Instance();
  // The order matters: the screen's own help comes first, then the clear rewards are laid over it,
  // and the board's case hides them again so that its own help button is in front.
  const struct {
    const char* help;
    std::function<void()> open;  // the popup in front, whose help is tapped
  } cases[] = {
      {"Front/PveRankingPopup/Help", [] {}},
      {"Front/PveRankClearRewardPopup/Frame/Help",
       [gui] {
         gui->Show<PveRankClearRewardPopup>(GuiManager::ELayerType::Front, true)->InitPopup();
       }},
      {"Front/PveRankingBoardPopup/Frame/Help",
       [gui] {
         gui->Hide<PveRankClearRewardPopup>();
         gui->Show<PveRankingBoardPopup>(GuiManager::ELayerType::Front, true)
             ->InitPopup(std::make_shared<ServerProtocol::ResPveRankingRanking>());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.help);
    c.open();
    world().tick();
    ASSERT_TRUE(drv::click(c.help));
    world().tick();
    auto* story = gui->Find<CommonStoryPopup>();
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(gui->IsShowExistGUI<CommonStoryPopup>());
    EXPECT_EQ(story->m_strHelpKey, "help_pve_ranking");
    // Closed before the next case, because a story popup left open would satisfy that case's
    // checks even if its button did nothing.
    story->OnExit();
    world().tick();
  }
}

TEST_F(PveRankingPopupTest, TheShopTabOpensTheRankedShopOnlyAfterItsEnter) {
  OpenFromTheArea();
  ASSERT_TRUE(Shown());
  // A refused Enter opens nothing.
  size_t before = game_.requests().size();
  // Result 5 refuses the Enter: the request is still sent, but the shop must not open.
  game_.answer_result(Area::ContentShop, Action::Enter, 5);
  ASSERT_TRUE(drv::click("Front/PveRankingPopup/Tabs/Shop"));
  EXPECT_TRUE(PathsSince(before).empty()) << "not before the wipe covers the screen";
  world().run_seconds(0.7);
  Done();
  // A second wait after the reply gives a wrongly opened shop time to appear, so its absence below
  // means something.
  world().run_seconds(0.7);
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/ContentShop/Enter"});
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ContentShopPopup>());
  // The start is moved past the refused request; counted from the old one, PathsSince would list
  // two Enters.
  before = game_.requests().size();
  Answer(Area::ContentShop, Action::Enter, R"("goods":["3001;1;1;0;1;5;40"])");
  ASSERT_TRUE(drv::click("Front/PveRankingPopup/Tabs/Shop"));
  world().run_seconds(0.7);
  Done();
  world().tick();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/ContentShop/Enter"});
  auto* shop = GuiManager::Instance()->Find<ContentShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<ContentShopPopup>());
  EXPECT_EQ(shop->m_currCategoryType, DefineContentShop::ContentShopCategoryType::PVERANKING);
}

TEST_F(PveRankingPopupTest, TheSeasonsLastDayChangeClosesTheScreenAfterItsNotice) {
  OpenFromTheArea();
  ASSERT_TRUE(Shown());
  // A day with days of the season left redraws the screen.
  Popup()->m_resetDay = 3;
  // Raised by hand in place of midnight. With 3 days left the screen stays and no notice appears.
  TimeEventManager::OnDailyChange.raise();
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI("ConfirmPopup"));
  // Zero whole days left marks the season's last day, so the next day change has to end it.
  Popup()->m_resetDay = 0;
  TimeEventManager::OnDailyChange.raise();
  world().tick();
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI("ConfirmPopup"));
  // The notice alone doesn't close the screen; that waits for the click on Confirm below.
  EXPECT_TRUE(Shown());
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  world().tick();
  EXPECT_FALSE(Shown());
}

TEST_F(PveRankingPopupTest, OpeningCountsTheSeasonsWholeDaysLeft) {
  // Seasons of 14 days from 2024-03-01.
  Tables({.config = {{"PveRank.SeasonDays", "14"}}});
  // The season anchor is static, so its value is kept for putting back after the loop.
  const engine::DateTime start = TimeManager::PveRankingDefaultTime;
  TimeManager::PveRankingDefaultTime = *engine::DateTime::parse("2024-03-01T00:00:00");
  // An empty Enter reply is put in place directly, so the screen opens without a request.
  PveRankingManager::Instance()->currentInfo =
      std::make_shared<ServerProtocol::ResPveRankingEnter>();
  // The first season ends on 2024-03-15 at 00:00. From 03-05 12:00:30 that leaves 9 days 11:59:30,
  // so 9; from 03-14 18:00:30 it leaves 5:59:30, so 0. On 03-15 the second season is running until
  // 03-29, which leaves 13 days 17:59:30. The odd 30 seconds show that the minutes are cut off,
  // not rounded up.
  const std::pair<const char*, int32_t> cases[] = {
      {"2024-03-05T12:00:30", 9}, {"2024-03-14T18:00:30", 0}, {"2024-03-15T06:00:30", 13}};
  // The banner counts down to the season's end in days, hours and minutes.
  texts_["ui_localize_desc_arena_seasontime"] = "<%1%>d<%2%>h<%3%>m";
  const char* countdowns[] = {"09d11h59m", "00d05h59m", "13d17h59m"};
  // Walks the countdown texts alongside the cases; it advances inside the last check of the loop.
  int i = 0;
  for (auto [when, days] : cases) {
    SCOPED_TRACE(when);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(when));
    ASSERT_TRUE(PveRankingPopup::Open());
    // Read before the tick, so the day count must come from Open itself; the banner text is read
    // only after a frame has run.
    EXPECT_EQ(Popup()->m_resetDay, days);
    world().tick();
    EXPECT_EQ(drv::text_of("Front/PveRankingPopup/Season/Text"), countdowns[i++]);
  }
  TimeManager::PveRankingDefaultTime = start;
}

// Without a season start in the configuration (and with or without a season length or a server
// time yet) the screen and its countdown run without a single time warning.
TEST_F(PveRankingPopupTest, AnUnsetSeasonStartLogsNoTimeWarnings) {
  // The destructor puts both times back on every way out, including the early return of a failed
  // ASSERT in the loop.
  struct Restore {
    engine::DateTime anchor = TimeManager::PveRankingDefaultTime;
    engine::DateTime base = TimeManager::Instance()->BaseTime();
    ~Restore() {
      TimeManager::PveRankingDefaultTime = anchor;
      TimeManager::Instance()->SetBaseTime(base);
    }
  } restore;
  PveRankingManager::Instance()->currentInfo =
      std::make_shared<ServerProtocol::ResPveRankingEnter>();
  // Six rounds: no season length, zero and 14 days, each without and with a server time.
  for (const char* days : {"", "0", "14"}) {
    for (const char* now : {"", "2024-03-05T12:00:00"}) {
      SCOPED_TRACE(std::string("days ") + days + ", now " + now);
      // An empty string means no configuration entry at all, which is a different case from an
      // entry that says 0.
      if (*days) {
        Tables({.config = {{"PveRank.SeasonDays", days}}});
      } else {
        Tables({});
      }
      // Cleared after the tables are loaded, so the unset start is what Open sees whatever the
      // load did.
      TimeManager::PveRankingDefaultTime = engine::DateTime();
      TimeManager::Instance()->SetBaseTime(*now ? *engine::DateTime::parse(now)
                                                : engine::DateTime());
      // The recent log is emptied after the setup, so a warning found below comes from opening the
      // screen or from its frames.
      engine::log::clear_recent();
      ASSERT_TRUE(PveRankingPopup::Open());
      // Several frames, because the countdown could log a warning while it runs even when Open did
      // not.
      for (int frame = 0; frame < 5; ++frame) world().tick();
      EXPECT_FALSE(engine::log::recent_contains("out of range"));
      // Hidden so that the next round opens the screen afresh.
      GuiManager::Instance()->HideGuiBaseAll(false);
    }
  }
}

TEST_F(PveRankingPopupTest, TheBoardTabListsTheRankersWithTheirRanksAndProfiles) {
  OpenFromTheArea();
  ASSERT_TRUE(Shown());
  const size_t before = game_.requests().size();
  // The rankers differ on purpose: A hides the gender with -1 and has a guild, B gives a gender, C
  // gives none, and D is fourth with a score of 0. The reply names no ranks, so they have to
  // follow from the order of the list.
  Answer(
      Area::PveRanking, Action::Ranking,
      R"("myrank":0,"ranks":[)"
      R"({"playerid":11,"nickname":"A","score":900,"gender":-1,"guild":{"name":"G","emblemid":2}},)"
      R"({"playerid":12,"nickname":"B","score":800,"gender":1},)"
      R"({"playerid":13,"nickname":"C","score":700},{"playerid":14,"nickname":"D","score":0}])");
  ASSERT_TRUE(drv::click("Front/PveRankingPopup/Tabs/Ranking"));
  world().run_seconds(0.7);
  Done();
  world().tick();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/PveRanking/Ranking"});
  auto* board = GuiManager::Instance()->Find<PveRankingBoardPopup>();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<PveRankingBoardPopup>());
  struct Row {
    std::string name, rank, score;
    bool icon, guild;
    PlayerProfileType profile;
    // The defaulted comparison lets the whole list be checked in one EXPECT_EQ.
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> rows;
  ScrollContent_PveRankingBoardEntity* list = board->m_scrollContent.get();
  ASSERT_EQ(list->itemCount(), 4);
  for (int32_t i = 0; i < list->itemCount(); ++i) {
    engine::SceneObject* o = list->GetInstanceObject(i);
    // The list must have an object for all four rankers; a missing one stops the test before it is
    // dereferenced.
    ASSERT_NE(o, nullptr);
    auto* row = o->get_component<PveRankingBoardEntity>();
    // Where the rank text is hidden, "icon" is recorded instead, so the first three rows read
    // "icon" and the fourth reads "4".
    rows.push_back({row->m_Nickname->GetText(),
                    row->m_Rank->object().active_self() ? row->m_Rank->GetText() : "icon",
                    row->m_Score->GetText(), row->m_RankIcon->object().active_self(),
                    row->m_GuildEmblemSlot->object().active_self(),
                    row->m_ProfileSlot->m_Info.type});
  }
  // Sorted by name, so the check doesn't depend on the order in which the list hands out its row
  // objects.
  std::ranges::sort(rows, [](const Row& a, const Row& b) { return a.name < b.name; });
  EXPECT_EQ(rows, (std::vector<Row>{{"A", "icon", "900", true, true, PlayerProfileType::HIDESEX},
                                    {"B", "icon", "800", true, false, PlayerProfileType::GENERIC},
                                    {"C", "icon", "700", true, false, PlayerProfileType::GENERIC},
                                    {"D", "4", "-", false, false, PlayerProfileType::GENERIC}}));
  // The player's row: not ranked, the season score of the two stages' best.
  EXPECT_EQ(board->m_my->m_Rank->GetText(), "----");
  // 900 from the first stage plus 500 from the second, both from the Enter reply; the Ranking
  // reply has no score for the player.
  EXPECT_EQ(board->m_my->m_Score->GetText(), "1400");
  // Zero stands for no rank and no score, with a different text for each: four dashes for the
  // rank, one for the score.
  EXPECT_EQ(PveRankingBoardEntity::RankText(0), "----");
  EXPECT_EQ(PveRankingBoardEntity::ScoreText(0), "-");
}

TEST_F(PveRankingPopupTest, TheBoardAndClearRewardTabBarsSkipTheirOwnTabAndCloseTheirPopup) {
  OpenFromTheArea();
  ASSERT_TRUE(Shown());
  GuiManager* gui = GuiManager::Instance();
  // The wait lets the wipe cover, Done takes in the reply to a request sent behind it, and the
  // tick lets the windows update.
  auto settle = [this] {
    world().run_seconds(0.7);
    Done();
    world().tick();
  };
  // A Ranking reply without ranks: an empty board.
  Answer(Area::PveRanking, Action::Ranking, R"("myrank":0)");
  ASSERT_TRUE(drv::click("Front/PveRankingPopup/Tabs/Ranking"));
  settle();
  ASSERT_TRUE(gui->IsShowExistGUI<PveRankingBoardPopup>());
  // The missing ranks list must be taken as no rows, with the board still opening.
  EXPECT_EQ(gui->Find<PveRankingBoardPopup>()->m_scrollContent->itemCount(), 0);
  const std::string board = "Front/PveRankingBoardPopup/Frame/Tabs/";
  EXPECT_TRUE(drv::visible(board + "Ranking/Active"));
  EXPECT_FALSE(drv::visible(board + "ClearReward/Active"));
  // The board's own tab does nothing.
  size_t before = game_.requests().size();
  // Settling before the check matters here: a request sent only behind the wipe would otherwise be
  // missed.
  ASSERT_TRUE(drv::click(board + "Ranking"));
  settle();
  EXPECT_TRUE(PathsSince(before).empty());
  EXPECT_TRUE(gui->IsShowExistGUI<PveRankingBoardPopup>());
  // The clear rewards replace the board behind the wipe; the screen under them stays.
  ASSERT_TRUE(drv::click(board + "ClearReward"));
  EXPECT_TRUE(gui->IsShowExistGUI<PveRankingBoardPopup>()) << "not before the wipe";
  settle();
  EXPECT_FALSE(gui->IsShowExistGUI<PveRankingBoardPopup>());
  ASSERT_TRUE(gui->IsShowExistGUI<PveRankClearRewardPopup>());
  EXPECT_TRUE(Shown());
  // A refused Ranking leaves the clear rewards open; an answered one swaps them for the board.
  const std::string clears = "Front/PveRankClearRewardPopup/Frame/Tabs/";
  before = game_.requests().size();
  // The refused reply comes back while the clear rewards are on display; they may give way only
  // once there is a board to show.
  game_.answer_result(Area::PveRanking, Action::Ranking, 5);
  ASSERT_TRUE(drv::click(clears + "Ranking"));
  settle();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/PveRanking/Ranking"});
  EXPECT_TRUE(gui->IsShowExistGUI<PveRankClearRewardPopup>());
  EXPECT_FALSE(gui->IsShowExistGUI<PveRankingBoardPopup>());
  // Takes back the refusal so that the answer prepared next applies to the second click.
  game_.reset(Area::PveRanking, Action::Ranking);
  Answer(Area::PveRanking, Action::Ranking,
         R"("myrank":0,"ranks":[{"playerid":11,"nickname":"A","score":900}])");
  ASSERT_TRUE(drv::click(clears + "Ranking"));
  settle();
  EXPECT_FALSE(gui->IsShowExistGUI<PveRankClearRewardPopup>());
  ASSERT_TRUE(gui->IsShowExistGUI<PveRankingBoardPopup>());
  // One row, where the board opened earlier in this test had none, so the board shows the new
  // reply.
  EXPECT_EQ(gui->Find<PveRankingBoardPopup>()->m_scrollContent->itemCount(), 1);
  EXPECT_TRUE(Shown());
}

TEST_F(PveRankingPopupTest, TheRewardBandsFrameThePlayersBandAndTheClearRewardsCheckTheReached) {
  auto info = std::make_shared<ServerProtocol::ResPveRankingEnter>();
  // The reward index counts from 1, so 2 frames the middle one of the three bands.
  info->rewardindex = 2;
  info->clearcount = 10;
  PveRankingManager::Instance()->currentInfo = info;
  auto* bands =
      GuiManager::Instance()->Show<PveRankRewardInfoPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(bands, nullptr);
  bands->InitPopup();
  world().tick();
  std::vector<bool> framed;
  std::vector<std::string> percents;
  for (int32_t i = 0; i < bands->m_scrollContent->itemCount(); ++i) {
    auto* row = bands->m_scrollContent->GetInstanceObject(i)->get_component<PveRankInfoEntity>();
    // The frame is recorded for all the bands, which shows both that the player's band has it and
    // that its neighbours don't.
    framed.push_back(row->m_myFrame->active_self());
    EXPECT_EQ(row->m_rankTitle->key, "ui_localize_pveranking_upper1");
    const auto& params = row->m_rankTitle->paramList;
    // A title without parameters is recorded as "none", so it fails the comparison below instead
    // of reading front() of an empty list.
    percents.push_back(params && !params->empty() ? params->front() : "none");
  }
  EXPECT_EQ(framed, (std::vector<bool>{false, true, false}));
  // The bands beyond the readable percents read 0.
  EXPECT_EQ(percents, (std::vector<std::string>{"10.5", "0.0", "0.0"}));

  auto* clears =
      GuiManager::Instance()->Show<PveRankClearRewardPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(clears, nullptr);
  clears->InitPopup();
  world().tick();
  std::vector<std::string> checked;
  for (int32_t i = 0; i < clears->m_scrollContent->itemCount(); ++i) {
    auto* row =
        clears->m_scrollContent->GetInstanceObject(i)->get_component<PveRankClearRewardEntity>();
    checked.push_back(row->m_countText->GetText() +
                      (row->m_checkMarker->active_self() ? " done" : ""));
  }
  // Reaching the count exactly is enough: with 10 clears, 5 and 10 are checked and 20 is not.
  EXPECT_EQ(checked, (std::vector<std::string>{"5 done", "10 done", "20"}));
}

}  // namespace
