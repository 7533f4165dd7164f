#pragma once
// The footprint of a furniture piece: the cells authored in its template around the centre cell
// (point (0, 0)), each a grid space whose point is its offset, and the grid point the centre
// stands on once the piece is placed.

#include <vector>

#include "content/housing/DefineHousing.h"
#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "screens/housing/HousingTileSpace.h"

class HousingObjectSpace : public engine::Component {
 public:
  engine::Ref<HousingTileSpace> m_center;
  // Every cell, the centre included.
  std::vector<engine::Ref<HousingTileSpace>> m_tileSpace;
  DefineHousing::Point m_centerPoint;

  // The cells' points in list order, x negated when mirrored.
  std::vector<DefineHousing::Point> GetSpacePointList(bool isReverse) const;
  // The cell at selectPoint takes `select`, every other one `none`.
  void SetColor(DefineHousing::Point selectPoint, engine::Color select, engine::Color none);
  void SetReverse(bool reverse);
  DefineHousing::Point GetCenterPoint() const { return m_centerPoint; }
  void SetCenterPoint(DefineHousing::Point point) { m_centerPoint = point; }
  const std::vector<engine::Ref<HousingTileSpace>>& GetTileSpaceList() const { return m_tileSpace; }
  HousingTileSpace* GetCenterSpace() const { return m_center.get(); }
  bool IsMySpace(const HousingTileSpace* space) const;
};
