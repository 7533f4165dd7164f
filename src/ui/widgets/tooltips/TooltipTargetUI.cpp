/*
 * Shows one tooltip at a time for a pressed target, places it beside the press and takes it away
 * again. OpenTooltip puts up a fully transparent view and starts two coroutines: CoReveal shows
 * the tooltip again after a delay and makes it opaque, CoWatch waits for a press outside it. The
 * current view, its target and the target still opening are shared between targets, so a new
 * opening first stops another target's reveal. Views come from TooltipPool and go back to it
 * through HideTooltipUI.
 */
#include "ui/widgets/tooltips/TooltipTargetUI.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemBoxCache.h"
#include "ui/widgets/tooltips/TooltipKinds.h"
#include "ui/windows/GuiManager.h"

using engine::ui::Vec2;

// The component is looked up until one is found and then kept, so data added after the target is
// still picked up.
TooltipDataBase* TooltipTargetUI::Data() {
  if (!_tooltipData) _tooltipData = object().get_component<TooltipDataBase>();
  return _tooltipData.get();
}

void TooltipTargetUI::OpenTooltip(Vec2 _pressPosition) {
  if (!Data()) {
    useTooltip = false;
    return;
  }
  // A reveal still pending for another target would bring its tooltip back over this one.
  if (TooltipTargetUI* previous = _revealingTarget.get(); previous && previous != this) {
    previous->m_reveal.stop();
  }
  _revealingTarget = this;
  pressPosition = _pressPosition;
  _isShow = true;
  TooltipUIBase* view = ShowTooltipUI(this, pressPosition, alignType1, alignType2);
  if (!view) {
    // A failed opening must undo both marks, or TouchHideTooltipUI would go on ignoring touches.
    _isShow = false;
    _revealingTarget = engine::Ref<TooltipTargetUI>();
    return;
  }
  view->SetAlpha(0.0f);
  engine::ui::set_selected_object(&view->object());
  m_reveal.start(*this, CoReveal(), "TooltipReveal");
  m_ieShowTimer.start(*this, CoWatch(), "TooltipWatch");
  if (m_openSound != ButtonSound::None) PopupTemplates::PlayUiSound(m_openSound);
}

TooltipUIBase* TooltipTargetUI::ShowTooltipUI(TooltipTargetUI* _target, Vec2 _press_pos,
                                              TooltipAlignType _align1, TooltipAlignType _align2) {
  HideTooltipUI();
  TooltipDataBase* data = _target ? _target->Data() : nullptr;
  if (!data) return nullptr;
  TooltipUIBase* view = TooltipPool::LoadTooltipUI(data->GetTooltipType());
  if (!view) return nullptr;
  // Recorded before InitData so that HideTooltipUI can return the view to the pool when filling it
  // fails.
  _curTooltipUI = view;
  if (!view->InitData(data)) {
    HideTooltipUI();
    return nullptr;
  }
  view->Show(false);
  _curTooltipTarget = _target;
  if (!GuiManager::IsQuitting()) {
    if (engine::ui::Canvas* top = GuiManager::Instance()->TopMostCanvas()) {
      view->object().set_parent(&top->object(), false);
      view->object().set_last_sibling();
      view->object().transform().set_local_scale({1.0f, 1.0f, 1.0f});
    }
  }
  // Comes last because the placement reads the filled view's size and sets a position local to the
  // canvas it was just parented to.
  SetPosition(_target, _press_pos, view->tooltipTransform.get(), _align1, _align2);
  return _curTooltipUI.get();
}

void TooltipTargetUI::HideTooltipUI() {
  if (TooltipUIBase* view = _curTooltipUI.get()) TooltipPool::UnloadTooltipUI(view);
  _curTooltipUI = engine::Ref<TooltipUIBase>();
  _curTooltipTarget = engine::Ref<TooltipTargetUI>();
}

// Does nothing from the start of an opening until the tail after its reveal has run out, so the
// touch that opened a tooltip does not close it at once.
void TooltipTargetUI::TouchHideTooltipUI() {
  if (!_isShow) HideTooltipUI();
}

// ---- Placement ----

TooltipAlignType TooltipTargetUI::GetAlignType(int32_t x, int32_t y, Vec2 canvasSize) {
  // Exactly half the canvas size still counts as Right and Top, since the comparisons are strict.
  const TooltipAlignType h = canvasSize.x / 2.0f < static_cast<float>(x) ? TooltipAlignType::Left
                                                                         : TooltipAlignType::Right;
  const TooltipAlignType v = canvasSize.y / 2.0f < static_cast<float>(y) ? TooltipAlignType::Bottom
                                                                         : TooltipAlignType::Top;
  return h | v;
}

// Left shifts by the full width plus offset, and Bottom raises by the full height plus offset. A
// missing Left flag acts as Right, a missing Top flag as Bottom.
Vec2 TooltipTargetUI::GetAlignPos(TooltipAlignType align, Vec2 q, Vec2 s, Vec2 o) {
  const float x = HasAlign(align, TooltipAlignType::Left) ? q.x - (s.x + o.x) : q.x + o.x;
  const float y = HasAlign(align, TooltipAlignType::Top) ? q.y - o.y : q.y + s.y + o.y;
  return {x, y};
}

TooltipAlignType TooltipTargetUI::ResolveAlign(TooltipAlignType a1, TooltipAlignType a2, Vec2 q,
                                               Vec2 s, Vec2 o, Vec2 canvasSize) {
  // A second alignment without a first is ignored and the side is chosen automatically. With q
  // (800, -500), s (200, 80), o (10, 5) and a 1920 by 1080 canvas, x is 1010 and y 575; both
  // exceed the halves 960 and 540, giving Left and Bottom, which GetAlignPos turns into (590,
  // -415).
  if (a1 != TooltipAlignType::None) return a1 | a2;
  const auto x = static_cast<int32_t>(std::fabs(q.x + s.x + o.x));
  const auto y = static_cast<int32_t>(std::fabs(q.y - s.y + o.y));
  return GetAlignType(x, y, canvasSize);
}

void TooltipTargetUI::SetPosition(const TooltipTargetUI* _target, Vec2 p,
                                  engine::ui::RectTransform* _view, TooltipAlignType _align1,
                                  TooltipAlignType _align2) {
  if (!_view || GuiManager::IsQuitting()) return;
  GuiManager* gui = GuiManager::Instance();
  engine::ui::RectTransform* canvas = gui->TopMostCanvasRectTransform();
  // Without a canvas or camera the view stays where it is.
  if (!canvas || !gui->TopMostCamera()) return;
  const Vec2 q = canvas->screen_to_local(p);
  const engine::ui::Rect view = _view->rect();
  const engine::ui::Rect area = canvas->rect();
  const Vec2 s{view.width, view.height};
  const Vec2 o = _target ? _target->tooltipOffset : Vec2{};
  const TooltipAlignType align = ResolveAlign(_align1, _align2, q, s, o, {area.width, area.height});
  _view->set_local_position(GetAlignPos(align, q, s, o));
}

// ---- Reveal and dismissal ----

double TooltipTargetUI::UnscaledNow() const { return object().world().time().unscaled_time_d(); }

engine::Sequence TooltipTargetUI::CoReveal() {
  // Frame times summed from the opening; a nanosecond short of the delay counts as there.
  const double opened = UnscaledNow();
  while (UnscaledNow() - opened < kRevealDelay - 1e-9) co_await engine::next_frame();
  // This second call returns the transparent view to the pool and fills and places one anew, so
  // the alpha must go on the view returned here, not on one remembered from OpenTooltip.
  if (TooltipUIBase* view = ShowTooltipUI(this, pressPosition, alignType1, alignType2)) {
    view->SetAlpha(1.0f);
  }
  const double shown = UnscaledNow();
  while (UnscaledNow() - shown < kOpeningTail - 1e-9) co_await engine::next_frame();
  _isShow = false;
  _revealingTarget = engine::Ref<TooltipTargetUI>();
}

engine::Sequence TooltipTargetUI::CoWatch() {
  for (;;) {
    co_await engine::next_frame();
    if (!engine::ui::Input::pointer_down()) continue;
    // Read afresh at each press, because CoReveal may have replaced the view since the last one.
    TooltipUIBase* view = _curTooltipUI.get();
    if (!view) co_return;
    engine::SceneObject* selected = engine::ui::selected_object();
    bool inside = false;
    // A press on any descendant of the view counts as inside and the watch goes on; with nothing
    // selected it counts as outside.
    for (engine::SceneObject* o = selected; o && !inside; o = o->parent()) {
      inside = o == &view->object();
    }
    if (inside) continue;
    // The watch ends on an outside press even when isHide is off and the tooltip stays up.
    if (isHide) HideTooltipUI();
    co_return;
  }
}

void TooltipTargetUI::on_disable() {
  m_reveal.stop();
  m_ieShowTimer.stop();
  // The opening in progress ends with its target, also when its tooltip was already hidden.
  if (_revealingTarget.get() == this) {
    _isShow = false;
    _revealingTarget = engine::Ref<TooltipTargetUI>();
  }
  // Another target may own the tooltip by now, and its view must stay.
  if (_curTooltipTarget.get() == this) HideTooltipUI();
}

// ---- Item slots ----

void TooltipTargetUI::InstallItemSlotTooltips() {
  ItemBoxCache::OpenTooltip = [](ItemBoxCache& slot, const TooltipTitleDesc& shown) {
    engine::SceneObject& o = slot.object();
    // Reused on later openings of the same slot. The data has to be there before OpenTooltip,
    // which gives up without it.
    auto* data = o.get_or_add_component<TooltipData_TitleDesc>();
    data->SetData(shown.title, shown.desc, shown.params);
    auto* target = o.get_or_add_component<TooltipTargetUI>();
    // The slot's click opens it; a press on the slot alone does not.
    target->useTooltip = false;
    target->OpenTooltip(shown.position);
  };
}
