#pragma once
// The buy button of one summon row: it shows the price the player will pay (the alternative price
// when it can be paid, else the main one, in red when that cannot be paid either) and the number
// of heroes drawn. A tap is refused when the price cannot be paid, when an element row is bought
// too close to the server's midnight, or when the heroes would not fit the hero inventory; a
// multi-draw asks first. The purchase opens the draw result popup with the drawn heroes.
//
// The button keeps the price it computed until it is initialized again: a tap does not re-check
// the owned amounts before sending.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "model/define/ServerEnums.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

// The price part that every summon buy button shares (the hero summon's, the attic's and the
// furniture summon's): the price chosen with whether it can be paid, drawn as the price's small
// icon and amount (red when it cannot be paid) under the draw count, the not-enough notice of the
// price and the question before a purchase.
class GachaPriceLook : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_PriceIcon;
  engine::Ref<LocalizeString> m_PriceAmount;
  engine::Ref<LocalizeString> m_ButtonText;

  bool m_bIsEnough = false;
  bool m_bIsSubPrice = false;
  ZKShare::Define::Wealth m_ePriceType = ZKShare::Define::Wealth::CURRENCY;
  ZKShare::Define::Currency m_eCurrencyType = ZKShare::Define::Currency::GOLD;
  int32_t m_nItemId = 0;
  int64_t m_nAmount = 0;

  // Stores the parsed price (the amount always; the kind and its currency or item only for an
  // amount of at least 1) and answers whether the player can pay it.
  bool IsPossiblePrice(const std::string& kind, const std::string& arg1, const std::string& arg2);
  // Chooses the price of a summon row: its alternative price (SubPricetype, SubPriceArg1,
  // SubPriceArg2) when that can be paid, else its main one (PriceType, PriceArg1, PriceArg2),
  // shown in red when neither can be paid.
  template <class Row>
  void ChooseRowPrice(const Row& row) {
    m_bIsSubPrice = IsPossiblePrice(row.SubPricetype, row.SubPriceArg1, row.SubPriceArg2);
    m_bIsEnough = m_bIsSubPrice || IsPossiblePrice(row.PriceType, row.PriceArg1, row.PriceArg2);
  }
  // The icon of the price's item or currency at its native size, the amount (white when it can
  // be paid, else red) and the caption "ui_localize_gacha_count" with the draw count.
  void DrawPrice(const std::string& count);
  // The localized name of the price shown (an item's name or a currency's).
  std::string PriceName() const;
  // When the price cannot be paid: its not-enough notice, and true.
  bool IsNotEnough();
  // The purchase question on the Front layer (a background tap closes it): "ui_localize_buy",
  // "ui_localize_gacha_buy_desc" with the price's name, its amount and the draw count; `buy`
  // runs on yes while the button lives.
  void AskBuy(const std::string& count, std::function<void()> buy);

  // Makes a button a price button of type T: its icon and amount under it and the tap wired to
  // T::OnClick.
  template <class T>
  static T* Attach(engine::ui::Button& button, LocalizeString* caption) {
    auto* look = button.object().add_component<T>();
    look->m_ButtonText = caption;
    AttachParts(button, *look);
    button.on_click.add(look, &T::OnClick);
    return look;
  }

 private:
  static void AttachParts(engine::ui::Button& button, GachaPriceLook& look);
};

class GachaPriceButton : public GachaPriceLook {
 public:
  using Row = TableData::TableData_Gacha;

  // The FactionType of the element rows, which the midnight limit applies to.
  static constexpr const char* kRotationFaction = "Rotation";

  engine::Ref<engine::SceneObject> m_reddot;

  bool m_bIsSingle = false;
  int32_t m_nGachaIndex = 0;
  int32_t m_nPropertyType = 0;
  Row m_GachaInfo;

  // Stores the row and the element sent as factionid, then chooses and draws the price.
  void InitializeButton(int32_t index, const Row& row, bool isSingle, int32_t element);
  // The tap: refusals, then the question of a multi-draw, then the purchase.
  void OnClick();

  // Chooses the row's price (ChooseRowPrice); the red dot shows exactly when it can be paid.
  void InitialzePrice();
  void SetPriceButton();
  // The first refusal that holds shows its notice and refuses the tap.
  bool InValidClickCondition();
  bool IsTimeLimit();
  // Gacha/Buy with the price shown; the button sound plays before the reply.
  void SendBuyProtocol();
  void CallbackBuyGacha(std::vector<std::string> results);

  // Makes the button a price button: its icon, amount and red dot under it and the tap wired.
  static GachaPriceButton* Attach(engine::ui::Button& button, LocalizeString* caption);

  // A limit before midnight in minutes as the summon toasts show it: 600 seconds give "10", 90
  // give "1.5".
  static std::string LimitMinutesText(int32_t seconds);
};
