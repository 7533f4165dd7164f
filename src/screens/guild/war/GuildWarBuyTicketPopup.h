#pragma once
// The purchase of guild war battle tickets with stars: an amount from 1 up to the tickets still
// purchasable, its price against the stars held, and the confirmed purchase, after which the
// opener's action runs (the match popup refreshes its ticket label).

#include <cstdint>
#include <functional>

#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class GuildWarBuyTicketPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_Owned, m_Amount, m_UseAmount, m_BtnAmount;
  int32_t nTicketAmount = 1;
  std::function<void()> onBuyItemCallback;

  void InitializePopup(std::function<void()> onBuyItem);
  // At least 1 and at most the purchase limit (with the limit toast); the price follows.
  void SetAmount(int32_t amount);
  void OnClick_Amount(bool isAdd) { SetAmount(nTicketAmount + (isAdd ? 1 : -1)); }
  void OnClick_Add() { OnClick_Amount(true); }
  void OnClick_Remove() { OnClick_Amount(false); }
  // The stars hold the price.
  bool IsVaildPrice() const;
  void OnClick_BuyTicket();

  static void Register();

 protected:
  void OnEnter() override;

 private:
  int64_t Price() const;
};
