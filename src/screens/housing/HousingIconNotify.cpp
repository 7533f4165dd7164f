#include "screens/housing/HousingIconNotify.h"

#include <limits>

#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingViewPoints.h"

void HousingIconNotify::InitNotify(HousingObjectBase* piece, AtlasType atlasType,
                                   const std::string& icon) {
  m_piece = piece;
  m_followTarget = piece ? &piece->object() : nullptr;
  if (AtlasImage* image = m_icon.get()) {
    image->SetAtlas(atlasType, icon);
    image->SetNativeSize();
  }
  UpdateNotify();
}

void HousingIconNotify::UpdateNotify() {
  m_disableTime = std::numeric_limits<float>::max();
  const HousingObjectBase* piece = m_piece.get();
  engine::SceneObject* picture = piece ? piece->GetImageObject() : nullptr;
  if (!picture) return;
  const float height = engine::ui::rect_of(*picture).world_rect().height;
  m_followInterval = HousingViewPoints::LocalPosition(*picture) + engine::Vec3{0, height * 0.5f, 0};
}
