#pragma once
// The run game's popup: where a run is chosen, played and left. Before a run it shows the hero
// list with the heroes' rest times, the chosen hero's illustration, stat bars and running
// preview, the time until the daily reset and the start, help and today's-rewards buttons. The
// start plays the ready animation, whose event starts the run; during the run the popup is the
// HUD the controller drives (RunGameHud): lives, score and best score, the pickups, the play
// time, the progress bar with its running figure, the scrolling background, the jump button and,
// before a fork, the up and down buttons with a blinking signal. It reads Space (jump), W or the
// up arrow and S or the down arrow (the branch), one action a frame.
//
// Leaving and restarting are refused while the ready animation plays and while the controller
// locks the way out (the last life being lost, until the reward reply is handled).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "model/define/HeroRecords.h"
#include "screens/minigames/run/RunGameHud.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/CurrencyTopWindow.h"

namespace engine::anim {
class UiSkeleton;
struct EventData;
}  // namespace engine::anim
namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui
class HeroInventoryPage_RunGame;
class LocalizeString;

class RunGamePopup : public PopupBase, public RunGameHud {
 public:
  // The life icons of the layout: the most lives a runner has.
  static constexpr int32_t kLifeIcons = 6;
  // The ready animation: its clip and the event at which the run starts.
  static constexpr const char* kReadyAnimation = "start";
  static constexpr const char* kReadyEvent = "run";

  engine::Ref<engine::SceneObject> m_goRestartButton, m_goStartButton, m_goJumpButton,
      m_goDownButton, m_goUpButton, m_goHelpButton, m_goRewardButton;
  engine::Ref<engine::ui::RectTransform> m_BackgroundParent;
  engine::Ref<engine::ui::Image> m_BackgroundImage;
  engine::Ref<engine::SceneObject> m_goLifeParent;
  std::vector<engine::Ref<engine::SceneObject>> m_lisLife;
  engine::Ref<CurrencyTopWindow> m_RewardWindow;
  engine::Ref<HeroInventoryPage_RunGame> m_InvenPage;
  engine::Ref<engine::anim::UiSkeleton> m_ReadySkeleton;
  engine::Ref<engine::anim::UiSkeleton> m_SliderCharacter;
  engine::Ref<engine::anim::UiSkeleton> m_IllustCharacter;
  engine::Ref<engine::SceneObject> m_goUnitStats;
  engine::Ref<engine::anim::UiSkeleton> m_StatsPreviewUnit;
  engine::Ref<LocalizeString> m_StatsUnitName;
  std::vector<engine::Ref<engine::SceneObject>> m_lisLifeStats;
  engine::Ref<engine::ui::Slider> m_StatsSlider_Speed, m_StatsSlider_Jump, m_StatsSlider_Invincible;
  engine::Ref<engine::SceneObject> m_ScoreHighParent, m_ScoreCurrentParent;
  engine::Ref<LocalizeString> m_ScoreHighScoreText, m_ScoreCurrentScoreText;
  engine::Ref<engine::ui::Slider> m_ProgressSlider;
  engine::Ref<engine::ui::Text> m_PlayTimer;
  engine::Ref<engine::ui::Image> m_CrossSignal;
  engine::Ref<LocalizeString> m_RenewTimerText;
  engine::Ref<engine::SceneObject> m_goRenewTimerParent;
  RewardList liRewards;
  std::vector<TopCurrencyInfo> liCurrencyInfo;
  float m_fBackgroundOriginPosX = 0;
  float m_fBackgroundTexturelenght = 0;
  bool bIsPlayingAnimation = false;
  engine::Vec3 m_vOriginPosPreviewUnit{};

  // Sets the popup up for a new game: the hero choice, a new track, the list filled (its default
  // hero picked).
  void Initialize();
  // The hero list picked a hero: the controller records it and makes its runner.
  void OnSelectCallback();
  // The start button: nothing without a picked hero.
  void StartRun();
  void Jump();
  void Up();
  void Down();
  void Restart();
  void Help();
  void ShowReward();
  void OnExit() override;

  // ---- RunGameHud ----
  engine::SceneObject& PopupObject() override { return object(); }
  void SetLife(int32_t n) override;
  void SetTimer(int32_t seconds) override;
  void UpdateReward() override;
  void SetActiveSelectButtons(bool b) override;
  void TranslateBackground(float x, float y) override;
  void SetProgressSlider(float value) override { SetProgrssSlider(value); }
  void SetSelectSkeletonGraphic(const ZKShare::Define::SHero& hero) override;
  void SetActiveUnitSpecs(bool b) override;
  void SetPreviewUnit(int32_t skinId) override;
  void SetActiveLifeParent(bool b) override;

  // The time-until-reset text's hours and minutes.
  void SetTimerUTC(engine::TimeSpan span);
  void SetProgrssSlider(float value);
  void SetBackgroundPositionToOrigin();
  // The fork signal's blinking: a 0.5 s cycle of fading in over 0.25 s and 0.25 s dark.
  void SetActiveCrossSignalTween(bool b);
  void SetSpecSliders(int32_t tableId);
  Shared<ZKShare::Define::SHero> GetSelectHero() const;
  HeroInventoryPage_RunGame* GetInventoryPage() const;
  bool IsCrossSignalBlinking() const { return m_CrossSignalSequence.running(); }

  // The popup's template and window class; the run game's result, today's rewards and help
  // popups with theirs.
  static void Register();
  // The run game's restart (RunGameWindows::Restart): the popup hidden and left, then shown
  // again and set up for a new game.
  static void ReopenForRestart();

 protected:
  // Leaves the game; the lobby's music plays again when asked.
  void OnExitRun(bool lobbyMusic);
  // The way out (refused during the ready animation and while locked): the game left, then the
  // popup closed.
  void Leave(bool lobbyMusic);
  void on_update() override;
  void on_destroy() override;

 private:
  void SetActive(const engine::Ref<engine::SceneObject>& o, bool b) const;
  void OnReadyEvent(const engine::anim::EventData& event);
  void OnReadyComplete();
  void OnIllustComplete();
  engine::Sequence CoCrossSignal();
  engine::Sequence CoPreviewUnit(bool fall);
  engine::Sequence CoDefaultHero();
  void OnRenewTimerUTC(engine::TimeSpan span) { SetTimerUTC(span); }

  engine::SequenceSlot m_CrossSignalSequence;
  engine::SequenceSlot m_SeqPreviewUnit;
  engine::SequenceSlot m_SeqDefaultHero;
  bool m_readyHandlers = false;
  bool m_illustHandler = false;
  bool m_previewFalls = false;
};
