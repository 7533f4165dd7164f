#pragma once
// The account level-up: "Lv " and the level before and after, the rewards of every level gained
// (merged where equal), the level effect played once and the title's entrance: 0.1 s of real time,
// then its "in" clip to the end, then "idle" looping. Closing (the back key too) is refused while
// the entrance runs. The reward helpers open it through the window manager's reward UI with the
// level before (GuiRewardUi, "InitializePopup"); its reward rows are the reward popup's.

#include <cstdint>

#include "engine/anim/skeleton.h"
#include "engine/core/sequence.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/TableRewardController.h"

class ParticleBase;

class LevelupPopup : public PopupBase {
 public:
  // Real seconds between the effect's start and the title.
  static constexpr float kTitleDelay = 0.1f;
  static constexpr const char* kTitleIn = "in";
  static constexpr const char* kTitleIdle = "idle";

  engine::Ref<LocalizeString> m_BeforeLevel, m_AfterLevel;
  engine::Ref<TableRewardController> m_TableRewardController;
  engine::Ref<ParticleBase> m_LevelEffect;
  engine::Ref<engine::anim::UiSkeleton> m_LevelupTitle;
  RewardList m_liReward;
  engine::SequenceSlot m_ieAnimate;
  bool m_bIsPlayingAnimate = false;

  // Fills the popup for a rise from `before` to the account's level and starts the entrance.
  void InitializePopup(int32_t before);
  // Refused while the entrance runs; otherwise hides the popup.
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  engine::Sequence CoAnimate();
};
