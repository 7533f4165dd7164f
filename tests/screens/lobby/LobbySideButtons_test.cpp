// The lobby panel's side buttons through the UI driver: what each press asks for (behind the page
// wipe where it wipes), the guild war, house and event boss flows through their contents' entry
// replies, and the views that show the content buttons while their contents run and re-set them
// on a new day and on a guild change.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/TimeEventManager.h"
#include "engine/ui/driver.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/shop/AdsPopup.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/UIScreenEffect.h"

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using Log = std::vector<std::string>;

constexpr const char* kSide = "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/";

class LobbySideButtonsTest : public LobbyWorld {
 protected:
  void SetUp() override {
    LobbyWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto unlock = registrytest::AddRow(group->ContentUnlockTable);
    unlock->Index = 1;
    unlock->ContentId = "Housing";
    unlock->QuestGroupId = "QG_House";
    unlock->ContentTitle = "house_title";
    unlock->ContentDescription = "house_desc";
    ASSERT_TRUE(TableManager::Init(group).ok());
    // The buttons' screens have no templates and the event pages are not installed: each opening
    // is logged; the popups opened through their openers get stand-ins.
    LobbySources::OpenEventBossPopup = nullptr;
    LobbySources::OpenEventRoulettePopup = nullptr;
    RedDotSources::IsUnlockContent = [this](ContentType c) { return unlocked == c; };
    CampMainWindow::IsHaveGuild = [this] { return hasGuild; };
    LobbySources::GuildWarOpen = [this] { return warOpen; };
    LobbySources::RouletteShown = [this] { return roulette; };
    LobbySources::EventBoss = [this] { return boss; };
    LobbySources::EventBossExpired = [this] { return bossOver; };
    LobbySources::QuestGroupTitle = [](const std::string& group) { return group + " quest"; };
    // The entry requests keep their reply until the test answers it.
    for (auto* enter :
         {&LobbySources::GuildEnter, &LobbySources::HousingEnter, &LobbySources::EventEnter}) {
      *enter = [this, enter](std::function<void()> reply) {
        entered.push_back(enter);
        this->reply = std::move(reply);
      };
    }
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    panel = lobby->m_MainButtonWindow.get();
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  }
  void TearDown() override {
    RedDotSources::IsUnlockContent = nullptr;
    CampMainWindow::IsHaveGuild = nullptr;
    LobbySources::GuildWarOpen = nullptr;
    LobbySources::RouletteShown = nullptr;
    LobbySources::EventBoss = nullptr;
    LobbySources::EventBossExpired = nullptr;
    LobbySources::QuestGroupTitle = nullptr;
    LobbySources::GuildEnter = LobbySources::HousingEnter = LobbySources::EventEnter = nullptr;
    LobbyWorld::TearDown();
  }
  static bool Wiping() { return UIScreenEffectManager::Instance()->IsPlayingEffect(); }
  static bool Shown(const char* side) { return drv::visible(drv::find(std::string(kSide) + side)); }

  MainUserWindow* lobby = nullptr;
  MainButtonWindow* panel = nullptr;
  ContentType unlocked = ContentType::None;
  bool hasGuild = false, warOpen = false, roulette = false, bossOver = false;
  std::optional<LobbySources::EventBossButton> boss;
  std::vector<const void*> entered;
  std::function<void()> reply;
};

TEST_F(LobbySideButtonsTest, EachButtonAsksForItsPopupBehindTheWipeWhereItWipes) {
  struct Case {
    const char* button;
    bool anotherChapter, wipes;
    const char* asked;  // by its opener's label or in the log
  } cases[] = {
      {"Profile", false, false, "options"},
      {"WorldMap", false, true, "WorldmapPopup::InitializePopup not-next-chapter world-boss"},
      {"WorldMap", true, true, "WorldmapPopup::InitializePopup next-chapter world-boss"},
      {"CashShop", false, true, "CashShopPopup::InitializePopup Advenced Cash"},
      {"Roulette", false, false, "EventRoulettePopup"},
  };
  roulette = true;
  panel->object().set_active(false);
  panel->object().set_active(true);  // the roulette button shows again
  const Openers openers({{&LobbySources::OpenOptionPopup, "options"}}, MainUserWindow::OpenedLog);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.anotherChapter ? " next" : ""));
    MainUserWindow::OpenedLog.clear();
    // Progress in chapter 2 with chapter 1 on show: the next stage lies in another chapter.
    AccountManager::Instance()->UpdateCampaign(0, c.anotherChapter ? "2-1" : "1-1");
    AccountManager::Instance()->UpdateChapter(0, 1);
    ASSERT_TRUE(drv::click(std::string(kSide) + c.button));
    EXPECT_EQ(Wiping(), c.wipes);
    if (c.wipes) {
      EXPECT_TRUE(MainUserWindow::OpenedLog.empty());  // not before the screen is covered
      world().run_seconds(0.7);
    }
    EXPECT_EQ(MainUserWindow::OpenedLog, Log{c.asked});
  }
  // The ads button opens the day's ads popup itself, without the wipe.
  MainUserWindow::OpenedLog.clear();
  ASSERT_TRUE(drv::click(std::string(kSide) + "Ads"));
  EXPECT_FALSE(Wiping());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<AdsPopup>());
  EXPECT_TRUE(MainUserWindow::OpenedLog.empty());
}

TEST_F(LobbySideButtonsTest, TheGuildWarEntersTheGuildThenOpensTheCampWithTheWarOverIt) {
  Log opened;
  const Openers openers({{&LobbySources::OpenGuildWarPopup, "war"}}, opened);
  // Without a guild the press asks nothing.
  panel->OnClick_GuildWar();
  EXPECT_TRUE(entered.empty());

  hasGuild = true;
  panel->OnClick_GuildWar();
  ASSERT_EQ(entered, std::vector<const void*>{&LobbySources::GuildEnter});
  EXPECT_FALSE(Wiping());  // nothing before the reply
  reply();
  EXPECT_TRUE(Wiping());
  EXPECT_EQ(lobby->GetCurrentMenuType(), MainMenuType::CampainMainWindow);
  world().run_seconds(0.7);
  EXPECT_EQ(lobby->GetCurrentMenuType(), MainMenuType::CampMainWindow);
  EXPECT_TRUE(drv::visible(drv::find("Back/CampMainWindow")));
  EXPECT_EQ(opened, Log{"war"});
}

TEST_F(LobbySideButtonsTest, ALockedHouseTellsWhyAndAnOpenOneEntersHousing) {
  Log opened;
  const Openers openers({{&LobbySources::OpenHousingPopup, "house"}}, opened);
  ASSERT_TRUE(drv::click(std::string(kSide) + "House"));
  EXPECT_TRUE(entered.empty());
  auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_TitleText->key, "house_title");
  EXPECT_EQ(box->m_ConfirmMessage->key,
            "<size=18><color=#AB735E>QG_House quest</color></size>\n\nhouse_desc");
  EXPECT_TRUE(box->m_IsExitBackground);  // the background closes it
  GuiManager::Instance()->OnEscape();

  unlocked = ContentType::Housing;
  ASSERT_TRUE(drv::click(std::string(kSide) + "House"));
  ASSERT_EQ(entered, std::vector<const void*>{&LobbySources::HousingEnter});
  reply();
  EXPECT_TRUE(opened.empty());  // behind the wipe
  world().run_seconds(0.7);
  EXPECT_EQ(opened, Log{"house"});
}

TEST_F(LobbySideButtonsTest, AnOverEventBossShowsTheToastAndARunningOneEntersTheEvents) {
  bossOver = true;
  panel->OnClick_EventBoss();
  EXPECT_TRUE(entered.empty());
  auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->m_ViewText->key, "toast_event_time_expiration");

  bossOver = false;
  panel->OnClick_EventBoss();
  ASSERT_EQ(entered, std::vector<const void*>{&LobbySources::EventEnter});
  reply();
  EXPECT_TRUE(MainUserWindow::OpenedLog.empty());
  world().run_seconds(0.7);
  EXPECT_EQ(MainUserWindow::OpenedLog, Log{"EventBossPopup"});
}

TEST_F(LobbySideButtonsTest, TheContentButtonsShowWhileTheirContentsRunAndANewDayResetsThem) {
  EXPECT_FALSE(Shown("GuildWar"));
  EXPECT_FALSE(Shown("EventBoss"));
  EXPECT_FALSE(Shown("Roulette"));

  // The guild war needs the content, a guild and an open war; a guild change re-sets it.
  struct GuildCase {
    bool unlocked, guild, open, shown;
  } guilds[] = {{true, true, true, true},
                {false, true, true, false},
                {true, false, true, false},
                {true, true, false, false}};
  for (const GuildCase& g : guilds) {
    unlocked = g.unlocked ? ContentType::GuildWar : ContentType::None;
    hasGuild = g.guild;
    warOpen = g.open;
    LobbySources::OnChangeGuild.raise();
    EXPECT_EQ(Shown("GuildWar"), g.shown) << g.unlocked << g.guild << g.open;
  }

  // The event boss shows while its boss plays, with the row's icon and the preset's title.
  boss = LobbySources::EventBossButton{true, "Icon_Boss", "event_boss_title"};
  roulette = true;
  TimeEventManager::OnDailyChange.raise();
  EXPECT_TRUE(Shown("EventBoss"));
  EXPECT_TRUE(Shown("Roulette"));
  EXPECT_EQ(panel->m_EventBossIcon->GetAtlasType(), AtlasType::UIICON);
  EXPECT_EQ(panel->m_EventBossTitle->key, "event_boss_title");

  boss->playing = false;
  TimeEventManager::OnDailyChange.raise();
  EXPECT_FALSE(Shown("EventBoss"));
  boss = LobbySources::EventBossButton{true, "Icon_Boss", "t"};
  TimeEventManager::OnDailyChange.raise();
  boss.reset();
  roulette = false;
  TimeEventManager::OnDailyChange.raise();
  EXPECT_FALSE(Shown("EventBoss"));
  EXPECT_FALSE(Shown("Roulette"));

  // A hidden panel listens to neither event.
  panel->object().set_active(false);
  roulette = true;
  TimeEventManager::OnDailyChange.raise();
  EXPECT_FALSE(panel->m_EventRoulette->active_self());
}

}  // namespace
}  // namespace uitest
