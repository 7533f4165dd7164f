#pragma once
// The purchase popup of a furniture set sold in the cash shop: it keeps the tab, the package and
// its products it was opened for. The set's own drawing and purchase come with the housing shop.

#include "content/shop/CashShopPackage.h"
#include "model/content/shop/DefineCashShop.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"

class HousingSetPurchasePopup : public PopupBase {
 public:
  DefineCashShop::CashShopTabType m_tabType = DefineCashShop::CashShopTabType::Null;
  DefineCashShop::CashShopPackageData m_packageData;
  RewardList m_rewardList;

  // Right after the package widget showed the popup on the front layer.
  void InitPopup(DefineCashShop::CashShopTabType tabType,
                 const DefineCashShop::CashShopPackageData& packageData,
                 const RewardList& rewardList);

  static void Register();
};
