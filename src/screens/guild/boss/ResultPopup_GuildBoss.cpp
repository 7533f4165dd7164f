#include "screens/guild/boss/ResultPopup_GuildBoss.h"

#include <string>

#include "content/guild/GuildManager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"

float ResultPopup_GuildBoss::DamageSteps::Progress() const {
  const int64_t base = reachedThreshold == nextThreshold ? 0 : reachedThreshold;
  return static_cast<float>(damage - base) / static_cast<float>(nextThreshold - base);
}

std::optional<ResultPopup_GuildBoss::DamageSteps> ResultPopup_GuildBoss::GuildBossSteps() {
  GuildManager* guild = GuildManager::Instance();
  const auto boss = guild->FindUnlockBoss(guild->SelectBoss);
  const int64_t damage = boss ? boss->lastdamage : 0;
  const auto* next = guild->GetGuildHuntingRewardData(damage);
  const auto reached = guild->GetGuildHuntingRewardDataByPrev(damage);
  if (next == nullptr || !reached) {
    engine::log::warning("data fault: no hunting reward rows for guild boss " +
                         std::to_string(guild->SelectBoss));
    return std::nullopt;
  }
  return DamageSteps{damage, next->HuntingRewardStep, next->StepUpDamage, reached->StepUpDamage};
}

void ResultPopup_GuildBoss::ShowDamage(const DamageSteps& steps) {
  if (LocalizeString* label = m_totalDamageText.get())
    label->SetCustomText(engine::format("<color=#d2b54f>{0:N0}</color>/{1:N0}", steps.damage,
                                        steps.nextThreshold));
  m_progress = steps.Progress();
  if (engine::ui::Slider* slider = m_slider.get()) slider->set_value(m_progress);
}

void ResultPopup_GuildBoss::ShowStepBox(const DamageSteps& steps) {
  Utils::SetGuildBossRewardBox(m_rewardBoxImage.get(), steps.nextStep);
  if (LocalizeString* label = m_rewardStepText.get())
    label->SetCustomText(engine::format("x{0}", steps.nextStep - 1));
}

void ResultPopup_GuildBoss::InitializeWin(RewardBag reward) {
  ShowWinFrame();
  if (const auto steps = GuildBossSteps()) {
    ShowDamage(*steps);
    ShowStepBox(*steps);
  }
  ShowRewards(reward);
  RaiseNewHero();
  PlaySound(ButtonSound::Effect_Battle_Win);
}

void ResultPopup_GuildBoss::InitializeWinReplay() {
  ShowWinFrame();
  if (const auto steps = GuildBossSteps()) {
    ShowStepBox(*steps);
    ShowDamage(*steps);
  }
  HideRewards();
}

void ResultPopup_GuildBoss::OnNext() {
  OnExit();
  PlaySound(ButtonSound::Btn_Normal);
}

void ResultPopup_GuildBoss::OnExit() {
  if (!CloseUnlessLoading()) return;
  if (BattleSceneExits::GotoMainScene) BattleSceneExits::GotoMainScene();
}

void ResultPopup_GuildBoss::Build(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = root.add_component<ResultPopup_GuildBoss>();
  ResultPopupTemplates::BuildFrame(root, popup);
  engine::SceneObject& win = *popup->m_WinGroup.get();
  popup->m_totalDamageText = PopupTemplates::Label(win, "TotalDamage", {0, 260}, {600, 60});
  popup->m_slider = Child(win, "Slider", {0, 200}, {600, 30})->add_component<engine::ui::Slider>();
  engine::SceneObject* box = Child(win, "RewardBox", {340, 220}, {100, 100});
  box->add_component<engine::ui::Image>();
  popup->m_rewardBoxImage = box->add_component<AtlasImage>();
  popup->m_rewardStepText = PopupTemplates::Label(win, "RewardStep", {420, 180}, {100, 60});
}
