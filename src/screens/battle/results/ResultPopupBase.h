#pragma once
// The base of the battle result popups: the win or lose group with its title animation (it plays
// "in" once and then loops "idle"), the win celebration, the reward list, the quest summary, and
// the retry, next and statistics buttons of the layout (OnRetry, OnNext, OnShowGraph). Each
// initialization first shows the common frame (the win or lose group and title), then its mode's
// steps. Every close does nothing while a load runs.

#include <functional>
#include <string>

#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "engine/anim/skeleton.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "model/define/SProperty.h"
#include "screens/battle/results/WinAnimation.h"
#include "screens/quest/QuestGrid.h"
#include "ui/widgets/ItemRewardGroup.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiBase.h"

class ResultPopupBase : public GuiBase {
 public:
  // A battle's reward bag; none for a missing one.
  using RewardBag = Shared<const ZKShare::Define::SProperty>;

  // The client's load flag (start-up installs it; unset: no load runs).
  static inline engine::Hook<bool()> IsLoading{"ResultPopupBase::IsLoading"};

  engine::Ref<engine::SceneObject> m_WinGroup, m_LoseGroup;
  engine::Ref<engine::anim::UiSkeleton> m_WinTitle, m_LoseTitle;
  engine::Ref<WinAnimation> m_WinAnimation;
  engine::Ref<ItemRewardGroup> m_ItemRewardGroup;
  engine::Ref<QuestGrid> m_QuestGrid;
  // Set by each win initialization, cleared by each lose one; the statistics take it.
  bool m_bWin = false;

  // A live win with the battle's reward (none for a missing one), a replay win, a loss.
  virtual void InitializeWin(RewardBag reward) = 0;
  virtual void InitializeWinReplay() = 0;
  virtual void InitializeLose() = 0;
  virtual void OnRetry() = 0;
  virtual void OnNext() = 0;
  // The battle statistics popup of the mode, with the outcome shown.
  virtual void OnShowGraph();

  // The title's tracks are cleared and startAnim queued on track 0; while the popup is active
  // and enabled, endAnim follows (looping or not) once startAnim has played to its end.
  void ShowWinSkeleton(const std::string& startAnim, const std::string& endAnim, bool loop);
  void ShowLoseSkeleton(const std::string& startAnim, const std::string& endAnim, bool loop);
  // The celebration, when its component is active and enabled.
  void StartWinAnimation();
  // A hard-campaign result hides the grid. Otherwise the grid shows; with refresh its rows clear,
  // the quest state is requested and the grid fills once the reply has been applied; without, it
  // fills at once.
  void InitializeQuestGrid(Battle::GameModeType mode, bool refresh);
  void OnExit() override { GuiBase::OnExit(); }

  // "+ ", the rate grouped by thousands ("12,345"; 0 prints nothing), " /m".
  static std::string IdleRateText(int32_t perMinute);

 protected:
  void OnCreate() override {}
  void OnEnter() override {}
  void OnStart() override { StartWinAnimation(); }
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}

  engine::Sequence CoAnimationUpdate(engine::Ref<engine::anim::UiSkeleton> graphic,
                                     std::string endAnim, bool loop);

  // The common frame: the outcome, its group and title.
  void ShowWinFrame();
  void ShowLoseFrame();
  // The reward list shown and filled from the bag, or hidden (replays).
  void ShowRewards(const RewardBag& reward);
  void HideRewards();
  // The new-hero notice, when the hero manager's event has subscribers.
  static void RaiseNewHero();
  // The quest grid of the battle's mode.
  static Battle::GameModeType BattleMode() {
    return BattleStageManager::Instance()->CurrentGameMode;
  }
  static void PlaySound(ButtonSound sound);
  // The common win frame, then the reward list, the new-hero notice and the refreshed quest grid
  // of the battle's mode.
  void ShowLiveWin(const RewardBag& reward);
  // The common win frame, the rewards hidden and the quest grid of the mode without refresh.
  void ShowReplayWin(Battle::GameModeType mode);
  // The battle starts again (with the click sound), or, after a win that moved the campaign or
  // tower progress on, the stage the server begins next; false (nothing starts, no sound) when
  // there is none to enter.
  static bool Retry();
  static void RetryWithClick();
  // Hides the window unless a load runs; false (nothing done) while one runs.
  bool CloseUnlessLoading();
  // Unless a load runs: hides, the main scene, the back sound.
  void ExitToMainScene();

 private:
  void ShowTitle(const engine::Ref<engine::anim::UiSkeleton>& title, const std::string& startAnim,
                 const std::string& endAnim, bool loop);
  engine::SequenceSlot m_titleSequence;
};

// The idle-reward lines of the campaign and ranked PvE wins.
struct IdleRewardLabels {
  engine::Ref<LocalizeString> gold, heroExp, userExp;
  // Each present label shows its rate of the current idle stage.
  void Show() const;
};
