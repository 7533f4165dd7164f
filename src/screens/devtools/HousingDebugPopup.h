#pragma once
// The developer furniture footprint preview: every furniture piece of an id range laid out side by
// side under a row container, each with its footprint cells shown and its id written under it, so
// that the furniture art can be checked against the footprints of the tables. Floor tiles and
// wallpapers are left out. The pieces come from the housing interface's pool and go back to it
// when the preview is built again.

#include <cstdint>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "ui/popups/PopupBase.h"

class HousingObjectBase;

class HousingDebugPopup : public PopupBase {
 public:
  static constexpr float kLabelY = -100.0f;

  engine::Ref<engine::SceneObject> m_parent;  // lays its children out in a row
  engine::Ref<engine::ui::InputField> m_startId;
  engine::Ref<engine::ui::InputField> m_endId;
  engine::Ref<engine::ui::Text> m_furnitureIdInstance;  // the id label's template

  // The show button: the previous previews back to the pool, then one per piece of the range.
  void Show();

  // The range of the two texts: a start that does not parse is 0; an end that is 0 or does not
  // parse is the largest id.
  static int32_t RangeStart(const std::string& text);
  static int32_t RangeEnd(const std::string& text);
  // The preview width of a footprint whose cells' X run from minX to maxX: one space interval
  // per column spanned, at least one.
  static float FootprintWidth(int32_t minX, int32_t maxX);

  static void Register();
};
