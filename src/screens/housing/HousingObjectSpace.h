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

  // ---- Editing a footprint (the developer tools; not used in play) ----
  // The cell list rebuilt from the cells placed under the footprint's object, in their order.
  void UpdateEdit();
  void AddSpace(HousingTileSpace* space);
  // No cell has the point.
  bool IsEmpty(DefineHousing::Point point) const;
  // An empty list receives the centre cell.
  void IsEmptyAddCenter();
  // The first point from start + dir on, stepping by dir, that no cell has (dir (0, 0) gives
  // start + dir whether taken or not).
  DefineHousing::Point GetEmptySpacePoint(DefineHousing::Point start,
                                          DefineHousing::Point dir) const;
  // The last cell when there are two or more; none otherwise.
  HousingTileSpace* GetLastSpace() const;
  // Removes and destroys the cell of that point; nothing for an empty list or the centre's point.
  void RemovePoint(DefineHousing::Point point);
  // Removes and destroys the last cell unless it is the centre.
  void RemoveLast();
  // Destroys every cell but the centre and empties the list.
  void ClearSpace();
  // Lays every cell out again with the floor's or the walls' metrics, its overlay shown and not
  // mirrored.
  void ResizeSpace(bool isFloor);

 private:
  void DestroyCell(HousingTileSpace* cell);
};
