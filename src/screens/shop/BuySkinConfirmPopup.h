#pragma once
// The purchase of a hero skin: a shop button when the skin row names a cash-shop package (it
// closes, answers false and asks for the cash shop at that package), and a buy button when it
// names a price (it refuses with the not-enough notice when the player lacks it, else buys the
// skin and, once bought, closes and answers true).

#include <functional>

#include "engine/ui/controls.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class BuySkinConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::ui::Button> m_ShopButton, m_BuyButton;
  engine::Ref<LocalizeString> m_PriceText;
  const TableData::TableData_Unitbase* m_unit = nullptr;
  RewardList m_price;
  std::function<void(bool)> m_callback;

  void InitializePopup(const TableData::TableData_Unitbase* unit,
                       std::function<void(bool)> callback);
  void OnClick_Buy();
  void OnClick_Shop();
  void OnExit() override;

  static void Register();
};
