#pragma once
// Definitions of the guild: the sizes of the guild field and its walkers' looks, the guild war's
// season lengths and line-up sizes, and the guild's enumerations (members' ranks, field cells,
// the shown field, guild boss kinds, the management menu's buttons, a walker's heading).

#include <cstdint>

#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "engine/core/math.h"

namespace GuildDefine {

// The highest guild level; the emblem unlock search runs over levels 1 to it.
inline constexpr int32_t GUILD_MAX_LEVEL = 10;
// Member characters walking on the guild field.
inline constexpr int32_t GUILD_FIELD_CHARACTER_COUNT = 10;
// Sides of the main guild field grid and of the guild house grid, in cells.
inline constexpr int32_t GUILD_MAP_MAX_EXTEND = 16;
inline constexpr int32_t TMP_HOUSE_EXTEND = 8;
// Looks of a field character facing left and right (times its scale), and the scale a character
// gets when it is created in the house (with its mirror image).
inline constexpr engine::Vec3 TMP_LEFT_LOOK{1.0f, 1.0f, 1.0f};
inline constexpr engine::Vec3 TMP_RIGHT_LOOK{-1.0f, 1.0f, 1.0f};
inline constexpr engine::Vec3 TMP_HOUSE_LEFT_LOOK{0.12f, 0.12f, 1.0f};
inline constexpr engine::Vec3 TMP_HOUSE_RIGHT_LOOK{-0.12f, 0.12f, 1.0f};
// A reference date; the war seasons count from TimeManager::GuildWarDefaultTime instead.
inline const engine::DateTime GuildDefaultDateTime = *engine::DateTime::from_fields(2020, 1, 6);

// Heroes one legion holds (of different kinds, each a copy a member owns) and captains per side.
inline constexpr int32_t GUILD_WAR_DEFAULT_JOIN_COUNT = 20;
inline constexpr int32_t GUILD_WAR_DEFAULT_CAPTAIN_COUNT = 1;
// A season's length in days and its closing battle phase in hours.
inline constexpr int32_t GUILD_WAR_DEFAULT_SEASON_DAY = 14;
inline constexpr int32_t GUILD_WAR_DEFAULT_SEASON_HOUR = 72;
// Minutes before each server midnight in which no guild war battle starts.
inline constexpr int32_t GUILD_WAR_IMPOSSIBLE_BATTLE_TIME_MINUTE = 10;

// `NULL` is a macro in C++, so an enumeration's member of that name is spelled NULL_; its name in
// texts stays "NULL", which is what the tables hold.
// clang-format off
#define ZK_GUILD_ENUM_WITH_NULL_(Name, List, nullValue)                                      \
  enum class Name : int32_t { List(ENGINE_ENUM_MEMBER_) NULL_ = nullValue };                 \
  inline const ::engine::EnumTable<Name>& engine_enum_table(Name*) {                         \
    using EngineEnumSelf_ = Name;                                                            \
    static const ::engine::EnumTable<Name> table(                                            \
        {List(ENGINE_ENUM_ENTRY_){"NULL", Name::NULL_}}, #Name);                             \
    return table;                                                                            \
  }
// clang-format on

// COMMON is the daily boss; EPIC is opened with guild points.
#define ZK_ENUM_GuildDefine_GUILD_BOSSTYPE(X) X(COMMON, 0) X(EPIC, 1)
ZK_GUILD_ENUM_WITH_NULL_(GUILD_BOSSTYPE, ZK_ENUM_GuildDefine_GUILD_BOSSTYPE, 2)

// A member's rank in the guild (SGuildMember::position).
// clang-format off
#define ZK_ENUM_GuildDefine_GUILD_POSITION(X) \
  X(NORMAL, 0) X(ELDER, 1) X(MASTER, 2) X(ATTACKER, 3) X(DEFENDER, 4)
// clang-format on
ENGINE_ENUM(GUILD_POSITION, int32_t, ZK_ENUM_GuildDefine_GUILD_POSITION)

// The kind of a guild field cell.
// clang-format off
#define ZK_ENUM_GuildDefine_GUILD_TILE_TYPE(X) \
  X(NON, 0) X(BUILDING_TILE, 1) X(CHARACTER_ROAD_TILE, 2) X(HOUSING, 3)
// clang-format on
ZK_GUILD_ENUM_WITH_NULL_(GUILD_TILE_TYPE, ZK_ENUM_GuildDefine_GUILD_TILE_TYPE, 4)

// Which guild field is shown.
#define ZK_ENUM_GuildDefine_GUILD_MAP_TYPE(X) X(MAIN, 0) X(HOUSE, 1)
ENGINE_ENUM(GUILD_MAP_TYPE, int32_t, ZK_ENUM_GuildDefine_GUILD_MAP_TYPE)

// The buttons of the member-management menu.
// clang-format off
#define ZK_ENUM_GuildDefine_GUILD_MANAGE_BTN(X)                                              \
  X(GUILD_SEARCH, 0) X(GUILD_QUIT, 1) X(GUILD_NOTIFY_CHANGE, 2) X(GUILD_SETTING, 3)          \
  X(GUILD_MAIL, 4) X(GUILD_GUILD_REGISTERLIST, 5) X(GUILD_MASTER_CHANGE, 6)                  \
  X(GUILD_ELDER_CHANGE, 7) X(GUILD_CAPTAIN_CHANGE, 8) X(GUILD_KICK, 9)
// clang-format on
ZK_GUILD_ENUM_WITH_NULL_(GUILD_MANAGE_BTN, ZK_ENUM_GuildDefine_GUILD_MANAGE_BTN, 10)

// The diagonal a field walker heads for: left-top, left-bottom, right-top, right-bottom.
#define ZK_ENUM_GuildDefine_GUILD_CHARACTER_MOVE_DESIRE(X) X(LT, 0) X(LB, 1) X(RT, 2) X(RB, 3)
ZK_GUILD_ENUM_WITH_NULL_(GUILD_CHARACTER_MOVE_DESIRE,
                         ZK_ENUM_GuildDefine_GUILD_CHARACTER_MOVE_DESIRE, 4)

#undef ZK_GUILD_ENUM_WITH_NULL_

}  // namespace GuildDefine
