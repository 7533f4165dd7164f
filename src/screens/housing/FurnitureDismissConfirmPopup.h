#pragma once
// The confirmation of dismantling furniture: the pieces' dismantle rewards previewed from the
// housing dismiss rows of their grades; confirming sends the dismantle request and, after it
// succeeded, shows the rewards, closes, calls back and re-opens the dismantle popup's furniture
// tab when that popup is shown.

#include <functional>
#include <vector>

#include "model/define/ContentRecords.h"
#include "model/define/SProperty.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemRewardGroup.h"

class FurnitureDismissConfirmPopup : public PopupBase {
 public:
  using HousingRef = Shared<ZKShare::Define::SHousingObj>;

  engine::Ref<ItemRewardGroup> m_rewardGroup;
  std::vector<HousingRef> m_objects;
  std::function<void()> m_callBack;
  Shared<ZKShare::Define::SProperty> m_rewards;

  void InitializePopup(std::vector<HousingRef> objects, std::function<void()> callBack = nullptr);
  void OnClick_Confirm();
  // The items and currencies of the dismiss rows of the pieces' grades, one row per piece, each
  // amount scaled by the piece's dismantle multiplier (HousingManager::GetDismissAdd) and cut to
  // a whole count; item counts below 1 are dropped.
  static Shared<ZKShare::Define::SProperty> Preview(const std::vector<HousingRef>& objects);

  static void Register();
};
