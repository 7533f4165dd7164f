/*
 * Finds the dungeon's reward rows that carry an open condition and explains them as missions in a
 * message box. OnClick and ShowOpenDesc scan the rows for the first mission whose tile is still
 * unused and pass its index to ShowProgress, which requests the progress and builds its box only
 * in the reply. When every mission tile is used, OnClick writes the text from the table alone.
 * Both paths append one GetDesc block per mission to a single string.
 */
#include "screens/dungeon/DungeonMissionButton.h"

#include <optional>
#include <vector>

#include "content/dungeon/DungeonManager.h"
#include "core/Localize.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonMap.h"
#include "tables/registry/Dungeon.h"
#include "ui/windows/GuiManager.h"

namespace {

using Layer = GuiManager::ELayerType;

// A condition made only of spaces and tabs counts as no mission, the same as an empty one.
bool DungeonMissionIs(const TableData::TableData_Dungeonreward& row) {
  return row.OpenCondition.find_first_not_of(" \t") != std::string::npos;
}

DefineDungeon::GridPoint DungeonMissionPoint(const TableData::TableData_Dungeonreward& row) {
  return {row.PositionX, row.PositionY};
}

// A block does not end in a newline; the next one supplies it at its start. Two missions A and B
// therefore join as heading, blank line, A, blank line, last, then B on the following line, blank
// line, last.
std::string DungeonMissionLines(std::string_view trigger, bool isFirstLine,
                                const std::string& last) {
  const std::string mission =
      DungeonManager::Instance()->GetDescDungeonRewardOpenCondition(trigger);
  if (isFirstLine)
    return Localize::TextOrKey("ui_localize_dungeon_box_mission_desc") + "\n\n" + mission + "\n\n" +
           last;
  return "\n" + mission + "\n\n" + last;
}

std::string DungeonMissionTitle() {
  return Localize::TextOrKey("ui_localize_dungeon_tile_conditionreward");
}

}  // namespace

std::string DungeonMissionButton::GetDesc(std::string_view trigger, bool isFirstLine) {
  return DungeonMissionLines(trigger, isFirstLine,
                             Localize::TextOrKey("ui_localize_dungeon_box_mission_getreward"));
}

std::string DungeonMissionButton::GetDesc(std::string_view trigger, bool isFirstLine, int64_t score,
                                          int64_t goalScore) {
  return DungeonMissionLines(trigger, isFirstLine,
                             DungeonFunction::ConditionProgressText(trigger, score, goalScore));
}

void DungeonMissionButton::ShowProgress(size_t rowIndex) {
  // The reply can arrive after the button is gone, so the callback holds a Ref and tests it
  // instead of using this. GetDesc is static and needs no button.
  const engine::Ref<DungeonMissionButton> self(this);
  DungeonManager::Instance()->Send_DungeonProgress([self, rowIndex](
                                                       SharedList<Shared<
                                                           ZKShare::Define::SDungeonCondition>>
                                                           conditions) {
    const DungeonManager* dungeon = DungeonManager::Instance();
    // The rows are looked up again at reply time, by the dungeon ID current then, so rowIndex has
    // to be checked against this table before use.
    const auto* rows = TableManager::Dungeon::DungeonReward::FindMany(dungeon->GetDungeonID());
    if (!rows) return;
    std::string desc;
    if (conditions) {
      for (size_t j = 0; j < conditions->size(); ++j) {
        const auto& c = (*conditions)[j];
        if (!c) continue;
        // Conditions are tied to rows by tile position, not by index. The first row at that
        // position supplies the text, and a condition without a matching row adds nothing.
        for (const auto& row : *rows) {
          if (!row || row->PositionX != c->posx || row->PositionY != c->posy) continue;
          desc += GetDesc(row->OpenCondition, j == 0, c->score, c->goalscore);
          break;
        }
      }
    }
    DungeonMissionButton* button = self.get();
    DungeonMap* map = button ? button->m_dungeonMap : nullptr;
    const auto& row = rowIndex < rows->size() ? (*rows)[rowIndex] : nullptr;
    // The tile needs the button, its map and a valid row; if one is missing, the box is shown
    // without a picture.
    const DungeonTileBase* tile = map && row ? map->GetTile(DungeonMissionPoint(*row)) : nullptr;
    GuiManager* gui = GuiManager::Instance();
    if (!tile) {
      gui->ShowMessageBox(Layer::Front, [](bool) {}, false, true, {DungeonMissionTitle(), desc});
      return;
    }
    gui->ShowImageMessageBox(Layer::Front, AtlasType::UITILE, tile->GetTileRepresentImage(),
                             [](bool) {}, false, true, {DungeonMissionTitle(), desc});
  });
}

void DungeonMissionButton::OnClick() {
  const DungeonManager* dungeon = DungeonManager::Instance();
  const auto* rows = TableManager::Dungeon::DungeonReward::FindMany(dungeon->GetDungeonID());
  bool anyMission = false;
  if (rows) {
    for (size_t i = 0; i < rows->size(); ++i) {
      const auto& row = (*rows)[i];
      if (!row || !DungeonMissionIs(*row)) continue;
      // The first unused mission ends the scan, so anyMission survives the loop only when there
      // are missions and all their tiles are used.
      if (!dungeon->IsUseTile(DungeonMissionPoint(*row))) return ShowProgress(i);
      anyMission = true;
    }
  }
  GuiManager* gui = GuiManager::Instance();
  if (!anyMission) {
    gui->ShowMessageBox(Layer::Front, [](bool) {}, false, false,
                        {DungeonMissionTitle(),
                         Localize::TextOrKey("ui_localize_dungeon_box_mission_nothing_desc")});
    return;
  }
  // anyMission is set only while rows is non-null, so from here on rows can be dereferenced.
  std::string desc;
  for (size_t i = 0; i < rows->size(); ++i) {
    const auto& row = (*rows)[i];
    if (row && DungeonMissionIs(*row)) desc += GetDesc(row->OpenCondition, i == 0);
  }
  gui->ShowMessageBox(Layer::Front, [](bool) {}, false, true, {DungeonMissionTitle(), desc});
}

void DungeonMissionButton::ShowOpenDesc() {
  const DungeonManager* dungeon = DungeonManager::Instance();
  const auto* rows = TableManager::Dungeon::DungeonReward::FindMany(dungeon->GetDungeonID());
  if (!rows) return;
  for (size_t i = 0; i < rows->size(); ++i) {
    const auto& row = (*rows)[i];
    if (row && DungeonMissionIs(*row) && !dungeon->IsUseTile(DungeonMissionPoint(*row)))
      return ShowProgress(i);
  }
}
