#include "screens/events/EventRoulettePopup.h"

#include "engine/assets/templates.h"
#include "screens/events/EventPageTemplates.h"
#include "tables/registry/Event.h"

void EventRoulettePopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  EventPopupBase::InitEventPopup(eventData);
  SetData();
}

void EventRoulettePopup::SetData() {
  m_rouletteList.clear();
  if (!m_eventData) return;
  if (const auto* rows = TableManager::Event::Roulette::FindMany(m_eventData->TypeEventID)) {
    for (const auto& row : *rows) {
      if (row) m_rouletteList.push_back(row.get());
    }
  }
}

void EventRoulettePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/EventRoulettePopup",
                                EventPageTemplates::BuildFrame<EventRoulettePopup>);
}
