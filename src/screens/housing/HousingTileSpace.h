#pragma once
// One diamond space of the housing grid, or one cell of a piece's footprint: its point (for a
// cell, its offset from the footprint's centre), whether it is a wall space, and the overlay
// diamond that marks it ("Space1" / "WallSpace1" while a piece is placed, "Space2" / "WallSpace2"
// for the field's grid).

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingHooks.h"
#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/widgets/AtlasImage.h"

class HousingTileSpace : public engine::Component, public HousingGridSpace {
 public:
  // May be absent.
  engine::Ref<AtlasImage> m_notifyImage;
  DefineHousing::Point m_point;
  bool m_isWall = false;

  // Stores the point and the wall flag, takes a rectangle of twice `size`, shows the overlay when
  // asked (else hides it), stands at its lattice place for `interval` and colours the overlay
  // white.
  void InitSpace(DefineHousing::Point point, engine::Vec3 size, engine::Vec3 interval, bool isWall,
                 bool enableNotify, bool isReverse);
  // The placement overlay shown in that colour.
  void SetNotifyImageColor(engine::Color col);
  // The overlay shown: the grid mark, or the placement mark.
  void EnableNotifyImage(bool isGrid);
  void DisableNotifyImage();
  // The overlay mirrored (the left wall's spaces are).
  void SetNotifyImageReverse(bool reverse);
  void SetReverse(bool reverse) { SetNotifyImageReverse(reverse); }
  bool IsWall() const { return m_isWall; }
  DefineHousing::Point GetPoint() const { return m_point; }
  DefineHousing::Point Point() const override { return m_point; }

 private:
  void ShowNotify(bool isGrid);
};
