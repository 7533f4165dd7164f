#pragma once
// Short forms for scene objects that may already be gone, for images and touch targets, and for
// whether a world renderer is inside a camera's view.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/media/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Utils {

// Activates or deactivates the object (a component's object) while it still exists; a missing
// or destroyed one is left alone.
inline void SafeActive(const engine::Ref<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.get()) o->set_active(active);
}
template <class T>
requires std::is_base_of_v<engine::Component, T>
void SafeActive(const engine::Ref<T>& component, bool active) {
  if (T* c = component.get()) c->object().set_active(active);
}

// The image colour's alpha; red, green and blue kept.
inline void SetOpecity(engine::ui::Graphic* image, float alpha) {
  if (image) image->color.a = alpha;
}

// Whether the graphic receives touches.
inline void SetRaycast(engine::ui::Graphic* graphic, bool raycast) {
  if (graphic) graphic->raycast_target = raycast;
}

// The object's component of kind T, or a new one added to it.
template <class T>
T* GetOrAddComponent(engine::SceneObject& obj) {
  if (T* c = obj.get_component<T>()) return c;
  return obj.add_component<T>();
}

// The renderer's bounds meet the camera's six view planes; false for a missing one.
inline bool IsVisibleFrom(const engine::Renderer* renderer, const engine::ui::Camera* camera) {
  if (!renderer || !camera) return false;
  return engine::test_planes_aabb(engine::frustum_planes(*camera), renderer->bounds());
}

}  // namespace Utils
