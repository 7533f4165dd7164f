/*
 * Keeps a small VIP progress widget in step with the account. Enabling it subscribes to account
 * changes and reward claims and refreshes at once; disabling it unsubscribes. Both events lead to
 * UpdateVip, which reads everything anew from VIPManager, so the widget holds no VIP values of its
 * own.
 */
#include "screens/vip/CashShopVIPInfo.h"

#include <string>

#include "account/AccountManager.h"
#include "content/vip/VIPManager.h"
#include "ui/popups/PopupTemplates.h"

float CashShopVIPInfo::Progress(int32_t p, int32_t b, int32_t t) {
  // A level of no width (a row of 0 up points) would divide by zero: the bar shows full.
  if (t == b) return 1.0f;
  // With a start of 100 and a target of 300, 150 points give 50 / 200 = 0.25. The result isn't
  // clamped here: points below the start give a negative value.
  return static_cast<float>(p - b) / static_cast<float>(t - b);
}

void CashShopVIPInfo::on_enable() {
  // Removing first keeps each handler registered once, even if enabling happens twice without a
  // disable between.
  Unsubscribe();
  AccountManager::OnChangeUserInfo.add(this, &CashShopVIPInfo::HandleChangeUserInfo);
  VIPManager::OnReceiveReward.add(this, &CashShopVIPInfo::HandleReceiveReward);
  UpdateVip();
}

void CashShopVIPInfo::on_disable() { Unsubscribe(); }

void CashShopVIPInfo::Unsubscribe() {
  AccountManager::OnChangeUserInfo.remove(this, &CashShopVIPInfo::HandleChangeUserInfo);
  VIPManager::OnReceiveReward.remove(this, &CashShopVIPInfo::HandleReceiveReward);
}

void CashShopVIPInfo::UpdateVip() {
  SetSliderUI(VIPManager::GetVipPoint());
  SetTextUI();
  UpdateVIP();
}

void CashShopVIPInfo::SetSliderUI(int32_t points) {
  LocalizeString* text = m_vipPointSliderText.get();
  if (!text) return;
  const int32_t target = VIPManager::GetCurrentVipAccPoint();
  const int32_t start = VIPManager::GetPrevVipPoint();
  if (engine::ui::Slider* slider = m_slider.get())
    slider->set_value(Progress(points, start, target));
  // A target of 0 is taken as having no next level, so the text has no points to count towards.
  if (target == 0) {
    text->SetCustomText("MAX");
  } else {
    text->SetCustomText("<color=green>" + std::to_string(points) + "</color>/" +
                        std::to_string(target));
  }
}

void CashShopVIPInfo::SetTextUI() {
  LocalizeString* info = m_vipPointInfoText.get();
  if (!info) return;
  const int32_t level = VIPManager::GetVipLevel();
  // GetVipMaxLevel is used as a count of levels starting at 0: with 16, the top level is 15.
  const bool top = level == VIPManager::GetVipMaxLevel() - 1;
  info->object().set_active(!top);
  if (!top) info->SetLocaleKey("ui_localize_vip_sub_title", {std::to_string(level)});
}

// Differs from UpdateVip only in case: this one sets just the dot, while UpdateVip calls it as its
// last step.
void CashShopVIPInfo::UpdateVIP() {
  if (engine::SceneObject* dot = m_reddot.get())
    dot->set_active(VIPManager::Instance()->GetRewardCount() > 0);
}

CashShopVIPInfo* CashShopVIPInfo::Build(engine::SceneObject& parent) {
  using PopupTemplates::Child;
  engine::SceneObject* root = Child(parent, "VipInfo", {0, 0}, {600, 120});
  // The root stays inactive until all references are set, so that the refresh in on_enable finds
  // the slider, texts and dot in place.
  root->set_active(false);
  auto* info = root->add_component<CashShopVIPInfo>();
  engine::SceneObject* bar = Child(*root, "Slider", {0, -20}, {500, 30});
  info->m_slider = bar->add_component<engine::ui::Slider>();
  info->m_vipPointSliderText = PopupTemplates::Label(*bar, "Text", {0, 0}, {500, 30});
  info->m_vipPointInfoText = PopupTemplates::Label(*root, "Level", {0, 30}, {500, 40});
  engine::SceneObject* dot = Child(*root, "Reddot", {280, 40}, {30, 30});
  dot->add_component<engine::ui::Image>();
  info->m_reddot = dot;
  root->set_active(true);
  return info;
}
