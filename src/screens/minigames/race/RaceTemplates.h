#pragma once
// The race screens' template part: an atlas picture over its own image, not taking taps.

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/AtlasImage.h"

namespace RaceTemplates {

// The picture `name` of `size` at `pos` under `parent`.
AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                    engine::ui::Vec2 size);

}  // namespace RaceTemplates
