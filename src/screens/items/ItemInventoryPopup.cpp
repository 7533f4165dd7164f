/*
 * Builds the bag window and fills its recycled list from three sources laid end to end: the item
 * list, read live from ItemManager, then equipment groups and furniture sets held as copies in the
 * popup. OnEnter binds the row callback and the change signal before InitializeInventory gathers
 * the copies, sets the toggles and lays out the rows. The list asks for rows by index alone, so
 * RowCount and HandlerInventoryUpdate must agree on the order and length of the sources for each
 * tab. An inventory change only sets a flag, which on_late_update turns into a refill. OnLeave
 * undoes what OnEnter bound.
 */
#include "screens/items/ItemInventoryPopup.h"

#include <algorithm>
#include <string>

#include "content/items/ItemManager.h"
#include "engine/assets/templates.h"
#include "screens/items/ItemChangeAmount.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

using PopupTemplates::Child;

namespace {

constexpr int32_t kBagRowLength = 5;

void BuildInventory(engine::SceneObject& root) {
  auto* popup = root.add_component<ItemInventoryPopup>();
  engine::SceneObject* frame = ItemAmountTemplates::PopupFrame(root, popup, {960, 1400});
  struct Tab {
    const char* name;
    float x;
    // A pointer to member lets one loop build each tab and store its toggle in the matching popup
    // field.
    engine::Ref<engine::ui::Toggle> ItemInventoryPopup::*field;
    const char* key;
  };
  // Steps of 220 with tabs 200 wide leave gaps of 20.
  for (const Tab& t :
       {Tab{"All", -330, &ItemInventoryPopup::m_Toggle_All, "ui_localize_all"},
        Tab{"Equipment", -110, &ItemInventoryPopup::m_Toggle_Equipment, "ui_localize_equipment"},
        Tab{"Item", 110, &ItemInventoryPopup::m_Toggle_Item, "ui_localize_item"},
        Tab{"Furniture", 330, &ItemInventoryPopup::m_Toggle_Furniture, "ui_localize_furniture"}}) {
    engine::SceneObject* tab = Child(*frame, t.name, {t.x, 560}, {200, 90});
    tab->add_component<engine::ui::Image>();
    popup->*t.field = tab->add_component<engine::ui::Toggle>();
    PopupTemplates::Label(*tab, "Text", {0, 0}, {190, 80})->SetLocaleKey(t.key);
  }
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_ItemInfoSlot>(
      *frame, "Slots", {0, -60}, {900, 1120}, ItemInventoryPopup::kRowTemplate, kBagRowLength);
  LocalizeString* empty = PopupTemplates::Label(*frame, "Empty", {0, 0}, {800, 100});
  empty->SetLocaleKey("ui_localize_inventory_empty");
  popup->m_emptyText = &empty->object();
}

}  // namespace

void ItemInventoryPopup::OnEnter() {
  if (ScrollContent_ItemInfoSlot* list = m_ScrollContent.get()) {
    // Bound before InitializeInventory below, because laying out the list fills its rows through
    // this callback. It holds a Ref, so a call that comes after the popup is gone does nothing.
    list->eventItemUpdate = [self = engine::Ref<ItemInventoryPopup>(this)](int32_t index,
                                                                           ItemInfoSlot* slot) {
      if (ItemInventoryPopup* popup = self.get()) popup->HandlerInventoryUpdate(index, slot);
    };
  }
  // Removing first keeps a repeated OnEnter from registering the handler twice.
  ItemManager::OnChangeItemValue.remove(this, &ItemInventoryPopup::HandlerChangeItem);
  ItemManager::OnChangeItemValue.add(this, &ItemInventoryPopup::HandlerChangeItem);
  // The top menu shows the bag by its key alone: it opens on All.
  InitializeInventory(ItemInventoryType::ALL);
}

void ItemInventoryPopup::OnLeave() {
  if (ScrollContent_ItemInfoSlot* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  ItemManager::OnChangeItemValue.remove(this, &ItemInventoryPopup::HandlerChangeItem);
  // A change still waiting for its rebuild can be dropped, since the next OnEnter gathers
  // everything again.
  m_bDirty = false;
}

// The order matters: the toggles and the row count read the type, and the row count also reads the
// vectors that GetEquipSetItem fills.
void ItemInventoryPopup::InitializeInventory(ItemInventoryType type) {
  m_eInventoryType = type;
  GetEquipSetItem();
  InitializeToggle();
  InitializeScrollContent(true);
}

void ItemInventoryPopup::GetEquipSetItem() {
  m_liEquipSetItem = Helper_Equipment::GetEquipSetItemList();
  // The stable sort keeps the helper's order among groups that compare equal, so they don't swap
  // places from one rebuild to the next.
  std::stable_sort(m_liEquipSetItem.begin(), m_liEquipSetItem.end(),
                   EquipSetItem_Inventory_Comparer_Sort{});
  m_liFurnitureSet = FurnitureSets ? FurnitureSets() : std::vector<HousingObjSet>{};
}

// Null for End and for a toggle that isn't set, so callers test the result.
engine::ui::Toggle* ItemInventoryPopup::ToggleOf(ItemInventoryType type) const {
  switch (type) {
    case ItemInventoryType::ALL:
      return m_Toggle_All.get();
    case ItemInventoryType::EQUIPMENT:
      return m_Toggle_Equipment.get();
    case ItemInventoryType::ITEM:
      return m_Toggle_Item.get();
    case ItemInventoryType::FURNITURE:
      return m_Toggle_Furniture.get();
    default:
      return nullptr;
  }
}

void ItemInventoryPopup::InitializeToggle() {
  for (auto type : {ItemInventoryType::ALL, ItemInventoryType::ITEM, ItemInventoryType::EQUIPMENT,
                    ItemInventoryType::FURNITURE}) {
    engine::ui::Toggle* toggle = ToggleOf(type);
    if (!toggle) continue;
    // This runs on every opening; without the clear, callbacks would pile up and one tap would
    // rebuild the list several times.
    toggle->on_value_changed.clear();
    toggle->set_is_on_without_notify(type == m_eInventoryType);
    toggle->on_value_changed.add([self = engine::Ref<ItemInventoryPopup>(this), type](bool on) {
      if (ItemInventoryPopup* popup = self.get()) popup->CallbackToggle(on, type);
    });
  }
}

// With 12 item stacks, 4 equipment groups and 3 furniture sets, All has 19 rows and Equipment 4. A
// change to a tab's sources here needs the same change in HandlerInventoryUpdate.
int32_t ItemInventoryPopup::RowCount() const {
  const auto items = static_cast<int32_t>(ItemManager::Instance()->GetItemList()->size());
  const auto groups = static_cast<int32_t>(m_liEquipSetItem.size());
  const auto furniture = static_cast<int32_t>(m_liFurnitureSet.size());
  switch (m_eInventoryType) {
    case ItemInventoryType::ALL:
      return items + groups + furniture;
    case ItemInventoryType::EQUIPMENT:
      return groups;
    case ItemInventoryType::ITEM:
      return items;
    case ItemInventoryType::FURNITURE:
      return furniture;
    default:
      return 0;
  }
}

void ItemInventoryPopup::InitializeScrollContent(bool scrollToTop) {
  ++m_nRebuildCount;
  const int32_t rows = RowCount();
  // Done before the list is tested, so the empty text is right even without a list.
  if (engine::SceneObject* empty = m_emptyText.get()) empty->set_active(rows == 0);
  ScrollContent_ItemInfoSlot* list = m_ScrollContent.get();
  if (!list) return;
  if (!scrollToTop) {
    list->TryListUpdate(rows);
    return;
  }
  // The scroll to the top re-binds every row itself: only a new count is laid out first.
  list->itemCount(rows);
  list->SelectedItemIndex(0);
}

void ItemInventoryPopup::CallbackToggle(bool on, ItemInventoryType type) {
  if (!on) {
    // The shown tab stays on when tapped again.
    if (type == m_eInventoryType) {
      if (engine::ui::Toggle* toggle = ToggleOf(type)) toggle->set_is_on_without_notify(true);
    }
    return;
  }
  // The tabs exclude each other by hand. Going from All to Item, All is switched off silently, so
  // no off callback runs for it. This has to come before m_eInventoryType is overwritten, as that
  // is the only record of the last tab.
  if (engine::ui::Toggle* last = ToggleOf(m_eInventoryType); last && type != m_eInventoryType) {
    last->set_is_on_without_notify(false);
  }
  m_eInventoryType = type;
  InitializeScrollContent(true);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
}

// On All the index is cut down source by source. With 12 stacks, 4 groups and 3 furniture sets,
// index 14 is group 14 - 12 = 2, and index 17 is furniture 17 - 12 - 4 = 1.
void ItemInventoryPopup::HandlerInventoryUpdate(int32_t index, ItemInfoSlot* slot) {
  if (!slot || index < 0) return;
  const auto& items = *ItemManager::Instance()->GetItemList();
  const auto itemCount = static_cast<int32_t>(items.size());
  const auto groups = static_cast<int32_t>(m_liEquipSetItem.size());
  const auto furniture = static_cast<int32_t>(m_liFurnitureSet.size());
  // The item list is live, so between a change and the late update it can be shorter than the rows
  // laid out. An index past its end, or an empty entry, leaves the slot as it was.
  auto showItem = [&](int32_t i) {
    if (i < itemCount && items[static_cast<size_t>(i)])
      slot->InitItemBox(*items[static_cast<size_t>(i)]);
  };
  auto showGroup = [&](int32_t i) {
    nEquipArrayIndex = i;
    if (i < groups) slot->InitItemBox(m_liEquipSetItem[static_cast<size_t>(i)], 0);
  };
  auto showFurniture = [&](int32_t i) {
    nFurnitureArrayIndex = i;
    if (i < furniture) slot->InitItemBox(m_liFurnitureSet[static_cast<size_t>(i)]);
  };
  switch (m_eInventoryType) {
    case ItemInventoryType::ALL:
      if (index < itemCount) {
        showItem(index);
      } else if (index < itemCount + groups) {
        showGroup(index - itemCount);
      } else {
        showFurniture(index - itemCount - groups);
      }
      break;
    case ItemInventoryType::EQUIPMENT:
      showGroup(index);
      break;
    case ItemInventoryType::ITEM:
      showItem(index);
      break;
    case ItemInventoryType::FURNITURE:
      showFurniture(index);
      break;
    default:
      break;
  }
}

void ItemInventoryPopup::HandlerChangeItem() { m_bDirty = true; }

void ItemInventoryPopup::on_late_update() {
  if (!m_bDirty) return;
  // Cleared before the rebuild, so a change announced during it marks the list again instead of
  // being lost.
  m_bDirty = false;
  // The groups come first because RowCount counts them.
  GetEquipSetItem();
  InitializeScrollContent(false);
}

void ItemInventoryPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  RedDotManager::Refresh(RedDotType::INVENTORY);
}

void ItemInventoryPopup::Register() {
  // The key is the one BuildInventory hands to its scroll list, so the two must stay the same.
  engine::TemplateRegistry::add(kRowTemplate, [](engine::SceneObject& root) {
    ItemSlotTemplate::Build(root);
    root.add_component<ItemInfoSlot>();
  });
  engine::TemplateRegistry::add("UI/Popup/ItemInventoryPopup", BuildInventory);
  GuiManager::RegisterWindow<ItemInventoryPopup>();
  // The bag opens on All when shown.
  TopMenuSources::OpenInventory = [] {
    GuiManager::Instance()->Show<ItemInventoryPopup>(GuiManager::ELayerType::Front, true);
  };
}
