#pragma once
// The prices of a new resonance (level-sync) slot and the box that buys it: the first currency's
// price grows with the square of the slots beyond the free ones, the second one's linearly.

#include <cstdint>
#include <functional>

#include "tables/rewards/Rewards.h"

namespace Helper_Resonance {

// The first rewards of SyncSlotUnlockPrice and SlotCleanQuick; an empty reward without them.
Rewards GetUnlockPriceReward();
Rewards GetCleaningReward();
// The first reward of SyncSlotUnlockCurrency, lowered by the crystal room's housing effect.
Rewards GetUnlockCurrencyReward();
int64_t GetUnlockCurrency();
int64_t GetUnlockPrice();
// Whether the player holds GetUnlockCurrency() of the first currency.
bool IsVaildCurrency();
// The toast at the slot limit, else the buy box in the first currency when it can be paid, else
// in the second; a confirming answer calls the matching callback.
void OpenBuyResonanceSlotPopup(std::function<void()> _currencyCallback,
                               std::function<void()> _priceCallback);

}  // namespace Helper_Resonance
