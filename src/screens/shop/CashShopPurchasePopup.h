#pragma once
// The confirmation of a cash-shop package bought from the shop's package list: what the package
// gives (four rewards a row), its name, second description and purchase-limit line, and the buy
// button. A paid package the store sells is checked with the game server first (CashShop/Check);
// once allowed, the popup closes and the store's payment runs, whose token goes with the
// purchase (CashShop/Purchase). A free package is bought at once with an empty token. A paid
// package the store does not sell is refused on the spot: nothing is sent, nothing bought.
//
// The purchase's success, shared by every cash-shop popup (CashShopPurchaseSteps::Announce): the
// purchase event, the VIP points, the new-hero notification, the mail flag and its red dots (the
// goods arrive by mail), the mail toast and the buy sound.

#include <cstdint>
#include <string>

#include "content/shop/CashShopPackage.h"
#include "engine/ui/controls.h"
#include "model/content/shop/DefineCashShop.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

namespace CashShopPurchaseSteps {

inline constexpr const char* kMailToast = "Toast_CashShop_SendMail";
inline constexpr float kMailToastSeconds = 3.0f;

// The first six success steps, in order: CashShopManager::OnPurchaseEvent, the account's VIP
// points, HeroManager::OnShowNewHero(-1), the new-mail flag with the MAIL red dots, the mail
// toast and Effect_Buy.
void Announce(const std::string& packageId, int32_t vipPoint);
// Every success step of a paid purchase: Announce, the store purchase's event log and the premium
// pass the package unlocked. Kept purchases sent again and completed pending payments take them
// too (DefineCashShop::UnattendedPurchaseGranted).
void Succeeded(const std::string& packageId, int32_t vipPoint, int32_t premiumId);

}  // namespace CashShopPurchaseSteps

class CashShopPurchasePopup : public PopupBase {
 public:
  using TabType = DefineCashShop::CashShopTabType;

  static constexpr const char* kRewardRow = "UI/Slot/CashShopPurchaseRewardSlot";
  // Rewards side by side in one row of the list.
  static constexpr int32_t kRewardsPerRow = 4;

  engine::Ref<ScrollContent_StageReward> m_scrollContent;
  engine::Ref<LocalizeString> m_popupNameText;
  engine::Ref<LocalizeString> m_popupSubDesc;
  engine::Ref<LocalizeString> m_purchaseCountText;
  engine::Ref<engine::ui::RectTransform> m_scrollRect;
  engine::ui::Vec2 m_defaultSize;
  RewardList m_rewardDataList;
  DefineCashShop::CashShopPackageData m_cashShopPackageData;
  TabType m_currTab = TabType::Null;

  // Right after the package widget showed the popup on the front layer.
  void InitializePopup(TabType tabType, const DefineCashShop::CashShopPackageData& data,
                       const RewardList& rewardDataList);
  // The buy button.
  void OnPurchaseRequest();
  // The eight success steps: CashShopPurchaseSteps::Announce, the analytics log of the purchase
  // and the premium pass (below 1 for none).
  void SuccessPurchase(const std::string& packageid, int32_t vippoint, int32_t premiumid);
  // Hides the popup with the back sound.
  void OnExit() override;

  // The title key of a tab; none for Growth, Special and Null, whose title stays as it was.
  static const char* TitleKey(TabType tabType);

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void HandleRewardRow(int32_t index, ItemTableRewardSlot* slot);
  void SetPurchaseCount();
};
