#pragma once
// Scrolls a localized label that is wider (or taller) than the box showing it slowly through the
// box, pausing at both ends, for as long as the component is enabled. The speed is per frame.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/LocalizeString.h"

class LocalizeEffect_Flow : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Parent;  // the label; the object's own when not set
  engine::Ref<engine::ui::RectTransform> m_ParentTransform;  // the label's rectangle
  engine::Ref<engine::ui::RectTransform> m_BackTransform;    // the visible box behind the label
  bool m_bHorizontal = true;                                 // sideways; false scrolls upwards
  float m_fFlowSpeed = 1.0f;                                 // layout units per frame
  float m_fWaitStartTime = 1.0f;
  float m_fWaitEndTime = 1.0f;
  float m_fOffset = 0.0f;  // start offset of the label in the box

  // Stops the running scroll and starts it again from the start layout.
  void StartEffect();
  // Puts the label at its start and makes its size follow the text along the scroll axis.
  void SetStartTransform();

 protected:
  void on_enable() override { StartEffect(); }
  void on_disable() override { m_ieEffect.stop(); }

 private:
  engine::Sequence CoEffect();
  // Whether the far end of the text has not yet reached the far edge of the box.
  bool KeepFlowing();

  engine::SequenceSlot m_ieEffect;
};
