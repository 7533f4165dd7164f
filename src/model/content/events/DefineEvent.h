#pragma once
// Definitions of the event system: the kinds of an event, of a mission trigger, of an event
// mission page state and of an event quest group, which the event and trigger cells of the
// balance tables name, and the smaller kinds of the event pages (tab looks, exchange layouts,
// passes). The conversion of a pass row into an event row lives with the pass table
// (tables/rows/EventMissionTables.h).

#include <cstdint>
#include <string_view>

#include "engine/base/enum.h"

namespace DefineEvent {

// The name of the priority category of the event list.
inline constexpr std::string_view CATEGORY_1ST_KEY = "1st";

// `NULL` is a macro in C++, so the members of that name are spelled NULL_; their name in texts
// and keys stays "NULL", which is what the name tables hold.

// The kinds of a mission trigger, matched letter for letter (after upper-casing) against the
// trigger texts of the tables; the misspelled furniture kinds are the data's own names.
// clang-format off
#define ZK_ENUM_DefineEvent_TRIGGERS(X)                                                        \
  X(MAZE_CLEAR, 0) X(DAILY_QUEST_EXCHANGE, 1) X(WEEKLY_QUEST_EXCHANGE, 2) X(IDLE, 3)           \
  X(USER_LEVEL, 4) X(BATTLEPOWER, 5) X(CHARACTER_LEVEL, 6) X(CAMPAIGN_CLEAR, 7)                \
  X(TOWER_CLEAR, 8) X(EQUIPMENT_UPGRADE, 9) X(ASCEND, 10) X(SHOP_BUY, 11) X(GACHA, 12)         \
  X(ARENA_BATTLE_WIN, 13) X(CRYSTALROOM_SLOT, 14) X(TRY, 15) X(HERO_GRADE, 16)                 \
  X(CHAPTER_CLEAR, 17) X(CRYSTALROOM_LEVEL, 18) X(HERO_FACTION, 19) X(HERO_TOTAL, 20)          \
  X(CURRENCY, 21) X(CURRENCY_IDLE, 22) X(VISIT, 23) X(ARENA_WIN, 24) X(ARENA_POINT, 25)        \
  X(ARENA_TRY, 26) X(PURCHASE_STORE, 27) X(PURCHASE_GOODS, 28) X(FIRST_PURCHASE_STORE, 29)     \
  X(FIRST_PURCHASE_GOODS, 30) X(DUNGEONCONDITIONREWARDFIND, 31) X(DUNGEONPROGRESS, 32)         \
  X(DUNGEONENTER, 33) X(DUNGEONFIND, 34) X(DUNGEON, 35) X(DISPATCH, 36) X(TAKE_IDLE, 37)       \
  X(VOTE_RACE, 38) X(CLEAN_GUILDROOM, 39) X(HERO_LEVELUP, 40) X(DEFEAT, 41) X(SPEND, 42)       \
  X(TOWER_SPIRIT_CLEAR, 43) X(GUILDBOSS_BATTLE_FINISH, 44) X(WORLDBOSS, 45) X(JOIN, 46)        \
  X(GATE_OPEN, 47) X(PVERANKING_CLEAR, 48) X(PVERANKING, 49) X(LONG_TIME_NO_SEE, 50)           \
  X(FURNITURE_PLACE, 51) X(HOUSING, 52) X(FUNRNITURE_GET, 53) X(FUNRNITURE_GACHA, 54)          \
  X(FUNRNITURE_BUY, 55) X(LOGIN, 56) X(EVENTQUEST, 57) X(EVENTPOINT, 58) X(GET, 59) X(TAKE, 60) \
  X(EVENTCOMPLETE1ST, 61)
// clang-format on

enum class TRIGGERS : int32_t { ZK_ENUM_DefineEvent_TRIGGERS(ENGINE_ENUM_MEMBER_) NULL_ = 62 };
inline const ::engine::EnumTable<TRIGGERS>& engine_enum_table(TRIGGERS*) {
  using EngineEnumSelf_ = TRIGGERS;
  static const ::engine::EnumTable<TRIGGERS> table(
      {ZK_ENUM_DefineEvent_TRIGGERS(ENGINE_ENUM_ENTRY_){"NULL", TRIGGERS::NULL_}}, "TRIGGERS");
  return table;
}

// The kind of an event; an event row's `EventType` names one, read upper-cased, NULL otherwise.
// clang-format off
#define ZK_ENUM_DefineEvent_EVENT_TYPE(X)                                                    \
  X(SINGLE, 0) X(GROUP, 1) X(SELECT, 2) X(BUYINAPP, 3) X(EXCHANGE, 4) X(ATTENDANCE, 5)        \
  X(MISSION, 6) X(HOTTIME, 7) X(PASS, 8) X(COMPLETE, 9) X(QUEST, 10) X(BOSS, 11) X(ROULETTE, 12)
// clang-format on

enum class EVENT_TYPE : int32_t { ZK_ENUM_DefineEvent_EVENT_TYPE(ENGINE_ENUM_MEMBER_) NULL_ = 13 };
inline const ::engine::EnumTable<EVENT_TYPE>& engine_enum_table(EVENT_TYPE*) {
  using EngineEnumSelf_ = EVENT_TYPE;
  static const ::engine::EnumTable<EVENT_TYPE> table(
      {ZK_ENUM_DefineEvent_EVENT_TYPE(ENGINE_ENUM_ENTRY_){"NULL", EVENT_TYPE::NULL_}},
      "EVENT_TYPE");
  return table;
}

// The state of an event mission page; an event row's `EventMissionStepCondition` names one, read
// upper-cased, NONE otherwise.
// clang-format off
#define ZK_ENUM_DefineEvent_EVENT_MISSION_TYPE(X) \
  X(NONE, 0) X(DAILY, 1) X(DAILYEND, 2) X(DAILYCLEAR, 3) X(STEPCLEAR, 4)
// clang-format on
ENGINE_ENUM(EVENT_MISSION_TYPE, int32_t, ZK_ENUM_DefineEvent_EVENT_MISSION_TYPE)

// The kind of an event quest group (`EventQuestType`, read upper-cased): POINT groups are
// exchanged for accumulated points.
#define ZK_ENUM_DefineEvent_EVENTQUESTTYPE(X) X(QUEST, 0) X(POINT, 1)
ENGINE_ENUM(EVENTQUESTTYPE, int32_t, ZK_ENUM_DefineEvent_EVENTQUESTTYPE)

// The look of a tab of an event page.
#define ZK_ENUM_DefineEvent_TAB_TYPE(X) X(LOCK, 0) X(UNLOCK, 1) X(SELECTED, 2)
ENGINE_ENUM(TAB_TYPE, int32_t, ZK_ENUM_DefineEvent_TAB_TYPE)

// The two layouts of exchange pages.
#define ZK_ENUM_DefineEvent_EXCHANGE_EVENT_TYPE(X) X(NORMAL, 0) X(SHOP, 1)
ENGINE_ENUM(EXCHANGE_EVENT_TYPE, int32_t, ZK_ENUM_DefineEvent_EXCHANGE_EVENT_TYPE)

// The two kinds of pass; numbered from 1.
#define ZK_ENUM_DefineEvent_BATTLEPASS(X) X(ROYALPASS, 1) X(BATTLEPASS, 2)
ENGINE_ENUM(BATTLEPASS, int32_t, ZK_ENUM_DefineEvent_BATTLEPASS)

}  // namespace DefineEvent
