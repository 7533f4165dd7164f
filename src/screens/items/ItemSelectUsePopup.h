#pragma once
// The choice box popup: an item choice box spreads the boxes held over its entries, any number
// per entry; a hero choice box picks one hero. One ItemSelectEntity row per entry of the box's
// Containments. The choices (entry id to amount, in the order first chosen) are sent with
// Item/Use in its choice text; the popup closes at once and the reward popup shows the gain.
// The choices live while the popup is shown: hiding clears them.

#include <cstdint>
#include <vector>

#include "engine/base/ordered_map.h"
#include "model/ItemType.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"
#include "screens/items/ItemChangeAmount.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiBase.h"

class ItemSelectEntity : public engine::Component {
 public:
  engine::Ref<ItemSelectSlot> m_ItemBox;
  engine::Ref<SelectItemChangeAmountWindow> m_SelectAmountWindow;
  bool m_bIsTypeItem = false;

  // The slot of the id with its glow; an item row shows its counter (nothing announced) and
  // keeps taps off the slot's background, a hero row is picked by a tap and has no counter.
  void InitializeEntity(ItemSelectBoxType type, int32_t index, int32_t id, int32_t amount,
                        int32_t maximum);
  void SetSelectItem(bool glow);
  // The counter's free amount; the glow exactly while the row's own amount is below 1.
  void RefreshEntity(int32_t maximum);
};

class ScrollContent_ItemSelectEntity : public ScrollContent<ItemSelectEntity> {};

class ItemSelectUsePopup : public GuiBase {
 public:
  static constexpr const char* kRowTemplate = "UI/Slot/ItemSelectEntity";

  engine::Ref<ScrollContent_ItemSelectEntity> m_ScrollContent;
  engine::Ref<ItemInfoSlot> m_ItemBox;
  engine::Ref<engine::SceneObject> m_AmountWindow;
  engine::Ref<LocalizeString> m_ItemName;
  engine::Ref<LocalizeString> m_Amount;
  std::vector<int32_t> m_arrReward;
  engine::OrderedMap<int32_t, int32_t> m_dicRewardAmount;
  ItemType m_eItemType = ItemType::None;
  const TableData::TableData_Item* m_TableInfo = nullptr;
  ZKShare::Define::SItem m_UserInfo;
  int32_t m_nSelectIndex = 0;
  int32_t m_nAmount = 0;
  int32_t m_nMaxAmount = 0;

  void InitializePopup(ItemType kind, const TableData::TableData_Item* row);
  void InitializeScroll();
  // "<b><color=white>total</color></b>/held".
  void RefeshAmountText();
  int32_t GetAmount() const;
  int32_t GetIndexAmount(int32_t id) const;
  // Held minus the total chosen.
  int32_t RemainAmount() const { return m_nMaxAmount - GetAmount(); }
  void HandlerScrollContent(int32_t index, ItemSelectEntity* row);
  void HandlerChangeAmount(int32_t index, int32_t id, int32_t amount);
  void HandlerSelectItem(int32_t index, int32_t id);
  void RefreshEntity();
  // Sends the choices and closes at once; nothing without a choice or a held box.
  void OnConfirm();
  void CallbackUseItem(Shared<ZKShare::Define::SProperty> gain);
  void OnExit() override;

  // Registers the popup, its row and its answer to the item slots' request ("kind,id").
  static void Register();

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override;
  void OnDelete() override {}
};
