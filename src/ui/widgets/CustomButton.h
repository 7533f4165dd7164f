#pragma once
// The general button: while pressed its objects take the scale (s, s, s) with s = m_Scale.x, or
// (-s, s, s) when mirrored, and m_Scale.y again on release; the press and release play their
// sounds unless None, and a click invokes m_ButtonAction. The press also makes the button the
// event system's selected object. A disabled button ignores press, release and click.

#include <functional>
#include <vector>

#include "battle/presentation/ButtonSound.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"
#include "engine/ui/event_system.h"

class CustomButton : public engine::Component,
                     public engine::ui::PointerDownHandler,
                     public engine::ui::PointerClickHandler,
                     public engine::ui::PointerUpHandler {
 public:
  bool m_Mirror = false;
  // The click's handlers: those bound on the template and those added by code.
  engine::Signal<> m_ButtonAction;
  ButtonSound m_DownButtonSound = ButtonSound::None;
  ButtonSound m_UpButtonSound = ButtonSound::None;
  // x: the scale while pressed, y: the scale when released.
  engine::ui::Vec2 m_Scale{0.8f, 1.0f};
  std::vector<engine::Ref<engine::SceneObject>> m_ButtonObjectList;
  bool m_bIsEnabled = true;

  bool Enabled() const { return m_bIsEnabled; }
  void SetEnabled(bool enabled) { m_bIsEnabled = enabled; }

  // A handler added by code.
  template <class F>
  void AddEvent(F&& handler) {
    m_AddedHandlers.push_back(m_ButtonAction.add(std::forward<F>(handler)));
  }
  // Removes every handler added by code; the template's stay.
  void ClearEvent();
  // An empty event: the template's handlers go too.
  void ResetEvent();
  engine::Signal<>& GetButtonEvent() { return m_ButtonAction; }
  // A callback that invokes the event.
  std::function<void()> GetButtonAction();
  void SetDownScale(float x, float y) { m_Scale = {x, y}; }

  void on_pointer_down(engine::ui::Vec2) override;
  void on_pointer_click(engine::ui::Vec2) override;
  void on_pointer_up(engine::ui::Vec2) override;

 private:
  void ApplyScale(float s);

  std::vector<engine::Connection> m_AddedHandlers;
};
