/*
 * Plays a tutorial as a list of steps over the screen being shown. UpdateTutorial is the way
 * forward: it clears the last step and starts UpdateTutorialSequence, which waits for the step's
 * conditions, highlights its target and shows its template and dialog. A click handler or another
 * sequence then calls UpdateTutorial again. m_currTask is the running step, while
 * m_tutorialTaskStep already points at the next. The highlight is a copy that forwards its clicks,
 * except for a troop character, which is moved itself and must be put back. Sequences and event
 * listeners are held in members so that clearing can end them.
 */
#include "screens/quest/tutorial/TutorialWindow.h"

#include <algorithm>
#include <utility>

#include "battle/InGameController.h"
#include "battle/presentation/AudioManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/campaign/StageManager.h"
#include "content/quest/UnlockManager.h"
#include "content/quest/tutorial/OpeningTroop.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/Utils_Text.h"
#include "core/Utils_Transform.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "model/DefineScene.h"
#include "platform/AdjustManager.h"
#include "platform/DravManager.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/battle/hud/BuffInfomationPopup.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/heroes/troops/TroopCharacterViewGroup_New.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/quest/tutorial/TutorialDialog.h"
#include "screens/quest/tutorial/TutorialSceneHelpers.h"
#include "screens/quest/tutorial/TutorialTemplates.h"
#include "ui/widgets/CustomButton.h"
#include "ui/windows/GuiManager.h"

using TutorialScreens::FrameTime;
using TutorialScreens::SetActive;

namespace {

// The popups a step waits for.
constexpr const char* kBlockingPopups[] = {"RewardPopup", "LevelupPopup", "NewHeroPopup",
                                           "OptionChangeNickNamePopup", "ConfirmPopup"};

// Without an installed hook the main scene is assumed, so the checks for the battle scene fail and
// a SkillEnable step stops waiting.
std::string CurrentScene() {
  return TutorialWindowHooks::CurrentSceneName ? TutorialWindowHooks::CurrentSceneName()
                                               : std::string(DefineScene::MAIN_SCENE);
}

// Without an installed hook nothing counts as loading, so the waits on it end at once.
bool SceneLoading() { return TutorialWindowHooks::IsLoading && TutorialWindowHooks::IsLoading(); }

// The first component of the kind on the object or below it, active objects only.
template <class T>
T* FirstInHierarchy(engine::SceneObject& object) {
  std::vector<T*> found = object.components_in_children<T>(false);
  return found.empty() ? nullptr : found.front();
}

// Null without a manager or a front canvas; HighlightPosition then leaves the target's position
// unshifted.
engine::SceneObject* FrontCanvasObject() {
  GuiManager* gui = GuiManager::Instance();
  engine::ui::Canvas* canvas = gui ? gui->FrontCanvas() : nullptr;
  return canvas ? &canvas->object() : nullptr;
}

}  // namespace

// ---- Placement ----

namespace TutorialPlacement {

engine::ui::Vec2 WorldPosition(engine::SceneObject& object) {
  const engine::ui::RectTransform& rect = engine::ui::rect_of(object);
  const engine::ui::Rect w = rect.world_rect();
  return {w.x + w.width * rect.pivot.x, w.y + w.height * rect.pivot.y};
}

// Moves by a difference, so the anchors need not be known: from world x 300 to a wanted 340, the
// anchored position grows by 40 from whatever it was. The difference is added unscaled, which
// presumes that a unit of the parent equals a unit of the world.
void SetWorldPosition(engine::SceneObject& object, engine::ui::Vec2 position) {
  engine::ui::RectTransform& rect = engine::ui::rect_of(object);
  rect.anchored_position = rect.anchored_position + (position - WorldPosition(object));
}

// Gives the nearest canvas, starting with the object itself, and not the topmost one. Null when
// kMaxParentSearch levels hold none.
engine::ui::Canvas* FindRootCanvas(engine::SceneObject& object) {
  engine::SceneObject* o = &object;
  for (int32_t i = 0; o && i < kMaxParentSearch; ++i, o = o->parent()) {
    if (auto* canvas = o->get_component<engine::ui::Canvas>()) return canvas;
  }
  return nullptr;
}

engine::Vec3 FindWorldScale(engine::SceneObject& object) {
  engine::Vec3 scale{1.0f, 1.0f, 1.0f};
  engine::SceneObject* o = &object;
  for (int32_t i = 0; o && i < kMaxParentSearch; ++i, o = o->parent()) {
    if (o->get_component<engine::ui::Canvas>()) break;
    const engine::Vec3 local = o->transform().local_scale();
    scale.x *= local.x;
    scale.y *= local.y;
  }
  return scale;
}

// Carries a point from the target's canvas over to the front canvas by the distance between the
// two. With the target's canvas at 0, the front canvas at 2000 and the target at 100, the
// highlight goes to 2100.
engine::ui::Vec2 HighlightPosition(engine::SceneObject& target, engine::SceneObject* frontCanvas) {
  const engine::ui::Vec2 at = WorldPosition(target);
  engine::ui::Canvas* root = FindRootCanvas(target);
  if (!frontCanvas || !root) return at;
  return at + (WorldPosition(*frontCanvas) - WorldPosition(root->object()));
}

}  // namespace TutorialPlacement

// ---- Small rules ----

void TutorialWindow::RotateChatDestinations(std::vector<engine::ui::Vec2>& destinations) {
  // With fewer than two there is nothing to rotate, and the check keeps size() - 1 below from
  // wrapping on an empty list.
  if (destinations.size() < 2) return;
  const engine::ui::Vec2 newest = destinations.back();
  // Runs from the back so that each value is read before it is overwritten: A, B, C becomes C, A,
  // B. The newest dialog thus takes the place of the one before it, and the oldest gets the
  // newest's.
  for (size_t i = destinations.size() - 1; i > 0; --i) destinations[i] = destinations[i - 1];
  destinations.front() = newest;
}

std::string TutorialWindow::WorldBossInfoText(const std::string& text, bool isOpen,
                                              int32_t stepId) {
  // The text holds one part per boss step, and stepId counts from 1. For "a;b;c", an open boss at
  // step 2 gives "b"; a closed boss, step 0 or step 4 gives "a". The subtraction is done in 64
  // bits so that it cannot overflow. The fallback needs split to yield at least one part.
  const std::vector<std::string> parts = engine::split(text, ';');
  const int64_t index = static_cast<int64_t>(stepId) - 1;
  if (isOpen && index >= 0 && index < static_cast<int64_t>(parts.size()))
    return parts[static_cast<size_t>(index)];
  return parts.front();
}

// Linear from dest * kSpotZoomStart to dest; at t 0.5 the size is midway between the two. The
// clamp keeps a long frame from overshooting.
engine::ui::Vec2 TutorialWindow::SpotZoomSize(engine::ui::Vec2 dest, float t) {
  const engine::ui::Vec2 start = dest * kSpotZoomStart;
  return start + (dest - start) * std::clamp(t, 0.0f, 1.0f);
}

// ---- Setting up and beginning ----

void TutorialWindow::InitWindow(std::shared_ptr<TutorialData> tutorialData) {
  if (engine::ui::Canvas* canvas = m_targetCanvas.get()) {
    if (GuiManager* gui = GuiManager::Instance()) canvas->camera = gui->FrontCamera();
  }
  m_tutorialData = std::move(tutorialData);
  // Removing first keeps a single subscription when the window is initialized again; a second one
  // would make HandleProcess run twice for each event.
  TutorialManager::OnProcessEvent.remove(this, &TutorialWindow::HandleProcess);
  TutorialManager::OnProcessEvent.add<&TutorialWindow::HandleProcess>(this);
  m_subscribedProcess = true;
  HideUI();
}

bool TutorialWindow::IsOpeningTutorial() const {
  return m_tutorialData && (m_tutorialData->tutorialType == TutorialType::OpeningBattle ||
                            m_tutorialData->tutorialType == TutorialType::OpeningFinalBattle);
}

void TutorialWindow::BeginTutorial() {
  m_tutorialTaskStep = 0;
  SetActive(m_superBlock, false);
  if (!m_tutorialData) return;
  if (IsOpeningTutorial()) {
    // The counterpart, Log_Intro(true), is called in FinalBattleEndTutorial.
    if (m_tutorialData->tutorialType == TutorialType::OpeningBattle)
      DravManager::Instance()->Log_Intro(false);
    m_openingSequence.start(*this, BeginOpeningBattle(), "BeginOpeningBattle");
  }
  // ContentType::End is treated as "no content", so nothing is recorded as recently unlocked for
  // it.
  if (m_tutorialData->contentType != ContentType::End)
    UnlockManager::Instance()->AddRecentlyUnlock(m_tutorialData->contentType);
  UpdateTutorial();
}

// Leaves the two blockers, the dialogs, the step template and the highlight copy alone: those
// belong to SetBlocker, ClearDialog and ClearCopyData.
void TutorialWindow::HideUI() {
  SetActive(m_fingerPivotObject, false);
  if (engine::anim::UiSkeleton* f = m_fingerSkeletonTouch.get()) f->object().set_active(false);
  if (engine::anim::UiSkeleton* f = m_fingerSkeletonSlider.get()) f->object().set_active(false);
  if (AtlasImage* bg = m_touchBlockBackGround.get()) bg->object().set_active(false);
  SetActive(m_skipButton, false);
  if (TweenImageColor* flash = m_flashBackEffect.get()) flash->object().set_active(false);
  if (engine::ui::RectTransform* spot = m_spotLight.get()) {
    spot->size_delta = {0.0f, 0.0f};
    spot->object().set_active(false);
  }
}

// Changes the alpha only. ShowTemplate sets it to 0 for a step with a template, and the next
// step's sequence restores kTouchBlockAlpha.
void TutorialWindow::SetTouchBlockAlpha(float alpha) {
  AtlasImage* bg = m_touchBlockBackGround.get();
  if (engine::ui::Image* image = bg ? bg->Parent() : nullptr) image->color.a = alpha;
}

void TutorialWindow::SetBlocker(bool shown) { SetActive(m_transparentBlockBackGround, shown); }

// ---- Advancing ----

void TutorialWindow::UpdateTutorial() {
  if (!m_tutorialData) return;
  const auto& tasks = m_tutorialData->taskList;
  // The index already points at the step to come, so reaching the size means the last step is
  // done. An empty list ends at once, also as cleared.
  if (m_tutorialTaskStep >= static_cast<int32_t>(tasks.size())) {
    EndTutorial(true);
    return;
  }
  const auto& next = tasks[static_cast<size_t>(m_tutorialTaskStep)];
  // The battle resumes only when the coming step does not pause it too; otherwise it would run on
  // for the frames between two paused steps. A null next step counts as one that does not pause.
  if (m_currTask && m_currTask->isBattlePause && !(next && next->isBattlePause)) ResumeBattle();
  // ClearFlag must run before ClearCopyData: it puts a moved troop character back through
  // m_originalObject, which ClearCopyData resets. It also stops a step that is still being
  // prepared.
  ClearFlag();
  ClearCopyData();
  SetBlocker(true);
  m_updateSequence.start(*this, UpdateTutorialSequence(), "UpdateTutorialSequence");
}

engine::Sequence TutorialWindow::UpdateTutorialSequence() {
  // The frame lets the cleared step's objects go before a new target is sought. A highlight copy
  // carries its target's name, so one that lingered could be found in place of the real control.
  co_await engine::next_frame();
  SetTouchBlockAlpha(kTouchBlockAlpha);
  HideUI();
  if (m_tutorialData->tutorialType != TutorialType::Free) SetBlocker(true);
  // Tested before the increment below, so the battle is started by the first step alone.
  if (m_tutorialTaskStep == 0 && IsOpeningTutorial()) StartOpeningBattle();
  const auto& tasks = m_tutorialData->taskList;
  if (m_tutorialTaskStep >= static_cast<int32_t>(tasks.size())) co_return;
  m_currTask = tasks[static_cast<size_t>(m_tutorialTaskStep++)];
  // Keeps the step alive and fixed across the waits below, whatever happens to m_currTask
  // meanwhile.
  std::shared_ptr<TutorialTask> task = m_currTask;
  if (!task) co_return;
  // The status slots come back only when this step brings no dialog, since showing one hides them
  // again further down.
  if (task->dialogClear) {
    ClearDialog();
    if (!task->isShowDialog) ShowUnitBattleStatusSlot();
  }
  if (task->delayTime > 0.0f) co_await engine::seconds(task->delayTime);

  // Cleared after the delay, so an event that arrives during delayTime does not count for the
  // step. SkillEnable then waits for the skill touch, BattleEnd and ArenaSave wait for
  // HandleProcess, and the other types go straight on.
  m_isProcessCheck = false;
  switch (task->tutorialProcessType) {
    case TutorialProcessType::SkillEnable:
      InGameController::OnTouchSkillEnable.remove(this, &TutorialWindow::HandleTouchSkillOn);
      InGameController::OnTouchSkillEnable.add<&TutorialWindow::HandleTouchSkillOn>(this);
      m_subscribedSkill = true;
      break;
    case TutorialProcessType::BattleEnd:
    case TutorialProcessType::ArenaSave:
      break;
    default:
      m_isProcessCheck = true;
      break;
  }
  // The player has to reach the screen now, to do what the step is waiting for.
  SetBlocker(false);

  while (!m_isProcessCheck) {
    if (task->tutorialProcessType == TutorialProcessType::SkillEnable) {
      // There is no skill to wait for in the main scene, so the wait is given up there.
      if (CurrentScene() == DefineScene::MAIN_SCENE) {
        m_isProcessCheck = true;
        break;
      }
      BattleMainWindow* hud = BattleMainWindow::Current();
      // Repeated on each frame of the wait, because the HUD may not exist or be ready yet when the
      // step begins.
      if (hud && hud->IsInitializeUIEnd) {
        hud->HideTutorialUI(true, false);
        if (!InGameController::IsQuitting() && InGameController::Instance()->IsAuto) {
          hud->SetToggleAuto();
          // The HUD keeps auto on in a tutorial battle against the player's button: the step
          // itself switches it off, so that the hero's skill waits for the touch.
          if (!BattleStageManager::IsQuitting() && BattleStageManager::Instance()->IsTutorial())
            InGameController::Instance()->SetAuto(false);
        }
      }
    }
    co_await engine::next_frame();
  }

  while (!IsReadyPopup()) co_await engine::next_frame();
  // The blocker is up only while the scene is awaited and comes down for the popup waits, because
  // the player must be able to close the popup. The popup check is repeated after the scene wait,
  // since the new scene may open one of its own.
  SetBlocker(true);
  while (SceneLoading() || !IsReadyScene()) co_await engine::next_frame();
  SetBlocker(false);
  while (!IsReadyPopup()) co_await engine::next_frame();
  SetBlocker(true);

  if (task->tutorialButtonType != TutorialButtonType::None) {
    // The target may appear some frames after its scene, so the search is repeated once a frame,
    // up to kHighlightAttempts times.
    for (int32_t attempt = 1;; ++attempt) {
      if (ShowHighlightObject(task->selectButtonName)) break;
      if (attempt >= kHighlightAttempts) {
        engine::log::warning("tutorial " + std::to_string(GetTutorialIndex()) + ": no target \"" +
                             task->selectButtonName + "\" on screen; the step goes on by itself");
        // Without a target there is nothing to click, so the step is turned into one that advances
        // alone and the tutorial does not get stuck. The task object is shared with
        // m_tutorialData, so the change stays in that data.
        task->tutorialProcessType = TutorialProcessType::Auto;
        break;
      }
      co_await engine::next_frame();
    }
  }

  ShowTemplate(task->createTemplateName);
  SetBlocker(false);
  SetActive(m_skipButton, m_tutorialData->isSkip);
  if (IsShowTouchBlackGuard()) {
    if (AtlasImage* bg = m_touchBlockBackGround.get()) bg->object().set_active(true);
  }
  // A Free tutorial never shows the touch background, so no background click can reach
  // HandleClickBackGround; this sequence watches the touches in its place.
  if (m_tutorialData->tutorialType == TutorialType::Free) {
    m_freeBackGroundTouchSequence.stop();
    m_freeBackGroundTouchSequence.start(*this, FreeBackgroundTouchCheck(),
                                        "FreeBackgroundTouchCheck");
  }
  // Started for every step; it returns at once when the step made no copy.
  m_fixMoveSequence.start(*this, FixHighlighPosition(), "FixHighlighPosition");
  if (task->isBattlePause) PauseBattle();

  if (task->isShowDialog) {
    if (task->dialogTime > 0.0f) co_await engine::seconds(task->dialogTime);
    ShowDialog();
    HideUnitBattleStatusSlot();
  }

  if (task->tutorialProcessType == TutorialProcessType::Auto) {
    m_autoSequence.start(*this, AutoAdvance(), "AutoAdvance");
  } else {
    OnClosePopup();
  }
}

// Runs in a sequence of its own because UpdateTutorial stops m_updateSequence, the one that starts
// this. ClearFlag leaves m_autoSequence alone, so the OnClosePopup after the advance still runs.
engine::Sequence TutorialWindow::AutoAdvance() {
  co_await engine::next_frame();
  UpdateTutorial();
  OnClosePopup();
}

bool TutorialWindow::IsReadyPopup() {
  GuiManager* gui = GuiManager::Instance();
  // Without a manager no popup can be open; answering true keeps the waiting sequence from
  // hanging.
  if (!gui) return true;
  for (const char* key : kBlockingPopups) {
    if (gui->IsShowExistGUI(key)) return false;
  }
  return true;
}

bool TutorialWindow::IsReadyScene() const {
  if (!m_currTask || m_currTask->requireSceneName.empty()) return true;
  return CurrentScene() == m_currTask->requireSceneName;
}

void TutorialWindow::OnClosePopup() {
  GuiManager* gui = GuiManager::Instance();
  if (BuffInfomationPopup* popup = gui ? gui->Find<BuffInfomationPopup>() : nullptr)
    popup->OnExit();
}

// Fix always has the guard and Free never does. The remaining types show it only when the step has
// a template or a dialog, so a plain step leaves the screen below touchable.
bool TutorialWindow::IsShowTouchBlackGuard() const {
  if (!m_tutorialData) return false;
  switch (m_tutorialData->tutorialType) {
    case TutorialType::Fix:
      return true;
    case TutorialType::Free:
      return false;
    default:
      return m_currTask && (!m_currTask->createTemplateName.empty() || m_currTask->isShowDialog);
  }
}

// ---- How a step ends ----

void TutorialWindow::HandleClickBackGround() {
  if (!m_currTask || !m_tutorialData) return;
  // A background tap advances a step that accepts any touch or has no target. A ButtonClick step
  // with a target ignores it and waits for its button.
  if (m_currTask->tutorialProcessType != TutorialProcessType::All &&
      m_currTask->tutorialButtonType != TutorialButtonType::None) {
    return;
  }
  // Leaving a defeat tutorial by a tap during battle also takes the player back to the main scene.
  if (m_tutorialData->tutorialStartType == TutorialStartType::Defeat &&
      CurrentScene() == DefineScene::BATTLE_SCENE && TutorialWindowHooks::GotoMainScene) {
    TutorialWindowHooks::GotoMainScene();
  }
  UpdateTutorial();
}

void TutorialWindow::HandleButtonClick() {
  // The click landed on the highlight, so it is replayed on the real control. A CustomButton and a
  // plain Button are both raised when the target has both, but the world button is driven through
  // its plain Button alone, matching the choice in AddClickEvent.
  if (engine::SceneObject* target = m_originalObject.get()) {
    const bool world = m_currTask && m_currTask->selectButtonName == kWorldButtonName;
    if (!world) {
      if (CustomButton* custom = FirstInHierarchy<CustomButton>(*target))
        custom->GetButtonEvent().raise();
    }
    if (engine::ui::Button* button = FirstInHierarchy<engine::ui::Button>(*target)) {
      // The level-up button is driven through its own send call, and its on_click is not raised.
      if (auto* levelUp = dynamic_cast<HeroLevelUpButton*>(button)) {
        levelUp->SendLevelupHero();
      } else {
        button->on_click.raise();
      }
    }
  }
  // Comes after the replayed click, because advancing resets m_originalObject.
  UpdateTutorial();
}

void TutorialWindow::HandleProcess(TutorialProcessType tutorialProcessType) {
  if (m_currTask && m_currTask->tutorialProcessType == tutorialProcessType) m_isProcessCheck = true;
}

void TutorialWindow::HandleTouchSkillOn(bool isOn, int32_t index) {
  // Only switching on the first skill, index 0, counts. The listener then removes itself, so later
  // touches do not affect the following steps.
  if (index != 0 || !isOn) return;
  m_isProcessCheck = true;
  InGameController::OnTouchSkillEnable.remove(this, &TutorialWindow::HandleTouchSkillOn);
  m_subscribedSkill = false;
}

// ---- Finding and highlighting the target ----

engine::SceneObject* TutorialWindow::FindTutorialObejct(const std::string& findObjectName) {
  if (!m_currTask) return nullptr;
  return FindTutorialTarget(m_currTask->tutorialButtonType, findObjectName);
}

bool TutorialWindow::ShowHighlightObject(const std::string& buttonObjectName) {
  engine::SceneObject* target = FindTutorialObejct(buttonObjectName);
  // False asks UpdateTutorialSequence to try again on the next frame.
  if (!target || !m_currTask) return false;
  const TutorialButtonType type = m_currTask->tutorialButtonType;
  engine::SceneObject* front = FrontCanvasObject();

  if (type == TutorialButtonType::Spot) {
    engine::ui::RectTransform* spot = m_spotLight.get();
    // Counts as shown even without a spotlight object, since trying again would not bring one.
    if (!spot) return true;
    spot->object().set_active(true);
    const engine::ui::RectTransform& from = engine::ui::rect_of(*target);
    const engine::ui::Rect size = from.world_rect();
    // Pivot and anchors are taken over before the position is set, because SetWorldPosition
    // measures at the pivot.
    spot->pivot = from.pivot;
    spot->anchor_min = from.anchor_min;
    spot->anchor_max = from.anchor_max;
    m_spotSequence.start(*this,
                         CoSpotZoom(engine::ui::Vec2{size.width, size.height} + m_spotLightOffset),
                         "CoSpotZoom");
    spot->object().transform().set_local_scale(TutorialPlacement::FindWorldScale(*target));
    TutorialPlacement::SetWorldPosition(spot->object(),
                                        TutorialPlacement::HighlightPosition(*target, front));
    return true;
  }

  engine::SceneObject* highlight = nullptr;
  // The troop character is taken out of its formation and not copied, because
  // MoveCheckTroopCharacterViewEntity has to watch the live entity. Its parent is remembered for
  // RestoreTroopCharacter, and its position is applied again after the change of parent.
  if (type == TutorialButtonType::TroopCharacterViewEntity) {
    const engine::ui::Vec2 at = TutorialPlacement::WorldPosition(*target);
    m_troopCharacterParent = target->parent();
    target->set_parent(&object(), true);
    TutorialPlacement::SetWorldPosition(*target, at);
    m_troopSequence.start(*this, MoveCheckTroopCharacterViewEntity(),
                          "MoveCheckTroopCharacterViewEntity");
    highlight = target;
  } else {
    engine::SceneObject* copy =
        engine::copy_object(*target, target->name(), &object(), engine::Placement::World);
    if (!copy) return false;
    if (type == TutorialButtonType::AnotherChapterPoint) {
      if (auto* point = copy->get_component<ChapterPoint>())
        point->m_nChapterID = StageManager::Instance()->GetCurrentChapterNumber();
    }
    if (const auto* from = target->get_component<engine::ui::RectTransform>()) {
      const engine::ui::Rect size = from->world_rect();
      engine::ui::RectTransform& to = engine::ui::rect_of(*copy);
      // Collapsed anchors make size_delta the whole size. A target stretched over a 1080 wide
      // parent may have a size_delta of 0, which would give the copy no width; the measured rect
      // gives 1080.
      to.anchor_min = to.anchor_max = {0.5f, 0.5f};
      to.pivot = from->pivot;
      to.size_delta = {size.width, size.height};
      copy->transform().set_local_scale(TutorialPlacement::FindWorldScale(*target));
      TutorialPlacement::SetWorldPosition(*copy,
                                          TutorialPlacement::HighlightPosition(*target, front));
    }
    // Must come before AddClickEvent below, which adds the forwarding listener to the buttons left
    // here.
    ClearButtonEvent(*copy);
    m_copyObject = copy;
    highlight = copy;
  }

  m_originalObject = target;
  // For these types a tap on the highlight is forwarded and advances the step. The others get no
  // listener, so they end in another way.
  switch (m_currTask->tutorialProcessType) {
    case TutorialProcessType::All:
    case TutorialProcessType::ButtonClick:
    case TutorialProcessType::SkillEnable:
    case TutorialProcessType::ArenaSave:
      AddClickEvent(*highlight);
      break;
    default:
      break;
  }
  // The finger is placed on the highlight and then moved to the end of the siblings, so that it
  // lies over the copy that has just been added.
  if (engine::SceneObject* pivot = m_fingerPivotObject.get()) {
    pivot->set_active(true);
    pivot->transform().set_local_euler_angles({0.0f, 0.0f, m_currTask->fingerRotate});
    TutorialPlacement::SetWorldPosition(*pivot, TutorialPlacement::WorldPosition(*highlight));
    pivot->set_last_sibling();
  }
  // The sliding finger goes with the troop character, which is to be moved; the touching one goes
  // with everything to be tapped.
  const bool slider = type == TutorialButtonType::TroopCharacterViewEntity;
  engine::anim::UiSkeleton* shown =
      slider ? m_fingerSkeletonSlider.get() : m_fingerSkeletonTouch.get();
  engine::anim::UiSkeleton* hidden =
      slider ? m_fingerSkeletonTouch.get() : m_fingerSkeletonSlider.get();
  if (hidden) hidden->object().set_active(false);
  if (shown) {
    shown->object().set_active(true);
    shown->initialize(true);
  }
  return true;
}

void TutorialWindow::ClearButtonEvent(engine::SceneObject& copy) {
  // Destroyed immediately, because a new button is added on the next line and AddClickEvent would
  // otherwise still find the old one. The replacement sits on the root of the copy even when the
  // old one was on a child.
  if (engine::ui::Button* button = FirstInHierarchy<engine::ui::Button>(copy))
    engine::destroy_immediate(button);
  copy.add_component<engine::ui::Button>();
  if (CustomButton* custom = FirstInHierarchy<CustomButton>(copy)) {
    // Drops the copied listeners and sets the press scale to 1, so the copy does not shrink when
    // pressed.
    custom->ResetEvent();
    custom->SetDownScale(1.0f, 1.0f);
  }
}

void TutorialWindow::AddClickEvent(engine::SceneObject& target) {
  const bool world = m_currTask && m_currTask->selectButtonName == kWorldButtonName;
  // One listener only, with CustomButton preferred: if both buttons forwarded the same tap, the
  // tutorial would advance two steps.
  CustomButton* custom = world ? nullptr : FirstInHierarchy<CustomButton>(target);
  if (custom) {
    custom->GetButtonEvent().add<&TutorialWindow::HandleButtonClick>(this);
  } else if (engine::ui::Button* button = FirstInHierarchy<engine::ui::Button>(target)) {
    button->on_click.add<&TutorialWindow::HandleButtonClick>(this);
  }
}

// Removes from both kinds, since which of them AddClickEvent chose is not recorded.
void TutorialWindow::RemoveClickEvent(engine::SceneObject& target) {
  if (CustomButton* custom = FirstInHierarchy<CustomButton>(target))
    custom->GetButtonEvent().remove(this, &TutorialWindow::HandleButtonClick);
  if (engine::ui::Button* button = FirstInHierarchy<engine::ui::Button>(target))
    button->on_click.remove(this, &TutorialWindow::HandleButtonClick);
}

engine::Sequence TutorialWindow::FixHighlighPosition() {
  if (!m_originalObject || !m_copyObject || !m_currTask ||
      m_currTask->tutorialButtonType == TutorialButtonType::TroopCharacterViewEntity) {
    co_return;
  }
  engine::SceneObject* front = FrontCanvasObject();
  engine::ui::Canvas* root = TutorialPlacement::FindRootCanvas(*m_originalObject.get());
  // Worked out once, on the understanding that the two canvases keep their distance for the length
  // of a step. Only the target's own movement is followed below, with the finger kept on the copy.
  const engine::ui::Vec2 offset = front && root
                                      ? TutorialPlacement::WorldPosition(*front) -
                                            TutorialPlacement::WorldPosition(root->object())
                                      : engine::ui::Vec2{};
  for (;;) {
    engine::SceneObject* target = m_originalObject.get();
    engine::SceneObject* copy = m_copyObject.get();
    // Ends when either object is gone, for instance when the screen holding the target closes.
    if (!target || !copy) co_return;
    TutorialPlacement::SetWorldPosition(*copy, TutorialPlacement::WorldPosition(*target) + offset);
    if (engine::SceneObject* pivot = m_fingerPivotObject.get())
      TutorialPlacement::SetWorldPosition(*pivot, TutorialPlacement::WorldPosition(*copy));
    co_await engine::next_frame();
  }
}

engine::Sequence TutorialWindow::CoSpotZoom(engine::ui::Vec2 dest) {
  float t = 0.0f;
  for (;;) {
    engine::ui::RectTransform* spot = m_spotLight.get();
    if (!spot) co_return;
    // The last step writes dest itself, so no rounding is left in the final size. The zoom takes
    // about 1 / kSpotZoomSpeed seconds.
    if (t >= 1.0f) {
      spot->size_delta = dest;
      co_return;
    }
    spot->size_delta = SpotZoomSize(dest, t);
    co_await engine::next_frame();
    t += FrameTime() * kSpotZoomSpeed;
  }
}

engine::Sequence TutorialWindow::FreeBackgroundTouchCheck() {
  std::shared_ptr<TutorialTask> task = m_currTask;
  if (!task) co_return;
  const bool anyTouch = task->tutorialProcessType == TutorialProcessType::All ||
                        task->tutorialButtonType == TutorialButtonType::None;
  // A step that wants its own target touched needs the copy to compare with.
  if (!anyTouch && !m_copyObject) co_return;
  // The count taken here is the baseline, so presses already counted do not look new. Comparing
  // counts also catches a press that begins and ends between two frames.
  int64_t presses = engine::ui::pointer_press_count();
  for (;;) {
    co_await engine::next_frame();
    // A touch on the screen this frame: a new press, a held one or fingers down.
    const int64_t now = engine::ui::pointer_press_count();
    const bool touched =
        now != presses || engine::ui::pointer_held() || engine::ui::Input::touch_count() > 0;
    presses = now;
    if (!touched) continue;
    if (anyTouch) {
      UpdateTutorial();
      co_return;
    }
    engine::SceneObject* selected = engine::ui::selected_object();
    // A touch on something that is no control neither advances nor ends the tutorial; the watch
    // goes on.
    if (!selected || (!FirstInHierarchy<engine::ui::Selectable>(*selected) &&
                      !FirstInHierarchy<CustomButton>(*selected))) {
      continue;
    }
    engine::SceneObject* copy = m_copyObject.get();
    engine::SceneObject* o = selected;
    // A selection inside the copy is left to HandleButtonClick. A control outside it means the
    // player went elsewhere, so the tutorial ends as not cleared. The climb stops after
    // SAFE_FREE_PARENT_FIND_COUNT levels.
    for (int32_t i = 0; o && i < SAFE_FREE_PARENT_FIND_COUNT; ++i, o = o->parent()) {
      if (o == copy) co_return;
    }
    SkipTutorial(false);
    co_return;
  }
}

engine::Sequence TutorialWindow::MoveCheckTroopCharacterViewEntity() {
  // ShowHighlightObject starts this sequence before it sets m_originalObject; the frame gives it
  // time to do so.
  co_await engine::next_frame();
  if (!m_originalObject) {
    UpdateTutorial();
    co_return;
  }
  engine::Ref<TroopCharacterViewEntity> entity =
      m_originalObject.get()->get_component<TroopCharacterViewEntity>();
  int32_t sibling = m_originalObject.get()->sibling_index();
  for (;;) {
    TroopCharacterViewEntity* e = entity.get();
    // An empty or vanished entity means the hero has left its place, which is what the step waits
    // for. The entity goes back to its formation before the next step starts.
    if (!e || e->IsEmpty) {
      RestoreTroopCharacter();
      UpdateTutorial();
      co_return;
    }
    // When the entity's order among its siblings changes, the finger goes to the end and then the
    // entity after it, so the character lies over the finger. The new index is stored, or this
    // would repeat on every frame.
    if (e->object().sibling_index() != sibling) {
      if (engine::SceneObject* pivot = m_fingerPivotObject.get()) pivot->set_last_sibling();
      e->object().set_last_sibling();
      sibling = e->object().sibling_index();
    }
    co_await engine::next_frame();
  }
}

// ---- Templates and dialogs ----

void TutorialWindow::ShowTemplate(const std::string& templateName) {
  engine::SceneObject* parent = m_templateParentObject.get();
  if (templateName.empty() || !parent) return;
  engine::SceneObject* made = TutorialTemplates::InstantiateStepTemplate(templateName, *parent);
  if (!made) return;
  // Reached only when a template was made: the background still takes touches but no longer dims
  // the screen.
  SetTouchBlockAlpha(0.0f);
}

std::string TutorialWindow::GetDialogText() const {
  if (!m_currTask) return {};
  // For this begin type the dialog text holds several parts, and WorldBossInfoText picks the one
  // for the boss's present step.
  if (m_tutorialData && m_tutorialData->beginType == TutorialBeginType::WORLDBOSSINFO) {
    const auto& boss = WorldBossManager::Instance()->GetWorldBossTableData();
    return WorldBossInfoText(m_currTask->dialogText, boss.isOpen, boss.stepId);
  }
  return m_currTask->dialogText;
}

void TutorialWindow::ShowDialog() {
  if (!m_currTask) return;
  engine::SceneObject* made = TutorialManager::Instance()->CreateDialog(m_currTask->dialogIsLeft);
  TutorialDialog* dialog = made ? made->get_component<TutorialDialog>() : nullptr;
  if (!dialog) {
    if (made) engine::destroy(made);
    return;
  }
  // Dialogs pile up from step to step, so earlier chat lines stay in view until a step with
  // dialogClear, or the end of the tutorial, destroys them.
  m_tutorialDialogList.emplace_back(dialog);
  made->set_parent(&object(), false);
  // The dialog was made without a parent, so its rect is set afresh once it is under the window.
  Utils::ResetRect(engine::ui::rect_of(*made));
  dialog->SetDialog(m_currTask, m_currTask->dialogIcon, GetDialogText(),
                    m_currTask->dialogYPosition, m_currTask->dialogType);
  m_moveDialogSequence.start(*this, MoveDialog(), "MoveDialog");
  for (const auto& d : m_tutorialDialogList) {
    if (TutorialDialog* shown = d.get()) shown->object().set_active(true);
  }
}

engine::Sequence TutorialWindow::MoveDialog() {
  // The frame leaves the new dialog time to settle before its destination is read.
  co_await engine::next_frame();
  if (!m_currTask) co_return;
  std::vector<TutorialDialog*> dialogs;
  for (const auto& d : m_tutorialDialogList) {
    if (TutorialDialog* dialog = d.get()) dialogs.push_back(dialog);
  }
  if (dialogs.empty()) co_return;
  switch (m_currTask->dialogType) {
    case DialogType::Chat: {
      std::vector<engine::ui::Vec2> destinations;
      for (TutorialDialog* d : dialogs) destinations.push_back(d->GetDestAnchoredPosition());
      // The destinations are read from all dialogs before any is written, so each move starts from
      // a consistent set of places.
      RotateChatDestinations(destinations);
      for (size_t i = 0; i < dialogs.size(); ++i) {
        dialogs[i]->SetDestAnchoredPosition(destinations[i]);
        dialogs[i]->MoveChatType(destinations[i], kDialogMoveTime);
      }
      break;
    }
    case DialogType::Image:
      // The texts of all dialogs of this kind are hidden, then the newest alone moves in.
      for (TutorialDialog* d : dialogs) d->HideImageTypeText();
      dialogs.back()->MoveImageType({0.0f, 0.0f}, kDialogMoveTime);
      break;
    case DialogType::Skeleton:
      for (TutorialDialog* d : dialogs) d->HideSkeletonTypeText();
      dialogs.back()->MoveSkeletonType({0.0f, 0.0f}, kDialogMoveTime);
      break;
    case DialogType::None:
      break;
  }
}

void TutorialWindow::ClearDialog() {
  for (const auto& d : m_tutorialDialogList) {
    if (TutorialDialog* dialog = d.get()) engine::destroy(&dialog->object());
  }
  m_tutorialDialogList.clear();
}

// ---- Clearing ----

void TutorialWindow::RestoreTroopCharacter() {
  engine::SceneObject* target = m_originalObject.get();
  engine::SceneObject* parent = m_troopCharacterParent.get();
  // A second call does nothing, because the remembered parent is reset below.
  // MoveCheckTroopCharacterViewEntity relies on this: it restores the character itself and then
  // reaches ClearFlag through UpdateTutorial.
  if (target && parent) {
    target->set_parent(parent, true);
    if (auto* entity = target->get_component<TroopCharacterViewEntity>())
      entity->SetSiblingToOrigin();
  }
  m_troopCharacterParent.reset();
}

// Stops what belongs to one step. m_autoSequence and m_openingSequence are left running on
// purpose: the first calls UpdateTutorial itself, and the second spans several steps.
void TutorialWindow::ClearFlag() {
  m_updateSequence.stop();
  m_moveDialogSequence.stop();
  m_fixMoveSequence.stop();
  m_freeBackGroundTouchSequence.stop();
  m_troopSequence.stop();
  // Done after m_troopSequence is stopped, so the sequence cannot react to the change of parent.
  RestoreTroopCharacter();
  m_spotSequence.stop();
  if (engine::ui::RectTransform* spot = m_spotLight.get()) spot->size_delta = {0.0f, 0.0f};
  m_isProcessCheck = false;
  if (m_subscribedSkill) {
    InGameController::OnTouchSkillEnable.remove(this, &TutorialWindow::HandleTouchSkillOn);
    m_subscribedSkill = false;
  }
}

void TutorialWindow::ClearCopyData() {
  // A formation hero that was its own highlight loses the click listener too.
  if (engine::SceneObject* target = m_originalObject.get(); target && !m_copyObject)
    RemoveClickEvent(*target);
  m_originalObject.reset();
  // Listeners come off before the copy is destroyed, so a late click on it cannot advance the next
  // step.
  if (engine::SceneObject* copy = m_copyObject.get()) {
    RemoveClickEvent(*copy);
    engine::destroy(copy);
  }
  m_copyObject.reset();
  if (engine::SceneObject* parent = m_templateParentObject.get()) {
    for (engine::SceneObject* child : parent->children()) {
      if (child) engine::destroy(child);
    }
  }
}

// Ends the step's sequences, dialogs and copies, and stops listening for process events until
// InitWindow subscribes again. The window's own parts are not hidden here, so callers run HideUI
// as well.
void TutorialWindow::ClearAll() {
  ClearFlag();
  ClearDialog();
  ClearCopyData();
  ShowUnitBattleStatusSlot();
  if (m_subscribedProcess) {
    TutorialManager::OnProcessEvent.remove(this, &TutorialWindow::HandleProcess);
    m_subscribedProcess = false;
  }
}

void TutorialWindow::on_destroy() {
  // Covers a window destroyed without EndTutorial: the events are static and would keep a listener
  // to a dead object. The flags avoid removing what ClearAll has already removed.
  if (m_subscribedProcess)
    TutorialManager::OnProcessEvent.remove(this, &TutorialWindow::HandleProcess);
  if (m_subscribedSkill)
    InGameController::OnTouchSkillEnable.remove(this, &TutorialWindow::HandleTouchSkillOn);
  m_subscribedProcess = m_subscribedSkill = false;
}

void TutorialWindow::ShowUnitBattleStatusSlot() {
  // Only the opening battles hide and show the status slots; in other tutorials the HUD is left as
  // it is.
  if (!IsOpeningTutorial()) return;
  if (BattleMainWindow* hud = BattleMainWindow::Current()) hud->ShowUnitBattleStatusSlot(true);
}

void TutorialWindow::HideUnitBattleStatusSlot() {
  if (!IsOpeningTutorial()) return;
  if (BattleMainWindow* hud = BattleMainWindow::Current()) hud->HideUnitBattleStatusSlot();
}

// ---- Battle pause ----

void TutorialWindow::PauseBattle() {
  if (!InGameController::IsQuitting()) InGameController::Instance()->PauseGameState(true);
}

void TutorialWindow::ResumeBattle() {
  if (!InGameController::IsQuitting()) InGameController::Instance()->PauseGameState(false);
}

// ---- Skipping and ending ----

void TutorialWindow::SkipTutorial(bool isClear) {
  if (!m_tutorialData) return;
  // A Free tutorial can be left even when it is not marked as skippable, which
  // FreeBackgroundTouchCheck depends on.
  if (!m_tutorialData->isSkip && m_tutorialData->tutorialType != TutorialType::Free) return;
  // Read before EndTutorial, which hands control to the manager and may change the window's data.
  const bool opening = m_tutorialData->tutorialType == TutorialType::OpeningBattle;
  EndTutorial(isClear);
  // Skipping the first opening battle leads on into another opening battle rather than to the
  // lobby.
  if (opening) TutorialManager::Instance()->BeginOpeningBattle(true);
}

void TutorialWindow::EndTutorial(bool isClear) {
  // A paused battle must not stay paused once the step that stopped it is gone.
  if (m_currTask && m_currTask->isBattlePause) ResumeBattle();
  if (m_currTask && !m_currTask->voice.empty())
    AudioManager::Instance()->Stop(TrackPlayType::VOICE);
  // The final battle closes through its own sequence, so this returns before the usual clearing.
  // FinalBattleEndTutorial does that later and reports the tutorial as cleared, whatever isClear
  // says here.
  if (m_tutorialData && m_tutorialData->tutorialType == TutorialType::OpeningFinalBattle &&
      CurrentScene() == DefineScene::BATTLE_SCENE) {
    // A tap during the closing presentation ends nothing twice.
    if (!m_finalBattleEnding) {
      m_finalBattleEnding = true;
      m_openingSequence.start(*this, FinalBattleEndTutorial(), "FinalBattleEndTutorial");
    }
    return;
  }
  if (m_currTask && m_currTask->tutorialProcessType == TutorialProcessType::SkillEnable)
    TutorialManager::Instance()->TutorialToggleSkillOn();
  // The window lets go of its objects and listeners before the manager is told, because the
  // manager may begin something new in that call.
  HideUI();
  ClearAll();
  TutorialManager::Instance()->EndTutorial(isClear);
}

// ---- Opening battles ----

void TutorialWindow::StartOpeningBattle() {
  if (!m_tutorialData || m_tutorialData->taskList.empty() || !m_tutorialData->taskList.front())
    return;
  // The first step's battleStageType serves as the id of the battle to load.
  const int32_t battleId = m_tutorialData->taskList.front()->battleStageType;
  BattleStageManager::Instance()->GoToBattleSceneForTutorialBattle(
      battleId, TutorialOpening::MakeOpeningTroop());
}

engine::Sequence TutorialWindow::BeginOpeningBattle() {
  // The cover stays over the scene load and until the battle HUD is ready. The first step asks
  // for the battle's scene a frame later; a HUD of an earlier battle closes with the change
  // (the same window may open again for the next battle, initialized anew).
  engine::Ref<BattleMainWindow> earlier = BattleMainWindow::Current();
  SetActive(m_superBlock, true);
  co_await engine::next_frame();
  for (;;) {
    const BattleMainWindow* shown = earlier.get();
    // Waits until loading is over and the earlier HUD is gone or no longer initialized; without
    // this the next loop could take the old HUD for the new one.
    if (!SceneLoading() && (shown == nullptr || !shown->IsInitializeUIEnd)) break;
    co_await engine::next_frame();
  }
  co_await engine::next_frame();
  for (;;) {
    BattleMainWindow* hud = BattleMainWindow::Current();
    if (hud && hud->IsInitializeUIEnd) break;
    co_await engine::next_frame();
  }
  if (!InGameController::IsQuitting()) {
    InGameController* controller = InGameController::Instance();
    controller->SetAuto(true);
    controller->SetGameSpeed(Battle::BattleSpeedType::FAST_X2);
  }
  if (BattleMainWindow* hud = BattleMainWindow::Current()) hud->HideTutorialUI(true, true);
  co_await engine::seconds(kOpeningCoverHold);

  engine::SceneObject* cover = m_superBlock.get();
  if (!cover) co_return;
  // The tween needs an image on the cover. Both parts are added when missing, and one that is
  // already there is reused.
  engine::Ref<engine::ui::Image> image = cover->get_component<engine::ui::Image>();
  if (!image) image = cover->add_component<engine::ui::Image>();
  TweenImageColor* tween = cover->get_component<TweenImageColor>();
  if (!tween) tween = cover->add_component<TweenImageColor>();
  tween->Init(engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.0f},
              kOpeningCoverFadeTime, false);
  co_await engine::seconds(kOpeningCoverWipeDelay);

  float fill = 1.0f;
  // The wipe runs from full to empty in about 1 / kOpeningCoverWipeSpeed seconds. The cover is
  // then switched off and kept, since BeginOpeningBattle raises it again for another opening.
  while (fill >= 0.0f) {
    if (engine::ui::Image* shown = image.get()) shown->fill_amount = fill;
    co_await engine::next_frame();
    fill -= kOpeningCoverWipeSpeed * FrameTime();
  }
  SetActive(m_superBlock, false);
}

engine::Sequence TutorialWindow::FinalBattleEndTutorial() {
  DravManager::Instance()->Log_Intro(true);
  if (!InGameController::IsQuitting())
    InGameController::Instance()->SetGameSpeed(Battle::BattleSpeedType::NORMAL);
  if (BattleMainWindow* hud = BattleMainWindow::Current()) hud->ShowUnitBattleStatusSlot(false);

  // The music fades out over a fifth of a second, set at the end of each frame.
  for (float volume = 1.0f; volume > 0.0f;) {
    volume -= kFinalMusicFadeSpeed * FrameTime();
    co_await engine::end_of_frame();
    if (!AudioManager::IsQuitting())
      AudioManager::Instance()->SetSoundVolume(TrackPlayType::BGM, std::max(volume, 0.0f));
  }
  if (!AudioManager::IsQuitting()) {
    AudioManager* audio = AudioManager::Instance();
    // The track's volume is at 0 after the fade, so it is set back to 1 for the next music. Stop
    // follows directly, so the old track is not left playing at full volume.
    audio->SetSoundVolume(TrackPlayType::BGM, 1.0f);
    audio->Stop(TrackPlayType::BGM);
    audio->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, kFinalSceneChangeSound, false, false,
                1.0f);
  }
  // The flash runs from transparent to white over the whole screen, and the wait below lasts as
  // long as the tween, so the scene change is asked for at full white.
  if (TweenImageColor* flash = m_flashBackEffect.get()) {
    flash->object().set_active(true);
    flash->object().set_last_sibling();
    flash->Init(engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
                kFinalFlashTime, false);
  }
  co_await engine::seconds(kFinalFlashTime);

  HideUI();
  // Does the clearing that EndTutorial skipped. ClearFlag does not touch m_openingSequence, so
  // this sequence survives its own call and goes on to the scene change.
  ClearAll();
  if (TutorialWindowHooks::GotoMainScene) TutorialWindowHooks::GotoMainScene();
  // The completion value goes out once, after the change to the lobby was asked for.
  TutorialManager::Instance()->EndTutorial(true);
  // The attribution events of the tutorial's completion and of a new character.
  AdjustManager::Instance()->Event_TutorialEnd();
}
