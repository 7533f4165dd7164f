#pragma once
// The race replay: a race the game server decided, shown from its record. The tracks lie as a
// diagonal tile map, row k and column j at (A.x (j - k), -A.y (j + k)) with A the tile size times
// the tile offset, decoration rows behind (rows -3 to -1) and in front (row P) of the P tracks.
// One runner stands on the first block of each track; after the start animation the runners move
// in the engine's fixed steps: a runner reaching a block takes over the block's speed phases and
// animation, its speed factor changes at fixed block intervals, and the last block finishes it
// with the animation and mark of its place in the record's order. When every runner is done the
// result popup opens. The camera follows the runner of the icon chosen; a VIP level may unlock
// the skip to the end. Leaving asks first once the race runs, enters the race anew and goes back
// to the race selection.
//
// The screen trusts the record no further than it must: each track plays its own blocks, a speed
// factor past the track's list is its last (1 without factors), a block kind the tables lack
// plays NORMAL's row, a block offset before the track's start is its first block, and a record
// without a track that has blocks shows that no race data exists.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "model/content/race/RunRaceResultData.h"
#include "screens/minigames/race/RaceCharacter.h"
#include "screens/minigames/race/RaceTile.h"
#include "screens/minigames/race/RaceViewEntity.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

namespace engine::anim {
class UiSkeleton;
struct EventData;
struct SkeletonData;
}  // namespace engine::anim

class RaceGamePopup : public PopupBase {
 public:
  // ---- Layout ----
  engine::Ref<engine::SceneObject> m_ScreenParent;  // the whole map, moved by the camera
  engine::Ref<engine::SceneObject> m_PlayerParent, m_BackParent, m_FrontParent, m_TileParent;
  engine::Ref<engine::SceneObject> m_ExitButton, m_SkipButton, m_ViewParent;
  engine::Ref<engine::anim::UiSkeleton> m_StartAnimation;
  std::vector<engine::Ref<RaceViewEntity>> m_liViewEntity;  // one icon per track
  engine::Ref<LocalizeString> m_Title;
  float m_fScreenView = 1.0f;
  engine::ui::Vec2 m_vecTileSize{305.0f, 270.0f};
  engine::ui::Vec2 m_vecTileOffset{0.45f, 0.268f};
  float m_fPlayerYOffset = 0.0f;

  // The pooled runner's and tile's templates are "UI/Race/" + their pool names, which the race
  // bundle's entries name.
  static constexpr const char* kTemplatePrefix = "UI/Race/";
  // The runner icons of the layout: one per track of the largest field.
  static constexpr int32_t kViewIcons = 6;

  // The start animation: its skeleton data's name in the UI skeleton bundle and its animation.
  static constexpr const char* kStartSkeletonName = "RaceStart_SkeletonData";
  static constexpr const char* kStartAnimationName = "start";
  // The start animation's skeleton data: from the installed source, else the UI skeleton bundle.
  static inline engine::Hook<std::shared_ptr<const engine::anim::SkeletonData>()>
      StartSkeletonSource{"RaceGamePopup::StartSkeletonSource"};

  // ---- State ----
  Shared<RunRaceResultData> resultData;
  std::vector<engine::Ref<RaceCharacter>> liRunCharacter;  // in track order
  std::vector<engine::Ref<RaceTile>> liDecorateTile;
  std::map<int32_t, std::vector<engine::Ref<RaceTile>>> dicRunTileList;  // by track, block order
  int32_t nCurrentPlayer = 0;  // the track the camera follows
  bool bIsInitialized = false;
  bool bIsGameStart = false;
  bool bIsGameComplete = false;
  float fMovePlayerSpeed = 0.0f;
  int32_t nSplitAccelInterval = 0;

  // Sets the screen up for a record and starts the start animation; none shows the no-data box,
  // which leaves the screen.
  void InitializeGame(Shared<RunRaceResultData> data);
  // The back key and the exit button: ignored before the start; then asks, and on yes enters the
  // race anew (Race/Enter) and leaves.
  void OnExit() override;
  // Leaves without asking: the lobby music and the race selection.
  void OnUnconditionallyExit();
  // Every runner onto its last block: each finishes in the next step.
  void OnClickSkip();
  // The screen's physics step of dt seconds, the engine's fixed step: the camera, and once the
  // race runs, the result popup when every runner is done, then each running runner's step.
  void PhysicsStep(float dt);
  // One physics step of one runner: at most one block entered, the run, the finish check.
  void MovePlayerLogic(RaceCharacter* character, float fTime);
  // The camera follows the runner of track nIndex.
  void SetViewEntity(int32_t nIndex);
  void MoveCamera();

  int32_t GetMaxPlayers() const;
  void SetActiveViewGroup(bool enable);
  void SetActiveSkipButton(bool enable);

  // Positions in the map's plane: a block's (the first, the last, block `index`, clamped to the
  // track) raised by the runner's height, and a runner's own.
  engine::Vec3 GetFirstBlockPos(const RaceCharacter& player) const;
  engine::Vec3 GetLastBlockPos(const RaceCharacter& player) const;
  engine::Vec3 GetBlockPos(const RaceCharacter& player, int32_t index) const;
  engine::Vec3 GetPlayerPos(const RaceCharacter& player) const;
  engine::Vec3 GetFirstBlockPos(int32_t track) const;
  engine::Vec3 GetLastBlockPos(int32_t track) const;
  engine::Vec3 GetBlockPos(int32_t track, int32_t index) const;
  engine::Vec3 GetPlayerPos(int32_t track) const;
  engine::ui::Vec2 GetOffsetSize() const;
  engine::Vec3 GetOffset() const;

  // The runner of a track; none when the track has none.
  RaceCharacter* FindRunner(int32_t track) const;

  // Registers the window class, its template and the pooled runner's and tile's templates.
  static void Register();

 protected:
  void on_fixed_update() override;

 private:
  void Release();
  void SetupMapping();
  RaceTile* TakeTile(engine::SceneObject* parent, int32_t row, int32_t column);
  void StartAnimation();
  void OnStartEvent(const engine::anim::EventData& event);
  void OnStartComplete();
  void StartRace();
  void ShowNoData();
  void ShowResult();
  // The unit shown for a track: Unit's entry, unit 1 for one below 1 or none.
  int32_t UnitOf(int32_t track) const;
  // Track t's blocks in the record, none when it has no entry.
  const std::vector<RaceTileType>* BlocksOf(int32_t track) const;
};
