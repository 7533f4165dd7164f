#pragma once
// The one window of the labyrinth scene: the isometric board of the manager's course, which the
// player scrolls and pinch-zooms, the hero on his square walking square by square with the camera
// half a step ahead, the enemy on a battle square, the step numbers to the next boss, the title,
// the boss counter and the reset countdown whose expiry sends the player back to the lobby. While
// anything moves the window is busy and ignores the board's input and the back key.
//
// Square views are made only when a course outgrows them and are kept for later floors; the board
// reads only the manager. The turn flow (dice, landing effects, auto mode, the floor's effects and
// the buttons around the board) drives the walk through the handlers of the manager's events.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/dungeon/labyrinth/DefineMaze.h"
#include "content/dungeon/labyrinth/MazeHooks.h"
#include "engine/anim/skeleton.h"
#include "engine/core/hook.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "screens/dungeon/labyrinth/MazeDice.h"
#include "screens/dungeon/labyrinth/MazeItemNotify.h"
#include "screens/dungeon/labyrinth/MazeTileObject.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/TweenComponent.h"
#include "ui/windows/GuiBase.h"

class ParticleBase;

// What the board asks of the scene router above the screens, installed by start-up; unset, the
// scene counts as the labyrinth's, nothing loads, and the lobby is not reached.
struct MazeSceneHooks {
  static inline engine::Hook<void()> GotoMainScene{"MazeSceneHooks::GotoMainScene"};
  static inline engine::Hook<std::string()> CurrentSceneName{"MazeSceneHooks::CurrentSceneName"};
  static inline engine::Hook<bool()> IsLoading{"MazeSceneHooks::IsLoading"};
  // The content shops' entry request (the shop's manager lives with its screens): the callback
  // runs on its reply; unset, at once.
  static inline engine::Hook<void(std::function<void()>)> SendShopEnter{
      "MazeSceneHooks::SendShopEnter"};
};

class MazeWindow : public GuiBase {
 public:
  enum class MAZE_PARTICLE : int32_t { HEAL = 0, REVIVE = 1, WIN = 2, NULL_ = 3 };

  static constexpr int32_t ZOOM_FINGER_COUNT = 2;
  // The pinch: zoom change per unit of finger distance and second.
  static constexpr float kPinchRate = 0.05f;
  // The camera stands this far (times the zoom) below a square.
  static constexpr float kCameraDrop = 250.0f;
  // A step number stands this far above its square.
  static constexpr float kNumberHeight = 175.0f;
  static constexpr float kNumberFade = 0.25f;
  // The hop's arc.
  static constexpr engine::Vec3 kJump{80.0f, 80.0f, 0.0f};
  static constexpr float kRunTimeScale = 0.5f;
  static constexpr engine::Color kFastColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr const char* kSceneName = "Maze";
  static constexpr const char* kFightSkeleton = "fight_SkeletonData";
  // The popups of the turn, opened by their window keys.
  static constexpr const char* kBattlePopup = "MazeBattleInfomationPopup";
  static constexpr const char* kMatePopup = "MazeMatePopup";
  static constexpr const char* kSelectDicePopup = "MazeSelectDicePopup";
  static constexpr const char* kPerfumePopup = "MazePerfumePopup";
  static constexpr const char* kHeroListPopup = "MazeHeroListPopup";
  static constexpr const char* kBossInfoPopup = "MazeBossInfoPopup";
  static constexpr const char* kShopPopup = "ContentShopPopup";
  static constexpr const char* kWindowName = "MazeWindow";

  // ---- Set on the template ----
  engine::Ref<LocalizeString> m_titleText;
  engine::Ref<LocalizeString> m_mazeResetText;
  engine::Ref<LocalizeString> m_bossLeftCountText;
  engine::Ref<engine::ui::ScrollRect> m_mazeScrollRect;
  engine::Ref<TweenImageColor> m_fadeTween;
  engine::Ref<engine::SceneObject> m_mazeParent;
  engine::Ref<engine::SceneObject> m_mazeCamera;
  std::array<engine::Ref<ParticleBase>, 3> m_mazeParticles;
  engine::Ref<engine::SceneObject> m_tileParticleParent;
  std::vector<engine::Ref<LocalizeString>> m_tileNumbers;
  engine::Ref<engine::ui::CanvasGroup> m_tileNumberParent;
  engine::Ref<engine::SceneObject> m_tileObjectParent;
  // The registered templates of a square view and of the flags on BATTLE and FINISH squares.
  std::string m_mazeTileTemplate;
  std::string m_enemyFlagTemplate;
  std::string m_bossFlagTemplate;
  engine::Ref<engine::SceneObject> m_heroParent;
  engine::Ref<engine::anim::UiSkeleton> m_heroCharacter;
  engine::Ref<engine::anim::UiSkeleton> m_effectSkeleton;
  engine::Ref<engine::SceneObject> m_enemyParent;
  engine::Ref<engine::anim::UiSkeleton> m_enemyCharacter;
  engine::Ref<engine::SceneObject> m_mazeClearObject;
  engine::Ref<ParticleBase> m_mazeClearParticle;
  engine::Ref<MazeDiceSkeletonEffect> m_mazeDiceSkeletonEffect;
  engine::Ref<MazeDiceImageEffect> m_mazeDiceImageEffect;
  engine::Ref<MazeItemNotify> m_mazeItemEffect;
  engine::Ref<AtlasImage> m_perfumeButtonIcon;
  engine::Ref<AtlasImage> m_heroButtonIcon;
  engine::Ref<AtlasImage> m_selectDiceButtonIcon;
  float m_fastValue = 0.75f;
  engine::Ref<AtlasImage> m_fastImage;
  engine::Ref<engine::SceneObject> m_fastObject;
  engine::Ref<MazeDiceGroup> m_diceGroup;

  // ---- State ----
  std::function<void()> m_onCharacterAnimEndCallback;
  std::vector<engine::Ref<MazeTileObject>> m_mazeTileList;
  // The bounds of the squares' positions: x min, y min, width, height.
  engine::ui::Rect m_minmax{};
  engine::Vec3 m_heroLeftLook{1, 1, 1};
  engine::Vec3 m_heroRightLook{-1, 1, 1};
  bool m_waitDice = false;
  float m_zoomValue = 1.0f;
  bool m_fast = false;
  bool m_isSlime = false;
  engine::SequenceSlot m_refreshSequence, m_timerSequence, m_autoSequence;

  // ---- Class-wide events ----
  static inline engine::Signal<>& OnEndFinishEffect = MazeHooks::OnEndFinishEffect;
  static inline engine::Signal<> OnRequestEscape;
  static inline engine::Signal<> OnResetIcon;

  // ---- Board and views ----
  void InitMaze();
  void ClearMaze();
  void CreateMaze();
  void SortTiles();
  void UpdateSortObjects();
  void SetScrollRectField();
  void UpdateMinMaxWindowSize(engine::Vec3 checker);
  // Where square `index` rests on the board (the last view past the views).
  engine::Vec3 GetTileLocalPosition(int32_t index) const;
  engine::Vec3 GetTileLocalPositionToCamera(int32_t index) const;
  void UpdateZoom();
  void UpdateTitle();
  void UpdateBossLeftStep(int32_t currentStep);
  int32_t GetLeftStep(int32_t currentStep) const;
  void UpdateTileNumber(bool enable);
  void UpdateCloseRoute();
  void UpdateFastIcon();
  void UpdateMazeResetTime();
  void StartRefreshTimer();
  void UpdateHeroCharacter();
  void UpdateCharacterAnim(engine::anim::UiSkeleton* target, const std::string& animName,
                           bool isLoop, float timeScale);
  void UpdateHeroLook(const MazeTileObject& destTile);
  void UpdateEnemyCharacter(int32_t tableid, int32_t grade);
  void ShowEnemyCharacter(int32_t tableId, int32_t grade);
  void HideEnemyCharacter();
  void HideEffectSkeleton();
  void HideParticles();
  void HideClearEffect();
  void ShowClearEffect();
  void StandHeroTileDonw();
  void WaitDiceStart(bool disableTileNumber);
  void WaitDiceEnd();
  bool IsWaitDice() const { return m_waitDice; }
  // The square view of an index, or none.
  MazeTileObject* TileAt(int32_t index) const;
  int32_t ViewCount() const { return static_cast<int32_t>(m_mazeTileList.size()); }

  // The countdown's key and parameters for the seconds left: above 60 s the days, hours and
  // minutes, each at least two digits; otherwise the seconds (0 when negative) with two decimals.
  static std::pair<std::string, std::vector<std::string>> ResetTimeText(double secondsLeft);
  // The seconds until the manager's next reset, by the server clock.
  static double SecondsToReset();

  // ---- Sequences ----
  engine::Sequence CoFastMoveCamera(engine::Vec3 dest, float moveTime);
  engine::Sequence CoSmoothMoveCamera(int32_t startIndex, int32_t endIndex, float moveTime);
  engine::Sequence CoMoveHero(int32_t oldIndex, int32_t newIndex);
  engine::Sequence CoJumpMoveHero(int32_t startIndex, int32_t endIndex, float moveTime);
  // Where a hop from start to target puts the hero at progress t: the straight line plus the arc
  // J = (80, 80), its x negated unless the target lies right of the start, rising to t = 0.5 and
  // falling after; exactly the target from t = 1, z always 0.
  static engine::Vec3 HopPosition(engine::Vec3 start, engine::Vec3 target, float t);
  // Starts the walk from square oldIndex to newIndex.
  void MoveHero(int32_t oldIndex, int32_t newIndex);
  // The walk's move time per square: WALK_TILE_MOVE_TIME, times m_fastValue in fast mode.
  float MoveTime() const;

  // ---- Input ----
  void HandleCharacterAnimComplete();
  void HandleRequestEscape();
  void OnClickExit();
  // The pinch of the current frame (nothing while busy).
  void UpdateInput();

  // ---- Turn ----
  // The hero's square is unsettled: its landing runs again (with a toast on a battle or finish
  // square) and true; false when settled.
  bool CheckAndUpdateLeftWork();
  // The roll button: nothing while busy or unsettled; a toast while dice are held or when
  // cleared; else busy, 0.1 s, Maze/Roll.
  void OnClickRandomDice();
  // The chosen-die button: the dice selection popup, unless busy, unsettled or cleared.
  void OnClickSelectDice();
  // A tap on a held die: the move by it, unless busy or unsettled.
  void HandleFreeDiceSelect(int32_t diceNumber);
  // The manager moved the hero by a held die (the choice display and walk) or a bought one.
  void HandleDiceResponse(int32_t diceNumber);
  void HandleDiceResponseCash(int32_t diceNumber);
  void PlayDiceSkeleton(int32_t diceNumber);
  // PASS outlines on the squares after start and before end, DEST on end.
  void UpdateRouteTileOutline(int32_t startIndex, int32_t endIndex);
  engine::Sequence CoRandomRollDice();
  engine::Sequence CoChoiceDice(int32_t selectNumber);

  // ---- Landing ----
  void HandleShowEffect(TILE_TYPE tileType);
  void HandleCharacterAnimEndBattle();
  void UpdateEffectAnim(const std::string& key, const std::string& animName, float timeScale);
  void HandleEffectSkeletonComplete();
  void HandleRandomReward();
  engine::Sequence CoPlayParticle(MAZE_PARTICLE mazeParticle);

  // ---- Board sequences ----
  void HandleNewCreateMaze();
  engine::Sequence CoCheckShowTilePopup();
  engine::Sequence CoPlayEnterEffect();
  engine::Sequence CoPlayEnterTheStage();
  engine::Sequence CoAwakeMazeEffectTile();
  engine::Sequence CoPlayFinishEffect();
  engine::Sequence CoShowFade(float fadeOutTime, float fadeInTime);
  // The wait before square i (from 1) of the appear effect: 0.08 s, 0.01 less after each tenth
  // square, never below 0.04.
  static float AwakeInterval(int32_t square);

  // ---- Auto mode ----
  void OnClickAuto();
  engine::Sequence CoAuto();

  // ---- Buttons ----
  void OnClickPerfume();
  void OnClickHero();
  void OnClickHeroCharacter();
  void OnClickBossInfo();
  void OnClickMazeShop();
  void OnClickHelp();
  void OnClickFastToggle();
  void OnClickHideClearEffect();
  void HandleButtonIconReset();

  void OnExit() override;
  static void Register();

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override;
  void OnDelete() override { DeleteEvent(); }
  void on_update() override { UpdateInput(); }

 private:
  void BindEvent();
  void DeleteEvent();
  void SetScrolling(bool enable);
  void SetHeroLocalPosition(engine::Vec3 p);
  void GotoLobby();
  void RefillDiceRow();
  void FadeOutFlags(int32_t startIndex, int32_t endIndex);
  // The first enemy of the manager's list on a battle or finish square the hero reached.
  void ShowLandingEnemy();
  void SetBoardShown(bool shown);
  void SetHeroAlpha(float alpha);
  engine::Sequence CoRefreshTimer();
  engine::Sequence CoResetTimeRefresher();
  engine::Sequence CoSortObjectsNextFrame();

  std::string m_resetKey;
  std::vector<std::string> m_resetParams;
  engine::tween::Tween m_numberFade, m_enemyFade;
  engine::SequenceSlot m_cameraSequence, m_heroSequence, m_jumpSequence, m_sortSequence;
  engine::SequenceSlot m_turnSequence, m_boardSequence, m_awakeSequence, m_finishSequence;
  engine::SequenceSlot m_fadeSequence, m_tilePopupSequence;
  engine::tween::Tween m_heroFade;
  bool m_heroAnimSubscribed = false;
};
