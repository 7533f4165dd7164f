#include "screens/dungeon/DungeonTileBase.h"

#include <optional>
#include <string>
#include <string_view>

#include "content/dungeon/DungeonManager.h"
#include "core/Utils.h"
#include "engine/base/strings.h"
#include "model/content/dungeon/DungeonTileTexts.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonMap.h"
#include "tables/registry/Dungeon.h"

using DefineDungeon::SHOWTYPE;
using DefineDungeon::TILETYPE;
using DefineDungeon::TILEVIEWTYPE;

TILEVIEWTYPE DungeonTileBase::ReadViewType(std::string_view text) {
  const std::string upper = engine::to_upper_ascii(text);
  if (upper == "USEVIEW") return TILEVIEWTYPE::USEVIEW;
  if (upper == "AFTERVIEW") return TILEVIEWTYPE::AFTERVIEW;
  return TILEVIEWTYPE::NONE;
}

void DungeonTileBase::Clear() {
  m_dungeonMap = nullptr;
  m_showType = SHOWTYPE::NULL_;
  m_tileType = TILETYPE::NORMAL;
  m_tileViewType = TILEVIEWTYPE::NONE;
  m_tileID = 0;
  m_tilePoint = {};
  m_objectScaleX = 1.0f;
}

void DungeonTileBase::InitTile(int32_t, DungeonMap* map,
                               const TableData::TableData_Dungeonmap& row) {
  Clear();
  Initialize();
  m_tileID = row.TileID;
  m_dungeonMap = map;
  m_tilePoint = {row.PositionX, row.PositionY};
  SetData();
  SetTileOption(row);
  // The object first, so the tile's show type below reaches it and hides it under the fog.
  if (DungeonObject* sorted = m_sortObjectBase.get())
    sorted->InitObject(map, this, m_showType, m_tileViewType);
  const SHOWTYPE show =
      DungeonFunction::IsSeeTile(m_tilePoint) ? SHOWTYPE::HIDE : SHOWTYPE::DEEPHIDE;
  SetShowType(show, true);
}

void DungeonTileBase::SetData() {
  const auto read = [this](int32_t tileId) {
    const TableData::TableData_Dungeontile* row = TableManager::Dungeon::DungeonTile::Find(tileId);
    m_tileType = row ? Utils::ParseEnum_Upper(row->TileType, TILETYPE::NORMAL) : TILETYPE::NORMAL;
    m_tileViewType = row ? ReadViewType(row->ViewType) : TILEVIEWTYPE::NONE;
  };
  read(m_tileID);
  if (m_tileType != TILETYPE::RANDOM) return;
  const auto& drawn = DungeonManager::Instance()->m_randomTileDic;
  const auto it = drawn.find(m_tilePoint);
  if (it == drawn.end() || it->second == 0) return;
  m_tileID = it->second;
  read(m_tileID);
}

void DungeonTileBase::SetTileOption(const TableData::TableData_Dungeonmap& row) {
  if (const std::optional<float> scale = DungeonTileTexts::ReadMirror(row.Parameters))
    m_objectScaleX = *scale;
}

const TableData::TableData_Dungeontile* DungeonTileBase::GetTableData() const {
  return TableManager::Dungeon::DungeonTile::Find(m_tileID);
}

int32_t DungeonTileBase::GetTileValue(engine::Random& random) const {
  const TableData::TableData_Dungeontile* row = GetTableData();
  if (!row) return 0;
  switch (m_tileType) {
    case TILETYPE::BUFFATK:
    case TILETYPE::BUFFDEFENCE:
    case TILETYPE::DEBUFFATK:
    case TILETYPE::DEBUFFDEFENCE: {
      const DungeonTileTexts::ValueRange range = DungeonTileTexts::ReadRange(row->TileValue);
      return random.range(range.min, range.max);
    }
    default:
      return DungeonTileTexts::ReadValue(row->TileValue);
  }
}

std::vector<std::string> DungeonTileBase::GetTileValues(char separator) const {
  const TableData::TableData_Dungeontile* row = GetTableData();
  return row ? DungeonTileTexts::SplitValues(row->TileValue, separator)
             : std::vector<std::string>{};
}

void DungeonTileBase::SetShowType(SHOWTYPE showType, bool isFastShade) {
  if (showType == m_showType) return;
  m_showType = showType;
  if (DungeonObject* sorted = m_sortObjectBase.get()) sorted->SetShowType(showType, isFastShade);
}

std::string DungeonTileBase::GetTileRepresentImage() const {
  const TableData::TableData_Dungeontile* row = GetTableData();
  if (!row) return {};
  return m_tileType == TILETYPE::BROKEN ? row->TileImage : row->ObjectImage;
}

void DungeonTileBase::EndTile() {
  DungeonFunction::PlayPressAfterSoundTile(m_tileType);
  DungeonManager::Instance()->AddUseTile(m_tilePoint);
}

void DungeonTileBase::EndTile(DungeonFieldCharacter* character,
                              const std::function<void()>& action) {
  EndTile();
  if (character) character->PlayWinningAnim();
  if (action) action();
}

bool DungeonTileBase::IsBlockTile() const {
  if (m_tileType == TILETYPE::BLOCK) return true;
  return m_tileType == TILETYPE::BROKEN && DungeonFunction::IsUsedTile(m_tilePoint);
}

void DungeonTileBase::SetLight() {
  SetShowType(DungeonFunction::GetShowType(m_showType), false);
  DungeonManager::Instance()->AddSeeTile(m_tilePoint);
}

void DungeonTileBase::SetSuperLight() {
  SetShowType(SHOWTYPE::SUPERLIGHT, false);
  DungeonManager::Instance()->AddSeeTile(m_tilePoint);
}

void DungeonTileBase::SetHide(bool isDeep) {
  if (m_showType == SHOWTYPE::NULL_) return;
  if (isDeep) {
    SetShowType(DungeonFunction::IsSeeTile(m_tilePoint) ? SHOWTYPE::HIDE : SHOWTYPE::DEEPHIDE,
                false);
    return;
  }
  SetShowType(SHOWTYPE::HIDE, false);
  if (m_tileViewType == TILEVIEWTYPE::AFTERVIEW) {
    DungeonManager::Instance()->AddSeeTile(m_tilePoint);
  } else {
    DungeonManager::Instance()->AddBlurTile(m_tilePoint);
  }
}

void DungeonTileBase::OnClickTile() {
  if (!DungeonMap::OnClickTile.empty()) DungeonMap::OnClickTile.raise(this);
}
