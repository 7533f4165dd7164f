// The event screens' start-up installs: the return from an event boss battle reads the battle
// flag and the event boss the boss page kept (its row id and its preset, whose page is
// reopened), and its line reopens the boss page in the event host; the lobby's event badge lights
// for a running event quest once a quest of it is done.

#include <gtest/gtest.h>

#include <memory>

#include "boot/ClientServicesWorld.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/events/EventManager.h"
#include "content/quest/QuestManager.h"
#include "screens/events/EventBossPopup.h"
#include "screens/lobby/RedDotSources.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/EventMissionTables.h"
#include "ui/windows/GuiManager.h"

namespace {

using ClientEventServices = boottest::ClientServicesWorld;

TEST_F(ClientEventServices, TheReturnFromABossBattleReadsTheEventBossThePageKept) {
  SceneChangeServices& scene = SceneChangeServices::Get();
  EventManager& events = *EventManager::Instance();
  events.SetCurrEventBossData(0, nullptr);
  events.m_eventBossBattle = false;
  EXPECT_FALSE(scene.EventBossBattle());
  EXPECT_EQ(scene.EventBossTableID(), 0);
  EXPECT_EQ(scene.EventBossPresetID(), 0);

  auto row = std::make_shared<TableData::TableData_Event>();
  row->EventID = 105, row->EventPreset = 5;
  events.SetCurrEventBossData(77, row);
  events.m_eventBossBattle = true;
  EXPECT_TRUE(scene.EventBossBattle());
  EXPECT_EQ(scene.EventBossTableID(), 105);
  EXPECT_EQ(scene.EventBossPresetID(), 5);
  EXPECT_TRUE(EventBossPopup::InMainScene);

  events.SetCurrEventBossData(0, nullptr);
  events.m_eventBossBattle = false;
  EventBossPopup::InMainScene = nullptr;
  SceneChangeServices::Reset();
}

TEST_F(ClientEventServices, TheReturnLineReopensTheBossPageInTheHost) {
  auto group = registrytest::MakeMinimalGroup();
  auto preset = registrytest::AddRow(group->EventPresetTable);
  preset->index = 5, preset->EventPageID = 5;
  auto page = registrytest::AddRow(group->EventPageTable);
  page->index = 1, page->EventPageID = 5, page->EventPagePrefab = "EventBossPopup";
  auto event = registrytest::AddRow(group->EventTable);
  event->EventID = 105, event->TypeEventID = 5, event->EventType = "BOSS", event->EventPreset = 5;
  ASSERT_TRUE(TableManager::Init(group).ok());
  SceneChangeServices::OpenedLog.clear();

  SceneChangeServices::Get().Open("EventParentPopup::InitPopup EventBossPopup 105");
  auto* host = GuiManager::Instance()->Find<EventParentPopup>();
  ASSERT_NE(host, nullptr);
  EXPECT_NE(dynamic_cast<EventBossPopup*>(host->m_currEvent.get()), nullptr);
  EXPECT_TRUE(SceneChangeServices::OpenedLog.empty()) << "the line is handled";
  ASSERT_NE(EventManager::Instance()->GetCurrEventBossTable(), nullptr);
  EXPECT_EQ(SceneChangeServices::Get().EventBossTableID(), 105);
  EXPECT_EQ(SceneChangeServices::Get().EventBossPresetID(), 5);

  GuiManager::Instance()->HideGuiBaseAll(true);
  EventManager::Instance()->SetCurrEventBossData(0, nullptr);
  EventBossPopup::InMainScene = nullptr;
  SceneChangeServices::Reset();
}

TEST_F(ClientEventServices, TheEventBadgeLightsOnceARunningEventQuestIsDone) {
  auto group = registrytest::MakeMinimalGroup();
  auto event = registrytest::AddRow(group->EventTable);
  event->EventID = 107, event->TypeEventID = 7, event->EventType = "QUEST";
  auto list = registrytest::AddRow(group->EventQuestTable);
  list->index = 1, list->EventQuestID = 7, list->EventGroup = "G_QUEST";
  auto quest = registrytest::AddRow(group->EventQuestGroupTable);
  quest->index = 71, quest->EventQuestGroup = "G_QUEST", quest->EventQuestType = "QUEST";
  quest->EventQuestCount = 3;
  ASSERT_TRUE(TableManager::Init(group).ok());
  EventManager& events = *EventManager::Instance();
  events.m_eventDataList.clear();
  events.AddEventData(7, DefineEvent::EVENT_TYPE::QUEST);
  ASSERT_EQ(events.GetEventDataList().size(), 1u);
  auto state = std::make_shared<ZKShare::Define::SQuest>();
  auto row = std::make_shared<ZKShare::Define::SQuestRow>();
  row->index = 71, row->score = 2;
  state->list = MakeSharedList<Shared<ZKShare::Define::SQuestRow>>({row});
  QuestManager::Instance()->SetDailyEventQuest(state);
  ASSERT_TRUE(RedDotSources::EventReddot);
  EXPECT_FALSE(RedDotSources::EventReddot());
  row->score = 3;
  EXPECT_TRUE(RedDotSources::EventReddot());
  QuestManager::Instance()->SetDailyEventQuest(nullptr);
  events.m_eventDataList.clear();
}

}  // namespace
