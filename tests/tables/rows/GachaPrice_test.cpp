/*
 * Checks how a gacha price is read from three texts: a kind, an argument naming a currency or an
 * item, and an amount. One array of cases covers letter case, fallbacks and the edges of the
 * 32-bit range. Each case goes through ParseGachaPrice once, and all the fields of the result are
 * compared, including those its kind does not use.
 */
#include "tables/rows/GachaPrice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using TableData::GachaPrice;
using TableData::ParseGachaPrice;
using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

// The 32-bit bounds mark the last values that are still read. One step past the upper bound, the
// text reads as 0.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The summon and the high gacha buttons read their prices alike.
TEST(GachaPriceTest, ReadsItsThreeTexts) {
  struct Case {
    const char* kind;
    const char* arg1;
    const char* arg2;
    Wealth type;
    // GOLD is also the value left when the kind is not CURRENCY, so it means a gold price only
    // together with that type.
    Currency currency;
    int32_t itemId;
    int32_t amount;
    // True needs both a CURRENCY or ITEM kind and an amount above 0. An unreadable item id does
    // not matter here: "ITEM", "abc", "2" has id 0 and still counts as payable.
    bool payableKind;
  };
  // Fallbacks apply to each text separately. "coins", "STAR", "100" has an unknown kind, which
  // becomes CURRENCY, and its argument still gives STAR. A negative amount is kept as read, down
  // to the 32-bit minimum, and is merely not payable.
  const Case cases[] = {
      {"CURRENCY", "STAR", "300", Wealth::CURRENCY, Currency::STAR, 0, 300, true},
      {"currency", "star", "300", Wealth::CURRENCY, Currency::STAR, 0, 300, true},
      {"CURRENCY", "star", "500", Wealth::CURRENCY, Currency::STAR, 0, 500, true},
      {"currency", "STAR", "501", Wealth::CURRENCY, Currency::STAR, 0, 501, true},
      {"CURRENCY", "guildcoin", "5", Wealth::CURRENCY, Currency::GUILDCOIN, 0, 5, true},
      {"ITEM", "60001", "2", Wealth::ITEM, Currency::GOLD, 60001, 2, true},
      {"item", "60001", "2", Wealth::ITEM, Currency::GOLD, 60001, 2, true},  // upper-cased
      {"item", "3001", "10", Wealth::ITEM, Currency::GOLD, 3001, 10, true},
      {"ITEM", "abc", "2", Wealth::ITEM, Currency::GOLD, 0, 2, true},  // item 0: never held
      {"ITEM", "x", "1", Wealth::ITEM, Currency::GOLD, 0, 1, true},
      // A kind that names nothing counts as CURRENCY, an unknown currency as GOLD; argument 1
      // of an unknown kind still names the currency.
      {"", "", "10", Wealth::CURRENCY, Currency::GOLD, 0, 10, true},
      {"", "", "", Wealth::CURRENCY, Currency::GOLD, 0, 0, false},
      {"COIN", "DIAMOND", "10", Wealth::CURRENCY, Currency::GOLD, 0, 10, true},
      {"coins", "STAR", "100", Wealth::CURRENCY, Currency::STAR, 0, 100, true},
      {"CURRENCY", "nothing", "100", Wealth::CURRENCY, Currency::GOLD, 0, 100, true},
      // Other kinds read neither the currency nor an item.
      {"HERO", "1001", "1", Wealth::HERO, Currency::GOLD, 0, 1, false},
      {"HERO", "STAR", "1", Wealth::HERO, Currency::GOLD, 0, 1, false},
      // Only a positive amount can be paid; an amount that is no 32-bit integer reads 0.
      {"CURRENCY", "STAR", "0", Wealth::CURRENCY, Currency::STAR, 0, 0, false},
      {"CURRENCY", "STAR", "-5", Wealth::CURRENCY, Currency::STAR, 0, -5, false},
      {"CURRENCY", "STAR", "", Wealth::CURRENCY, Currency::STAR, 0, 0, false},
      {"CURRENCY", "GOLD", "1.5", Wealth::CURRENCY, Currency::GOLD, 0, 0, false},
      {"ITEM", "60001", "many", Wealth::ITEM, Currency::GOLD, 60001, 0, false},
      {"CURRENCY", "GOLD", " 7 ", Wealth::CURRENCY, Currency::GOLD, 0, 7, true},
      {"CURRENCY", "GOLD", "2147483647", Wealth::CURRENCY, Currency::GOLD, 0, kMax, true},
      {"CURRENCY", "GOLD", "2147483648", Wealth::CURRENCY, Currency::GOLD, 0, 0, false},
      {"CURRENCY", "GOLD", "-2147483648", Wealth::CURRENCY, Currency::GOLD, 0, kMin, false},
      {"ITEM", "2147483647", "1", Wealth::ITEM, Currency::GOLD, kMax, 1, true},
      {"ITEM", "2147483648", "1", Wealth::ITEM, Currency::GOLD, 0, 1, true},
  };
  for (const Case& c : cases) {
    // The first operand is made a std::string because two C strings cannot be joined with +.
    SCOPED_TRACE(std::string(c.kind) + "/" + c.arg1 + "/" + c.arg2);
    const GachaPrice price = ParseGachaPrice(c.kind, c.arg1, c.arg2);
    EXPECT_EQ(price.Type, c.type);
    EXPECT_EQ(price.Currency, c.currency);
    EXPECT_EQ(price.ItemId, c.itemId);
    EXPECT_EQ(price.Amount, c.amount);
    EXPECT_EQ(price.IsPayableKind(), c.payableKind);
  }
}

}  // namespace
