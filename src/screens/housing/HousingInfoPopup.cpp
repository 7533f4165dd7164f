#include "screens/housing/HousingInfoPopup.h"

#include <string>
#include <utility>

#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "screens/housing/HousingInfoSlot.h"
#include "tables/registry/Housing.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Label;

void BuildHousingInfoPopup(SceneObject& root) {
  auto* popup = root.add_component<HousingInfoPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 900});
  popup->m_name = Label(*frame, "Name", {0, 380}, {700, 70});
  popup->m_level = Label(*frame, "Level", {-250, 300}, {200, 60});
  popup->m_size = Label(*frame, "Size", {250, 300}, {200, 60});
  popup->m_desc = Label(*frame, "Desc", {0, 50}, {700, 300});
  popup->m_price = HousingWidgets::Amount(*frame, "Price", {0, -250});
  popup->m_buyBtn = PopupTemplates::ButtonWithLabel(
      *frame, "Buy", {0, -360}, popup, &HousingInfoPopup::OnClickBuy, "ui_localize_buy");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {330, 400}, static_cast<GuiBase*>(popup),
                                  &GuiBase::OnExit);
}

}  // namespace

void HousingInfoPopup::InitPopup(Shared<ZKShare::Define::SHousingObj> record,
                                 POPUP_TYPE popupType) {
  const int32_t tableId = record ? record->tableid : 0;
  const int32_t lv = record ? record->lv : 0;
  InitPopup(tableId, lv, popupType);
  m_record = std::move(record);
}

void HousingInfoPopup::InitPopup(int32_t tableId, int32_t lv, POPUP_TYPE popupType) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_popupType = popupType;
  m_tableId = tableId;
  m_lv = lv;
  m_record = nullptr;
  m_buyCallBack = nullptr;
  const auto* row = TableManager::Housing::Furniture::Find(tableId);
  if (LocalizeString* name = m_name.get()) {
    if (row) {
      name->SetLocaleKey(row->FurnitureName);
    } else {
      name->SetCustomText("");
    }
  }
  if (LocalizeString* desc = m_desc.get()) {
    if (row) {
      desc->SetLocaleKey(row->FurnitureDesc);
    } else {
      desc->SetCustomText("");
    }
  }
  if (LocalizeString* level = m_level.get()) level->SetCustomText("Lv." + std::to_string(lv));
  if (LocalizeString* size = m_size.get())
    size->SetCustomText(row ? TableData::GetFurnitureFootprint(*row) : "---");
  const bool buy = popupType == POPUP_TYPE::BUY;
  if (AmountSlot* price = m_price.get()) price->object().set_active(buy);
  if (engine::ui::Button* button = m_buyBtn.get()) button->object().set_active(buy);
}

void HousingInfoPopup::InitPopupBuy(int32_t tableId, const Rewards& price,
                                    std::function<void()> callBack) {
  InitPopup(tableId, 0, POPUP_TYPE::BUY);
  if (AmountSlot* slot = m_price.get()) slot->InitSlot(price);
  m_buyCallBack = std::move(callBack);
}

void HousingInfoPopup::OnClickBuy() {
  std::function<void()> callBack = std::move(m_buyCallBack);
  m_buyCallBack = nullptr;
  GuiBase::OnExit();
  if (callBack) callBack();
}

HousingInfoPopup* HousingInfoPopup::Show() {
  return GuiManager::Instance()->Show<HousingInfoPopup>(GuiManager::ELayerType::Front, true);
}

void HousingInfoPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HousingInfoPopup", BuildHousingInfoPopup);
  GuiManager::RegisterWindow<HousingInfoPopup>();
}
