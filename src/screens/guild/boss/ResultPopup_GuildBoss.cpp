/*
 * Turns the last damage stored for a boss into a place between two reward rows and puts that on
 * the battle result form. Steps picks the lookup by the kind of battle, the lookup reads damage
 * and rows from the managers, and the result travels as a plain DamageSteps value to ShowDamage
 * and ShowStepBox. The damage is not handed over by the battle, so the managers must hold the
 * finished battle's value before the popup is initialized. When no rows are found the form still
 * opens, with its step controls left as they were.
 */
#include "screens/guild/boss/ResultPopup_GuildBoss.h"

#include <string>

#include "battle/setup/BattleStageManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/GuildTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"

float ResultPopup_GuildBoss::DamageSteps::Progress() const {
  // Equal thresholds leave no span between two steps, so the bar then measures from 0. With 1000
  // reached and 2000 next, damage 1500 gives 500 / 1000 = 0.5; with 2000 as both, damage 3000
  // gives 1.5.
  const int64_t base = reachedThreshold == nextThreshold ? 0 : reachedThreshold;
  return static_cast<float>(damage - base) / static_cast<float>(nextThreshold - base);
}

namespace {

using GuildBossResultSteps = ResultPopup_GuildBoss::DamageSteps;

// A damage's place between the next step and the step reached, of either boss's reward table.
std::optional<GuildBossResultSteps> GuildBossResultStepsOf(
    int64_t damage, const TableData::TableData_Guildhuntingreward* next,
    const TableData::TableData_Guildhuntingreward* reached) {
  if (next == nullptr || reached == nullptr) return std::nullopt;
  // Filled by position, so the order must follow the field order of DamageSteps.
  return GuildBossResultSteps{damage, next->HuntingRewardStep, next->StepUpDamage,
                              reached->StepUpDamage};
}
std::optional<GuildBossResultSteps> GuildBossResultStepsOf(
    int64_t damage, const TableData::TableData_Eventbossreward* next,
    const TableData::TableData_Eventbossreward* reached) {
  if (next == nullptr || reached == nullptr) return std::nullopt;
  return GuildBossResultSteps{damage, next->EventBossRewardStep, next->EventBossStepUpDamage,
                              reached->EventBossStepUpDamage};
}

// The steps of a damage in the current event boss's reward table.
std::optional<GuildBossResultSteps> EventBossResultSteps(int64_t damage) {
  EventManager* events = EventManager::Instance();
  // The row behind get() is held by a temporary that lives until the call returns, which is long
  // enough because the numbers are copied out of it.
  return GuildBossResultStepsOf(damage, events->GetEventBossHuntingRewardData(damage),
                                events->GetEventBossHuntingRewardDataByPrev(damage).get());
}

}  // namespace

std::optional<ResultPopup_GuildBoss::DamageSteps> ResultPopup_GuildBoss::GuildBossSteps() {
  GuildManager* guild = GuildManager::Instance();
  const auto boss = guild->FindUnlockBoss(guild->SelectBoss);
  // A boss that is not found counts as 0 damage, and the rows are then looked up for 0.
  const int64_t damage = boss ? boss->lastdamage : 0;
  // A stage of the event boss's battle type reads the event boss's steps.
  const auto steps =
      BattleStageManager::Instance()->IsEventBoss1st()
          ? EventBossResultSteps(damage)
          : GuildBossResultStepsOf(damage, guild->GetGuildHuntingRewardData(damage),
                                   guild->GetGuildHuntingRewardDataByPrev(damage).get());
  if (!steps)
    engine::log::warning("data fault: no hunting reward rows for guild boss " +
                         std::to_string(guild->SelectBoss));
  return steps;
}

std::optional<ResultPopup_GuildBoss::DamageSteps> ResultPopup_GuildBoss::EventBossSteps() {
  EventManager* events = EventManager::Instance();
  const auto boss = events->FindEventBoss(events->m_nCurrentBossIndex);
  const auto steps = EventBossResultSteps(boss ? boss->lastdamage : 0);
  if (!steps)
    engine::log::warning("data fault: no reward tiers for event boss " +
                         std::to_string(events->m_nCurrentBossIndex));
  return steps;
}

std::optional<ResultPopup_GuildBoss::DamageSteps> ResultPopup_GuildBoss::Steps() {
  return EventManager::Instance()->m_eventBossBattle ? EventBossSteps() : GuildBossSteps();
}

void ResultPopup_GuildBoss::ShowDamage(const DamageSteps& steps) {
  if (LocalizeString* label = m_totalDamageText.get())
    label->SetCustomText(
        engine::format("<color=#d2b54f>{0:N0}</color>/{1:N0}", steps.damage, steps.nextThreshold));
  m_progress = steps.Progress();
  if (engine::ui::Slider* slider = m_slider.get()) slider->set_value(m_progress);
}

void ResultPopup_GuildBoss::ShowStepBox(const DamageSteps& steps) {
  Utils::SetGuildBossRewardBox(m_rewardBoxImage.get(), steps.nextStep);
  // With nextStep 4 the box is that of step 4 and the label reads "x3".
  if (LocalizeString* label = m_rewardStepText.get())
    label->SetCustomText(engine::format("x{0}", steps.nextStep - 1));
}

void ResultPopup_GuildBoss::InitializeWin(RewardBag reward) {
  ShowWinFrame();
  // Missing steps skip the bar and the box; the rewards and the sound still follow.
  if (const auto steps = Steps()) {
    ShowDamage(*steps);
    ShowStepBox(*steps);
  }
  ShowRewards(reward);
  RaiseNewHero();
  PlaySound(ButtonSound::Effect_Battle_Win);
}

// There is no reward bag here, so the reward area is hidden instead of filled, and neither
// RaiseNewHero nor the win sound runs.
void ResultPopup_GuildBoss::InitializeWinReplay() {
  ShowWinFrame();
  if (const auto steps = Steps()) {
    ShowStepBox(*steps);
    ShowDamage(*steps);
  }
  HideRewards();
}

void ResultPopup_GuildBoss::OnNext() {
  OnExit();
  // OnExit reports nothing back, so the click sounds even when the close was refused.
  PlaySound(ButtonSound::Btn_Normal);
}

void ResultPopup_GuildBoss::OnExit() {
  // A refused close must stop here, or the scene would change under a popup that is still open.
  if (!CloseUnlessLoading()) return;
  if (BattleSceneExits::GotoMainScene) BattleSceneExits::GotoMainScene();
}

void ResultPopup_GuildBoss::Build(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = root.add_component<ResultPopup_GuildBoss>();
  // Must come before the next line: the popup was only just created, and its m_WinGroup is
  // dereferenced there unchecked.
  ResultPopupTemplates::BuildFrame(root, popup);
  engine::SceneObject& win = *popup->m_WinGroup.get();
  popup->m_totalDamageText = PopupTemplates::Label(win, "TotalDamage", {0, 260}, {600, 60});
  popup->m_slider = Child(win, "Slider", {0, 200}, {600, 30})->add_component<engine::ui::Slider>();
  engine::SceneObject* box = Child(win, "RewardBox", {340, 220}, {100, 100});
  box->add_component<engine::ui::Image>();
  popup->m_rewardBoxImage = box->add_component<AtlasImage>();
  popup->m_rewardStepText = PopupTemplates::Label(win, "RewardStep", {420, 180}, {100, 60});
}
