#pragma once
// The dungeon-cleared notice: the animated title (its intro once, then its idle loop), a text and
// the rewards, equal ones combined.

#include <string>

#include "engine/anim/skeleton.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/TableRewardController.h"

class ClearPopup : public PopupBase {
 public:
  engine::Ref<engine::anim::UiSkeleton> m_title;
  std::string m_titleIntro = "intro";
  std::string m_titleIdle = "idle";
  engine::Ref<TableRewardController> m_rewardController;
  engine::Ref<LocalizeString> m_desc;
  RewardList m_rewardList;

  void InitPopup(const std::string& desc, RewardList rewards);
  void SetTitle();
  void SetDesc(const std::string& desc);
  void SetReward();
  void OnClickNext() { GuiBase::OnExit(); }

  static void Register();

 private:
  // The intro is over: the idle loop.
  void HandleTitleComplete();
};
