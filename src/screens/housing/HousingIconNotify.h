#pragma once
// The effect icon over a piece of effect furniture while the effect view is on: it keeps half the
// piece's picture height above the piece and never expires.

#include <string>

#include "engine/core/object.h"
#include "screens/housing/HousingNotifyBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"

class HousingObjectBase;

class HousingIconNotify : public HousingNotifyBase {
 public:
  engine::Ref<AtlasImage> m_icon;

  void InitNotify(HousingObjectBase* piece, AtlasType atlasType, const std::string& icon);
  void UpdateNotify() override;

 private:
  engine::Ref<HousingObjectBase> m_piece;
};
