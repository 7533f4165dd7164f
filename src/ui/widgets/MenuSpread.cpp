/*
 * Switches a panel between two heights, each a fixed offset plus one grid cell per counted item.
 * InitializeSpread has to come first, since it supplies the counts, the child list and the panel
 * width that the other methods use. Show toggles through Refresh, which flips the arrow, changes
 * the height at once or over several frames, and raises the dot refresh without waiting for the
 * animation.
 */
#include "ui/widgets/MenuSpread.h"

#include "battle/presentation/AudioManager.h"
#include "ui/widgets/TopMenuBase.h"

void MenuSpread::InitializeSpread(int32_t min, int32_t max) {
  m_nMinItemCount = min;
  m_nMaxItemCount = max;
  m_bPlayAnimate = false;
  if (engine::ui::GridLayout* grid = m_GridLayoutGroup.get()) {
    grid->padding.top = m_fDefaultPadding;
    const std::vector<engine::SceneObject*>& children = grid->object().children();
    if (children.size() != m_GridItems.size()) {
      m_GridItems.clear();
      for (engine::SceneObject* child : children) m_GridItems.emplace_back(child);
    }
  }
  // Taken before Refresh, because SetHeight writes this width back together with the height.
  if (engine::ui::RectTransform* panel = m_Parent.get()) m_fSizeDeltaX = panel->size_delta.x;
  Refresh(m_bShowing, false);
}

void MenuSpread::Refresh(bool showing, bool animate) {
  m_bShowing = showing;
  if (engine::ui::RectTransform* arrow = m_ArrowIcon.get()) {
    arrow->object().transform().set_local_scale(
        {1.0f, m_bArrowMirror == showing ? 1.0f : -1.0f, 1.0f});
  }
  // Items appear before the panel grows, and on collapse they are hidden only after it has shrunk,
  // so the rows stay filled while the height moves.
  if (showing) SetActiveGridObjects(m_nMaxItemCount);
  if (animate) {
    m_ieAnimation.start(*this, CoAnimate(showing), "CoAnimate");
  } else {
    SetHeight(TargetHeight(showing));
    if (!showing) SetActiveGridObjects(m_nMinItemCount);
  }
  TopMenuBase::OnRefreshReddot.raise();
}

void MenuSpread::Show() {
  if (m_bPlayAnimate) return;
  AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX,
                                 ButtonSound::Btn_Normal, false, false, 1.0f);
  Refresh(!m_bShowing, true);
}

void MenuSpread::SetActiveGridObjects(int32_t n) {
  for (size_t k = 0; k < m_GridItems.size(); ++k) {
    if (engine::SceneObject* item = m_GridItems[k].get())
      item->set_active(static_cast<int32_t>(k) < n);
  }
}

float MenuSpread::CellHeight() const {
  const engine::ui::GridLayout* grid = m_GridLayoutGroup.get();
  return grid ? grid->cell_size.y : 0.0f;
}

float MenuSpread::TargetHeight(bool showing) const {
  // With offset 50, cells 100 high and 3 items this gives 50 + 100 * 3 = 350.
  return m_fDefaultOffset +
         CellHeight() * static_cast<float>(showing ? m_nMaxItemCount : m_nMinItemCount);
}

void MenuSpread::SetHeight(float height) {
  if (engine::ui::RectTransform* panel = m_Parent.get())
    panel->size_delta = {m_fSizeDeltaX, height};
}

// One step a frame, the first at once; the last frame snaps to the target.
engine::Sequence MenuSpread::CoAnimate(bool showing) {
  m_bPlayAnimate = true;
  for (;;) {
    engine::ui::RectTransform* panel = m_Parent.get();
    if (!panel) break;
    const float height = panel->size_delta.y, target = TargetHeight(showing);
    // From 150 to 350 at speed 50 the steps give 200, 250 and 300; there 350 > 300 + 50 fails, the
    // loop ends and the target is set directly, so no step overshoots.
    if (showing && height < target && target > height + m_fAnimateSpeed) {
      SetHeight(height + m_fAnimateSpeed);
    } else if (!showing && height > target && target < height - m_fAnimateSpeed) {
      SetHeight(height - m_fAnimateSpeed);
    } else {
      break;
    }
    co_await engine::next_frame();
  }
  SetHeight(TargetHeight(showing));
  m_bPlayAnimate = false;
  if (!showing) SetActiveGridObjects(m_nMinItemCount);
}
