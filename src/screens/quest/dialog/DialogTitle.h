#pragma once
// The title card of the story dialogue popup. Its entrance fades it in while it rises by m_moveY
// from its home position (1.2 per second, with the dialogue sound); its exit fades it out three
// times as fast and puts it back home. A tap during the entrance does nothing.

#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "screens/quest/dialog/DialogBase.h"

class DialogTitle : public DialogBase {
 public:
  static constexpr float kEnterSpeed = 1.2f;  // per second
  static constexpr float kExitSpeed = 3.0f;

  // Set on the template.
  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  float m_moveY = 0.0f;  // the card's rise

  engine::ui::Vec2 m_originalPosition;  // the card's home; zero until first shown

  void PlayDialog(DialogData dialogData, CallBack enterCallBack) override;
  void RollBackDialog(CallBack exitCallBack) override;
  void StopDialog() override;

 private:
  void SetAlpha(float alpha);
  engine::Sequence CoInitDialog(CallBack callBack);
  engine::Sequence CoExitDialog(CallBack callBack);

  engine::SequenceSlot m_sequence;
};
