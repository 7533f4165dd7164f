#include "screens/shop/BuySkinConfirmPopup.h"

#include <string>
#include <utility>

#include "content/heroes/HeroSkinManager.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"

void BuySkinConfirmPopup::InitializePopup(const TableData::TableData_Unitbase* unit,
                                          std::function<void(bool)> callback) {
  m_unit = unit;
  m_callback = std::move(callback);
  const auto* skin = unit ? TableManager::Skin::FindSkin(unit->ID) : nullptr;
  const bool shop = skin && !skin->MoveShopPackage.empty();
  const bool price = skin && !skin->RequireItem.empty();
  m_price = price ? Helper_Reward::ReturnRewards(skin->RequireItem, 0, 0).value_or(RewardList{})
                  : RewardList{};
  if (m_ShopButton) m_ShopButton->object().set_active(shop);
  if (m_BuyButton) m_BuyButton->object().set_active(price);
  if (m_PriceText) m_PriceText->SetCustomText(price ? skin->RequireItem : std::string());
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void BuySkinConfirmPopup::OnClick_Buy() {
  // IsNotVaildRewardsNotice answers whether the price can be paid (else it shows the notice).
  if (!m_unit || m_price.empty() || !Helper_Reward::IsNotVaildRewardsNotice(m_price)) return;
  engine::Ref<BuySkinConfirmPopup> self(this);
  HeroSkinManager::Instance()->Send_BuySkin(m_unit->ID, [self] {
    BuySkinConfirmPopup* popup = self.get();
    if (!popup) return;
    std::function<void(bool)> then = popup->m_callback;
    popup->GuiBase::OnExit();
    if (then) then(true);
  });
}

void BuySkinConfirmPopup::OnClick_Shop() {
  const auto* skin = m_unit ? TableManager::Skin::FindSkin(m_unit->ID) : nullptr;
  const std::string package = skin ? skin->MoveShopPackage : std::string();
  std::function<void(bool)> then = m_callback;
  GuiBase::OnExit();
  if (then) then(false);
  InfoPopups::Request("CashShopPopup", "InitializePackage", package);
}

void BuySkinConfirmPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

namespace {

void BuildSkinConfirm(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<BuySkinConfirmPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {800, 600});
  frame->add_component<engine::ui::Image>();
  popup->m_PriceText = PopupTemplates::Label(*frame, "Price", {0, 60}, {600, 50});
  LocalizeString* label = nullptr;
  popup->m_BuyButton = PopupTemplates::ButtonWithLabel(*frame, "Buy", {200, -200}, &label);
  popup->m_BuyButton->on_click.add([popup] { popup->OnClick_Buy(); });
  popup->m_ShopButton = PopupTemplates::ButtonWithLabel(*frame, "Shop", {0, -200}, &label);
  popup->m_ShopButton->on_click.add([popup] { popup->OnClick_Shop(); });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-200, -200}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

}  // namespace

void BuySkinConfirmPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/BuySkinConfirmPopup", BuildSkinConfirm);
  GuiManager::RegisterWindow<BuySkinConfirmPopup>();
}
