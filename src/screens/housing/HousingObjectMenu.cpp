/*
 * Builds and drives the button menu for the furniture piece selected in the housing view. The
 * housing manager's state changes open the menu on the selected piece or hide it, and the select
 * type (moving, buying, or placing from storage) decides which buttons show and what a confirm
 * does. Clicks act on the shared target, which hiding the menu clears, so handlers test it first.
 * Placing, storing and buying go through the manager's requests, and the piece changes only in
 * their callbacks. Register must run before a state change can open the menu.
 */
#include "screens/housing/HousingObjectMenu.h"

#include <optional>
#include <string>
#include <vector>

#include "content/housing/HousingManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "localization/LocalizeManager.h"
#include "screens/housing/FurnitureDismissConfirmPopup.h"
#include "screens/housing/HousingAmountNotify.h"
#include "screens/housing/HousingInfoPopup.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingPopup.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/HousingTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using Select = DefineHousing::SELECT_TYPE;
using State = DefineHousing::HOUSING_STATE;
namespace D = ZKShare::Define;

// Dereferences the instance without a test, so the manager must exist whenever a handler here
// runs.
HousingManager& MenuHousing() { return *HousingManager::Instance(); }

void ShowButton(engine::ui::Button* button, bool shown) {
  if (button) button->object().set_active(shown);
}

void MenuToast(const char* key) { GuiManager::Instance()->ShowToastMessage(key, 1.0f); }

// The selection ends without a second cancel: the piece was placed back, stored or bought.
void EndMenuSelection() {
  // The piece is cleared before the state goes, so a listener such as MenuFollowState already
  // finds no selection and hides the menu instead of opening it again.
  MenuHousing().SetEditSelectObject(nullptr, Select::NULL_, false);
  MenuHousing().RemoveState(true, {State::OBJECT_SELECT});
}

// Fills the template once: a table pairs each button with its click handler and the field that
// keeps it, so a new button needs one row here, plus its place in the lists InitMenu hides and
// shows.
void BuildObjectMenu(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {820, 240};
  auto* menu = root.add_component<HousingObjectMenu>();
  menu->m_parent = &root;
  LocalizeString* label = nullptr;
  // Two rows of three: place, information, mirror over store, sell, cancel.
  const struct {
    const char* name;
    engine::ui::Vec2 at;
    void (HousingObjectMenu::*click)();
    engine::Ref<engine::ui::Button> HousingObjectMenu::*field;
  } buttons[] = {
      {"Collocate",
       {-270, 60},
       &HousingObjectMenu::OnClickCollocate,
       &HousingObjectMenu::m_collocateBtn},
      {"Info", {0, 60}, &HousingObjectMenu::OnClickInfo, &HousingObjectMenu::m_infoBtn},
      {"Reverse", {270, 60}, &HousingObjectMenu::OnClickReverse, &HousingObjectMenu::m_reverseBtn},
      {"Keep", {-270, -60}, &HousingObjectMenu::OnClickKeep, &HousingObjectMenu::m_keepBtn},
      {"Sell", {0, -60}, &HousingObjectMenu::OnClickSell, &HousingObjectMenu::m_sellBtn},
      {"Cancel", {270, -60}, &HousingObjectMenu::OnClickCancel, &HousingObjectMenu::m_cancelBtn},
  };
  for (const auto& b : buttons) {
    engine::ui::Button* button = PopupTemplates::ButtonWithLabel(root, b.name, b.at, &label);
    button->on_click.add(menu, b.click);
    menu->*b.field = button;
    // The label pointer is overwritten on each pass, so the two labels whose text changes later
    // must be kept here, before the next button is built.
    if (b.field == &HousingObjectMenu::m_collocateBtn) menu->m_collocateText = label;
    if (b.field == &HousingObjectMenu::m_sellBtn) {
      menu->m_sellText = label;
      SceneObject* icon = PopupTemplates::Child(button->object(), "Icon", {0, 20}, {60, 60});
      // The icon lies over the button; as a raycast target it could take the tap meant for the
      // button beneath.
      icon->add_component<engine::ui::Image>()->raycast_target = false;
      menu->m_sellImage = icon->add_component<AtlasImage>();
    }
  }
  menu->m_furnitureEffectText = PopupTemplates::Label(root, "Effect", {0, 150}, {820, 50});
  // Starts hidden; InitMenu switches the root on when a piece is selected.
  root.set_active(false);
}

// Receives the changed state as a bit mask, while the selection itself is read from the manager.
// Both must agree before the menu opens: a mask with STATE_ADD and OBJECT_SELECT but no selected
// piece falls through to the hiding branch.
void MenuFollowState(int32_t value) {
  const auto has = [value](State s) { return (value & static_cast<int32_t>(s)) != 0; };
  HousingManager& housing = MenuHousing();
  const bool selected = housing.IsState(State::OBJECT_SELECT) && housing.GetEditSelectObject();
  if (has(State::STATE_ADD) && has(State::OBJECT_SELECT) && selected) {
    if (HousingObjectMenu* menu = HousingObjectMenu::Find())
      menu->InitMenu(dynamic_cast<HousingObjectBase*>(housing.GetEditSelectObject()));
    return;
  }
  if (!selected) {
    // Looks the menu up by hand instead of through Find, which would create one just to hide it.
    // The quitting test comes first so that the GUI manager is not asked for during shutdown.
    GuiManager* gui = GuiManager::IsQuitting() ? nullptr : GuiManager::Instance();
    auto* popup = gui ? gui->Find<HousingPopup>() : nullptr;
    SceneObject* obj = popup ? popup->object().find_child("HousingObjectMenu") : nullptr;
    if (auto* menu = obj ? obj->get_component<HousingObjectMenu>() : nullptr) menu->HideMenu();
  }
}

}  // namespace

// Looks for the id in the configured list of pieces that may not be mirrored. With the setting
// absent, no piece is locked.
bool HousingObjectMenu::IsLockRotate(int32_t tableId) {
  const std::optional<std::string> value = TableManager::Housing::Find("Nonrotating.Furniture");
  if (!value) return false;
  for (int32_t id : TableData::ParseNonrotatingFurniture(*value)) {
    if (id == tableId) return true;
  }
  return false;
}

// Returns the message for the first limit reached, or null when the piece may be added. The
// overall effect-furniture limit is tested first, so its message wins when both are reached.
const char* HousingObjectMenu::CollocateLimitToast(const TableData::TableData_Furniture& row) {
  const HousingManager& housing = MenuHousing();
  if (DefineHousing::IsEffectfurniture(row) &&
      housing.GetPlaceEffectFurnitureCount() >= housing.GetLimitEffectFurnitureMaxCount())
    return kEffectMaxToast;
  // A limit of zero or less means no limit. The comparison counts the pieces already placed: with
  // a limit of 2, one placed piece lets another in, and two refuse it.
  if (row.Furniture_PlaceLimit > 0 &&
      housing.GetPlaceEffectFurnitureCount(row.FurnitureID) >= row.Furniture_PlaceLimit)
    return kSameLimitToast;
  return nullptr;
}

// Gives the popup's menu, creating it on first use; null when the housing popup is not open or the
// template yields nothing.
HousingObjectMenu* HousingObjectMenu::Find() {
  auto* popup = GuiManager::Instance()->Find<HousingPopup>();
  if (!popup) return nullptr;
  SceneObject* obj = popup->object().find_child("HousingObjectMenu");
  if (!obj) {
    obj = engine::instantiate(kTemplate, &popup->object());
    if (!obj) return nullptr;
    // Later lookups, here and in MenuFollowState, go by this name; without it each call would add
    // another menu.
    obj->set_name("HousingObjectMenu");
  }
  return obj->get_component<HousingObjectMenu>();
}

const TableData::TableData_Furniture* HousingObjectMenu::Row() const {
  const HousingObjectBase* target = m_target.get();
  return target ? TableManager::Housing::Furniture::Find(target->GetTableId()) : nullptr;
}

// Hides everything first and then shows what this piece needs, so nothing is left over from the
// previous selection. The target must be set before UpdateSellButton and Row are called, since
// both read it.
void HousingObjectMenu::InitMenu(HousingObjectBase* target) {
  for (engine::ui::Button* button : {m_collocateBtn.get(), m_infoBtn.get(), m_reverseBtn.get(),
                                     m_keepBtn.get(), m_sellBtn.get(), m_cancelBtn.get()})
    ShowButton(button, false);
  if (LocalizeString* effect = m_furnitureEffectText.get()) effect->object().set_active(false);
  if (SceneObject* root = m_parent.get()) root->set_active(true);
  m_target = target;
  if (!target) return;
  for (engine::ui::Button* button :
       {m_collocateBtn.get(), m_infoBtn.get(), m_reverseBtn.get(), m_cancelBtn.get()})
    ShowButton(button, true);
  // Reset on every opening, because a purchase changes this label to the buy text below.
  if (LocalizeString* text = m_collocateText.get())
    text->SetLocaleKey("ui_housing_furniture_menu_fit");
  switch (MenuHousing().GetSelectType()) {
    case Select::MOVE:
      ShowButton(m_sellBtn.get(), true);
      ShowButton(m_keepBtn.get(), true);
      // Runs after the button is shown because it has the last word on whether it stays visible.
      UpdateSellButton();
      break;
    case Select::BUY:
      if (LocalizeString* text = m_collocateText.get()) text->SetLocaleKey("ui_localize_buy");
      break;
    case Select::COLLOCATE:
      ShowButton(m_sellBtn.get(), true);
      UpdateSellButton();
      break;
    default:
      break;
  }
  // Must follow the general showing above, which has just turned the mirror button on.
  if (HousingManager::LayerIsWall(static_cast<int32_t>(target->GetLayer())) ||
      IsLockRotate(target->GetTableId()))
    ShowButton(m_reverseBtn.get(), false);
  const TableData::TableData_Furniture* row = Row();
  if (LocalizeString* effect = m_furnitureEffectText.get();
      effect && row && DefineHousing::IsEffectfurniture(*row)) {
    effect->object().set_active(true);
    effect->SetCustomText(HousingManager::GetFurnitureEffectLocalize(
        target->GetLv(), row->Furniture_EffectLevelType));
  }
}

void HousingObjectMenu::HideMenu() {
  // With the target gone, a purchase confirmed after the menu was hidden ends at Purchase's first
  // test.
  m_target = nullptr;
  if (SceneObject* root = m_parent.get()) root->set_active(false);
}

void HousingObjectMenu::UpdateSellButton() {
  AtlasImage* icon = m_sellImage.get();
  LocalizeString* text = m_sellText.get();
  const TableData::TableData_Furniture* row = Row();
  if (!icon || !text || !row) return;
  if (HousingManager::IsDismissTarget(row->Furniture_Grade)) {
    text->SetLocaleKey("ui_localize_decomposition");
    icon->SetImage(AtlasType::UIICON, "Icon_Disassemble");
    ShowButton(m_sellBtn.get(), false);
  } else {
    text->SetLocaleKey("ui_housing_furniture_menu_sell");
    icon->SetImage(AtlasType::UIICON, "Icon_Sale1");
    // A price of 0 marks a piece that cannot be sold, so its button is hidden; any other price
    // keeps it.
    ShowButton(m_sellBtn.get(), row->Furniture_SellPrice != 0);
  }
}

// Confirms the current spot. In order: settle the wall, check the space, check the limits, then
// send the placement or start the purchase. Each failed check shows its toast and leaves the piece
// selected.
void HousingObjectMenu::OnClickCollocate() {
  HousingObjectBase* target = m_target.get();
  if (!target) return;
  // Must come before the check and the save string: a wall piece takes its layer and mirror from
  // its last snap here, and both go into what is sent.
  target->CleanData();
  HousingTileSpace* snap = target->GetSnapSpace();
  if (snap && !target->CheckPlacePoint(snap->GetPoint())) {
    MenuToast(kNotFitToast);
    return;
  }
  HousingManager& housing = MenuHousing();
  const Select type = housing.GetSelectType();
  const TableData::TableData_Furniture* row = Row();
  // A move adds no piece to the floor, so the limits apply only to pieces being bought or taken
  // from storage.
  if ((type == Select::BUY || type == Select::COLLOCATE) && row) {
    if (const char* toast = CollocateLimitToast(*row)) {
      MenuToast(toast);
      return;
    }
  }
  // The callback holds a reference it tests again, since the piece may be gone by the time the
  // answer arrives.
  const engine::Ref<HousingObjectBase> piece(target);
  // An unsnapped purchase enters only to be cancelled below. Patterns are let past, as they need
  // no grid space, and so are snapped purchases; beyond the snap test only moves and storage
  // placements remain.
  if (type == Select::MOVE || type == Select::COLLOCATE ||
      (type == Select::BUY && !snap && !target->IsPatternObject())) {
    // A piece never snapped has nowhere to go: it goes back (a bought one to the pool).
    if (!snap) {
      target->Cancel();
      PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
      return;
    }
    // Copied now so that the piece is placed on the very point that was sent, even if its snap
    // space changes before the answer.
    const DefineHousing::Point point = snap->GetPoint();
    housing.Send_Update(target->ConvertSaveString(true), "", [piece, point] {
      if (HousingObjectBase* placed = piece.get()) {
        placed->PlacePoint(point);
        PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
      }
    });
    return;
  }
  if (type != Select::BUY) return;
  const HousingManager::ShopPrice price =
      HousingManager::GetShopPrice(housing.GetCurrSelectItemIndex());
  if (!Helper_Reward::IsNotVaildRewardsNotice(price.price)) return;
  // Only a price in the STAR currency asks for confirmation; other prices are bought at once.
  const bool star = price.price.wealth == D::Wealth::CURRENCY &&
                    price.price.Currency.CurrencyType == D::Currency::STAR;
  if (!star) {
    Purchase();
    return;
  }
  const engine::Ref<HousingObjectMenu> self(this);
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self](bool yes) {
        if (HousingObjectMenu* menu = self.get(); menu && yes) menu->Purchase();
      },
      true, true,
      {Localize::TextOrKey("ui_localize_alarm"),
       Localize::TextOrKey("ui_housing_shop_buy_popup",
                           {LocalizeManager::Instance()->GetCurrencyName(D::Currency::STAR),
                            std::to_string(price.price.Currency.Amount),
                            row ? Localize::TextOrKey(row->FurnitureName) : ""})});
}

// Reads the target and the shop index afresh, because a confirmation box may have stood open since
// the click.
void HousingObjectMenu::Purchase() {
  HousingObjectBase* target = m_target.get();
  if (!target) return;
  HousingManager& housing = MenuHousing();
  const int32_t index = housing.GetCurrSelectItemIndex();
  if (housing.GetSelectType() == Select::BUY) {
    if (auto* bubble = housing.CreateNotify<HousingAmountNotify>("HousingAmountNotify"))
      bubble->InitNotify(target->transform().local_position(), 1.0f,
                         HousingManager::GetShopPrice(index).price);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Buy);
  const engine::Ref<HousingObjectBase> piece(target);
  // A pattern has no place on the grid: once bought, its preview piece goes back to the pool and
  // the selection ends.
  if (target->IsPatternObject()) {
    housing.Send_BuyAndCollocate_Pattern(
        index, target->GetFurnitureTypeToString(), [piece](const HousingManager::HousingObjRef&) {
          if (HousingObjectBase* bought = piece.get()) bought->RemovePlace(true);
          EndMenuSelection();
          PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
        });
    return;
  }
  HousingTileSpace* snap = target->GetSnapSpace();
  if (!snap) return;
  const DefineHousing::Point point = snap->GetPoint();
  housing.Send_BuyAndCollocate(index, static_cast<int32_t>(target->GetLayer()), point,
                               target->IsReverse(), 0,
                               [piece, point](const HousingManager::HousingObjRef& record) {
                                 HousingObjectBase* bought = piece.get();
                                 if (!bought || !record) return;
                                 // The record comes first: it gives the shop piece its id, layer
                                 // and mirror, which the placing then works with.
                                 bought->InitObject(record);
                                 bought->PlacePoint(point);
                                 PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
                               });
}

void HousingObjectMenu::OnClickInfo() {
  HousingObjectBase* target = m_target.get();
  if (!target) return;
  using Type = HousingInfoPopup::POPUP_TYPE;
  const Select type = MenuHousing().GetSelectType();
  // Tested before Show, so that no empty popup opens without a selection.
  if (type == Select::NULL_) return;
  HousingInfoPopup* info = HousingInfoPopup::Show();
  if (!info) return;
  if (type == Select::MOVE) {
    info->InitPopup(target->GetData(), Type::UPGRADE);
  } else if (type == Select::COLLOCATE) {
    info->InitPopup(target->GetData(), Type::NONE);
  } else {
    // A piece still in the shop has no record yet, so the popup is filled from its table id.
    info->InitPopup(target->GetTableId(), 0, Type::NONE);
  }
}

void HousingObjectMenu::OnClickReverse() {
  HousingObjectBase* target = m_target.get();
  // For a wall piece the mirror flag also says which wall it hangs on, so turning it here would
  // move it to the other wall.
  if (!target || HousingManager::LayerIsWall(static_cast<int32_t>(target->GetLayer()))) return;
  target->Reverse();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
}

void HousingObjectMenu::OnClickKeep() {
  HousingObjectBase* target = m_target.get();
  if (!target) return;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
  const engine::Ref<HousingObjectBase> piece(target);
  // Sends no placement text, only the id of the piece to store. The piece stays until the answer,
  // and the selection then ends even if the piece has gone meanwhile.
  MenuHousing().Send_Update("", std::to_string(target->GetObjectId()), [piece] {
    if (HousingObjectBase* stored = piece.get()) stored->CancelAndRemove(true);
    EndMenuSelection();
  });
}

void HousingObjectMenu::OnClickCancel() {
  HousingObjectBase* target = m_target.get();
  if (!target) return;
  // Has to be called explicitly, because EndMenuSelection drops the selection without putting the
  // piece back.
  target->Cancel();
  EndMenuSelection();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Clear);
}

void HousingObjectMenu::OnClickSell() {
  HousingObjectBase* target = m_target.get();
  const TableData::TableData_Furniture* row = Row();
  if (!target) return;
  if (row && HousingManager::IsDismissTarget(row->Furniture_Grade)) {
    if (auto* confirm = GuiManager::Instance()->Show<FurnitureDismissConfirmPopup>(
            GuiManager::ELayerType::Front, true))
      confirm->InitializePopup({target->GetData()}, [] {
        // Lays the current floor again once the dismissal is done, so the view matches the
        // remaining furniture.
        HousingManager::Instance()->ChangeFloorNotChecked(HousingManager::Instance()->GetFloor());
      });
    return;
  }
  if (HousingInfoPopup* info = HousingInfoPopup::Show())
    info->InitPopup(target->GetData(), HousingInfoPopup::POPUP_TYPE::SELL);
}

void HousingObjectMenu::Register() {
  // The template is added before the listener, since the first selection makes Find instantiate
  // it.
  engine::TemplateRegistry::add(kTemplate, BuildObjectMenu);
  // Registering again (a restart, a test) replaces the listener rather than adding a second.
  static engine::Connection listener{};
  HousingManager::OnChangeState.remove(listener);
  listener = HousingManager::OnChangeState.add(&MenuFollowState);
}
