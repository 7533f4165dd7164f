#pragma once
// The event screens' start: the host, the event list and the event pages registered, the
// event manager's window hooks and the lobby's event button installed.

#include <string>

namespace EventScreens {
void Register();
// The event manager's red dot, the lobby's event dot and event entry, the chapter story popup's
// attendance unlock, and the screens Register registers.
void Install();
// The return to the lobby after an event boss battle: "EventParentPopup::InitPopup <page>
// <EventID>" opens that page of the event in the host; false for any other line, and for an event
// the tables do not hold.
bool OpenSceneChangePage(const std::string& line);
}  // namespace EventScreens
