#pragma once
// The furniture information popup at its least: the piece's name, description, level, footprint
// and, in buy mode, its price with the buy button, which calls the opener's callback and closes
// the popup. The other modes show the information without action buttons.

#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "model/define/ContentRecords.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/LocalizeString.h"

class HousingInfoPopup : public PopupBase {
 public:
  enum class POPUP_TYPE : int32_t { NONE = 0, UPGRADE = 1, SELL = 2, BUY = 3 };

  engine::Ref<LocalizeString> m_name;
  engine::Ref<LocalizeString> m_desc;
  engine::Ref<LocalizeString> m_level;
  engine::Ref<LocalizeString> m_size;
  engine::Ref<AmountSlot> m_price;
  engine::Ref<engine::ui::Button> m_buyBtn;

  POPUP_TYPE m_popupType = POPUP_TYPE::NONE;
  int32_t m_tableId = 0;
  int32_t m_lv = 0;
  Shared<ZKShare::Define::SHousingObj> m_record;
  std::function<void()> m_buyCallBack;

  void InitPopup(Shared<ZKShare::Define::SHousingObj> record, POPUP_TYPE popupType);
  void InitPopup(int32_t tableId, int32_t lv, POPUP_TYPE popupType);
  void InitPopupBuy(int32_t tableId, const Rewards& price, std::function<void()> callBack);
  void OnClickBuy();

  // Shows the popup on the front layer; none when it cannot be shown.
  static HousingInfoPopup* Show();
  static void Register();
};
