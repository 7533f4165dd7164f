/*
 * Gives scene names as compile-time text constants, so that code can share one spelling instead of
 * repeating literals.
 */
#pragma once
// Scene names.

#include <string_view>

namespace DefineScene {

inline constexpr std::string_view SCENETYPE = "scene";
inline constexpr std::string_view START_SERVERSELECT_SCENE = "StartServerSelect";
inline constexpr std::string_view SERVERSELECT_SCENE = "ServerSelect";
inline constexpr std::string_view RESTART_SCENE = "ReStart";
inline constexpr std::string_view LOGO_SCENE = "Logo";
inline constexpr std::string_view MAIN_SCENE = "Main";
// This text and that of DUNGEON_SCENE equal the music names BGM_BATTLE and BGM_DUNGEON, but the
// constants are separate: changing one leaves the other unchanged.
inline constexpr std::string_view BATTLE_SCENE = "Battle";
inline constexpr std::string_view MAZE_SCENE = "Maze";
inline constexpr std::string_view DUNGEON_SCENE = "Dungeon";
inline constexpr std::string_view START_SYNCTOOL_SCENE = "StartSyncTool";
inline constexpr std::string_view SYNCTOOL_SCENE = "SyncTool";
inline constexpr std::string_view BATTLETOOL_SCENE = "BattleTool";
inline constexpr std::string_view CUT_SCENE = "CutScene";

}  // namespace DefineScene
