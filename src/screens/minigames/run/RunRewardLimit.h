#pragma once
// The bars of the run game's daily reward limits: one bar per reward kind shows the amount
// earned today out of the daily maximum, with the reward's icon and a label when it is full. The
// result popup moves its bars from the amounts before the run to today's as its slots count down;
// the day's rewards popup shows today's amounts.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "model/content/minigames/RunGameTypes.h"
#include "tables/rewards/Rewards.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Slider;
}
class AtlasImage;
class LocalizeString;

class RunRewardLimitEntity : public engine::Component {
 public:
  RunRewardColumn eRewardType = RunRewardColumn::Reward1_One;
  RunRewardColumn eRewardMaxType = RunRewardColumn::Reward1_Max;
  engine::Ref<AtlasImage> m_CurrencyIcon;
  engine::Ref<engine::ui::Slider> m_Slider;
  engine::Ref<LocalizeString> m_Value;
  engine::Ref<engine::SceneObject> m_MaxText;
  int64_t lCurrentValue = 0;
  Rewards defaultReward;
  int64_t maxReward = 0;

  // Today's amount.
  void InitializeEntity();
  // ratio (0 to 1) of the way from the amount before the last run to today's.
  void InitializeEntity(float ratio);

  // A bar of kind k (1 to 4) built under parent: icon, slider, value text and full label.
  static RunRewardLimitEntity* Build(engine::SceneObject& parent, int32_t kind, float y);

 private:
  // The reward of one pickup and the daily maximum; then, for an item or currency reward, the
  // icon, the bar, the full label and the text. Any other reward leaves them as they were.
  void Refresh();
};

class RunRewardLimitGroup : public engine::Component {
 public:
  std::vector<engine::Ref<RunRewardLimitEntity>> m_liRewardLinitEntity;

  // Every bar at ratio percent (0 to 100) of the way to today's amounts.
  void InitializeEntity(int32_t ratio);
};
