#pragma once
// The special seller's timed offers (CashShopManager's offers, one CashShopInstant row each): the
// common popup shows a fixed bundle and buys it; the select popup shows the bundle's reward groups
// and hands the purchase to CashShopSelectPurchasePopup, where the buyer chooses. Both count down
// to the offer's expiry and close when the manager reports that very offer expired (another
// offer's expiry leaves them open). Register installs the cash shop manager's screen hooks.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/define/ContentRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/CashShopTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// What both seller popups share: the offer and its row, the bonus, price and countdown texts.
class SpecialSellerPopupBase : public PopupBase {
 public:
  static constexpr const char* kTimeKey = "ui_localize_instant_purchase_time_out";

  engine::Ref<LocalizeString> m_bonusPercentText;
  engine::Ref<LocalizeString> m_expireTimeText;
  engine::Ref<LocalizeString> m_priceText;
  const TableData::TableData_Cashshopinstant* m_shopData = nullptr;
  ZKShare::Define::SInstant m_packetData;

  // Closes the popup when the expired offer is the one shown.
  void HandleExpireInstant(ZKShare::Define::SInstant sInstant);

  // The countdown's three parameters: hours, minutes and seconds parts, two digits at least.
  static std::vector<std::string> TimeParams(engine::TimeSpan remain);
  // The PackageProductGroup rows of a package, each with its rewards, in table order (a row
  // without rewards has an empty list).
  static std::vector<std::pair<int32_t, RewardList>> ProductRewards(const std::string& packageId);

 protected:
  // The opening's first two steps: the sound, the expiry binding, the offer and its row (none:
  // nothing more is filled).
  const TableData::TableData_Cashshopinstant* Open(const ZKShare::Define::SInstant& packetData);
  // The bonus and price texts.
  void SetBonusAndPrice();
  void StartCountdown();
  void OnLeave() override;

 private:
  engine::Sequence CoExpireTime(engine::TimeSpan remain);

  engine::SequenceSlot m_countdown;
};

class SpecialSellerPopup : public SpecialSellerPopupBase {
 public:
  static constexpr int32_t kSlotCount = 4;

  std::vector<engine::Ref<ItemTableRewardSlot>> m_itemRewardSlots;
  engine::Ref<LocalizeString> m_popupInfoText;
  engine::Ref<engine::SceneObject> m_layoutGroup;
  RewardList m_rewardList;

  void InitPopup(const ZKShare::Define::SInstant& packetData);
  void OnClickPurchase();
  // The purchase's success: steps 1 to 6, the offer removed, the premium pass, then closed.
  void SuccessPurchase(const std::string& packageid, int32_t vippoint, int32_t premiumid);

  static void Register();

 private:
  void FillRewards();
};

// One group of the select seller: its rewards in a row of item slots.
class SelectItemGroupEntity : public engine::Component {
 public:
  engine::Ref<ScrollContent_ItemInfoSlot> m_scrollContent;
  RewardList m_rewardList;

  void InitEntity(RewardList rewardList);

 protected:
  void on_disable() override;
};

class ScrollContent_SelectItemGroupEntity : public ScrollContent<SelectItemGroupEntity> {};

class SpecialSellerPopup_Select : public SpecialSellerPopupBase {
 public:
  static constexpr int32_t kLabelCount = 6;
  static constexpr const char* kGroupRow = "UI/Slot/SelectItemGroupEntity";

  engine::Ref<ScrollContent_SelectItemGroupEntity> m_scrollContent;
  engine::Ref<LocalizeString> m_popupNameText;
  engine::Ref<LocalizeString> m_popupInfoText;
  engine::Ref<LocalizeString> m_popupSubInfoText;
  engine::Ref<engine::ui::Image> m_bg;
  std::vector<engine::Ref<LocalizeString>> m_propertyTexts;
  std::vector<engine::Ref<LocalizeString>> m_nameTexts;
  std::vector<engine::Ref<engine::ui::Button>> m_buttons;
  std::map<int32_t, RewardList> m_rewardDic;
  RewardList m_rewardList;
  std::vector<int32_t> m_groupIdList;

  void InitPopup(const ZKShare::Define::SInstant& packetData);
  // Shows the select purchase popup for the offer with the row's VIP points.
  void OnClickPurchase();
  // Opens the hero book when reward `index` of the flat list is a hero.
  void OnClickShowHeroBook(int32_t index);

  static void Register();

 protected:
  void OnLeave() override;

 private:
  void BuildGroups();
  void SetBackground();
  void SetRewardLabels();
  void HandleGroupRow(int32_t index, SelectItemGroupEntity* entity);
};

namespace SpecialSellerScreens {
// Registers both seller popups, the select purchase popup and their rows, and installs the cash
// shop manager's hooks: the offer's popup, whether the screen is free for it, the scene's name.
void Register();
// Whether a special-seller offer is up: a new offer still waits for its popup, or a seller popup
// is shown.
bool OfferPending();
}  // namespace SpecialSellerScreens
