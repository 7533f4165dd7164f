#pragma once
// The information popup of one furniture piece or furniture type: name, description, picture,
// footprint, level marks, current effect, the lock toggle of an owned piece and one action by
// where it was opened from (place, upgrade, sell, buy). Other screens ask for it by name
// (InfoPopups "HousingInfoPopup.InitPopup", "{tableId},{lv},NONE" or "object {id},NONE"), which
// Register answers; the housing screens show it directly. In the buy form the sell button is the
// buy button: a tap calls the opener's callback and closes the popup.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/shared.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "model/define/ContentRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/SingleTab.h"

class HousingInfoPopup : public PopupBase {
 public:
  enum class POPUP_TYPE { NONE = 0, UPGRADE = 1, SELL = 2, BUY = 3 };

  engine::Ref<LocalizeString> m_title;
  engine::Ref<LocalizeString> m_info;
  engine::Ref<LocalizeString> m_spaceText;
  // The furniture picture.
  engine::Ref<AtlasImage> m_limitImage;
  engine::Ref<LocalizeString> m_currEffectText;
  std::vector<engine::Ref<AtlasImage>> m_levels;
  engine::Ref<SingleTab> m_lockTab;
  engine::Ref<engine::SceneObject> m_effectNotice;
  engine::Ref<engine::SceneObject> m_interactionNotice;
  engine::Ref<engine::SceneObject> m_upgradeButton;
  // The sell button, and the buy button of the buy form; it shows the price.
  engine::Ref<AmountSlot> m_sellButton;
  engine::Ref<engine::SceneObject> m_collocateButton;
  engine::Ref<engine::SceneObject> m_sellText;

  Shared<ZKShare::Define::SHousingObj> m_obj;
  const TableData::TableData_Furniture* m_tableData = nullptr;
  int32_t m_lv = 0;
  POPUP_TYPE m_popupType = POPUP_TYPE::NONE;
  Rewards m_buyAmount;
  std::function<void()> m_buyCallBack;

  // An owned piece: its type at its level, and the lock tab at its lock state.
  void InitPopup(Shared<ZKShare::Define::SHousingObj> obj, POPUP_TYPE popupType);
  // A furniture type at a level; nothing shows without its row.
  void InitPopup(int32_t tableId, int32_t lv, POPUP_TYPE popupType);
  void InitPopupBuy(int32_t tableId, Rewards amount, std::function<void()> callBack);

  void OnClickUpgrade();
  void OnClickSell();
  void OnClickCollocate();
  void OnExit() override;

  // The gold a sold piece of this row brings: its sell price raised by the house's sell bonus.
  static Rewards SellPrice(const TableData::TableData_Furniture& row);

  // The lock tab's change: sent only when it differs from the piece's flag.
  void HandleOnChangeLock(int32_t value);

  // Shows the popup on the front layer, with no piece until an InitPopup; none when it cannot be
  // shown.
  static HousingInfoPopup* Show();
  static void Register();
};
