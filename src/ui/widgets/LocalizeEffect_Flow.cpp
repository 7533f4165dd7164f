/*
 * Runs an endless scroll of a label through a smaller box: it places the label at its start,
 * waits, shifts it one step a frame until the end of the text meets the edge of the box, waits and
 * begins again. A missing label, rectangle or box only skips the scrolling; the cycle of waits
 * goes on.
 */
#include "ui/widgets/LocalizeEffect_Flow.h"

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

void LocalizeEffect_Flow::StartEffect() {
  if (!m_Parent) m_Parent = object().get_component<LocalizeString>();
  if (!m_ParentTransform) m_ParentTransform = &engine::ui::rect_of(object());
  m_ieEffect.start(*this, CoEffect(), "CoEffect");
}

void LocalizeEffect_Flow::SetStartTransform() {
  engine::ui::RectTransform* rect = m_ParentTransform.get();
  LocalizeString* label = m_Parent.get();
  if (!rect || !label) return;
  if (m_bHorizontal) {
    // Both anchors meet in one point, so size_delta alone gives the label's size. RefreshPreferred
    // has to follow, because it subtracts what the anchors stretch.
    rect->anchor_min = rect->anchor_max = {0.0f, 0.5f};
    rect->pivot.x = 0.0f;
    rect->anchored_position = {m_fOffset, 0.0f};
    label->isRefreshPreferredWidth = true;
    label->isRefreshPreferredHeight = false;
  } else {
    rect->anchor_min = rect->anchor_max = {0.5f, 1.0f};
    rect->pivot.y = 1.0f;
    rect->anchored_position = {0.0f, -m_fOffset};
    label->isRefreshPreferredWidth = false;
    label->isRefreshPreferredHeight = true;
  }
  label->RefreshPreferred();
}

bool LocalizeEffect_Flow::KeepFlowing() {
  engine::ui::RectTransform* rect = m_ParentTransform.get();
  engine::ui::RectTransform* back = m_BackTransform.get();
  LocalizeString* label = m_Parent.get();
  engine::ui::Text* text = label ? label->localizeTarget.get() : nullptr;
  if (!rect || !back || !text) return false;
  // With a box 100 wide, a text of 150 and offset 0 this holds until x reaches -50, so 50 steps at
  // speed 1.
  if (m_bHorizontal)
    return back->rect().width < text->preferred_width() + rect->anchored_position.x;
  return back->rect().height < text->preferred_height() - rect->anchored_position.y;
}

engine::Sequence LocalizeEffect_Flow::CoEffect() {
  for (;;) {
    SetStartTransform();
    co_await engine::seconds(m_fWaitStartTime);
    while (KeepFlowing()) {
      engine::ui::RectTransform* rect = m_ParentTransform.get();
      if (m_bHorizontal) {
        rect->anchored_position.x -= m_fFlowSpeed;
      } else {
        rect->anchored_position.y += m_fFlowSpeed;
      }
      co_await engine::next_frame();
    }
    co_await engine::seconds(m_fWaitEndTime);
  }
}
