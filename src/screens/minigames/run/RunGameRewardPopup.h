#pragma once
// The run game's result over the run game popup: a victory or defeat animation, the rewards
// earned and, after a win, the clear bonus, counted down into the bars of the day's reward limits
// once the animation's intro has played; then back leaves the run game and restart starts a new
// one. Back is ignored until the count-down has ended.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"

namespace engine::anim {
class UiSkeleton;
}
namespace engine::ui {
class Text;
}
class ItemTableRewardSlot;
class RunRewardLimitGroup;

class RunGameRewardPopup : public PopupBase {
 public:
  // The slots of the layout: one per reward kind.
  static constexpr int32_t kSlots = 4;
  // The count-down's steps (percent) and the wait between them.
  static constexpr int32_t kCountStep = 2;
  static constexpr float kCountWait = 0.02f;

  engine::Ref<engine::anim::UiSkeleton> m_Victory, m_Lose;
  engine::Ref<RunRewardLimitGroup> m_VictoryGroup;
  engine::Ref<engine::SceneObject> m_ClearRewardSlotParent;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_liRewardSlot, m_liClearRewardSlot;
  engine::Ref<engine::ui::Text> m_ClearBounsText;
  bool bIsPlayingAnimation = false;
  bool bIsWin = false;
  RewardList liRewards_Original, liClearRewards_Original, liRewards, liClearRewards;

  void InitializePopup(bool win);
  // Closes the result and restarts the run game.
  void OnClick_Restart();
  // Ignored during the intro and the count-down; then closes the result and leaves the run game.
  void OnExit() override;

  // The earned list at step r of the count-down into the shown list: each reward with an amount
  // keeps amount - ceil(r% of it), rewards without an amount are left out.
  static void DecreaseRewardCount(const RewardList& earned, RewardList& shown, int32_t r);

  static void Register();
  // RunGameWindows::ShowRewardPopup: the result shown and initialized.
  static void Open(bool win);

 private:
  void RenewRewardSlots(const RewardList& rewards, const RewardList& clear, bool hideZero);
  void OnIntroComplete();
  engine::Sequence CoDecreaseReward();
  engine::anim::UiSkeleton* ShownView() const;

  engine::SequenceSlot m_countDown;
  bool m_introHandlers = false;
};
