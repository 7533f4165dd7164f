// The event screens' start-up installs: the return from an event boss battle reads the battle
// flag and the event boss the boss page kept (its row id and its preset, whose page is
// reopened), and its line reopens the boss page in the event host.

#include <gtest/gtest.h>

#include <memory>

#include "boot/ClientServicesWorld.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/events/EventManager.h"
#include "screens/events/EventBossPopup.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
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

}  // namespace
