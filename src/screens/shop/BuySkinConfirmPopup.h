#pragma once
// The purchase of a hero skin. The skin row tells the ways: a cash-shop package that sells it
// (the shop button: the popup closes and answers false at once, then behind the wipe the cash
// shop opens on the package's tab) and an exchange cost (the block with the owned and needed
// amounts, the need red when short, and the buy button: short, the not-enough notice and the
// popup stays; else the skin is bought and, once bought, the popup closes and answers true).

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/controls.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class BuySkinConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::SceneObject> m_UseParent;
  engine::Ref<AtlasImage> m_UseMaterialIcon, m_NeedMaterialIcon;
  engine::Ref<LocalizeString> m_UseAmount, m_NeedAmount, m_Desc;
  engine::Ref<engine::ui::Button> m_MoveBtn, m_BuyBtn;
  const TableData::TableData_Unitbase* unitInfo = nullptr;
  const TableData::TableData_Skinbasic* skinInfo = nullptr;
  // The exchange cost, the first reward of the skin's RequireItem; none when it has none or it
  // cannot be read.
  std::optional<Rewards> rewardInfo;
  std::function<void(bool)> onClickCallback;

  void InitializePopup(const TableData::TableData_Unitbase* unit,
                       std::function<void(bool)> callback);
  void OnClick_Buy();
  void OnClick_Move();
  // The exchange's reply: closes, then answers true.
  void OnBuyCallback();
  void OnExit() override;

  static void Register();

 private:
  // The cost's localized name: the item's, or the currency's for a currency cost.
  std::string CostName() const;
};
