#include "screens/events/EventBossPopup.h"

#include "content/events/EventManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventPageTemplates.h"
#include "tables/registry/Event.h"
#include "ui/windows/GuiManager.h"

namespace {

// The registry's handle of a row the page shows; none for a row the registry does not hold.
EventManager::RowRef EventBossRowRef(const TableData::TableData_Event& row) {
  for (const auto& held : TableManager::Event::FindAll()) {
    if (held.get() == &row) return held;
  }
  return nullptr;
}

}  // namespace

void EventBossPopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  EventPopupBase::InitEventPopup(eventData);
  UpdateBossData();
  EventManager& events = *EventManager::Instance();
  events.SetCurrEventBossData(m_eventBossData ? m_eventBossData->index : events.m_nCurrentBossIndex,
                              EventBossRowRef(eventData));
  if (IsExpire()) OnExit();
}

void EventBossPopup::UpdateBossData() {
  m_eventBossData =
      m_eventData ? TableManager::Event::Boss::Find(m_eventData->TypeEventID) : nullptr;
}

void EventBossPopup::UpdateLeftTime() {
  if (LocalizeString* text = m_leftTimeText.get()) {
    text->SetCustomText(TimeManager::Instance()->GetLeftStringByNextDay(
        "ui_localize_reset_time_not_day", "ui_localize_shop_reset_time_sec", false));
  }
}

void EventBossPopup::OnExit() {
  ExitThroughWipe([] {
    if (InMainScene && !InMainScene()) return;
    if (auto* list =
            GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true))
      list->InitEventList();
  });
}

void EventBossPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/EventBossPopup",
                                EventPageTemplates::BuildFrame<EventBossPopup>);
}
