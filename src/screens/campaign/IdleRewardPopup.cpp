/*
 * Shows the rewards gathered while idle, with a running clock and the per-minute rates, and sends
 * the normal or the fast collection. Open shows the window and hands over to Initialize, which
 * fills the reward boxes, works out the time since the last collection and starts the clock
 * sequence. Both collect buttons end in Collected, which may close the popup and then shows the
 * gain. The clock loop has no end of its own, so exit, leave and a new Initialize each stop it
 * through its slot.
 */
#include "screens/campaign/IdleRewardPopup.h"

#include <tuple>
#include <utility>

#include "account/AccountManager.h"
#include "battle/presentation/ButtonSound.h"
#include "content/campaign/IdleClock.h"
#include "content/housing/HousingManager.h"
#include "content/vip/VIPManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "screens/items/RewardPopup.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

// Opens with no exit callback and no ignored reward types. The reward bag is handed on only when
// the window could be shown.
IdleRewardPopup* IdleRewardPopup::Open(engine::DateTime lastCollection,
                                       Shared<ZKShare::Define::SProperty> rewards) {
  auto* popup = GuiManager::Instance()->Show<IdleRewardPopup>(GuiManager::ELayerType::Front, true);
  if (popup) popup->Initialize(lastCollection, std::move(rewards), nullptr, {});
  return popup;
}

// Without a system table row the base time counts as 0, and IdleClock gets only the VIP and
// housing values to work with.
int64_t IdleRewardPopup::MaxIdleSeconds() {
  const TableData::TableData_Systembasic* system = TableManager::SystemBasic();
  return IdleClock::MaxSeconds(
      system ? system->StageIdleTime : 0, VIPManager::GetIdleAddMaxTime(),
      HousingManager::Instance()->GetEffect_Value(HousingManager::ContentEffectType::Time));
}

// The base class gets the rewards first, because the collect button's state at the end is read
// from the reward group's box list.
void IdleRewardPopup::Initialize(engine::DateTime lastCollection,
                                 Shared<ZKShare::Define::SProperty> rewards,
                                 std::function<void()> exitCallback,
                                 std::vector<ItemRewardBoxType> ignoreType) {
  InitializePopup(std::move(rewards), false, std::move(exitCallback), std::move(ignoreType));
  // Measured against the server's time, not the device clock. It must be set before the sequence
  // starts, since ProcessFlowTime takes its first tick from it.
  clearTime = TimeManager::Instance()->GetServerNow() - lastCollection;
  if (LocalizeString* time = m_cLocalizeTime.get())
    time->SetCustomText(IdleClock::DayClockText(clearTime));
  // Stopping first keeps a single clock running when Initialize is called again on an open popup.
  OnProcessFlowTime.stop();
  OnProcessFlowTime.start(*this, ProcessFlowTime(), "OnProcessFlowTime");

  // The values come as gold, hero experience, player experience, and the pairs below must keep
  // that order. A label that is not set is skipped.
  const auto [gold, heroExp, userExp] = Helper_Reward::GetIdleMinutesRewards();
  for (auto [label, value] :
       {std::pair{m_cLocalizeGold.get(), gold}, std::pair{m_cLocalizeCash.get(), heroExp},
        std::pair{m_cLocalizeExp.get(), userExp}}) {
    if (label) label->SetCustomText(IdleClock::PerMinuteText(value));
  }
  // Collecting is possible only with at least one reward box; a missing group counts as empty. The
  // fast button does not depend on this.
  const ItemRewardGroup* group = m_ItemRewardGroup.get();
  if (engine::ui::Button* collect = m_RewardButton.get())
    collect->interactable = group && !group->m_liRewardBoxList.empty();
}

// Advances the tick once per second and writes it to the label, replacing the text set by
// Initialize. The tick moves before the first write, so the first value shown is already one
// NextTick past FirstTick.
engine::Sequence IdleRewardPopup::ProcessFlowTime() {
  flowClearTimeTick = IdleClock::FirstTick(clearTime);
  // Read once per start: a change of the VIP or housing bonus while the clock runs takes effect at
  // the next Initialize.
  const int64_t maximum = MaxIdleSeconds();
  for (;;) {
    flowClearTimeTick = IdleClock::NextTick(flowClearTimeTick, maximum);
    if (LocalizeString* time = m_cLocalizeTime.get())
      time->SetCustomText(IdleClock::ClockText(flowClearTimeTick));
    co_await engine::real_seconds(1.0f);
  }
}

// Static and given a Ref, because the reply can arrive after the popup is gone. The gain is shown
// in that case too; only the closing depends on the popup. Closing comes first, so the exit is
// done before the reward popup opens.
void IdleRewardPopup::Collected(engine::Ref<IdleRewardPopup> self, bool close,
                                Shared<ZKShare::Define::SProperty> gain) {
  if (IdleRewardPopup* popup = self.get(); popup && close) popup->OnExit();
  Helper_Reward::ShowReward(std::move(gain), [] { Helper_Reward::ShowLevelReward(); });
}

void IdleRewardPopup::OnClick_SendAccountIdle() {
  AccountManager::Instance()->Send_AccountIdle(
      false, [self = engine::Ref<IdleRewardPopup>(this)](Shared<ZKShare::Define::SProperty> gain) {
        Collected(self, true, std::move(gain));
      });
}

// The remaining count is read when the reply arrives, not at the click. With 1 fast collection
// left the popup stays open for another; with 0 it closes.
void IdleRewardPopup::OnClick_SendAccountIdlebyFast() {
  AccountManager::Instance()->Send_AccountIdle(true, [self = engine::Ref<IdleRewardPopup>(this)](
                                                         Shared<ZKShare::Define::SProperty> gain) {
    Collected(self, AccountManager::Instance()->GetUserData().fastidleCount < 1, std::move(gain));
  });
}

// Stops the clock before the base class closes the popup. OnLeave stops it as well, for the ways
// out that do not pass through here.
void IdleRewardPopup::OnExit() {
  OnProcessFlowTime.stop();
  RewardPopupBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- The template -------------------------------------------------------------------------------

namespace {

void BuildIdleRewardPopup(engine::SceneObject& root) {
  using PopupTemplates::ButtonWithLabel;
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<IdleRewardPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 1000});
  frame->add_component<engine::ui::Image>();
  popup->m_cLocalizeTime = Label(*frame, "Time", {0, 400}, {600, 80});
  popup->m_cLocalizeGold = Label(*frame, "Gold", {-280, 280}, {260, 60});
  popup->m_cLocalizeCash = Label(*frame, "HeroExp", {0, 280}, {260, 60});
  popup->m_cLocalizeExp = Label(*frame, "UserExp", {280, 280}, {260, 60});
  auto* boxes = PopupTemplates::ScrollList<ScrollContent_ItemReward>(
      *frame, "Rewards", {0, -20}, {720, 400}, RewardPopup::kRewardBoxRow, 5);
  // The group sits on the same object as the scroll list and is given that list to show its boxes
  // in. Initialize later reads the group's box list to enable the collect button.
  auto* group = boxes->object().add_component<ItemRewardGroup>();
  group->m_cScrollContentItemReward = boxes;
  popup->m_ItemRewardGroup = group;
  // One pointer serves all the buttons in turn, so each key must be set before the next
  // ButtonWithLabel call replaces it.
  LocalizeString* label = nullptr;
  engine::ui::Button* collect = ButtonWithLabel(*frame, "Collect", {-200, -400}, &label);
  collect->on_click.add(popup, &IdleRewardPopup::OnClick_SendAccountIdle);
  label->SetLocaleKey("ui_localize_reward");
  popup->m_RewardButton = collect;
  ButtonWithLabel(*frame, "FastCollect", {200, -400}, &label)
      ->on_click.add(popup, &IdleRewardPopup::OnClick_SendAccountIdlebyFast);
  label->SetLocaleKey("ui_localize_fastidle_title");
  // The close button is bound straight to OnExit, so it does the same as the back action.
  ButtonWithLabel(*frame, "Close", {400, 460}, &label)
      ->on_click.add(popup, &IdleRewardPopup::OnExit);
}

}  // namespace

void IdleRewardPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/IdleRewardPopup", BuildIdleRewardPopup);
  GuiManager::RegisterWindow<IdleRewardPopup>();
}
