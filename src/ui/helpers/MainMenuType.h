#pragma once
// The lobby window's menus, as the main window's InitalizeMenu takes them: the queued screen
// stacks (Helper_GuiAction) and the scene changes' reopen handlers (boot/scenes/) name them.

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_MainMenuType(X)                                                            \
  X(None, 0) X(CampainMainWindow, 1) X(ChatMainWindow, 2) X(AreaMainWindow, 3)             \
  X(HeroMainWindow, 4) X(CampMainWindow, 5) X(End, 6)
// clang-format on
ENGINE_ENUM(MainMenuType, int32_t, ZK_ENUM_MainMenuType)
