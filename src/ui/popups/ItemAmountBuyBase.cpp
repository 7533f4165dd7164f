/*
 * Runs the amount selection of a purchase popup: an item, a currency, a unit price and a chosen
 * amount. InitializePopup stores the first three before anything is drawn, because the amount
 * limit and the price texts read them. Each amount change passes through RefreshAmount, which
 * corrects the amount and then redraws the price.
 */
#include "ui/popups/ItemAmountBuyBase.h"

#include <algorithm>

#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"

using ZKShare::Define::Currency;

void ItemAmountBuyBase::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void ItemAmountBuyBase::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void ItemAmountBuyBase::InitializePopup(int32_t nItemIndex, Currency _eCurrency, int32_t nPrice) {
  InitializePopup(TableManager::Item::Find(nItemIndex), _eCurrency, nPrice);
}

void ItemAmountBuyBase::InitializePopup(const TableData::TableData_Item* item, Currency _eCurrency,
                                        int32_t nPrice) {
  itemInfo = item;
  eCurrency = _eCurrency;
  nItemPrice = nPrice;
  SetItemSlot();
  SetCurrencyIcon();
  RefreshPrice();
  InitAmount(1);
  if (m_UseCurrency)
    m_UseCurrency->SetCustomText(CurrencyText(Helper_Currency::GetCurrency(eCurrency)));
}

std::string ItemAmountBuyBase::CurrencyText(int64_t amount) const {
  return eCurrency == Currency::STAR ? std::to_string(amount)
                                     : Helper_Currency::ChangeMeasureToNumber(amount);
}

// The value is added to the current amount, so a negative one lowers it; InitAmount replaces the
// amount.
void ItemAmountBuyBase::SetAmount(int32_t amount) {
  nItemAmount += amount;
  RefreshAmount();
}

void ItemAmountBuyBase::InitAmount(int32_t amount) {
  nItemAmount = amount;
  RefreshAmount();
}

void ItemAmountBuyBase::SetItemSlot() {
  if (ItemInfoSlot* slot = m_ItemSlot.get()) slot->InitItemBox(itemInfo);
}

void ItemAmountBuyBase::SetCurrencyIcon() {
  for (AtlasImage* icon : {m_CurrencyIcon.get(), m_CurrencyButtonIcon.get()}) {
    if (!icon) continue;
    Utils::SetCurrencySpritem(icon, eCurrency, false);
    icon->SetNativeSize();
  }
}

void ItemAmountBuyBase::RefreshAmount() {
  if (nItemAmount < 1) {
    nItemAmount = 1;
  } else if (!Helper_Currency::IsVaildCurrency(eCurrency, TotalPrice(nItemAmount))) {
    // The largest payable n by division, not by counting up: a price of 1 with a billion held
    // would otherwise count a billion steps.
    const int64_t held = Helper_Currency::GetCurrency(eCurrency);
    const int64_t payable = nItemPrice > 0 ? held / nItemPrice : 1;
    // With 250 held and a price of 100, a wish for 5 becomes 2. With 50 held the division gives 0
    // and the amount stays at 1. The upper bound keeps the result from exceeding the wish and
    // within int32_t.
    nItemAmount = static_cast<int32_t>(std::clamp<int64_t>(payable, 1, nItemAmount));
  }
  if (m_ItemAmount) m_ItemAmount->SetCustomText(std::to_string(nItemAmount));
  RefreshPrice();
}

void ItemAmountBuyBase::RefreshPrice() {
  LocalizeString* price = m_ItemPrice.get();
  if (!price) return;
  const int64_t total = TotalPrice(nItemAmount);
  price->SetCustomText(CurrencyText(total));
  // Red marks a total that cannot be paid, which can still happen at the minimum amount of 1.
  price->SetColor(Helper_Currency::IsVaildCurrency(eCurrency, total) ? engine::Color{1, 1, 1, 1}
                                                                     : engine::Color{1, 0, 0, 1});
}
