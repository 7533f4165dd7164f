#pragma once
// The ranked PvE status window: the player's icon, the league emblem, the season score, the rank
// percent, the reward of the current percent band and the progress to the next clear reward.
//
// A band index past the league's reward list shows no current reward (the list is not indexed
// past its end).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "screens/pveranking/PveStageEntity.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"

class PveStatusWindow : public engine::Component {
 public:
  static constexpr int32_t kNoClearRewardCount = 99;

  engine::Ref<PlayerProfileSlot> m_profileSlot;
  engine::Ref<LocalizeString> m_currentScore;
  engine::Ref<LocalizeString> m_currentRank;
  engine::Ref<LocalizeString> m_clearRewardCount;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_currentRewardSlots;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_clearRewardSlots;
  engine::Ref<PveRankEmblemSlot> m_emblemSlot;
  RewardList m_currentRewardList;
  std::optional<RewardList> m_clearRewardList;
  std::vector<std::string> m_rewardTableList;

  void InitializeWindow();

  // The band's reward text: entry `rewardIndex` − 1; none below 1 or past the list.
  static std::optional<std::string> BandReward(const std::vector<std::string>& rewards,
                                               int32_t rewardIndex);
  // The clear progress "({0}/{1})": the smaller of the last clear reward's count and the clears,
  // and that count (99 without clear rewards).
  static std::string ClearProgress(std::optional<int32_t> lastClearCount, int32_t clears);

  // A window with three slots of each reward line under the parent.
  static PveStatusWindow* Build(engine::SceneObject& parent);

 private:
  static void ShowRewards(const std::vector<engine::Ref<ItemTableRewardSlot>>& slots,
                          const RewardList* rewards);
};
