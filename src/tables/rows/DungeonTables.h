#pragma once
// The dungeon tables and the companion equipment tables: the equipment grades of labyrinth
// companions, the dungeons, the dungeon settings (one row), the tiles of every dungeon, the enemy
// groups of battle tiles, the tile kinds, the dialogue lines, the equipment grades of dungeon
// companions, the reward tiles and the characters of the opening scene.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/shared.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "model/content/events/TriggerData.h"
#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_MazeMateEquip(C, A) \
  C(Int, Index) C(Int, MazeMateGrade) A(Int, EquipSlotN, "EquipSlot{}", 1, 4)
// clang-format on
// clang-format off
#define ZK_TABLE_Dungeon(C, A)                                                                 \
  C(Int, DungeonID) C(Text, Unlock1) C(Text, Unlock2) C(Int, DungeonCoinLimit)                 \
  C(Int, DailyGoldLimit) C(Int, DailyHeroExpLimit) C(Text, Randomtile) C(Text, RandomtileCount) \
  C(Text, DungeonBG) C(Text, DungeonTitle) C(Text, DungeonDesc) C(Text, BattleTilePopupTitle)  \
  C(Text, BattleTilePopupDesc) C(Text, BattleReward) C(Text, BossBattleReward)                 \
  C(Text, RandomRewardGacha) C(Text, RandomReward) C(Int, CoinRewardTileCost)                  \
  C(Bool, WallKeyUse)
// clang-format on
// clang-format off
#define ZK_TABLE_DungeonSetting(C, A) \
  C(Int, DungeonViewRange) C(Int, DungeonAfterViewRange) C(Int, DungeonUseHeroLv)
// clang-format on
// clang-format off
#define ZK_TABLE_DungeonMap(C, A)                                                     \
  C(Int, DungeonID) C(Int, PositionX) C(Int, PositionY) C(Int, TileID) C(Int, Group) \
  C(Text, Parameters)
// clang-format on
// clang-format off
#define ZK_TABLE_DungeonGroup(C, A)                                                            \
  C(Int, index) C(Int, DungeonID) C(Int, DungeonLevel) C(Int, BattleStage) C(Int, EnemyLvMin)  \
  C(Int, EnemyLvMax) C(Int, MonsterAddHP) C(Int, MonsterAddDMG) C(Text, Element)               \
  C(Int, KnightLimit) C(Int, WarriorLimit) C(Int, SupporterLimit) C(Int, RangerLimit)          \
  C(Int, MageLimit) A(Int, EnemyNGrade, "Enemy{}Grade", 1, 5)                                   \
  A(Int, EquipGradeNMin, "EquipGrade{}Min", 1, 4) A(Int, EquipGradeNMax, "EquipGrade{}Max", 1, 4)
// clang-format on
// clang-format off
#define ZK_TABLE_DungeonTile(C, A)                                                           \
  C(Int, Index) C(Text, TileType) C(Text, TileImage) C(Text, ObjectImage) C(Text, Attribute) \
  C(Text, ObjectPositon) C(Text, TileValue) C(Bool, TileKeep) C(Text, ViewType)              \
  C(Bool, UsedViewType)
// clang-format on
// clang-format off
#define ZK_TABLE_DungeonDialog(C, A)                                                         \
  C(Int, DungeonID) C(Text, Trigger) C(Int, Group) C(Float, DialogDelayTime)                 \
  C(Bool, DialogClear) C(Bool, DialogIsLeft) C(Int, HeroID) C(Text, DialogText)              \
  C(Bool, direction)
// clang-format on
// clang-format off
#define ZK_TABLE_DungeonMateEquip(C, A) \
  C(Int, Index) C(Int, DungeonMateGrade) A(Int, EquipSlotN, "EquipSlot{}", 1, 4)
// clang-format on
// clang-format off
#define ZK_TABLE_DungeonReward(C, A)                                                      \
  C(Int, DungeonID) C(Int, PositionX) C(Int, PositionY) C(Text, Reward)                  \
  C(Text, OpenCondition) C(Bool, MiniMapView)
// clang-format on
// clang-format off
#define ZK_TABLE_DungeonDialogDirection(C, A) \
  C(Int, DungeonID) C(Int, PositionX) C(Int, PositionY) C(Int, CharID)
// clang-format on

namespace TableData {

ZK_TABLE(MazeMateEquip, Mazemateequip, ZK_TABLE_MazeMateEquip)
ZK_TABLE(Dungeon, Dungeon, ZK_TABLE_Dungeon)
ZK_TABLE(DungeonSetting, Dungeonsetting, ZK_TABLE_DungeonSetting)
ZK_TABLE(DungeonMap, Dungeonmap, ZK_TABLE_DungeonMap)
ZK_TABLE(DungeonGroup, Dungeongroup, ZK_TABLE_DungeonGroup)
ZK_TABLE(DungeonTile, Dungeontile, ZK_TABLE_DungeonTile)
ZK_TABLE(DungeonDialog, Dungeondialog, ZK_TABLE_DungeonDialog)
ZK_TABLE(DungeonMateEquip, Dungeonmateequip, ZK_TABLE_DungeonMateEquip)
ZK_TABLE(DungeonReward, Dungeonreward, ZK_TABLE_DungeonReward)
ZK_TABLE(DungeonDialogDirection, Dungeondialogdirection, ZK_TABLE_DungeonDialogDirection)

// ---- Conditions ----

// The mission condition of a trigger text (Unlock1, Unlock2, OpenCondition, a dialogue Trigger):
// none when the text is empty or blank, which means no condition.
Shared<DefineEvent::TriggerData> DungeonTriggerCondition(std::string_view text);

// The dungeon whose best progress the second opening condition tests: the condition's first
// argument. None without a second condition or when that argument is missing or no number.
std::optional<int32_t> DungeonUnlock2DungeonID(const TableData_Dungeon& row);

// The trigger that starts dialogue `group`, from a dungeon's dialogue lines in file order: the
// first non-blank Trigger of the group's lines; later ones are ignored. None when every line of
// the group has a blank trigger (the dialogue has no starting condition).
const TableText* DungeonDialogGroupTrigger(
    const std::vector<Shared<const TableData_Dungeondialog>>& lines, int32_t group);

// ---- Map tiles ----

// Whether the object standing on a tile is mirrored. Parameters holds options separated by "_",
// each "[name;value]"; the option REVERSE (name compared upper-cased) mirrors with the value 1 or
// a value that is no number, and not with any other number. Without the option, or for an empty
// or blank text, nothing is mirrored. An option without a value is skipped; when REVERSE is given
// more than once, the last one counts.
bool IsDungeonMapTileReversed(const TableData_Dungeonmap& row);

// ---- Tile kinds ----

// The tile kind, read upper-cased; NORMAL for a text that names no kind.
DefineDungeon::TILETYPE DungeonTileType(const TableData_Dungeontile& row);

// The kinds whose value is a range: BUFFATK, BUFFDEFENCE, DEBUFFATK and DEBUFFDEFENCE.
bool IsRangeDungeonTileType(DefineDungeon::TILETYPE type);

// A tile's value text read for its kind. A range ("3~7") is the lowest value and the bound, which
// itself is never drawn; every other kind holds one integer, in Low. A text that does not read as
// its kind's form gives 0 (a range 0~0).
struct DungeonTileValue {
  bool IsRange = false;
  int32_t Low = 0;
  int32_t Bound = 0;
};
DungeonTileValue ReadDungeonTileValue(const TableData_Dungeontile& row);

// The value a tile gives when used. For a range an integer from Low up to but not including
// Bound, drawn with `randomRange(min, maxExclusive)`; a draw outside the range is clamped into it,
// and a range without room (Bound not above Low) or without a random source gives Low. Every
// other kind gives its one integer.
int32_t DrawDungeonTileValue(const TableData_Dungeontile& row,
                             const std::function<int32_t(int32_t, int32_t)>& randomRange);

// Where the object stands on its tile: ObjectPositon as x, then y, two decimal numbers separated
// by ","; x 0, y 0.05 when the text is empty, blank or not two numbers.
struct DungeonObjectPosition {
  float x = 0.0f;
  float y = 0.05f;
};
DungeonObjectPosition ReadDungeonObjectPosition(const TableData_Dungeontile& row);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Dungeon(X)                                                               \
  X(MazeMateEquip) X(Dungeon) X(DungeonSetting) X(DungeonMap) X(DungeonGroup) X(DungeonTile) \
  X(DungeonDialog) X(DungeonMateEquip) X(DungeonReward) X(DungeonDialogDirection)
// clang-format on
