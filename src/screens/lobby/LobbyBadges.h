#pragma once
// The lobby's badges in one table: which red-dot kind each button of the lobby's main window and
// of its two hubs carries. The top bars' buttons take theirs from their menu kinds
// (TopMenuKinds), and the windows further in (the hero window's tabs, the chat window's tabs, the
// mini-game menu, the world boss screen) build their own.

#include <span>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace LobbyBadges {

struct Badge {
  // The window whose template builds the button, and the button's object name in it.
  std::string_view window;
  std::string_view button;
  // The red-dot kind's class name.
  std::string_view kind;
  // Adds the kind to the badge image, with the switches it takes on this button.
  void (*add)(engine::SceneObject& dot);
};

inline constexpr std::string_view kLobby = "MainUserWindow";
inline constexpr std::string_view kCamp = "CampMainWindow";
inline constexpr std::string_view kArea = "AreaMainWindow";

std::span<const Badge> All();

// The badge image, in the button's upper right corner, with the kind the table gives the button;
// nothing for a button the table does not name.
void Add(std::string_view window, engine::SceneObject& button);

// A badge image in the button's upper right corner, made inactive: the caller adds its kind and
// switches, then shows it, so that its first check is this button's. For the buttons of windows
// further in, which carry a kind of their own.
engine::SceneObject* Image(engine::SceneObject& button, engine::ui::Vec2 at = {40, 40});
template <class Kind>
Kind* AddKind(engine::SceneObject& button) {
  engine::SceneObject* dot = Image(button);
  Kind* kind = dot->add_component<Kind>();
  dot->set_active(true);
  return kind;
}

}  // namespace LobbyBadges
