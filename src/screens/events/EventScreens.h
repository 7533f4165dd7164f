#pragma once
// The event screens' start: the host, the event list and the attendance pages registered, the
// event manager's window hooks and the lobby's event button installed.

namespace EventScreens {
void Register();
}  // namespace EventScreens
