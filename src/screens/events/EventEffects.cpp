/*
 * Drives two short opacity and scale animations through tweens. Each tween holds a weak-style
 * reference and looks its target up again on every step, so an object destroyed halfway is skipped
 * instead of written to.
 */
#include "screens/events/EventEffects.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace {

void EventEffectsFade(const engine::Ref<engine::ui::Image>& target, float to) {
  engine::ui::Image* image = target.get();
  if (!image) return;
  engine::tween::to([target] { return target.get() ? target.get()->color.a : 0.0f; },
                    [target](float a) {
                      if (engine::ui::Image* i = target.get()) i->color.a = a;
                    },
                    to, 0.5f)
      .target(&image->object());
}

}  // namespace

engine::Sequence EventEffects::CoBlink(engine::Ref<engine::ui::Image> image,
                                       std::function<bool()> keep) {
  // The condition is read once per full cycle of one second. When it turns false midway, the
  // running cycle still completes, so the image is left fading back to full opacity and not stuck
  // half transparent. An empty function ends the sequence at once.
  while (keep && keep()) {
    engine::ui::Image* shown = image.get();
    if (!shown) co_return;
    shown->color.a = 1.0f;
    EventEffectsFade(image, 0.0f);
    co_await engine::seconds(0.5f);
    EventEffectsFade(image, 1.0f);
    co_await engine::seconds(0.5f);
  }
}

void EventEffects::PopMark(engine::SceneObject& mark) {
  mark.transform().set_local_scale({2, 2, 2});
  const engine::Ref<engine::SceneObject> target(&mark);
  engine::tween::to(
      [target] { return target.get() ? target.get()->transform().local_scale().x : 1.0f; },
      [target](float s) {
        if (engine::SceneObject* o = target.get()) o->transform().set_local_scale({s, s, s});
      },
      1.0f, 0.2f)
      .ease(engine::tween::Ease::OutBack)
      .target(&mark);
}
