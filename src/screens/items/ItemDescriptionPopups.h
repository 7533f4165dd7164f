#pragma once
// The item description popups: one item's slot, name and description, and for boxes what they
// hold. Information mode (any slot of the game, and the inventory for an item of Count below 1)
// shows a Check button that only closes; use mode (the inventory's Consumable, Enhance and Event
// items) shows the decomposition button for a Consumable, which opens ItemDecomposePopup.
//   ItemDescriptionPopup        the plain popup;
//   ItemDescriptionFixedPopup   with a box's fixed contents, or a choice box's entries (amount 1);
//   ItemDescriptionRandomPopup  with a random box's possible contents and their chances.
// Each opens with its description scrolled to the top, one frame after its set-up.

#include <cstdint>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/ItemType.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class ItemDescriptionPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_ItemName;
  engine::Ref<LocalizeString> m_ItemDesc;
  engine::Ref<engine::SceneObject> m_Button;
  engine::Ref<LocalizeString> m_ButtonText;
  engine::Ref<ItemInfoSlot> m_ItemBox;
  engine::Ref<engine::ui::ScrollRect> m_descScrollRect;
  ItemType m_eItemType = ItemType::None;
  const TableData::TableData_Item* m_ItemInfo = nullptr;
  bool m_IsInfomation = false;
  engine::SequenceSlot m_ieLateScroll;

  virtual void InitializePopup(ItemType kind, const TableData::TableData_Item* row,
                               bool isInformation);
  // The kind read from the row's Type.
  void InitializePopup(const TableData::TableData_Item* row, bool isInformation);
  // Closes; in use mode then opens the decomposition of the item.
  void OnConfirm();
  void SetButtonText(const std::string& key);
  void OnExit() override;

 private:
  engine::Sequence CoLateScrollRectRefresh();
};

class ItemDescriptionFixedPopup : public ItemDescriptionPopup {
 public:
  engine::Ref<ScrollContent_StageReward> m_ScrollContent;
  RewardList liRewards;

  using ItemDescriptionPopup::InitializePopup;
  void InitializePopup(ItemType kind, const TableData::TableData_Item* row,
                       bool isInformation) override;
  void InitializeData(ItemType kind);
  void InitializeScroll();
  void HandlerScrollContent(int32_t index, ItemTableRewardSlot* slot);
};

class ItemDescriptionRandomPopup : public ItemDescriptionPopup {
 public:
  engine::Ref<ScrollContent_RandomItemSlot> m_ScrollContent;
  RewardList liRewards;
  std::vector<float> percents;

  using ItemDescriptionPopup::InitializePopup;
  void InitializePopup(ItemType kind, const TableData::TableData_Item* row,
                       bool isInformation) override;
  void InitializeData(ItemType kind);
  void InitializePercents();
  void InitializeScroll();
  void HandlerScrollContent(int32_t index, RandomItemSlot* slot);
};

namespace ItemDescriptionPopups {

// What a description lists: a choice box's entries as rewards of amount 1 (items, or heroes of
// their starting grade), any other kind its Containments as a reward text.
RewardList ListedRewards(ItemType kind, const TableData::TableData_Item& row);

// Registers the three popups and answers the slots' requests ("kind,id,info" or "kind,id,use").
// The lists' rows are the reward popup's and the random box popup's (RewardPopup::Register,
// ItemUsePopups::Register).
void Register();

}  // namespace ItemDescriptionPopups
