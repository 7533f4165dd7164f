// The roulette through the client's own installation against the loopback game server: the login
// stores the free spins used, the lobby shows the roulette button for a running roulette kept off
// the event list with its badge while a free spin is left, the button opens the roulette's page,
// and a free spin's reply puts the badge out.

#include <gtest/gtest.h>

#include <string>

#include "account/AccountManager.h"
#include "boot/ClientServerWorld.h"
#include "content/events/EventManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "screens/events/EventPopupBase.h"
#include "screens/events/EventRoulettePopup.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/service/RedDotBase.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

constexpr const char* kSideRoulette =
    "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/Roulette";

class ClientRoulette : public boottest::ClientServerWorld {
 protected:
  // Roulette event 6, running through March and kept off the event list, with its page and ten
  // prizes; one free spin a day.
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    auto preset = registrytest::AddRow(group->EventPresetTable);
    preset->index = 6, preset->EventPageID = 6;
    auto page = registrytest::AddRow(group->EventPageTable);
    page->index = 1, page->EventPageID = 6, page->EventPagePrefab = "EventRoulettePopup";
    auto event = registrytest::AddRow(group->EventTable);
    event->EventID = 106, event->TypeEventID = 6, event->EventType = "ROULETTE";
    event->EventPreset = 6, event->EventListShow = false, event->CategoryType = "Normal";
    event->EventStartDate = "2024-02-01 00:00:00", event->EventEndDate = "2024-04-01 00:00:00";
    for (int32_t i = 0; i < 10; ++i) {
      auto prize = registrytest::AddRow(group->EventRouletteTable);
      prize->index = 60 + i, prize->EventID = 6;
      prize->RouletteReward = "CURRENCY,GOLD," + std::to_string(10 + i);
    }
    registrytest::AddConfigRows(*group, {{"RouletteDailyFree", "1"}});
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    TimeManager::Instance()->SetBaseTime(testsupport::At(2024, 3, 1, 12, 0));
    ASSERT_TRUE(EventManager::Instance()->Initialize());
    RedDotManager::Instance()->Initialize();
  }
  void TearDown() override {
    EventManager::Instance()->SetRouletteFreeCount(0);
    EventManager::Instance()->m_eventDataList.clear();
    ClientServerWorld::TearDown();
  }
  // The first data of a login with `used` free spins used, then the lobby.
  void LogInWith(int32_t used) {
    Answer(Area::Account, Action::UpdateAttend, "");
    Answer(Area::Account, Action::First, "\"evrolettefree\":" + std::to_string(used));
    AccountManager::Instance()->Send_AccountFirst(nullptr);
    Done();
    gui->HideGuiBaseAll(true);
    lobby = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    Done();
  }
  static bool BadgeShown() {
    const engine::SceneObject* badge = drv::find(std::string(kSideRoulette) + "/RedDot");
    const RedDotBase* dot = badge ? badge->get_component<RedDotBase>() : nullptr;
    return dot && dot->IsDotShown();
  }

  MainUserWindow* lobby = nullptr;
};

TEST_F(ClientRoulette, TheLobbyShowsTheRouletteWithItsBadgeWhileAFreeSpinOfTheLoginIsLeft) {
  LogInWith(0);
  EXPECT_EQ(EventManager::Instance()->GetRouletteFreeCount(), 1);
  EXPECT_TRUE(drv::visible(kSideRoulette));
  EXPECT_TRUE(BadgeShown());

  // The button opens the roulette's page in the host; a free spin's reply puts the badge out.
  ASSERT_TRUE(drv::click(kSideRoulette));
  auto* host = gui->Find<EventParentPopup>();
  ASSERT_NE(host, nullptr);
  auto* page = dynamic_cast<EventRoulettePopup*>(host->m_currEvent.get());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(drv::visible(page->m_freeParent.get()));
  Answer(Area::Event, Action::Roulette, R"("gain":{"currency":{"gold":13}},"evrolettefree":1)");
  ASSERT_TRUE(
      drv::click(page->object().find_child("Frame")->find_child("Free")->find_child("Spin")));
  Done();
  EXPECT_EQ(game_.requests().back().path, "/Event/Roulette");
  EXPECT_EQ(EventManager::Instance()->GetRouletteFreeCount(), 0);
  EXPECT_FALSE(BadgeShown());
  EXPECT_TRUE(drv::visible(page->m_currencyParent.get()));
}

TEST_F(ClientRoulette, ALoginWithTheFreeSpinUsedShowsTheButtonWithoutItsBadge) {
  LogInWith(1);
  EXPECT_EQ(EventManager::Instance()->GetRouletteFreeCount(), 0);
  EXPECT_TRUE(drv::visible(kSideRoulette));
  EXPECT_FALSE(BadgeShown());
}

}  // namespace
