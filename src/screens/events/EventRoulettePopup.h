#pragma once
// The roulette event's page in the event host: the event's prize rows. Its reels and prices are
// not built yet; the page closes through the common road.

#include <vector>

#include "screens/events/EventPopupBase.h"
#include "tables/rows/EventBossTables.h"

class EventRoulettePopup : public EventPopupBase {
 public:
  std::vector<const TableData::TableData_Eventroulette*> m_rouletteList;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  // The prize rows of the event, in table order.
  void SetData();

  static void Register();
};
