/*
 * Keeps the picks from a choice box in one ordered map of entry id to amount, and sends them as
 * text with the use request. Rows are recycled, so amounts are kept in the map and handed to a row
 * when it is bound. Rows report back through two static signals, heard from OnEnter to OnLeave. A
 * counter change updates one entry and gives every live row the new free amount, while a hero tap
 * replaces the whole map. InitializePopup has to run for each box shown, as it resets the picks
 * and takes the held record.
 */
#include "screens/items/ItemSelectUsePopup.h"

#include <utility>

#include "content/items/ItemAmountRules.h"
#include "content/items/ItemManager.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "net/protocol/ItemRecords.h"
#include "screens/items/ItemChangeAmount.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using PopupTemplates::Child;
using PopupTemplates::Label;

namespace {

void BuildEntity(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {200, 260};
  auto* entity = root.add_component<ItemSelectEntity>();
  entity->m_ItemBox = ItemSlotTemplate::Create<ItemSelectSlot>(root, "Slot");
  engine::SceneObject* counter = Child(root, "Counter", {0, -120}, {200, 60});
  auto* window = counter->add_component<SelectItemChangeAmountWindow>();
  window->m_Amount = Label(*counter, "Amount", {0, 0}, {80, 60});
  for (auto [name, x, step] : {std::tuple{"Minus", -70.0f, -1}, std::tuple{"Plus", 70.0f, 1}}) {
    engine::SceneObject* button = Child(*counter, name, {x, 0}, {60, 60});
    button->add_component<engine::ui::Image>();
    // The raw window pointer is enough, since the buttons are children of the object that carries
    // the window. The step is copied by name because a structured binding can't be captured
    // directly before C++20.
    button->add_component<engine::ui::Button>()->on_click.add(
        [window, step = step] { window->ChangeAmount(step); });
  }
  entity->m_SelectAmountWindow = window;
}

void BuildSelectPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<ItemSelectUsePopup>();
  engine::SceneObject* frame = ItemAmountTemplates::PopupFrame(root, popup, {900, 1100});
  popup->m_ItemBox = ItemSlotTemplate::Create<ItemInfoSlot>(*frame, "ItemSlot");
  popup->m_ItemName = Label(*frame, "Name", {100, 420}, {600, 80});
  engine::SceneObject* amount = Child(*frame, "AmountWindow", {0, 320}, {400, 80});
  // The whole object is kept, so InitializePopup can hide the total for a hero box.
  popup->m_AmountWindow = amount;
  popup->m_Amount = Label(*amount, "Text", {0, 0}, {400, 80});
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_ItemSelectEntity>(
      *frame, "Entries", {0, -20}, {800, 560}, ItemSelectUsePopup::kRowTemplate, 4);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {0, -450}, &label)->on_click.add([popup] {
    popup->OnConfirm();
  });
  label->SetLocaleKey("ui_localize_confirm");
}

}  // namespace

// ---- ItemSelectEntity ----

void ItemSelectEntity::InitializeEntity(ItemSelectBoxType type, int32_t index, int32_t id,
                                        int32_t amount, int32_t maximum) {
  // Set on every bind, as a recycled row may have served another kind of box before.
  m_bIsTypeItem = type == ItemSelectBoxType::ITEM;
  if (ItemSelectSlot* slot = m_ItemBox.get()) {
    slot->InitItemBox(type, index, id);
    slot->SetActiveGlow(true);
    slot->SetEnableBackgroundButton(!m_bIsTypeItem);
  }
  if (SelectItemChangeAmountWindow* counter = m_SelectAmountWindow.get()) {
    counter->object().set_active(m_bIsTypeItem);
    if (m_bIsTypeItem) counter->InitailizeAmount(index, id, amount, maximum);
  }
}

void ItemSelectEntity::SetSelectItem(bool glow) {
  if (ItemSelectSlot* slot = m_ItemBox.get()) slot->SetActiveGlow(glow);
}

// The maximum is what is still free over all entries, not counting this row's own amount. With 10
// boxes held, 3 chosen here and 4 elsewhere, it is 3.
void ItemSelectEntity::RefreshEntity(int32_t maximum) {
  SelectItemChangeAmountWindow* counter = m_SelectAmountWindow.get();
  if (!counter) return;
  counter->SetMaxAmount(maximum);
  SetSelectItem(counter->GetAmount() < 1);
}

// ---- ItemSelectUsePopup ----

void ItemSelectUsePopup::OnEnter() {
  // The signals are static and shared by all counters and slots, so the popup must stop listening
  // in OnLeave or it would react to them while closed. Removing before adding prevents a double
  // registration.
  SelectItemChangeAmountWindow::OnChangeValue.remove(this,
                                                     &ItemSelectUsePopup::HandlerChangeAmount);
  SelectItemChangeAmountWindow::OnChangeValue.add(this, &ItemSelectUsePopup::HandlerChangeAmount);
  ItemSelectSlot::OnSelectItem.remove(this, &ItemSelectUsePopup::HandlerSelectItem);
  ItemSelectSlot::OnSelectItem.add(this, &ItemSelectUsePopup::HandlerSelectItem);
  if (ScrollContent_ItemSelectEntity* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<ItemSelectUsePopup>(this)](int32_t index,
                                                                           ItemSelectEntity* row) {
      if (ItemSelectUsePopup* popup = self.get()) popup->HandlerScrollContent(index, row);
    };
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void ItemSelectUsePopup::OnLeave() {
  SelectItemChangeAmountWindow::OnChangeValue.remove(this,
                                                     &ItemSelectUsePopup::HandlerChangeAmount);
  ItemSelectSlot::OnSelectItem.remove(this, &ItemSelectUsePopup::HandlerSelectItem);
  if (ScrollContent_ItemSelectEntity* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  // The picks end here, so anything that needs them has to read them before the popup is hidden.
  m_dicRewardAmount.clear();
}

void ItemSelectUsePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void ItemSelectUsePopup::InitializePopup(ItemType kind, const TableData::TableData_Item* row) {
  m_eItemType = kind;
  m_TableInfo = row;
  // A box that isn't held leaves this default record, which OnConfirm recognises by its tableid of
  // 0. A held one is copied, so the maximum stays as it was at opening.
  m_UserInfo = D::SItem{};
  if (row) {
    if (auto held = ItemManager::Instance()->GetItem(row->Index)) m_UserInfo = *held;
  }
  if (ItemInfoSlot* slot = m_ItemBox.get()) {
    slot->InitItemBox(row);
    slot->SetEnableBackgroundButton(false);
  }
  // The picks, the maximum and the entries must all be set before InitializeScroll, because
  // binding a row reads all three.
  m_dicRewardAmount.clear();
  m_nSelectIndex = 0;
  m_nAmount = 0;
  m_nMaxAmount = m_UserInfo.count;
  m_arrReward = row ? ItemAmountRules::ChoiceEntries(row->Containments) : std::vector<int32_t>{};
  // Only item boxes show a total; a hero pick is one hero with amount 1.
  if (engine::SceneObject* amount = m_AmountWindow.get())
    amount->set_active(kind == ItemType::Choiceitem);
  if (LocalizeString* name = m_ItemName.get()) name->SetLocaleKey(row ? row->Name : "");
  InitializeScroll();
  RefeshAmountText();
}

void ItemSelectUsePopup::InitializeScroll() {
  if (ScrollContent_ItemSelectEntity* list = m_ScrollContent.get()) {
    list->TryListUpdate(static_cast<int32_t>(m_arrReward.size()));
    list->SelectedItemIndex(0);
  }
}

// With 10 boxes held and picks of 3 and 4, the text reads 7/10.
void ItemSelectUsePopup::RefeshAmountText() {
  m_nAmount = GetAmount();
  if (LocalizeString* text = m_Amount.get()) {
    text->SetCustomText("<b><color=white>" + std::to_string(m_nAmount) + "</color></b>/" +
                        std::to_string(m_nMaxAmount));
  }
}

int32_t ItemSelectUsePopup::GetAmount() const {
  // Summed in 64 bits and narrowed at the end; no picks give 0.
  int64_t total = 0;
  for (const auto& [id, amount] : m_dicRewardAmount) total += amount;
  return static_cast<int32_t>(total);
}

// An id that isn't in the map has not been chosen and counts as 0.
int32_t ItemSelectUsePopup::GetIndexAmount(int32_t id) const {
  const int32_t* amount = m_dicRewardAmount.find(id);
  return amount ? *amount : 0;
}

void ItemSelectUsePopup::HandlerScrollContent(int32_t index, ItemSelectEntity* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_arrReward.size()) return;
  // Only the two choice kinds bind rows; for any other kind the row is left untouched.
  if (m_eItemType != ItemType::Choiceitem && m_eItemType != ItemType::Choicehero) return;
  const int32_t id = m_arrReward[static_cast<size_t>(index)];
  row->InitializeEntity(
      m_eItemType == ItemType::Choiceitem ? ItemSelectBoxType::ITEM : ItemSelectBoxType::UNIT,
      index, id, GetIndexAmount(id), RemainAmount());
}

void ItemSelectUsePopup::HandlerChangeAmount(int32_t, int32_t id, int32_t amount) {
  // An amount of 0 removes the entry instead of storing it, so the text sent names only entries
  // really chosen.
  if (amount < 1) {
    m_dicRewardAmount.erase(id);
  } else {
    m_dicRewardAmount.insert_or_assign(id, amount);
  }
  // Both calls sum the map, so they come after its change. With 10 held and picks going from 3 and
  // 4 to 4 and 4, the text turns to 8/10 and every row gets 2 as its free amount.
  RefeshAmountText();
  RefreshEntity();
}

void ItemSelectUsePopup::RefreshEntity() {
  ScrollContent_ItemSelectEntity* list = m_ScrollContent.get();
  if (!list) return;
  const int32_t free = RemainAmount();
  for (int32_t i = 0; i < list->itemCount(); ++i) {
    // An entry scrolled out of view may have no row; it gets its amounts from the map when it is
    // next bound.
    if (ItemSelectEntity* row = list->GetInstance(i)) row->RefreshEntity(free);
  }
}

void ItemSelectUsePopup::HandlerSelectItem(int32_t index, int32_t id) {
  if (ScrollContent_ItemSelectEntity* list = m_ScrollContent.get()) {
    // The last pick gets its glow back before the new one loses it, so tapping the same hero twice
    // still leaves that row without glow.
    if (ItemSelectEntity* last = list->GetInstance(m_nSelectIndex)) last->SetSelectItem(true);
    if (ItemSelectEntity* picked = list->GetInstance(index)) picked->SetSelectItem(false);
  }
  m_nSelectIndex = index;
  // Clearing first keeps the choice to a single hero: picking a second one replaces the first.
  m_dicRewardAmount.clear();
  m_dicRewardAmount.insert_or_assign(id, 1);
}

void ItemSelectUsePopup::OnConfirm() {
  // The text and the total sent both come from the map, so they are taken before OnExit, as hiding
  // the popup clears it.
  const std::string choice = ServerProtocol::ItemUseChoice(m_dicRewardAmount);
  // Nothing chosen, or a box no longer held (a hero can be picked without one): nothing is sent.
  if (choice.empty() || m_UserInfo.tableid == 0) return;
  // The reply finds the popup closed; the window manager keeps it for its next showing.
  ItemManager::Instance()->Send_UseItem(
      m_UserInfo.tableid, GetAmount(), choice,
      [self = engine::Ref<ItemSelectUsePopup>(this)](Shared<D::SProperty> gain) {
        if (ItemSelectUsePopup* popup = self.get()) popup->CallbackUseItem(std::move(gain));
      });
  OnExit();
}

// Uses no member of the popup, so it works even if the popup has been closed or opened for another
// box by the time the reply comes.
void ItemSelectUsePopup::CallbackUseItem(Shared<D::SProperty> gain) {
  Helper_Reward::ShowReward(std::move(gain), nullptr);
}

void ItemSelectUsePopup::Register() {
  engine::TemplateRegistry::add(kRowTemplate, BuildEntity);
  engine::TemplateRegistry::add("UI/Popup/ItemSelectUsePopup", BuildSelectPopup);
  GuiManager::RegisterWindow<ItemSelectUsePopup>();
  // The popup opens even when the request is incomplete. A missing or unknown kind becomes None,
  // for which no row is bound, and a missing row gives an empty name and no entries. An id that
  // can't be parsed is looked up as 0.
  InfoPopups::Handle("ItemSelectUsePopup", [](const std::string&, const std::string& args) {
    if (GuiManager::IsQuitting()) return;
    const std::vector<std::string> parts = engine::split(args, ',');
    const ItemType* kind = parts.empty() ? nullptr : engine::enum_table<ItemType>().find(parts[0]);
    const auto* row = parts.size() > 1
                          ? TableManager::Item::Find(engine::parse_int32(parts[1]).value_or(0))
                          : nullptr;
    if (auto* shown =
            GuiManager::Instance()->Show<ItemSelectUsePopup>(GuiManager::ELayerType::Front, true)) {
      shown->InitializePopup(kind ? *kind : ItemType::None, row);
    }
  });
}
