// The event boss's main road through the UI driver against the loopback game server, on the
// battle sample set (its campaign heroes against the monsters of stage 1-1 as the boss's battle,
// an event boss stage): the boss page's battle button leads the headless runner into the battle
// scene, whose formation editor starts the hunt with the troop it shows; Event/Begin carries the
// seed and the heroes, the battle runs to its end, Event/Finish sends the battle's texts and its
// reply is applied (the gold, the tries the server counts, the fight's damage truncated as the
// boss's last damage), the hunt's result popup shows that damage against the next reward tier,
// and the return to the lobby reopens the page of the kept boss event with the new tries.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../BossRoad.h"
#include "account/AccountManager.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "content/events/EventManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "engine/base/format.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "screens/events/EventBossPopup.h"
#include "screens/events/EventScreens.h"
#include "screens/guild/boss/ResultPopup_GuildBoss.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/EventTables.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;

constexpr int32_t kRoadBoss = 77;
constexpr int32_t kRoadBossEvent = 5;

class EventBossRoad : public testsupport::SampleSetTest {
 protected:
  void SetUp() override {
    SampleSetTest::SetUp();
    const testsupport::SampleBoss sampleBoss = testsupport::FirstCampaignMonster(*samples);
    ASSERT_NE(sampleBoss.unit, 0);
    auto group = std::make_shared<TableData::TableGroup>(*samples->tables);
    testsupport::OwnTable(group->EventTable);
    testsupport::OwnTable(group->EventPresetTable);
    testsupport::OwnTable(group->EventPageTable);
    testsupport::OwnTable(group->EventBossTable);
    testsupport::OwnTable(group->EventBossRewardTable);
    testsupport::OwnTable(group->BattleCampaignTable);
    // The stage's battle as an event boss stage with the boss in its slot.
    testsupport::MakeCampaignBossBattle(*group, sampleBoss.slot, "EVENTBOSS");
    // Boss event 5 with the boss page until 5 March; boss 77 (three tries a day) fights in that
    // battle, its reward tiers at 1,000 and 5,000,000 damage.
    auto preset = registrytest::AddRow(group->EventPresetTable);
    preset->index = kRoadBossEvent, preset->EventPageID = kRoadBossEvent;
    auto page = registrytest::AddRow(group->EventPageTable);
    page->index = 1, page->EventPageID = kRoadBossEvent, page->EventPagePrefab = "EventBossPopup";
    auto event = registrytest::AddRow(group->EventTable);
    event->EventID = 100 + kRoadBossEvent, event->TypeEventID = kRoadBossEvent,
    event->EventType = "BOSS";
    event->EventPreset = kRoadBossEvent, event->EventEndDate = "2024-03-05 00:00:00";
    auto boss = registrytest::AddRow(group->EventBossTable);
    boss->index = kRoadBoss, boss->EventBossID = kRoadBossEvent, boss->EventBossTryCount = 3;
    boss->BattleID = headless::SampleLineUps::kCampaignBattleID, boss->BossID = sampleBoss.unit;
    boss->EventBossRewardID = 1;
    for (int step : {1, 2}) {
      auto row = registrytest::AddRow(group->EventBossRewardTable);
      row->index = 10 + step, row->EventBossRewardID = 1, row->EventBossRewardStep = step;
      row->EventBossStepUpDamage = step == 1 ? 1000 : 5'000'000;
      row->EventBossBasicReward = "CURRENCY,GOLD,100";
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    ResultPopupTemplates::Register();
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> currency) {
      AccountManager::Instance()->UpdateSAsset(std::move(currency));
    };
  }
  void TearDown() override {
    RewardEnvironment::UpdateSAsset = nullptr;
    HeroTroopPopup_New::CurGameMode = Battle::GameModeType::NONE;
    EventBossPopup::OnRefresh.clear();
    // What the event screens' registration installed for the lobby.
    LobbySources::EventBoss = nullptr;
    LobbySources::EventBossExpired = nullptr;
    LobbySources::OpenEventBossPopup = LobbySources::OpenEventRoulettePopup = nullptr;
    RedDotSources::EventBossReddot = nullptr;
    // The event manager lived in the battle's world, gone with it.
    ASSERT_TRUE(samples->InitTables().ok());
  }
};

TEST_F(EventBossRoad, ThePagesBattleButtonThroughTheEditorToTheHuntsResultAndBackToThePage) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  testsupport::AnswerHunt(game, Area::Event, 777, 1);
  headless::BattleOptions o = testsupport::HuntOptions(samples, http.url(""));
  bool pageShown = false;
  o.enterContent = [&] {
    testsupport::StartHuntScreens();
    EventScreens::Register();
    EventManager& events = *EventManager::Instance();
    events.m_eventDataList.clear();
    for (const auto& row : TableManager::Event::FindAll())
      if (row->EventID == 100 + kRoadBossEvent) events.m_eventDataList.push_back(row);
    auto record = std::make_shared<D::SEventBoss>();
    record->index = kRoadBoss, record->count = 2;
    events.SetEventBossData(MakeSharedList<Shared<D::SEventBoss>>({record}));
    events.OpenEventBossPopup();
    auto* host = GuiManager::Instance()->Find<EventParentPopup>();
    ASSERT_NE(host, nullptr);
    auto* page = dynamic_cast<EventBossPopup*>(host->m_currEvent.get());
    ASSERT_NE(page, nullptr);
    engine::World::current()->tick();
    pageShown = drv::visible(&page->object());
    ASSERT_TRUE(drv::click(&page->m_battleButton->object()));
  };
  std::vector<int32_t> editorLineUp;
  o.troopStart = [&] {
    TroopTemplates::Register();
    BattleHudTemplates::Register();
    auto* editor =
        GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(editor, nullptr);
    editor->InitializePopup(Battle::GameModeType::GUILD_HUNT, false);
    for (int frame = 0; frame < 2; ++frame) editor->object().world().tick();
    editorLineUp = editor->m_CurHeroIDList;
    ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Start"));
  };
  int64_t gold = 0, lastDamage = -1, bossDamage = -1;
  int32_t tries = -1;
  std::string damageText, reopenedTries;
  bool resultShown = false, reopened = false;
  o.afterResult = [&](const std::function<void()>& tick) {
    tick();
    EventManager& events = *EventManager::Instance();
    if (const auto boss = events.FindEventBoss(kRoadBoss)) {
      tries = boss->count;
      lastDamage = boss->lastdamage;
    }
    bossDamage =
        static_cast<int64_t>(std::trunc(InGameController::Instance()->GuildBossTotalHitDamage));
    gold = AccountManager::Instance()->Gold();
    if (auto* result = GuiManager::Instance()->Find<ResultPopup_GuildBoss>()) {
      resultShown = drv::visible(&result->object());
      if (result->m_totalDamageText) damageText = result->m_totalDamageText->GetText();
    }
    // Back in the lobby the scene change reopens the page the kept boss event names.
    GuiManager::Instance()->HideGuiBaseAll(true);
    const EventManager::RowRef& kept = events.GetCurrEventBossTable();
    ASSERT_NE(kept, nullptr);
    reopened = EventScreens::OpenSceneChangePage("EventParentPopup::InitPopup " +
                                                 EventManager::FindPageTemplate(*kept) + " " +
                                                 std::to_string(kept->EventID));
    auto* host = GuiManager::Instance()->Find<EventParentPopup>();
    auto* page = host ? dynamic_cast<EventBossPopup*>(host->m_currEvent.get()) : nullptr;
    if (page && page->m_tryCountText) reopenedTries = page->m_tryCountText->GetText();
  };

  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  ASSERT_TRUE(pageShown);
  EXPECT_EQ(editorLineUp, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(out.decided);
  EXPECT_EQ(out.seed, 4242);
  testsupport::ExpectHuntSent(game, "/Event", {"/Event/Begin", "/Event/Finish"}, "77");
  // The reply applied: the gold, the tries the server counted, the fight's damage truncated.
  EXPECT_EQ(gold, 777);
  EXPECT_EQ(tries, 1);
  EXPECT_GT(lastDamage, 0);
  EXPECT_EQ(lastDamage, bossDamage);
  EXPECT_TRUE(resultShown);
  EXPECT_EQ(damageText, testsupport::HuntDamageText(lastDamage));
  EXPECT_TRUE(reopened);
  EXPECT_EQ(reopenedTries, "ui_localize_guild_hunting_challenge_count (1/3)");
}

}  // namespace
