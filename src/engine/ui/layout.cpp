/*
 * Sizes and places rectangles from the layout components on their objects. Enabling a layout makes
 * sure the world has a LayoutPass, whose hook calls rebuild_now on the outermost layouts in the
 * layout phase. rebuild_now fits an object, places its children, then descends into them, while
 * preferred_size recurses the other way, from content up to container. Both directions take a
 * child's size from child_size, so a container fitted to its content matches what placement then
 * uses. Results live in the RectTransforms, which later steps read back.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

namespace {

// Runs the world's layout phase: every outermost active layout is rebuilt.
class LayoutPass : public Component {
 protected:
  void on_create() override {
    hook_ = object().world().add_phase_hook(Phase::Layout, [this] { Run(); });
  }
  // The hook's lambda captures this, so it must be gone before the component is.
  void on_destroy() override { object().world().remove_phase_hook(hook_); }

 private:
  void Run() {
    for (LayoutController* c : object().world().find_objects_of_type<LayoutController>()) {
      if (!c->enabled()) continue;
      bool outermost = true;
      // The walk starts at the parent, so a fitter and a group on one object do not rule each
      // other out. Nested layouts are skipped because rebuild_now reaches them from above; a
      // disabled ancestor does not count.
      for (const SceneObject* p = c->object().parent(); p && outermost; p = p->parent()) {
        const auto* above = p->get_component<LayoutController>();
        if (above && above->enabled()) outermost = false;
      }
      if (outermost) rebuild_now(rect_of(c->object()));
    }
  }
  uint64_t hook_ = 0;
};

// A disabled group reads as no group, so preferred_size falls through to the next source.
const HorizontalOrVerticalLayout* group_of(const SceneObject& obj) {
  const auto* g = obj.get_component<HorizontalOrVerticalLayout>();
  return g && g->enabled() ? g : nullptr;
}

// A disabled LayoutElement cannot take its object out of the layout.
bool in_layout(const SceneObject& child) {
  if (!child.active_self()) return false;
  const auto* e = child.get_component<LayoutElement>();
  return !(e && e->enabled() && e->ignore_layout);
}

Rect current_rect(const SceneObject& obj) {
  const auto* rt = obj.get_component<RectTransform>();
  return rt ? rt->rect() : Rect{};
}

float current_size(const SceneObject& obj, int axis) {
  Rect r = current_rect(obj);
  return axis == 0 ? r.width : r.height;
}

// The size the group gives a child along an axis before any expansion.
float child_size(const HorizontalOrVerticalLayout& g, const SceneObject& child, int axis) {
  // An uncontrolled child keeps its current size, which still counts in the group's total.
  bool controlled = axis == 0 ? g.child_control_width : g.child_control_height;
  return controlled ? preferred_size(child, axis) : current_size(child, axis);
}

std::vector<SceneObject*> laid_out_children(const SceneObject& obj) {
  std::vector<SceneObject*> out;
  for (SceneObject* c : obj.children()) {
    if (in_layout(*c)) out.push_back(c);
  }
  return out;
}

// 0 for the start of the axis (left, top), 0.5 for the centre, 1 for the end.
float alignment_fraction(TextAnchor a, int axis) {
  // Relies on TextAnchor running row by row, three to a row: value 5 gives 5 % 3 = 2, so 1 along
  // x, and 5 / 3 = 1, so 0.5 along y.
  int i = static_cast<int>(a);
  return (axis == 0 ? i % 3 : i / 3) * 0.5f;
}

void set_child_along(RectTransform& rt, int axis, float pos, float size) {
  // Anchored to the parent's top left corner; pos runs right along x and down along y.
  rt.anchor_min = {0, 1};
  // With both anchors on one point, size_delta is the size itself.
  rt.anchor_max = {0, 1};
  if (axis == 0) {
    rt.size_delta.x = size;
    rt.anchored_position.x = pos + size * rt.pivot.x;
  } else {
    rt.size_delta.y = size;
    // y grows upwards, hence the minus, and the pivot is measured from the bottom: pos 10, size 40
    // and pivot 0.25 give -(10 + 40 * 0.75) = -40.
    rt.anchored_position.y = -(pos + size * (1 - rt.pivot.y));
  }
}

void place_children(const HorizontalOrVerticalLayout& g, const SceneObject& obj) {
  std::vector<SceneObject*> kids = laid_out_children(obj);
  Rect r = current_rect(obj);
  const int main = g.vertical() ? 1 : 0;
  // Widths go first because a preferred height can depend on them: a child grid derives its row
  // count from its current width.
  for (int axis : {0, 1}) {
    float start = axis == 0 ? g.padding.left : g.padding.top;
    float inner = (axis == 0 ? r.width - g.padding.left - g.padding.right
                             : r.height - g.padding.top - g.padding.bottom);
    bool controlled = axis == 0 ? g.child_control_width : g.child_control_height;
    bool expand =
        controlled && (axis == 0 ? g.child_force_expand_width : g.child_force_expand_height);
    float frac = alignment_fraction(g.child_alignment, axis);
    if (axis == main) {
      float total = 0;
      for (SceneObject* k : kids) total += child_size(g, *k, axis);
      if (!kids.empty()) total += g.spacing * static_cast<float>(kids.size() - 1);
      // With inner 200, two children of 50 and spacing 20, total is 120 and extra 80. Expanding
      // makes each child 90; otherwise centring starts them 40 further in. Children that overflow
      // give extra 0 and run past the end.
      float extra = std::max(0.0f, inner - total);
      float grow = expand && !kids.empty() ? extra / static_cast<float>(kids.size()) : 0;
      float pos = start + (expand ? 0 : extra * frac);
      for (SceneObject* k : kids) {
        float size = child_size(g, *k, axis) + grow;
        set_child_along(rect_of(*k), axis, pos, size);
        pos += size + g.spacing;
      }
    } else {
      for (SceneObject* k : kids) {
        float size = expand ? std::max(inner, child_size(g, *k, axis)) : child_size(g, *k, axis);
        // A child larger than the inner size gets a negative offset unless aligned to the start:
        // 140 in 100, centred, starts 20 before the padding edge.
        set_child_along(rect_of(*k), axis, start + (inner - size) * frac, size);
      }
    }
  }
}

const GridLayout* grid_of(const SceneObject& obj) {
  const auto* g = obj.get_component<GridLayout>();
  return g && g->enabled() ? g : nullptr;
}

float grid_inner_width(const GridLayout& g, const SceneObject& obj) {
  return current_size(obj, 0) - g.padding.left - g.padding.right;
}

void place_cells(const GridLayout& g, const SceneObject& obj) {
  std::vector<SceneObject*> kids = laid_out_children(obj);
  // column_count returns at least 1, which the division and remainder below depend on.
  const int columns = g.column_count(grid_inner_width(g, obj));
  for (size_t i = 0; i < kids.size(); ++i) {
    // With 3 columns, child 4 lands in column 1, row 1.
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    RectTransform& rt = rect_of(*kids[i]);
    set_child_along(rt, 0,
                    g.padding.left + static_cast<float>(column) * (g.cell_size.x + g.spacing.x),
                    g.cell_size.x);
    set_child_along(rt, 1, g.padding.top + static_cast<float>(row) * (g.cell_size.y + g.spacing.y),
                    g.cell_size.y);
  }
}

}  // namespace

int GridLayout::column_count(float inner_width) const {
  if (constraint_count > 0) return constraint_count;
  const float pitch = cell_size.x + spacing.x;
  // Guards the division below against a zero pitch; the negated test also catches NaN.
  if (!(pitch > 0.0f)) return 1;
  // The last cell needs no gap after it, so one spacing is added first: 320 wide with cells of 100
  // and spacing 10 gives 330 / 110 = 3 columns, where 320 / 110 would give 2.
  return std::max(1, static_cast<int>((inner_width + spacing.x) / pitch));
}

// The first layout enabled in a world creates its one LayoutPass; later ones find it.
void LayoutController::on_enable() {
  if (!object().world().find_object_of_type<LayoutPass>(true)) {
    SceneObject* o = object().world().create_object("LayoutPass");
    object().world().mark_persistent(o);
    o->add_component<LayoutPass>();
  }
}

float preferred_size(const SceneObject& obj, int axis) {
  // Each axis is decided separately: an element with just a width set still takes its height from
  // the sources below. Zero counts as set.
  if (const auto* e = obj.get_component<LayoutElement>(); e && e->enabled()) {
    float v = axis == 0 ? e->preferred_width : e->preferred_height;
    if (v >= 0) return v;
  }
  if (const HorizontalOrVerticalLayout* g = group_of(obj)) {
    float size =
        axis == 0 ? g->padding.left + g->padding.right : g->padding.top + g->padding.bottom;
    std::vector<SceneObject*> kids = laid_out_children(obj);
    // Along the group's own axis children add up, across it the largest counts. For a row with
    // padding 5 + 5, spacing 10 and children of 50 and 70 wide, the width is 10 + 120 + 10 = 140.
    const bool along = (axis == 1) == g->vertical();
    float inside = 0;
    for (SceneObject* k : kids) {
      float s = child_size(*g, *k, axis);
      inside = along ? inside + s : std::max(inside, s);
    }
    if (along && !kids.empty()) inside += g->spacing * static_cast<float>(kids.size() - 1);
    return size + inside;
  }
  if (const GridLayout* g = grid_of(obj)) {
    const int n = static_cast<int>(laid_out_children(obj).size());
    const int columns = g->column_count(grid_inner_width(*g, obj));
    // Rows round up: 7 children in 3 columns are 3 cells wide and (7 + 2) / 3 = 3 rows high. An
    // empty grid counts 0 and keeps just its padding.
    const int count = axis == 0 ? std::min(n, columns) : (n + columns - 1) / columns;
    const float cell = axis == 0 ? g->cell_size.x : g->cell_size.y;
    const float gap = axis == 0 ? g->spacing.x : g->spacing.y;
    const float pad =
        axis == 0 ? g->padding.left + g->padding.right : g->padding.top + g->padding.bottom;
    return pad + static_cast<float>(count) * cell +
           static_cast<float>(std::max(0, count - 1)) * gap;
  }
  if (const auto* t = obj.get_component<Text>(); t && t->enabled()) {
    return axis == 0 ? t->preferred_width() : t->preferred_height();
  }
  if (const auto* img = obj.get_component<Image>(); img && img->enabled() && img->sprite) {
    return axis == 0 ? img->sprite->rect.width : img->sprite->rect.height;
  }
  return 0;
}

// The order matters: the fitter sets the size that placement divides up, and children are rebuilt
// last, with the sizes their parent has just given them.
void rebuild_now(RectTransform& rect) {
  SceneObject& obj = rect.object();
  if (const auto* f = obj.get_component<ContentSizeFitter>(); f && f->enabled()) {
    // Only the size changes; the pivot stays where it is.
    if (f->horizontal_fit == ContentSizeFitter::FitMode::PreferredSize) {
      // Width minus size_delta is the part that comes from the anchors. If that is 200 and the
      // preferred width is 120, size_delta becomes -80.
      rect.size_delta.x = preferred_size(obj, 0) - (rect.rect().width - rect.size_delta.x);
    }
    if (f->vertical_fit == ContentSizeFitter::FitMode::PreferredSize) {
      rect.size_delta.y = preferred_size(obj, 1) - (rect.rect().height - rect.size_delta.y);
    }
  }
  if (const HorizontalOrVerticalLayout* g = group_of(obj)) place_children(*g, obj);
  if (const GridLayout* g = grid_of(obj)) place_cells(*g, obj);
  // Children that ignore the layout are still descended into, since they may hold layouts of their
  // own. An inactive child, or one without a RectTransform, ends the descent there.
  for (SceneObject* child : obj.children()) {
    if (!child->active_self()) continue;
    if (auto* rt = child->get_component<RectTransform>()) rebuild_now(*rt);
  }
}

// ---- Copiers ----

LayoutElement::~LayoutElement() = default;
HorizontalLayout::~HorizontalLayout() = default;
VerticalLayout::~VerticalLayout() = default;
ContentSizeFitter::~ContentSizeFitter() = default;
GridLayout::~GridLayout() = default;

namespace {

// Takes the shared base, so one function serves rows and columns. A field added to that base must
// be copied here too, or copies keep its default.
void CopyLineLayout(const HorizontalOrVerticalLayout& from, HorizontalOrVerticalLayout& to) {
  to.padding = from.padding;
  to.spacing = from.spacing;
  to.child_alignment = from.child_alignment;
  to.child_control_width = from.child_control_width;
  to.child_control_height = from.child_control_height;
  to.child_force_expand_width = from.child_force_expand_width;
  to.child_force_expand_height = from.child_force_expand_height;
}

// These constants exist for their initializers, which register the copiers during static
// initialization.
const bool kLayoutElementCopier =
    ComponentCopiers::add<LayoutElement>([](const LayoutElement& from, LayoutElement& to) {
      to.ignore_layout = from.ignore_layout;
      to.min_width = from.min_width;
      to.min_height = from.min_height;
      to.preferred_width = from.preferred_width;
      to.preferred_height = from.preferred_height;
    });
const bool kHorizontalLayoutCopier = ComponentCopiers::add<HorizontalLayout>(CopyLineLayout);
const bool kVerticalLayoutCopier = ComponentCopiers::add<VerticalLayout>(CopyLineLayout);
const bool kContentSizeFitterCopier = ComponentCopiers::add<ContentSizeFitter>(
    [](const ContentSizeFitter& from, ContentSizeFitter& to) {
      to.horizontal_fit = from.horizontal_fit;
      to.vertical_fit = from.vertical_fit;
    });
const bool kGridLayoutCopier =
    ComponentCopiers::add<GridLayout>([](const GridLayout& from, GridLayout& to) {
      to.padding = from.padding;
      to.cell_size = from.cell_size;
      to.spacing = from.spacing;
      to.constraint_count = from.constraint_count;
    });

}  // namespace

}  // namespace engine::ui
