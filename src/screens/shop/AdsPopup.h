#pragma once
// The day's rewarded ads: four offers (AdsRewardSlot), each with its first reward and a mark once
// collected today, and the final reward's button once all four are collected. A tap on an offer
// not collected today shows its rewarded ad; the final button claims the final reward once. The
// popup reads the collected kinds from AdsManager at every refresh and refreshes while shown on
// every change of the record and at the day change.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "tables/registry/Ads.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class AdsRewardSlot : public engine::Component {
 public:
  TableManager::Ads::AdsRewardType m_eRewardType = TableManager::Ads::AdsRewardType::ADReward1;
  engine::Ref<LocalizeString> m_title, m_rewardText;
  engine::Ref<AtlasImage> m_rewardIcon;
  engine::Ref<engine::SceneObject> m_hide;

  // The kind was collected today.
  bool IsAlready() const;
  void Initialize();
  // Shows the kind's rewarded ad, unless it was collected today.
  void OnClick();
};

class AdsPopup : public PopupBase {
 public:
  static constexpr const char* kTopColor = "#4945FF";
  static constexpr const char* kTopSize = "28";

  engine::Ref<LocalizeString> m_topText;
  engine::Ref<AtlasImage> m_topIcon;
  engine::Ref<engine::ui::Button> m_finalRewardBtn;
  engine::Ref<engine::SceneObject> m_finalRewardDisable;
  std::vector<engine::Ref<AdsRewardSlot>> m_liRewardSlot;

  void Initialize();
  // The final reward: claimed once all four ads are collected and it was not taken today.
  void OnClick();
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
};
