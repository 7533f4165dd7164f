#pragma once
// A speaker of the story dialogue popup, on the left or the right: a skeletal figure with the
// animations "in", "idle" and "out" over a text box.
//
// A line of the hero already shown (and idle) only swaps the text, fading it in; any other line
// makes a full entrance: the figure rebuilt with the line's skin plays "in", then the text fades
// in (10 per second) and the figure idles. A skip completes an entrance at once; a roll-back
// plays "out" and reports when it ends.

#include <cstdint>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "screens/quest/dialog/DialogBase.h"

class DialogSkeleton : public DialogBase {
 public:
  static constexpr float kTextFadeSpeed = 10.0f;  // text alpha per second

  // Set on the template.
  engine::Ref<engine::anim::UiSkeleton> m_skeleton;
  engine::Ref<engine::ui::CanvasGroup> m_textCanvas;         // the text box
  engine::Ref<engine::ui::RectTransform> m_moveRect;         // back at (0, 0) at every entrance
  engine::Ref<engine::ui::CanvasGroup> m_parentCanvasGroup;  // the whole part

  int32_t m_characterId = -1;   // the hero shown; -1 when none
  CallBack m_completeCallBack;  // the end of the non-looping animation playing
  CallBack m_enterCallBack;

  void SkipDialog() override;
  void PlayDialog(DialogData dialogData, CallBack enterCallBack) override;
  void RollBackDialog(CallBack exitCallBack) override;
  void StopDialog() override { m_sequence.stop(); }

 private:
  // The figure rebuilt with the skin, starting the animation; false when it could not play it.
  bool SetSkeleton(const std::string& skinName, const std::string& animation, bool loop,
                   CallBack complete);
  // Plays the animation on track 0; false when it could not.
  bool SetAnimation(const std::string& animation, bool loop, CallBack complete);
  void WatchComplete(bool loop, CallBack complete);
  void HandleCompleteAnim();
  // "in" done: the part shown, then the text fades in.
  void HandleEntered();
  void Idle();
  static void SetAlpha(engine::ui::CanvasGroup* group, float alpha);
  engine::Sequence CoInitDialog(CallBack callBack);
  engine::Sequence CoSparkSafe();

  engine::SequenceSlot m_sequence;
};
