// The dungeon's story dialogues, started by their triggers, and the developer console's check of
// the dungeon tables.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/dungeon/DungeonManager.h"
#include "engine/base/strings.h"

using DefineDungeon::GridPoint;
using DefineEvent::TRIGGERS;

// ---- Dialogue triggers --------------------------------------------------------------------------

void DungeonManager::InitTriggerDialog(int32_t dungeonID) {
  // Both maps are emptied before the table lookup, so a dungeon without dialogue rows ends up with
  // no dialogues instead of keeping those of the dungeon set up before it.
  m_triggerDic.clear();
  m_dialogDic.clear();
  const auto* rows = TableManager::Dungeon::DungeonDialog::FindMany(dungeonID);
  if (!rows) return;
  // A group's first trigger starts it; later ones are ignored, also when the first one was met
  // already and so not registered.
  std::set<int32_t> triggered;
  for (const auto& row : *rows) {
    // A set direction wins over DialogIsLeft, so that flag matters just for rows without a
    // direction.
    const DIALOG_TYPE type = row->direction      ? DIALOG_TYPE::TITLE
                             : row->DialogIsLeft ? DIALOG_TYPE::LEFT
                                                 : DIALOG_TYPE::RIGHT;
    // The line is stored before the trigger is looked at, because rows without a trigger still
    // belong to their group. Three rows of one group become three lines in table order, whichever
    // of them carries the trigger.
    m_dialogDic[row->Group].emplace_back(row->DialogDelayTime, row->DialogClear, type, row->HeroID,
                                         row->DialogText, DIALOG_PLAY_TYPE::NONE, nullptr);
    // The blank test comes first and short-circuits, so a row without a trigger does not use up
    // its group's one insert. Rows with the triggers "", "A" and "B" register "A".
    if (engine::trim(row->Trigger).empty() || !triggered.insert(row->Group).second) continue;
    DefineEvent::TriggerData trigger(row->Trigger, "", -1, row->DungeonID, {});
    const TRIGGERS kind = trigger.TriggerEnum;
    // A trigger of these three kinds that already holds during setup is left out, so CheckDialog
    // does not find its group. Other kinds that already hold stay registered and come out at the
    // next CheckDialog.
    const bool onceMet = kind == TRIGGERS::DUNGEONCONDITIONREWARDFIND ||
                         kind == TRIGGERS::DUNGEONPROGRESS || kind == TRIGGERS::DUNGEONFIND;
    if (onceMet && trigger.IsClearTriggerClientSelf()) continue;
    m_triggerDic.emplace(row->Group, std::move(trigger));
  }
}

// Collects the lines of each group whose trigger holds now and unregisters those groups, so a
// second call does not return them again. No value means that no trigger held. IsShowDialog asks
// the same question without using anything up.
std::optional<std::vector<DialogData>> DungeonManager::CheckDialog(bool& isEnterTrigger) {
  isEnterTrigger = false;
  std::optional<std::vector<DialogData>> out;
  std::vector<int32_t> shown;
  for (const auto& [group, trigger] : m_triggerDic) {
    if (!trigger.IsClearTriggerClientSelf()) continue;
    if (!out) out.emplace();
    if (const auto lines = m_dialogDic.find(group); lines != m_dialogDic.end())
      out->insert(out->end(), lines->second.begin(), lines->second.end());
    // The lines of several groups are merged into one list, so this flag says that at least one of
    // them was an enter trigger, not which.
    if (trigger.TriggerEnum == TRIGGERS::DUNGEONENTER) isEnterTrigger = true;
    shown.push_back(group);
  }
  // Erasing waits until the loop is over, since removing the current entry inside the range-for
  // would invalidate its iterator.
  for (int32_t group : shown) m_triggerDic.erase(group);
  return out;
}

bool DungeonManager::IsShowDialog() const {
  return std::ranges::any_of(
      m_triggerDic, [](const auto& entry) { return entry.second.IsClearTriggerClientSelf(); });
}

// ---- Developer console --------------------------------------------------------------------------

namespace {

// "[a,b]" as its parts, the brackets removed.
std::vector<std::string> DungeonDebugList(std::string_view text) {
  std::string bare;
  for (char c : text)
    if (c != '[' && c != ']') bare += c;
  // Without this test "[]" would go to the split as empty text; here it gives an empty list.
  if (engine::trim(bare).empty()) return {};
  return engine::split(bare, ',');
}

}  // namespace

DungeonDebugReport DungeonManager::DebugDungeon() {
  DungeonDebugReport report;
  // Tile IDs are taken to run from 1 without gaps: the first missing ID ends the scan, and a row
  // behind a gap would not be listed.
  for (int32_t id = 1; id < 1000; ++id) {
    const auto* tile = TableManager::Dungeon::DungeonTile::Find(id);
    if (!tile) break;
    const std::string& type = tile->TileType;
    if (type == "Random") report.randomTileIds.push_back(id);
    // A Random tile goes into both lists, so one map tile can raise the drawn count and also be
    // reported as ungrouped.
    if (type == "Random" || type == "Battle" || type == "BattleBoss")
      report.groupTileIds.push_back(id);
  }
  const auto listed = [](const std::vector<int32_t>& ids, int32_t id) {
    return std::ranges::find(ids, id) != ids.end();
  };
  for (const auto& row : TableManager::Dungeon::FindAll()) {
    if (!row) continue;
    DungeonDebugReport::Dungeon found;
    found.dungeonID = row->DungeonID;
    found.randomTiles = DungeonDebugList(row->Randomtile);
    found.randomTileCounts = DungeonDebugList(row->RandomtileCount);
    // A count that does not read as a number stays in the list but adds nothing to the sum;
    // "[2,3]" sums to 5.
    for (const std::string& count : found.randomTileCounts)
      if (const auto value = DefineDungeon::ReadTextInt(engine::trim(count)))
        found.randomTileCountSum += *value;
    // The dungeon's levels from the group table; a map tile's Group has to match one of them.
    std::set<int32_t> levels;
    if (const auto* groups = TableManager::Dungeon::DungeonGroup::FindMany(row->DungeonID))
      for (const auto& group : *groups) levels.insert(group->DungeonLevel);
    if (const auto* tiles = TableManager::Dungeon::DungeonMap::FindMany(row->DungeonID)) {
      for (const auto& map : *tiles) {
        if (listed(report.randomTileIds, map->TileID)) ++found.randomMapTileCount;
        if (listed(report.groupTileIds, map->TileID) && !levels.contains(map->Group))
          found.ungroupedTiles.push_back({map->PositionX, map->PositionY});
      }
    }
    report.dungeons.push_back(std::move(found));
  }
  return report;
}

std::string DungeonDebugReport::ToText() const {
  std::string out;
  for (const Dungeon& d : dungeons) {
    out += "dungeon " + std::to_string(d.dungeonID) + ": " + std::to_string(d.randomTiles.size()) +
           " drawn tiles, counts sum " + std::to_string(d.randomTileCountSum) + ", " +
           std::to_string(d.randomMapTileCount) + " drawn map tiles";
    if (!d.ungroupedTiles.empty()) {
      out += ", without a group:";
      for (GridPoint p : d.ungroupedTiles) out += " " + DefineDungeon::PointToText(p);
    }
    out += "\n";
  }
  return out;
}
