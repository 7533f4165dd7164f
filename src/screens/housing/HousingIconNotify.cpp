#include "screens/housing/HousingIconNotify.h"

#include <limits>

#include "screens/housing/HousingObjectBase.h"

void HousingIconNotify::InitNotify(HousingObjectBase* housingObj, AtlasType atlasType,
                                   const std::string& icon) {
  m_housingObject = housingObj;
  m_followTarget = housingObj ? &housingObj->object() : nullptr;
  // The largest float less a frame's time is the largest float: the bubble never ends itself.
  m_disableTime = std::numeric_limits<float>::max();
  if (AtlasImage* image = m_image.get()) {
    image->SetAtlas(atlasType, icon);
    image->SetNativeSize();
  }
  UpdateNotify();
}

void HousingIconNotify::UpdateNotify() { StandOverPicture(m_housingObject.get()); }
