// The event screens' start-up installs: the return from an event boss battle reads the battle
// flag and the event boss the boss page kept (its row id and its preset, whose page is
// reopened), and its line reopens the boss page in the event host; the lobby's event badge lights
// for a running event quest once a quest of it is done; the event host opens the mission and event
// quest pages by their templates.

#include <gtest/gtest.h>

#include <memory>

#include "boot/ClientServicesWorld.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/events/EventManager.h"
#include "content/quest/QuestManager.h"
#include "screens/events/EventBossPopup.h"
#include "screens/events/EventMissionPopup.h"
#include "screens/events/EventQuestPopup.h"
#include "screens/lobby/RedDotSources.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Event.h"
#include "tables/rows/EventMissionTables.h"
#include "ui/windows/GuiManager.h"

namespace {

using ClientEventServices = boottest::ClientServicesWorld;

// Sets the event manager's state by hand and reads it back through the scene services, so a reader
// that start-up left unconnected fails here even though both ends work alone.
TEST_F(ClientEventServices, TheReturnFromABossBattleReadsTheEventBossThePageKept) {
  SceneChangeServices& scene = SceneChangeServices::Get();
  EventManager& events = *EventManager::Instance();
  // With no event row kept, both ids must come back as 0; the null row is a normal state for the
  // readers, not an error.
  events.SetCurrEventBossData(0, nullptr);
  events.m_eventBossBattle = false;
  EXPECT_FALSE(scene.EventBossBattle());
  EXPECT_EQ(scene.EventBossTableID(), 0);
  EXPECT_EQ(scene.EventBossPresetID(), 0);

  // The row is built by hand because no table lookup is involved. The three numbers differ on
  // purpose: boss index 77, EventID 105 and EventPreset 5, so a reader that returned the wrong one
  // would be caught.
  auto row = std::make_shared<TableData::TableData_Event>();
  row->EventID = 105, row->EventPreset = 5;
  events.SetCurrEventBossData(77, row);
  events.m_eventBossBattle = true;
  EXPECT_TRUE(scene.EventBossBattle());
  EXPECT_EQ(scene.EventBossTableID(), 105);
  EXPECT_EQ(scene.EventBossPresetID(), 5);
  EXPECT_TRUE(EventBossPopup::InMainScene);

  // The manager, the page's hook and the scene services are shared by the whole process, so what
  // this test kept is cleared before another test can read it.
  events.SetCurrEventBossData(0, nullptr);
  events.m_eventBossBattle = false;
  EventBossPopup::InMainScene = nullptr;
  SceneChangeServices::Reset();
}

// Follows the text line a scene change leaves behind: it names the host's opening call, then the
// page template, then the event id, and must end in a real page.
TEST_F(ClientEventServices, TheReturnLineReopensTheBossPageInTheHost) {
  auto group = registrytest::MakeMinimalGroup();
  auto preset = registrytest::AddRow(group->EventPresetTable);
  // The rows join by number: event 105 has EventPreset 5, the index of this preset, whose
  // EventPageID 5 matches the page row that carries the template name.
  preset->index = 5, preset->EventPageID = 5;
  auto page = registrytest::AddRow(group->EventPageTable);
  page->index = 1, page->EventPageID = 5, page->EventPagePrefab = "EventBossPopup";
  auto event = registrytest::AddRow(group->EventTable);
  event->EventID = 105, event->TypeEventID = 5, event->EventType = "BOSS", event->EventPreset = 5;
  ASSERT_TRUE(TableManager::Init(group).ok());
  // Emptied first, so that the check for an empty log further down speaks for this one call to
  // Open.
  SceneChangeServices::OpenedLog.clear();

  SceneChangeServices::Get().Open("EventParentPopup::InitPopup EventBossPopup 105");
  auto* host = GuiManager::Instance()->Find<EventParentPopup>();
  ASSERT_NE(host, nullptr);
  EXPECT_NE(dynamic_cast<EventBossPopup*>(host->m_currEvent.get()), nullptr);
  EXPECT_TRUE(SceneChangeServices::OpenedLog.empty()) << "the line is handled";
  // Nothing in this test hands the manager a current event, so a row found here was kept by
  // opening the page. That is what lets the next return find 105 and 5 again.
  ASSERT_NE(EventManager::Instance()->GetCurrEventBossTable(), nullptr);
  EXPECT_EQ(SceneChangeServices::Get().EventBossTableID(), 105);
  EXPECT_EQ(SceneChangeServices::Get().EventBossPresetID(), 5);

  GuiManager::Instance()->HideGuiBaseAll(true);
  EventManager::Instance()->SetCurrEventBossData(0, nullptr);
  EventBossPopup::InMainScene = nullptr;
  SceneChangeServices::Reset();
}

// Drives the badge through the client's installed source with one running quest event, moving the
// quest from one short of its goal to done.
TEST_F(ClientEventServices, TheEventBadgeLightsOnceARunningEventQuestIsDone) {
  auto group = registrytest::MakeMinimalGroup();
  auto event = registrytest::AddRow(group->EventTable);
  // TypeEventID 7 matches EventQuestID 7, whose EventGroup G_QUEST gathers the quest rows. Quest
  // 71 is the single row of that group and asks for a count of 3.
  event->EventID = 107, event->TypeEventID = 7, event->EventType = "QUEST";
  auto list = registrytest::AddRow(group->EventQuestTable);
  list->index = 1, list->EventQuestID = 7, list->EventGroup = "G_QUEST";
  auto quest = registrytest::AddRow(group->EventQuestGroupTable);
  quest->index = 71, quest->EventQuestGroup = "G_QUEST", quest->EventQuestType = "QUEST";
  quest->EventQuestCount = 3;
  ASSERT_TRUE(TableManager::Init(group).ok());
  EventManager& events = *EventManager::Instance();
  // Starts from an empty list, so the size of 1 below proves that type id 7 was resolved to a
  // table row and added.
  events.m_eventDataList.clear();
  events.AddEventData(7, DefineEvent::EVENT_TYPE::QUEST);
  ASSERT_EQ(events.GetEventDataList().size(), 1u);
  auto state = std::make_shared<ZKShare::Define::SQuest>();
  auto row = std::make_shared<ZKShare::Define::SQuestRow>();
  row->index = 1, row->score = 2;  // the event's quest 1, counted against its group's first row
  state->list = MakeSharedList<Shared<ZKShare::Define::SQuestRow>>({row});
  QuestManager::Instance()->SetDailyEventQuest(state);
  ASSERT_TRUE(RedDotSources::EventReddot);
  // A score of 2 against the count of 3 leaves the badge dark.
  EXPECT_FALSE(RedDotSources::EventReddot());
  // The manager holds the same record through its shared pointer, so raising the score here
  // reaches it without a second SetDailyEventQuest; 3 of 3 lights the badge.
  row->score = 3;
  EXPECT_TRUE(RedDotSources::EventReddot());
  QuestManager::Instance()->SetDailyEventQuest(nullptr);
  events.m_eventDataList.clear();
}

// Opens one page after another in the same host, which shows both that each template name has a
// page behind it and that a new page replaces the one before.
TEST_F(ClientEventServices, TheEventHostOpensTheMissionAndEventQuestPagesByTheirTemplates) {
  auto group = registrytest::MakeMinimalGroup();
  const char* pages[] = {"EventMissionPopup", "EventMissionPopup_Payback",
                         "EventMissionPopup_Summon", "EventQuestPopup"};
  // Gives events 110 to 113 the type ids 10 to 13, each with a preset and page of the same number.
  // The first three are missions on differing templates; the last, i = 3, is the quest.
  for (int32_t i = 0; i < 4; ++i) {
    auto event = registrytest::AddRow(group->EventTable);
    event->EventID = 110 + i, event->TypeEventID = 10 + i, event->EventPreset = 10 + i;
    event->EventType = i < 3 ? "MISSION" : "QUEST";
    auto preset = registrytest::AddRow(group->EventPresetTable);
    preset->index = 10 + i, preset->EventPageID = 10 + i;
    auto page = registrytest::AddRow(group->EventPageTable);
    page->index = i + 1, page->EventPageID = 10 + i, page->EventPagePrefab = pages[i];
  }
  // One step for mission 10 alone, which belongs to event 110; the tab count at the end rests on
  // this row.
  auto mission = registrytest::AddRow(group->EventMissionTable);
  mission->index = 1, mission->EventMissionID = 10, mission->EventMissionStep = 1;
  ASSERT_TRUE(TableManager::Init(group).ok());
  // Comes after the tables are installed, because the mission row lies in them.
  EventManager::Instance()->InitEvnetMission();
  ASSERT_TRUE(EventManager::Hooks().openEventHost);
  for (const auto& row : TableManager::Event::FindAll()) {
    SCOPED_TRACE(row->EventID);
    EventManager::Hooks().openEventHost(EventManager::FindPageTemplate(*row), *row);
    auto* host = GuiManager::Instance()->Find<EventParentPopup>();
    ASSERT_NE(host, nullptr);
    EventPopupBase* shown = host->m_currEvent.get();
    ASSERT_NE(shown, nullptr);
    // Compares addresses: the page refers to the very table row it was opened with, so the rows
    // must stay loaded while it is up. It also rules out a page left over from the previous round.
    EXPECT_EQ(shown->m_eventData, row.get());
    // Type id 13 is 10 + 3, the quest event. The other three must all be mission pages, whichever
    // template they use.
    if (row->TypeEventID == 13) {
      EXPECT_NE(dynamic_cast<EventQuestPopup*>(shown), nullptr);
    } else {
      EXPECT_NE(dynamic_cast<EventMissionPopup*>(shown), nullptr);
    }
  }
  // The standard page built its step's tab.
  EventManager::Hooks().openEventHost("EventMissionPopup", *TableManager::Event::FindAll().front());
  auto* page = dynamic_cast<EventMissionPopup*>(
      GuiManager::Instance()->Find<EventParentPopup>()->m_currEvent.get());
  ASSERT_NE(page, nullptr);
  // Event 110 has a single step row, so a page that was shown but not filled would give 0 here.
  EXPECT_EQ(page->m_eventMissionTabEntityList.size(), 1u);
  GuiManager::Instance()->HideGuiBaseAll(true);
  EventManager::Instance()->m_eventMissionDataList.clear();
  EventManager::Instance()->m_eventMissionTriggers.clear();
}

}  // namespace
