#include "screens/housing/HousingField.h"

#include <string>

#include "content/housing/HousingManager.h"
#include "content/housing/HousingPlacement.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingTile.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingTimeNotify.h"
#include "screens/housing/HousingViewPoints.h"
#include "tables/registry/Housing.h"

namespace {

using L = DefineHousing::LAYER;

// The spaces below a parent, in hierarchy order, each reversed as its wall asks.
std::vector<engine::Ref<HousingTileSpace>> CollectSpaces(
    const engine::Ref<engine::SceneObject>& parent, std::optional<bool> reverse) {
  std::vector<engine::Ref<HousingTileSpace>> out;
  const engine::SceneObject* root = parent.get();
  if (!root) return out;
  for (HousingTileSpace* space : root->components_in_children<HousingTileSpace>(true)) {
    if (reverse) space->SetReverse(*reverse);
    out.emplace_back(space);
  }
  return out;
}

}  // namespace

void HousingField::BindEvent() {
  HousingManager::OnFloorChange.remove(this, &HousingField::HandleFloorChange);
  HousingManager::OnFloorChange.add(this, &HousingField::HandleFloorChange);
}

void HousingField::Clear() {
  HousingManager::OnFloorChange.remove(this, &HousingField::HandleFloorChange);
}

void HousingField::InitField() {
  OFFSET = HousingViewPoints::LocalPosition(object());
  BindEvent();
  m_tiles.clear();
  if (const engine::SceneObject* tiles = m_tileParent.get()) {
    for (HousingTile* tile : tiles->components_in_children<HousingTile>(false))
      m_tiles.emplace_back(tile);
  }
  m_spaceList = CollectSpaces(m_spaceParent, std::nullopt);
  m_groundList = CollectSpaces(m_groundParent, std::nullopt);
  m_wallLeftSpaceList = CollectSpaces(m_wallSpaceLeft, true);
  m_wallRightSpaceList = CollectSpaces(m_wallSpaceRight, false);
}

engine::SceneObject* HousingField::GetParent(int32_t layer) const {
  switch (static_cast<L>(layer)) {
    case L::HOUSING_OBJECT:
      return m_sortLayer.get();
    case L::CARPET:
      return m_backLayer.get();
    case L::ETC:
      return m_mostFront.get();
    default:
      return m_wallParent.get();
  }
}

const TableData::TableData_Housingfloorpattern* HousingField::FindBasePattern(
    const std::string& key) {
  const std::optional<std::string> setting = TableManager::Housing::Find(key);
  const std::optional<int32_t> id = setting ? engine::parse_int32(*setting) : std::nullopt;
  const auto* row = id ? TableManager::Housing::Furniture::Find(*id) : nullptr;
  return row ? TableManager::Housing::Furniture::FindPattern(row->TileWallTypeID) : nullptr;
}

void HousingField::UpdateTile(const TableData::TableData_Housingfloorpattern* patternData) {
  if (!patternData) return;
  const int32_t countY = m_spaceCountY;
  for (int32_t i = 0; i < m_spaceCountX; ++i) {
    for (int32_t j = 0; j < countY; ++j) {
      const size_t at = static_cast<size_t>(HousingPlacement::TileIndex(i, j, countY));
      HousingTile* tile = at < m_tiles.size() ? m_tiles[at].get() : nullptr;
      if (tile) tile->InitTile(*patternData, HousingPlacement::TilePoint(i, j));
    }
  }
}

void HousingField::UpdateFloorObjects() {
  HousingManager& housing = *HousingManager::Instance();
  housing.ClearNotifys();
  UpdateTile(FindBasePattern("Housing.Base.Tile"));
  const int32_t floor = housing.GetFloor();
  std::string failed;
  // A copy: placing a piece changes nothing in the list, but a reply arriving meanwhile may.
  const HousingManager::HousingObjList objects = housing.GetHousingObjectList();
  for (const HousingManager::HousingObjRef& obj : objects) {
    if (!obj || !obj->loc || obj->loc->floor != floor) continue;
    const Shared<const TableData::TableData_Furniture> row =
        HousingPlacement::PieceRow(obj->tableid);
    if (!row) {
      engine::log::warning("data fault: housing object " + std::to_string(obj->housingobjid) +
                           " names furniture " + std::to_string(obj->tableid) + " without a row");
      continue;
    }
    const std::string type = engine::to_upper_ascii(row->FurnitureType);
    if (type == DefineHousing::TILE_KEY) {
      UpdateTile(TableManager::Housing::Furniture::FindPattern(row->TileWallTypeID));
      continue;
    }
    if (type == DefineHousing::WALLPAPER_KEY) continue;  // the walls are laid with the field's rest
    if (obj->loc->layer == static_cast<int32_t>(L::ETC)) continue;
    HousingObjectBase* piece = housing.GetPoolObjectBase<HousingObjectBase>(row->FurniturePrefab);
    if (!piece) continue;
    piece->SetLayer(HousingManager::ConvertLayer(row->FurnitureLayerType));
    if (engine::SceneObject* parent = GetParent(static_cast<int32_t>(piece->GetLayer())))
      piece->object().set_parent(parent, false);
    piece->InitObject(obj);
    if (!piece->PlacePoint({obj->loc->x, obj->loc->y})) {
      piece->ReturnItem();
      housing.DeploymentFailedLoad(obj->housingobjid);
      if (housing.IsNormalMode()) failed += std::to_string(obj->housingobjid) + ";";
      continue;
    }
    if (obj->state) {
      if (auto* bubble = housing.CreateNotify<HousingTimeNotify>("HousingTimeNotify"))
        bubble->InitNotify(&piece->object(), obj);
    }
  }
  if (!failed.empty() && housing.IsNormalMode()) housing.Send_Update("", failed, nullptr);
}
