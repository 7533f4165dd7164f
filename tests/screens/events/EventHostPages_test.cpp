// The pages the event host opens for the event boss and the roulettes: the manager opens the
// first running boss event's page and the page of every roulette kept off the event list; the
// boss page keeps its event and boss as the current event boss, shows the time to the daily
// reset, closes at once when its event is over and, closed through its control, brings the
// event list back in the main scene only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventPageFixture.h"
#include "core/TimeManager.h"
#include "screens/events/EventBossPopup.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventRoulettePopup.h"
#include "screens/events/EventScreens.h"
#include "screens/lobby/LobbySources.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

class EventHostPages : public eventscreentest::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    EventScreens::Register();
    game_.answer(Area::Mission, Action::Enter, Ok(""));
    game_.answer(Area::Quest, Action::Enter, Ok(""));
  }
  void TearDown() override {
    EventBossPopup::InMainScene = nullptr;
    LobbySources::OpenEventBossPopup = LobbySources::OpenEventRoulettePopup = nullptr;
    EventManager::Instance()->SetCurrEventBossData(0, nullptr);
    EventScreenTest::TearDown();
  }
  // Boss event 5 (boss row index 77) with the boss page, ending `end`.
  void Boss(const char* end) {
    Preset(5);
    Page(5, "EventBossPopup");
    Event("BOSS", 5, 5, end);
    auto boss = registrytest::AddRow(group->EventBossTable);
    boss->index = 77, boss->EventBossID = 5, boss->EventBossTryCount = 3;
  }
  // Roulette event `typeId` with the roulette page, off the list or on it, with two prize rows.
  void Roulette(int32_t typeId, bool listed) {
    Event("ROULETTE", typeId, 6).EventListShow = listed;
    for (int32_t i = 0; i < 2; ++i) {
      auto prize = registrytest::AddRow(group->EventRouletteTable);
      prize->index = typeId * 10 + i, prize->EventID = typeId;
      prize->RouletteReward = "CURRENCY,GOLD," + std::to_string(i + 1);
    }
  }
  template <class P>
  static P* ShownPage() {
    EventParentPopup* host = Shown<EventParentPopup>();
    return host ? dynamic_cast<P*>(host->m_currEvent.get()) : nullptr;
  }
};

TEST_F(EventHostPages, TheBossPageOpensInTheHostAndKeepsItsEventAsTheCurrentBoss) {
  Boss("2024-03-05 00:00:00");
  Start();
  ASSERT_TRUE(LobbySources::OpenEventBossPopup);
  LobbySources::OpenEventBossPopup();
  auto* page = ShownPage<EventBossPopup>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_eventData, &Running(5));
  ASSERT_NE(page->m_eventBossData, nullptr);
  EXPECT_EQ(page->m_eventBossData->index, 77);
  EventManager& events = *EventManager::Instance();
  EXPECT_EQ(events.m_nCurrentBossIndex, 77);
  ASSERT_NE(events.GetCurrEventBossTable(), nullptr);
  EXPECT_EQ(events.GetCurrEventBossTable()->EventID, 105);
  EXPECT_EQ(page->m_leftTimeText->GetText(),
            TimeManager::Instance()->GetLeftStringByNextDay(
                "ui_localize_reset_time_not_day", "ui_localize_shop_reset_time_sec", false));
  EXPECT_EQ(Text(page->m_bannerTitleText), "title_5");
}

TEST_F(EventHostPages, TheBossPagesCloseControlBringsTheListBackOnlyInTheMainScene) {
  Boss("2024-03-05 00:00:00");
  Start();
  const struct { bool mainScene, listShown; } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mainScene);
    GuiManager::Instance()->Hide<EventListPopup>();
    EventBossPopup::InMainScene = [&c] { return c.mainScene; };
    EventManager::Instance()->OpenEventBossPopup();
    auto* page = ShownPage<EventBossPopup>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(drv::click(page->object().find_child("Frame")->find_child("Close")));
    world().run_seconds(0.7);  // the wipe's cover
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
    EXPECT_EQ(Shown<EventListPopup>() != nullptr, c.listShown);
    world().run_seconds(1.0);
  }
}

TEST_F(EventHostPages, AnOverBossEventClosesItsPageAtOnceAndNoBossEventOpensNothing) {
  Boss("2024-02-29 00:00:00");
  Start();
  EventManager::Instance()->OpenEventBossPopup();
  world().run_seconds(0.7);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);

  EventManager::Instance()->m_eventDataList.clear();
  EventManager::Instance()->OpenEventBossPopup();
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
}

TEST_F(EventHostPages, TheRouletteButtonOpensThePageOfEveryRouletteOffTheListInOrder) {
  Preset(6);
  Page(6, "EventRoulettePopup");
  Roulette(7, false);
  Roulette(8, true);
  Roulette(9, false);
  Start();
  std::vector<int32_t> opened;
  const auto open = EventManager::Hooks().openEventHost.function();
  EventManager::Hooks().openEventHost = [&opened, open](const std::string& page,
                                                        const TableData::TableData_Event& row) {
    opened.push_back(row.TypeEventID);
    EXPECT_EQ(page, "EventRoulettePopup");
    open(page, row);
  };
  ASSERT_TRUE(LobbySources::OpenEventRoulettePopup);
  LobbySources::OpenEventRoulettePopup();
  EXPECT_EQ(opened, (std::vector<int32_t>{7, 9}));
  // The host shows the last one, with its prizes.
  auto* page = ShownPage<EventRoulettePopup>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_eventData, &Running(9));
  ASSERT_EQ(page->m_rouletteList.size(), 2u);
  EXPECT_EQ(page->m_rouletteList[0]->index, 90);
  EXPECT_EQ(page->m_rouletteList[1]->index, 91);

  // Its close control closes the host.
  ASSERT_TRUE(drv::click(page->object().find_child("Frame")->find_child("Close")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
}

}  // namespace
