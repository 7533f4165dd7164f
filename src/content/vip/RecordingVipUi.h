#pragma once
// The stand-in for the VIP screens: a popup in the way while `inTheWay` is set, and every opening
// of the VIP reward popup kept in order.

#include <vector>

#include "content/vip/VIPManager.h"

class RecordingVipUi final : public VipUi {
 public:
  bool IsPopupInTheWay() override { return inTheWay; }
  void ShowVipRewardPopup(bool showUnlock) override { shown.push_back(showUnlock); }

  bool inTheWay = false;
  std::vector<bool> shown;  // showUnlock of each opening
};
