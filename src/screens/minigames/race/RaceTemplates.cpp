/*
 * Builds an atlas picture as a child object and turns off the raycast target of its image, so taps
 * are not caught there.
 */
#include "screens/minigames/race/RaceTemplates.h"

#include "ui/popups/PopupTemplates.h"

namespace RaceTemplates {

AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                    engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

}  // namespace RaceTemplates
