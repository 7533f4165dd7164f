#pragma once
// A control that opens a tooltip: a press on it (or a direct OpenTooltip, as the item slot's click
// does) shows the view of the data component on the same object, beside the press point, on the
// window manager's top-most canvas. At most one tooltip is shown in the whole application: the
// current view and its target are shared by every target, and opening one hides the other.
//
// Opening builds the view at alpha 0 and selects it; the reveal waits 0.1 s of unscaled time,
// builds, fills and places the view anew at alpha 1, and 0.3 s later ends the opening, before
// which TouchHideTooltipUI does nothing. The dismissal watcher closes the tooltip at the next
// press whose selected object is not the panel or inside it (when isHide is set). Both run on
// unscaled time, so a paused game still shows tooltips.

#include "battle/presentation/ButtonSound.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "ui/widgets/tooltips/TooltipUIBase.h"

class TooltipTargetUI : public engine::Component, public engine::ui::PointerDownHandler {
 public:
  static constexpr double kRevealDelay = 0.1;  // seconds of unscaled time before the reveal
  static constexpr double kOpeningTail = 0.3;  // and after it, until a touch may close it

  bool useTooltip = true;  // whether a press opens the tooltip
  bool isHide = true;      // whether a press elsewhere closes it
  engine::ui::Vec2 tooltipOffset;
  TooltipAlignType alignType1 = TooltipAlignType::None;
  TooltipAlignType alignType2 = TooltipAlignType::None;
  ButtonSound m_openSound = ButtonSound::None;
  engine::ui::Vec2 pressPosition;
  engine::Ref<TooltipDataBase> _tooltipData;

  void on_pointer_down(engine::ui::Vec2 at) override {
    if (useTooltip) OpenTooltip(at);
  }
  // Opens this target's tooltip at a screen position. Without a data component on the object the
  // target switches itself off for good.
  void OpenTooltip(engine::ui::Vec2 _pressPosition);

  // ---- Shared by all targets ----
  // Hides the current tooltip, then shows the target's at p: the view or nullptr.
  static TooltipUIBase* ShowTooltipUI(TooltipTargetUI* _target, engine::ui::Vec2 _press_pos,
                                      TooltipAlignType _align1, TooltipAlignType _align2);
  static void HideTooltipUI();
  // Hides the current tooltip unless an opening is in progress.
  static void TouchHideTooltipUI();
  static bool isCurTooltipTarget() { return _curTooltipTarget.present(); }
  static TooltipUIBase* CurrentTooltipUI() { return _curTooltipUI.get(); }
  static TooltipTargetUI* CurrentTooltipTarget() { return _curTooltipTarget.get(); }
  static bool IsOpening() { return _isShow; }

  // ---- Placement ----
  // Places the view beside the screen point p on the top-most canvas; nothing when the point
  // cannot be converted (no top-most canvas or camera).
  static void SetPosition(const TooltipTargetUI* _target, engine::ui::Vec2 p,
                          engine::ui::RectTransform* _view, TooltipAlignType _align1,
                          TooltipAlignType _align2);
  // Left when half the canvas width is below x, else Right; Bottom when half the height is below
  // y, else Top.
  static TooltipAlignType GetAlignType(int32_t x, int32_t y, engine::ui::Vec2 canvasSize);
  // The panel's local position for an alignment, at local point q, of size s, with offset o.
  static engine::ui::Vec2 GetAlignPos(TooltipAlignType align, engine::ui::Vec2 q,
                                      engine::ui::Vec2 s, engine::ui::Vec2 o);
  // The alignment of a panel of size s at q with offset o: the fixed one when a1 is set.
  static TooltipAlignType ResolveAlign(TooltipAlignType a1, TooltipAlignType a2, engine::ui::Vec2 q,
                                       engine::ui::Vec2 s, engine::ui::Vec2 o,
                                       engine::ui::Vec2 canvasSize);

  // The item slots open their title-and-description tooltip through a target on the slot's
  // object (ItemBoxCache::OpenTooltip).
  static void InstallItemSlotTooltips();

 protected:
  // A target hidden while current hides its tooltip.
  void on_disable() override;

 private:
  TooltipDataBase* Data();
  engine::Sequence CoReveal();
  engine::Sequence CoWatch();
  double UnscaledNow() const;

  engine::SequenceSlot m_ieShowTimer;  // the dismissal watcher
  engine::SequenceSlot m_reveal;

  static inline bool _isShow = false;
  static inline engine::Ref<TooltipUIBase> _curTooltipUI;
  static inline engine::Ref<TooltipTargetUI> _curTooltipTarget;
  static inline engine::Ref<TooltipTargetUI> _revealingTarget;  // whose reveal is running
};
