#pragma once
// The base of the popups that show what was received: one of three views, a reward bag (reward
// group), a list of heroes, or a list of single rewards. Closing hides the popup and then calls
// the exit callback.

#include <functional>
#include <vector>

#include "engine/core/hook.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"
#include "ui/widgets/ItemRewardGroup.h"
#include "ui/widgets/TableRewardController.h"
#include "ui/windows/GuiBase.h"

class RewardPopupBase : public GuiBase {
 public:
  // Fills the hero view with the heroes received and, with `scrollLimit`, sizes it by their
  // count; the reward popup of the screens installs it. Until then the view is only shown.
  static inline engine::Hook<void(engine::SceneObject& view,
                                  const std::vector<ZKShare::Define::SHero>& heroes,
                                  bool scrollLimit)>
      InitHeroRewards{"RewardPopupBase::InitHeroRewards"};

  engine::Ref<ItemRewardGroup> m_ItemRewardGroup;
  engine::Ref<engine::SceneObject> m_HeroRewradController;
  engine::Ref<TableRewardController> m_TableRewardController;
  std::function<void()> OnExitCallback;

  void InitializePopup(Shared<const ZKShare::Define::SProperty> reward, bool bScrollLimit,
                       std::function<void()> exitCallback,
                       std::vector<ItemRewardBoxType> ignoreType = {});
  void InitializePopup(const std::vector<ZKShare::Define::SHero>& rewrads, bool bScrollLimit,
                       std::function<void()> exitCallback);
  void InitializePopup(RewardList rewards, bool bCombine, bool bScrollLimit,
                       std::function<void()> exitCallback);
  void SetActiveScrollView(bool isReward, bool isHero, bool isTable);

  // Hides the popup, then calls the exit callback.
  void OnExit() override;
};
