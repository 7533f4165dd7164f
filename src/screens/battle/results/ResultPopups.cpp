/*
 * Carries out the win, replay, lose, retry and close steps of the popups for campaign, tower,
 * dungeon, labyrinth and ranked PvE. An initialization brings up the win or lose frame first, then
 * fills in rewards, notices and figures taken from the reward bag, the mode managers and, for
 * ranked PvE, static scores that must be written beforehand. Closing goes through scene-change
 * callbacks, and a running load blocks the close.
 */
#include "screens/battle/results/ResultPopups.h"

#include <cstdio>
#include <string>

#include "battle/InGameController.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/shop/CashShopManager.h"
#include "screens/battle/hud/PausePopup.h"

using Battle::GameModeType;

namespace {

// The scene changes are std::function values that may be unset, and calling an empty one throws,
// so an unset change is skipped.
void Go(const std::function<void()>& change) {
  if (change) change();
}

}  // namespace

// ---- Main-scene popups --------------------------------------------------------------------------

void MainSceneResultPopup::InitializeWin(RewardBag reward) {
  ShowLiveWin(reward);
  PlaySound(ButtonSound::Effect_Battle_Win);
}

void MainSceneResultPopup::InitializeLose() {
  ShowLoseFrame();
  RaiseNewHero();
  PlaySound(ButtonSound::Effect_Battle_Lose);
}

// ---- Campaign -----------------------------------------------------------------------------------

void ResultPopup_Campaign::InitializeWin(RewardBag reward) {
  ShowLiveWin(reward);
  m_idleReward.Show();
  PlaySound(ButtonSound::Effect_Battle_Win);
}

void ResultPopup_Campaign::InitializeLose() {
  ShowLoseFrame();
  CashShopManager::Instance()->AddLoseCampainCount();
  RaiseNewHero();
  PlaySound(ButtonSound::Effect_Battle_Lose);
}

// The idle-reward panel depends on the difficulty and not on the outcome, so it is set here
// instead of in the win or lose step.
void ResultPopup_Campaign::OnStart() {
  StartWinAnimation();
  if (engine::SceneObject* panel = m_autoReward.get())
    panel->set_active(!StageManager::Instance()->IsDifficultHard());
}

// ---- Tower --------------------------------------------------------------------------------------

void ResultPopup_Tower::InitializeLose() {
  MainSceneResultPopup::InitializeLose();
  CashShopManager::Instance()->AddLoseTowerCount();
}

// ---- Dungeon ------------------------------------------------------------------------------------

void ResultPopup_Dungeon::InitializeWin(RewardBag reward) {
  // The notice is switched off first because the boss branch below does not touch it again;
  // without this line it would keep whatever state it had.
  if (LocalizeString* notice = m_noGainText.get()) notice->object().set_active(false);
  ShowWinFrame();
  ShowRewards(reward);
  const DungeonManager* dungeon = DungeonManager::Instance();
  const TableData::TableData_Dungeon* row = dungeon->GetCurrDungeonData();
  // A missing table row counts as a dungeon without wall keys and takes the coin check below.
  if (dungeon->GetTileType() == DefineDungeon::TILETYPE::BATTLEBOSS && row != nullptr &&
      row->WallKeyUse) {
    if (ItemRewardGroup* group = m_ItemRewardGroup.get())
      group->InitRewardGroup_DungeonKey(reward, false, 0, {});
  } else {
    // Looks at dungeon coins alone: a bag with other currency but dungeoncoin 0 still shows the
    // notice, and so does a null bag.
    const bool nothing =
        reward == nullptr || reward->currency == nullptr || reward->currency->dungeoncoin == 0;
    if (LocalizeString* notice = m_noGainText.get()) notice->object().set_active(nothing);
  }
  RaiseNewHero();
  PlaySound(ButtonSound::Effect_Battle_Win);
}

void ResultPopup_Dungeon::InitializeWinReplay() {
  ShowWinFrame();
  HideRewards();
}

void ResultPopup_Dungeon::InitializeLose() {
  ShowLoseFrame();
  RaiseNewHero();
}

void ResultPopup_Dungeon::OnExit() {
  // While a load runs the popup stays open and no scene change is asked for.
  if (!CloseUnlessLoading()) return;
  if (BattleSceneExits::GotoDungeonScene)
    BattleSceneExits::GotoDungeonScene(DungeonManager::Instance()->m_dungeonID);
}

// ---- Labyrinth ----------------------------------------------------------------------------------

void ResultPopup_Maze::InitializeWin(RewardBag reward) {
  ShowLiveWin(reward);
  PlaySound(ButtonSound::Effect_Battle_Win);
  // Started last, so the frame, rewards and sound are in place before the delay begins to count.
  if (MazeManager::Instance()->m_auto)
    m_autoContinue.start(*this, CoAutoContinue(), "MazeAutoContinue");
}

void ResultPopup_Maze::InitializeWinReplay() { ShowReplayWin(BattleMode()); }

void ResultPopup_Maze::InitializeLose() {
  MazeManager::Instance()->m_auto = false;
  ShowLoseFrame();
  RaiseNewHero();
}

void ResultPopup_Maze::OnExit() {
  // An unset IsLoading counts as no load running.
  if (IsLoading && IsLoading()) return;
  // A tap within the delay stops the pending sequence, so it cannot ask for the scene a second
  // time. CoAutoContinue also reaches this line from inside its own run.
  m_autoContinue.stop();
  GuiBase::OnExit();
  Go(BattleSceneExits::GotoMazeScene);
}

engine::Sequence ResultPopup_Maze::CoAutoContinue() {
  co_await engine::seconds(kAutoContinueDelay);
  // Goes through the same load check as a tap. If a load is running at this moment the popup stays
  // open, as the sequence tries once.
  OnExit();
}

// ---- Ranked PvE ---------------------------------------------------------------------------------

std::string ResultPopup_PveRanking::ClockText(int32_t seconds) {
  // Negative time is shown as 00:00. Minutes wrap at the hour: 3725 seconds are 62 minutes and 5
  // seconds, shown as "02:05". The wrap also keeps the text at five characters, within the buffer.
  const int32_t s = seconds < 0 ? 0 : seconds;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", (s / 60) % 60, s % 60);
  return text;
}

namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->set_text(text);
}

std::string PveClock() {
  return ResultPopup_PveRanking::ClockText(InGameController::Instance()->CurLimitTimeSeconds());
}

}  // namespace

void ResultPopup_PveRanking::ShowGradeStars() {
  for (size_t i = 0; i < m_lisGradeStars.size(); ++i) {
    // Grade 2 lights stars 0 and 1 and switches off the rest. The index is cast to signed so that
    // a negative grade lights none.
    if (engine::SceneObject* star = m_lisGradeStars[i].get())
      star->set_active(static_cast<int32_t>(i) < ClearGrade);
  }
}

void ResultPopup_PveRanking::ShowNewRecords() {
  for (const auto& mark : m_newRecords) {
    // The comparison is strict, so equalling the old best is no record. A loss calls this too and
    // can show the marks.
    if (engine::SceneObject* o = mark.get()) o->set_active(PrevScore < ClearScore);
  }
}

void ResultPopup_PveRanking::InitializeWin(RewardBag reward) {
  ShowWinFrame();
  // Kept in the member because the experience label below reads it; a missing bag gives 0.
  m_nUserEXP = reward != nullptr ? reward->userexp : 0;
  ShowRewards(reward);
  RaiseNewHero();
  InitializeQuestGrid(BattleMode(), true);
  m_idleReward.Show();
  PlaySound(ButtonSound::Effect_Battle_Win);
  SetText(m_ClearTimeText, PveClock());
  SetText(m_ClearScoreText, std::to_string(ClearScore));
  SetText(m_ClearUserExpText, std::to_string(m_nUserEXP));
  ShowNewRecords();
  ShowGradeStars();
}

void ResultPopup_PveRanking::InitializeWinReplay() {
  // The time, score and experience labels and the record marks are not written for a replay; the
  // stars need just ClearGrade.
  ShowReplayWin(BattleMode());
  ShowGradeStars();
}

void ResultPopup_PveRanking::InitializeWinSelectReplay() {
  ShowReplayWin(GameModeType::NONE);
  ShowGradeStars();
}

void ResultPopup_PveRanking::InitializeLose() {
  ShowLoseFrame();
  // A ranked loss adds to the same defeat counter as a campaign loss.
  CashShopManager::Instance()->AddLoseCampainCount();
  RaiseNewHero();
  PlaySound(ButtonSound::Effect_Battle_Lose);
  SetText(m_LoseTimeText, PveClock());
  SetText(m_LoseScoreText, std::to_string(ClearScore));
  ShowNewRecords();
}

void ResultPopup_PveRanking::OnRetry() {
  // With 0 tries left the button acts as a close and leads to the main scene; with 1 or more the
  // battle is retried.
  if (PveRankingManager::Instance()->GetLeftTryCount() < 1) {
    OnExit();
    return;
  }
  RetryWithClick();
}
