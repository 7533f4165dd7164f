#pragma once
// Names of the lobby's main menus.

#include <string_view>

namespace DefineMenu {

inline constexpr std::string_view MENU_CHATTING = "Chatting";
inline constexpr std::string_view MENU_CAMPAIN = "Campain";
inline constexpr std::string_view MENU_HERO = "Hero";

}  // namespace DefineMenu
