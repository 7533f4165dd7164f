/*
 * Builds the layouts of the item popups in code and carries each popup from a request by name to
 * the reply of the use. Register ties the pieces together: a request shows the window through
 * ShowPopup, then InitializePopup fills it from the item's table row. While a popup is shown, its
 * counter reports through the static signal ItemChangeAmountWindow::OnChangeValue, and the
 * handlers keep the amount or rescale the contents. The action button passes the amount to
 * ItemManager::Send_UseItem, whose callback closes the popup and hands the gain to Helper_Reward.
 * Rows may be null throughout, so the methods that read a row's fields test it first.
 */
#include "screens/items/ItemUsePopups.h"

#include <utility>

#include "content/heroes/HeroManager.h"
#include "content/items/ItemAmountRules.h"
#include "content/items/ItemManager.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "screens/items/RewardPopup.h"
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

// The price rows of a counter in view mode.
constexpr int32_t kPriceRows = 3;
constexpr int32_t kListLine = 4;

// A null part is skipped, so callers can pass their refs without testing them.
template <class C>
void ShowPart(const engine::Ref<C>& c, bool shown) {
  if (c) c->object().set_active(shown);
}

// A null row and a row whose Containments give no result both end as an empty list, so callers
// need to handle only the empty case.
RewardList Contents(const TableData::TableData_Item* row) {
  return row ? Helper_Reward::ReturnRewards(row->Containments, 0, 0).value_or(RewardList{})
             : RewardList{};
}

// Either label may be null and is then skipped; the row may be null as well.
void SetTexts(const TableData::TableData_Item* row, LocalizeString* name, LocalizeString* desc) {
  if (name) name->SetLocaleKey(row ? row->Name : "");
  if (desc) desc->SetCustomText(ItemManager::GetItemDesc(row));
}

// The slot only displays the item here, so its background button is switched off.
void ShowSlot(ItemInfoSlot* slot, const TableData::TableData_Item* row) {
  if (!slot) return;
  slot->InitItemBox(row);
  slot->SetEnableBackgroundButton(false);
}

// ---- Templates ----

engine::SceneObject* UseFrame(engine::SceneObject& root, GuiBase* popup) {
  return ItemAmountTemplates::PopupFrame(root, popup, {900, 1100});
}

// Writes into the caller's own fields through the references, which lets popups whose fields have
// different names share one layout.
void NameAndSlot(engine::SceneObject& frame, engine::Ref<ItemInfoSlot>& slot,
                 engine::Ref<LocalizeString>& name, engine::Ref<LocalizeString>& desc) {
  slot = ItemSlotTemplate::Create<ItemInfoSlot>(frame, "ItemSlot");
  name = Label(frame, "Name", {100, 420}, {600, 80});
  desc = Label(frame, "Description", {0, 250}, {800, 200});
}

// Returns the button with its text set but no click handler; the caller adds that, since each
// popup calls a different method.
engine::ui::Button* Action(engine::SceneObject& frame, const char* name, const char* key) {
  LocalizeString* label = nullptr;
  engine::ui::Button* b = PopupTemplates::ButtonWithLabel(frame, name, {0, -450}, &label);
  label->SetLocaleKey(key);
  return b;
}

void BuildUsePopup(engine::SceneObject& root) {
  auto* popup = root.add_component<ItemUsePopup>();
  engine::SceneObject* frame = UseFrame(root, popup);
  NameAndSlot(*frame, popup->m_ItemBox, popup->m_ItemName, popup->m_ItemDesc);
  engine::SceneObject* slider = Child(*frame, "Slider", {0, 100}, {600, 60});
  popup->m_AmountSilder = slider->add_component<engine::ui::Slider>();
  popup->m_SilderText = Label(*slider, "Text", {0, 0}, {300, 60});
  popup->m_ItemChangeWindow =
      ItemAmountTemplates::StackCounter(*frame, "Counter", {0, -100}, kPriceRows);
  // The click handler can hold a bare pointer because the button belongs to the popup's own
  // layout. The reply callbacks further down hold a Ref instead, as a reply can outlast the popup.
  Action(*frame, "Use", "ui_localize_use")->on_click.add([popup] { popup->OnClickUse(); });
}

// P is the popup class and L the concrete list class built for it. L has to convert to the
// ScrollContent<R> of P's base, because the list is stored in m_scrollContent under that type.
template <class P, class L>
P* BuildBoxPopup(engine::SceneObject& root, const char* rowTemplate) {
  auto* popup = root.add_component<P>();
  engine::SceneObject* frame = UseFrame(root, popup);
  NameAndSlot(*frame, popup->m_itemInfoSlot, popup->m_itemName, popup->m_description);
  auto* list = PopupTemplates::ScrollList<L>(*frame, "Contents", {0, 20}, {800, 240}, rowTemplate,
                                             kListLine);
  list->scrollType = ScrollContent<>::ScrollType::Horizontal;
  popup->m_scrollContent = list;
  // Built without price rows; both box popups also pass false as the last argument of
  // InitializeWindow.
  popup->m_amountWindow = ItemAmountTemplates::StackCounter(*frame, "Counter", {0, -250}, 0);
  Action(*frame, "Use", "ui_localize_open")->on_click.add([popup] { popup->OnClick_UseItem(); });
  return popup;
}

void BuildDecomposePopup(engine::SceneObject& root) {
  auto* popup = root.add_component<ItemDecomposePopup>();
  engine::SceneObject* frame = UseFrame(root, popup);
  popup->m_ItemBox = ItemSlotTemplate::Create<ItemInfoSlot>(*frame, "ItemSlot");
  popup->m_AssetSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(*frame, "AssetSlot");
  popup->m_ChangeAmountWindow =
      ItemAmountTemplates::StackCounter(*frame, "Counter", {0, -100}, kPriceRows);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "CustomAmount", {300, 100}, &label)
      ->on_click.add([popup] { popup->OnClickCustomAmountBtn(); });
  Action(*frame, "Decompose", "ui_localize_decompose")->on_click.add([popup] {
    popup->OnClickDecompose();
  });
  popup->m_DecomposeInputWindow = ItemAmountTemplates::InputPanel(*frame);
}

void BuildRandomRow(engine::SceneObject& root) {
  // The height of 240 equals the height that BuildBoxPopup gives the Contents list these rows go
  // into.
  engine::ui::rect_of(root).size_delta = {180, 240};
  auto* row = root.add_component<RandomItemSlot>();
  row->m_itemSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(root, "Slot");
  row->m_percent = Label(root, "Percent", {0, -90}, {160, 50});
}

// Text that is not a number is looked up as id 0. The result can be null, which the
// InitializePopup methods accept.
const TableData::TableData_Item* RowOf(const std::string& id) {
  return TableManager::Item::Find(engine::parse_int32(id).value_or(0));
}

// A name the enum table does not know becomes None instead of failing.
ItemType KindOf(const std::string& name) {
  const ItemType* kind = engine::enum_table<ItemType>().find(name);
  return kind ? *kind : ItemType::None;
}

// The request's comma-separated argument at `index`, empty past the last.
std::string UseArgAt(const std::string& args, size_t index) {
  // For "Timer,12", index 0 gives "Timer", index 1 gives "12" and index 2 gives an empty string.
  const std::vector<std::string> parts = engine::split(args, ',');
  return index < parts.size() ? parts[index] : std::string();
}

// Gives null while the game is quitting, so callers test the pointer before filling the popup. The
// quitting test comes first so that the manager is not fetched during shutdown.
template <class P>
P* ShowPopup() {
  if (GuiManager::IsQuitting()) return nullptr;
  return GuiManager::Instance()->Show<P>(GuiManager::ELayerType::Front, true);
}

}  // namespace

// ---- ItemUsePopup ----

void ItemUsePopup::OnEnter() {
  // Removing before adding keeps a single subscription even if the popup is entered again without
  // having left; otherwise one change of the counter would be handled twice.
  ItemChangeAmountWindow::OnChangeValue.remove(this, &ItemUsePopup::HandlerChangeAmount);
  ItemChangeAmountWindow::OnChangeValue.add(this, &ItemUsePopup::HandlerChangeAmount);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void ItemUsePopup::OnLeave() {
  // The signal is static and outlives this showing, so a popup that stayed subscribed would go on
  // receiving changes from counters elsewhere.
  ItemChangeAmountWindow::OnChangeValue.remove(this, &ItemUsePopup::HandlerChangeAmount);
}

// CallbackUseItem closes the popup through this method too, so a successful use plays the back
// sound as well.
void ItemUsePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void ItemUsePopup::InitializePopup(ItemType kind, const TableData::TableData_Item* row) {
  m_eItemType = kind;
  m_ItemInfo = row;
  ShowSlot(m_ItemBox.get(), row);
  SetTexts(row, m_ItemName.get(), m_ItemDesc.get());
  // Must come before the counter is set up: HandlerChangeAmount returns early when the slider is
  // inactive, so a report arriving before this line would be judged by the visibility left from
  // the previous item.
  ShowPart(m_AmountSilder, kind == ItemType::SoulStone);
  if (ItemChangeAmountWindow* counter = m_ItemChangeWindow.get()) {
    // The last argument is true for Fixed and Timer items and false for other kinds, soul stones
    // included.
    counter->InitializeWindow(kind, row, kind == ItemType::Fixed || kind == ItemType::Timer);
    counter->ChangeAmount(0);
  }
}

// The two numbers are stored before the slider is looked at, because OnClickUse needs m_nAmount
// for the kinds that show no slider too.
void ItemUsePopup::HandlerChangeAmount(int32_t amount, int32_t maximum) {
  m_nAmount = amount;
  m_nMaxAmount = maximum;
  engine::ui::Slider* slider = m_AmountSilder.get();
  if (!slider || !slider->object().active_self()) return;
  if (LocalizeString* text = m_SilderText.get()) {
    // With amount 30 and maximum 50 the text is "<color=#DA0305>30</color>/50"; from 50 on, the
    // amount takes kReadyColor. Only the amount is coloured, not the maximum.
    text->SetCustomText(std::string("<color=") + (amount < maximum ? kShortColor : kReadyColor) +
                        ">" + std::to_string(amount) + "</color>/" + std::to_string(maximum));
  }
  // The fill is the plain ratio, 30 of 50 giving 0.6. A maximum of 0 would divide by zero, so it
  // is shown as an empty slider.
  slider->set_value(maximum == 0 ? 0.0f : static_cast<float>(amount) / static_cast<float>(maximum));
}

// The held amount is read from ItemManager on each call rather than taken from m_nMaxAmount, so
// the check follows the current stock and not the counter's last report.
bool ItemUsePopup::IsVaildCondition() const {
  if (!m_ItemInfo) return false;
  return ItemAmountRules::IsVaildUse(
      m_nAmount, ItemManager::Instance()->GetItemAmount(m_ItemInfo->Index), m_ItemInfo->Count);
}

void ItemUsePopup::OnClickUse() {
  if (!IsVaildCondition()) {
    if (!GuiManager::IsQuitting())
      GuiManager::Instance()->ShowToastMessage("ui_localize_not_enought_item", 1.0f);
    return;
  }
  // m_ItemInfo cannot be null here, since IsVaildCondition has already refused a null row.
  ItemManager::Instance()->Send_UseItem(
      m_ItemInfo->Index, m_nAmount, "",
      [self = engine::Ref<ItemUsePopup>(this)](Shared<D::SProperty> gain) {
        // The popup may be gone when the reply arrives. The Ref then yields null and the callback
        // does nothing, so neither the reward nor the heroes are announced from here.
        if (ItemUsePopup* popup = self.get()) popup->CallbackUseItem(std::move(gain));
      });
}

void ItemUsePopup::CallbackUseItem(Shared<D::SProperty> gain) {
  OnExit();
  Helper_Reward::ShowReward(gain, nullptr);
  // A gain without heroes ends here; the reward has already been passed on above, even when the
  // gain is null.
  if (!gain || !gain->heroes) return;
  for (const auto& hero : *gain->heroes) {
    // Raised once per hero entry with its table id; null entries are skipped.
    if (hero) HeroManager::Instance()->OnShowNewHero.raise(hero->tableid);
  }
}

// ---- The box popups ----

template <class R>
void ItemBoxPopupBase<R>::OnEnter() {
  using Self = ItemBoxPopupBase<R>;
  // The same remove-then-add as in ItemUsePopup. The handler is named through Self in OnLeave too,
  // so that the removal matches the subscription made here.
  ItemChangeAmountWindow::OnChangeValue.remove(this, &Self::OnChangeValueEvent);
  ItemChangeAmountWindow::OnChangeValue.add(this, &Self::OnChangeValueEvent);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

template <class R>
void ItemBoxPopupBase<R>::OnLeave() {
  using Self = ItemBoxPopupBase<R>;
  ItemChangeAmountWindow::OnChangeValue.remove(this, &Self::OnChangeValueEvent);
}

template <class R>
void ItemBoxPopupBase<R>::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// Loads the contents of a single box. The counter and the list are left to the derived
// InitializePopup, which has to call this first because both the chances and the list's length
// depend on rewardInfo.
template <class R>
void ItemBoxPopupBase<R>::InitializeBox(const TableData::TableData_Item* row) {
  itemInfo = row;
  rewardInfo = Contents(row);
  if (ItemInfoSlot* slot = m_itemInfoSlot.get()) {
    slot->InitItemBox(row);
    slot->SetEnableBackgroundButton(false);
  }
  SetTexts(row, m_itemName.get(), m_description.get());
}

template <class R>
void ItemBoxPopupBase<R>::InitializeScroll() {
  // The list gets only a row count; the rows are filled through eventItemUpdate, so that handler
  // must be set before this runs.
  if (ScrollContent<R>* list = m_scrollContent.get()) {
    list->TryListUpdate(static_cast<int32_t>(rewardInfo.size()));
    list->SelectedItemIndex(0);
  }
}

template <class R>
void ItemBoxPopupBase<R>::OnChangeValueEvent(int32_t amount, int32_t) {
  // The kind comes from the row's Type, not from the counter, which is initialised as Random for
  // both box popups. Random boxes stop here and keep their unscaled contents.
  if (!itemInfo || ItemManager::GetItemType(itemInfo->Type) != ItemType::Fixed) return;
  // Starts again from the table, because rewardInfo may already be multiplied. With 5 of a reward
  // per box, choosing 3 and then 4 boxes shows 15 and then 20; scaling the old list would show 60.
  rewardInfo = Contents(itemInfo);
  for (Rewards& r : rewardInfo) r = r * amount;
  // Scaling leaves the number of rewards as it was, so the list is refreshed without a new count.
  if (ScrollContent<R>* list = m_scrollContent.get()) list->TryListUpdate();
}

template <class R>
void ItemBoxPopupBase<R>::OnClick_UseItem() {
  if (!itemInfo) return;
  // Read from the counter at the moment of the click, since the box popups keep no amount of their
  // own; without a counter it is 0.
  const int32_t amount = m_amountWindow ? m_amountWindow->GetAmount() : 0;
  ItemManager::Instance()->Send_UseItem(
      itemInfo->Index, amount, "",
      [self = engine::Ref<ItemBoxPopupBase<R>>(this)](Shared<D::SProperty> gain) {
        if (auto* popup = self.get()) popup->CallbackUseItem(std::move(gain));
      });
}

template <class R>
void ItemBoxPopupBase<R>::CallbackUseItem(Shared<D::SProperty> gain) {
  OnExit();
  Helper_Reward::ShowReward(gain, nullptr);
}

// The member definitions are in this source file, so other files can link only the instances named
// here. A box popup with another row type needs its own line.
template class ItemBoxPopupBase<ItemTableRewardSlot>;
template class ItemBoxPopupBase<RandomItemSlot>;

void ItemFixedPopup::InitializePopup(const TableData::TableData_Item* row) {
  if (ScrollContent<ItemTableRewardSlot>* list = m_scrollContent.get()) {
    // Assigned rather than added, so filling the popup again replaces the handler instead of
    // stacking a second one. It is set before InitializeScroll, which makes the list ask for rows.
    list->eventItemUpdate = [self = engine::Ref<ItemFixedPopup>(this)](int32_t i,
                                                                       ItemTableRewardSlot* slot) {
      if (ItemFixedPopup* popup = self.get()) popup->HandlerScrollContent(i, slot);
    };
  }
  // Has to run before the counter is set up: it resets rewardInfo to the contents of one box and
  // would otherwise undo the amounts that OnChangeValueEvent multiplied in.
  InitializeBox(row);
  // The counter of a box counts as a random box's: whole boxes, whatever the row's kind.
  if (ItemChangeAmountWindow* counter = m_amountWindow.get()) {
    counter->InitializeWindow(ItemType::Random, row, false);
    counter->ChangeAmount(0);
  }
  InitializeScroll();
}

void ItemFixedPopup::HandlerScrollContent(int32_t index, ItemTableRewardSlot* slot) {
  // Negative indices are ruled out before the cast, which would turn them into huge unsigned
  // values.
  if (!slot || index < 0 || static_cast<size_t>(index) >= rewardInfo.size()) return;
  slot->InitializeBox(rewardInfo[static_cast<size_t>(index)]);
}

void ItemRandomPopup::InitializePopup(const TableData::TableData_Item* row) {
  if (ScrollContent<RandomItemSlot>* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<ItemRandomPopup>(this)](int32_t i,
                                                                        RandomItemSlot* slot) {
      if (ItemRandomPopup* popup = self.get()) popup->HandlerScrollContent(i, slot);
    };
  }
  InitializeBox(row);
  // Sits between InitializeBox, which supplies the row and the reward count it works from, and
  // InitializeScroll, whose rows read the chances.
  SetPercents();
  if (ItemChangeAmountWindow* counter = m_amountWindow.get()) {
    counter->InitializeWindow(ItemType::Random, row, false);
    counter->ChangeAmount(0);
  }
  InitializeScroll();
}

void ItemRandomPopup::SetPercents() {
  // Without a row the chances are cleared, so none remain from the box shown before.
  percents = itemInfo
                 ? TableData::ItemRandomPercents(*itemInfo, static_cast<int32_t>(rewardInfo.size()))
                 : std::vector<float>{};
}

void ItemRandomPopup::HandlerScrollContent(int32_t index, RandomItemSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= rewardInfo.size()) return;
  const size_t i = static_cast<size_t>(index);
  // Rewards and chances are matched by index; a reward with no chance of its own gets 0.
  slot->InitSlot(rewardInfo[i], i < percents.size() ? percents[i] : 0.0f);
}

// ---- ItemDecomposePopup ----

void ItemDecomposePopup::OnEnter() {
  // Same subscription pattern as the other popups, but the handler only records the numbers and
  // redraws nothing.
  ItemChangeAmountWindow::OnChangeValue.remove(this, &ItemDecomposePopup::HandlerChangeAmount);
  ItemChangeAmountWindow::OnChangeValue.add(this, &ItemDecomposePopup::HandlerChangeAmount);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void ItemDecomposePopup::OnLeave() {
  ItemChangeAmountWindow::OnChangeValue.remove(this, &ItemDecomposePopup::HandlerChangeAmount);
}

void ItemDecomposePopup::InitializePopup(ItemType kind, const TableData::TableData_Item* row) {
  m_eItemType = kind;
  m_ItemInfo = row;
  // The typed-amount panel starts hidden. One left active from an earlier showing would take the
  // first OnExit for itself and keep the popup open.
  ShowPart(m_DecomposeInputWindow, false);
  ShowSlot(m_ItemBox.get(), row);
  if (ItemChangeAmountWindow* counter = m_ChangeAmountWindow.get()) {
    // The last argument is true for every kind here, while ItemUsePopup passes true only for Fixed
    // and Timer.
    counter->InitializeWindow(kind, row, true);
    counter->RefreshNativeImage();
  }
  SetReturnAsset();
}

void ItemDecomposePopup::SetReturnAsset() {
  // Shown as the row states it, for one item; the chosen amount is not multiplied in. The slot is
  // hidden when there are no contents, and front() is reached only for a non-empty list.
  const RewardList contents = Contents(m_ItemInfo);
  ShowPart(m_AssetSlot, !contents.empty());
  if (ItemTableRewardSlot* slot = m_AssetSlot.get(); slot && !contents.empty()) {
    slot->InitializeBox(contents.front());
  }
}

void ItemDecomposePopup::HandlerChangeAmount(int32_t amount, int32_t maximum) {
  m_nAmount = amount;
  m_nMaxAmount = maximum;
}

void ItemDecomposePopup::OnClickCustomAmountBtn() {
  ItemDecomposeInputWindow* panel = m_DecomposeInputWindow.get();
  if (!panel) return;
  panel->Initialize([self = engine::Ref<ItemDecomposePopup>(this)](int32_t typed) {
    ItemDecomposePopup* popup = self.get();
    // The typed number goes to the counter and not into m_nAmount, which is set by
    // HandlerChangeAmount when the counter reports. Popup and counter are both tested, as the
    // panel calls back later.
    if (popup && popup->m_ChangeAmountWindow) popup->m_ChangeAmountWindow->ChangeFixedAmount(typed);
  });
}

void ItemDecomposePopup::OnClickDecompose() {
  if (m_nAmount <= 0 || !m_ItemInfo) return;
  // Decomposing is sent as the same use request as in the other popups; nothing in the arguments
  // marks it as a different action.
  ItemManager::Instance()->Send_UseItem(
      m_ItemInfo->Index, m_nAmount, "",
      [self = engine::Ref<ItemDecomposePopup>(this)](Shared<D::SProperty> gain) {
        if (ItemDecomposePopup* popup = self.get()) popup->CallbackDecomposeItem(std::move(gain));
      });
}

void ItemDecomposePopup::CallbackDecomposeItem(Shared<D::SProperty> gain) {
  OnExit();
  Helper_Reward::ShowReward(gain, nullptr);
}

void ItemDecomposePopup::OnExit() {
  if (ItemDecomposeInputWindow* panel = m_DecomposeInputWindow.get();
      panel && panel->object().active_self()) {
    panel->OnClickCancel();
    // Without this return a single exit would close the panel and the popup together; this way the
    // popup needs a second one.
    return;
  }
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- Registration ----

namespace ItemUsePopups {

void Register() {
  engine::TemplateRegistry::add("UI/Popup/ItemUsePopup", BuildUsePopup);
  // Wrapped in a lambda because a template builder receives only the root, while BuildBoxPopup
  // also needs its types and the row template.
  engine::TemplateRegistry::add("UI/Popup/ItemFixedPopup", [](engine::SceneObject& root) {
    BuildBoxPopup<ItemFixedPopup, ScrollContent_StageReward>(root, RewardPopup::kTableRewardRow);
  });
  engine::TemplateRegistry::add("UI/Popup/ItemRandomPopup", [](engine::SceneObject& root) {
    BuildBoxPopup<ItemRandomPopup, ScrollContent_RandomItemSlot>(root, kRandomRow);
  });
  engine::TemplateRegistry::add("UI/Popup/ItemDecomposePopup", BuildDecomposePopup);
  engine::TemplateRegistry::add(kRandomRow, BuildRandomRow);
  GuiManager::RegisterWindow<ItemUsePopup>();
  GuiManager::RegisterWindow<ItemFixedPopup>();
  GuiManager::RegisterWindow<ItemRandomPopup>();
  GuiManager::RegisterWindow<ItemDecomposePopup>();
  // A slot's request names the popup, its arguments "<kind>,<row id>" or "<row id>".
  InfoPopups::Handle("ItemUsePopup", [](const std::string&, const std::string& args) {
    // A request such as "SoulStone,12" gives the kind SoulStone and the row with id 12. The
    // arguments are parsed only once a popup has been obtained.
    if (auto* p = ShowPopup<ItemUsePopup>())
      p->InitializePopup(KindOf(UseArgAt(args, 0)), RowOf(UseArgAt(args, 1)));
  });
  InfoPopups::Handle("ItemFixedPopup", [](const std::string&, const std::string& args) {
    // The id alone is enough for a box, so it is argument 0 here; the kind is read from the row
    // itself.
    if (auto* p = ShowPopup<ItemFixedPopup>()) p->InitializePopup(RowOf(UseArgAt(args, 0)));
  });
  InfoPopups::Handle("ItemRandomPopup", [](const std::string&, const std::string& args) {
    if (auto* p = ShowPopup<ItemRandomPopup>()) p->InitializePopup(RowOf(UseArgAt(args, 0)));
  });
  InfoPopups::Handle("ItemDecomposePopup", [](const std::string&, const std::string& args) {
    if (auto* p = ShowPopup<ItemDecomposePopup>())
      p->InitializePopup(KindOf(UseArgAt(args, 0)), RowOf(UseArgAt(args, 1)));
  });
}

}  // namespace ItemUsePopups
