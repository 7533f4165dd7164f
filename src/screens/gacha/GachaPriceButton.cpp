/*
 * Chooses, draws and charges the price of a summon button. InitializeButton stores the row, tries
 * its alternative and main price, and keeps the result in members that drawing, the purchase
 * question and the buy request all read, so it has to run before a tap can mean anything. A tap
 * passes the refusals, then a multi-draw asks first, and the reply to the request opens the result
 * popup. Callbacks that may outlive the button hold a Ref and check it before they act.
 */
#include "screens/gacha/GachaPriceButton.h"

#include <charconv>
#include <utility>

#include "content/gacha/GachaManager.h"
#include "content/heroes/HeroManager.h"
#include "core/TimeManager.h"
#include "localization/LocalizeManager.h"
#include "screens/gacha/GachaResultPopup.h"
#include "tables/registry/Common.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/GachaPrice.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

using ZKShare::Define::Wealth;

void GachaPriceButton::InitializeButton(int32_t index, const Row& row, bool isSingle,
                                        int32_t element) {
  m_nGachaIndex = index;
  m_GachaInfo = row;
  m_bIsSingle = isSingle;
  m_nPropertyType = element;
  // The price is chosen before it is drawn: SetPriceButton reads the amount, kind and payable flag
  // stored here.
  InitialzePrice();
  SetPriceButton();
}

void GachaPriceButton::InitialzePrice() {
  // The main price is parsed only if the alternative cannot be paid, and it then overwrites the
  // same fields. An alternative of 1 item the player lacks and a main price of 300 leave m_nAmount
  // at 300 and m_bIsSubPrice false.
  ChooseRowPrice(m_GachaInfo);
  if (engine::SceneObject* dot = m_reddot.get()) dot->set_active(m_bIsEnough);
}

bool GachaPriceLook::IsPossiblePrice(const std::string& kind, const std::string& arg1,
                                     const std::string& arg2) {
  const TableData::GachaPrice price = TableData::ParseGachaPrice(kind, arg1, arg2);
  m_nAmount = price.Amount;
  // An amount below 1 is no price, so a row whose alternative is empty in this sense falls through
  // to the main one. The amount is already stored by now, while the kind keeps its earlier value.
  if (price.Amount < 1) return false;
  if (price.Type == Wealth::ITEM) {
    m_ePriceType = Wealth::ITEM;
    m_nItemId = price.ItemId;
  } else if (price.Type == Wealth::CURRENCY) {
    m_ePriceType = Wealth::CURRENCY;
    m_eCurrencyType = price.Currency;
  }
  return GachaManager::IsPayablePrice(price);
}

void GachaPriceButton::SetPriceButton() { DrawPrice(std::to_string(m_GachaInfo.GachaCount)); }

void GachaPriceLook::DrawPrice(const std::string& count) {
  if (AtlasImage* icon = m_PriceIcon.get()) {
    // The kind tells which id is valid: m_nItemId for an item, m_eCurrencyType otherwise.
    if (m_ePriceType == Wealth::ITEM) {
      const TableData::TableData_Item* item = TableManager::Item::Find(m_nItemId);
      icon->SetImage(AtlasType::UIICON, item ? item->UISmallIcon : std::string());
    } else {
      Utils::SetCurrencySpritem(icon, m_eCurrencyType, false);
    }
    icon->SetNativeSize();
  }
  if (LocalizeString* amount = m_PriceAmount.get()) {
    amount->SetCustomText(std::to_string(m_nAmount));
    amount->SetColor(m_bIsEnough ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
  }
  if (LocalizeString* caption = m_ButtonText.get())
    caption->SetLocaleKey("ui_localize_gacha_count", {count});
}

std::string GachaPriceLook::PriceName() const {
  if (LocalizeManager::IsQuitting()) return {};
  LocalizeManager* localize = LocalizeManager::Instance();
  if (m_ePriceType == Wealth::ITEM) {
    const std::string* key = TableManager::Item::FindName(m_nItemId);
    // An item without a name entry gives an empty name, not a failure.
    return key ? localize->GetLocalizeStr(*key) : std::string();
  }
  return localize->GetCurrencyName(m_eCurrencyType);
}

void GachaPriceButton::OnClick() {
  if (InValidClickCondition()) return;
  if (m_bIsSingle) {
    SendBuyProtocol();
    return;
  }
  // The lambda may hold a plain this, because AskBuy runs it only after its own Ref to the same
  // button proves alive.
  AskBuy(std::to_string(m_GachaInfo.GachaCount), [this] { SendBuyProtocol(); });
}

void GachaPriceLook::AskBuy(const std::string& count, std::function<void()> buy) {
  std::string text;
  if (!LocalizeManager::IsQuitting()) {
    // The order of the arguments is fixed by the localized text: price name, amount, draw count.
    text = LocalizeManager::Instance()->GetLocalizeStr(
        "ui_localize_gacha_buy_desc",
        std::vector<std::string>{PriceName(), std::to_string(m_nAmount), count});
  }
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self = engine::Ref<GachaPriceLook>(this), buy = std::move(buy)](bool yes) {
        if (self.get() && yes && buy) buy();
      },
      true, true, {"ui_localize_buy", std::move(text)});
}

bool GachaPriceButton::InValidClickCondition() {
  // The order decides which notice the player sees: a price that cannot be paid comes before the
  // time limit, and the inventory is asked last. Only Rotation rows have the time limit.
  if (IsNotEnough()) return true;
  if (m_GachaInfo.FactionType == kRotationFaction && IsTimeLimit()) return true;
  return HeroManager::Instance()->IsOutRangeInventory(m_GachaInfo.GachaCount);
}

bool GachaPriceLook::IsNotEnough() {
  if (m_bIsEnough) return false;
  if (m_ePriceType == Wealth::ITEM)
    Helper_Currency::NotEnoughNotice(PriceName());
  else
    Helper_Currency::NotEnoughNotice(m_eCurrencyType);
  return true;
}

bool GachaPriceButton::IsTimeLimit() {
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  // Without the settings row there is no limit to apply, so the purchase is let through.
  if (!basic) return false;
  const double left = TimeManager::Instance()->GetServerInitializationTime(1).total_seconds();
  // The limit itself is already refused: with 600 seconds set, 601 left passes and 600 shows the
  // toast.
  if (left > basic->BUY_GACHA_LIMIT) return false;
  GuiManager::Instance()->ShowToastMessage("ui_localize_gacha_buypropertyunit", 1.0f,
                                           {LimitMinutesText(basic->BUY_GACHA_LIMIT)});
  return true;
}

std::string GachaPriceButton::LimitMinutesText(int32_t seconds) {
  char buffer[32];
  // Dividing by 60.0 keeps the fraction, and to_chars writes the shortest exact form: 45 seconds
  // give "0.75". It adds no terminator, so the string is built from the range it returns.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds / 60.0);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

void GachaPriceButton::SendBuyProtocol() {
  GachaManager::Instance()->Send_BuyGacha(
      m_GachaInfo.Index, m_bIsSubPrice ? 1 : 0, m_nPropertyType,
      [self = engine::Ref<GachaPriceButton>(this)](std::vector<std::string> results) {
        if (GachaPriceButton* button = self.get()) button->CallbackBuyGacha(std::move(results));
      });
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void GachaPriceButton::CallbackBuyGacha(std::vector<std::string> results) {
  if (GuiManager::IsQuitting()) return;
  // The row is copied first: the retry button is initialized again by the popup it opens.
  const Row row = m_GachaInfo;
  if (auto* popup = GuiManager::Instance()->Show<GachaResultPopup>(GuiManager::ELayerType::Front,
                                                                   true, std::move(results)))
    popup->InitializeResult(m_nGachaIndex, row, m_bIsSingle, m_nPropertyType, false);
  // Runs even when no popup came up, since the purchase is done by then.
  RedDotManager::Refresh(RedDotType::GACHA);
}

void GachaPriceLook::AttachParts(engine::ui::Button& button, GachaPriceLook& look) {
  using PopupTemplates::Child;
  engine::SceneObject* icon = Child(button.object(), "Icon", {-80, 0}, {50, 50});
  // The icon lies on the button, so it must let the tap through.
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  look.m_PriceIcon = icon->add_component<AtlasImage>();
  look.m_PriceAmount = PopupTemplates::Label(button.object(), "Amount", {40, 0}, {120, 50});
}

GachaPriceButton* GachaPriceButton::Attach(engine::ui::Button& button, LocalizeString* caption) {
  auto* price = GachaPriceLook::Attach<GachaPriceButton>(button, caption);
  engine::SceneObject* dot = PopupTemplates::Child(button.object(), "Reddot", {120, 40}, {30, 30});
  dot->add_component<engine::ui::Image>();
  // InitialzePrice switches this dot, so its state follows the price only from the first
  // InitializeButton on.
  price->m_reddot = dot;
  return price;
}
