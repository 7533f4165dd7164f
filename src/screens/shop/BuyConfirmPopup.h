#pragma once
// The confirmations before a currency is spent on something that is not a shop line, and the
// notice after a purchase.
//
// BuyConfirmPopup shows a title and a description (its first two show parameters, text keys),
// the price in one currency and the player's own amount. Yes with enough of the currency calls
// the callback with true; without enough it toasts the currency's not-enough notice instead; no
// only plays the cancel sound. Every answer closes the box, and the callback is only ever called
// with true. Its variants answer through OnClickCustom:
//   BuyConfirmPopup_GuildPoint        the price in the guild's spendable points;
//   BuyConfirmPopup_HeroIncreaseSlot  the price of more hero slots, which it buys itself;
//   BuyConfirmPopup_IdleReward        one fast idle collection, with the time left to the daily
//                                     renewal counted down and a question before a price is paid.
// BuyConfirmPaymentPopup lists several costs and answers yes only when all can be paid.
// PurchaseNotifyPopup plays its effect once when shown.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/presentation/ButtonSound.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/base/datetime.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/define/ServerEnums.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class BuyConfirmPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<LocalizeString> m_Description;
  engine::Ref<LocalizeString> m_HaveAmount;
  engine::Ref<LocalizeString> m_cAmountToTypeUse;
  engine::Ref<AtlasImage> m_Icon;
  engine::Ref<AtlasImage> m_IconToTypeUse;
  ZKShare::Define::Currency m_eCurrencyType = ZKShare::Define::Currency::GOLD;
  int64_t m_nAmount = 0;

  // Fills the box; with fewer than two show parameters it does nothing.
  void InitalizeConfirm(ZKShare::Define::Currency type, int64_t amount,
                        std::function<void(bool)> result, ButtonSound confirmSound,
                        ButtonSound cancelSound);
  // The plain box's answer.
  void OnClick(bool isConfirm);
  // The variants' answer; the plain box ignores it.
  virtual void OnClickCustom(bool) {}
  // The back action: hides and plays "Effect_Back".
  void OnExit() override;

  static void Register();

 protected:
  // The callback, taken out before the box closes: an answer that opens the box again keeps the
  // callback it is given there.
  std::function<void(bool)> TakeCallback();
  // The owned amount of the currency as shown: STAR in full, the others shortened.
  void ShowHaveAmount();

  std::function<void(bool)> OnConfirmCallback;
  ButtonSound m_ConfirmSound = ButtonSound::None;
  ButtonSound m_CancelSound = ButtonSound::None;
};

class BuyConfirmPopup_GuildPoint : public BuyConfirmPopup {
 public:
  static constexpr const char* kIcon = "GuildContri_Small1";

  void InitializeConfirm_GuildPoint(int64_t amount, std::function<void(bool)> result,
                                    ButtonSound confirmSound, ButtonSound cancelSound);
  // Shows the box on the front layer with the show parameters (title and description keys),
  // confirmed with the lock sound and cancelled with the back sound; the box, or none.
  static BuyConfirmPopup_GuildPoint* ShowBuyMessageBox_GuildPoint(
      int64_t amount, std::function<void(bool)> onAction, std::vector<std::string> params);
  void OnClickCustom(bool isConfirm) override;

  static void Register();
};

class BuyConfirmPopup_HeroIncreaseSlot : public BuyConfirmPopup {
 public:
  // Raised after slots were bought; the hero list subscribes while it is shown.
  static inline engine::Signal<> OnConfirmEvent;

  int64_t m_nNeedAmount = 0;
  int64_t m_nUseAmount = 0;

  // The price of the next UNIT_SLOT_EXT slots in STAR against the player's STAR; opened without
  // show parameters.
  void InitalizeSlotPopup();
  // Yes with enough STAR buys the slots; the reply calls back and raises OnConfirmEvent. No
  // sound of its own for either answer.
  void OnClickCustom(bool isConfirm) override;

  static void Register();
};

class BuyConfirmPopup_IdleReward : public BuyConfirmPopup {
 public:
  engine::Ref<LocalizeString> m_cInitializationDesc;
  engine::Ref<LocalizeString> m_cRemainDesc;
  int64_t flowClearTimeTick = 0;

  // The FastIdle row that prices the next collection with `usesLeft` collections left today:
  // MAX_FASTIDLE + the VIP bonus − left + 1; none when the table has no such row.
  static const TableData::TableData_Fastidle* NextFastIdleRow(int32_t usesLeft);

  // The base fill, then the third show parameter as the remaining-collections text; binds the
  // day change.
  void InitalizeConfirm(ZKShare::Define::Currency type, int64_t amount,
                        std::function<void(bool)> result, ButtonSound confirmSound,
                        ButtonSound cancelSound);
  // Counts the time down once a second of real time, as hh:mm:ss without days; a new time
  // stops the old countdown first.
  void SetRemainTime(engine::TimeSpan remainTime);
  void OnClickCustom(bool isConfirm) override;
  void OnExit() override;

  static void Register();

 protected:
  void OnDelete() override;

 private:
  // The day's renewal: the collections left, the price and the countdown are taken again.
  void HandleDailyChange();
  void Close();
  engine::Sequence CoCountdown();

  engine::SequenceSlot m_countdown;
};

class BuyConfirmPaymentPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<ScrollContent_ItemInfoSlot> m_scrollContent;
  RewardList m_paymentList;

  // Lists the costs under the title (a text key).
  void InitalizeConfirm(const std::string& title, RewardList payment,
                        std::function<void(bool)> result, ButtonSound confirmSound,
                        ButtonSound cancelSound);
  // Yes answers true only when every cost can be paid (else the first missing cost's notice).
  void OnClick(bool isConfirm);
  void OnExit() override;

  static void Register();

 protected:
  // The first start of a newly made popup drops the row binding its fill made: rows already
  // filled keep their content, and a popup taken again from the cache keeps its fill's binding.
  void OnStart() override;

 private:
  std::function<void(bool)> OnConfirmCallback;
  ButtonSound m_ConfirmSound = ButtonSound::None;
  ButtonSound m_CancelSound = ButtonSound::None;
};

class PurchaseNotifyPopup : public PopupBase {
 public:
  engine::Ref<ParticleBase> m_purchaseParticle;

  static void Register();

 protected:
  // Each showing plays the effect once at speed 1.
  void OnEnter() override;
};
