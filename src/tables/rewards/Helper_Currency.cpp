/*
 * Answers what the player holds of a currency and how to show it, from one constant table indexed
 * by the currency's value. Info is the single gate to that table, so a value out of range is
 * caught there and each caller picks its own fallback. The wallet, the currency names and the
 * window manager come from RewardEnvironment.
 */
#include "tables/rewards/Helper_Currency.h"

#include <array>
#include <string_view>

#include "core/Localize.h"
#include "tables/rewards/RewardEnvironment.h"

namespace Helper_Currency {

namespace {

using ZKShare::Define::Currency;
using ZKShare::Define::SCurrency;

struct CurrencyInfo {
  // A pointer to the wallet's member, which lets GetCurrency read any currency without a switch.
  int64_t SCurrency::*field;
  std::string_view tooltip;
  int32_t quality;
};

// Indexed by the currency's value.
constexpr std::array<CurrencyInfo, 14> kCurrencies{{
    {&SCurrency::gold, "Tooltip_Currency_Gold", 4},
    {&SCurrency::star, "Tooltip_Currency_Star", 3},
    {&SCurrency::fship, "Tooltip_Currency_Fship", 3},
    {&SCurrency::crystal, "Tooltip_Currency_Crystal", 3},
    {&SCurrency::heroexp, "Tooltip_Currency_HeroExp", 3},
    {&SCurrency::dismiss, "Tooltip_Currency_Dismiss", 3},
    {&SCurrency::herocard, "Tooltip_Currency_HeroCard", 3},
    {&SCurrency::mazecoin, "Tooltip_Currency_MazeCoin", 3},
    {&SCurrency::guildcoin, "Tooltip_Currency_GuildCoin", 3},
    {&SCurrency::arenacoin, "Tooltip_Currency_ArenaCoin", 3},
    {&SCurrency::worldcoin, "Tooltip_Currency_WorldCoin", 3},
    {&SCurrency::dungeoncoin, "Tooltip_Currency_DungeonCoin", 3},
    {&SCurrency::pvecoin1, "Tooltip_Currency_PveCoin1", 2},
    {&SCurrency::pvecoin2, "Tooltip_Currency_PveCoin2", 3},
}};

// The signed cast lets one range test catch negative values too: 13 is the last valid index, while
// -1 and 14 give null. Rows must stay in enum order, since nothing here compares names.
const CurrencyInfo* Info(Currency type) {
  const auto index = static_cast<int32_t>(type);
  if (index < 0 || index >= static_cast<int32_t>(kCurrencies.size())) return nullptr;
  return &kCurrencies[static_cast<size_t>(index)];
}

}  // namespace

int64_t GetCurrency(Currency _type) {
  const CurrencyInfo* info = Info(_type);
  if (!info) return 0;
  const Shared<SCurrency> wallet =
      RewardEnvironment::Value(RewardEnvironment::Wallet, Shared<SCurrency>());
  return wallet ? (*wallet).*(info->field) : 0;
}

bool IsVaildCurrency(Currency _type, int64_t _amount) {
  // The Info test matters for a price of 0: GetCurrency gives 0 for an unknown currency, and 0 >=
  // 0 would pass. Holding exactly the price is enough.
  return Info(_type) != nullptr && GetCurrency(_type) >= _amount;
}

std::string GetCurrencyTooltipDesc(Currency _type) {
  const CurrencyInfo* info = Info(_type);
  return info ? std::string(info->tooltip) : std::string();
}

int32_t GetCurrencyQuality(Currency _type, bool) {
  const CurrencyInfo* info = Info(_type);
  return info ? info->quality : 1;
}

void NotEnoughNotice(Currency _type) {
  // Without a name hook the enum member's own name is shown.
  NotEnoughNotice(RewardEnvironment::CurrencyName ? RewardEnvironment::CurrencyName(_type)
                                                  : std::string(engine::enum_name(_type)));
}

void NotEnoughNotice(const std::string& _name) {
  if (RewardUi* ui = RewardEnvironment::Ui()) {
    ui->ShowToastMessage(Localize::TextOrKey("ui_localize_not_enought_any", {_name}), 1.0f);
  }
}

// 9999 stays "9999" because its quotient is 9; 12345 becomes "12K"; 9999999 becomes "9999K", since
// a second division would leave 9.
std::string ChangeMeasureToNumber(int64_t _Number) {
  int32_t step = 0;
  // Five steps at most: the largest 64-bit value ends with Q, and Max is never reached.
  while (step < static_cast<int32_t>(MeasureType::Max) - 1 && _Number / 1000 > 9) {
    _Number /= 1000;
    ++step;
  }
  std::string text = std::to_string(_Number);
  // Step 0 is skipped, as its name would add "None" to the text.
  if (step > 0) text += engine::enum_name(static_cast<MeasureType>(step));
  return text;
}

}  // namespace Helper_Currency
