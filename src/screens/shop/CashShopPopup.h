#pragma once
// The cash shop: a row of categories, a row of tabs per category, the banner, the gold and star
// bar, the VIP widget and one package list. For the tab shown it takes the tab's packages on sale,
// applies what the player bought, drops the packages sold out for good, picks the list layout
// from the first package and fills the list with package widgets (or the three subscription
// cards). It rebuilds itself when a package's sale ends, when the cash shop manager reports a
// reset and after each purchase.
//
// CashShopIcon is a category or tab button; RefundPopup is the refund notice with the links to the
// terms of service and the privacy policy.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/shop/CashShopPackage.h"
#include "engine/base/datetime.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/content/shop/DefineCashShop.h"
#include "screens/shop/CashShopPackageItem.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class CashShopBanner;

class ScrollContent_CashShopPackageItem : public ScrollContent<CashShopPackageItem> {};

// A category or tab button: selected, its images and labels take the select colours and the
// objects that mark the selection show; unselected, both take the unselect colour and the marks
// hide.
class CashShopIcon : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::Image>> m_atlasImages;
  std::vector<engine::Ref<LocalizeString>> m_texts;
  std::vector<engine::Ref<engine::SceneObject>> m_unSelectDisabled;
  engine::Color m_imageSelectColor{1, 1, 1, 1};
  engine::Color m_textSelectColor{1, 1, 1, 1};
  engine::Color m_unSelectColor{0.5f, 0.5f, 0.5f, 1};

  void Select();
  void UnSelect();

 private:
  void Paint(engine::Color image, engine::Color text, bool marked);
};

class CashShopPopup : public PopupBase {
 public:
  using TabType = DefineCashShop::CashShopTabType;
  using CategoryType = DefineCashShop::CashShopCategoryType;
  using DrawType = DefineCashShop::CashShopDrawType;
  using PackageList = std::vector<DefineCashShop::CashShopPackageData>;

  static constexpr int32_t kCategoryCount = 4;
  static constexpr int32_t kTabCount = 12;
  static constexpr int32_t kSubscriptionCards = 3;
  // The row templates of the lists: the plain, new and beginner rows of the 3N list, the plain and
  // new rows of the 1HN list, the plain row of the 1N list and the growth step.
  static constexpr const char* kRow3N = "UI/Slot/CashShopPackageItem3N";
  static constexpr const char* kRow3NNew = "UI/Slot/CashShopPackageItem3N_New";
  static constexpr const char* kRow3NBeginner = "UI/Slot/CashShopPackageItem3N_Beginner";
  static constexpr const char* kRow1HN = "UI/Slot/CashShopPackageItem1HN";
  static constexpr const char* kRow1HNNew = "UI/Slot/CashShopPackageItem1HN_New";
  static constexpr const char* kRow1N = "UI/Slot/CashShopPackageItem";
  static constexpr const char* kRowGrowth = "UI/Slot/CashShopPackageItemGrowth";

  engine::Ref<CurrencyTopWindow> m_currencyTopWindow;
  engine::Ref<CashShopBanner> m_banner;
  engine::Ref<ScrollContent_CashShopPackageItem> m_scrollContentVertical1N;
  engine::Ref<ScrollContent_CashShopPackageItem> m_scrollContentVertical1HN;
  engine::Ref<ScrollContent_CashShopPackageItem> m_scrollContentVertical1N_Growth;
  engine::Ref<ScrollContent_CashShopPackageItem> m_scrollContentVertical3N;
  std::string m_cashShopPackageItem3N = kRow3N;
  std::string m_cashShopPackageItemNew3N = kRow3NNew;
  std::string m_cashShopPackageItemBeginner3N = kRow3NBeginner;
  std::string m_cashShopPackageItem1HN = kRow1HN;
  std::string m_cashShopPackageItemNew1HN = kRow1HNNew;
  engine::Ref<engine::SceneObject> m_cashShopSubjectParent;
  // 0 the "normal" card, 1 the "premium" card, 2 any other kind.
  std::array<engine::Ref<CashShopPackageItem>, kSubscriptionCards> m_cashShopSubjects;
  std::array<engine::Ref<CashShopIcon>, kCategoryCount> m_cashShopMainCategoryIcons;
  std::array<engine::Ref<engine::SceneObject>, kCategoryCount> m_cashShopSubCategorys;
  std::array<engine::Ref<CashShopIcon>, kTabCount> m_cashShopIcons;
  engine::Ref<engine::SceneObject> m_vipObject;

  engine::Ref<ScrollContent_CashShopPackageItem> m_currScrollContent;
  DrawType m_drawType = DrawType::Null;
  CategoryType m_currCategoryType = CategoryType::Null;
  TabType m_currTab = TabType::Null;
  PackageList m_currPackageData;

  // The entry after the popup is shown.
  void InitializePopup(CategoryType select, TabType tabType);
  void OnClickCategoryChange(int32_t categoryType);
  void OnClickTabChange(int32_t tabType);
  // The shown category: nothing; another is stored and, from Pumpkin to Skin, shows its default
  // tab.
  void CategoryChange(CategoryType categoryType);
  // Stores the category and switches to the tab when either differs from the shown one.
  void CategoryChange(CategoryType categoryType, TabType tabType);
  // The shown tab: nothing. The Growth tab switches only once the growth pass's state arrived.
  void TabChange(TabType tabType);
  void UpdatePage();
  void OnClickShowVipInfo();
  void OnClickShowRefund();
  // Back or close: the deferred windows are dropped, and the popup closes behind the page wipe.
  void OnExit() override;

  void HandleRefreshShop() { UpdatePage(); }
  // A purchase of the shown tab enters the history, then the notice shows and the page rebuilds.
  void HandleItemPurchaseSuccess(const std::string& packageId);
  void HandleScrollContent(int32_t index, CashShopPackageItem* obj);

  // The tab a category opens on; none for Null.
  static std::optional<TabType> DefaultTab(CategoryType category);
  // The packages of the tab at server time `now` as the page shows them: the growth pass's steps
  // on Growth, nothing on Special and Null; else the tab's packages on sale with the purchase
  // history and the first-purchase contents applied, those sold out for good dropped.
  // `refreshSeconds` becomes the seconds to the nearest sale end of the packages kept, none when
  // no package on sale is kept (or on Growth, Special and Null).
  static PackageList PackageData(TabType tab, engine::DateTime now,
                                 std::optional<double>* refreshSeconds = nullptr);
  // The layout of the packages: `current` without packages, DrawGrow1N on Growth, else the first
  // package's arrangement.
  static DrawType DrawTypeOf(TabType tab, const PackageList& packages, DrawType current);
  // The subscription card of a package kind: "premium" 1, "normal" 0, any other 2.
  static int32_t SubscriptionCard(std::string_view packageKind);

  // Shows the shop on the Front layer and opens it on the category and tab; false when the shop
  // has no window.
  static bool Open(CategoryType select, TabType tabType);
  static void Register();

 protected:
  // Leaving: the row handler and both manager events dropped, OnExitPage raised, the refresh
  // timer stopped.
  void OnLeave() override;

 private:
  void ApplyTab(TabType tabType);
  void UpdateTabButtons();
  void UpdateCurrentPackageData();
  void UpdateDrawType();
  void UpdateButtons();
  void UpdateScrollContent();
  void UpdateSubscriptionCards();
  void RemoveRowHandlers();
  std::array<ScrollContent_CashShopPackageItem*, 4> Lists() const;
  // The growth list's row of the pass's first step not yet received; 0 when the pass was not
  // bought.
  static int32_t GrowthScrollIndex();
  engine::Sequence CoRefresh(float seconds);

  engine::SequenceSlot m_refresh;
};

// The refund notice: its two links open the terms of service and the privacy policy pages that
// the gate delivered.
class RefundPopup : public PopupBase {
 public:
  void OnExit() override;
  void OnClickOpenTermsOfService();
  void OnClickOpenPrivacyPolicy();

  // The address to open: only an absolute http or https address; none for any other text.
  static std::optional<std::string> OpenableAddress(std::string_view address);

  static void Register();

 protected:
  void OnEnter() override;
};
