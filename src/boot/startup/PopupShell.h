#pragma once
// The shell the start-up popups share: the root stretched over its canvas with the window
// component on it, a dimming background that closes nothing (the popup answers through its
// buttons), and the framed panel "Frame" of the given size, into which the popup builds.

#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "ui/popups/PopupTemplates.h"

namespace StartupPopups {

template <class T>
T* BuildShell(engine::SceneObject& root, engine::ui::Vec2 frameSize, engine::SceneObject** frame) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<T>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  popup->m_background = bg;
  *frame = PopupTemplates::Child(root, "Frame", {0, 0}, frameSize);
  (*frame)->template add_component<engine::ui::Image>();
  return popup;
}

}  // namespace StartupPopups
