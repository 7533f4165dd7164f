/*
 * Lays out UI rectangles and answers questions about the hierarchy above an object. No rectangle
 * is stored: world_rect() asks for the parent's rectangle, which asks for its own parent's, up to
 * a root canvas or the full screen, so a change to an ancestor shows at the next call. The canvas
 * group queries walk the same chain of parents. Constants at the end register the copiers of the
 * rectangle, the canvas and the canvas group.
 */
#include "engine/ui/canvas.h"

#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/ui/rect_in_parent.h"

namespace engine::ui {

Camera* Camera::main() {
  World* world = World::current();
  if (world == nullptr) return nullptr;
  for (Camera* camera : world->find_objects_of_type<Camera>()) {
    if (camera->enabled() && camera->object().tag() == "MainCamera") return camera;
  }
  return nullptr;
}

Vec2 RectTransform::offset_min() const {
  return {anchored_position.x - size_delta.x * pivot.x,
          anchored_position.y - size_delta.y * pivot.y};
}

Vec2 RectTransform::offset_max() const {
  return {anchored_position.x + size_delta.x * (1.0f - pivot.x),
          anchored_position.y + size_delta.y * (1.0f - pivot.y)};
}

// Moves the lower left corner and holds the upper right one still. With pivot 0.5, position 0 and
// size 100 the offsets are -50 and 50; setting the minimum to -30 gives size 80 and position 10,
// and the maximum stays 50.
void RectTransform::set_offset_min(Vec2 v) {
  // Read before size_delta changes, because the offset is derived from it.
  Vec2 max = offset_max();
  size_delta = {max.x - v.x, max.y - v.y};
  anchored_position = {v.x + size_delta.x * pivot.x, v.y + size_delta.y * pivot.y};
}

void RectTransform::set_offset_max(Vec2 v) {
  Vec2 min = offset_min();
  size_delta = {v.x - min.x, v.y - min.y};
  anchored_position = {min.x + size_delta.x * pivot.x, min.y + size_delta.y * pivot.y};
}

void RectTransform::stretch() {
  anchor_min = {0, 0};
  anchor_max = {1, 1};
  anchored_position = {0, 0};
  size_delta = {0, 0};
}

// Only world_rect asks, and never for a root canvas (which fills the screen).
Rect RectTransform::parent_rect() const {
  const SceneObject* p = object().parent();
  if (p) {
    // Only the direct parent is asked: under a parent without a rectangle transform the child is
    // laid out in the whole screen, whatever lies further up.
    if (const auto* prt = p->get_component<RectTransform>()) return prt->world_rect();
  }
  return {0, 0, kScreenWidth, kScreenHeight};
}

Rect RectTransform::rect() const {
  Rect w = world_rect();
  return {-w.width * pivot.x, -w.height * pivot.y, w.width, w.height};
}

Rect RectTransform::world_rect() const {
  const SceneObject* p = object().parent();
  // A canvas with no other canvas above it is a root: its anchors and size are ignored and the
  // recursion ends here. A nested canvas is laid out like any other rectangle.
  if (object().get_component<Canvas>() && (!p || !canvas_of(*p))) {
    return {0, 0, kScreenWidth, kScreenHeight};
  }
  return world_rect_in(*this, parent_rect());
}

Rect world_rect_in(const RectTransform& rt, const Rect& pr) {
  const Vec2 amin = rt.anchor_min, amax = rt.anchor_max, pivot = rt.pivot;
  float w = pr.width * (amax.x - amin.x) + rt.size_delta.x;
  float h = pr.height * (amax.y - amin.y) + rt.size_delta.y;
  // The reference point lies at the pivot's fraction of the way between the anchors. With a parent
  // 1000 wide at x = 0, anchors 0 and 1, size_delta -20, pivot 0.5 and position 0, w is 980, the
  // reference 500 and the left edge 10. With equal anchors the parent's size drops out and
  // size_delta is the whole size.
  float ref_x = pr.x + pr.width * (amin.x + (amax.x - amin.x) * pivot.x);
  float ref_y = pr.y + pr.height * (amin.y + (amax.y - amin.y) * pivot.y);
  float px = ref_x + rt.anchored_position.x;
  float py = ref_y + rt.anchored_position.y;
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Vec2 RectTransform::screen_to_local(Vec2 screen) const {
  Rect w = world_rect();
  return {screen.x - (w.x + w.width * pivot.x), screen.y - (w.y + w.height * pivot.y)};
}

// ---- Local position ----

namespace {

// The pivot of the parent rectangle in screen units (a parent without one: the screen's centre).
Vec2 parent_pivot_point(const RectTransform& rt) {
  const SceneObject* p = rt.object().parent();
  const auto* prt = p ? p->get_component<RectTransform>() : nullptr;
  if (!prt) return {kScreenWidth * 0.5f, kScreenHeight * 0.5f};
  const Rect r = prt->world_rect();
  return {r.x + r.width * prt->pivot.x, r.y + r.height * prt->pivot.y};
}

}  // namespace

Vec2 RectTransform::local_position() const {
  const Rect w = world_rect();
  return Vec2{w.x + w.width * pivot.x, w.y + w.height * pivot.y} - parent_pivot_point(*this);
}

void RectTransform::set_local_position(Vec2 p) {
  // The pivot follows anchored_position one for one, so adding the distance still to go is enough.
  // A root canvas has a fixed rectangle and does not move.
  anchored_position = anchored_position + (p - local_position());
}

float effective_alpha(const SceneObject& obj) {
  float a = 1.0f;
  for (const SceneObject* o = &obj; o; o = o->parent()) {
    // A disabled group is passed over, but the walk goes on above it. Enabled groups of 0.5 and
    // 0.8 give 0.4.
    if (const auto* g = o->get_component<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
  }
  return a;
}

bool raycasts_reach(const SceneObject& obj) {
  for (const SceneObject* o = &obj; o; o = o->parent()) {
    // One enabled group with blocks_raycasts off cuts off its whole subtree; a group further down
    // cannot turn it on again.
    if (const auto* g = o->get_component<CanvasGroup>(); g && g->enabled() && !g->blocks_raycasts) {
      return false;
    }
  }
  return true;
}

bool groups_interactable(const SceneObject& obj) {
  for (const SceneObject* o = &obj; o; o = o->parent()) {
    if (const auto* g = o->get_component<CanvasGroup>(); g && g->enabled() && !g->interactable) {
      return false;
    }
  }
  return true;
}

Canvas* canvas_of(const SceneObject& obj) { return obj.component_in_parent<Canvas>(); }

RectTransform& rect_of(SceneObject& obj) { return *obj.get_or_add_component<RectTransform>(); }

// ---- Copiers ----

RectTransform::~RectTransform() = default;
Canvas::~Canvas() = default;
CanvasGroup::~CanvasGroup() = default;

namespace {

// The constant exists so that add() runs during static initialisation. The layout values are
// copied, not the resulting rectangle, so the copy may get another size under another parent.
const bool kRectTransformCopier =
    ComponentCopiers::add<RectTransform>([](const RectTransform& from, RectTransform& to) {
      to.anchor_min = from.anchor_min;
      to.anchor_max = from.anchor_max;
      to.pivot = from.pivot;
      to.anchored_position = from.anchored_position;
      to.size_delta = from.size_delta;
    });

// A copied canvas draws with the camera of its source, or the copy's own when it holds one.
const bool kCanvasCopier =
    ComponentCopiers::add<Canvas>([](const Canvas& from, Canvas& to, const CopyMap& map) {
      to.sorting_order = from.sorting_order;
      to.camera = map(from.camera);
    });

const bool kCanvasGroupCopier =
    ComponentCopiers::add<CanvasGroup>([](const CanvasGroup& from, CanvasGroup& to) {
      to.alpha = from.alpha;
      to.interactable = from.interactable;
      to.blocks_raycasts = from.blocks_raycasts;
    });

}  // namespace
}  // namespace engine::ui
