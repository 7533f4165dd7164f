#pragma once
// The bridge to the publisher's native layer of the phone: ending the application goes through
// the native activity's instance, bound once per run through the native bridge service. Without
// a bridge, or when the native call fails, ending the application is the frame loop's quit
// request.

#include <string>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/services/services.h"

namespace Dravonel {

class NativeDravonel {
 public:
  // The publisher's native activity class, supplied by the phone's side of the app.
  static constexpr const char* kPluginClass = "dravonel.NativeActivity";

  static inline bool isInitialize = false;
  static inline engine::services::NativeHandle pluginClass = 0;
  static inline engine::services::NativeHandle pluginInstance = 0;

  // Binds the native activity once: its class and the object its static "getInstance" returns.
  static void Init() {
    if (isInitialize) return;
    isInitialize = true;
    engine::services::NativeBridge* bridge = Bridge();
    if (!bridge) return;
    pluginClass = bridge->find_class(kPluginClass);
    auto instance = bridge->call_static(pluginClass, "getInstance", {});
    if (instance.ok())
      pluginInstance = instance.value();
    else
      engine::log::error("NativeDravonel: getInstance failed: " + instance.error().message);
  }

  // Ends the application.
  static void ApplicationQuit() {
    Init();
    engine::services::NativeBridge* bridge = Bridge();
    if (bridge && pluginInstance) {
      auto done = bridge->call(pluginInstance, "ApplicationQuit", {});
      if (done.ok()) return;
      engine::log::error("NativeDravonel: ApplicationQuit failed: " + done.error().message);
    }
    if (engine::World* w = engine::World::current()) w->application().quit();
  }

  // Forgets the binding, as a new run starts (tests).
  static void Reset() {
    isInitialize = false;
    pluginClass = pluginInstance = 0;
  }

 private:
  static engine::services::NativeBridge* Bridge() {
    engine::services::Services* s = engine::services::current();
    return s ? s->native_bridge : nullptr;
  }
};

}  // namespace Dravonel
