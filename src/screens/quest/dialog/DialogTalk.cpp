/*
 * Runs a bubble's line as two independent timed fades started together, one in and one out, that
 * write the same canvas group's alpha. The end of the fade-in plays the voice, and the end of the
 * fade-out returns the state to IDLE.
 */
#include "screens/quest/dialog/DialogTalk.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

void DialogTalk::PlayDialog(DialogData dialogData, CallBack) {
  m_dialogData = std::move(dialogData);
  if (m_state != STATE::IDLE) StopAll();
  SetAlpha(0.0f);
  m_state = STATE::IN;
  SetLocalize(m_dialogData.localizeKey);
  m_fadeIn.start(
      *this,
      CoCanvasAlpha(0.0f, m_alphaTime, 0.0f, 1.0f, [this] { DialogBase::PlayVoice(m_dialogData); }),
      "DialogTalk.FadeIn");
  // With the default times the bubble is opaque after about 0.2 s, starts to fade at 3 s and is
  // gone at about 3.2 s. An m_closeTime below m_alphaTime would make both fades write the alpha at
  // once.
  m_fadeOut.start(
      *this, CoCanvasAlpha(m_closeTime, m_alphaTime, 1.0f, 0.0f, [this] { m_state = STATE::IDLE; }),
      "DialogTalk.FadeOut");
}

void DialogTalk::StopDialog() {
  if (m_state != STATE::IDLE) StopAll();
  SetAlpha(0.0f);
}

void DialogTalk::StopAll() {
  m_fadeIn.stop();
  m_fadeOut.stop();
}

void DialogTalk::SetAlpha(float alpha) {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.get()) group->alpha = alpha;
}

engine::Sequence DialogTalk::CoCanvasAlpha(float delay, float time, float from, float to,
                                           CallBack callBack) {
  if (delay > 0.0f) co_await engine::seconds(delay);
  float t = 0.0f;
  for (;;) {
    // A fade of no time ends at once.
    t = time > 0.0f ? std::clamp(t + object().world().time().delta() / time, 0.0f, 1.0f) : 1.0f;
    SetAlpha(from + t * (to - from));
    co_await engine::next_frame();
    if (t >= 1.0f) break;
  }
  if (callBack) callBack();
}
