#pragma once
// The toast: a text shown for a number of seconds of game time, drawn above the other windows of
// its layer. A toast shown while another is visible replaces its text and starts its time again.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/popups/PopupBase.h"

class ToastMessagePopup : public PopupBase {
 public:
  engine::Ref<engine::ui::RectTransform> m_ParentTransform;
  engine::Ref<LocalizeString> m_ViewText;
  engine::Vec3 m_defaultAnchoredPosition;
  float fDuration_Time = 1.0f;
  engine::SequenceSlot IE_ProcessView;

  void Show(std::string message, float duration);
  void Show(std::string message, float duration, std::vector<std::string> params);
  void Show(std::string message, float duration, engine::Vec3 addPosition,
            std::vector<std::string> params);

 private:
  void Place(engine::Vec3 addPosition, std::string message, std::vector<std::string> params);
  engine::Sequence CoProcessView(float duration);
};
