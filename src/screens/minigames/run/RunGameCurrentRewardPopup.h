#pragma once
// The run game's rewards of today: for each of the four reward kinds the amount earned today out
// of the daily maximum, and the time until the daily reset.

#include <cstdint>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/core/object.h"
#include "screens/minigames/run/RunRewardLimit.h"
#include "ui/popups/PopupBase.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui
class LocalizeString;

class RunGameCurrentRewardPopup : public PopupBase {
 public:
  std::vector<engine::Ref<RunRewardLimitEntity>> m_lisRewardEntity;  // the four kinds
  std::vector<engine::Ref<engine::ui::Slider>> m_lisSlider;
  std::vector<engine::Ref<engine::ui::Text>> m_lisAmountText;
  engine::Ref<LocalizeString> m_RenewTimerText;

  // Every bar at today's amount, and the time until the daily reset.
  void Init();
  void SetTimerUTC(engine::TimeSpan span);
  // Slider `index` at amount / maximum and text `index` as "amount / maximum".
  void SetRewardSlider(int32_t index, float amount, float maximum);
  void OnExit() override { GuiBase::OnExit(); }

  static void Register();
};
