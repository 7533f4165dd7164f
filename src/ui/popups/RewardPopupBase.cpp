/*
 * Each InitializePopup overload stores the exit callback first, then switches to its own view, and
 * fills that view last. The callback is therefore kept even when the view's reference is empty and
 * the fill is skipped, so closing still answers the caller.
 */
#include "ui/popups/RewardPopupBase.h"

// Sets all three views on every call, so a view left on by an earlier showing goes off when the
// popup is reused for another kind of reward.
void RewardPopupBase::SetActiveScrollView(bool isReward, bool isHero, bool isTable) {
  if (ItemRewardGroup* group = m_ItemRewardGroup.get()) group->object().set_active(isReward);
  if (engine::SceneObject* heroes = m_HeroRewradController.get()) heroes->set_active(isHero);
  if (TableRewardController* table = m_TableRewardController.get())
    table->object().set_active(isTable);
}

void RewardPopupBase::InitializePopup(Shared<const ZKShare::Define::SProperty> reward,
                                      bool bScrollLimit, std::function<void()> exitCallback,
                                      std::vector<ItemRewardBoxType> ignoreType) {
  OnExitCallback = std::move(exitCallback);
  SetActiveScrollView(true, false, false);
  ItemRewardGroup* group = m_ItemRewardGroup.get();
  if (!group) return;
  group->InitRewardGroup(std::move(reward), false, 0, std::move(ignoreType));
  if (bScrollLimit) group->SetScrollLimit();
}

void RewardPopupBase::InitializePopup(const std::vector<ZKShare::Define::SHero>& rewrads,
                                      bool bScrollLimit, std::function<void()> exitCallback) {
  OnExitCallback = std::move(exitCallback);
  SetActiveScrollView(false, true, false);
  if (engine::SceneObject* view = m_HeroRewradController.get(); view && InitHeroRewards)
    InitHeroRewards(*view, rewrads, bScrollLimit);
}

void RewardPopupBase::InitializePopup(RewardList rewards, bool bCombine, bool bScrollLimit,
                                      std::function<void()> exitCallback) {
  OnExitCallback = std::move(exitCallback);
  SetActiveScrollView(false, false, true);
  TableRewardController* table = m_TableRewardController.get();
  if (!table) return;
  table->InitTableReward(std::move(rewards), bCombine);
  if (bScrollLimit) table->SetScrollLimit();
}

void RewardPopupBase::OnExit() {
  // Hiding comes before the callback: if the callback shows this popup again, a hide placed after
  // it would close the new showing.
  GuiBase::OnExit();
  // Taken first: the callback may open this popup again with a new one.
  if (std::function<void()> callback = std::exchange(OnExitCallback, nullptr)) callback();
}
