#pragma once
// A talk bubble's text, which screens place in their own views without the dialogue popup. A
// line fades the bubble in over m_alphaTime and then speaks its voice; independently, after
// m_closeTime the bubble fades out again over m_alphaTime and is idle. A new line restarts both.

#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "screens/quest/dialog/DialogBase.h"

class DialogTalk : public DialogBase {
 public:
  // Set on the template.
  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  float m_alphaTime = 0.2f;  // seconds of a fade
  float m_closeTime = 3.0f;  // seconds before the fade-out

  // The callback is not used: a bubble reports nothing.
  void PlayDialog(DialogData dialogData, CallBack enterCallBack) override;
  // A bubble never rolls back; it closes by itself.
  void RollBackDialog(CallBack) override {}
  void StopDialog() override;
  float GetTotalPlayTime() const { return m_alphaTime + m_closeTime; }

 protected:
  void on_enable() override { SetAlpha(0.0f); }

 private:
  void SetAlpha(float alpha);
  void StopAll();
  engine::Sequence CoCanvasAlpha(float delay, float time, float from, float to, CallBack callBack);

  engine::SequenceSlot m_fadeIn, m_fadeOut;
};
