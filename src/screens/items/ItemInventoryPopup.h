#pragma once
// The bag: one recycled list of item slots under the tabs All, Equipment, Item and Furniture,
// showing the item stacks in the inventory's order, the unworn equipment grouped into identical
// pieces, and the furniture held. A slot's tap opens its popup (the slot routes by kind). While
// shown, every inventory change marks the list, and it is rebuilt once at the end of the frame
// (the equipment groups again, the rows refilled without scrolling), however many changes came.
// Closing refreshes the inventory's red dot.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/enum.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "tables/Helper_Equipment.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

#define ZK_ENUM_ItemInventoryType(X) X(ALL, 0) X(EQUIPMENT, 1) X(ITEM, 2) X(FURNITURE, 3) X(End, 4)
ENGINE_ENUM(ItemInventoryType, int32_t, ZK_ENUM_ItemInventoryType)

class ItemInventoryPopup : public PopupBase {
 public:
  static constexpr const char* kRowTemplate = "UI/Slot/ItemInfoSlot";
  // HousingManager's storage groups (stored furniture grouped by table id, level, experience and
  // lock); none until start-up installs it.
  static inline engine::Hook<std::vector<HousingObjSet>()> FurnitureSets{
      "ItemInventoryPopup::FurnitureSets"};

  engine::Ref<engine::ui::Toggle> m_Toggle_All;
  engine::Ref<engine::ui::Toggle> m_Toggle_Item;
  engine::Ref<engine::ui::Toggle> m_Toggle_Equipment;
  engine::Ref<engine::ui::Toggle> m_Toggle_Furniture;
  engine::Ref<ScrollContent_ItemInfoSlot> m_ScrollContent;
  engine::Ref<engine::SceneObject> m_emptyText;
  ItemInventoryType m_eInventoryType = ItemInventoryType::ALL;
  std::vector<EquipSetItem> m_liEquipSetItem;
  std::vector<HousingObjSet> m_liFurnitureSet;
  int32_t nEquipArrayIndex = 0;
  int32_t nFurnitureArrayIndex = 0;

  // The rebuilds of the list since the popup was made (one per refresh), for the bag's cost.
  int32_t m_nRebuildCount = 0;

  // The opener's set-up: the tab, the groups, the toggles, the list on its first row.
  void InitializeInventory(ItemInventoryType type);
  // The unworn pieces grouped and sorted by grade, level, part and sub-type, each descending.
  void GetEquipSetItem();
  void InitializeToggle();
  // The rows of the tab; the empty text exactly when there are none.
  void InitializeScrollContent(bool scrollToTop);
  int32_t RowCount() const;
  // Only a toggle switched on acts: the tab is shown from its first row.
  void CallbackToggle(bool on, ItemInventoryType type);
  void HandlerInventoryUpdate(int32_t index, ItemInfoSlot* slot);
  // Marks the list for a rebuild at the end of the frame.
  void HandlerChangeItem();
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
  void on_late_update() override;

 private:
  engine::ui::Toggle* ToggleOf(ItemInventoryType type) const;
  bool m_bDirty = false;
};
