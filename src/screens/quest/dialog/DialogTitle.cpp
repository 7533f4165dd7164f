/*
 * Moves the title card through an entrance and an exit that share one sequence slot, so starting
 * either cuts off the other. The entrance records the card's home position, and the exit puts the
 * card back there for the next line.
 */
#include "screens/quest/dialog/DialogTitle.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "ui/popups/PopupTemplates.h"

void DialogTitle::PlayDialog(DialogData dialogData, CallBack enterCallBack) {
  m_dialogData = std::move(dialogData);
  m_state = STATE::IN;
  SetLocalize(m_dialogData.localizeKey);
  m_sequence.stop();
  m_sequence.start(*this, CoInitDialog([this, enter = std::move(enterCallBack)] {
    m_state = STATE::IDLE;
    if (enter) enter();
  }),
                   "DialogTitle.InitDialog");
}

void DialogTitle::RollBackDialog(CallBack exitCallBack) {
  // Stopping first also drops an unfinished entrance together with its callback, which then never
  // runs.
  StopDialog();
  m_sequence.start(*this, CoExitDialog(std::move(exitCallBack)), "DialogTitle.ExitDialog");
}

void DialogTitle::StopDialog() {
  m_sequence.stop();
  m_state = STATE::OUT;
}

void DialogTitle::SetAlpha(float alpha) {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.get()) group->alpha = alpha;
}

engine::Sequence DialogTitle::CoInitDialog(CallBack callBack) {
  engine::ui::RectTransform& rect = engine::ui::rect_of(object());
  // Home is read only while it is still zero, so later entrances start from the same place and the
  // rise does not add up.
  if (m_originalPosition == engine::ui::Vec2{}) m_originalPosition = rect.local_position();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Dialog);
  const engine::ui::Vec2 home = m_originalPosition;
  const engine::ui::Vec2 risen = home + engine::ui::Vec2{0.0f, m_moveY};
  float t = 0.0f;
  SetAlpha(t);
  rect.set_local_position(home);
  for (;;) {
    co_await engine::next_frame();
    t += kEnterSpeed * object().world().time().delta();
    SetAlpha(t);
    // The last step may take t past 1; the cap keeps the card from overshooting. With m_moveY at
    // 50, t = 0.6 puts it 30 above home.
    const float along = std::min(t, 1.0f);
    engine::ui::rect_of(object()).set_local_position(home + (risen - home) * along);
    if (t > 1.0f) break;
  }
  SetAlpha(1.0f);
  if (callBack) callBack();
}

engine::Sequence DialogTitle::CoExitDialog(CallBack callBack) {
  float t = 1.0f;
  SetAlpha(t);
  for (;;) {
    co_await engine::next_frame();
    t -= kExitSpeed * object().world().time().delta();
    if (t < 0.0f) break;
    SetAlpha(t);
  }
  SetAlpha(0.0f);
  // The card returns home only once its alpha is 0, so the jump is not seen.
  engine::ui::rect_of(object()).set_local_position(m_originalPosition);
  if (callBack) callBack();
}
