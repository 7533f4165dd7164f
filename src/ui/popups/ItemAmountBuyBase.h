#pragma once
// The base of the popups that buy an item in a chosen quantity for one currency: the item, the
// total price, the player's holding, and a quantity kept between 1 and the most the player can
// pay. The buy action and the quantity controls are the subclass's.

#include <cstdint>

#include "model/define/ServerEnums.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiBase.h"

class ItemAmountBuyBase : public GuiBase {
 public:
  engine::Ref<LocalizeString> m_ItemAmount;
  engine::Ref<ItemInfoSlot> m_ItemSlot;
  engine::Ref<AtlasImage> m_CurrencyIcon;
  engine::Ref<AtlasImage> m_CurrencyButtonIcon;
  engine::Ref<LocalizeString> m_ItemPrice;
  engine::Ref<LocalizeString> m_UseCurrency;

  const TableData::TableData_Item* itemInfo = nullptr;
  int32_t nItemAmount = 1;
  ZKShare::Define::Currency eCurrency = ZKShare::Define::Currency::STAR;
  int32_t nItemPrice = 0;

  void InitializePopup(int32_t nItemIndex, ZKShare::Define::Currency _eCurrency, int32_t nPrice);
  void InitializePopup(const TableData::TableData_Item* item, ZKShare::Define::Currency _eCurrency,
                       int32_t nPrice);
  // Adds amount (negative lowers) to the quantity and refreshes.
  void SetAmount(int32_t amount);
  void InitAmount(int32_t amount);
  void SetItemSlot();
  void SetCurrencyIcon();
  // The total in 64 bits, so a large quantity can never wrap into a payable price.
  void RefreshPrice();
  // At least 1, and lowered to the largest payable quantity when the player cannot pay.
  void RefreshAmount();
  // The total of a quantity, in 64 bits.
  int64_t TotalPrice(int32_t amount) const { return static_cast<int64_t>(nItemPrice) * amount; }

  // Hides the popup with the back sound.
  void OnExit() override;

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}

 private:
  std::string CurrencyText(int64_t amount) const;
};
