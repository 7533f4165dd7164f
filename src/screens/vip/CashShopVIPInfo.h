#pragma once
// The cash shop's VIP widget: the progress bar from the current level's start to the next level's
// points, the level line (hidden at the top level) and a dot while a VIP reward can be claimed. It
// refreshes on every account change and after every claim while shown.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/controls.h"
#include "ui/widgets/LocalizeString.h"

class CashShopVIPInfo : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> m_slider;
  engine::Ref<LocalizeString> m_vipPointSliderText;
  engine::Ref<LocalizeString> m_vipPointInfoText;
  engine::Ref<engine::SceneObject> m_reddot;

  void UpdateVip();
  void HandleChangeUserInfo() { UpdateVip(); }
  void HandleReceiveReward() { UpdateVip(); }

  // The bar's value for points p between the level's start b and the next level's points t; a
  // level of no width (t equal to b) shows the bar full.
  static float Progress(int32_t p, int32_t b, int32_t t);

  // A widget of 600 x 120 on the parent: bar, its text, the level line and the dot.
  static CashShopVIPInfo* Build(engine::SceneObject& parent);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void SetSliderUI(int32_t points);
  void SetTextUI();
  void UpdateVIP();
  void Unsubscribe();
};
