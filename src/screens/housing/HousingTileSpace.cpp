/*
 * Places one grid space in the field and drives its overlay diamond. InitSpace sets the wall flag
 * before ShowNotify runs, because the flag chooses between the wall and the floor sprites. The
 * overlay image is optional, so the methods that touch it test for it first.
 */
#include "screens/housing/HousingTileSpace.h"

#include "content/housing/HousingPlacement.h"
#include "engine/ui/canvas.h"
#include "screens/housing/HousingViewPoints.h"

void HousingTileSpace::InitSpace(DefineHousing::Point point, engine::Vec3 size,
                                 engine::Vec3 interval, bool isWall, bool enableNotify,
                                 bool isReverse) {
  m_point = point;
  m_isWall = isWall;
  engine::ui::rect_of(object()).size_delta = {size.x * 2.0f, size.y * 2.0f};
  if (enableNotify) {
    ShowNotify(false);
  } else {
    DisableNotifyImage();
  }
  HousingViewPoints::SetLocalPosition(
      object(), HousingPlacement::SpacePosition(point, interval, isWall, isReverse));
  // The colour is reset even when the overlay was just hidden: EnableNotifyImage sets no colour,
  // so an earlier tint would otherwise come back with it.
  if (AtlasImage* image = m_notifyImage.get()) image->SetColor(engine::Color{});
}

void HousingTileSpace::ShowNotify(bool isGrid) {
  AtlasImage* image = m_notifyImage.get();
  if (!image) return;
  image->SetActive(true);
  const char* sprite =
      m_isWall ? (isGrid ? "WallSpace2" : "WallSpace1") : (isGrid ? "Space2" : "Space1");
  image->SetAtlas(AtlasType::UIHOUSING, sprite);
}

void HousingTileSpace::SetNotifyImageColor(engine::Color col) {
  if (!m_notifyImage) return;
  // Switches to the placement sprite and makes the overlay active before tinting it.
  ShowNotify(false);
  m_notifyImage->SetColor(col);
}

void HousingTileSpace::EnableNotifyImage(bool isGrid) { ShowNotify(isGrid); }

void HousingTileSpace::DisableNotifyImage() {
  if (AtlasImage* image = m_notifyImage.get()) image->SetActive(false);
}

void HousingTileSpace::SetNotifyImageReverse(bool reverse) {
  AtlasImage* image = m_notifyImage.get();
  if (!image) return;
  // Only x is replaced; the y and z scale stay as they were.
  engine::Vec3 scale = image->transform().local_scale();
  scale.x = reverse ? -1.0f : 1.0f;
  image->transform().set_local_scale(scale);
}
