#pragma once
// The invisible touch surface over the dungeon map: a short tap becomes a tile tap at the press
// position and a drag a map drag, both handed to the dungeon screen.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"

class DungeonMainPopup;

class DungeonButton : public engine::Component,
                      public engine::ui::PointerDownHandler,
                      public engine::ui::PointerUpHandler,
                      public engine::ui::PointerClickHandler,
                      public engine::ui::PointerDragHandler {
 public:
  // The longest press that is still a tap, and the same after a drag (seconds of game time).
  static constexpr float kTapTime = 0.25f;
  static constexpr float kTapTimeAfterDrag = 0.15f;

  engine::Ref<DungeonMainPopup> m_dungeonMainPopup;  // may be absent
  engine::Signal<> m_ButtonAction;
  engine::ui::Vec2 m_prevPosition;
  engine::ui::Vec2 m_downPosition;
  float pointerDownTime = 0.0f;
  bool m_isUseDrag = false;
  bool m_bIsEnabled = true;

  bool Enabled() const { return m_bIsEnabled; }
  void SetEnabled(bool enabled) { m_bIsEnabled = enabled; }
  std::function<void()> GetButtonAction() {
    return [self = engine::Ref<DungeonButton>(this)] {
      if (DungeonButton* button = self.get()) button->m_ButtonAction.raise();
    };
  }
  engine::Signal<>& GetButtonEvent() { return m_ButtonAction; }
  void AddEvent(std::function<void()> listener) { m_ButtonAction.add(std::move(listener)); }
  void ClearEvent() { m_ButtonAction.clear(); }
  // Whether a click this long after the press (with or without a drag between) is a tap.
  static bool IsTap(float heldTime, bool dragged);

  void on_pointer_down(engine::ui::Vec2 at) override;
  void on_drag(const engine::ui::PointerEvent& e) override;
  void on_pointer_click(engine::ui::Vec2 at) override;
  void on_pointer_up(engine::ui::Vec2) override {}

 private:
  static float Now();
};
