/*
 * Fills the result window of a world-boss fight from the boss manager's record. Both ways of
 * opening it first run ShowOutcome, which switches the win or lose parts and works out the HP
 * left; InitializeWin then fills the reward lists, while the replay path hides them. Since the
 * outcome and the damage are read from the manager, its record has to be up to date before either
 * is called. A retry goes through the boss screen's own check and start.
 */
#include "screens/worldboss/ResultPopup_WorldBoss.h"

#include <utility>

#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "engine/base/format.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/worldboss/WorldBossPopup.h"

bool ResultPopup_WorldBoss::IsWin() { return WorldBossManager::Instance()->GetClear(); }

// For 1500 left of 20000 the text reads 1,500/20,000, with the first number coloured.
std::string ResultPopup_WorldBoss::DamageText(int64_t remaining, int64_t hp) {
  return engine::format("<color=#d2b54f>{0:N0}</color>/{1:N0}", remaining, hp);
}

bool ResultPopup_WorldBoss::ShowOutcome(bool replay) {
  const bool cleared = IsWin();
  m_bWin = cleared;
  // The win group is the common frame of both outcomes, so it is on even after a defeat; the two
  // object lists below make the difference.
  if (engine::SceneObject* o = m_WinGroup.get()) o->set_active(true);
  if (engine::SceneObject* o = m_LoseGroup.get()) o->set_active(false);
  for (const auto& o : m_loseObjects)
    if (o) o->set_active(!cleared);
  for (const auto& o : m_winObjects)
    if (o) o->set_active(cleared);
  const WorldBossManager& boss = *WorldBossManager::Instance();
  const int64_t hp = WorldBossManager::GetBossHp(boss.GetCurrBossStepID());
  if (m_WinTitle) m_WinTitle->object().set_active(false);
  if (m_LoseTitle) m_LoseTitle->object().set_active(false);
  int64_t taken = 0;
  if (cleared) {
    if (m_victory) m_victory->set_active(true);
    if (replay) StartWinAnimation();
    if (m_WinTitle) m_WinTitle->object().set_active(true);
    ShowWinSkeleton("in", "idle", true);
    // A cleared boss counts as fully damaged, so the HP left is exactly 0 whatever damage the
    // record holds. Otherwise, with 1000 HP and 400 damage, 600 is left and the bar stands at 0.6.
    taken = hp;
  } else {
    if (m_victory) m_victory->set_active(false);
    if (m_LoseTitle) m_LoseTitle->object().set_active(true);
    ShowLoseSkeleton("in", "idle", true);
    taken = boss.GetDamage();
  }
  const int64_t remaining = hp - taken;
  if (engine::ui::Text* text = m_totalDamageText.get()) text->set_text(DamageText(remaining, hp));
  if (engine::ui::Slider* bar = m_slider.get())
    bar->set_value(hp > 0 ? static_cast<float>(static_cast<double>(remaining) / hp) : 0.0f);
  return cleared;
}

void ResultPopup_WorldBoss::InitializeWin(RewardBag reward) {
  const bool cleared = ShowOutcome(false);
  const WorldBossManager& boss = *WorldBossManager::Instance();
  if (ItemRewardGroup* first = m_ItemRewardGroup.get()) first->object().set_active(true);
  if (cleared) {
    auto clearReward = ZKShare::Define::SProperty::FromRewards(boss.GetBossStepReward(), 1);
    // If the rewards can't be converted the group still gets initialised, with null instead of a
    // list.
    if (ItemRewardGroup* first = m_ItemRewardGroup.get())
      first->InitRewardGroup(clearReward.ok() ? clearReward.value() : nullptr, false, 0, {});
    const int32_t tries = boss.GetBossData() ? boss.GetBossData()->count : 0;
    if (ItemRewardGroup* second = m_exchagneItemGroup.get()) {
      // Without a try left this list is hidden and not filled. With 2 tries the basic reward is
      // converted with the multiplier 2.
      second->object().set_active(tries != 0);
      if (tries != 0) {
        auto basic = ZKShare::Define::SProperty::FromRewards(boss.GetBossBasicReward(), tries);
        second->InitRewardGroup(basic.ok() ? basic.value() : nullptr, false, 0, {});
      }
    }
  } else if (ItemRewardGroup* first = m_ItemRewardGroup.get()) {
    // The bag passed in is used only here; a cleared boss shows the step's reward instead.
    first->InitRewardGroup(std::move(reward), false, 0, {});
  }
  RaiseNewHero();
  PlaySound(ButtonSound::Effect_Battle_Win);
}

void ResultPopup_WorldBoss::InitializeWinReplay() {
  ShowOutcome(true);
  HideRewards();
  if (ItemRewardGroup* second = m_exchagneItemGroup.get()) second->object().set_active(false);
}

void ResultPopup_WorldBoss::OnRetry() {
  // A plain retry would start from the damage before this fight: the boss would get back the HP
  // this fight took.
  if (!WorldBossPopup::CanEnterBattle()) return;
  WorldBossPopup::EnterBattle();
}

void ResultPopup_WorldBoss::OnShowGraph() {
  InGameController::Instance()->ShowBattleGraph(IsWin());
}

void ResultPopup_WorldBoss::OnExit() {
  // While a load runs the popup stays open and no scene change is asked for.
  if (!CloseUnlessLoading()) return;
  if (BattleSceneExits::GotoMainScene) BattleSceneExits::GotoMainScene();
}
