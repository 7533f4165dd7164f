#pragma once
// The buy box: a title and a description (its first two parameters), the price in one currency,
// and confirm and cancel buttons. Confirm with enough of the currency answers true; without
// enough it shows the not-enough notice instead. Both buttons close the box. The idle-reward
// variant adds the time left until the offer renews and a third line (its third parameter,
// formatted with the fourth).

#include <cstdint>
#include <functional>

#include "battle/presentation/ButtonSound.h"
#include "engine/base/datetime.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class BuyConfirmPopup : public PopupBase {
 public:
  static constexpr const char* kNotEnough = "toast_not_enough_currency";

  engine::Ref<LocalizeString> m_TitleText;
  engine::Ref<LocalizeString> m_DescText;
  engine::Ref<LocalizeString> m_PriceText;
  ZKShare::Define::Currency m_eCurrency = ZKShare::Define::Currency::GOLD;
  int64_t m_lAmount = 0;

  // Fills the box; with fewer than two parameters it does nothing.
  void InitalizeConfirm(ZKShare::Define::Currency type, int64_t amount,
                        std::function<void(bool)> result, ButtonSound confirmSound,
                        ButtonSound cancelSound);
  void OnConfirm();
  void OnCancel();
  void OnExit() override { OnCancel(); }

  static void Register();

 protected:
  std::function<void(bool)> m_OnResult;
  ButtonSound m_ConfirmSound = ButtonSound::None;
  ButtonSound m_CancelSound = ButtonSound::None;
};

class BuyConfirmPopup_IdleReward : public BuyConfirmPopup {
 public:
  engine::Ref<LocalizeString> m_RemainText;
  engine::Ref<LocalizeString> m_RemainTimeText;

  void InitalizeConfirm(ZKShare::Define::Currency type, int64_t amount,
                        std::function<void(bool)> result, ButtonSound confirmSound,
                        ButtonSound cancelSound);
  // The time left until the next daily renewal, as H:M:S.
  void SetRemainTime(engine::TimeSpan remain);

  static void Register();
};
