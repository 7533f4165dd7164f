/*
 * Exercises the currency helpers in three ways: shortening a number to text, reading the
 * per-currency table, and working against an account's wallet. The first two need no state. The
 * wallet tests share a wallet and a recording UI with the helper, so a test sets the wallet first
 * and then asks the helper.
 */
#include "tables/rewards/Helper_Currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tables/rewards/RewardWorld.h"

namespace {

using ZKShare::Define::Currency;

TEST(HelperCurrency, ChangeMeasureToNumberCutsWithoutRounding) {
  // A unit starts at ten of itself, so up to four digits stand before the letter: 9'999'999 is
  // still 9999K, and 10'000'000 becomes 10M. The rest is cut, as in 10'999 / 1000 = 10. Negative
  // numbers are printed in full, including the minimum, which has no positive counterpart in 64
  // bits.
  struct Case {
    int64_t number;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {9'999, "9999"},
      {10'000, "10K"},
      {10'999, "10K"},
      {999'999, "999K"},
      {1'000'000, "1000K"},
      {9'999'999, "9999K"},
      {10'000'000, "10M"},
      {12'345'678'901, "12B"},
      {12'345'678'901'234, "12T"},
      {12'345'678'901'234'567, "12Q"},
      {std::numeric_limits<int64_t>::max(), "9223Q"},
      {-50'000, "-50000"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Helper_Currency::ChangeMeasureToNumber(c.number), c.text) << c.number;
  }
}

TEST(HelperCurrency, TableValuesAndValuesOutsideIt) {
  EXPECT_EQ(Helper_Currency::GetCurrencyQuality(Currency::PVECOIN1, false), 2);
  EXPECT_EQ(Helper_Currency::GetCurrencyQuality(Currency::GOLD, true), 4);
  EXPECT_EQ(Helper_Currency::GetCurrencyQuality(Currency::PVECOIN2), 3);
  EXPECT_EQ(Helper_Currency::GetCurrencyTooltipDesc(Currency::HERO_EXP),
            "Tooltip_Currency_HeroExp");
  EXPECT_EQ(Helper_Currency::GetCurrencyTooltipDesc(Currency::PVECOIN2),
            "Tooltip_Currency_PveCoin2");
  // 14 names no currency, so the lookups answer fallbacks, such as quality 1 and amount 0.
  const auto outside = static_cast<Currency>(14);
  EXPECT_EQ(Helper_Currency::GetCurrencyQuality(outside), 1);
  EXPECT_EQ(Helper_Currency::GetCurrencyTooltipDesc(outside), "");
  EXPECT_EQ(Helper_Currency::GetCurrency(outside), 0);
  // An amount of 0 would cover a cost of 0, yet the answer is false: a value outside the kinds is
  // refused whatever the cost.
  EXPECT_FALSE(Helper_Currency::IsVaildCurrency(outside, 0));
  EXPECT_FALSE(Helper_Currency::IsVaildCurrency(static_cast<Currency>(-1), -5));
  EXPECT_EQ(Helper_Currency::GetFrameDecoQuality(false), 6);
  EXPECT_EQ(Helper_Currency::GetVipPointQuality(true), 4);
}

class HelperCurrencyWallet : public rewardtest::RewardWorld {};

TEST_F(HelperCurrencyWallet, AmountsComeFromTheAccountsWallet) {
  wallet->gold = 500;
  wallet->pvecoin2 = 7;
  EXPECT_EQ(Helper_Currency::GetCurrency(Currency::GOLD), 500);
  EXPECT_EQ(Helper_Currency::GetCurrency(Currency::PVECOIN2), 7);
  EXPECT_TRUE(Helper_Currency::IsVaildCurrency(Currency::GOLD, 500));  // equal is enough
  EXPECT_FALSE(Helper_Currency::IsVaildCurrency(Currency::GOLD, 501));
  // Without a wallet the amount reads as 0, which still covers a cost of 0.
  wallet = nullptr;  // before login
  EXPECT_EQ(Helper_Currency::GetCurrency(Currency::GOLD), 0);
  EXPECT_TRUE(Helper_Currency::IsVaildCurrency(Currency::GOLD, 0));
}

TEST_F(HelperCurrencyWallet, NotEnoughNoticeNamesTheCurrencyForOneSecond) {
  RewardEnvironment::CurrencyName = [](Currency c) {
    return c == Currency::STAR ? std::string("Stars") : std::string("?");
  };
  Helper_Currency::NotEnoughNotice(Currency::STAR);
  ASSERT_EQ(ui->shown.size(), 1u);
  EXPECT_EQ(ui->shown[0].kind, RecordingRewardUi::Kind::Toast);
  // Without a language service the key stands for its text.
  EXPECT_EQ(ui->shown[0].text, "ui_localize_not_enought_any");
  EXPECT_EQ(ui->shown[0].value, 1.0f);
}

}  // namespace
