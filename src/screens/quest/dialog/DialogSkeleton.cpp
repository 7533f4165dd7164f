/*
 * Plays a speaker's line as a chain of steps: the end of "in" runs HandleEntered, which fades the
 * text in, and the end of that fade sets IDLE, loops "idle" and reports the entrance. SkipDialog
 * jumps to the end of this chain, while RollBackDialog breaks it off and plays "out". The
 * one-frame hiding and the text fade share m_sequence, so each is stopped before the next starts.
 */
#include "screens/quest/dialog/DialogSkeleton.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

void DialogSkeleton::PlayDialog(DialogData dialogData, CallBack enterCallBack) {
  m_dialogData = std::move(dialogData);
  // Ids of 0 or less never match, so such a speaker makes a full entrance for every line. The
  // state stays IDLE while the new text fades in, so SkipDialog does nothing during that fade.
  if (m_characterId > 0 && m_characterId == m_dialogData.characterId && m_state == STATE::IDLE) {
    // The same speaker stays: only the text changes.
    SetLocalize(m_dialogData.localizeKey);
    m_sequence.stop();
    m_sequence.start(*this, CoInitDialog([this, enter = std::move(enterCallBack)] {
      m_state = STATE::IDLE;
      Idle();
      if (enter) enter();
    }),
                     "DialogSkeleton.InitDialog");
    return;
  }
  SetAlpha(m_parentCanvasGroup.get(), 0.0f);
  SetAlpha(m_textCanvas.get(), 0.0f);
  if (engine::ui::RectTransform* move = m_moveRect.get()) move->anchored_position = {0, 0};
  // A failed start is only noted here and acted on at the end, because HandleEntered needs
  // m_enterCallBack stored and must have the last word on m_sequence.
  const bool entering =
      SetSkeleton(m_dialogData.skinName, "in", false, [this] { HandleEntered(); });
  SetLocalize(m_dialogData.localizeKey);
  m_characterId = m_dialogData.characterId;
  m_state = STATE::IN;
  m_enterCallBack = std::move(enterCallBack);
  m_sequence.stop();
  m_sequence.start(*this, CoSparkSafe(), "DialogSkeleton.SparkSafe");
  // A figure without its "in" (a skeleton that did not load) enters at once.
  if (!entering) HandleEntered();
}

void DialogSkeleton::HandleEntered() {
  // The one hidden frame may not have passed yet: the part shows from here on.
  SetAlpha(m_parentCanvasGroup.get(), 1.0f);
  m_sequence.stop();
  m_sequence.start(*this, CoInitDialog([this] {
    m_state = STATE::IDLE;
    Idle();
    // The member is emptied before the call, so a callback that starts another line can store its
    // own without losing it.
    if (CallBack enter = std::exchange(m_enterCallBack, nullptr)) enter();
  }),
                   "DialogSkeleton.InitDialog");
}

void DialogSkeleton::SkipDialog() {
  // IN covers both the "in" animation and the text fade after it, so a skip can cut in during
  // either.
  if (m_state != STATE::IN) return;
  m_sequence.stop();
  CallBack enter = std::exchange(m_enterCallBack, nullptr);
  SetAlpha(m_parentCanvasGroup.get(), 1.0f);
  SetAlpha(m_textCanvas.get(), 1.0f);
  m_state = STATE::IDLE;
  Idle();
  // Idle() has already dropped this when there is a skeleton; without one it returns too early to
  // do so.
  m_completeCallBack = nullptr;
  if (enter) enter();
}

void DialogSkeleton::RollBackDialog(CallBack exitCallBack) {
  m_sequence.stop();
  // Forgetting the hero makes the next line a full entrance, even for the same speaker.
  m_characterId = -1;
  m_state = STATE::OUT;
  // The copy is needed because the original is moved into SetAnimation, which drops it when it
  // returns false.
  CallBack exit = exitCallBack;
  // Without its "out" the figure has left at once.
  if (!SetAnimation("out", false, std::move(exitCallBack)) && exit) exit();
}

bool DialogSkeleton::SetSkeleton(const std::string& skinName, const std::string& animation,
                                 bool loop, CallBack complete) {
  if (engine::anim::UiSkeleton* skeleton = m_skeleton.get()) {
    skeleton->initial_skin = skinName;
    skeleton->starting_animation = animation;
    skeleton->starting_loop = loop;
    skeleton->initialize(true);
  }
  return SetAnimation(animation, loop, std::move(complete));
}

bool DialogSkeleton::SetAnimation(const std::string& animation, bool loop, CallBack complete) {
  engine::anim::UiSkeleton* skeleton = m_skeleton.get();
  if (!skeleton) return false;
  // The old handler and callback go first, even if the new animation is not found, so a replaced
  // animation can't report its end.
  skeleton->on_complete.remove(this, &DialogSkeleton::HandleCompleteAnim);
  m_completeCallBack = nullptr;
  if (!skeleton->data || !skeleton->data->find_animation(animation)) return false;
  skeleton->set_animation(animation, loop);
  if (!loop) {
    m_completeCallBack = std::move(complete);
    skeleton->on_complete.add(this, &DialogSkeleton::HandleCompleteAnim);
  }
  return true;
}

void DialogSkeleton::HandleCompleteAnim() {
  if (engine::anim::UiSkeleton* skeleton = m_skeleton.get())
    skeleton->on_complete.remove(this, &DialogSkeleton::HandleCompleteAnim);
  if (CallBack complete = std::exchange(m_completeCallBack, nullptr)) complete();
}

void DialogSkeleton::Idle() { SetAnimation("idle", true, nullptr); }

void DialogSkeleton::SetAlpha(engine::ui::CanvasGroup* group, float alpha) {
  if (group) group->alpha = alpha;
}

engine::Sequence DialogSkeleton::CoInitDialog(CallBack callBack) {
  float alpha = 0.0f;
  SetAlpha(m_textCanvas.get(), alpha);
  for (;;) {
    co_await engine::next_frame();
    // With frames of 0.03 s the alpha goes 0.3, 0.6, 0.9; the fourth step gives 1.2, which ends
    // the loop, and the text is set to exactly 1.
    alpha += kTextFadeSpeed * object().world().time().delta();
    if (alpha > 1.0f) break;
    SetAlpha(m_textCanvas.get(), alpha);
  }
  SetAlpha(m_textCanvas.get(), 1.0f);
  if (callBack) callBack();
}

engine::Sequence DialogSkeleton::CoSparkSafe() {
  SetAlpha(m_parentCanvasGroup.get(), 0.0f);
  co_await engine::next_frame();
  SetAlpha(m_parentCanvasGroup.get(), 1.0f);
}
