/*
 * Builds the sale notice's window once as a template and fills it for one furniture piece at a
 * time. The builder stores references to the widgets in the popup, and InitPopup later writes the
 * piece's table data through them, checking each reference first. The price goes through
 * SellPrice, which turns the table's plain number into a gold reward before the housing effect is
 * applied.
 */
#include "screens/housing/HousingSellNotifyPopup.h"

#include <string>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingManager.h"
#include "engine/assets/templates.h"
#include "screens/housing/HousingInfoSlot.h"
#include "screens/housing/LimitAtlasImage.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
namespace D = ZKShare::Define;

void BuildSellNotifyPopup(SceneObject& root) {
  auto* popup = root.add_component<HousingSellNotifyPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 900});
  popup->m_limitImage = LimitAtlasImage::Build(*frame, "Image", {0, 150}, {400, 400});
  for (int32_t i = 0; i < HousingSellNotifyPopup::kLevelMarks; ++i) {
    const std::string name = "Level" + std::to_string(i + 1);
    // The marks are centred in the frame: x runs -160, -80, 0, 80, 160 for the five levels.
    popup->m_levels.emplace_back(Child(*frame, name.c_str(), {-160.0f + 80.0f * i, -90}, {60, 60}));
  }
  popup->m_effectNotice = Child(*frame, "Effect", {-300, 320}, {60, 60});
  popup->m_interactionNotice = Child(*frame, "Interaction", {-220, 320}, {60, 60});
  popup->m_sellAmount = HousingWidgets::Amount(*frame, "SellAmount", {0, -200});
  popup->m_sellText = PopupTemplates::Label(*frame, "SellText", {0, -300}, {700, 80});
  PopupTemplates::ButtonWithLabel(*frame, "Close", {330, 400}, popup,
                                  &HousingSellNotifyPopup::OnExit);
}

}  // namespace

Rewards HousingSellNotifyPopup::SellPrice(const TableData::TableData_Furniture& row,
                                          int32_t effectPercent) {
  // Impression takes a reward and not a number, so the price is first wrapped as a gold currency
  // reward.
  Rewards gold;
  gold.wealth = D::Wealth::CURRENCY;
  gold.Currency.CurrencyType = D::Currency::GOLD;
  gold.Currency.Amount = row.Furniture_SellPrice;
  return Helper_Reward::Impression(gold, effectPercent);
}

void HousingSellNotifyPopup::InitPopup(int32_t tableId, int32_t lv) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_tableData = TableManager::Housing::Furniture::Find(tableId);
  m_lv = lv;
  // m_tableData is already null and m_lv already replaced here, while the widgets keep whatever
  // they showed before.
  if (!m_tableData) return;
  const TableData::TableData_Furniture& row = *m_tableData;
  if (SceneObject* mark = m_effectNotice.get())
    mark->set_active(DefineHousing::IsEffectfurniture(row));
  if (SceneObject* mark = m_interactionNotice.get()) mark->set_active(row.Furniture_Interaction);
  if (LimitAtlasImage* image = m_limitImage.get())
    image->SetImage(AtlasType::UIHOUSING, row.FurnitureImage);
  for (size_t i = 0; i < m_levels.size(); ++i) {
    // Level 3 lights marks 0, 1 and 2; level 0 lights none, and a level above the number of marks
    // lights them all.
    if (SceneObject* level = m_levels[i].get()) level->set_active(static_cast<int32_t>(i) < lv);
  }
  // The sale effect's percentage is read at this moment, so a later change of it does not alter a
  // notice already open.
  if (AmountSlot* amount = m_sellAmount.get())
    amount->InitSlot(SellPrice(row, HousingManager::Instance()->GetEffect_Value(
                                        HousingManager::ContentEffectType::Furniture_Sell)));
  if (LocalizeString* text = m_sellText.get()) text->SetCustomText(kSellText);
}

void HousingSellNotifyPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void HousingSellNotifyPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HousingSellNotifyPopup", BuildSellNotifyPopup);
  GuiManager::RegisterWindow<HousingSellNotifyPopup>();
}
