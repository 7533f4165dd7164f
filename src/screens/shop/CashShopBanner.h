#pragma once
// The cash shop's banner area: each tab's banner ("DailyBanner" ... "SkinBanner", the cash shop
// bundle's template of that name, else the one built in) with its reset or end countdown kept
// current every frame while the area is shown; and the growth pass's banner, which shows the
// pass's price and description and sells it.

#include <cstdint>
#include <string>

#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/content/shop/DefineCashShop.h"
#include "tables/rows/CashShopTables.h"
#include "ui/widgets/LocalizeString.h"

class CashShopBanner : public engine::Component {
 public:
  using TabType = DefineCashShop::CashShopTabType;

  TabType m_currTab = TabType::Null;
  engine::Ref<engine::SceneObject> m_currBanner;

  // Shows the tab's banner unless it is the one shown: Subscription removes the banner, Special
  // and Null keep the one shown.
  void InitBanner(TabType tab);
  // The countdown labels of the banner shown, written only when their text changes; nothing is
  // computed again while the server clock's whole second is the one last shown.
  void UpdateBannerResetTime();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void UpdateBanner();
  engine::Sequence CoUpdate();

  engine::SequenceSlot m_update;
  // The server second the labels show; below every real second until a banner is drawn.
  int64_t m_shownSecond = INT64_MIN;
};

class CashShopGrowBanner : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> m_button;
  engine::Ref<LocalizeString> m_priceText;
  engine::Ref<engine::SceneObject> m_descParent;
  engine::Ref<LocalizeString> m_descText;

  void InitBanner();
  void UpdateBanner();
  void OnClickGrowPassPurchase();
  // After the pass was bought: the purchase event, the VIP points, Effect_Buy, the premium pass
  // and the button.
  void SuccessPurchase(const std::string& packageid, int32_t vippoint, int32_t premiumid);

  // The growth pass's row: the first CashShopQuest row of the growth state's package.
  static const TableData::TableData_Cashshopquest* PassRow();

 protected:
  void on_enable() override { InitBanner(); }

 private:
  void SetPrice();
  void SetDesc();
  void UpdateButton();
  static bool PassBought();
};

namespace CashShopBannerTemplates {
// The built-in banner of every tab that has one, each with its "PackageResetText" labels (two on
// the beginner banner), the growth banner holding the pass's banner.
void Register();
}  // namespace CashShopBannerTemplates
