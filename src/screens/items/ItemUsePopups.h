#pragma once
// The popups that spend held items through Item/Use, each on the front layer with an item counter
// (ItemChangeAmountWindow):
//   ItemUsePopup        uses a number of soul stones, timer, recovery or equipment items; a soul
//                       stone's slider shows the progress towards one use;
//   ItemFixedPopup      opens fixed boxes, listing what the chosen number of boxes gives;
//   ItemRandomPopup     opens random boxes, listing the possible contents with their chances;
//   ItemDecomposePopup  turns consumables into what they are made of, the amount stepped or typed.
// Each listens to the counters while shown. The reply closes the popup and opens the reward popup
// on the gain; a failed use leaves the popup open with its amount. The inventory's item slots ask
// for them by name (InfoPopups), which Register answers.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/ItemType.h"
#include "model/define/SProperty.h"
#include "screens/items/ItemChangeAmount.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class ItemUsePopup : public PopupBase {
 public:
  // The slider text's colours: below one use, and at it.
  static constexpr const char* kShortColor = "#DA0305";
  static constexpr const char* kReadyColor = "#73EF37";

  engine::Ref<ItemInfoSlot> m_ItemBox;
  engine::Ref<ItemChangeAmountWindow> m_ItemChangeWindow;
  engine::Ref<LocalizeString> m_ItemName;
  engine::Ref<LocalizeString> m_ItemDesc;
  engine::Ref<engine::ui::Slider> m_AmountSilder;
  engine::Ref<LocalizeString> m_SilderText;
  ItemType m_eItemType = ItemType::None;
  const TableData::TableData_Item* m_ItemInfo = nullptr;
  int32_t m_nMaxAmount = 0;
  int32_t m_nAmount = 0;

  void InitializePopup(ItemType kind, const TableData::TableData_Item* row);
  // Sends the use when IsVaildCondition holds, else toasts the not-enough notice for 1 s.
  void OnClickUse();
  // At least 1, held, and at least one use (the row's Count).
  bool IsVaildCondition() const;
  // Closes, shows the gain, then announces each new hero in order.
  void CallbackUseItem(Shared<ZKShare::Define::SProperty> gain);
  void HandlerChangeAmount(int32_t amount, int32_t maximum);
  void OnExit() override;

 protected:
  void OnEnter() override;
  void OnLeave() override;
};

// The fixed and random box popups: the box, its counter and its contents list of rows R.
template <class R>
class ItemBoxPopupBase : public PopupBase {
 public:
  engine::Ref<ItemChangeAmountWindow> m_amountWindow;
  engine::Ref<ItemInfoSlot> m_itemInfoSlot;
  engine::Ref<ScrollContent<R>> m_scrollContent;
  engine::Ref<LocalizeString> m_itemName;
  engine::Ref<LocalizeString> m_description;
  const TableData::TableData_Item* itemInfo = nullptr;
  RewardList rewardInfo;

  // Sends the counter's amount, unchecked.
  void OnClick_UseItem();
  // Closes and shows the gain.
  void CallbackUseItem(Shared<ZKShare::Define::SProperty> gain);
  // A fixed box's list shows its contents times the amount.
  void OnChangeValueEvent(int32_t amount, int32_t maximum);
  void InitializeScroll();
  void OnExit() override;

 protected:
  // The row's contents, the slot, the counter, the texts and the list on the first row.
  void InitializeBox(const TableData::TableData_Item* row);
  void OnEnter() override;
  void OnLeave() override;
};

class ItemFixedPopup : public ItemBoxPopupBase<ItemTableRewardSlot> {
 public:
  void InitializePopup(const TableData::TableData_Item* row);
  void HandlerScrollContent(int32_t index, ItemTableRewardSlot* slot);
};

class ItemRandomPopup : public ItemBoxPopupBase<RandomItemSlot> {
 public:
  std::vector<float> percents;

  void InitializePopup(const TableData::TableData_Item* row);
  // One chance per reward (TableData::ItemRandomPercents).
  void SetPercents();
  void HandlerScrollContent(int32_t index, RandomItemSlot* slot);
};

class ItemDecomposePopup : public PopupBase {
 public:
  engine::Ref<ItemChangeAmountWindow> m_ChangeAmountWindow;
  engine::Ref<ItemInfoSlot> m_ItemBox;
  engine::Ref<ItemTableRewardSlot> m_AssetSlot;
  engine::Ref<ItemDecomposeInputWindow> m_DecomposeInputWindow;
  ItemType m_eItemType = ItemType::None;
  const TableData::TableData_Item* m_ItemInfo = nullptr;
  int32_t m_nMaxAmount = 0;
  int32_t m_nAmount = 0;

  void InitializePopup(ItemType kind, const TableData::TableData_Item* row);
  // The first reward of the row's contents in the asset slot (hidden without one).
  void SetReturnAsset();
  // Nothing for an amount of 0 or less.
  void OnClickDecompose();
  // Opens the typed-amount panel; the number typed goes to the counter as a value.
  void OnClickCustomAmountBtn();
  void CallbackDecomposeItem(Shared<ZKShare::Define::SProperty> gain);
  void HandlerChangeAmount(int32_t amount, int32_t maximum);
  // Closes the typed-amount panel when it is open, else the popup.
  void OnExit() override;

 protected:
  void OnEnter() override;
  void OnLeave() override;
};

namespace ItemUsePopups {

inline constexpr const char* kRandomRow = "UI/Slot/RandomItemSlot";

// Registers the four popups' templates and windows and answers the item slots' requests for them
// (the arguments "kind,id" or "id"). The fixed box's rows are the reward popup's table-reward rows
// (RewardPopup::Register).
void Register();

}  // namespace ItemUsePopups
