#pragma once
// One icon with an amount (housing, event roulette and ability screens): a currency or item
// reward, any atlas sprite, or a currency's holding. Icons are big when the template asks for it.
// Amounts are plain for stars and for items, shortened for other currencies.

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "model/define/ServerEnums.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/LocalizeString.h"

class AmountSlot : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_amount;
  engine::Ref<AtlasImage> m_icon;
  bool m_isBigIcon = false;  // set on the template

  // A currency or item reward; any other kind leaves the slot as it is.
  void InitSlot(const Rewards& rewards);
  void InitSlot(AtlasType atlasType, const std::string& icon, int64_t amount);
  // The player's holding.
  void InitSlot(ZKShare::Define::Currency currency);
  void InitSlot(ZKShare::Define::Currency currency, int64_t amount);
  // An item reward as "required / owned"; a currency reward as InitSlot.
  void InitSlotSlashOwn(const Rewards& rewards);

 private:
  void SetCurrency(ZKShare::Define::Currency currency, int64_t amount);
  void SetAmount(std::string text) {
    if (m_amount) m_amount->SetCustomText(std::move(text));
  }
  void NativeSize() {
    if (m_icon) m_icon->SetNativeSize();
  }
};
