/*
 * Scroll events and a per-frame pulse drive two arrow objects separately: Evaluate decides whether
 * they are active, while CoPulse only changes their scale. Enabling the component evaluates once
 * straight away, so the arrows are right before the first scroll event.
 */
#include "ui/widgets/ScrollContentArrow.h"

#include <limits>

#include "engine/core/scene_object.h"

void ScrollContentArrow::on_enable() {
  if (engine::ui::ScrollRect* view = m_scrollRect.get()) {
    // Removing first keeps a single registration if this runs again without a disable in between.
    view->on_value_changed.remove(this, &ScrollContentArrow::OnValueChanged);
    view->on_value_changed.add(this, &ScrollContentArrow::OnValueChanged);
  }
  Evaluate();
  m_pulse.start(*this, CoPulse(), "CoPulse");
}

void ScrollContentArrow::on_disable() {
  if (engine::ui::ScrollRect* view = m_scrollRect.get())
    view->on_value_changed.remove(this, &ScrollContentArrow::OnValueChanged);
}

void ScrollContentArrow::Evaluate() {
  engine::ui::ScrollRect* view = m_scrollRect.get();
  engine::ui::RectTransform* content = m_scrollContent.get();
  const engine::ui::RectTransform* port = view ? view->view_rect() : nullptr;
  bool first = false, second = false;
  if (view && content && port) {
    const engine::ui::Rect c = content->rect(), v = port->rect();
    const float over = m_isHorizontal ? c.width - v.width : c.height - v.height;
    // The limit is the smallest positive normal float, so content exactly as long as the view
    // counts as fitting.
    if (over > std::numeric_limits<float>::min()) {
      const float pos = m_isHorizontal ? view->horizontal_normalized_position()
                                       : view->vertical_normalized_position();
      // The 0.05 margins absorb small offsets near the ends: 0.5 shows both arrows, 0.97 only the
      // second.
      first = pos < 0.95f;
      second = pos > 0.05f;
    }
  }
  if (engine::SceneObject* a = m_scrollTopArrow.get()) a->set_active(first);
  if (engine::SceneObject* b = m_scrollBottomArrow.get()) b->set_active(second);
}

engine::Sequence ScrollContentArrow::CoPulse() {
  float scale = 1.0f, rate = -m_arrowSpeed;
  for (;;) {
    scale += object().world().time().delta() * rate;
    for (engine::SceneObject* arrow : {m_scrollTopArrow.get(), m_scrollBottomArrow.get()}) {
      if (arrow) arrow->transform().set_local_scale({scale, scale, scale});
    }
    // Direction flips only at the bounds; at speed 0.25 one sweep takes about 0.4 seconds.
    if (scale <= 0.9f)
      rate = m_arrowSpeed;
    else if (scale >= 1.0f)
      rate = -m_arrowSpeed;
    co_await engine::next_frame();
  }
}
