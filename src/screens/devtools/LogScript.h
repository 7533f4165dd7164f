#pragma once
// A scrolling text log placed in a scene: lines are appended with the device's time on the 12-hour
// clock ("\n[hh:mm:ss]::[tag]: message"), and the log can be shown, hidden, cleared and scrolled to
// its end.

#include <string>
#include <string_view>

#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

class LogScript : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> scrollLog;  // holds the scroll view
  engine::Ref<engine::SceneObject> logView;    // holds the text
  engine::Ref<engine::ui::Text> logText;
  bool isShowing = false;

  void Log(std::string_view message) { Log("", message); }
  void Log(std::string_view tag, std::string_view message);
  void ShowHideLog();
  void ClearLog();
  void AddEnter();

  // The appended line of a message at a time: "\n[hh:mm:ss]::" + message.
  static std::string TimedLine(const engine::DateTime& time, std::string_view message);

 protected:
  void on_start() override;
};
