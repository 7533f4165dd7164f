/*
 * Sets an icon and an amount text from a reward, an atlas sprite or a currency. The reward and
 * atlas forms of InitSlot finish with NativeSize, while the Currency forms go straight to
 * SetCurrency and do not call it.
 */
#include "ui/widgets/AmountSlot.h"

#include "content/items/ItemManager.h"
#include "engine/base/format.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"

using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

void AmountSlot::SetCurrency(Currency currency, int64_t amount) {
  Utils::SetCurrencySpritem(m_icon.get(), currency, m_isBigIcon);
  SetAmount(currency == Currency::STAR ? std::to_string(amount)
                                       : Helper_Currency::ChangeMeasureToNumber(amount));
}

void AmountSlot::InitSlot(const Rewards& rewards) {
  if (rewards.wealth == Wealth::CURRENCY) {
    SetCurrency(rewards.Currency.CurrencyType, rewards.Currency.Amount);
  } else if (rewards.wealth == Wealth::ITEM) {
    const TableData::TableData_Item* row = rewards.Item.tItem.get();
    // Without a table row the old icon stays, but the amount below is still written.
    if (m_icon && row)
      m_icon->SetImage(AtlasType::UIICON, m_isBigIcon ? row->UIIcon : row->UISmallIcon);
    SetAmount(std::to_string(rewards.Item.Amount));
  } else {
    return;
  }
  // Runs last because the native size depends on the sprite just set.
  NativeSize();
}

void AmountSlot::InitSlot(AtlasType atlasType, const std::string& icon, int64_t amount) {
  if (m_icon) m_icon->SetImage(atlasType, icon);
  SetAmount(std::to_string(amount));
  NativeSize();
}

void AmountSlot::InitSlot(Currency currency) {
  SetCurrency(currency, Helper_Currency::GetCurrency(currency));
}

void AmountSlot::InitSlot(Currency currency, int64_t amount) { SetCurrency(currency, amount); }

void AmountSlot::InitSlotSlashOwn(const Rewards& rewards) {
  InitSlot(rewards);
  // Currency rewards, and items without a table row, keep the text InitSlot wrote.
  if (rewards.wealth != Wealth::ITEM || !rewards.Item.tItem) return;
  const int64_t owned = ItemManager::Instance()->GetItemAmount(rewards.Item.tItem->Index);
  // Must follow InitSlot, which writes the plain amount; 3 required with 12 owned reads "3 / 12".
  SetAmount(engine::format("{0} / {1}", rewards.Item.Amount, owned));
}
