/*
 * Runs the hero inventory page, the hero selection list and the builders of their scroll list and
 * property button row. Enabling the page connects the row callback and then enters it, which
 * resets the property filter to None. A property change stores the new filter and InitInventory
 * counts the matching heroes and hands that count to the scroll list, which asks for its rows by
 * index. Each row looks its hero up again under the same filter, so filter and list must agree.
 * The selection window works the same way, but on a hero list of its own that the caller supplies.
 */
#include "screens/heroes/ui/HeroInventoryPage.h"

#include <string>
#include <utility>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "content/heroes/HeroManager.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/heroes/ui/HeroMainWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/Hooks.h"
#include "tables/registry/Common.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Helper_Handler.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

// ---- HeroInventoryPage ----

void HeroInventoryPage::on_enable() {
  // The row callback and listeners are connected before OnEnter, because entering can already
  // refresh the list and ask for rows.
  RemoveFilter();
  HeroPropertySlot::OnChangeCallBackProperty.add(this, &HeroInventoryPage::HandleChangeProperty);
  if (ScrollContent_HeroSlot* list = m_cScrollContentHeroSlot.get()) {
    list->eventItemUpdate = [this](int32_t index, HeroSlot* slot) {
      HandleHeroSlotUpdate(index, slot);
    };
    if (engine::ui::ScrollRect* view = list->scrollRect.get()) {
      // Dropping the previous connection first keeps the drag sound handler from being registered
      // twice when the page is enabled again.
      view->on_value_changed.remove(m_scrollListener);
      m_scrollListener = view->on_value_changed.add(&Helper_Handler::HandleDragScrollSound);
    }
  }
  OnEnter();
}

void HeroInventoryPage::on_disable() {
  RemoveFilter();
  if (ScrollContent_HeroSlot* list = m_cScrollContentHeroSlot.get()) {
    // The callback captures this page, so it is cleared while the page is off and the list cannot
    // call into it.
    list->eventItemUpdate = nullptr;
    if (engine::ui::ScrollRect* view = list->scrollRect.get())
      view->on_value_changed.remove(m_scrollListener);
  }
  OnLeave();
}

void HeroInventoryPage::on_destroy() {
  RemoveFilter();
  OnDelete();
}

void HeroInventoryPage::InitPropertyGroup() {
  if (HeroPropertySlotWindow* group = m_cPropertyGroup.get()) group->InitalizeProperty();
}

// The base page draws nothing into a row; HeroInventoryPage_Inven has its own version that does.
void HeroInventoryPage::HandleHeroSlotUpdate(int32_t, HeroSlot*) {}

void HeroInventoryPage::HandleChangeProperty(int32_t type) {
  // The filter is stored first because InitInventory and the row updates both read it.
  m_eCurPropertyType = static_cast<PropertyType>(type);
  InitInventory();
}

// ---- HeroInventoryPage_Inven ----

void HeroInventoryPage_Inven::InitalizeEvent() {
  // Clearing first makes repeated calls harmless: each handler stays subscribed once. Every add
  // here needs its matching remove in DeleteEvent.
  DeleteEvent();
  // HandleInventoryEvent also switches the page object back on, so this subscription has to be
  // alive while the object is inactive.
  HeroMainWindow::OnChagneCurrentMenu.add(this, &HeroInventoryPage_Inven::HandleInventoryEvent);
  BuyConfirmPopup_HeroIncreaseSlot::OnConfirmEvent.add(
      this, &HeroInventoryPage_Inven::HandleIncreaseSlotEvent);
  HeroManagePopup::OnChangeAllHeroEvent.add(this, &HeroInventoryPage_Inven::HandleChangeHeroEvent);
  ConsoleCheatManager::OnCheatRefreshEvent.add(this,
                                               &HeroInventoryPage_Inven::HandleChangeHeroEvent);
}

void HeroInventoryPage_Inven::DeleteEvent() {
  HeroMainWindow::OnChagneCurrentMenu.remove(this, &HeroInventoryPage_Inven::HandleInventoryEvent);
  BuyConfirmPopup_HeroIncreaseSlot::OnConfirmEvent.remove(
      this, &HeroInventoryPage_Inven::HandleIncreaseSlotEvent);
  HeroManagePopup::OnChangeAllHeroEvent.remove(this,
                                               &HeroInventoryPage_Inven::HandleChangeHeroEvent);
  ConsoleCheatManager::OnCheatRefreshEvent.remove(this,
                                                  &HeroInventoryPage_Inven::HandleChangeHeroEvent);
}

// Every entry starts unfiltered. With a button row the choice goes through the row, so that its
// selection matches; without one the change handler is called directly to fill the list.
void HeroInventoryPage_Inven::OnEnter() {
  m_eCurPropertyType = PropertyType::None;
  if (HeroPropertySlotWindow* group = m_cPropertyGroup.get())
    group->SelectClickProperty(PropertyType::None);
  else
    HandleChangeProperty(static_cast<int32_t>(PropertyType::None));
}

void HeroInventoryPage_Inven::InitInventory() {
  RedDotManager::Instance()->UpdateReddotHeroList();
  HeroManager* heroes = HeroManager::Instance();
  HeroManager::HeroList list = heroes->FindHeroListbyProperty(m_eCurPropertyType);
  heroes->SortHeroList(list);
  // The lookup may return no list at all, which counts as zero heroes: the scroll list is emptied
  // and the no-hero text appears.
  const int32_t count = list ? static_cast<int32_t>(list->size()) : 0;
  if (ScrollContent_HeroSlot* scroll = m_cScrollContentHeroSlot.get()) scroll->TryListUpdate(count);
  if (m_NoHeroText) m_NoHeroText->set_active(count < 1);
}

// The list is fetched anew for each row and not sorted here, so the rows rely on the lookup giving
// the order that InitInventory left. An index outside the current list is ignored, which covers a
// row requested after the list became shorter.
void HeroInventoryPage_Inven::HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) {
  HeroManager* heroes = HeroManager::Instance();
  HeroManager::HeroList list = heroes->FindHeroListbyProperty(m_eCurPropertyType);
  if (!slot || !list || index < 0 || static_cast<size_t>(index) >= list->size()) return;
  Shared<ZKShare::Define::SHero> hero = (*list)[static_cast<size_t>(index)];
  slot->Init(hero, [this](Shared<ZKShare::Define::SHero> h) { CallbackEntityEvent(std::move(h)); });
  // The smart equipment check runs only for the first REDDOT_HERO_CHECK_COUNT rows; later rows
  // keep the red dot state they have after Init.
  if (index < RedDotManager::REDDOT_HERO_CHECK_COUNT && hero) {
    slot->SetReddot(heroes->CheckHeroSmartEquipment(hero->equips, *hero));
  }
}

// Passes the current filter along with the hero id, so the popup knows which property the list was
// showing. A null hero is sent as id 0.
void HeroInventoryPage_Inven::CallbackEntityEvent(Shared<ZKShare::Define::SHero> hero) {
  HeroManagePopup::Open("InitalizeHero",
                        {int64_t{hero ? hero->heroid : 0},
                         int64_t{static_cast<int32_t>(m_eCurPropertyType)}, true, true});
}

void HeroInventoryPage_Inven::HandleInventoryEvent(int32_t menu) {
  object().set_active(menu == 0);
  SetAmountText(GetHeroCount());
  // Tests the whole hierarchy, not just this object's own flag: under an inactive parent the list
  // is not filled, even for menu 0.
  if (object().active_in_hierarchy()) InitInventory();
}

// Only the amount text is redrawn, since more slots do not change which heroes are listed.
void HeroInventoryPage_Inven::HandleIncreaseSlotEvent() {
  SetAmountText(GetHeroCount());
  GuiManager::Instance()->ShowToastMessage("ui_localize_heroslot_add", 1.0f);
}

// With 37 heroes and 100 slots the label reads 37 / 100, the first number in bold. The slot count
// is read at the time of the call, so the text has to be set again whenever it changes.
void HeroInventoryPage_Inven::SetAmountText(int32_t amount) {
  if (!m_cHeroAmountText) return;
  m_cHeroAmountText->SetCustomText("<b>" + std::to_string(amount) + "</b> / " +
                                   std::to_string(GetSlotAmount()));
}

int32_t HeroInventoryPage_Inven::GetHeroCount() const {
  return HeroManager::Instance()->HeroCount();
}

int32_t HeroInventoryPage_Inven::GetSlotAmount() const {
  return AccountManager::Instance()->HeroSlot();
}

// The table's limit plus two account values, each 0 when absent: 300 with extras of 20 and 10
// gives 330. A missing system row contributes 0.
int32_t HeroInventoryPage_Inven::GetMaxSlotAmount() const {
  namespace env = AccountEnvironment;
  const TableData::TableData_Systembasic* system = TableManager::SystemBasic();
  return (system ? system->UNIT_SLOT_MAX : 0) + env::Value(env::GetAddHeroSlotCount, int32_t{0}) +
         env::Value(env::HousingHeroInvenEffect, int32_t{0});
}

void HeroInventoryPage_Inven::OnClickSlotButton() {
  // At or above the limit the tap does nothing, so the purchase popup opens only while at least
  // one slot can still be added.
  if (GetSlotAmount() >= GetMaxSlotAmount()) return;
  HeroScreens::OpenWindow(engine::type_name<BuyConfirmPopup_HeroIncreaseSlot>(),
                          "InitalizeSlotPopup", {});
}

// ---- HeroSelectWindow ----

void HeroSelectWindow::InitWindow(int32_t index,
                                  std::vector<Shared<ZKShare::Define::SHero>> heroList,
                                  std::function<void(Shared<ZKShare::Define::SHero>)> callBack) {
  // The heroes and the callback are stored before the list update, because HandleScrollContent
  // reads both as soon as rows are requested. Without a scroll list they are kept but nothing is
  // drawn.
  m_heroList = std::move(heroList);
  m_index = index;
  m_callBack = std::move(callBack);
  ScrollContent_HeroSlot* list = m_scrollContent.get();
  if (!list) return;
  list->eventItemUpdate = [this](int32_t row, HeroSlot* slot) { HandleScrollContent(row, slot); };
  list->TryListUpdate(static_cast<int32_t>(m_heroList.size()));
}

void HeroSelectWindow::InitWindow(int32_t index,
                                  const std::vector<Shared<ConditionHeroData>>& heroList,
                                  std::function<void(Shared<ZKShare::Define::SHero>)> callBack) {
  std::vector<Shared<ZKShare::Define::SHero>> heroes;
  for (const auto& entry : heroList) {
    // Null entries are dropped and the rest move up, so a row number may differ from the position
    // in the input: with the second of three entries null, the third lands in row 1. An entry
    // whose hero is null still takes a row.
    if (entry) heroes.push_back(entry->hero);
  }
  InitWindow(index, std::move(heroes), std::move(callBack));
}

void HeroSelectWindow::HandleScrollContent(int32_t index, HeroSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_heroList.size()) return;
  slot->Init(m_heroList[static_cast<size_t>(index)], m_callBack);
}

// ---- The code-built parts ----

ScrollContent_HeroSlot* HeroInventoryTemplates::BuildList(engine::SceneObject& parent,
                                                          const char* name, engine::ui::Vec2 pos,
                                                          engine::ui::Vec2 size, int32_t lines) {
  return PopupTemplates::ScrollList<ScrollContent_HeroSlot>(
      parent, name, pos, size, HeroSlotTemplates::kInventorySlot, lines);
}

// Builds the buttons from left to right and stores them in that order, centred on the row.
HeroPropertySlotWindow* HeroInventoryTemplates::BuildPropertyRow(engine::SceneObject& parent,
                                                                 const char* name,
                                                                 engine::ui::Vec2 pos,
                                                                 int32_t buttons) {
  constexpr float kPitch = 90.0f;
  engine::SceneObject* rowObj = PopupTemplates::Child(parent, name, pos, {kPitch * buttons, 80});
  auto* row = rowObj->add_component<HeroPropertySlotWindow>();
  for (int32_t i = 0; i < buttons; ++i) {
    const std::string label = "Property" + std::to_string(i);
    // Dividing by 2.0f keeps the half step for even counts: four buttons sit at -135, -45, 45 and
    // 135, five at -180 to 180. The pitch of 90 leaves a gap of 10 between buttons 80 wide.
    engine::SceneObject* o = PopupTemplates::Child(
        *rowObj, label.c_str(), {kPitch * (static_cast<float>(i) - (buttons - 1) / 2.0f), 0},
        {80, 80});
    o->add_component<engine::ui::Image>();
    auto* button = o->add_component<HeroPropertySlot>();
    button->m_Frame = o->add_component<AtlasImage>();
    engine::SceneObject* icon = PopupTemplates::Child(*o, "Icon", {0, 0}, {60, 60});
    // The icon lies over the button, so it must not take the tap itself.
    icon->add_component<engine::ui::Image>()->raycast_target = false;
    button->m_Icon = icon->add_component<AtlasImage>();
    engine::SceneObject* effect = PopupTemplates::Stretched(*o, "Selected");
    // The selection effect starts hidden; a newly built row shows no button as selected.
    effect->set_active(false);
    button->m_ParticleEffect = effect;
    row->m_liHeroPropertySlot.push_back(button);
  }
  return row;
}
