#pragma once
// A panel over a grid of items, collapsed (a few rows shown) or spread out (more rows), with an
// arrow that flips and an animated change of height. Every refresh asks the lobby's top menu bars
// to re-compute their dots (TopMenuBase::OnRefreshReddot).

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

class MenuSpread : public engine::Component {
 public:
  // Set on the template.
  engine::Ref<engine::ui::RectTransform> m_Parent;        // the panel whose height changes
  engine::Ref<engine::ui::GridLayout> m_GridLayoutGroup;  // its cell height is one row's
  engine::Ref<engine::ui::RectTransform> m_ArrowIcon;     // optional
  bool m_bShowing = false;
  float m_fDefaultPadding = 0.0f;  // the grid's top inset
  float m_fDefaultOffset = 50.0f;  // the panel's height without rows
  float m_fAnimateSpeed = 50.0f;   // height change per frame while animating
  bool m_bArrowMirror = false;

  std::vector<engine::Ref<engine::SceneObject>> m_GridItems;  // the grid's children
  bool m_bPlayAnimate = false;
  int32_t m_nMinItemCount = 0, m_nMaxItemCount = 0;  // rows shown collapsed and spread out
  float m_fSizeDeltaX = 0.0f;                        // the panel's width, kept while animating
  engine::SequenceSlot m_ieAnimation;

  // Stores the counts, drops the animation mark, sets the grid's inset, takes the panel's width,
  // re-reads the grid's children when their number changed and refreshes without animation.
  void InitializeSpread(int32_t min, int32_t max);
  void Refresh(bool showing, bool animate);
  // Toggles the state with the button sound; ignored while the height animates.
  void Show();
  bool IsShowing() const { return m_bShowing; }
  // Activates the first n grid items and deactivates the rest.
  void SetActiveGridObjects(int32_t n);

 private:
  float CellHeight() const;
  float TargetHeight(bool showing) const;
  void SetHeight(float height);
  engine::Sequence CoAnimate(bool showing);
};
