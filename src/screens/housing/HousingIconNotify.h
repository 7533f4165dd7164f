#pragma once
// The effect icon over a piece of effect furniture while the effect view is on: it stands half the
// piece's picture height above the piece, plus its template's offset, and never expires; the
// piece removes it.

#include <string>

#include "engine/core/object.h"
#include "screens/housing/HousingNotifyBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"

class HousingObjectBase;

class HousingIconNotify : public HousingNotifyBase {
 public:
  // Set on the template.
  engine::Ref<AtlasImage> m_image;
  engine::Ref<HousingObjectBase> m_housingObject;

  // Follows the piece with the icon of that atlas, for as long as the piece keeps it.
  void InitNotify(HousingObjectBase* housingObj, AtlasType atlasType, const std::string& icon);
  void UpdateNotify() override;
};
