#pragma once
// The purchase popup of a furniture set sold in the cash shop: the package's name, description
// and price ("free" at 0), its VIP points first (when the screens show VIP) and then its
// products, a furniture product opening the piece's information when tapped. The buy button
// buys the package through the cash shop's purchase road; on success the purchase is announced
// (the goods come by mail), logged and the premium pass applied, and the popup stays open.

#include <cstdint>
#include <string>

#include "content/shop/CashShopPackage.h"
#include "engine/core/object.h"
#include "model/content/shop/DefineCashShop.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class HousingInfoSlot;
class ScrollContent_HousingInfoSlot;

class HousingSetPurchasePopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/HousingSetPurchaseSlot";

  engine::Ref<LocalizeString> m_title;
  engine::Ref<LocalizeString> m_desc;
  engine::Ref<ScrollContent_HousingInfoSlot> m_scrollContent;
  engine::Ref<LocalizeString> m_price;
  DefineCashShop::CashShopTabType m_tabType = DefineCashShop::CashShopTabType::Null;
  DefineCashShop::CashShopPackageData m_packageData;
  RewardList m_rewardList;

  // Right after the package widget showed the popup on the front layer.
  void InitPopup(DefineCashShop::CashShopTabType tabType,
                 const DefineCashShop::CashShopPackageData& packageData,
                 const RewardList& rewardList);
  void HandleScrollContent(int32_t index, HousingInfoSlot* slot);
  void OnClickPurchase();
  // The success steps after the cash shop's purchase reply, in order; they belong to the
  // purchase, so they run even when the popup has gone meanwhile.
  static void SuccessPurchase(const std::string& packageId, int32_t vipPoint, int32_t premiumId);

  static void Register();
};
