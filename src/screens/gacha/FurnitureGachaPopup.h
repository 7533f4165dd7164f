#pragma once
// The furniture summon room: the attic's lucky hero walking about, a currency bar (STAR and item
// 11), a one-draw and a ten-draw button, a help button, a rates button and a shop button leading
// to the housing shop. The draw is the housing manager's HousingObj/Buy of the furniture gacha
// group on sale; the drawn pieces open the box-opening popup as furniture rewards.
//
// The prices are the "Housing.csv" values "Gachaitem_x1" and "Gachaitem_x10" (tickets, the
// alternative price) and "GachaCost_x1" and "GachaCost_x10" (the main price), reward strings paid
// whole; a button shows the first reward of its price. A price string that is missing or yields
// no reward shows nothing and refuses the tap.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/define/ServerEnums.h"
#include "screens/gacha/GachaPriceButton.h"
#include "screens/gacha/RewardPercentSlot.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CurrencyTopWindow.h"

class GachaCharacter;

// The furniture summon's rates list: one furniture reward (amount 1) per "HousingGacha.csv" row of
// the group, in file order, with its chance as a percentage (the fraction times 100).
void FurnitureRateList(int32_t groupId, RewardList& rewards, std::vector<float>& percents);

class FurnitureGachaButton : public GachaPriceLook {
 public:
  static inline engine::Signal<> OnRefresh;

  bool m_isSingle = false;
  RewardList m_price;

  void InitializeButton(bool isSingle);
  void Refresh();
  // The ticket price when it can be paid whole, else the ordinary one.
  void InitialzePrice();
  // Not enough refuses; then the figure runs to the box, the question and HousingObj/Buy.
  void OnClick();
  // The price type sent as priceid: 0 one / cost, 1 ten / cost, 2 one / ticket, 3 ten / ticket.
  ZKShare::Define::HousingGachaPriceType GetPriceType() const;
  static ZKShare::Define::HousingGachaPriceType PriceTypeOf(bool single, bool ticket);

 protected:
  void on_destroy() override { OnRefresh.remove(this, &FurnitureGachaButton::Refresh); }

 private:
  // Parses the named price into m_price; whether the whole list can be paid.
  bool ChoosePrice(const char* name);
  void SendBuy();
  void CallbackBuy(RewardList rewards);
};

class FurnitureGachaPopup : public PopupBase {
 public:
  static constexpr int32_t kBarItem = 11;

  engine::Ref<CurrencyTopWindow> m_currencyTopWindow;
  std::vector<engine::Ref<FurnitureGachaButton>> m_gachaButtons;
  engine::Ref<AtlasImage> m_percentIcon;
  engine::Ref<GachaCharacter> m_gachaCharacter;

  void InitPopup();
  void OnClickHelp();
  void OnClickPercent();
  // The housing shop over the room, behind the page wipe.
  void OnClickShop();
  void OnExit() override;

  static void Register();
};

class FurnitureGachaPercentPopup : public RewardPercentPopupBase {
 public:
  engine::Ref<LocalizeString> m_leftTime;

  void InitPopup(std::function<void()> exitCallback);
  // The rates popup's exit, then the countdown stops.
  void OnExit() override;
  bool IsCountingDown() const { return m_countdown.running(); }

 protected:
  void OnLeave() override { m_countdown.stop(); }

 private:
  engine::Sequence CoLeftTime();
  engine::SequenceSlot m_countdown;
};
