// The event boss through the client's own installation against the loopback game server: the
// lobby's event boss button shows while the boss event runs (with its boss row's icon and its
// preset's title) and leads through the events' entry and the wipe to the boss page in the event
// host; the day change restores the boss's tries and its badge lights; once the event is over the
// button shows the expiry toast and enters nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/DailyChangeHooks.h"
#include "boot/ClientServerWorld.h"
#include "content/events/EventManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "screens/events/EventBossPopup.h"
#include "screens/events/EventPopupBase.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainButtonWindow.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "support/AudioClips.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/EventTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/service/RedDotBase.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using testsupport::At;
using Paths = std::vector<std::string>;

constexpr const char* kBossButton =
    "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/EventBoss";

// A logged-in lobby on the campaign menu with the client's services installed, on 1 March 2024
// at noon, while boss event 5 (boss 77, three tries a day) runs from 28 February to 5 March.
class ClientEventBoss : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    auto preset = registrytest::AddRow(group->EventPresetTable);
    preset->index = 5, preset->EventPageID = 5, preset->EventBannerTitleText = "event_boss_title";
    auto page = registrytest::AddRow(group->EventPageTable);
    page->index = 1, page->EventPageID = 5, page->EventPagePrefab = "EventBossPopup";
    auto event = registrytest::AddRow(group->EventTable);
    event->EventID = 105, event->TypeEventID = 5, event->EventType = "BOSS";
    event->EventPreset = 5, event->CategoryType = "Normal", event->EventListShow = true;
    event->EventStartDate = "2024-02-28 00:00:00", event->EventEndDate = "2024-03-05 00:00:00";
    auto boss = registrytest::AddRow(group->EventBossTable);
    boss->index = 77, boss->EventBossID = 5, boss->EventBossTryCount = 3;
    boss->ShortCutIcon = "Icon_Boss";
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    TimeManager::Instance()->SetBaseTime(At(2024, 3, 1, 12, 0));
    testsupport::PrepareUiSounds();
    RedDotManager::Instance()->Initialize();
    Answer(Area::Mission, Action::Enter, "");
    Answer(Area::Quest, Action::Enter, "");
    record = std::make_shared<D::SEventBoss>();
    record->index = 77, record->count = 0, record->lastdamage = 0;
    EventManager& events = *EventManager::Instance();
    events.SetEventBossData(MakeSharedList<Shared<D::SEventBoss>>({record}));
    events.SetCurrEventBossData(-1, nullptr);
    events.Send_EventEnter(nullptr);
    Done();
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    Done();
  }
  void TearDown() override {
    EventManager& events = *EventManager::Instance();
    events.m_eventDataList.clear();
    events.SetEventBossData(nullptr);
    events.SetCurrEventBossData(-1, nullptr);
    ClientServerWorld::TearDown();
  }
  void SettleThroughWipes() {
    for (int step = 0; step < 3; ++step) {
      Done();
      world().run_seconds(0.7);
    }
    Done();
  }

  Shared<D::SEventBoss> record;
  MainUserWindow* lobby = nullptr;
};

TEST_F(ClientEventBoss, TheLobbysBossButtonLeadsToThePageAndTheDayChangeRestoresTheTries) {
  // The start-up installed what the lobby, its badge and the day change read of the boss.
  ASSERT_TRUE(LobbySources::EventBoss);
  ASSERT_TRUE(LobbySources::EventBossExpired);
  ASSERT_TRUE(RedDotSources::EventBossReddot);
  ASSERT_TRUE(DailyChangeHooks::UpdateDailyChangeEventBoss);

  ASSERT_TRUE(drv::visible(kBossButton));
  MainButtonWindow* panel = lobby->m_MainButtonWindow.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->m_EventBossIcon->GetImageName(), "Icon_Boss");
  EXPECT_EQ(panel->m_EventBossTitle->key, "event_boss_title");

  // No tries left: no badge; the day change restores them and the button's badge lights with
  // the lobby's next re-check.
  const auto badgeShown = [] {
    const engine::SceneObject* dot = drv::find(std::string(kBossButton) + "/RedDot");
    const RedDotBase* badge = dot ? dot->get_component<RedDotBase>() : nullptr;
    return badge && badge->IsDotShown();
  };
  EXPECT_FALSE(RedDotSources::EventBossReddot());
  EXPECT_FALSE(badgeShown());
  DailyChangeHooks::RunAll();
  EXPECT_EQ(record->count, 3);
  EXPECT_TRUE(RedDotSources::EventBossReddot());
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  EXPECT_TRUE(badgeShown());

  // The button enters the events, then wipes to the boss page in the host.
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(kBossButton));
  SettleThroughWipes();
  ASSERT_FALSE(PathsSince(before).empty());
  EXPECT_EQ(PathsSince(before).front(), "/Mission/Enter");
  auto* host = gui->Find<EventParentPopup>();
  ASSERT_NE(host, nullptr);
  auto* page = dynamic_cast<EventBossPopup*>(host->m_currEvent.get());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_tryCountText->GetText(),
            Localize::TextOrKey("ui_localize_guild_hunting_challenge_count") + " (3/3)");
  EXPECT_TRUE(page->m_battleButton->interactable);
  EXPECT_EQ(EventManager::Instance()->m_nCurrentBossIndex, 77);
  world().run_seconds(1.0);
}

TEST_F(ClientEventBoss, AfterTheEventsEndTheButtonShowsTheExpiryToastAndEntersNothing) {
  TimeManager::Instance()->SetBaseTime(At(2024, 3, 5, 0, 1));
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(kBossButton));
  SettleThroughWipes();
  EXPECT_TRUE(PathsSince(before).empty());
  auto* toast = gui->Find<ToastMessagePopup>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->m_ViewText->key, "toast_event_time_expiration");
  EXPECT_EQ(gui->Find<EventParentPopup>(), nullptr);
}

}  // namespace
