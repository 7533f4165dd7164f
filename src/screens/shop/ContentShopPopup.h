#pragma once
// The content shop screen: one of the six content shops at a time, with the buttons of the
// unlocked shops, the shop's title, the shopkeeper's text (or the unlock requirement), the
// countdown to the next reset, the shop's currencies in the top bar and the stock in a recycled
// list. It rebuilds on the manager's reset and purchase notifications and re-enters the shops by
// itself one second after the shop's reset boundary.
//
// ContentShopItem is one stock line; ContentShopPurchasePopup shows the goods and buys them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/content/shop/DefineContentShop.h"
#include "screens/shop/CashShopPopup.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class ContentShopItem : public engine::Component {
 public:
  static constexpr const char* kBadgeFormat = "<color=white>{0}%</color>\nOFF";

  engine::Ref<engine::SceneObject> m_priceParent;
  engine::Ref<AtlasImage> m_priceImage;
  engine::Ref<LocalizeString> m_priceText;
  engine::Ref<AtlasImage> m_badgeImage;
  engine::Ref<LocalizeString> m_badgeText;
  engine::Ref<ItemTableRewardSlot> m_itemSlot;
  engine::Ref<engine::SceneObject> m_soldOutObject;
  engine::Ref<engine::SceneObject> m_reddotObject;

  int32_t m_salePercent = 0;
  bool m_isSoldOut = false;
  std::optional<DefineContentShop::ContentPackageShopData> m_contentPackageShopData;
  Rewards m_reward;
  int64_t m_priceValue = 0;

  void InitializeItem(const DefineContentShop::ContentPackageShopData& line, bool isSoldOut);
  // Opens the purchase popup; nothing when sold out.
  void OnClickItem();

  // The goods of a line: an equipment piece, `itemCount` of an item or of a currency; only the
  // kind for any other wealth.
  static Rewards RewardOf(const DefineContentShop::ContentPackageShopData& line);
  // A price as shown: shortened for GOLD, with thousands separators for the other currencies.
  static std::string PriceText(ZKShare::Define::Currency currency, int64_t price);
  // The badge's text: the key upper-cased as a text key with percent 0, else the percent and OFF.
  static std::string BadgeText(const std::string& key, int32_t percent);
  // Whether the offered piece is better for the campaign troop: the last own troop hero of the
  // piece's class decides (no gear, no piece in that slot and class, or a lower grade there).
  static bool EquipmentDot(const TableData::TableData_Equipment& offered);

 private:
  void SetPrice();
  void SetBadge();
  void SetSoldOut();
  void SetReddot();
};

class ScrollContent_ContentShopItem : public ScrollContent<ContentShopItem> {};

class ContentShopPopup : public PopupBase {
 public:
  using Category = DefineContentShop::ContentShopCategoryType;
  enum class INFO_TYPE : int32_t { NORMAL = 0, REQUIRE = 1 };
  static constexpr int32_t kCategoryCount = 6;
  static constexpr int32_t kLinesPerShelf = 4;
  static constexpr const char* kRequireInfo = "ui_localize_contentshop_info2";

  engine::Ref<CurrencyTopWindow> m_currencyTopWindow;
  engine::Ref<LocalizeString> m_shopTitleText;
  engine::Ref<LocalizeString> m_shopInfoText;
  engine::Ref<LocalizeString> m_shopResetTimeText;
  engine::Ref<ScrollContent_ContentShopItem> m_scrollContent;
  engine::Ref<engine::SceneObject> m_stickGridLayoutParent;
  std::string m_stickTemplate;
  std::array<engine::Ref<CashShopIcon>, kCategoryCount> m_categoryButtons;
  engine::Ref<engine::SceneObject> m_categoryScrollRect;
  float m_minSizeWidth = 0.0f;
  engine::ui::Vec2 m_sizeDelta{180, 90};

  Category m_currCategoryType = Category::Null;
  std::vector<engine::Ref<engine::SceneObject>> m_stickObjectList;
  INFO_TYPE m_infoType = INFO_TYPE::NORMAL;

  void InitializePopup(Category select);
  void ChangeCategory(Category categoryType);
  void OnClickChangeCategory(int32_t categoryType) {
    ChangeCategory(static_cast<Category>(categoryType));
  }
  void OnClickSwapInfo();
  void OnClickReset();
  void HandleRefreshPage() { UpdatePage(); }
  void HandleScrollContent(int32_t index, ContentShopItem* item);
  void UpdatePage();
  // Back or close: the screen hides behind the page wipe.
  void OnExit() override;

  // The lines of the shown shop (the manager's list).
  const std::vector<DefineContentShop::ContentPackageShopData>& Lines() const;
  // Shelves for a list of `lines` lines: one per full four from four lines on.
  static int32_t ShelfCount(int32_t lines);
  // The currencies of a UseCurrency text "[GOLD,STAR]": each part upper-cased, GOLD when unknown.
  static std::vector<ZKShare::Define::Currency> UseCurrencies(std::string_view useCurrency);
  // The quest group ids of a RequireQuestGroupId text, blanks, quotes and brackets removed.
  static std::vector<std::string> RequireGroups(std::string_view requireQuestGroupId);
  static const char* TitleKey(Category category);
  static const char* InfoKey(Category category);
  static const char* VoiceKey(Category category);
  // The parameter of the requirement text of a StageClear quest group: the tower floor of a
  // battle id above 20000, else the stage's map point name; none when a row is missing or the
  // group is of another kind.
  static std::optional<std::string> RequireStageText(const std::string& questGroupId);

  // Shows the screen on the Front layer on the category; false when it has no window.
  static bool Open(Category select);
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void Bind();
  void Unbind();
  engine::Connection m_scrollSound;
  void SetHideCategory();
  void UpdateTopBar();
  void UpdateShelves();
  void UpdateInfoText();
  void UpdateResetTime();
  engine::Sequence CoRefreshShop();
  engine::Sequence CoResetTime();

  engine::SequenceSlot m_refreshShop;
  engine::SequenceSlot m_resetTime;
  // The server second the countdown shows; below every real second until a page is built.
  int64_t m_shownSecond = INT64_MIN;
};

class ContentShopPurchasePopup : public PopupBase {
 public:
  static constexpr const char* kAskKey = "ui_localize_shop_item_purchase_desc";

  engine::Ref<LocalizeString> m_itemNameText;
  engine::Ref<LocalizeString> m_itemInfoText;
  engine::Ref<LocalizeString> m_itemOwnText;
  engine::Ref<LocalizeString> m_itemOwnCountText;
  engine::Ref<AtlasImage> m_costCurrencyImage;
  engine::Ref<LocalizeString> m_costCurrencyText;
  engine::Ref<ItemTableRewardSlot> m_itemTableRewardSlot;
  engine::Ref<engine::ui::ScrollRect> m_infoScrollRect;

  Rewards m_reward;
  ZKShare::Define::Currency m_currencyType = ZKShare::Define::Currency::GOLD;
  int64_t m_payValue = 0;
  std::optional<DefineContentShop::ContentPackageShopData> m_contentPackageShopData;

  void InitializePopup(const DefineContentShop::ContentPackageShopData& line, const Rewards& reward,
                       ZKShare::Define::Currency currencyType, int64_t payValue);
  void OnClickExit();
  // Too little currency: a toast and the popup closes. STAR asks first; others buy at once.
  void OnClickPurchase();
  void Purchase();

  static void Register();

 private:
  // One frame after the info text is set, its scroll view goes back to the top.
  engine::Sequence CoScrollInfoTop();
  engine::SequenceSlot m_infoScroll;

 protected:
  void OnEnter() override;
};
