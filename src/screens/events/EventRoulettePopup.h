#pragma once
// The roulette event's page in the event host: the reels of the event's prizes, a free spin while
// the day's free spins last, else the two prices of a paid spin. A spin (Event/Roulette) is drawn
// by the server; the reels travel to its prize and each stop shows it. While a reel spins, spins
// and the page's own close are ignored; the back key still closes the host, which stops the
// reels (the reply has already applied the prize).

#include <cstdint>
#include <vector>

#include "screens/events/EventPopupBase.h"
#include "screens/events/WheelSpinSystem.h"
#include "tables/rows/EventBossTables.h"
#include "ui/widgets/AmountSlot.h"

class EventRoulettePopup : public EventPopupBase {
 public:
  // The spin buttons' numbers: the free spin, the first and the second price.
  static constexpr int32_t kFreeSpin = 0;
  static constexpr int32_t kPrice1 = 1;
  static constexpr int32_t kPrice2 = 2;

  engine::Ref<WheelSpinSystem> m_wheelSpinSystem;
  engine::Ref<engine::SceneObject> m_freeParent, m_currencyParent;
  engine::Ref<LocalizeString> m_freeAmount;
  std::vector<engine::Ref<AmountSlot>> m_currencyAmount;
  std::vector<engine::Ref<LocalizeString>> m_currencyText;
  std::vector<RouletteRow> m_rouletteList;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  // The prize rows of the event, in table order.
  void SetData();
  // The free group while a free spin is left, else the price group with each price's cost and
  // name.
  void SetUI();
  void OnClickCurrency(int32_t number);
  // Closes only while no reel spins.
  void OnExit() override;

  // The price of a paid spin: the rewards of "RouletteCurrency1" or "RouletteCurrency2".
  static RewardList Price(int32_t number);

  // The page's templates, and the lobby's roulette button, its badge and the spin's badge
  // refresh read from the event manager.
  static void Register();
};
