#pragma once
// The purchase-amount popup other screens open to buy an item in a chosen quantity (the arena's
// entry tickets): the base keeps the quantity within what the account can pay; buying raises the
// chosen amount to the listener, which sends the purchase. A price in stars is confirmed first.

#include <cstdint>

#include "engine/core/signal.h"
#include "ui/popups/ItemAmountBuyBase.h"

class ItemAmountBuyPopup : public ItemAmountBuyBase {
 public:
  // The amount bought; every subscriber hears every purchase.
  static inline engine::Signal<int32_t> OnBuyItemEvent;

  // Refused with the currency's notice when one unit cannot be paid; stars ask first.
  void OnClickBuyItem();
  // Raises the amount, closes and plays the buy sound.
  void Purchase();

  static void Register();
};
