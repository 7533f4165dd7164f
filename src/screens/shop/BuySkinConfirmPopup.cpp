/*
 * Fills the skin purchase popup from a unit's skin row and carries out its two ways on, paying the
 * exchange cost or moving to the cash shop. InitializePopup has to run first: it sets the unit,
 * the skin row, the cost and the callback that the click handlers read. Buying checks the owned
 * amount, sends the request and finishes in the reply, whereas moving finishes at the click and
 * leaves the shop to the screen effect's callback. The builder near the end lays out the window
 * and connects its buttons to these handlers.
 */
#include "screens/shop/BuySkinConfirmPopup.h"

#include <string>
#include <tuple>
#include <utility>

#include "content/heroes/HeroSkinManager.h"
#include "content/shop/CashShopManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "model/content/shop/DefineCashShop.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

using ZKShare::Define::Wealth;

constexpr engine::Color kSkinCostWhite{1, 1, 1, 1};
constexpr engine::Color kSkinCostRed{1, 0, 0, 1};

void SkinCostIcon(AtlasImage* icon, const Rewards& cost) {
  if (!icon) return;
  if (cost.wealth == Wealth::ITEM && cost.Item.tItem) {
    icon->SetImage(AtlasType::UIICON, cost.Item.tItem->UISmallIcon);
  } else {
    Utils::SetCurrencySpritem(icon, cost.Currency.CurrencyType, false);
  }
  // The native size is that of the sprite in place, so it is taken only after one of the branches
  // has set it.
  icon->SetNativeSize();
}

}  // namespace

void BuySkinConfirmPopup::InitializePopup(const TableData::TableData_Unitbase* unit,
                                          std::function<void(bool)> callback) {
  // A popup filled a second time must not keep the last skin's cost. It is cleared before any
  // early return, and OnClick_Buy refuses to act without it.
  rewardInfo.reset();
  if (m_UseParent) m_UseParent->set_active(false);
  onClickCallback = std::move(callback);
  unitInfo = unit;
  // A null unit gives a null skin row; both tests below are then false and both buttons are
  // hidden.
  skinInfo = unit ? TableManager::Skin::FindSkin(unit->ID) : nullptr;
  const bool move = skinInfo && !skinInfo->MoveShopPackage.empty();
  const bool exchange = skinInfo && !skinInfo->RequireItem.empty();
  if (m_MoveBtn) m_MoveBtn->object().set_active(move);
  if (m_BuyBtn) m_BuyBtn->object().set_active(exchange);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (!exchange) {
    if (m_Desc) m_Desc->SetLocaleKey("ui_localize_skin_purchase_detail");
    return;
  }
  if (m_UseParent) m_UseParent->set_active(true);
  // Only the first reward counts. A RequireItem that lists two rewards is shown, checked and named
  // by the first alone.
  if (auto costs = Helper_Reward::ReturnRewards(skinInfo->RequireItem, 0, 0);
      costs && !costs->empty()) {
    rewardInfo = costs->front();
  }
  if (!rewardInfo) return;  // an unreadable cost: nothing to show or to pay
  const Rewards& cost = *rewardInfo;
  const int64_t amount = cost.wealth == Wealth::ITEM ? cost.Item.Amount : cost.Currency.Amount;
  if (m_Desc) {
    m_Desc->SetLocaleKey("ui_localize_skin_exchange_detail", {CostName(), std::to_string(amount)});
  }
  if (cost.wealth != Wealth::ITEM && cost.wealth != Wealth::CURRENCY) return;
  SkinCostIcon(m_UseMaterialIcon.get(), cost);
  SkinCostIcon(m_NeedMaterialIcon.get(), cost);
  const auto [owned, needed] = Helper_Reward::GetRewardAmount(cost);
  if (m_UseAmount) m_UseAmount->SetCustomText(Helper_Currency::ChangeMeasureToNumber(owned));
  if (m_NeedAmount) {
    m_NeedAmount->SetCustomText(Helper_Currency::ChangeMeasureToNumber(needed));
    // IsNotVaildRewards is used here against the sense of its name: true means the cost can be
    // paid and gives white, false gives red. OnClick_Buy reads it the same way.
    m_NeedAmount->SetColor(Helper_Reward::IsNotVaildRewards(RewardList{cost}) ? kSkinCostWhite
                                                                              : kSkinCostRed);
  }
}

// The result goes into the description and into the notice for a missing item. Without a cost, or
// without the item's row, it is empty. A currency is named by the RewardEnvironment hook when one
// is set, else by its enum name.
std::string BuySkinConfirmPopup::CostName() const {
  if (!rewardInfo) return {};
  if (rewardInfo->wealth == Wealth::ITEM) {
    return rewardInfo->Item.tItem ? Localize::TextOrKey(rewardInfo->Item.tItem->Name)
                                  : std::string();
  }
  const ZKShare::Define::Currency currency = rewardInfo->Currency.CurrencyType;
  return RewardEnvironment::CurrencyName ? RewardEnvironment::CurrencyName(currency)
                                         : std::string(engine::enum_name(currency));
}

// The owned amount is tested again at the click instead of relying on the colour chosen when the
// popup was filled, since the player's stock may have changed in between.
void BuySkinConfirmPopup::OnClick_Buy() {
  if (!unitInfo || !rewardInfo) return;
  const Rewards& cost = *rewardInfo;
  if (cost.wealth == Wealth::ITEM && !Helper_Reward::IsNotVaildRewards(RewardList{cost})) {
    Helper_Currency::NotEnoughNotice(CostName());
    return;
  }
  if (cost.wealth == Wealth::CURRENCY &&
      !Helper_Currency::IsVaildCurrency(cost.Currency.CurrencyType, cost.Currency.Amount)) {
    Helper_Currency::NotEnoughNotice(cost.Currency.CurrencyType);
    return;
  }
  // The reply arrives later, when the popup may be gone. The reference is asked again at that
  // point, and a null result drops the call.
  engine::Ref<BuySkinConfirmPopup> self(this);
  HeroSkinManager::Instance()->Send_BuySkin(unitInfo->ID, [self] {
    if (BuySkinConfirmPopup* popup = self.get()) popup->OnBuyCallback();
  });
}

void BuySkinConfirmPopup::OnBuyCallback() {
  // The callback is copied before the close and called after it, so it may open another window
  // without this one in the way. GuiBase::OnExit is called directly because the class's own OnExit
  // would add the back sound to a purchase.
  std::function<void(bool)> then = onClickCallback;
  GuiBase::OnExit();
  if (then) then(true);
}

void BuySkinConfirmPopup::OnClick_Move() {
  // Copied into a string of its own, because the effect's callback runs after the popup has closed
  // and must not read from it.
  const std::string package =
      skinInfo ? std::string(engine::trim(skinInfo->MoveShopPackage)) : std::string();
  // Taken out and then set to null, as a moved-from std::function has no guaranteed state. A
  // second click therefore finds nothing to answer.
  std::function<void(bool)> then = std::move(onClickCallback);
  onClickCallback = nullptr;
  GuiBase::OnExit();
  if (!package.empty()) {
    UIScreenEffectManager::Instance()->PlayScreenEffect(
        DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
        [package] {
          // The tab is looked up only when the effect calls back. The shop receives one string:
          // the tab's enum name, a comma and a space, then its category's enum name.
          const DefineCashShop::CashShopTabType tab =
              CashShopManager::Instance()->FindInnerTab(package);
          InfoPopups::Request("CashShopPopup", "InitializePopup",
                              std::string(engine::enum_name(tab)) + ", " +
                                  std::string(engine::enum_name(
                                      DefineCashShop::ConvertTabTypeToCategoryType(tab))));
        },
        DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
  }
  if (then) then(false);
}

// Used by the back action and the Close button; the callback is not called on this way out.
void BuySkinConfirmPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

namespace {

void BuildSkinConfirm(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<BuySkinConfirmPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {800, 600});
  frame->add_component<engine::ui::Image>();
  popup->m_Desc = PopupTemplates::Label(*frame, "Desc", {0, 160}, {700, 120});
  engine::SceneObject* cost = PopupTemplates::Child(*frame, "Cost", {0, 20}, {600, 120});
  popup->m_UseParent = cost;
  // One pass builds the owned side around x = -150, the other the needed side around x = 150. The
  // icon sits 80 to the left and the amount 40 to the right, so the icons land at -230 and 70 and
  // the amounts at -110 and 190.
  for (auto [name, x, icon, amount] :
       {std::tuple{"Use", -150.0f, &popup->m_UseMaterialIcon, &popup->m_UseAmount},
        std::tuple{"Need", 150.0f, &popup->m_NeedMaterialIcon, &popup->m_NeedAmount}}) {
    engine::SceneObject* o =
        PopupTemplates::Child(*cost, (std::string(name) + "Icon").c_str(), {x - 80, 0}, {60, 60});
    o->add_component<engine::ui::Image>()->raycast_target = false;
    *icon = o->add_component<AtlasImage>();
    *amount = PopupTemplates::Label(*cost, name, {x + 40, 0}, {160, 50});
  }
  LocalizeString* label = nullptr;
  popup->m_BuyBtn = PopupTemplates::ButtonWithLabel(*frame, "Buy", {200, -200}, &label);
  popup->m_BuyBtn->on_click.add([popup] { popup->OnClick_Buy(); });
  popup->m_MoveBtn = PopupTemplates::ButtonWithLabel(*frame, "Shop", {0, -200}, &label);
  popup->m_MoveBtn->on_click.add([popup] { popup->OnClick_Move(); });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-200, -200}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

}  // namespace

void BuySkinConfirmPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/BuySkinConfirmPopup", BuildSkinConfirm);
  GuiManager::RegisterWindow<BuySkinConfirmPopup>();
}
