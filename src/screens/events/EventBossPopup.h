#pragma once
// The event boss's page in the event host: the boss row of the event, the time to the next daily
// reset, and the event row and boss kept as the current event boss, which the return from an
// event boss battle reopens. An expired event closes the page at once; closing plays the wipe
// and, in the main scene, brings the event list back.

#include <functional>

#include "engine/core/hook.h"
#include "screens/events/EventPopupBase.h"
#include "tables/rows/EventBossTables.h"

class EventBossPopup : public EventPopupBase {
 public:
  // The current scene is the main scene (installed by start-up; true without it).
  static inline engine::Hook<bool()> InMainScene{"EventBossPopup::InMainScene"};

  const TableData::TableData_Eventboss* m_eventBossData = nullptr;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  void UpdateBossData();
  // The time to the next daily reset, without days.
  void UpdateLeftTime() override;
  void OnExit() override;

  static void Register();
};
