#pragma once
// The confirmation of a content shop's reset: the price in STAR (or the free texts below 1), the
// player's STAR, the cost white when it can be paid and red when not. The reset is sent without a
// check of the STAR: the server refuses what the player cannot pay.

#include "model/content/shop/DefineContentShop.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class ContentShopResetPopup : public PopupBase {
 public:
  static constexpr const char* kFreeInfo = "ui_localize_contentshop_Refresh_free";
  static constexpr const char* kFree = "ui_localize_free";
  static constexpr const char* kPaidInfo = "ui_localize_contentshop_Refresh";
  static constexpr const char* kBuy = "ui_localize_buy";

  engine::Ref<LocalizeString> m_popupInfoText;
  engine::Ref<LocalizeString> m_playerCurrencyText;
  engine::Ref<LocalizeString> m_costCurrencyText;
  engine::Ref<LocalizeString> m_purchaseText;
  DefineContentShop::ContentShopCategoryType m_contentShopCategoryType =
      DefineContentShop::ContentShopCategoryType::Null;

  void InitializePopup(DefineContentShop::ContentShopCategoryType contentShopType);
  // Sends the reset of the kept shop, then closes.
  void OnClickReset();
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
};
