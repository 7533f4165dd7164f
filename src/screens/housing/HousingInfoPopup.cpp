/*
 * Shows one furniture row, with or without an owned piece behind it, and runs the action that its
 * mode allows. Requests come as text through OpenFromRequest or as direct calls; Show clears the
 * piece and the purchase, so it has to come before the InitPopup call that fills the window. The
 * piece form stores m_obj and hands over to the type form, which reads m_obj to decide on the lock
 * tab and the buttons. The click handlers work from m_obj and m_popupType.
 */
#include "screens/housing/HousingInfoPopup.h"

#include <optional>
#include <string>
#include <utility>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingManager.h"
#include "core/Utils_Object.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "screens/housing/HousingInfoSlot.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingPopup.h"
#include "screens/housing/HousingUpgradePopup.h"
#include "screens/items/ItemInventoryPopup.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"

namespace {

using POPUP_TYPE = HousingInfoPopup::POPUP_TYPE;

// The type named by an InfoPopups argument; NONE for any other text.
POPUP_TYPE InfoTypeOf(const std::string& text) {
  // The match is exact, so "upgrade" in small letters gives NONE.
  if (text == "UPGRADE") return POPUP_TYPE::UPGRADE;
  if (text == "SELL") return POPUP_TYPE::SELL;
  if (text == "BUY") return POPUP_TYPE::BUY;
  return POPUP_TYPE::NONE;
}

// Splits at each comma and keeps empty parts: "12,3,BUY" gives three parts, "12," gives "12" and
// an empty one, and an empty text gives one empty part. There is at least one entry in the result,
// which is why the caller may read parts[0] untested.
std::vector<std::string> InfoArgs(const std::string& args) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = args.find(',', start);
    parts.push_back(
        args.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

// "{tableId},{lv},TYPE" or "object {id},TYPE"; a piece the player no longer owns, or a text that
// names no number, opens nothing.
void OpenFromRequest(const std::string&, const std::string& args) {
  const std::vector<std::string> parts = InfoArgs(args);
  constexpr std::string_view kObject = "object ";
  // For "object 57,SELL" the first part is "object 57"; dropping the 7 characters of the prefix
  // leaves "57" for the id, and parts[1] is the mode.
  if (parts[0].starts_with(kObject)) {
    const auto id = engine::parse_int32(parts[0].substr(kObject.size()));
    if (!id) return;
    auto obj = HousingManager::Instance()->FindHousingObj(*id);
    // Looked up before Show, so that a missing piece leaves no empty window on screen.
    if (!obj || GuiManager::IsQuitting()) return;
    if (auto* popup = HousingInfoPopup::Show())
      popup->InitPopup(obj, InfoTypeOf(parts.size() > 1 ? parts[1] : ""));
    return;
  }
  if (parts.size() < 2) return;
  const auto tableId = engine::parse_int32(parts[0]);
  const auto lv = engine::parse_int32(parts[1]);
  // Tests whether numbers were read, not their values: "12,0,NONE" opens type 12 at level 0.
  if (!tableId || !lv || GuiManager::IsQuitting()) return;
  if (auto* popup = HousingInfoPopup::Show())
    popup->InitPopup(*tableId, *lv, InfoTypeOf(parts.size() > 2 ? parts[2] : ""));
}

}  // namespace

// The price on the button and the reward shown after a sale both come from here, so they follow
// the same rule. The bonus is read at each call.
Rewards HousingInfoPopup::SellPrice(const TableData::TableData_Furniture& row) {
  return Helper_Reward::Impression(
      Helper_Reward::MakeCurrency(ZKShare::Define::Currency::GOLD, row.Furniture_SellPrice),
      HousingManager::Instance()->GetEffect_Value(
          HousingManager::ContentEffectType::Furniture_Sell));
}

// Callers must test the result: it is null while the program is quitting or when the manager gives
// no window.
HousingInfoPopup* HousingInfoPopup::Show() {
  if (GuiManager::IsQuitting()) return nullptr;
  auto* popup = GuiManager::Instance()->Show<HousingInfoPopup>(GuiManager::ELayerType::Front, true);
  // A type shows no piece and no purchase, whatever the popup showed before.
  if (popup) {
    popup->m_obj = nullptr;
    popup->m_buyCallBack = nullptr;
  }
  return popup;
}

// m_obj is set before the type form runs, because that one shows the lock tab and the upgrade and
// placing buttons by it. A null piece changes nothing.
void HousingInfoPopup::InitPopup(Shared<ZKShare::Define::SHousingObj> obj, POPUP_TYPE popupType) {
  if (!obj) return;
  m_obj = obj;
  InitPopup(obj->tableid, obj->lv, popupType);
  if (SingleTab* tab = m_lockTab.get()) {
    // The tab keeps the callback, so it holds a Ref and looks the popup up at each change instead
    // of keeping a bare pointer.
    const engine::Ref<HousingInfoPopup> self(this);
    // Value 1 means locked and 0 unlocked, as HandleOnChangeLock reads it and in the order
    // BuildInfoPopup adds the two views.
    tab->InitTab(obj->locking ? 1 : 0, [self](int32_t value) {
      if (HousingInfoPopup* popup = self.get()) popup->HandleOnChangeLock(value);
    });
  }
}

// Leaves m_obj alone: a piece set beforehand keeps its tab and buttons, and a bare type gets none
// of them. Without a row it stops before any widget is touched, with m_tableData null, and
// OnClickSell then sells nothing.
void HousingInfoPopup::InitPopup(int32_t tableId, int32_t lv, POPUP_TYPE popupType) {
  m_popupType = popupType;
  m_lv = lv;
  m_tableData = TableManager::Housing::Furniture::Find(tableId);
  const auto* row = m_tableData;
  if (!row) return;
  const bool effect = DefineHousing::IsEffectfurniture(*row);
  Utils::SafeActive(m_effectNotice, effect);
  Utils::SafeActive(m_interactionNotice, row->Furniture_Interaction);
  if (m_title) m_title->SetLocaleKey(row->FurnitureName);
  if (m_info) m_info->SetLocaleKey(row->FurnitureDesc);
  if (m_limitImage)
    m_limitImage->SetImage(AtlasType::UIICON,
                           HousingManager::GetFurnitureShopIconKey(row->FurnitureImage, true));
  HousingWidgets::SetLevelMarks(m_levels, row, lv);
  if (LocalizeString* text = m_currEffectText.get()) {
    text->object().set_active(effect);
    if (effect)
      text->SetCustomText(
          HousingManager::GetFurnitureEffectLocalize(lv, row->Furniture_EffectLevelType));
  }
  if (m_spaceText) m_spaceText->SetCustomText(TableData::GetFurnitureFootprint(*row));
  if (m_lockTab) m_lockTab->object().set_active(m_obj != nullptr);
  // The action widgets all go off first and the switch turns on those of the mode; otherwise a
  // button from an earlier opening would stay.
  Utils::SafeActive(m_sellText, false);
  Utils::SafeActive(m_upgradeButton, false);
  Utils::SafeActive(m_collocateButton, false);
  if (m_sellButton) m_sellButton->object().set_active(false);
  switch (popupType) {
    case POPUP_TYPE::NONE:
      // Needs an owned piece and an open HousingPopup. Opened from elsewhere, the popup only
      // informs and has no action button.
      Utils::SafeActive(m_collocateButton,
                        m_obj && GuiManager::Instance()->IsShowExistGUI<HousingPopup>());
      break;
    case POPUP_TYPE::UPGRADE:
      // A piece at its top level gets no button here, so UPGRADE mode then offers no action.
      Utils::SafeActive(m_upgradeButton,
                        m_obj && !HousingManager::IsMaxLevelFurniture(tableId, lv));
      break;
    case POPUP_TYPE::SELL:
      Utils::SafeActive(m_sellText, true);
      if (AmountSlot* sell = m_sellButton.get()) {
        sell->object().set_active(true);
        sell->InitSlot(SellPrice(*row));
      }
      break;
    case POPUP_TYPE::BUY:
      if (AmountSlot* sell = m_sellButton.get()) {
        sell->object().set_active(true);
        // InitPopupBuy has to store the amount before this runs.
        sell->InitSlot(m_buyAmount);
      }
      break;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Call it after Show, which would clear the callback again. The amount and the callback are stored
// before InitPopup because that call draws the price.
void HousingInfoPopup::InitPopupBuy(int32_t tableId, Rewards amount,
                                    std::function<void()> callBack) {
  m_obj = nullptr;
  m_buyAmount = std::move(amount);
  m_buyCallBack = std::move(callBack);
  InitPopup(tableId, 0, POPUP_TYPE::BUY);
}

// Any value but 0 means locked. With a locked piece, 1 sends nothing and 0 asks for the unlock;
// the flag itself is not changed here.
void HousingInfoPopup::HandleOnChangeLock(int32_t value) {
  if (!m_obj || m_obj->locking == (value != 0)) return;
  HousingManager::Instance()->Send_HousingObjectLock(m_obj->housingobjid, value != 0, nullptr);
}

void HousingInfoPopup::OnClickUpgrade() {
  if (!m_obj) return;
  const Shared<ZKShare::Define::SHousingObj> obj = m_obj;
  // The qualified call runs the base close alone, without the clearing and the back sound of this
  // class's OnExit. The record is held in a local, so the rest does not depend on the popup's
  // fields.
  GuiBase::OnExit();
  if (obj->state) {
    // A level-up under way: its progress, with the piece selected in the edit view when it is
    // this one.
    auto* selected =
        dynamic_cast<HousingObjectBase*>(HousingManager::Instance()->GetEditSelectObject());
    const Shared<ZKShare::Define::SHousingObj> record = selected ? selected->Record() : nullptr;
    // Compared by id and not by pointer, so a different record object of the same piece still
    // counts as a match. Otherwise the upgrade popup gets the record with no selected piece.
    if (!record || record->housingobjid != obj->housingobjid) selected = nullptr;
    if (auto* popup =
            GuiManager::Instance()->Show<HousingUpgradePopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup(obj, selected);
  } else {
    // Asked for by name, with the same "object 57" form that OpenFromRequest reads, here without a
    // mode.
    InfoPopups::Request("FurnitureUpgradePopup", "InitializePopup",
                        "object " + std::to_string(obj->housingobjid));
  }
}

void HousingInfoPopup::OnClickSell() {
  if (m_popupType == POPUP_TYPE::BUY) {
    // The copy keeps the function alive while it runs: a callback that opens this popup again
    // would empty m_buyCallBack through Show.
    if (auto callBack = m_buyCallBack) callBack();
    GuiBase::OnExit();
    return;
  }
  if (m_popupType != POPUP_TYPE::SELL || !m_obj || !m_tableData) return;
  // A locked piece is refused before anything is sent or deselected, and the popup stays open.
  if (m_obj->locking) {
    GuiManager::Instance()->ShowToastMessage("toast_housing_fruniture_lock_on_sell", 1.0f);
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
  HousingManager& housing = *HousingManager::Instance();
  // The selection is dropped without notice; the selected piece leaves the view with it.
  HousingSelectedPiece* selected = housing.GetEditSelectObject();
  housing.RemoveState(false, {DefineHousing::HOUSING_STATE::OBJECT_SELECT});
  if (selected) selected->CancelAndRemove();
  // Worked out before sending, because OnExit may have set m_tableData to null by the time the
  // reply comes.
  const RewardList reward{SellPrice(*m_tableData)};
  const engine::Ref<HousingInfoPopup> self(this);
  // The floor call and the reward do not need the popup, so they run even if it is gone by then;
  // only the close is guarded.
  housing.Send_Sell(m_obj->housingobjid, [self, reward] {
    HousingManager& manager = *HousingManager::Instance();
    manager.ChangeFloorNotChecked(manager.GetFloor());
    Helper_Reward::ShowReward(reward, nullptr);
    if (HousingInfoPopup* popup = self.get()) popup->GuiBase::OnExit();
  });
}

void HousingInfoPopup::OnClickCollocate() {
  if (!m_obj) return;
  GuiManager& gui = *GuiManager::Instance();
  if (auto* bag = gui.Find<ItemInventoryPopup>(); bag && gui.IsShowExistGUI<ItemInventoryPopup>())
    bag->OnExit();
  const int32_t id = m_obj->housingobjid;
  // Listeners get the id and not the record, and the popup closes after the event has been raised.
  HousingManager::OnClickFurniture.raise(DefineHousing::SELECT_TYPE::COLLOCATE, id);
  GuiBase::OnExit();
}

// The close button's way out. The sell, upgrade and placing handlers call GuiBase::OnExit instead,
// so what they leave in m_obj and m_buyCallBack is cleared by the next Show.
void HousingInfoPopup::OnExit() {
  GuiBase::OnExit();
  m_buyCallBack = nullptr;
  m_obj = nullptr;
  m_tableData = nullptr;
  m_lv = 0;
  if (SingleTab* tab = m_lockTab.get()) tab->Clear();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using PopupTemplates::Label;

SceneObject* InfoMark(SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  SceneObject* o = Child(parent, name, pos, {60, 60});
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o;
}

void BuildInfoPopup(SceneObject& root) {
  auto* popup = root.add_component<HousingInfoPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 1000});
  popup->m_title = Label(*frame, "Title", {0, 440}, {700, 60});
  SceneObject* picture = Child(*frame, "Picture", {0, 250}, {300, 300});
  picture->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_limitImage = picture->add_component<AtlasImage>();
  popup->m_effectNotice = InfoMark(*frame, "EffectMark", {-300, 360});
  popup->m_interactionNotice = InfoMark(*frame, "InteractionMark", {-230, 360});
  popup->m_spaceText = Label(*frame, "Space", {280, 360}, {160, 50});
  // The five marks stand 80 apart around the middle, at x = -160, -80, 0, 80 and 160.
  for (int32_t i = 0; i < 5; ++i) {
    const char* names[] = {"Level1", "Level2", "Level3", "Level4", "Level5"};
    SceneObject* mark = InfoMark(*frame, names[i], {-160.0f + 80.0f * i, 70});
    popup->m_levels.emplace_back(mark->add_component<AtlasImage>());
  }
  popup->m_currEffectText = Label(*frame, "CurrEffect", {0, 0}, {700, 60});
  popup->m_info = Label(*frame, "Info", {0, -120}, {700, 160});
  SceneObject* lock = Child(*frame, "Lock", {300, 250}, {120, 80});
  lock->add_component<engine::ui::Image>();
  auto* tab = lock->add_component<SingleTab>();
  lock->add_component<engine::ui::Button>()->on_click.add(tab, &SingleTab::OnClick);
  // The order counts: index 0 is the unlocked view and index 1 the locked one, matching the values
  // InitPopup passes to the tab.
  for (const char* view : {"Unlocked", "Locked"})
    tab->m_tabs.push_back({Child(*lock, view, {0, 0}, {120, 80}), ""});
  popup->m_lockTab = tab;
  LocalizeString* sellText = Label(*frame, "SellText", {0, -260}, {700, 50});
  popup->m_sellText = &sellText->object();
  engine::ui::Button* sell = PopupTemplates::ButtonWithLabel(*frame, "Sell", {0, -400}, popup,
                                                             &HousingInfoPopup::OnClickSell);
  // The price slot sits on the button's own object, so switching m_sellButton on or off takes the
  // button and its price together.
  auto* price = sell->object().add_component<AmountSlot>();
  SceneObject* icon = Child(sell->object(), "Icon", {-80, 0}, {50, 50});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  price->m_icon = icon->add_component<AtlasImage>();
  price->m_amount = Label(sell->object(), "Amount", {30, 0}, {160, 50});
  popup->m_sellButton = price;
  popup->m_upgradeButton =
      &PopupTemplates::ButtonWithLabel(*frame, "Upgrade", {-200, -400}, popup,
                                       &HousingInfoPopup::OnClickUpgrade, "ui_localize_upgrade")
           ->object();
  popup->m_collocateButton =
      &PopupTemplates::ButtonWithLabel(*frame, "Collocate", {200, -400}, popup,
                                       &HousingInfoPopup::OnClickCollocate)
           ->object();
  PopupTemplates::ButtonWithLabel(*frame, "Exit", {340, 450}, popup, &HousingInfoPopup::OnExit,
                                  "ui_localize_Close");
}

}  // namespace

void HousingInfoPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HousingInfoPopup", BuildInfoPopup);
  GuiManager::RegisterWindow<HousingInfoPopup>();
  // OpenFromRequest ignores its first argument, so requests that reach it are told apart by the
  // argument text alone.
  InfoPopups::Handle("HousingInfoPopup", OpenFromRequest);
}
