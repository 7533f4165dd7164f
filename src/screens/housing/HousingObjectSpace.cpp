#include "screens/housing/HousingObjectSpace.h"

#include <algorithm>

#include "content/housing/HousingPlacement.h"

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

bool HousingObjectSpace::IsMySpace(const HousingTileSpace* space) const {
  return space &&
         std::ranges::any_of(m_tileSpace, [&](const auto& ref) { return ref.get() == space; });
}
