/*
 * Collects compile-time names of animations and card skins, plus one vertical offset. The names
 * are views of string literals, and a wrong one still compiles, so a change has to be matched by
 * hand with the animation data that uses the name.
 */
#pragma once
// Skeletal animation names.

#include <array>
#include <string_view>

namespace DefineSkeleton {

inline constexpr std::string_view IDLE = "idle";
inline constexpr std::string_view IDLE_CLEAR = "idle_clear";
inline constexpr std::string_view IDLE_ENEMY = "idle_enemy";
inline constexpr std::string_view IDLE_UNARMED = "idle_unarmed";
inline constexpr std::string_view CLEARING = "clearing";
inline constexpr std::string_view RUN = "run";
inline constexpr std::string_view RUN_UNARMED = "run_unarmed";
// The two dungeon names stand for the lantern variants, "idle_lantern" and "run_lantern", not for
// animations with "dungeon" in their name.
inline constexpr std::string_view DUNGEON_IDLE = "idle_lantern";
inline constexpr std::string_view DUNGEON_RUN = "run_lantern";
inline constexpr std::string_view IN = "in";
inline constexpr std::string_view OUT = "out";
inline constexpr std::string_view UPGRADE = "upgrade";
inline constexpr std::string_view CLOSE = "close";
inline constexpr std::string_view OPEN = "open";
inline constexpr std::string_view IDLE_NO = "idle_no";
inline constexpr std::string_view IDLE_STAR = "idle_star";
// Both values carry a "cc_" prefix that the constant names leave out.
inline constexpr std::string_view FALL_UNARMED = "cc_fall_unarmed";
inline constexpr std::string_view STUN_UNARMED = "cc_stun_unarmed";

// Skins of the property gacha card, from Fire to Water (index = property - 1).
inline constexpr std::array<std::string_view, 4> PROPERTYCARDSKINNAME = {"fire", "wind", "natyre",
                                                                         "water"};

inline constexpr float CHARACTER_OFFSET_Y = 142.0f;

}  // namespace DefineSkeleton
