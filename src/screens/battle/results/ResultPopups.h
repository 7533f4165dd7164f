#pragma once
// The result popups of the battle modes fought against the game's own enemies: campaign, tower,
// dungeon, friend battle, labyrinth and ranked PvE. Each shows the common frame, then its mode's
// steps: the reward list (hidden for replays), the new-hero notice, the quest summary, mode
// figures and the win or lose sound; its close leaves for the scene the mode came from.

#include <vector>

#include "engine/core/sequence.h"
#include "engine/ui/text.h"
#include "screens/battle/results/ResultPopupBase.h"

// The popups that lead back to the main scene: a live win shows the reward list, the new-hero
// notice, the refreshed quest grid and the win sound; a replay win hides the rewards; a loss
// shows the new-hero notice and the lose sound. Retry plays the click; a close (unless a load
// runs) hides, goes to the main scene and plays the back sound.
class MainSceneResultPopup : public ResultPopupBase {
 public:
  void InitializeWin(RewardBag reward) override;
  void InitializeWinReplay() override { ShowReplayWin(BattleMode()); }
  // A win shown for a replay picked from a list: no rewards, the grid of no mode.
  void InitializeWinSelectReplay() { ShowReplayWin(Battle::GameModeType::NONE); }
  void InitializeLose() override;
  void OnRetry() override { RetryWithClick(); }
  void OnNext() override { OnExit(); }
  void OnExit() override { ExitToMainScene(); }
};

class ResultPopup_Campaign : public MainSceneResultPopup {
 public:
  IdleRewardLabels m_idleReward;
  // The idle-reward panel: shown for the normal campaign only.
  engine::Ref<engine::SceneObject> m_autoReward;

  // With the idle-reward lines before the win sound.
  void InitializeWin(RewardBag reward) override;
  // The campaign defeat is counted first.
  void InitializeLose() override;

 protected:
  void OnStart() override;
};

class ResultPopup_Tower : public MainSceneResultPopup {
 public:
  // After the lose sound the tower defeat is counted.
  void InitializeLose() override;
};

// The popups that lead back to the dungeon or the labyrinth being explored: retry without a
// sound, next closes and then plays the click; neither plays a lose sound.
class ExploreResultPopup : public ResultPopupBase {
 public:
  void OnRetry() override { Retry(); }
  void OnNext() override {
    OnExit();
    PlaySound(ButtonSound::Btn_Normal);
  }
};

class ResultPopup_Dungeon : public ExploreResultPopup {
 public:
  // The nothing-gained notice.
  engine::Ref<LocalizeString> m_noGainText;

  // On the boss tile of a dungeon that uses wall keys, the list adds the key box and the notice
  // never shows; otherwise it shows when the bag has no currency part or no dungeon coins.
  void InitializeWin(RewardBag reward) override;
  void InitializeWinReplay() override;
  void InitializeLose() override;
  // Unless a load runs: hides and goes back to the dungeon being explored; no sound.
  void OnExit() override;
};

class ResultPopup_FriendBattle : public MainSceneResultPopup {};

class ResultPopup_Maze : public ExploreResultPopup {
 public:
  // Seconds of game time before an auto-mode win closes itself.
  static constexpr float kAutoContinueDelay = 0.1f;

  // In auto mode the popup closes itself after the delay.
  void InitializeWin(RewardBag reward) override;
  void InitializeWinReplay() override;
  // Auto mode is switched off before anything is shown.
  void InitializeLose() override;
  // Unless a load runs: the auto-continue stops, the popup hides, the labyrinth scene; no sound.
  void OnExit() override;
  bool IsAutoContinuing() const { return m_autoContinue.running(); }

 private:
  engine::Sequence CoAutoContinue();
  engine::SequenceSlot m_autoContinue;
};

class ResultPopup_PveRanking : public MainSceneResultPopup {
 public:
  // Written before the popup opens: the best score before this battle and this battle's score;
  // written when the battle is entered: the challenge's level.
  static inline int32_t PrevScore = 0, ClearScore = 0, ClearGrade = 0;

  std::vector<engine::Ref<engine::SceneObject>> m_lisGradeStars;
  IdleRewardLabels m_idleReward;
  engine::Ref<engine::ui::Text> m_ClearTimeText, m_ClearScoreText, m_ClearUserExpText;
  engine::Ref<engine::ui::Text> m_LoseTimeText, m_LoseScoreText;
  std::vector<engine::Ref<engine::SceneObject>> m_newRecords;
  int32_t m_nUserEXP = 0;

  void InitializeWin(RewardBag reward) override;
  void InitializeWinReplay() override;
  void InitializeWinSelectReplay();
  void InitializeLose() override;
  // Without tries left the popup closes instead.
  void OnRetry() override;

  // "mm:ss" of whole seconds (the minutes of the hour only).
  static std::string ClockText(int32_t seconds);

 private:
  void ShowGradeStars();
  void ShowNewRecords();
};
