#pragma once
// The labyrinth window's back-key request: the back key raises it while the current scene is
// the labyrinth, instead of handing the press to the window stack. The window itself comes with
// the labyrinth screens.

#include "engine/core/signal.h"

class MazeWindow {
 public:
  static inline engine::Signal<> OnRequestEscape;
};
