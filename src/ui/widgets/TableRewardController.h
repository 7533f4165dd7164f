#pragma once
// A list of single rewards in table-reward slots: merged when asked, the hero rewards moved after
// every other reward and merged by hero and grade in the order they first appear.

#include <cstdint>

#include "tables/rewards/Rewards.h"
#include "ui/widgets/ItemSlotVariants.h"

class TableRewardController : public engine::Component {
 public:
  engine::Ref<ScrollContent_StageReward> m_ScrollContent;
  RewardList m_liRewards;

  void InitTableReward(RewardList rewards, bool combine);
  // One row high below 6 entries, two from 6.
  void SetScrollLimit();
  int32_t Count() const { return static_cast<int32_t>(m_liRewards.size()); }

  // The list in display order: merged by kind when asked, heroes last, one per hero and grade.
  static RewardList Arrange(RewardList rewards, bool combine);

 protected:
  void on_enable() override;
  void on_disable() override;
};
