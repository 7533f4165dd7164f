#pragma once
// The UI canvas: layer canvases drawn by their sorting order, rectangle transforms laid out in
// their parent's rectangle, cameras and canvas groups. Nothing is drawn; the rectangles, the
// draw order and the effective opacity are what tests and the event system read.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine::ui {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

// x, y: the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The screen the layer canvases fill (portrait 9:16).
inline constexpr float kScreenWidth = 1080.0f;
inline constexpr float kScreenHeight = 1920.0f;

// The rectangle of a UI object in its parent's rectangle:
//   size       = parent size × (anchor_max − anchor_min) + size_delta
//   offset_min = anchored_position − size_delta × pivot
//   offset_max = anchored_position + size_delta × (1 − pivot)
class RectTransform : public Component {
 public:
  ~RectTransform() override;  // with its copier, in the .cpp (templates.h)

  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position;
  Vec2 size_delta{100.0f, 100.0f};

  Vec2 offset_min() const;
  Vec2 offset_max() const;
  void set_offset_min(Vec2 v);
  void set_offset_max(Vec2 v);
  // Stretches over the whole parent with no offsets.
  void stretch();

  // The rectangle relative to the pivot.
  Rect rect() const;
  // The rectangle in screen units (origin bottom left); a root canvas fills the screen.
  Rect world_rect() const;
  // A point of the screen in this rectangle's local space (relative to its pivot).
  Vec2 screen_to_local(Vec2 screen) const;

  // ---- Local position ----
  // The pivot's place relative to the parent rectangle's pivot: a UI object's local position.
  Vec2 local_position() const;
  // Moves the anchored position so that local_position() is p; anchors, pivot and size stay.
  void set_local_position(Vec2 p);

 private:
  Rect parent_rect() const;
};

class Camera : public Component {
 public:
  int depth = 0;
  bool clear = false;
  bool orthographic = true;
  // Half the height of the view in world units, for an orthographic camera.
  float ortho_size = 5.0f;
  // The view runs along the object's forward (+z) axis: the orthographic box, or a perspective
  // pyramid of the vertical field_of_view (degrees); width = height × aspect; from near_clip to
  // far_clip in front of the camera.
  float field_of_view = 60.0f;
  float aspect = kScreenWidth / kScreenHeight;
  float near_clip = 0.3f;
  float far_clip = 1000.0f;

  // The first enabled camera, in creation order, on an active object tagged "MainCamera"; none
  // when there is none. Looked up afresh on every call.
  static Camera* main();
};

class Canvas : public Component {
 public:
  ~Canvas() override;  // with its copier, in the .cpp (templates.h)

  int sorting_order = 0;
  Ref<Camera> camera;
};

// Opacity and interaction of a subtree.
class CanvasGroup : public Component {
 public:
  ~CanvasGroup() override;  // with its copier, in the .cpp (templates.h)

  float alpha = 1.0f;
  bool interactable = true;
  bool blocks_raycasts = true;
};

// The product of the alphas of the enabled canvas groups from obj up to its root.
float effective_alpha(const SceneObject& obj);
// False when an enabled canvas group from obj upward blocks raycasts.
bool raycasts_reach(const SceneObject& obj);
// False when an enabled canvas group from obj upward is not interactable.
bool groups_interactable(const SceneObject& obj);
// The nearest canvas from obj upward, or nullptr.
Canvas* canvas_of(const SceneObject& obj);
// The object's rectangle transform, added when missing.
RectTransform& rect_of(SceneObject& obj);

}  // namespace engine::ui
