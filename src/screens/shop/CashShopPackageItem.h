#pragma once
// One package of the cash shop's lists, drawn from its package record, the tab it is shown on and
// the list's layout: picture and its place, background, badge, bonus stars, name, description,
// price, purchases left, sold-out mark, sale countdown, free-package dot and up to four product
// slots (pooled "CashShopProductItem" slots of the cash shop bundle). Its buy button opens the
// purchase popup with the package's products, or the housing set popup for a furniture set.
//
// Every bind sets every part, so a recycled row never keeps another package's look; a template
// without a part skips that part's step. The growth-step, skin and subscription widgets derive
// from it and change some steps.

#include <cstdint>
#include <string>
#include <vector>

#include "content/shop/CashShopPackage.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/content/shop/DefineCashShop.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class CashShopPackageItem : public engine::Component {
 public:
  using TabType = DefineCashShop::CashShopTabType;
  using DrawType = DefineCashShop::CashShopDrawType;

  // The most product slots outside the Limited tab (which shows up to four).
  static constexpr int32_t PRODUCT_MAX_COUNT = 3;
  static constexpr int32_t kLimitedProductMax = 4;
  static constexpr int kProductFontSize = 32;

  engine::Ref<AtlasImage> m_backGroundImage;
  engine::Ref<AtlasImage> m_mainImage;
  engine::Ref<AtlasImage> m_badgeImage;
  engine::Ref<AtlasImage> m_bonusImage;
  engine::Ref<LocalizeString> m_badgeText;
  engine::Ref<LocalizeString> m_bonusAmountText;
  engine::Ref<LocalizeString> m_priceText;
  engine::Ref<LocalizeString> m_purchaseCountText;
  engine::Ref<LocalizeString> m_nameText;
  engine::Ref<LocalizeString> m_descText;
  engine::Ref<LocalizeString> m_restTimeText;
  engine::Ref<engine::ui::Text> m_priceText2;
  engine::Ref<engine::SceneObject> m_soldOutObject;
  engine::Ref<engine::SceneObject> m_resetTimeObject;
  engine::Ref<engine::SceneObject> m_productListParent;
  engine::Ref<engine::SceneObject> m_reddot;
  engine::Ref<engine::SceneObject> m_dontOwnerObject;

  DefineCashShop::CashShopPackageData m_cashShopPackageData;
  TabType m_tabType = TabType::Null;
  DrawType m_drawType = DrawType::Null;
  RewardList m_productRewardDataList;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_productItemObjectList;

  // Binds and shows the package.
  virtual void InitializePackageItem(const DefineCashShop::CashShopPackageData& shopPackage,
                                     TabType tabType, DrawType drawType);
  virtual void SetDesc(const std::string& desc);
  virtual void SetDontOwnerHero();
  virtual void SetColor();
  virtual void SetBackGroundWidth();
  virtual void SetPrice();
  virtual void SetPrice2();
  virtual void SetSoldOut();
  // The buy button.
  virtual void OnClickPurchase();

  // The picture's place of a "x,y" text; (0, 0) when blank or when it is not two numbers.
  static engine::ui::Vec2 ParseLocation(const std::string& location);
  // The amount of the first star currency reward of a reward text; -1 when there is none.
  static int64_t BonusStars(const std::string& bonusProduct);
  // The package's products followed by its bonus products.
  static RewardList ProductsOf(const DefineCashShop::CashShopPackageData& data);
  // The price shown: "ui_localize_free"'s text for 0, else the store's text of the package once
  // it has one, else the price as an integer.
  static std::string PriceText(const DefineCashShop::CashShopPackageData& data);

 protected:
  void on_disable() override;

  void SetImageShown(const engine::Ref<AtlasImage>& image, bool shown);
  void SetBackGround();

 private:
  void SetLocation();
  void SetBackGroundHeight();
  void SetBadge(const std::string& badge, int32_t percent);
  void SetBonus(const std::string& bonus);
  void SetName(const std::string& name);
  void SetPurchaseCount();
  void SetResetTime();
  void SetReddot();
  void ParserProduct();
  void ShowProductItems();
  void ReturnProductItems();
  engine::Sequence CoResetTime(engine::DateTime end);

  engine::SequenceSlot m_resetTimeSequence;
};

namespace CashShopPackageTemplates {
// Builds every part of the package widget onto `item` on the root; the buy button.
engine::ui::Button* BuildParts(engine::SceneObject& root, CashShopPackageItem* item);
// The product slot's template ("CashShopProductItem", an ItemTableRewardSlot) and the package row
// "UI/Slot/CashShopPackageItem" with every part of the widget.
void Register();
}  // namespace CashShopPackageTemplates
