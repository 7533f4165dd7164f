// The lobby's buttons through the client's own installation against the loopback game server: the
// camp's guild building takes a member behind the wipe through Guild/Enter to the guild's home,
// and a player without a guild through the recommendation to the guild search with its sound, or
// to the home when the reply names a guild, each with the guild tutorial; the guild-war side
// button shows in the war phase and follows the guild manager's changes, also after a restart
// dropped the manager's listeners; the area's ranked PvE button shows the season break's notice
// instead of entering; and the popups the buttons open come up filled by their initialisers.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "boot/ClientServerWorld.h"
#include "boot/GameSceneManager.h"
#include "boot/RecordingTutorialUi.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "screens/guild/home/GuildFieldWindows.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/membership/GuildSearchPopup.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "screens/guild/war/GuildWarRecordViews.h"
#include "screens/heroes/growth/HeroResonatingPopup.h"
#include "screens/heroes/ui/HeroResetSubWindow.h"
#include "screens/heroes/ui/HeroWagonPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/options/OptionPopup.h"
#include "support/AudioClips.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rows/GuildTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using testsupport::At;
using Paths = std::vector<std::string>;

constexpr const char* kTown = "Back/CampMainWindow/Town/";
constexpr const char* kSideGuildWar =
    "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/GuildWar";
constexpr int32_t kJoinGuildTutorial = 16;

// The guild "Nine" with the player (7) as a plain member.
const std::string kNine =
    R"("info":{"guildid":9,"name":"Nine","level":2,"emblemid":3,"frameid":4,"point":77},)"
    R"("members":[{"playerid":7,"nickname":"m7","position":0}])";

// A logged-in lobby on the campaign menu, with the client's services installed: guild levels, the
// guild war unlocked by an always-open quest step, seven-day ranked PvE seasons that open with an
// hour's break, the JoinGuild tutorial, and a roster of five heroes.
class ClientLobbyButtons : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    for (int level = 1; level <= 3; ++level) {
      auto row = registrytest::AddRow(group->GuildLevelTable);
      row->index = row->GuildLV = level;
      row->GuildPointLvUp = 1000 * level;
      row->GuildMemberCount = 3;
    }
    registrytest::AddContentUnlock(*group, "GuildWar", 1, "Gacha");
    registrytest::AddConfigRows(*group,
                                {{"PveRank.SeasonDays", "7"}, {"PveRank.BreakMinute", "60"}});
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    TimeManager::Instance()->SetBaseTime(At(2024, 3, 1, 12, 0));
    testsupport::PrepareUiSounds();
    RedDotManager::Instance()->Initialize();
    TutorialManager::SetUi(tutorialUi);
    auto joinGuild = std::make_shared<TutorialData>();
    joinGuild->tutorialIndex = kJoinGuildTutorial;
    joinGuild->tutorialStartType = TutorialStartType::JoinGuild;
    TutorialManager::Instance()->m_tutorialDataList =
        std::make_unique<std::vector<std::shared_ptr<TutorialData>>>(
            std::vector<std::shared_ptr<TutorialData>>{joinGuild});
    auto roster = std::make_shared<std::vector<Shared<D::SHero>>>();
    for (int32_t id = 1; id <= 5; ++id) {
      auto hero = std::make_shared<D::SHero>();
      hero->heroid = id;
      hero->tableid = 100;
      hero->grade = 3;
      hero->level = 1;
      roster->push_back(hero);
    }
    HeroManager::Instance()->SetHeroList(roster);
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    Done();  // the stage map's helpers
  }
  void TearDown() override {
    EndTutorial();
    TutorialManager::Instance()->m_tutorialDataList.reset();
    TutorialManager::SetUi(nullptr);
    TimeManager::PveRankingDefaultTime = engine::DateTime();
    ClientServerWorld::TearDown();
  }

  void Menu(MainMenuType menu) { lobby->InitalizeMenu(static_cast<int32_t>(menu), false); }
  // Lets the replies arrive and the page wipes run what waits for them, a reply and a wipe at a
  // time, as often as a button's road takes.
  void SettleThroughWipes() {
    for (int step = 0; step < 3; ++step) {
      Done();
      world().run_seconds(0.7);
    }
    Done();
  }
  // The popups closed, the lobby shown alone again.
  void BackToLobby() {
    GuiManager::Instance()->HideGuiBaseAll(true);
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
  }
  // The tutorial a tap began ends, so the next tap may begin it again.
  static void EndTutorial() {
    TutorialManager::Instance()->EndTutorial(false);
    TutorialManager::Instance()->m_currTutorialWindowIndex = -1;
  }
  template <class W>
  static W* Shown() {
    W* w = GuiManager::Instance()->Find<W>();
    return w && drv::visible(&w->object()) ? w : nullptr;
  }
  std::vector<std::string> Tutorials() const {
    std::vector<std::string> begun;
    for (const std::string& line : tutorialUi->trace)
      if (line.starts_with("begin ")) begun.push_back(line);
    return begun;
  }

  std::shared_ptr<boottest::RecordingTutorialUi> tutorialUi =
      std::make_shared<boottest::RecordingTutorialUi>();
  MainUserWindow* lobby = nullptr;
};

TEST_F(ClientLobbyButtons, TheCampsGuildBuildingLeadsAMemberHomeAndOthersToTheSearch) {
  struct Case {
    const char* name;
    int32_t guildId;  // the account's at the tap
    std::string recommendation;
    Paths sent;
    bool home;
  } cases[] = {
      {"no guild",
       0,
       R"("list":[{"guildid":4,"name":"Four","level":1,"membercnt":2},)"
       R"({"guildid":5,"name":"Five","level":1,"membercnt":1}])",
       {"/Guild/Recommend"},
       false},
      {"no guild, the recommendation names one",
       0,
       R"("guildid":9,"list":[])",
       {"/Guild/Recommend", "/Guild/Enter"},
       true},
      {"a member", 9, "", {"/Guild/Enter"}, true},
  };
  const std::string join = "begin " + std::to_string(kJoinGuildTutorial);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccountManager::Instance()->UpdateGuildId(c.guildId);
    Answer(Area::Guild, Action::Enter, kNine);
    if (!c.recommendation.empty()) Answer(Area::Guild, Action::Recommend, c.recommendation);
    engine::AudioLog::clear();
    tutorialUi->trace.clear();
    Menu(MainMenuType::CampMainWindow);
    const size_t before = game_.requests().size();
    ASSERT_TRUE(drv::click(std::string(kTown) + "Guild"));
    SettleThroughWipes();
    EXPECT_EQ(PathsSince(before), c.sent);
    EXPECT_EQ(Tutorials(), std::vector<std::string>{join});
    if (c.home) {
      auto* home = Shown<GuildMainPopup>();
      ASSERT_NE(home, nullptr);
      EXPECT_EQ(home->m_guildTopWindow->m_guildNameText->GetText(), "Nine");
      EXPECT_TRUE(home->IsBossSequenceRunning());
      EXPECT_EQ(Shown<GuildSearchPopup>(), nullptr);
    } else {
      auto* search = Shown<GuildSearchPopup>();
      ASSERT_NE(search, nullptr);
      world().tick();
      std::vector<std::string> names;
      for (const auto& row : search->m_scrollContent->GetInstnaceList())
        if (row && row->object().active_self() && row->m_sGuild)
          names.push_back(row->m_guildName->GetText());
      EXPECT_EQ(names, (std::vector<std::string>{"Four", "Five"}));
      EXPECT_TRUE(drv::visible(search->m_guildCreateButton.get()));
      const std::vector<std::string> heard = testsupport::HeardClips();
      EXPECT_EQ(std::count(heard.begin(), heard.end(), "Effect_Popup_Open"), 1);
    }
    EndTutorial();
    BackToLobby();
  }
}

TEST_F(ClientLobbyButtons, TheGuildWarButtonShowsInTheWarPhaseAndFollowsTheGuildsChanges) {
  // Seasons of fourteen days from 2020-01-13; the war phase is a season's last 72 hours.
  struct Case {
    engine::DateTime now;
    int32_t guildId;
    bool shown;
  } cases[] = {
      {At(2020, 1, 24, 1), 9, true},
      {At(2020, 1, 20), 9, false},
      {At(2020, 1, 24, 1), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.to_iso() + " guild " + std::to_string(c.guildId));
    TimeManager::Instance()->SetBaseTime(c.now);
    AccountManager::Instance()->UpdateGuildId(c.guildId);
    lobby->object().set_active(false);
    lobby->object().set_active(true);  // the side buttons are set when the lobby shows
    EXPECT_EQ(drv::visible(drv::find(kSideGuildWar)), c.shown);
  }

  // In the war phase the player joins: the guild manager's change shows the button. A restart
  // releases the manager, dropping its change listeners; the next scene's load relays them again.
  TimeManager::Instance()->SetBaseTime(At(2020, 1, 24, 1));
  AccountManager::Instance()->UpdateGuildId(9);
  GuildManager::OnChangeGuild.raise(std::make_shared<D::SGuild>());
  EXPECT_TRUE(drv::visible(drv::find(kSideGuildWar)));
  AccountManager::Instance()->UpdateGuildId(0);
  GuildManager::OnChangeGuild.clear();
  GameSceneManager::OnChangeScene_End();
  GuildManager::OnChangeGuild.raise(nullptr);
  EXPECT_FALSE(drv::visible(drv::find(kSideGuildWar)));
}

TEST_F(ClientLobbyButtons, TheAreasRankedPveButtonShowsTheSeasonsBreakInsteadOfEntering) {
  TimeManager::PveRankingDefaultTime = At(2024, 1, 1, 0, 0);
  TimeManager::Instance()->SetBaseTime(At(2024, 1, 8, 0, 30));  // half an hour into the break
  Menu(MainMenuType::AreaMainWindow);
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click("Back/AreaMainWindow/PveRanking"));
  Done();
  auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_ConfirmMessage->key, AreaMainWindow::kBreakText);
  EXPECT_EQ(box->m_ConfirmMessage->paramList, (std::vector<std::string>{"00", "00", "30"}));
  EXPECT_EQ(GuiManager::Instance()->GetCanvasChildCount(GuiManager::ELayerType::MostFront, false),
            1);
  EXPECT_TRUE(PathsSince(before).empty()) << "no entry during the break";
}

TEST_F(ClientLobbyButtons, ThePopupsTheButtonsOpenComeUpFilled) {
  AccountManager::Instance()->UpdateGuildId(9);
  Answer(Area::Guild, Action::Enter, kNine);
  Answer(Area::GuildWar, Action::Enter, R"("myguildrank":3,"myguildpoint":40)");
  Answer(Area::Resonance, Action::Enter, R"("resonanceslot":6,"cleanings":[],"herolist":[])");
  struct Case {
    const char* name;
    MainMenuType menu;
    std::string button;
    Paths sent;
    std::function<void()> check;
  } cases[] = {
      {"the cart on its reset tab",
       MainMenuType::CampMainWindow,
       std::string(kTown) + "Cart",
       {},
       [] {
         auto* wagon = Shown<HeroWagonPopup>();
         ASSERT_NE(wagon, nullptr);
         using T = HeroWagonType;
         EXPECT_EQ(wagon->m_curType, T::Reset);
         EXPECT_TRUE(wagon->m_liTapToggle[0]->is_on());
         for (T tab : {T::Reset, T::Dismiss, T::FurnitrueDismiss})
           EXPECT_EQ(drv::visible(wagon->m_groups[static_cast<size_t>(tab)].get()), tab == T::Reset)
               << static_cast<int>(tab);
         HeroResetSubWindow* reset = wagon->m_resetWindow.get();
         ASSERT_NE(reset, nullptr);
         EXPECT_EQ(reset->eWagonType, T::Reset);
         EXPECT_EQ(reset->m_Title->key, HeroResetSubWindow::Texts(T::Reset).title);
       }},
      {"the resonance after its entry",
       MainMenuType::CampMainWindow,
       std::string(kTown) + "Resonating",
       {"/Resonance/Enter"},
       [] {
         auto* screen = Shown<HeroResonatingPopup>();
         ASSERT_NE(screen, nullptr);
         EXPECT_EQ(screen->m_ResonanceCount->GetText(), "0<color=#d1d1d1>/6</color>");
       }},
      {"the guild war after the guild's entry",
       MainMenuType::CampainMainWindow,
       kSideGuildWar,
       {"/Guild/Enter", "/GuildWar/Enter"},
       [] {
         auto* war = Shown<GuildWarPopup>();
         ASSERT_NE(war, nullptr);
         GuildWarRankEntity* own = war->m_guildMyRankEntity.get();
         ASSERT_NE(own, nullptr);
         EXPECT_TRUE(drv::visible(&own->object()));
         EXPECT_EQ(own->nRank, 3);
         EXPECT_EQ(own->m_GuildName->GetText(), "Nine");
       }},
      {"the options on the player's information with the roster's five",
       MainMenuType::CampainMainWindow,
       "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/Profile",
       {},
       [] {
         auto* options = Shown<OptionPopup>();
         ASSERT_NE(options, nullptr);
         constexpr const char* kInfo = "Front/OptionPopup/Frame/UserInfo/";
         EXPECT_TRUE(drv::visible(std::string(kInfo) + "NickName"));
         EXPECT_FALSE(drv::visible("Front/OptionPopup/Frame/Option/BGM"));
         EXPECT_EQ(drv::text_of(std::string(kInfo) + "NickName"),
                   AccountManager::Instance()->GetUserData().nickname);
         std::vector<int32_t> shown;
         for (const auto& slot : options->m_cUserInfoView->m_SlotTroop)
           shown.push_back(slot->GetSHero() ? slot->GetSHero()->heroid : 0);
         EXPECT_EQ(std::count(shown.begin(), shown.end(), 0), 0) << "five heroes, five slots";
         // Its nickname button opens the editor the start-up registered, not forced.
         ASSERT_TRUE(drv::click(std::string(kInfo) + "Buttons/NickName"));
         EXPECT_EQ(GuiManager::Instance()->GetCurrentGUIName(), "OptionChangeNickNamePopup");
       }},
  };
  TimeManager::Instance()->SetBaseTime(At(2020, 1, 24, 1));  // the war phase
  BackToLobby();  // its side buttons set for the war phase
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu(c.menu);
    const size_t before = game_.requests().size();
    ASSERT_TRUE(drv::click(c.button));
    SettleThroughWipes();
    EXPECT_EQ(PathsSince(before), c.sent);
    c.check();
    EndTutorial();
    BackToLobby();
  }
}

}  // namespace
