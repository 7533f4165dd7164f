/*
 * Builds the furniture panel with its storage and shop rows, and fills them from the housing
 * manager and the furniture tables. InitMenu subscribes, shows the panel, sets both tab groups and
 * ends in UpdateTab, which filters the list of the chosen main tab and gives its length to the
 * scroll content. The scroll content then asks for rows by index through eventItemUpdate, and the
 * HandleUpdate methods bind them from m_storageList or m_shopList, so those lists must be rebuilt
 * before the count is passed on. A tap runs the callback stored at binding, which raises
 * OnClickFurniture. HideMenu and Clear drop the subscriptions, and only InitMenu brings them back.
 */
#include "screens/housing/HousingObjectSimpleMenu.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "screens/housing/HousingInfoSlot.h"
#include "screens/housing/HousingShopPopup.h"
#include "tables/registry/Housing.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using PopupTemplates::Label;
using SORTTAB = DefineHousing::HOUSING_SORTTAB;
using Select = DefineHousing::SELECT_TYPE;

// The pointer is not tested, so the panel's methods need a housing manager to exist.
HousingManager& PanelHousing() { return *HousingManager::Instance(); }

// The item slot of a row with a tap over it calling the row's OnClick.
template <class Row>
ItemInfoSlot* RowItem(SceneObject& root, Row* row) {
  // The row component must be added to the root before this runs, since the button binds to it
  // here.
  SceneObject* item =
      Child(root, "Item", {0, 30}, {ItemSlotTemplate::kSize, ItemSlotTemplate::kSize});
  ItemSlotTemplate::Build(*item);
  auto* slot = item->add_component<ItemInfoSlot>();
  SceneObject* tap =
      Child(root, "Tap", {0, 30}, {ItemSlotTemplate::kSize, ItemSlotTemplate::kSize});
  // At alpha 0.01 the image can hardly be seen, yet it gives the button a graphic covering the
  // whole item.
  tap->add_component<engine::ui::Image>()->color = {1, 1, 1, 0.01f};
  tap->add_component<engine::ui::Button>()->on_click.add(row, &Row::OnClick);
  return slot;
}

void BuildStorageRow(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {160, 220};
  auto* row = root.add_component<HousingStorageSlot>();
  row->m_itemInfoSlot = RowItem(root, row);
  row->m_amount = Label(root, "Amount", {0, -70}, {150, 40});
}

void BuildShopRow(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {200, 300};
  auto* row = root.add_component<HousingShopSlot>();
  row->m_itemInfoSlot = RowItem(root, row);
  row->m_name = Label(root, "Name", {0, -50}, {190, 40});
  row->m_amountSlot = HousingWidgets::Amount(root, "Price", {0, -95});
  // The mark sits at the same spot as the price; HousingShopSlot::InitSlot shows one and hides the
  // other.
  row->m_soldOut = Child(root, "SoldOut", {0, -95}, {190, 50});
  row->m_limitParent = Child(root, "Limit", {0, 130}, {190, 36});
  // The text hangs under its own parent, so switching the parent off hides the whole line. The
  // sale period and the badge are built the same way.
  row->m_limit = Label(*row->m_limitParent.get(), "Text", {0, 0}, {190, 36});
  row->m_sellPeriodParent = Child(root, "SellPeriod", {0, -135}, {190, 36});
  row->m_sellPeriod = Label(*row->m_sellPeriodParent.get(), "Text", {0, 0}, {190, 36});
  row->m_interactionNotice = Child(root, "Interaction", {70, 90}, {36, 36});
  row->m_effectNotice = Child(root, "Effect", {70, 50}, {36, 36});
  row->m_badgeParent = Child(root, "Badge", {-60, 90}, {90, 36});
  row->m_badgeText = Label(*row->m_badgeParent.get(), "Text", {0, 0}, {90, 36});
}

TabGroup* Tabs(SceneObject& parent, const char* name, const std::vector<const char*>& names,
               float y) {
  SceneObject* tabs = Child(parent, name, {0, y}, {1000, 80});
  auto* group = tabs->add_component<TabGroup>();
  const auto n = static_cast<float>(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    // Centres the tabs with a pitch of 140, which leaves gaps of 10 between widths of 130. Two
    // names land at -70 and 70, three at -140, 0 and 140.
    SceneObject* tab =
        Child(*tabs, names[i], {-70.0f * (n - 1) + 140.0f * static_cast<float>(i), 0}, {130, 70});
    tab->add_component<engine::ui::Image>();
    auto* button = tab->add_component<TabButton>();
    // The index is the position in names, and the menu's handlers cast it straight to TABTYPE or
    // SORTTAB. The order of the names must therefore follow the enum's values.
    button->m_tabIndex = static_cast<int32_t>(i);
    button->m_tabGroup = group;
    button->m_enableObjects.emplace_back(Child(*tab, "On", {0, 0}, {130, 70}));
    group->m_tabButtons.emplace_back(button);
  }
  return group;
}

void BuildPanel(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {1000, 500};
  auto* menu = root.add_component<HousingObjectSimpleMenu>();
  // The menu's parent is the object it sits on, so showing or hiding the menu switches its own
  // object.
  menu->m_parent = &root;
  menu->m_tabGroup = Tabs(root, "MainTabs", {"Storage", "Shop"}, 210);
  menu->m_sortTabGroup = Tabs(root, "SortTabs",
                              std::vector<const char*>(std::begin(HousingShopPopup::kSortTabNames),
                                                       std::end(HousingShopPopup::kSortTabNames)),
                              130);
  // Both lists take the same rectangle; UpdateTab keeps just one of them active.
  menu->m_storageScrollContent = PopupTemplates::ScrollList<ScrollContent_HousingStorageSlot>(
      root, "Storage", {0, -100}, {1000, 300}, HousingObjectSimpleMenu::kStorageRow, 1);
  menu->m_storageScrollContent->scrollType = ScrollContent<>::ScrollType::Horizontal;
  menu->m_shopScrollContent = PopupTemplates::ScrollList<ScrollContent_HousingShopSlot>(
      root, "Shop", {0, -100}, {1000, 300}, HousingObjectSimpleMenu::kShopRow, 1);
  menu->m_shopScrollContent->scrollType = ScrollContent<>::ScrollType::Horizontal;
  root.set_active(false);
}

}  // namespace

// ---- HousingStorageSlot ----

void HousingStorageSlot::InitSlot(const HousingObjSet& set,
                                  std::function<void(const HousingObjSet&)> onClick) {
  // The row keeps its own set, so a tap still reports the set it was bound to after UpdateTab has
  // rebuilt m_storageList.
  m_objSet = set;
  m_onClick = std::move(onClick);
  if (ItemInfoSlot* item = m_itemInfoSlot.get())
    item->QuickInitFurniture(TableManager::Housing::Furniture::Find(set.tableId), 0, set.lv);
  // A set of three pieces reads "x3".
  if (LocalizeString* amount = m_amount.get())
    amount->SetCustomText("x" + std::to_string(set.GetCount()));
}

void HousingStorageSlot::OnClick() {
  if (m_onClick) m_onClick(m_objSet);
}

// ---- HousingShopSlot ----

void HousingShopSlot::InitSlot(int32_t index, std::function<void(int32_t)> onClick) {
  // The index is the good's shop index, not its position in the list. It leads to the shop row,
  // whose FurnitureID leads to the furniture row; both are needed to show the good.
  m_onClick = std::move(onClick);
  m_index = index;
  m_shopData = TableManager::Housing::Furniture::FindShop(index);
  m_furnitureData =
      m_shopData ? TableManager::Housing::Furniture::Find(m_shopData->FurnitureID) : nullptr;
  // The parts a good shows; a slot bound again to a good without its rows shows none of them
  // rather than the good it showed before.
  const std::vector<SceneObject*> parts{m_itemInfoSlot ? &m_itemInfoSlot->object() : nullptr,
                                        m_name ? &m_name->object() : nullptr,
                                        m_amountSlot ? &m_amountSlot->object() : nullptr,
                                        m_limitParent.get(),
                                        m_sellPeriodParent.get(),
                                        m_soldOut.get(),
                                        m_interactionNotice.get(),
                                        m_effectNotice.get(),
                                        m_badgeParent.get()};
  if (!m_shopData || !m_furnitureData) {
    // UpdateSellPeriod tests only the shop row, so for a good lacking just its furniture row a
    // running timer would switch the sale line on again.
    m_timer.stop();
    for (SceneObject* part : parts) {
      if (part) part->set_active(false);
    }
    return;
  }
  HousingManager& housing = PanelHousing();
  if (ItemInfoSlot* item = m_itemInfoSlot.get()) {
    // An earlier binding without rows may have switched this part off, so it is switched on again
    // explicitly, as is the name below.
    item->object().set_active(true);
    item->QuickInitFurniture(m_furnitureData, 0, 0);
  }
  if (LocalizeString* name = m_name.get()) {
    name->object().set_active(true);
    name->SetLocaleKey(m_furnitureData->FurnitureName);
  }
  const HousingManager::ShopPrice price = HousingManager::GetShopPrice(index);
  if (AmountSlot* slot = m_amountSlot.get()) slot->InitSlot(price.price);
  if (SceneObject* limit = m_limitParent.get(); limit && m_limit) {
    // A limit of 0 or less means no limit line. With a limit of 5 and 2 bought the line reads
    // "2/5".
    const bool limited = m_shopData->Furniture_BuyLimit >= 1;
    limit->set_active(limited);
    if (limited)
      m_limit->SetCustomText(std::to_string(housing.GetPurchaseCount(index)) + "/" +
                             std::to_string(m_shopData->Furniture_BuyLimit));
  }
  // Every state other than PURCHASE counts as sold out here, whatever its reason.
  const bool soldOut = housing.CheckLimitPurchase(index) != DefineHousing::PURCHASE_STATE::PURCHASE;
  if (AmountSlot* slot = m_amountSlot.get()) slot->object().set_active(!soldOut);
  if (SceneObject* mark = m_soldOut.get()) mark->set_active(soldOut);
  if (SceneObject* mark = m_interactionNotice.get())
    mark->set_active(m_furnitureData->Furniture_Interaction);
  if (SceneObject* mark = m_effectNotice.get())
    mark->set_active(DefineHousing::IsEffectfurniture(*m_furnitureData));
  // An empty kind means no badge. Otherwise the kind is followed by the percentage, so a percent
  // of 30 ends the text with "30%".
  const bool badge = !price.kind.empty();
  if (SceneObject* parent = m_badgeParent.get()) parent->set_active(badge);
  if (LocalizeString* text = m_badgeText.get(); text && badge)
    text->SetCustomText(price.kind + " " + std::to_string(price.percent) + "%");
  // A reused row may still be ticking for its previous good, so the timer is restarted. Disabling
  // the row also stops it, and only another InitSlot starts it again.
  m_timer.stop();
  m_timer.start(*this, CoTimer(), "HousingShopSlot.Timer");
}

void HousingShopSlot::UpdateSellPeriod() {
  if (!m_shopData) return;
  // The sale period belongs to the good's shop group, so goods of one group show the same end.
  const TableData::TableData_Furnitureshop* group =
      HousingShopPopup::GroupRow(m_shopData->FurnitureShopGroup);
  SceneObject* line = m_sellPeriodParent.get();
  // A good whose group has no row has no sale period: its line hides rather than keep the text
  // of the good the row showed before.
  if (!group) {
    if (line) line->set_active(false);
    return;
  }
  // An end that is empty or only spaces means the sale has no end to count down to, and the line
  // is hidden.
  const bool blank = engine::trim(group->Furniture_GroupSalePeriodEnd).empty();
  if (line) line->set_active(!blank);
  if (blank) return;
  const std::optional<engine::DateTime> end =
      engine::DateTime::parse(engine::trim(group->Furniture_GroupSalePeriodEnd));
  if (LocalizeString* text = m_sellPeriod.get(); text && end)
    text->SetCustomText(TimeManager::Instance()->GetLeftStringByExpire(
        HousingShopPopup::kTimeKey, HousingShopPopup::kTimeSecKey, *end));
}

// Loops until m_timer is stopped. The update comes before the wait, so a newly bound row does not
// show the former good's time for a further second.
engine::Sequence HousingShopSlot::CoTimer() {
  while (true) {
    UpdateSellPeriod();
    co_await engine::seconds(1.0f);
  }
}

void HousingShopSlot::OnClick() {
  if (m_onClick) m_onClick(m_index);
}

// ---- HousingObjectSimpleMenu ----

HousingObjectSimpleMenu::SORTTAB HousingObjectSimpleMenu::SortTabOf(
    const std::string& furnitureType) {
  // A type that names no tab falls back to ALL. UpdateTab compares this result with the chosen
  // tab, so such a piece is listed under ALL and under no narrower tab.
  return Utils::ParseEnum_Upper<SORTTAB>(furnitureType, SORTTAB::ALL);
}

void HousingObjectSimpleMenu::BindEvent() {
  // InitMenu also runs while the panel is already shown, on a main tab change for instance.
  // Removing first keeps the tab handlers from being added twice.
  RemoveEvent();
  // The row callbacks go through this reference and test it, so they do nothing once the menu is
  // gone.
  const engine::Ref<HousingObjectSimpleMenu> self(this);
  if (auto* list = m_storageScrollContent.get())
    list->eventItemUpdate = [self](int32_t i, HousingStorageSlot* slot) {
      if (HousingObjectSimpleMenu* menu = self.get()) menu->HandleUpdateStorage(i, slot);
    };
  if (auto* list = m_shopScrollContent.get())
    list->eventItemUpdate = [self](int32_t i, HousingShopSlot* slot) {
      if (HousingObjectSimpleMenu* menu = self.get()) menu->HandleUpdateShop(i, slot);
    };
  if (TabGroup* tabs = m_tabGroup.get())
    tabs->AddEvent(this, &HousingObjectSimpleMenu::HandleChangeMainTab);
  if (TabGroup* tabs = m_sortTabGroup.get())
    tabs->AddEvent(this, &HousingObjectSimpleMenu::ChangeSubTab);
}

// Must undo whatever BindEvent sets up, so a subscription added there needs its removal here. It
// also has to work with nothing bound, because BindEvent calls it first.
void HousingObjectSimpleMenu::RemoveEvent() {
  if (auto* list = m_storageScrollContent.get()) list->eventItemUpdate = nullptr;
  if (auto* list = m_shopScrollContent.get()) list->eventItemUpdate = nullptr;
  if (TabGroup* tabs = m_tabGroup.get())
    tabs->RemoveEvent(this, &HousingObjectSimpleMenu::HandleChangeMainTab);
  if (TabGroup* tabs = m_sortTabGroup.get())
    tabs->RemoveEvent(this, &HousingObjectSimpleMenu::ChangeSubTab);
}

void HousingObjectSimpleMenu::InitMenu(TABTYPE tabType, SORTTAB sortTab) {
  BindEvent();
  if (SceneObject* root = m_parent.get()) root->set_active(true);
  // Stored before InitGroup, so that if the group reports its tab, HandleChangeMainTab sees no
  // change and does not call InitMenu again.
  m_tabType = tabType;
  if (TabGroup* tabs = m_tabGroup.get()) tabs->InitGroup(static_cast<int32_t>(tabType));
  if (TabGroup* tabs = m_sortTabGroup.get()) tabs->InitGroup(static_cast<int32_t>(sortTab));
  m_sortTab = sortTab;
  UpdateTab();
}

void HousingObjectSimpleMenu::HideMenu() {
  RemoveEvent();
  if (SceneObject* root = m_parent.get()) root->set_active(false);
}

void HousingObjectSimpleMenu::Clear() {
  RemoveEvent();
  // In the EDIT_WINDOW state the lists keep their scroll position; in other states both go back to
  // 0. The subscriptions are dropped in either case.
  if (PanelHousing().IsState(DefineHousing::HOUSING_STATE::EDIT_WINDOW)) return;
  // The two lists have different types and are cast to their common base so that one loop can
  // handle both.
  for (ScrollContent<>* list : {static_cast<ScrollContent<>*>(m_storageScrollContent.get()),
                                static_cast<ScrollContent<>*>(m_shopScrollContent.get())}) {
    if (list && list->scrollRect) list->scrollRect->set_normalized_position({0, 0});
  }
}

void HousingObjectSimpleMenu::UpdateTab() {
  const bool shop = m_tabType == TABTYPE::SHOP;
  if (auto* list = m_storageScrollContent.get()) list->scrollRect->object().set_active(!shop);
  if (auto* list = m_shopScrollContent.get()) list->scrollRect->object().set_active(shop);
  ScrollContent<>* list = shop ? static_cast<ScrollContent<>*>(m_shopScrollContent.get())
                               : static_cast<ScrollContent<>*>(m_storageScrollContent.get());
  int32_t count = 0;
  if (shop) {
    m_shopList.clear();
    for (const auto* good : PanelHousing().GetSellList(false)) {
      const auto* furniture =
          good ? TableManager::Housing::Furniture::Find(good->FurnitureID) : nullptr;
      // ALL takes every entry, even one without a furniture row. A narrower tab needs the row,
      // because its type decides the match.
      if (m_sortTab == SORTTAB::ALL ||
          (furniture && SortTabOf(furniture->FurnitureType) == m_sortTab))
        m_shopList.push_back(good);
    }
    count = static_cast<int32_t>(m_shopList.size());
  } else {
    HousingManager& housing = PanelHousing();
    // Regroups the stored pieces first; the list read below would otherwise be the one from the
    // previous grouping.
    housing.UpdateObjectSetList();
    m_storageList.clear();
    for (const HousingObjSet& set : housing.GetHousingObjectSetList()) {
      const auto* furniture = TableManager::Housing::Furniture::Find(set.tableId);
      if (m_sortTab == SORTTAB::ALL ||
          (furniture && SortTabOf(furniture->FurnitureType) == m_sortTab))
        m_storageList.push_back(set);
    }
    count = static_cast<int32_t>(m_storageList.size());
  }
  if (!list) return;
  // The position is taken before the update and put back after it, so refreshing the list does not
  // lose the player's place. It is a fraction of the scroll range, not a row: halfway through 40
  // goods becomes halfway through 10 after a change of sort tab.
  const engine::ui::Vec2 at =
      list->scrollRect ? list->scrollRect->normalized_position() : engine::ui::Vec2{0, 0};
  list->TryListUpdate(count);
  if (list->scrollRect) list->scrollRect->set_normalized_position(at);
}

void HousingObjectSimpleMenu::HandleChangeMainTab(int32_t tab) {
  // Tapping the current tab neither plays the sound nor reloads the list. The range 0 to 1 covers
  // STORAGE and SHOP, which keeps the cast below valid.
  if (tab == static_cast<int32_t>(m_tabType) || tab < 0 || tab > 1) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  InitMenu(static_cast<TABTYPE>(tab), m_sortTab);
}

void HousingObjectSimpleMenu::ChangeSubTab(int32_t sortTab) {
  // The upper bound is the number of names the sort tabs were built from, so an index that passes
  // belongs to a built tab. Unlike a main tab change, this refills the list without subscribing
  // again.
  if (sortTab == static_cast<int32_t>(m_sortTab) || sortTab < 0 ||
      sortTab >= static_cast<int32_t>(std::size(HousingShopPopup::kSortTabNames)))
    return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  m_sortTab = static_cast<SORTTAB>(sortTab);
  UpdateTab();
}

void HousingObjectSimpleMenu::HandleUpdateStorage(int32_t index, HousingStorageSlot* slot) {
  // The list may have become shorter than the index asked for; the row is then left alone.
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_storageList.size()) return;
  const engine::Ref<HousingObjectSimpleMenu> self(this);
  slot->InitSlot(m_storageList[static_cast<size_t>(index)], [self](const HousingObjSet& set) {
    if (HousingObjectSimpleMenu* menu = self.get()) menu->OnChooseStorage(set);
  });
}

void HousingObjectSimpleMenu::OnChooseStorage(const HousingObjSet& set) {
  // The set groups like pieces, so its first record stands for all of them: a tap on a row reading
  // "x3" sends the first one's id. An empty set sends nothing.
  if (set.ObjectList.empty() || !set.ObjectList.front()) return;
  HousingManager::OnClickFurniture.raise(Select::COLLOCATE, set.ObjectList.front()->housingobjid);
  // The chosen tab decides, not the piece's own type, so a tile picked under ALL does not start
  // the slide.
  if (m_sortTab == SORTTAB::TILE || m_sortTab == SORTTAB::WALLPAPER)
    m_slide.start(*this, CoSlideIn(), "HousingObjectSimpleMenu.SlideIn");
}

engine::Sequence HousingObjectSimpleMenu::CoSlideIn() {
  ScrollContent_HousingStorageSlot* list = m_storageScrollContent.get();
  engine::ui::ScrollRect* scroll = list ? list->scrollRect.get() : nullptr;
  engine::ui::RectTransform* content = list ? list->contentTransform() : nullptr;
  if (!scroll || !content) co_return;
  // Elastic movement lets the content stand past the list's end while it slides.
  scroll->movement_type = engine::ui::MovementType::Elastic;
  // Moved to the start before the first wait, so the next frame already begins from the offset.
  content->set_local_position({kSlideFrom, 0});
  float t = 0.0f;
  while (true) {
    co_await engine::next_frame();
    // Scaling by the frame's time makes the slide independent of the frame rate. At a speed of 3
    // it takes a third of a second: after 0.1 seconds t is 0.3 and x is 500 * 0.7 = 350.
    t += kSlideSpeed * object().world().time().delta();
    // A long frame can push t past 1; the clamp ends the slide at 0 instead of carrying the
    // content beyond it.
    const float at = std::clamp(t, 0.0f, 1.0f);
    content->set_local_position({kSlideFrom * (1.0f - at), 0});
    if (content->local_position().x <= 0.0f || t >= 1.0f) break;
  }
  // Settles the list at its start through the scroll rect itself, whatever offset the last frame
  // left.
  scroll->set_normalized_position({0, 0});
}

void HousingObjectSimpleMenu::HandleUpdateShop(int32_t index, HousingShopSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_shopList.size() ||
      !m_shopList[static_cast<size_t>(index)])
    return;
  // Passes the good's shop index, not the list position, so the choice still names the right good
  // after the list is refilled. The callback uses nothing of the menu and needs no reference to
  // it.
  slot->InitSlot(m_shopList[static_cast<size_t>(index)]->index, [](int32_t shopIndex) {
    HousingManager::OnClickFurniture.raise(Select::BUY, shopIndex);
  });
}

void HousingObjectSimpleMenu::Register() {
  // BuildPanel gives both row names to its scroll lists, so the rows are registered together with
  // the panel.
  engine::TemplateRegistry::add(kStorageRow, BuildStorageRow);
  engine::TemplateRegistry::add(kShopRow, BuildShopRow);
  engine::TemplateRegistry::add(kTemplate, BuildPanel);
}
