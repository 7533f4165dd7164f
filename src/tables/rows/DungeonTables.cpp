/*
 * Interprets the text cells of dungeon rows: unlock conditions, dialog triggers, map tile options,
 * and tile values and positions. A tile's type decides how its value text is read, as one number
 * or as a range, and DrawDungeonTileValue builds on that reading to give one number. Texts that do
 * not read lead to defaults or empty results.
 */
#include "tables/rows/DungeonTables.h"

#include <algorithm>
#include <memory>

#include "core/Utils.h"
#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"

namespace TableData {

using DefineDungeon::TILETYPE;

namespace {

bool IsBlank(std::string_view text) { return engine::trim(text).empty(); }

}  // namespace

Shared<DefineEvent::TriggerData> DungeonTriggerCondition(std::string_view text) {
  if (IsBlank(text)) return nullptr;
  return std::make_shared<DefineEvent::TriggerData>(text, std::vector<int32_t>{});
}

std::optional<int32_t> DungeonUnlock2DungeonID(const TableData_Dungeon& row) {
  Shared<DefineEvent::TriggerData> condition = DungeonTriggerCondition(row.Unlock2);
  // The dungeon id is the second piece of the condition, so a condition with fewer pieces names
  // none.
  if (!condition || condition->TriggerSplits.size() < 2) return std::nullopt;
  return engine::parse_int32(condition->TriggerSplits[1]);
}

const TableText* DungeonDialogGroupTrigger(
    const std::vector<Shared<const TableData_Dungeondialog>>& lines, int32_t group) {
  for (const auto& line : lines) {
    // The result points into the row itself, so it is valid only as long as that row lives.
    if (line && line->Group == group && !IsBlank(line->Trigger)) return &line->Trigger;
  }
  return nullptr;
}

bool IsDungeonMapTileReversed(const TableData_Dungeonmap& row) {
  if (IsBlank(row.Parameters)) return false;
  bool reversed = false;
  for (const std::string& option : engine::split(row.Parameters, '_')) {
    std::string bare;
    for (char c : option) {
      if (c != '[' && c != ']') bare.push_back(c);
    }
    const std::vector<std::string> parts = engine::split(bare, ';');
    if (parts.size() < 2) continue;  // a name without a value says nothing
    if (engine::to_upper_ascii(parts[0]) != "REVERSE") continue;
    const std::optional<int32_t> value = engine::parse_int32(parts[1]);
    // A value that is no integer counts as reversed, while a readable one must be 1. The loop runs
    // on, so the last such option wins: "[Reverse;1]_[Reverse;0]" gives false.
    reversed = !value || *value == 1;
  }
  return reversed;
}

DefineDungeon::TILETYPE DungeonTileType(const TableData_Dungeontile& row) {
  return Utils::ParseEnum_Upper<TILETYPE>(row.TileType, TILETYPE::NORMAL);
}

bool IsRangeDungeonTileType(DefineDungeon::TILETYPE type) {
  switch (type) {
    case TILETYPE::BUFFATK:
    case TILETYPE::BUFFDEFENCE:
    case TILETYPE::DEBUFFATK:
    case TILETYPE::DEBUFFDEFENCE:
      return true;
    default:
      return false;
  }
}

DungeonTileValue ReadDungeonTileValue(const TableData_Dungeontile& row) {
  DungeonTileValue value;
  if (!IsRangeDungeonTileType(DungeonTileType(row))) {
    value.Low = engine::parse_int32(row.TileValue).value_or(0);
    return value;
  }
  // Set before the text is parsed, so a malformed range is still marked as a range and keeps its
  // initial bounds.
  value.IsRange = true;
  const std::vector<std::string> parts = engine::split(row.TileValue, '~');
  if (parts.size() != 2) return value;
  const std::optional<int32_t> low = engine::parse_int32(parts[0]);
  const std::optional<int32_t> bound = engine::parse_int32(parts[1]);
  if (!low || !bound) return value;
  value.Low = *low;
  value.Bound = *bound;
  return value;
}

int32_t DrawDungeonTileValue(const TableData_Dungeontile& row,
                             const std::function<int32_t(int32_t, int32_t)>& randomRange) {
  const DungeonTileValue value = ReadDungeonTileValue(row);
  if (!value.IsRange || value.Bound <= value.Low || !randomRange) return value.Low;
  // The upper bound is exclusive: "3~6" yields 3, 4 or 5, and a generator that returns 6 is held
  // to 5. The check above guarantees Bound - 1 is not below Low, which std::clamp requires.
  return std::clamp(randomRange(value.Low, value.Bound), value.Low, value.Bound - 1);
}

DungeonObjectPosition ReadDungeonObjectPosition(const TableData_Dungeontile& row) {
  DungeonObjectPosition position;
  const std::vector<std::string> parts = engine::split(row.ObjectPositon, ',');
  if (parts.size() != 2) return position;
  const std::optional<float> x = engine::parse_float(parts[0]);
  const std::optional<float> y = engine::parse_float(parts[1]);
  // Both coordinates must read before either is stored, so a half-readable text leaves the
  // position untouched.
  if (!x || !y) return position;
  position.x = *x;
  position.y = *y;
  return position;
}

// The loaders of this group's tables.
ZK_TABLES_Dungeon(ZK_TABLE_DEFINE)

}  // namespace TableData
