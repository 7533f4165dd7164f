#pragma once
// The tutorial window: runs one tutorial step by step over whatever screen shows. For each step
// it waits for the step's trigger, for the reward and message popups and scene loads to clear,
// finds the step's target on screen, puts a clickable copy of it (or, for a formation hero, the
// target itself) over a dimmed, touch-blocking background, points at it with a finger, shows the
// step's template and dialog, and advances on a click, a drag, a free tutorial's touch or by
// itself. A target not found within 60 frames turns the step into an automatic one. The window
// is made by the tutorial manager under its persistent object and destroyed when the tutorial
// ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/quest/tutorial/TutorialData.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/TweenComponent.h"

class TutorialDialog;

// What the window asks of the scene router above the screens, installed by start-up; unset, no
// scene loads, the scene is "Main" and the main scene is not reached.
struct TutorialWindowHooks {
  static inline engine::Hook<std::string()> CurrentSceneName{
      "TutorialWindowHooks::CurrentSceneName"};
  static inline engine::Hook<bool()> IsLoading{"TutorialWindowHooks::IsLoading"};
  static inline engine::Hook<void()> GotoMainScene{"TutorialWindowHooks::GotoMainScene"};
};

// Where a highlight stands: the UI world position of an object is its pivot point on the screen.
namespace TutorialPlacement {
// The most objects examined upwards.
inline constexpr int32_t kMaxParentSearch = 99;
engine::ui::Vec2 WorldPosition(engine::SceneObject& object);
void SetWorldPosition(engine::SceneObject& object, engine::ui::Vec2 position);
// The first canvas of the object and its ancestors, at most 99 objects; none when none.
engine::ui::Canvas* FindRootCanvas(engine::SceneObject& object);
// The product of the local x and y scales of the object and its ancestors below the first one
// with a canvas, at most 99 objects; z is 1.
engine::Vec3 FindWorldScale(engine::SceneObject& object);
// The target's world position moved from its root canvas onto the front canvas.
engine::ui::Vec2 HighlightPosition(engine::SceneObject& target, engine::SceneObject* frontCanvas);
}  // namespace TutorialPlacement

// The target of a step by its button type and selector name; none when the type has no finder or
// nothing on screen fits. Some finders change the slot they take (a click, a deselect).
engine::SceneObject* FindTutorialTarget(TutorialButtonType type, const std::string& name);

class TutorialWindow : public engine::Component {
 public:
  static constexpr int32_t SAFE_FREE_PARENT_FIND_COUNT = 10;
  static constexpr float kTouchBlockAlpha = 0.5888f;
  static constexpr int32_t kHighlightAttempts = 60;
  static constexpr float kDialogMoveTime = 0.5f;
  // The spotlight starts at this many times its size and shrinks at this rate per second.
  static constexpr float kSpotZoomStart = 3.0f;
  static constexpr float kSpotZoomSpeed = 3.0f;
  static constexpr const char* kWorldButtonName = "World";
  // The opening battle's cover: held 0.1 s once the HUD is ready, its colour faded out in 0.5 s,
  // then after 0.05 s wiped away by its fill at 1.5 per second.
  static constexpr float kOpeningCoverHold = 0.1f;
  static constexpr float kOpeningCoverFadeTime = 0.5f;
  static constexpr float kOpeningCoverWipeDelay = 0.05f;
  static constexpr float kOpeningCoverWipeSpeed = 1.5f;
  // The final battle's end: the music down at 5 per second, the white flash in 1 s.
  static constexpr float kFinalMusicFadeSpeed = 5.0f;
  static constexpr float kFinalFlashTime = 1.0f;
  static constexpr const char* kFinalSceneChangeSound = "Scene_Change_Tutorial";

  // Set on the template.
  engine::Ref<engine::SceneObject> m_superBlock;
  engine::Ref<AtlasImage> m_touchBlockBackGround;
  engine::Ref<engine::SceneObject> m_transparentBlockBackGround;
  engine::Ref<engine::SceneObject> m_skipButton;
  engine::Ref<TweenImageColor> m_flashBackEffect;
  engine::Ref<engine::anim::UiSkeleton> m_fingerSkeletonTouch;
  engine::Ref<engine::anim::UiSkeleton> m_fingerSkeletonSlider;
  engine::Ref<engine::SceneObject> m_fingerPivotObject;
  engine::Ref<engine::SceneObject> m_templateParentObject;
  engine::Ref<engine::ui::RectTransform> m_spotLight;
  engine::ui::Vec2 m_spotLightOffset{10.0f, 10.0f};
  engine::Ref<engine::ui::Canvas> m_targetCanvas;

  // State.
  std::shared_ptr<TutorialData> m_tutorialData;
  std::shared_ptr<TutorialTask> m_currTask;
  int32_t m_tutorialTaskStep = 0;
  engine::Ref<engine::SceneObject> m_copyObject;
  engine::Ref<engine::SceneObject> m_originalObject;
  engine::Ref<engine::SceneObject> m_troopCharacterParent;
  std::vector<engine::Ref<TutorialDialog>> m_tutorialDialogList;
  bool m_isProcessCheck = false;

  // Called by the tutorial manager.
  void InitWindow(std::shared_ptr<TutorialData> tutorialData);
  void BeginTutorial();
  int32_t GetTutorialIndex() const { return m_tutorialData ? m_tutorialData->tutorialIndex : -1; }
  const std::shared_ptr<TutorialData>& GetTutorialData() const { return m_tutorialData; }

  // Called by the window's controls and listeners.
  void HandleClickBackGround();
  void HandleButtonClick();
  void HandleTouchSkillOn(bool isOn, int32_t index);
  void HandleProcess(TutorialProcessType tutorialProcessType);
  // Only skippable and free tutorials; an opening battle's skip continues the opening.
  void SkipTutorial(bool isClear);

  // The chat dialogs' destinations turned once: each from the newest down takes the next older
  // one's, the oldest the newest's (oldest first, in place).
  static void RotateChatDestinations(std::vector<engine::ui::Vec2>& destinations);
  // The world boss information text: part (step id - 1) of the ";" list while a boss is open,
  // part 0 otherwise and for a step outside the list.
  static std::string WorldBossInfoText(const std::string& text, bool isOpen, int32_t stepId);
  // The spotlight's size at zoom time t (clamped to [0, 1]) on the way from 3 x dest to dest.
  static engine::ui::Vec2 SpotZoomSize(engine::ui::Vec2 dest, float t);

  void UpdateTutorial();
  void EndTutorial(bool isClear);
  void HideUI();
  void ClearFlag();
  void ClearCopyData();
  void ClearDialog();
  void ClearAll();
  bool ShowHighlightObject(const std::string& buttonObjectName);
  engine::SceneObject* FindTutorialObejct(const std::string& findObjectName);
  void AddClickEvent(engine::SceneObject& object);
  void RemoveClickEvent(engine::SceneObject& object);
  static void ClearButtonEvent(engine::SceneObject& copy);
  void ShowTemplate(const std::string& templateName);
  void ShowDialog();
  std::string GetDialogText() const;
  bool IsShowTouchBlackGuard() const;
  bool IsReadyScene() const;
  static bool IsReadyPopup();
  static void OnClosePopup();
  void ShowUnitBattleStatusSlot();
  void HideUnitBattleStatusSlot();
  // The opening battle of the tutorial's first step with the fixed troop of the
  // TutorialBattleHero rows, as a tutorial battle (the window hangs under the tutorial manager's
  // persistent object and outlives the scene change).
  void StartOpeningBattle();

 protected:
  void on_destroy() override;

 private:
  engine::Sequence UpdateTutorialSequence();
  // The opening battle's presentation: the cover over the load, auto at double speed with the
  // bottom HUD hidden, then the cover faded and wiped away.
  engine::Sequence BeginOpeningBattle();
  // The final opening battle's end: intro-end log, normal speed, the music faded out, the white
  // flash, then the lobby asked for, the tutorial completed and the attribution events sent.
  engine::Sequence FinalBattleEndTutorial();
  engine::Sequence FixHighlighPosition();
  engine::Sequence FreeBackgroundTouchCheck();
  engine::Sequence MoveCheckTroopCharacterViewEntity();
  engine::Sequence MoveDialog();
  engine::Sequence CoSpotZoom(engine::ui::Vec2 dest);
  engine::Sequence AutoAdvance();
  bool IsOpeningTutorial() const;
  void ResumeBattle();
  void PauseBattle();
  void SetBlocker(bool shown);
  void SetTouchBlockAlpha(float alpha);
  // A formation hero taken over by a drag step back under its former parent and in its order.
  void RestoreTroopCharacter();

  engine::SequenceSlot m_moveDialogSequence, m_updateSequence, m_fixMoveSequence,
      m_freeBackGroundTouchSequence, m_troopSequence, m_spotSequence, m_openingSequence,
      m_autoSequence;
  bool m_finalBattleEnding = false;
  bool m_subscribedProcess = false;
  bool m_subscribedSkill = false;
};
