/*
 * Runs a three-tab hero window over one static tab signal. A tab press raises the signal; the
 * window stores the new index and restyles its tabs, and the troop page turns itself on or off
 * from the same value. Entering subscribes the window and its pages before the first tab is
 * raised, and leaving unsubscribes them again. The troop page fills its list from TroopManager's
 * presets and asks for a load first when none is there yet. The builders at the end make the
 * object tree these methods work on.
 */
#include "screens/heroes/ui/HeroMainWindow.h"

#include <string>

#include "content/heroes/TroopManager.h"
#include "engine/assets/templates.h"
#include "engine/ui/outline.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/TroopChangeNamePopup.h"
#include "screens/heroes/troops/TroopTeamEntity.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "screens/heroes/ui/HeroBookPage.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ButtonTapBase.h"
#include "ui/windows/GuiManager.h"

// ---- HeroTroopPage ----

void HeroTroopPage::InitalizeEvent() {
  // Earlier subscriptions go first, so showing the window again does not make a handler run twice
  // for one event.
  DeleteEvent();
  if (ScrollContent_TroopTeamEntity* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<HeroTroopPage>(this)](int32_t index,
                                                                      TroopTeamEntity* row) {
      // The Ref is tested at each call, so a row update that comes after the page is gone does
      // nothing.
      if (HeroTroopPage* page = self.get()) page->HandlerScrollContent(index, row);
    };
  }
  HeroMainWindow::OnChagneCurrentMenu.add(this, &HeroTroopPage::HandleHeroWindowEvent);
  TroopTeamEntity::OnProtocolChangeEvent.add(this, &HeroTroopPage::HandleProtocolChange);
  TroopChangeNamePopup::OnChangeNameEvent.add(this, &HeroTroopPage::HandleProtocolChange);
  HeroTroopPopup_New::OnChangeTroopEvent.add(this, &HeroTroopPage::HandleProtocolChange);
}

void HeroTroopPage::DeleteEvent() {
  if (ScrollContent_TroopTeamEntity* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  HeroMainWindow::OnChagneCurrentMenu.remove(this, &HeroTroopPage::HandleHeroWindowEvent);
  TroopTeamEntity::OnProtocolChangeEvent.remove(this, &HeroTroopPage::HandleProtocolChange);
  TroopChangeNamePopup::OnChangeNameEvent.remove(this, &HeroTroopPage::HandleProtocolChange);
  HeroTroopPopup_New::OnChangeTroopEvent.remove(this, &HeroTroopPage::HandleProtocolChange);
}

void HeroTroopPage::HandleHeroWindowEvent(int32_t menu) {
  // NONE is -1 and matches no tab, so it hides the page. The active flag is set before
  // CheckInitialize, which reads it to decide whether to fill the list.
  object().set_active(menu == static_cast<int32_t>(HeroMainWindow::HeroMenuType::TROOP));
  CheckInitialize();
}

void HeroTroopPage::CheckInitialize() {
  if (!object().active_in_hierarchy()) return;
  TroopManager* troops = TroopManager::Instance();
  if (troops->IsLoadTroopInitialized()) {
    InitializeScroll();
    return;
  }
  // The reply fills the list even when the page was hidden meanwhile.
  troops->Send_LoadTroop([self = engine::Ref<HeroTroopPage>(this)] {
    if (HeroTroopPage* page = self.get()) page->InitializeTroop();
  });
}

void HeroTroopPage::InitializeScroll() {
  const auto& presets = TroopManager::Instance()->GetTroopList();
  const int32_t count = presets ? static_cast<int32_t>(presets->size()) : 0;
  // With 4 presets the list gets 5 rows, 0 to 4; without a preset list it still gets one, so a
  // first preset can be made.
  if (ScrollContent_TroopTeamEntity* list = m_ScrollContent.get()) list->TryListUpdate(count + 1);
}

void HeroTroopPage::HandlerScrollContent(int32_t index, TroopTeamEntity* row) {
  if (!row || index < 0) return;
  const auto& presets = TroopManager::Instance()->GetTroopList();
  // Indexes 0 to size - 1 show a preset. The index equal to the size is the extra row and goes to
  // the call without a preset.
  if (presets && static_cast<size_t>(index) < presets->size()) {
    row->InitializeEntity(index, (*presets)[static_cast<size_t>(index)]);
  } else {
    row->InitializeEntity(index);
  }
}

// ---- HeroMainWindow ----

void HeroMainWindow::InitButton() {
  for (size_t i = 0; i < kTabCount; ++i) {
    ButtonTapBase* button = m_arrButtonTapList[i].get();
    if (!button) continue;
    // The index is copied into the tap's closure. SetCurrentMenu is static, so the closure needs
    // no pointer to the window.
    const auto menu = static_cast<int32_t>(i);
    button->SetButton(
        m_arrLocalizeKey[i], [menu] { SetCurrentMenu(menu); }, menu == m_nCurrentMenuType,
        m_arrReddotKey[i]);
  }
}

void HeroMainWindow::UpdateButton() {
  for (size_t i = 0; i < kTabCount; ++i) {
    if (ButtonTapBase* button = m_arrButtonTapList[i].get())
      button->ActionButton(static_cast<int32_t>(i) == m_nCurrentMenuType);
  }
}

void HeroMainWindow::OnEnter() {
  OnChagneCurrentMenu.remove(this, &HeroMainWindow::HandleCurrentChangeMenu);
  OnChagneCurrentMenu.add(this, &HeroMainWindow::HandleCurrentChangeMenu);
  if (HeroInventoryPage_Inven* page = m_cHeroInventoryPage.get()) page->InitalizeEvent();
  if (HeroBookPage* page = m_cHeroBookPage.get()) page->InitalizeEvent();
  if (HeroTroopPage* page = m_cHeroTroopPage.get()) page->InitalizeEvent();
  // Raised only after the subscriptions, since a page that joins later would miss it. When the
  // stored tab is INVENTORY already, HandleCurrentChangeMenu returns early, yet the pages still
  // receive the event.
  SetCurrentMenu(static_cast<int32_t>(HeroMenuType::INVENTORY));
}

void HeroMainWindow::OnLeave() {
  OnChagneCurrentMenu.remove(this, &HeroMainWindow::HandleCurrentChangeMenu);
  if (HeroInventoryPage_Inven* page = m_cHeroInventoryPage.get()) page->DeleteEvent();
  if (HeroBookPage* page = m_cHeroBookPage.get()) page->DeleteEvent();
  if (HeroTroopPage* page = m_cHeroTroopPage.get()) page->DeleteEvent();
  // By now the window and the troop page no longer listen, so NONE is not stored as the current
  // tab and the buttons keep their state.
  SetCurrentMenu(static_cast<int32_t>(HeroMenuType::NONE));
}

void HeroMainWindow::HandleCurrentChangeMenu(int32_t menu) {
  if (menu == m_nCurrentMenuType) return;
  m_nCurrentMenuType = menu;
  UpdateButton();
}

void HeroMainWindow::OnExit() {
  GuiBase::OnExit();
  OnExitEvent.raise();
  // Written directly instead of through the tab event, which would also reach any page still
  // subscribed; that is why UpdateButton is called by hand.
  m_nCurrentMenuType = static_cast<int32_t>(HeroMenuType::INVENTORY);
  UpdateButton();
  // Comes last, so entries queued by a listener of OnExitEvent are dropped as well.
  GuiManager::ClearAll();
}

// ---- The template ----

namespace {

using engine::SceneObject;
using engine::ui::Vec2;
using PopupTemplates::Child;

// A tab: its image takes the touches and presses the tab; label with outline and shadow, and the
// red-dot image.
ButtonTapBase* BuildTab(SceneObject& parent, const char* name, Vec2 pos) {
  SceneObject* o = Child(parent, name, pos, {160, 85});
  o->add_component<engine::ui::Image>();
  auto* tab = o->add_component<ButtonTapBase>();
  tab->m_RectButton = &engine::ui::rect_of(*o);
  tab->m_ImageButton = o->add_component<AtlasImage>();
  o->add_component<engine::ui::Button>()->on_click.add(tab, &ButtonTapBase::SelectButton);
  LocalizeString* label = PopupTemplates::Label(*o, "Label", {0, 0}, {150, 60});
  tab->m_Text = label;
  // Both are Outline components on the same label; the second serves as the shadow.
  tab->m_TextOutline = label->object().add_component<engine::ui::Outline>();
  tab->m_TextShadow = label->object().add_component<engine::ui::Outline>();
  SceneObject* dot = Child(*o, "RedDot", {70, 35}, {24, 24});
  // Off, so that a touch on the dot reaches the tab beneath it.
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  tab->m_RedDot = dot->add_component<AtlasImage>();
  return tab;
}

HeroInventoryPage_Inven* BuildInventoryPage(SceneObject& parent) {
  SceneObject* o = Child(parent, "Inventory", {0, -80}, {1000, 1500});
  auto* page = o->add_component<HeroInventoryPage_Inven>();
  page->m_cScrollContentHeroSlot =
      HeroInventoryTemplates::BuildList(*o, "Scroll", {0, -60}, {1000, 1300}, 5);
  page->m_cPropertyGroup = HeroInventoryTemplates::BuildPropertyRow(*o, "Filter", {0, 680}, 7);
  page->m_cHeroAmountText = PopupTemplates::Label(*o, "Amount", {350, 680}, {250, 50});
  // The slots' extension beside their count; it offers the purchase only while the account is
  // below the slot maximum (OnClickSlotButton).
  PopupTemplates::ButtonWithLabel(*o, "AddSlot", {470, 680}, page,
                                  &HeroInventoryPage_Inven::OnClickSlotButton);
  page->m_NoHeroText = &PopupTemplates::Label(*o, "NoHero", {0, 0}, {500, 60})->object();
  // Starts hidden; the tab event raised on entering shows it.
  o->set_active(false);
  return page;
}

HeroTroopPage* BuildTroopPage(SceneObject& parent) {
  SceneObject* o = Child(parent, "Troop", {0, -80}, {1000, 1500});
  auto* page = o->add_component<HeroTroopPage>();
  page->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_TroopTeamEntity>(
      *o, "Scroll", {0, 0}, {700, 1400}, TroopTemplates::kTeamRow, 1);
  o->set_active(false);
  return page;
}

void BuildHeroMainWindow(SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* window = root.add_component<HeroMainWindow>();
  const char* names[] = {"Tab0", "Tab1", "Tab2"};
  for (size_t i = 0; i < HeroMainWindow::kTabCount; ++i) {
    // The tabs sit 200 apart: x is -200, 0 and 200 for i = 0, 1 and 2.
    window->m_arrButtonTapList[i] =
        BuildTab(root, names[i], {-200.0f + 200.0f * static_cast<float>(i), 820});
  }
  window->m_cHeroInventoryPage = BuildInventoryPage(root);
  window->m_cHeroTroopPage = BuildTroopPage(root);
  window->m_cHeroBookPage = HeroBookTemplates::BuildPage(root, "Book", {0, -80}, {1000, 1500});
}

}  // namespace

void HeroMainWindow::Register() {
  HeroSlotTemplates::RegisterTemplates();
  TroopTemplates::Register();
  TroopChangeNamePopup::Register();
  HeroBookTemplates::Register();
  engine::TemplateRegistry::add("UI/Popup/HeroMainWindow", BuildHeroMainWindow);
  // The queue passes whole numbers as int64_t, so the name "SetCurrentMenu" is bound to the
  // wrapper that narrows the value to int32_t.
  GuiManager::RegisterWindow<HeroMainWindow>().method("SetCurrentMenu",
                                                      &HeroMainWindow::QueuedSetCurrentMenu);
}
