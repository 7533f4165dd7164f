#pragma once
// An atlas picture fitted into a bounding box: the sprite at its native size, then scaled down
// uniformly so that it is no wider and no taller than the box (never scaled up).

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"

class LimitAtlasImage : public engine::Component {
 public:
  // The bounding box; (0, 0) unless set on the template.
  engine::ui::Vec2 m_imageLimitSize{0, 0};
  // The picture; the one of the same scene object when not set.
  engine::Ref<AtlasImage> m_image;

  void SetImage(AtlasType atlasType, const std::string& key);

  // The uniform scale of a w x h picture in a bw x bh box: bw / w when the picture is wider than
  // the box, else 1; then at most bh / h when it is taller.
  static float FitScale(engine::ui::Vec2 size, engine::ui::Vec2 box);
  // A child object of a template holding a fitted picture that takes no touches: its box is the
  // child's size.
  static LimitAtlasImage* Build(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                                engine::ui::Vec2 box);
};
