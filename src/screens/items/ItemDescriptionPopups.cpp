/*
 * Builds and fills the popups that describe an item: a plain one, and two that also list the
 * contents of a box, one of them with percentages. A slot's text request is parsed into kind, row
 * and mode, and InitializePopup then stores these and fills the shared widgets. The box popups run
 * that base step first and derive their reward list from the stored row before binding the scroll
 * list to it. Register has to run before such requests can open anything, as it supplies the
 * templates, the window classes and the request handlers.
 */
#include "screens/items/ItemDescriptionPopups.h"

#include <string>
#include <utility>

#include "content/items/ItemAmountRules.h"
#include "content/items/ItemManager.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "screens/items/ItemChangeAmount.h"
#include "screens/items/ItemUsePopups.h"
#include "screens/items/RewardPopup.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

using PopupTemplates::Child;
using PopupTemplates::Label;

namespace {

constexpr engine::ui::Vec2 kDescListSize{800, 240};

// Lays out the part shared by the three popups; P is the concrete class, so the button's callback
// calls OnConfirm on that type.
template <class P>
P* BuildPlain(engine::SceneObject& root) {
  auto* popup = root.add_component<P>();
  engine::SceneObject* frame = ItemAmountTemplates::PopupFrame(root, popup, {900, 1000});
  popup->m_ItemBox = ItemSlotTemplate::Create<ItemInfoSlot>(*frame, "ItemSlot");
  popup->m_ItemName = Label(*frame, "Name", {100, 380}, {600, 80});
  engine::ui::ScrollRect* scroll =
      PopupTemplates::ScrollView(*frame, "Description", {0, 220}, {800, 200});
  popup->m_descScrollRect = scroll;
  if (engine::ui::RectTransform* content = scroll->content.get()) {
    // The content is 600 high inside a view 200 high, so long descriptions scroll.
    content->size_delta = {800, 600};
    popup->m_ItemDesc = Label(content->object(), "Text", {0, 0}, {780, 600});
  }
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(*frame, "Button", {0, -400}, &label);
  button->on_click.add([popup] { popup->OnConfirm(); });
  // The button's scene object is kept, not the button component, because InitializePopup shows and
  // hides it as a whole.
  popup->m_Button = &button->object();
  popup->m_ButtonText = label;
  return popup;
}

template <class P, class L>
void BuildBox(engine::SceneObject& root, const char* rowTemplate) {
  P* popup = BuildPlain<P>(root);
  // BuildPlain has just created the frame under this name, so the lookup must follow it; the list
  // then goes into the same frame.
  engine::SceneObject* frame = root.find_child("Frame");
  popup->m_ScrollContent =
      PopupTemplates::ScrollList<L>(*frame, "Contents", {0, -100}, kDescListSize, rowTemplate, 4);
}

template <class L, class F>
void BindAndFill(L* list, size_t count, F filler) {
  if (!list) return;
  // The handler is bound before the update, so rows filled by the update already reach the current
  // popup. Selecting index 0 afterwards brings a reused list back to its first entry.
  list->eventItemUpdate = std::move(filler);
  list->TryListUpdate(static_cast<int32_t>(count));
  list->SelectedItemIndex(0);
}

// Opens a description popup from a slot's request, "<kind>,<row id>[,info]".
template <class P>
void ShowItemDescription(const std::string&, const std::string& args) {
  if (GuiManager::IsQuitting()) return;
  ItemDescriptionPopup* shown =
      GuiManager::Instance()->Show<P>(GuiManager::ELayerType::Front, true);
  if (!shown) return;
  const std::vector<std::string> parts = engine::split(args, ',');
  // Missing or unknown parts do not stop the popup: the kind falls back to None, and an id that is
  // no number is looked up as 0. A request "Fixed,1203,info" gives the kind named Fixed, row 1203
  // and information mode; without the last part the mode is off.
  const ItemType* kind = parts.empty() ? nullptr : engine::enum_table<ItemType>().find(parts[0]);
  const auto* row = parts.size() > 1
                        ? TableManager::Item::Find(engine::parse_int32(parts[1]).value_or(0))
                        : nullptr;
  shown->InitializePopup(kind ? *kind : ItemType::None, row,
                         parts.size() > 2 && parts[2] == "info");
}

}  // namespace

// ---- ItemDescriptionPopup ----

void ItemDescriptionPopup::InitializePopup(const TableData::TableData_Item* row,
                                           bool isInformation) {
  // Derives the kind from the row's type for callers that have only the row; no row gives None.
  InitializePopup(row ? ItemManager::GetItemType(row->Type) : ItemType::None, row, isInformation);
}

void ItemDescriptionPopup::InitializePopup(ItemType kind, const TableData::TableData_Item* row,
                                           bool isInformation) {
  // Mode, kind and row are kept because later steps read them: OnConfirm passes kind and row on,
  // and the box popups build their lists from m_ItemInfo.
  m_IsInfomation = isInformation;
  m_eItemType = kind;
  m_ItemInfo = row;
  if (ItemInfoSlot* slot = m_ItemBox.get()) {
    slot->InitItemBox(row);
    slot->SetEnableBackgroundButton(false);
  }
  if (LocalizeString* name = m_ItemName.get()) name->SetLocaleKey(row ? row->Name : "");
  if (LocalizeString* desc = m_ItemDesc.get()) desc->SetCustomText(ItemManager::GetItemDesc(row));
  if ((row && row->Count < 1) || isInformation) {
    if (m_Button) m_Button->set_active(true);
    SetButtonText("ui_localize_Check");
  } else {
    // Reached for a row with a Count of at least 1, or for no row, outside information mode. Only
    // a Consumable shows the button here; a Timer item with Count 10, for example, has it hidden.
    if (m_Button) m_Button->set_active(kind == ItemType::Consumable);
    SetButtonText("ui_localize_decomposition");
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // Started after the description text is set, since the scroll position depends on the new
  // content.
  m_ieLateScroll.start(*this, CoLateScrollRectRefresh(), "CoLateScrollRectRefresh");
}

engine::Sequence ItemDescriptionPopup::CoLateScrollRectRefresh() {
  // The wait gives the layout a frame to take in the new text before the position is set.
  co_await engine::next_frame();
  // The reference is read after the wait, as the scroll view may have gone in the meantime.
  // Stopping the movement first keeps leftover scrolling from shifting the position set next.
  if (engine::ui::ScrollRect* scroll = m_descScrollRect.get()) {
    scroll->stop_movement();
    scroll->set_vertical_normalized_position(1.0f);
  }
}

void ItemDescriptionPopup::SetButtonText(const std::string& key) {
  if (LocalizeString* text = m_ButtonText.get()) text->SetLocaleKey(key);
}

void ItemDescriptionPopup::OnConfirm() {
  OnExit();
  // In information mode confirming does nothing beyond closing.
  if (m_IsInfomation || GuiManager::IsQuitting()) return;
  if (auto* decompose =
          GuiManager::Instance()->Show<ItemDecomposePopup>(GuiManager::ELayerType::Front, true)) {
    decompose->InitializePopup(m_eItemType, m_ItemInfo);
  }
}

void ItemDescriptionPopup::OnExit() {
  GuiBase::OnExit();
  // OnConfirm closes through this method too, so confirming also plays the back sound.
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- The box descriptions ----

void ItemDescriptionFixedPopup::InitializePopup(ItemType kind, const TableData::TableData_Item* row,
                                                bool isInformation) {
  // The base call must come first: it stores m_ItemInfo, from which InitializeData builds the list
  // that InitializeScroll then counts.
  ItemDescriptionPopup::InitializePopup(kind, row, isInformation);
  InitializeData(kind);
  InitializeScroll();
}

void ItemDescriptionFixedPopup::InitializeData(ItemType kind) {
  // Without a row the list is emptied, so no rewards of a previously shown item remain.
  liRewards = m_ItemInfo ? ItemDescriptionPopups::ListedRewards(kind, *m_ItemInfo) : RewardList{};
}

void ItemDescriptionFixedPopup::InitializeScroll() {
  BindAndFill(
      m_ScrollContent.get(), liRewards.size(),
      [self = engine::Ref<ItemDescriptionFixedPopup>(this)](int32_t i, ItemTableRewardSlot* slot) {
        // The list keeps this handler beyond the call, so it reaches the popup through a Ref and
        // does nothing once the popup is gone.
        if (auto* popup = self.get()) popup->HandlerScrollContent(i, slot);
      });
}

void ItemDescriptionFixedPopup::HandlerScrollContent(int32_t index, ItemTableRewardSlot* slot) {
  // The index is checked against the current list, which may have become shorter since the row was
  // requested.
  if (!slot || index < 0 || static_cast<size_t>(index) >= liRewards.size()) return;
  slot->InitializeBox(liRewards[static_cast<size_t>(index)]);
}

void ItemDescriptionRandomPopup::InitializePopup(ItemType kind,
                                                 const TableData::TableData_Item* row,
                                                 bool isInformation) {
  ItemDescriptionPopup::InitializePopup(kind, row, isInformation);
  InitializeData(kind);
  // The order matters: the percentages are requested for the number of rewards just listed, and
  // the rows read both lists by the same index.
  InitializePercents();
  InitializeScroll();
}

void ItemDescriptionRandomPopup::InitializeData(ItemType kind) {
  liRewards = m_ItemInfo ? ItemDescriptionPopups::ListedRewards(kind, *m_ItemInfo) : RewardList{};
}

void ItemDescriptionRandomPopup::InitializePercents() {
  percents = m_ItemInfo ? TableData::ItemRandomPercents(*m_ItemInfo,
                                                        static_cast<int32_t>(liRewards.size()))
                        : std::vector<float>{};
}

void ItemDescriptionRandomPopup::InitializeScroll() {
  BindAndFill(
      m_ScrollContent.get(), liRewards.size(),
      [self = engine::Ref<ItemDescriptionRandomPopup>(this)](int32_t i, RandomItemSlot* slot) {
        if (auto* popup = self.get()) popup->HandlerScrollContent(i, slot);
      });
}

void ItemDescriptionRandomPopup::HandlerScrollContent(int32_t index, RandomItemSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= liRewards.size()) return;
  const size_t i = static_cast<size_t>(index);
  // A reward without a matching percentage is shown with 0, so a shorter percents list is never
  // read past its end.
  slot->InitSlot(liRewards[i], i < percents.size() ? percents[i] : 0.0f);
}

// ---- Registration ----

namespace ItemDescriptionPopups {

RewardList ListedRewards(ItemType kind, const TableData::TableData_Item& row) {
  // Ordinary boxes hold reward text that can be parsed as it is. Choice boxes hold ids, which are
  // first rewritten into such text below.
  if (kind != ItemType::Choiceitem && kind != ItemType::Choicehero) {
    return Helper_Reward::ReturnRewards(row.Containments, 0, 0).value_or(RewardList{});
  }
  // Each entry as the reward text of one of it, which finds its row as every reward does.
  const std::string wealth = kind == ItemType::Choiceitem ? "ITEM," : "HERO,";
  std::string text;
  for (int32_t id : ItemAmountRules::ChoiceEntries(row.Containments)) {
    // Entries are joined by commas: ids 101 and 102 of a Choiceitem box become
    // "ITEM,101,1,ITEM,102,1".
    text += (text.empty() ? "" : ",") + wealth + std::to_string(id) + ",1";
  }
  // Text that gives no result, which may include that of a box without entries, ends as an empty
  // list and not as an error.
  return Helper_Reward::ReturnRewards(text, 0, 0).value_or(RewardList{});
}

void Register() {
  engine::TemplateRegistry::add("UI/Popup/ItemDescriptionPopup", [](engine::SceneObject& root) {
    BuildPlain<ItemDescriptionPopup>(root);
  });
  engine::TemplateRegistry::add("UI/Popup/ItemDescriptionFixedPopup",
                                [](engine::SceneObject& root) {
                                  // The popup class, list type and row template belong together:
                                  // the list's slot type has to match what the popup's
                                  // HandlerScrollContent takes.
                                  BuildBox<ItemDescriptionFixedPopup, ScrollContent_StageReward>(
                                      root, RewardPopup::kTableRewardRow);
                                });
  engine::TemplateRegistry::add(
      "UI/Popup/ItemDescriptionRandomPopup", [](engine::SceneObject& root) {
        BuildBox<ItemDescriptionRandomPopup, ScrollContent_RandomItemSlot>(
            root, ItemUsePopups::kRandomRow);
      });
  GuiManager::RegisterWindow<ItemDescriptionPopup>();
  GuiManager::RegisterWindow<ItemDescriptionFixedPopup>();
  GuiManager::RegisterWindow<ItemDescriptionRandomPopup>();
  // The names here are what a slot puts in its request, so slots can open these popups without
  // knowing their classes.
  InfoPopups::Handle("ItemDescriptionPopup", ShowItemDescription<ItemDescriptionPopup>);
  InfoPopups::Handle("ItemDescriptionFixedPopup", ShowItemDescription<ItemDescriptionFixedPopup>);
  InfoPopups::Handle("ItemDescriptionRandomPopup", ShowItemDescription<ItemDescriptionRandomPopup>);
}

}  // namespace ItemDescriptionPopups
