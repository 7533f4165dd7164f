/*
 * Keeps the list of cells that make up one furniture footprint and answers questions about it by
 * walking m_tileSpace. The refs can be empty, so the loops fetch each cell and skip a null one
 * before using it. The const queries compare points or pointers, while the editing methods change
 * the list and destroy the objects of the cells they drop. m_center is held apart from the list,
 * which lets RemoveLast and ClearSpace recognise the centre cell and spare it.
 */
#include "screens/housing/HousingObjectSpace.h"

#include <algorithm>

#include "content/housing/HousingPlacement.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

// Empty refs are left out, so the result can be shorter than m_tileSpace and its indices need not
// match the list's.
std::vector<DefineHousing::Point> HousingObjectSpace::GetSpacePointList(bool isReverse) const {
  std::vector<DefineHousing::Point> cells;
  cells.reserve(m_tileSpace.size());
  for (const auto& ref : m_tileSpace) {
    if (const HousingTileSpace* cell = ref.get()) cells.push_back(cell->GetPoint());
  }
  return HousingPlacement::MirrorPoints(cells, isReverse);
}

void HousingObjectSpace::SetColor(DefineHousing::Point selectPoint, engine::Color select,
                                  engine::Color none) {
  for (const auto& ref : m_tileSpace) {
    if (HousingTileSpace* cell = ref.get())
      cell->SetNotifyImageColor(cell->GetPoint() == selectPoint ? select : none);
  }
}

void HousingObjectSpace::SetReverse(bool reverse) {
  for (const auto& ref : m_tileSpace) {
    if (HousingTileSpace* cell = ref.get()) cell->SetNotifyImageReverse(reverse);
  }
}

// Compares identity, not points: a cell of another footprint with the same offset is not a match.
// Null gives false, even when the list holds an empty ref.
bool HousingObjectSpace::IsMySpace(const HousingTileSpace* space) const {
  return space &&
         std::ranges::any_of(m_tileSpace, [&](const auto& ref) { return ref.get() == space; });
}

void HousingObjectSpace::UpdateEdit() {
  m_tileSpace.clear();
  for (HousingTileSpace* cell : object().components_in_children<HousingTileSpace>(true))
    m_tileSpace.emplace_back(cell);
}

void HousingObjectSpace::AddSpace(HousingTileSpace* space) {
  if (space) m_tileSpace.emplace_back(space);
}

bool HousingObjectSpace::IsEmpty(DefineHousing::Point point) const {
  return std::ranges::none_of(m_tileSpace, [&](const auto& ref) {
    const HousingTileSpace* cell = ref.get();
    return cell && cell->GetPoint() == point;
  });
}

void HousingObjectSpace::IsEmptyAddCenter() {
  if (m_tileSpace.empty() && m_center) m_tileSpace.push_back(m_center);
}

DefineHousing::Point HousingObjectSpace::GetEmptySpacePoint(DefineHousing::Point start,
                                                            DefineHousing::Point dir) const {
  // With cells at (0, 0) and (1, 0), start (0, 0) and dir (1, 0), the search begins at (1, 0),
  // finds it taken and returns (2, 0).
  DefineHousing::Point point{start.x + dir.x, start.y + dir.y};
  // A footprint has finitely many cells, so a step that moves finds a free point.
  if (dir.x == 0 && dir.y == 0) return point;
  while (!IsEmpty(point)) point = {point.x + dir.x, point.y + dir.y};
  return point;
}

HousingTileSpace* HousingObjectSpace::GetLastSpace() const {
  return m_tileSpace.size() >= 2 ? m_tileSpace.back().get() : nullptr;
}

void HousingObjectSpace::DestroyCell(HousingTileSpace* cell) {
  // The cell's whole scene object goes, not just the component.
  if (cell) engine::destroy(&cell->object());
}

void HousingObjectSpace::RemovePoint(DefineHousing::Point point) {
  if (m_tileSpace.empty() || (point.x == 0 && point.y == 0)) return;
  const auto at = std::ranges::find_if(m_tileSpace, [&](const auto& ref) {
    const HousingTileSpace* cell = ref.get();
    return cell && cell->GetPoint() == point;
  });
  if (at == m_tileSpace.end()) return;
  HousingTileSpace* cell = at->get();
  // The iterator is invalid after the erase, so the pointer is taken first, and the list has
  // already let go of the cell when it is destroyed.
  m_tileSpace.erase(at);
  DestroyCell(cell);
}

void HousingObjectSpace::RemoveLast() {
  if (m_tileSpace.empty() || m_tileSpace.back().get() == m_center.get()) return;
  HousingTileSpace* cell = m_tileSpace.back().get();
  m_tileSpace.pop_back();
  DestroyCell(cell);
}

void HousingObjectSpace::ClearSpace() {
  for (const auto& ref : m_tileSpace)
    if (ref.get() != m_center.get()) DestroyCell(ref.get());
  m_tileSpace.clear();
}

void HousingObjectSpace::ResizeSpace(bool isFloor) {
  // Divides a measure by SPACE_SIZE on each axis. The floor's tile size is used whole, while its
  // interval and both wall measures are divided.
  const auto per = [](engine::Vec3 v) {
    const float n = static_cast<float>(DefineHousing::SPACE_SIZE);
    return engine::Vec3{v.x / n, v.y / n, v.z / n};
  };
  const engine::Vec3 size = isFloor ? DefineHousing::TILESIZE : per(DefineHousing::WALLSPACESIZE);
  const engine::Vec3 interval =
      isFloor ? per(DefineHousing::SPACEINTERVAL) : per(DefineHousing::WALLINTERVAL);
  for (const auto& ref : m_tileSpace) {
    if (HousingTileSpace* cell = ref.get())
      cell->InitSpace(cell->GetPoint(), size, interval, !isFloor, true, false);
  }
}
