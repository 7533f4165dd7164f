#pragma once
// The bridge to the publisher's native layer of the phone. Headless, ending the application is
// the frame loop's quit request.

#include "engine/core/world.h"

namespace Dravonel {

class NativeDravonel {
 public:
  static inline bool isInitialize = false;

  // Binds the native activity once.
  static void Init() { isInitialize = true; }
  // Ends the application.
  static void ApplicationQuit() {
    Init();
    if (engine::World* w = engine::World::current()) w->application().quit();
  }
};

}  // namespace Dravonel
