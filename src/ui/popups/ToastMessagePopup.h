#pragma once
// The toast: a text shown for a number of seconds of game time, drawn above the other windows of
// its layer. A toast shown while another is visible replaces its text and starts its time again.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class ToastMessagePopup : public PopupBase {
 public:
  engine::Ref<engine::ui::RectTransform> m_ParentTransform;
  engine::Ref<LocalizeString> m_ViewText;
  engine::Vec3 m_defaultAnchoredPosition;
  // The seconds a toast shows when asked for a duration that is not a finite positive number:
  // NaN and infinity would keep it up for good, zero and below close it before it shows.
  static constexpr float kDefaultDuration = 1.0f;
  float fDuration_Time = kDefaultDuration;
  engine::SequenceSlot IE_ProcessView;

  void Show(std::string message, float duration);
  void Show(std::string message, float duration, std::vector<std::string> params);
  void Show(std::string message, float duration, engine::Vec3 addPosition,
            std::vector<std::string> params);

 private:
  void Place(engine::Vec3 addPosition, std::string message, std::vector<std::string> params);
  engine::Sequence CoProcessView(float duration);
};
