#pragma once
// The item slot's template built in code: a 120 x 120 square holding every element ItemBoxCache
// names (background, frame, icons, faction and star groups, texts, check mark), with the cache,
// a canvas group and the click surface (a custom button) on the root. The screen adds its slot
// component (an ItemBoxBase) to the root afterwards.

#include <cstdint>

#include "engine/core/scene_object.h"
#include "ui/widgets/ItemBoxCache.h"

namespace ItemSlotTemplate {

inline constexpr float kSize = 120.0f;
// Stars of the level row (equipment, artifacts, furniture) and of the hero row.
inline constexpr int32_t kGradeStars = 5;
inline constexpr int32_t kHeroStars = 5;

// Builds the elements under root and answers the cache.
ItemBoxCache* Build(engine::SceneObject& root);

// Builds a slot object of type T under parent (its template, then the slot component).
template <class T>
T* Create(engine::SceneObject& parent, const char* name = "ItemSlot") {
  engine::SceneObject* o = engine::create_object(name, &parent);
  Build(*o);
  return o->add_component<T>();
}

// The template builder of a list row that is a slot of type T.
template <class T>
void BuildRow(engine::SceneObject& root) {
  Build(root);
  root.add_component<T>();
}

}  // namespace ItemSlotTemplate
