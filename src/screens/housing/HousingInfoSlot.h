#pragma once
// One furniture cell of the housing lists: the piece's picture, name and grade, or an amount of
// VIP points with their picture; a tap calls the slot's action with the piece's table id.

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class HousingInfoSlot : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_image;
  engine::Ref<LocalizeString> m_name;
  engine::Ref<LocalizeString> m_grade;
  engine::Ref<engine::SceneObject> m_effectNotice;
  engine::Ref<engine::SceneObject> m_interactionNotice;
  engine::Ref<engine::ui::Button> m_button;

  int32_t m_tableId = 0;
  std::function<void(int32_t)> m_onClick;

  // The piece of that table id; a tap calls `onClick` with it when one is given. A missing row
  // leaves the picture and texts empty.
  void InitSlot(int32_t tableId, std::function<void(int32_t)> onClick = nullptr);
  // The amount as the name with the VIP-point picture; no marks, no tap.
  void InitCP(int64_t amount);
  void OnClick();
};

class ScrollContent_HousingInfoSlot : public ScrollContent<HousingInfoSlot> {};

namespace HousingWidgets {

// A picture that takes no touches.
AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                    engine::ui::Vec2 size);
// An icon with its amount, 240 x 60.
AmountSlot* Amount(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos);
// A furniture cell on `root`, `size` wide and high.
HousingInfoSlot* BuildInfoSlot(engine::SceneObject& root, engine::ui::Vec2 size);

}  // namespace HousingWidgets
