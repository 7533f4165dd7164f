/*
 * Appends time-stamped lines to a single text component, which holds the whole log. on_start must
 * have found that component before Log has an effect; without it, messages are dropped.
 */
#include "screens/devtools/LogScript.h"

#include "engine/base/device_clock.h"
#include "engine/base/format.h"
#include "engine/core/scene_object.h"

std::string LogScript::TimedLine(const engine::DateTime& time, std::string_view message) {
  // Hours 0 and 12 both show as 12, and 15 shows as 03; no morning or afternoon mark is added, so
  // 00:05:09 and 12:05:09 look the same.
  const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  return engine::format("\n[{0:D2}:{1:D2}:{2:D2}]::", hour12, time.minute(), time.second()) +
         std::string(message);
}

void LogScript::on_start() {
  if (engine::SceneObject* view = logView.get()) logText = view->get_component<engine::ui::Text>();
  engine::SceneObject* scroll = scrollLog.get();
  // Taken from the scene so that the first ShowHideLog reverses what is actually on screen.
  isShowing = scroll && scroll->active_self();
}

void LogScript::Log(std::string_view tag, std::string_view message) {
  std::string line =
      tag.empty() ? std::string(message) : "[" + std::string(tag) + "]: " + std::string(message);
  engine::ui::Text* text = logText.get();
  if (!text) return;
  text->set_text(text->text() + TimedLine(engine::DeviceClock::local_now(), line));
}

void LogScript::ShowHideLog() {
  isShowing = !isShowing;
  if (engine::SceneObject* scroll = scrollLog.get()) scroll->set_active(isShowing);
}

void LogScript::ClearLog() {
  if (engine::ui::Text* text = logText.get()) text->set_text("");
}

void LogScript::AddEnter() {
  if (engine::ui::Text* text = logText.get()) text->set_text(text->text() + "\n");
  if (engine::SceneObject* scroll = scrollLog.get()) {
    if (auto* view = scroll->get_component<engine::ui::ScrollRect>()) {
      // Position 0 is the bottom of the scroll range.
      view->set_vertical_normalized_position(0.0f);
    }
  }
}
