/*
 * Builds the housing screen's drop-down menu and carries out its buttons. The template starts
 * hidden; InitMenu stores the edit window and shows it, HideMenu hides it again. Some buttons show
 * a popup and initialise it at once, while the saved layouts, the random visit and the guest book
 * first ask HousingManager and go on in its callback. Callbacks that need the menu or the edit
 * window hold an engine::Ref and test it, since either may be gone by then.
 */
#include "screens/housing/HousingSubMenu.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "content/housing/HousingManager.h"
#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "net/protocol/HousingRecords.h"
#include "screens/gacha/FurnitureGachaPopup.h"
#include "screens/housing/HousingPopup.h"
#include "screens/housing/HousingSavePopup.h"
#include "screens/housing/HousingShopPopup.h"
#include "screens/housing/HousingVisitEntity.h"
#include "screens/housing/HousingWastePopup.h"
#include "screens/items/ItemInventoryPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

using engine::SceneObject;

GuiManager& SubGui() { return *GuiManager::Instance(); }

// A popup known here only by its key, shown on the front layer and initialised.
void OpenByKey(const char* key) {
  // The popup's class is not needed here: InitPopup is called by name through the type registry,
  // so the class has to offer it there under exactly that name and without arguments.
  if (GuiBase* popup = SubGui().ShowByKey(key, GuiManager::ELayerType::Front, true, std::nullopt))
    engine::TypeRegistry::invoke(*popup, "InitPopup", {});
}

void BlackWipe(std::function<void()> then) {
  // Work that must happen behind the black page belongs in `then`, which the effect manager calls;
  // code placed after this call does not wait for it.
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      std::move(then), DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void BuildSubMenu(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {300, 1100};
  auto* menu = root.add_component<HousingSubMenu>();
  // The menu component sits on the template's root, so m_parent is its own object, the one
  // InitMenu and HideMenu switch.
  menu->m_parent = &root;
  const struct {
    const char* name;
    void (HousingSubMenu::*click)();
    const char* key;
  } buttons[] = {
      {"Shop", &HousingSubMenu::OnClickShop, "ui_housing_shop"},
      {"Inven", &HousingSubMenu::OnClickInven, "ui_localize_inventory"},
      {"Save", &HousingSubMenu::OnClickSave, "ui_housing_main_save_set"},
      {"Sweep", &HousingSubMenu::OnClickSweep, "ui_housing_sweep"},
      {"HeroSelect", &HousingSubMenu::OnClickHeroSelect, "ui_housing_hero_select"},
      {"Effect", &HousingSubMenu::OnClickEffect, "ui_housing_effect"},
      {"FurnitureGacha", &HousingSubMenu::OnClickFurnitureGacha, "ui_housing_gacha"},
      {"Random", &HousingSubMenu::OnClickRandom, "ui_housing_random_visit"},
      {"GuestBook", &HousingSubMenu::OnClickGuestBook, "ui_housing_history"},
  };
  // Nine buttons, 120 apart, run from 480 down to -480 and so stand evenly about the centre of the
  // 1100 high root. A tenth would land at -600, outside it.
  float y = 480.0f;
  for (const auto& b : buttons) {
    PopupTemplates::ButtonWithLabel(root, b.name, {0, y}, menu, b.click, b.key);
    y -= 120.0f;
  }
  root.set_active(false);
}

}  // namespace

void HousingSubMenu::InitMenu(HousingEditWindow* housingEditWindow) {
  m_housingEditWindow = housingEditWindow;
  if (SceneObject* root = m_parent.get()) root->set_active(true);
}

void HousingSubMenu::HideMenu() {
  if (SceneObject* root = m_parent.get()) root->set_active(false);
}

void HousingSubMenu::OnClickShop() {
  HideMenu();
  if (auto* shop = SubGui().Show<HousingShopPopup>(GuiManager::ELayerType::Front, true))
    shop->InitPopup();
}

void HousingSubMenu::OnClickInven() {
  HideMenu();
  if (auto* inventory = SubGui().Show<ItemInventoryPopup>(GuiManager::ELayerType::Front, true))
    inventory->InitializeInventory(ItemInventoryType::FURNITURE);
}

void HousingSubMenu::OnClickSave() {
  const engine::Ref<HousingSubMenu> self(this);
  // The callback can run twice, with the stored list and then with the fresh one, so everything in
  // it has to bear repeating.
  HousingManager::Instance()->Send_SaveList([self](Shared<ServerProtocol::ResHousingSaveList> res) {
    HousingSubMenu* menu = self.get();
    if (!menu) return;
    // The window is copied out of the menu so that the popup's two callbacks depend on the window
    // alone and not on the menu.
    const engine::Ref<HousingEditWindow> window = menu->m_housingEditWindow;
    // The second answer only refreshes the open popup.
    if (!SubGui().IsShowExistGUI<HousingSavePopup>()) {
      // This test has to come before Show: afterwards the popup would count as open and save view
      // would not be entered on the first answer.
      if (HousingEditWindow* edit = window.get()) edit->SetSaveViewMode(true);
    }
    menu->HideMenu();
    auto* popup = SubGui().Show<HousingSavePopup>(GuiManager::ELayerType::Front, true);
    if (!popup) return;
    // A null reply is passed on as a null list, so the popup opens even without data.
    popup->InitPopup(
        res ? res->housingsaves : nullptr,
        [window](int32_t slot) {
          if (HousingEditWindow* edit = window.get()) edit->SetLoadViewMode(slot);
        },
        [window] {
          if (HousingEditWindow* edit = window.get()) edit->SetSaveViewMode(false);
          // Load mode is left through the manager even when the edit window is already gone.
          HousingManager::Instance()->ExitLoadMode();
        });
  });
}

void HousingSubMenu::OnClickSweep() {
  HideMenu();
  if (auto* sweep = SubGui().Show<HousingSweepPopup>(GuiManager::ELayerType::Front, true))
    sweep->InitPopup();
}

void HousingSubMenu::OnClickHeroSelect() {
  HideMenu();
  OpenByKey("HousingHeroSelectPopup");
}

void HousingSubMenu::OnClickEffect() {
  HideMenu();
  OpenByKey("HousingEffectPopup");
}

void HousingSubMenu::OnClickFurnitureGacha() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  HideMenu();
  BlackWipe([] {
    if (auto* gacha = SubGui().Show<FurnitureGachaPopup>(GuiManager::ELayerType::Front, true))
      gacha->InitPopup();
  });
}

void HousingSubMenu::OnClickRandom() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  const engine::Ref<HousingSubMenu> self(this);
  HousingManager::Instance()->Send_Visit(-1, 1, DefineHousing::VISIT_TYPE::IN_HOUSE, [self] {
    // The drop-down stays open until the visit is answered, unlike most other buttons, which hide
    // it at the click.
    if (HousingSubMenu* menu = self.get()) menu->HideMenu();
    BlackWipe([] {
      // Only a house popup already on show is initialised again; the floor change below runs in
      // either case.
      if (SubGui().IsShowExistGUI<HousingPopup>()) {
        if (auto* house = SubGui().Find<HousingPopup>()) house->InitPopup();
      }
      HousingManager::Instance()->ChangeFloorNotChecked(1);
    });
  });
}

void HousingSubMenu::OnClickGuestBook() {
  HideMenu();
  HousingManager::Instance()->Send_History([] {
    if (auto* book = SubGui().Show<HousingHistoryPopup>(GuiManager::ELayerType::Front, true))
      book->InitPopup();
  });
}

void HousingSubMenu::Register() { engine::TemplateRegistry::add(kTemplate, BuildSubMenu); }
