#pragma once
// The developer console, of which the screens need only its refresh: raised after every reply of
// a console command, so that open screens redraw from the changed state. The console itself comes
// with the developer tools.

#include "engine/core/signal.h"

class ConsoleCheatManager {
 public:
  static inline engine::Signal<> OnCheatRefreshEvent;
};
