#pragma once
// Definitions of the dungeon: the tile kinds (whose names form the keys of their popup switches
// and which the tile table names), the grid point and its texts, the constants and the small
// records the dungeon manager keeps.

#include <charconv>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/strings.h"

namespace DefineDungeon {

// The tile kinds but the last one. `NULL` (34) is a macro in C++, so that member is spelled
// NULL_; its name in texts and keys stays "NULL", which is what the name table holds.
// clang-format off
#define ZK_ENUM_DefineDungeon_TILETYPE(X)                                                     \
  X(NORMAL, 0)                                                                                \
  X(RANDOM, 1) X(BATTLE, 2) X(BATTLEBOSS, 3) X(REVIVAL, 4) X(HEAL, 5) X(BUFFATK, 6)           \
      X(BUFFDEFENCE, 7) X(DEBUFFATK, 8) X(DEBUFFDEFENCE, 9) X(RANDOMREWARD, 10) X(JAIL, 11)   \
          X(ESCAPE, 12) X(MOVEUP, 13) X(MOVEDOWN, 14) X(MOVELEFT, 15) X(MOVERIGHT, 16)        \
              X(EXPLORE, 17) X(TRAP, 18) X(COINREWARD, 19) X(CONDITIONREWARD, 20) X(WALL, 21) \
                  X(START, 22) X(BLOCK, 23) X(MATE, 24) X(BUFFRESET, 25) X(CLIENT_FREEZE, 26) \
                      X(BROKEN, 27) X(BOMB, 28) X(BOMBCLEAR, 29) X(WALL_FIRE, 30)             \
                          X(WALL_NATURAL, 31) X(WALL_WATER, 32) X(WALL_WIND, 33)
// clang-format on

enum class TILETYPE : int32_t { ZK_ENUM_DefineDungeon_TILETYPE(ENGINE_ENUM_MEMBER_) NULL_ = 34 };
inline const ::engine::EnumTable<TILETYPE>& engine_enum_table(TILETYPE*) {
  using EngineEnumSelf_ = TILETYPE;
  static const ::engine::EnumTable<TILETYPE> table(
      {ZK_ENUM_DefineDungeon_TILETYPE(ENGINE_ENUM_ENTRY_){"NULL", TILETYPE::NULL_}}, "TILETYPE");
  return table;
}

// A tile of the grid; as text "x_y".
struct GridPoint {
  int32_t x = 0;
  int32_t y = 0;
  auto operator<=>(const GridPoint&) const = default;
};

inline constexpr float SHADOW_TIME = 0.5f;
// No position: the party stands on no tile.
inline constexpr GridPoint START_POINT{-10000, -10000};
// Dungeon toasts appear this far above the standard toast position.
inline constexpr float DUNGEON_TOAST_Y = 150.0f;
// The dungeon item ids of the hammer and the key.
inline constexpr int32_t HAMMER_INDEX = 1;
inline constexpr int32_t KEY_INDEX = 2;

enum class SEETYPE : int32_t { BLUR = 0, SEE = 1 };
enum class SHOWTYPE : int32_t { DEEPHIDE = 0, HIDE = 1, LIGHT = 2, SUPERLIGHT = 3, NULL_ = 4 };
enum class SPREADTYPE : int32_t { LIGHT = 0, SUPER_LIGHT = 1, HIDE = 2, DEEPHIDE = 3, NULL_ = 4 };
enum class TILEVIEWTYPE : int32_t { NONE = 0, USEVIEW = 1, AFTERVIEW = 2 };
enum class DungeonColorType : int32_t { MINIMAP = 0, FULLMAP = 1 };

// "x_y" of a point.
inline std::string PointToText(GridPoint point) {
  return std::to_string(point.x) + "_" + std::to_string(point.y);
}

// The whole text as an int32; none for anything else.
inline std::optional<int32_t> ReadTextInt(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// The point of "x_y"; none when the text is not two int32 parts around one "_".
inline std::optional<GridPoint> ReadPoint(std::string_view text) {
  const size_t cut = text.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  const auto x = ReadTextInt(text.substr(0, cut));
  const auto y = ReadTextInt(text.substr(cut + 1));
  if (!x || !y) return std::nullopt;
  return GridPoint{*x, *y};
}
// A coin-reward text "x_y_n" with its 1-based reward index n, read as the point and n - 1; none
// when a part does not parse or n is below 1.
struct CoinRewardEntry {
  GridPoint point;
  int32_t index = 0;
};
inline std::optional<CoinRewardEntry> ReadCoinReward(std::string_view text) {
  const size_t cut = text.rfind('_');
  if (cut == std::string_view::npos) return std::nullopt;
  const auto point = ReadPoint(text.substr(0, cut));
  const auto n = ReadTextInt(text.substr(cut + 1));
  if (!point || !n || *n < 1) return std::nullopt;
  return CoinRewardEntry{*point, *n - 1};
}

// An open-condition text "KIND;p1;p2" of a reward row: the localization key of its kind and the
// parameters from the text. DEBUFF_BOSS_CLEAR takes two parts, after which the accumulated buff
// follows (addsBuff); TRAP_UNDER, MAP_CLEAR, BATTLE_WIN, JAIL_UNIT and GATE_OPEN take one. A part
// the text lacks is an empty parameter. None for a blank text or a kind that names none.
struct OpenCondition {
  std::string key;
  std::vector<std::string> params;
  bool addsBuff = false;
};
inline std::optional<OpenCondition> ReadOpenCondition(std::string_view text) {
  if (engine::trim(text).empty()) return std::nullopt;
  const std::vector<std::string> parts = engine::split(text, ';');
  const auto part = [&parts](size_t k) { return k < parts.size() ? parts[k] : std::string(); };
  static const std::pair<const char*, int> kKinds[] = {
      {"DEBUFF_BOSS_CLEAR", 1}, {"TRAP_UNDER", 2}, {"MAP_CLEAR", 3},
      {"BATTLE_WIN", 4},        {"JAIL_UNIT", 5},  {"GATE_OPEN", 6},
  };
  for (const auto& [name, n] : kKinds) {
    if (part(0) != name) continue;
    OpenCondition out{
        "ui_localize_dungeon_reward_condition_" + std::to_string(n), {part(1)}, n == 1};
    if (out.addsBuff) out.params.push_back(part(2));
    return out;
  }
  return std::nullopt;
}

// Hammers and keys held.
struct DungeonItem {
  int32_t hammerAmount = 0;
  int32_t keyAmount = 0;
  void Clear() { *this = {}; }
};

// The state of the last condition-reward tile.
struct DungeonConditionRewardData {
  bool isGoal = false;
  int32_t score = 0;
  int32_t destScore = 0;
  void Clear() { *this = {}; }
};

// The forced walk of the last move reply: where it ends and its way letters. `moveValue` is the
// length of the way's leading run of equal letters.
struct DungeonForceMoveData {
  GridPoint destPoint;
  std::string forceWay;
  int32_t moveValue = 0;
  void Clear() { *this = {}; }
  void SetForceWay(std::string way) {
    forceWay = std::move(way);
    moveValue = 0;
    while (static_cast<size_t>(moveValue) < forceWay.size() && forceWay[moveValue] == forceWay[0])
      ++moveValue;
  }
  // Takes the leading run off the way, at most 10 letters, and counts the next run.
  void RemoveFirstWay() {
    if (forceWay.empty()) return;
    size_t run = 0;
    while (run < forceWay.size() && run < 10 && forceWay[run] == forceWay[0]) ++run;
    SetForceWay(forceWay.substr(run));
  }
};

// Gold and hero experience that random-reward tiles made today.
struct DungeonRandomRewardLimitData {
  int32_t makeGold = 0;
  int32_t makeHeroExp = 0;
  void SetData(int32_t gold, int32_t heroExp) {
    makeGold = gold;
    makeHeroExp = heroExp;
  }
  void Clear() { *this = {}; }
};

// The last lost battle.
struct DungeonDefeatData {
  bool isDefeat = false;
  GridPoint defeatPoint;
  void Clear() { *this = {}; }
};

}  // namespace DefineDungeon
