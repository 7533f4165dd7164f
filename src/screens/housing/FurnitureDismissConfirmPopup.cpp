/*
 * Totals what a set of furniture pieces pays when dismantled and carries the dismantling through.
 * InitializePopup keeps the pieces and the callback and fills the reward group from one bag made
 * by Preview. OnClick_Confirm sends only the pieces' ids, and the reply handler shows that same
 * stored bag, so the preview and the final display agree.
 */
#include "screens/housing/FurnitureDismissConfirmPopup.h"

#include <limits>
#include <utility>

#include "content/housing/HousingManager.h"
#include "engine/assets/templates.h"
#include "screens/heroes/ui/HeroWagonPopup.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

// m × amount in single precision, cut toward zero; a product beyond the type's range (a table's
// fault) counts as nothing rather than as an undefined conversion.
template <class T>
T Scaled(float m, int64_t amount) {
  const float v = m * static_cast<float>(amount);
  // The negated test also rejects NaN, for which both comparisons are false. The bounds are strict
  // because the int32 maximum becomes 2147483648 as a float, which no longer fits the type. In
  // range, 1.5 × 5 = 7.5 gives 7.
  if (!(v > -static_cast<float>(std::numeric_limits<T>::max()) &&
        v < static_cast<float>(std::numeric_limits<T>::max())))
    return 0;
  return static_cast<T>(v);
}

}  // namespace

Shared<D::SProperty> FurnitureDismissConfirmPopup::Preview(const std::vector<HousingRef>& objects) {
  auto bag = std::make_shared<D::SProperty>();
  for (const HousingRef& obj : objects) {
    const auto* furniture = obj ? TableManager::Housing::Furniture::Find(obj->tableid) : nullptr;
    // An empty reference or a piece without a table row adds nothing; the other pieces still
    // count.
    if (!furniture) continue;
    // The piece's level type raises its grade's rewards; counts are cut in single precision.
    const float m = HousingManager::GetDismissAdd(obj->tableid, obj->lv);
    for (const auto& row : TableManager::Housing::Dismiss::FindAll()) {
      if (!row || row->FurnitureGrade != furniture->Furniture_Grade) continue;
      const auto rewards = Helper_Reward::ReturnRewards(row->DismissReward, 0, 0);
      // A reward id that yields no list is treated as an empty one.
      for (const Rewards& reward : rewards.value_or(RewardList{})) {
        if (reward.wealth == D::Wealth::ITEM && reward.Item.tItem)
          bag->AddItem(reward.Item.tItem->Index, Scaled<int32_t>(m, reward.Item.Amount));
        else if (reward.wealth == D::Wealth::CURRENCY)
          (void)bag->AddCurrency(reward.Currency.CurrencyType,
                                 Scaled<int64_t>(m, reward.Currency.Amount));
      }
      // Only the first row of the grade pays, so a second row with the same grade would be
      // ignored.
      break;
    }
  }
  return bag;
}

void FurnitureDismissConfirmPopup::InitializePopup(std::vector<HousingRef> objects,
                                                   std::function<void()> callBack) {
  m_objects = std::move(objects);
  m_callBack = std::move(callBack);
  m_rewards = Preview(m_objects);
  if (ItemRewardGroup* group = m_rewardGroup.get()) group->InitRewardGroup(m_rewards);
}

void FurnitureDismissConfirmPopup::OnClick_Confirm() {
  std::vector<int32_t> ids;
  for (const HousingRef& obj : m_objects) {
    if (obj) ids.push_back(obj->housingobjid);
  }
  // With no piece left after skipping empty references, no request is sent and the popup stays
  // open.
  if (ids.empty()) return;
  const engine::Ref<FurnitureDismissConfirmPopup> self(this);
  HousingManager::Instance()->Send_HousingDismiss(ids, [self] {
    FurnitureDismissConfirmPopup* popup = self.get();
    if (!popup) return;
    Helper_Reward::ShowReward(popup->m_rewards, nullptr);
    // The callback is moved to a local before closing, so running it no longer depends on the
    // popup's own field.
    std::function<void()> callBack = std::move(popup->m_callBack);
    popup->GuiBase::OnExit();
    if (callBack) callBack();
    if (auto* wagon = GuiManager::Instance()->Find<HeroWagonPopup>())
      wagon->InitializePopup(HeroWagonType::FurnitrueDismiss);
  });
}

void FurnitureDismissConfirmPopup::Register() {
  engine::TemplateRegistry::add(
      "UI/Popup/FurnitureDismissConfirmPopup",
      HeroWagonTemplates::BuildRewardConfirm<FurnitureDismissConfirmPopup>);
  GuiManager::RegisterWindow<FurnitureDismissConfirmPopup>();
}
