#pragma once
// The general arena's reward overview: the daily and the season rewards of the player's reward
// bracket (the "ArenaRank.csv" row the last enter reply named), the player's rank and the time to
// the next daily payout, counted down every frame. TierRewardGroup is a titled group of reward
// slots for the arena's reward screens.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/TableRewardController.h"

class GeneralArenaRewardPopup : public PopupBase {
 public:
  engine::Ref<TableRewardController> m_DailyReward, m_SeasonReward;
  engine::Ref<LocalizeString> m_MyRank, m_SeasonTimeout;

  // The arena manager's rank counted from 1 (0 without a rank).
  static int32_t MyRank();
  // The rewards of a column ("DailyReward" or "SeasonReward") of the player's bracket row; none
  // without that row.
  static RewardList BracketRewards(const std::string& column);

  void InitializePopup();
  void SetRewards(TableRewardController* controller, const std::string& column);
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override { ieTime.stop(); }

 private:
  engine::Sequence CoTime();
  engine::SequenceSlot ieTime;
};

class TierRewardGroup : public engine::Component {
 public:
  std::vector<engine::Ref<ItemTableRewardSlot>> m_liRewardBox;
  engine::Ref<LocalizeString> m_SpecChar, m_Title;
  RewardList liRewards;

  // Hidden without rewards; else the fixed text, the title key and the rewards.
  void InitializeGroup(const std::optional<RewardList>& rewards, const std::string& specChar,
                       const std::string& title);
  // Slot k shows reward k; the slots beyond the rewards are hidden.
  void SetRewards(const RewardList& rewards);
};
