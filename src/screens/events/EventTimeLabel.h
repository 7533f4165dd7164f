#pragma once
// Puts a running event's remaining time (EventManager::SetEventTime) on a label: the endless key
// bound as a key, a remaining time as custom text.

#include <cstdint>
#include <string_view>

#include "content/events/EventManager.h"
#include "ui/widgets/LocalizeString.h"

namespace EventTimeLabel {

// False, and the label unchanged, when no running event of that type id and kind matches.
inline bool Apply(LocalizeString& label, const std::optional<EventManager::EventTime>& time) {
  if (!time) return false;
  if (time->isKey) {
    label.SetLocaleKey(time->text);
  } else {
    label.SetCustomText(time->text);
  }
  return true;
}

inline bool SetEventTime(LocalizeString& label, int32_t typeEventID,
                         DefineEvent::EVENT_TYPE eventType) {
  return Apply(label, EventManager::Instance()->SetEventTime(typeEventID, eventType));
}

inline bool SetEventTime(LocalizeString& label, std::string_view normalKey, std::string_view secKey,
                         int32_t typeEventID, DefineEvent::EVENT_TYPE eventType) {
  return Apply(label,
               EventManager::Instance()->SetEventTime(normalKey, secKey, typeEventID, eventType));
}

}  // namespace EventTimeLabel
