/*
 * Connects the event pages to the event manager, the lobby and the red dots, which reach them only
 * through function hooks. Install sets the dot, entry and story hooks and then calls Register,
 * which registers the pages and sets the hooks that open windows. The lambdas capture nothing and
 * ask for the managers when they run, not when they are set. OpenSceneChangePage is a separate way
 * in, opening a page from a line of text.
 */
#include "screens/events/EventScreens.h"

#include <functional>
#include <utility>

#include "content/events/EventManager.h"
#include "engine/base/strings.h"
#include "screens/campaign/ChapterStoryPopup.h"
#include "screens/events/AttendancePopups.h"
#include "screens/events/BattlePassPopup.h"
#include "screens/events/EventBossPopup.h"
#include "screens/events/EventCompletePopup.h"
#include "screens/events/EventExchangePopup.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventMissionPopup.h"
#include "screens/events/EventPopupBase.h"
#include "screens/events/EventPurchasePopup.h"
#include "screens/events/EventQuestPopup.h"
#include "screens/events/EventRoulettePopup.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/registry/Event.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

void EventScreens::Register() {
  EventParentPopup::Register();
  EventListPopup::Register();
  AttendancePopups::Register();
  EventBossPopup::Register();
  EventRoulettePopup::Register();
  EventMissionPopups::Register();
  EventQuestPopups::Register();
  BattlePassPopup::Register();
  EventExchangePopup::Register();
  FirstPurchasePopup::Register();
  EventCompletePopup::Register();
  // The hooks are taken by reference, so the assignments below change the manager's own set; a
  // later assignment replaces the earlier one.
  EventHooks& hooks = EventManager::Hooks();
  hooks.openEventList = [] {
    if (auto* list =
            GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true))
      list->InitEventList();
  };
  // A page opened as a window of its own (the attendance pages), not inside the host.
  hooks.openEventPage = [](const std::string& page, const TableData::TableData_Event& row) {
    GuiBase* window =
        GuiManager::Instance()->ShowByKey(page, GuiManager::ELayerType::Front, true, std::nullopt);
    // The cast gives null both for a window that did not open and for one that is not an event
    // page; in either case no event row is handed over.
    if (auto* eventPage = dynamic_cast<EventPopupBase*>(window)) eventPage->InitEventPopup(row);
  };
  hooks.openEventHost = [](const std::string& page, const TableData::TableData_Event& row) {
    EventParentPopup::OpenEventPage(page, row);
  };
  // The lobby's boss and roulette buttons and the quests' go-to of the event boss.
  LobbySources::OpenEventBossPopup = [] { EventManager::Instance()->OpenEventBossPopup(); };
  LobbySources::OpenEventRoulettePopup = [] { EventManager::Instance()->OpenEventRoulettePopup(); };
  TopMenuSources::OpenEventList = [] { EventListPopup::OpenFromLobby(); };
}

void EventScreens::Install() {
  EventManager::Hooks().refreshEventRedDot = [] { RedDotManager::Refresh(RedDotType::EVENT); };
  RedDotSources::EventReddot = [] { return EventManager::Instance()->IsReddot(); };
  LobbySources::EventEnter = [](std::function<void()> then) {
    EventManager::Instance()->Send_EventEnter(std::move(then));
  };
  ChapterStoryPopup::ShowUnlockAttend = [] { EventManager::OnShowUnlockAttendEvent.raise(); };
  // The event list, the page host and the attendance pages, with the manager's window hooks.
  Register();
}

bool EventScreens::OpenSceneChangePage(const std::string& line) {
  const std::vector<std::string> words = engine::split(line, ' ');
  // The line must have exactly three words and the first must match to the letter.
  // "EventParentPopup::InitPopup SomePage 12" gives the page SomePage and the event 12, while a
  // line without the number is turned down.
  if (words.size() != 3 || words[0] != "EventParentPopup::InitPopup") return false;
  const std::optional<int32_t> id = engine::parse_int32(words[2]);
  if (!id) return false;
  // The number is compared with EventID, not with the TypeEventID that the roulette page uses for
  // its rows. The first match decides, and the host's own answer is passed on.
  for (const auto& row : TableManager::Event::FindAll()) {
    if (row && row->EventID == *id) return EventParentPopup::OpenEventPage(words[1], *row);
  }
  return false;
}
