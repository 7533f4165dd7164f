/*
 * Puts a faction buff's name on the label and swaps the widget's icon copy for a fresh one, so
 * repeated calls don't stack icons.
 */
#include "screens/heroes/troops/TroopFactionBuffSet.h"

#include <string>

#include "battle/buff/BuffID.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

void TroopFactionBuffSet::Initialize(int32_t buffID, engine::SceneObject* icon) {
  if (buffID < 1) return;
  const std::string key = engine::enum_name(static_cast<Battle::BuffID>(buffID));
  // An id without an enum name leaves the earlier name and icon untouched, as an id below 1 does.
  if (key.empty()) return;
  if (LocalizeString* label = m_LocalizeString.get()) label->SetLocaleKey(key);
  if (engine::SceneObject* previous = m_BuffIconObject.get()) {
    engine::destroy_immediate(previous);
  }
  // Cleared before the exits below, so a null icon leaves the name alone with no reference to the
  // destroyed copy.
  m_BuffIconObject = nullptr;
  if (!icon) return;
  engine::SceneObject* copy =
      engine::copy_object(*icon, icon->name(), &object(), engine::Placement::Local);
  if (!copy) return;
  copy->set_active(true);
  if (auto* rt = copy->get_component<engine::ui::RectTransform>()) rt->anchored_position = {};
  copy->transform().set_local_position({});
  for (engine::ui::Graphic* image : copy->components_in_children<engine::ui::Graphic>(true))
    image->raycast_target = false;
  copy->set_first_sibling();
  m_BuffIconObject = copy;
}
