/*
 * Shows an atlas sprite at its native size and then shrinks its object by a single factor, so the
 * proportions are kept.
 */
#include "screens/housing/LimitAtlasImage.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "ui/popups/PopupTemplates.h"

LimitAtlasImage* LimitAtlasImage::Build(engine::SceneObject& parent, const char* name,
                                        engine::ui::Vec2 pos, engine::ui::Vec2 box) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, box);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  o->add_component<AtlasImage>();
  auto* fitted = o->add_component<LimitAtlasImage>();
  fitted->m_imageLimitSize = box;
  return fitted;
}

// A 400 x 300 picture in a 200 x 100 box gets 0.5 from the width, then 0.33 from the height, and
// the smaller wins. A size of zero never divides, as it does not exceed the box.
float LimitAtlasImage::FitScale(engine::ui::Vec2 size, engine::ui::Vec2 box) {
  float s = box.x < size.x ? box.x / size.x : 1.0f;
  if (size.y > box.y) s = std::min(s, box.y / size.y);
  return s;
}

void LimitAtlasImage::SetImage(AtlasType atlasType, const std::string& key) {
  AtlasImage* image = m_image.get();
  if (!image) {
    image = object().get_component<AtlasImage>();
    m_image = image;
  }
  if (!image) return;
  image->SetImage(atlasType, key);
  image->SetNativeSize();
  // Read after SetNativeSize, which sets the size this sprite needs; earlier it would still be the
  // previous one's.
  const float s = FitScale(engine::ui::rect_of(image->object()).size_delta, m_imageLimitSize);
  image->object().transform().set_local_scale({s, s, s});
}
