#pragma once
// When a tutorial runs: screens and managers ask with their occasion (a TutorialStartType), and
// the manager starts the first tutorial of that occasion whose start conditions hold, under its
// own object as the tutorial window. A completed tutorial is stored in the device's flags and
// sent to the game server as one 64-bit value. The manager also guards the back key, chains the
// opening battles of a new player, starts the limit-break tutorial, fades the screen out between
// opening tutorials and announces the contents a won campaign stage has just unlocked.
//
// The windows (the tutorial window, its dialogs, the fade-out, the battle HUD's auto toggle, the
// unlock announcement) are the screens'; they reach the manager through TutorialUi, which the
// tutorial screens install and tests replace with a recording one.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/quest/tutorial/TutorialData.h"
#include "core/Singleton.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"

class TutorialUi {
 public:
  virtual ~TutorialUi() = default;
  // The window made from the asset template `windowName` of the tutorial bundle, named so and
  // parented under `parent` with a reset local transform; none when the template is missing.
  virtual engine::SceneObject* CreateWindow(engine::SceneObject& parent,
                                            const std::string& windowName) = 0;
  // The window set up with the tutorial (TutorialWindow::InitWindow), then its first step begun.
  virtual void BeginWindow(engine::SceneObject& window,
                           const std::shared_ptr<TutorialData>& tutorial) = 0;
  // A new dialog object of the left or right template; none when it is missing.
  virtual engine::SceneObject* CreateDialog(bool isLeft) = 0;
  // The fade-out object under the Front canvas, stretched over it, its colour tweened from
  // transparent to opaque black over `fadeOutTime`; none when the template is missing.
  virtual engine::SceneObject* CreateFadeOut(float fadeOutTime) = 0;
  // Toggles the battle HUD's auto-battle button once when the HUD is shown.
  virtual void ToggleAutoBattle() = 0;
  // The unlock announcement on the Front layer: the content name keys one by one with the
  // format key, after the delay.
  virtual void ShowUnlockMessage(std::deque<std::string> keys, const std::string& formatKey,
                                 float delay) = 0;
};

namespace TutorialHooks {
// BattleStageManager::IsTutorial: a tutorial battle is being played.
inline engine::Hook<bool()> IsTutorialBattle{"TutorialHooks::IsTutorialBattle"};
}  // namespace TutorialHooks

class TutorialManager : public Singleton::Component::SingletonComponent<TutorialManager> {
 public:
  // The build switch: off, no tutorial runs and new players go straight to the lobby.
  static inline bool USE_TUTORIAL = true;
  static constexpr const char* WINDOW_NAME = "TutorialWindow";
  static constexpr const char* LEFT_DIALOG_NAME = "TutorialLeftDialog";
  static constexpr const char* RIGHT_DIALOG_NAME = "TutorialRightDialog";
  static constexpr const char* FADE_OUT_NAME = "TutorialFadeOut";
  // Seconds of the fade-out between opening tutorials and of the wait before the auto toggle.
  static constexpr float OPENING_FADE_OUT_TIME = 0.5f;
  static constexpr float TOGGLE_SKILL_DELAY = 0.5f;

  // Something a step may wait for happened (a battle's game-over, a troop saved); the running
  // window listens.
  static inline engine::Signal<TutorialProcessType> OnProcessEvent;
  // Raised right after the victory popup of a campaign stage opened.
  static inline engine::Signal<> OnCheckToastPopup;

  static void SetUi(std::shared_ptr<TutorialUi> ui);
  static TutorialUi* Ui();
  // The manager when it exists, without creating it (the back key asks before any login).
  static TutorialManager* ExistingInstance() { return s_existing; }
  ~TutorialManager() override;

  // The running tutorial's window and tutorial; none while idle.
  engine::Ref<engine::SceneObject> m_currTutorialWindow;
  std::shared_ptr<TutorialData> m_currTutorial;
  // The index of the tutorial begun last, updated at the end of each BeginTutorial.
  int32_t m_currTutorialWindowIndex = -1;
  // Every tutorial in table order; absent until InitTutorial built it.
  std::unique_ptr<std::vector<std::shared_ptr<TutorialData>>> m_tutorialDataList;

  // Writes the account's completion value into the device's flags, builds the tutorials and
  // listens for the unlock announcement.
  bool InitTutorial();

  // Starts the first tutorial in table order of that occasion whose index is not the one begun
  // last and whose conditions hold; nothing while the switch is off, for None, without list or
  // while a tutorial plays.
  void BeginTutorial(TutorialStartType tutorialStartType);
  // Whether a tutorial of the occasion with at least that priority is ready (StartLimitBreak
  // also needs the limit-break condition); whether one plays does not matter.
  bool CheckReadyTutorial(TutorialStartType type, int32_t priority) const;
  bool IsPlaying() const { return m_currTutorialWindow.present(); }
  // The running tutorial's type; Null while idle.
  TutorialType GetPlayingTutorialType() const;

  // The opening sequence: the next ready first-time tutorial, at once or after the fade-out.
  void BeginOpeningBattle();
  void BeginOpeningBattle(bool showFadeOut);
  // Fades the screen to black over the time, then runs the callback; the fade belongs to the
  // manager's object and outlives the tutorial. A missing template ends the running tutorial
  // without completion.
  void ShowFadeOut(float fadeOutTime, std::function<void()> callback);
  // The limit-break tutorial when its condition holds (asked on every lobby main menu).
  void BeginLimitBreak();
  // Not unlimited yet, and each of the roster's first five heroes at least at the level cap of
  // grade-level row 10.
  static bool IsBeginLimitBreak();

  // Whether the back key is blocked now: in a tutorial battle and during any tutorial but a
  // free one; a free tutorial is abandoned instead and the key goes on.
  static bool BlockEscapeKey();
  void SkipTutorial(bool isClear);
  // Ends the running tutorial; a clear stores its flag and, but for an opening battle, sends the
  // completion value. Without a clear nothing is stored, so it may start again.
  void EndTutorial(bool isClear);
  // Account/Tutorial with flag i as bit i of a 64-bit value, without loading indicator; the
  // reply is not read.
  static void Send_AccountTutorialBitData();

  // The running window, or a new one from the template of that name; none when it is missing.
  engine::SceneObject* CreateTutorialUI(const std::string& windowName);
  engine::SceneObject* CreateDialog(bool isLeft);
  // After 0.5 s toggles the battle HUD's auto-battle button once.
  void TutorialToggleSkillOn();
  // After a campaign victory: every content whose first unlock condition is the clear of the
  // stage just before the current normal stage (normal difficulty only) is marked recently
  // unlocked and its name announced.
  void HandleCheckUnlockToastPopup();
  // Developer console: marks tutorials 0 to 62 completed and sends the value.
  void CheatSkipAllTutorial();

 protected:
  void AwakeInstance() override { s_existing = this; }
  bool InitInstance() override { return InitTutorial(); }
  void ReleaseInstance() override;

 private:
  engine::Sequence CoFadeOut(float fadeOutTime, std::function<void()> callback);
  engine::Sequence CoToggleSkillOn();

  static inline TutorialManager* s_existing = nullptr;
  engine::SequenceSlot m_fadeOutSequence;
  engine::SequenceSlot m_toggleSkillSequence;
};
