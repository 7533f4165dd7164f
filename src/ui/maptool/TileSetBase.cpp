/*
 * Publishes a tile set's own grid settings to the values used elsewhere, such as the GridOffset
 * that MapToolUtils reads, and keeps its tile groups.
 */
#include "ui/maptool/TileSetBase.h"

#include <cmath>

void TileSetBase::InitCanvas() {
  engine::ui::Canvas* canvas = object().get_component<engine::ui::Canvas>();
  if (!canvas) canvas = object().add_component<engine::ui::Canvas>();
  m_Canvas = canvas;
}

void TileSetBase::UpdateGridOptions() {
  // Keeps a positive count even: 7 becomes 6.
  if (m_GridCount > 0 && m_GridCount % 2 == 1) m_GridCount -= 1;
  GridCount = m_GridCount;
  GridSize = m_GridSize;
  if (GridAngle != m_GridAngle) {
    GridAngle = m_GridAngle;
    // The tangent of half the angle in degrees: 90 gives 1.
    GridIsometricMultY = static_cast<float>(std::tan(m_GridAngle * 0.5 * 3.14159265358979 / 180.0));
  }
  GridOffset = m_GridOffset;
}

void TileSetBase::SaveTileGroupList(const std::vector<std::shared_ptr<MapToolTileGroup>>* list) {
  if (!list) return;
  // Copies the pointers only, so the groups stay shared with the caller.
  m_lisSaveTileGroup = *list;
}

std::vector<std::shared_ptr<MapToolTileGroup>> TileSetBase::LoadTileGroupList() const {
  std::vector<std::shared_ptr<MapToolTileGroup>> copies;
  copies.reserve(m_lisSaveTileGroup.size());
  for (const auto& group : m_lisSaveTileGroup) {
    // Each group is duplicated, so editing a loaded one leaves the stored one unchanged.
    copies.push_back(group ? std::make_shared<MapToolTileGroup>(*group) : nullptr);
  }
  return copies;
}
