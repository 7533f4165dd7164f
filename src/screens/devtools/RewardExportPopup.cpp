/*
 * Runs a window that collects rewards from the game's tables and copies them to the clipboard as
 * text. Candidates gathered in m_rewardList are narrowed by the filter into m_showList; picking
 * one opens the add panel, and confirming it there puts a copy with the typed amount into
 * m_outputList. The rows of both scroll lists know only an index and a callback, so a change to
 * either list has to be followed by its refresh, or rows would point at the wrong entries.
 * Register ties the two templates and the opening method to this code.
 */
#include "screens/devtools/RewardExportPopup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "localization/DefineLocalize.h"
#include "localization/LocalizeManager.h"
#include "model/EquipSubType.h"
#include "model/ItemType.h"
#include "model/UnitType.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Housing.h"
#include "tables/registry/Item.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;
using D::Wealth;

constexpr const char* kRemoveTitle = "안내";
constexpr const char* kRemoveText = "제거하시겠습니까?";
constexpr const char* kCopiedToast = "클립보드에 복사 되었음다.";

// Key is a pointer to a data member, so this one helper serves items, equipment, furniture, skins
// and frames. Order is ascending, and rows with equal keys stay in the order they were gathered.
template <class Row, class Key>
void SortBy(std::vector<Shared<const Row>>& rows, Key key) {
  std::stable_sort(rows.begin(), rows.end(),
                   [key](const auto& a, const auto& b) { return (*a).*key < (*b).*key; });
}

// Walks the enum by number from GOLD to PVECOIN2, both included. Each number in that range becomes
// an entry, so a currency placed after PVECOIN2 appears only once the upper bound is moved. Like
// the other Add functions it appends and leaves earlier entries of the list in place.
void AddCurrencies(RewardList& out) {
  for (int32_t c = engine::to_underlying(D::Currency::GOLD);
       c <= engine::to_underlying(D::Currency::PVECOIN2); ++c) {
    Rewards r;
    r.wealth = Wealth::CURRENCY;
    r.Currency = {static_cast<D::Currency>(c), 1};
    out.push_back(r);
  }
}

void AddItems(RewardList& out) {
  std::vector<Shared<const TableData::TableData_Item>> rows;
  for (int32_t t = engine::to_underlying(ItemType::None);
       t <= engine::to_underlying(ItemType::Ability); ++t) {
    // Items are looked up type by type; a type without a result gives null and is passed over. The
    // sort below then mixes the types into one run by Index.
    if (const auto* many = TableManager::Item::FindMany(static_cast<ItemType>(t)))
      rows.insert(rows.end(), many->begin(), many->end());
  }
  SortBy(rows, &TableData::TableData_Item::Index);
  for (const auto& row : rows) {
    Rewards r;
    r.wealth = Wealth::ITEM;
    r.Item = {row, 1};
    out.push_back(r);
  }
}

void AddEquips(RewardList& out) {
  std::vector<Shared<const TableData::TableData_Equipment>> rows;
  // The bounds decide what is offered: equipment of a sub type numbered after CLOTHBOOTS would not
  // be gathered.
  for (int32_t t = engine::to_underlying(EquipSubType::NONE);
       t <= engine::to_underlying(EquipSubType::CLOTHBOOTS); ++t) {
    const auto many = TableManager::Equip::FindAllPartsType(static_cast<EquipSubType>(t));
    rows.insert(rows.end(), many.begin(), many.end());
  }
  SortBy(rows, &TableData::TableData_Equipment::Index);
  for (const auto& row : rows) {
    Rewards r;
    r.wealth = Wealth::EQUIP;
    r.Equip = {row, 1};
    out.push_back(r);
  }
}

// Heroes keep the order in which FindAll gives them; unlike items or equipment they are not
// sorted.
void AddHeroes(RewardList& out) {
  for (const auto& row : TableManager::Unit::Base::FindAll()) {
    const UnitType* type = engine::enum_table<UnitType>().find(row->UnitType);
    // Drops disabled rows and rows whose type is known and is not HERO. A type the enum table does
    // not know gives null, which makes the first test false, so such a row is kept as long as it
    // is enabled.
    if ((type && *type != UnitType::HERO) || !row->Enable) continue;
    Rewards r;
    r.wealth = Wealth::HERO;
    r.Hero.tUnit = row;
    r.Hero.Amount = 1;
    r.Hero.grade = 0;
    out.push_back(r);
  }
}

void AddFurniture(RewardList& out) {
  // A copy of the row list, held by value, so that sorting it does not reorder anything the table
  // keeps.
  auto rows = TableManager::Housing::Furniture::FindAll();
  SortBy(rows, &TableData::TableData_Furniture::FurnitureID);
  for (const auto& row : rows) {
    Rewards r;
    r.wealth = Wealth::FURNITURE;
    r.Furniture = {row, 1};
    out.push_back(r);
  }
}

void AddSkins(RewardList& out) {
  auto rows = TableManager::Skin::FindSkinAll();
  SortBy(rows, &TableData::TableData_Skinbasic::Index);
  for (const auto& row : rows) {
    Rewards r;
    r.wealth = Wealth::SKIN;
    r.Skin = {row, 1};
    out.push_back(r);
  }
}

void AddFrames(RewardList& out) {
  auto rows = TableManager::Profile::FindAll();
  SortBy(rows, &TableData::TableData_Profileskin::index);
  for (const auto& row : rows) {
    Rewards r;
    r.wealth = Wealth::FRAME;
    r.Frame = {row, 1};
    out.push_back(r);
  }
}

// A reward has a separate amount for each kind, and wealth tells which one counts. Reading another
// kind's amount would give a number unrelated to this reward; kinds not listed give 0.
int64_t AmountOf(const Rewards& r) {
  switch (r.wealth) {
    case Wealth::CURRENCY:
      return r.Currency.Amount;
    case Wealth::ITEM:
      return r.Item.Amount;
    case Wealth::HERO:
      return r.Hero.Amount;
    case Wealth::EQUIP:
      return r.Equip.Amount;
    case Wealth::SKIN:
      return r.Skin.Amount;
    case Wealth::FRAME:
      return r.Frame.Amount;
    case Wealth::FURNITURE:
      return r.Furniture.Amount;
    default:
      return 0;
  }
}

// Puts the three parts in quotes, separated by commas: kind Item, id 101 and value 5 become
// "Item","101","5". The parts are inserted without escaping, so they must not contain quotes
// themselves.
std::string Entry(const char* kind, const std::string& id, const std::string& value) {
  return std::string("\"") + kind + "\",\"" + id + "\",\"" + value + "\"";
}

}  // namespace

// ---- RewardExportSlot -------------------------------------------------------------------------

void RewardExportSlot::InitSlot(const Rewards& reward, int32_t index,
                                std::function<void(int32_t)> callback) {
  if (ItemTableRewardSlot* slot = m_slot.get()) slot->InitializeBox(reward);
  // Index and callback are stored even when the inner slot is gone, since a click needs nothing
  // else.
  m_index = index;
  m_callback = std::move(callback);
}

void RewardExportSlot::SetAmount(int64_t value) {
  if (ItemTableRewardSlot* slot = m_slot.get())
    slot->SetAmount(value, engine::ui::TextAnchor::LowerRight, 24);
}

void RewardExportSlot::OnClick() {
  // Passes the index from the latest InitSlot. The list may have shrunk since then, which is why
  // OnPick and OnRemove check the range again.
  if (m_callback) m_callback(m_index);
}

// ---- RewardExportPopup ------------------------------------------------------------------------

RewardList RewardExportPopup::Candidates(int32_t tab) {
  // Tab 0 gathers all seven kinds, and tabs 1 to 7 take one kind each in the same order, so tab 3
  // is equipment and tab 4 heroes. A number outside 0 to 7 gives an empty list.
  RewardList out;
  switch (tab) {
    case 0:
      AddCurrencies(out);
      AddItems(out);
      AddEquips(out);
      AddHeroes(out);
      AddFurniture(out);
      AddSkins(out);
      AddFrames(out);
      break;
    case 1:
      AddCurrencies(out);
      break;
    case 2:
      AddItems(out);
      break;
    case 3:
      AddEquips(out);
      break;
    case 4:
      AddHeroes(out);
      break;
    case 5:
      AddFurniture(out);
      break;
    case 6:
      AddSkins(out);
      break;
    case 7:
      AddFrames(out);
      break;
    default:
      break;
  }
  return out;
}

// Returns the localization key of the reward's name, not the translated text. It is empty when the
// table row is missing or the kind is not listed, and OnPick then leaves the name label alone.
std::string RewardExportPopup::NameKey(const Rewards& r) {
  switch (r.wealth) {
    case Wealth::CURRENCY: {
      // As an unsigned number, a negative currency value becomes huge, so the one comparison below
      // guards both ends of the name array.
      const auto c = static_cast<size_t>(engine::to_underlying(r.Currency.CurrencyType));
      return c < DefineLocalize::CURRENCYNAME.size() ? std::string(DefineLocalize::CURRENCYNAME[c])
                                                     : std::string();
    }
    case Wealth::ITEM:
      return r.Item.tItem ? r.Item.tItem->Name : std::string();
    case Wealth::HERO:
      return r.Hero.tUnit ? r.Hero.tUnit->Name : std::string();
    case Wealth::EQUIP:
      return r.Equip.tEquipment ? r.Equip.tEquipment->Name : std::string();
    case Wealth::SKIN:
      return r.Skin.tSkin ? r.Skin.tSkin->Name : std::string();
    case Wealth::FRAME:
      return r.Frame.tFrame ? r.Frame.tFrame->ProfileSkinName : std::string();
    case Wealth::FURNITURE:
      return r.Furniture.tFurniture ? r.Furniture.tFurniture->FurnitureName : std::string();
    default:
      return {};
  }
}

// Writes one flat array with three strings per reward, not an array for each reward. GOLD with
// amount 5 followed by item 101 with amount 2 gives ["Currency","gold","5","Item","101","2"], and
// an empty list gives [].
std::string RewardExportPopup::ExportString(const RewardList& rewards) {
  std::string out = "[";
  bool first = true;
  for (const Rewards& r : rewards) {
    std::string entry;
    const std::string amount = std::to_string(AmountOf(r));
    switch (r.wealth) {
      case Wealth::CURRENCY:
        entry = Entry("Currency",
                      engine::to_lower_ascii(engine::enum_name(r.Currency.CurrencyType)), amount);
        break;
      case Wealth::ITEM:
        if (r.Item.tItem) entry = Entry("Item", std::to_string(r.Item.tItem->Index), amount);
        break;
      case Wealth::HERO:
        if (r.Hero.tUnit) entry = Entry("hero", std::to_string(r.Hero.tUnit->ID), amount);
        break;
      case Wealth::EQUIP:
        if (r.Equip.tEquipment)
          entry = Entry("equip", std::to_string(r.Equip.tEquipment->Index), amount);
        break;
      case Wealth::SKIN:
        if (r.Skin.tSkin) entry = Entry("Skin", std::to_string(r.Skin.tSkin->UnitID), amount);
        break;
      case Wealth::FRAME:
        // A frame entry carries the skin type as its id and the row's index in the third place,
        // where the other kinds have their amount.
        if (r.Frame.tFrame)
          entry = Entry("frame", r.Frame.tFrame->ProfileSkinType,
                        std::to_string(r.Frame.tFrame->index));
        break;
      case Wealth::FURNITURE:
        if (r.Furniture.tFurniture)
          entry = Entry("furniture", std::to_string(r.Furniture.tFurniture->FurnitureID), amount);
        break;
      default:
        break;
    }
    // The entry is still empty when its table row is missing or its kind is not handled. Skipping
    // it before the comma is written keeps the separators right, even when the skipped reward is
    // the first one.
    if (entry.empty()) continue;
    if (!first) out += ",";
    out += entry;
    first = false;
  }
  return out + "]";
}

// Prepares the window on each opening. The row handlers are set before the lists are refreshed,
// because filling rows depends on them.
void RewardExportPopup::InitPopup() {
  if (engine::ui::InputField* filter = m_filter.get()) filter->set_text_without_notify("");
  if (ScrollContent_RewardExportSlot* list = m_showScrollContent.get()) {
    list->eventItemUpdate = nullptr;
    list->eventItemUpdate = [this](int32_t index, RewardExportSlot* row) {
      // The handler reads m_showList at the moment a row is filled, so the index is checked
      // against the list as it is now, not as it was when the row was created.
      if (!row || index < 0 || static_cast<size_t>(index) >= m_showList.size()) return;
      row->InitSlot(m_showList[static_cast<size_t>(index)], index,
                    [this](int32_t i) { OnPick(i); });
    };
  }
  if (ScrollContent_RewardExportSlot* list = m_outputScrollContent.get()) {
    list->eventItemUpdate = nullptr;
    list->eventItemUpdate = [this](int32_t index, RewardExportSlot* row) {
      if (!row || index < 0 || static_cast<size_t>(index) >= m_outputList.size()) return;
      const Rewards& reward = m_outputList[static_cast<size_t>(index)];
      row->InitSlot(reward, index, [this](int32_t i) { OnRemove(i); });
      // The hero count is written in a second step, which has to follow InitSlot because that call
      // sets up the slot's contents.
      if (reward.wealth == Wealth::HERO) row->SetAmount(reward.Hero.Amount);
    };
  }
  // The Add functions append, so without this clearing a second opening would show each candidate
  // twice and bring back the earlier output.
  m_rewardList.clear();
  m_outputList.clear();
  m_showList.clear();
  // On opening heroes come before equipment; tab 0 lists equipment first.
  AddCurrencies(m_rewardList);
  AddItems(m_rewardList);
  AddHeroes(m_rewardList);
  AddEquips(m_rewardList);
  AddFurniture(m_rewardList);
  AddSkins(m_rewardList);
  AddFrames(m_rewardList);
  RefreshShowList();
  RefreshOutputList();
  if (engine::SceneObject* panel = m_outputAddParent.get()) panel->set_active(false);
}

void RewardExportPopup::OnClickTab(int32_t value) {
  // The filter is emptied without notifying, because the new candidates are not in place yet; the
  // refresh below then shows the whole tab.
  if (engine::ui::InputField* filter = m_filter.get()) filter->set_text_without_notify("");
  m_rewardList = Candidates(value);
  RefreshShowList();
}

void RewardExportPopup::OnClickFilter() {
  // Rebuilds the visible list from m_rewardList each time, never from the previous result, so
  // shortening the filter text brings entries back.
  m_showList.clear();
  const engine::ui::InputField* filter = m_filter.get();
  const std::string text = filter ? filter->text() : std::string();
  if (text.empty()) {
    m_showList = m_rewardList;
  } else {
    LocalizeManager* localize = LocalizeManager::Instance();
    for (const Rewards& r : m_rewardList) {
      // Matches any part of the localized name, with case taken into account: "old" finds "Gold",
      // but "gold" does not.
      if (localize->GetRewardName(r).find(text) != std::string::npos) m_showList.push_back(r);
    }
  }
  if (ScrollContent_RewardExportSlot* list = m_showScrollContent.get()) {
    // The count has to be that of m_showList, the list the row handler indexes, and not that of
    // m_rewardList.
    list->TryListUpdate(static_cast<int32_t>(m_showList.size()));
    list->TryListUpdate();
  }
}

// Goes through the filter, so opening the window, changing tab and pressing the filter button fill
// the list in the same way.
void RewardExportPopup::RefreshShowList() { OnClickFilter(); }

// Needed after each change to m_outputList. Rows keep the index they were given, so after a
// removal the entries behind it would otherwise answer clicks with their old positions.
void RewardExportPopup::RefreshOutputList() {
  if (ScrollContent_RewardExportSlot* list = m_outputScrollContent.get()) {
    list->TryListUpdate(static_cast<int32_t>(m_outputList.size()));
    list->TryListUpdate();
  }
}

void RewardExportPopup::OnPick(int32_t index) {
  // The index counts within the filtered list. With a filter on, entry 0 here may be far down in
  // m_rewardList.
  if (index < 0 || static_cast<size_t>(index) >= m_showList.size()) return;
  const Rewards& reward = m_showList[static_cast<size_t>(index)];
  if (engine::SceneObject* panel = m_outputAddParent.get()) panel->set_active(true);
  if (ItemTableRewardSlot* slot = m_outputSlot.get()) slot->InitializeBox(reward);
  m_currIndex = index;
  // Held as a copy, because a new tab or filter rebuilds m_showList while the add panel is open.
  // OnClickOutput then still adds the reward that was picked.
  m_picked = reward;
  if (engine::ui::InputField* amount = m_inputField.get()) amount->set_text_without_notify("1");
  if (LocalizeString* name = m_name.get()) {
    const std::string key = NameKey(reward);
    // Without a key the label keeps the text it had before.
    if (!key.empty()) name->SetLocaleKey(key);
  }
}

void RewardExportPopup::OnClickOutput() {
  const engine::ui::InputField* input = m_inputField.get();
  const std::string text = input ? input->text() : std::string();
  // An empty field or no picked reward ends here, before the panel is hidden, so the user can
  // still type an amount.
  if (text.empty() || !m_picked) return;
  const std::optional<int64_t> amount = engine::parse_int64(text);
  if (!amount) return;  // not a whole number: nothing added, the panel stays open
  if (engine::SceneObject* panel = m_outputAddParent.get()) panel->set_active(false);
  // The amount goes into a second copy, so m_picked stays as it was chosen.
  Rewards reward = *m_picked;
  switch (reward.wealth) {
    case Wealth::CURRENCY:
      reward.Currency.Amount = *amount;
      break;
    case Wealth::ITEM:
      reward.Item.Amount = *amount;
      break;
    case Wealth::HERO:
      reward.Hero.Amount = *amount;
      reward.Hero.grade = 0;
      break;
    case Wealth::EQUIP:
      reward.Equip.Amount = *amount;
      break;
    case Wealth::SKIN:
      // Skins and frames are added once, whatever number was typed. The text still has to parse as
      // a number to get this far.
      reward.Skin.Amount = 1;
      break;
    case Wealth::FRAME:
      reward.Frame.Amount = 1;
      break;
    case Wealth::FURNITURE:
      reward.Furniture.Amount = *amount;
      break;
    default:
      break;
  }
  // Entries are not merged: adding the same reward with 2 and then with 3 leaves two entries, and
  // both are exported.
  m_outputList.push_back(reward);
  RefreshOutputList();
}

void RewardExportPopup::OnClickCancel() {
  // Only hides the panel. m_picked stays set, but the button that would add it sits inside the
  // hidden panel.
  if (engine::SceneObject* panel = m_outputAddParent.get()) panel->set_active(false);
}

// Asks before removing. The message box answers later, so the handler carries what it needs: a
// reference to the popup, the position and the list's length at the time of the question.
void RewardExportPopup::OnRemove(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= m_outputList.size()) return;
  // The answer names the entry itself, so a list changed meanwhile removes nothing else.
  const engine::Ref<RewardExportPopup> self(this);
  const size_t position = static_cast<size_t>(index);
  const size_t count = m_outputList.size();
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self, position, count](bool yes) {
        RewardExportPopup* popup = self.get();
        // Does nothing on a refusal, when the popup is gone or when the length has changed. With 5
        // entries and position 2, adding one while the box is open makes 6, and nothing is
        // removed. An equal length also keeps the position within range for the erase.
        if (!yes || !popup || popup->m_outputList.size() != count) return;
        popup->m_outputList.erase(popup->m_outputList.begin() +
                                  static_cast<std::ptrdiff_t>(position));
        popup->RefreshOutputList();
      },
      true, false, {kRemoveTitle, kRemoveText});
}

void RewardExportPopup::OnClickExport() {
  // Exports the whole output list and keeps it, so more entries can be added and the text copied
  // again.
  object().world().application().clipboard().set_text(ExportString(m_outputList));
  GuiManager::Instance()->ShowToastMessage(kCopiedToast, 1.0f);
}

// ---- Templates ----------------------------------------------------------------------------------

namespace {

// Inner slot and row component share the root object; the row reaches the slot through m_slot,
// which InitSlot and SetAmount use.
void BuildRewardExportSlot(engine::SceneObject& root) {
  ItemSlotTemplate::Build(root);
  auto* slot = root.add_component<ItemTableRewardSlot>();
  auto* row = root.add_component<RewardExportSlot>();
  row->m_slot = slot;
  // A clear surface over the slot takes the row's clicks (the slot's own click opens its
  // tooltip).
  engine::SceneObject* surface = PopupTemplates::Stretched(root, "Button");
  // Alpha 0 leaves the slot beneath visible.
  surface->add_component<engine::ui::Image>()->color = {1, 1, 1, 0};
  surface->add_component<engine::ui::Button>()->on_click.add(row, &RewardExportSlot::OnClick);
}

void BuildRewardExportPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<RewardExportPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1700});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* tabs = Child(*frame, "Tabs", {0, 760}, {960, 90});
  // The tab numbers must match the cases in Candidates. Centres run from -420 in steps of 120, so
  // tab 7 is at 420; with a width of 110 the row reaches from -475 to 475 and fits the 960 wide
  // strip with gaps of 10.
  for (int32_t i = 0; i < 8; ++i) {
    const std::string name = "Tab" + std::to_string(i);
    LocalizeString* label = nullptr;
    engine::ui::Button* tab =
        PopupTemplates::ButtonWithLabel(*tabs, name.c_str(), {-420.0f + 120.0f * i, 0}, &label);
    label->SetCustomText(std::to_string(i));
    engine::ui::rect_of(tab->object()).size_delta = {110, 80};
    engine::ui::rect_of(label->object()).size_delta = {100, 70};
    // The number is captured by value, so each button keeps its own; a reference would outlive the
    // loop variable.
    tab->on_click.add([popup, i] { popup->OnClickTab(i); });
  }
  popup->m_filter = PopupTemplates::InputBox(*frame, "Filter", {-120, 660}, {600, 80});
  PopupTemplates::ButtonWithLabel(*frame, "FilterButton", {300, 660}, popup,
                                  &RewardExportPopup::OnClickFilter);
  // Both lists use the same row template. What a click does, picking or removing, comes from the
  // handlers InitPopup sets.
  popup->m_showScrollContent = PopupTemplates::ScrollList<ScrollContent_RewardExportSlot>(
      *frame, "List", {0, 250}, {960, 700}, RewardExportSlot::kTemplate, 1);
  popup->m_outputScrollContent = PopupTemplates::ScrollList<ScrollContent_RewardExportSlot>(
      *frame, "Output", {0, -350}, {960, 400}, RewardExportSlot::kTemplate, 1);
  PopupTemplates::ButtonWithLabel(*frame, "Export", {0, -720}, popup,
                                  &RewardExportPopup::OnClickExport);
  LocalizeString* closeLabel = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 920}, &closeLabel)->on_click.add([popup] {
    popup->OnExit();
  });

  engine::SceneObject* panel = Child(*frame, "AddPanel", {0, 0}, {700, 600});
  panel->add_component<engine::ui::Image>();
  popup->m_outputAddParent = panel;
  popup->m_outputSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(*panel, "Slot");
  popup->m_name = PopupTemplates::Label(*panel, "Name", {0, 100}, {600, 70});
  popup->m_inputField = PopupTemplates::InputBox(*panel, "Amount", {0, 0}, {400, 80});
  PopupTemplates::ButtonWithLabel(*panel, "Add", {-150, -200}, popup,
                                  &RewardExportPopup::OnClickOutput);
  PopupTemplates::ButtonWithLabel(*panel, "Cancel", {150, -200}, popup,
                                  &RewardExportPopup::OnClickCancel);
  // Hidden once its children are built; OnPick shows it.
  panel->set_active(false);
}

}  // namespace

// Has to run before the popup is opened, since the window and its rows are built from these
// templates. The row template is registered under the same constant the two scroll lists are
// given, so the names cannot drift apart.
void RewardExportPopup::Register() {
  engine::TemplateRegistry::add(RewardExportSlot::kTemplate, BuildRewardExportSlot);
  engine::TemplateRegistry::add("UI/Popup/RewardExportPopup", BuildRewardExportPopup);
  GuiManager::RegisterWindow<RewardExportPopup>().method("InitPopup",
                                                         &RewardExportPopup::InitPopup);
}
