#pragma once
// The lobby's campaign menu: the map of the chapter on show with one stage point per stage along
// its path, the player's own marker on the stage to fight next, the other players' markers on the
// stages they stand on, and the clear animation that moves the player on after a won battle. The
// markers and the path are shared with the world map.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "core/PathGroup.h"
#include "engine/anim/skeleton.h"
#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "model/PlayerProfileInfo.h"
#include "model/define/PlayerRecords.h"
#include "tables/rows/StageTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

// The points of a map path: the container of the map's path points (the engine has no 2D edge
// collider, so the points are kept as they are).
class PathMaker : public engine::Component {
 public:
  std::vector<engine::ui::Vec2> m_Path;

  // The points become the (X, Y) of the list, in order; a missing list changes nothing.
  void SetPath(const SharedList<PathData>& path);
  int32_t GetPathCount() const { return static_cast<int32_t>(m_Path.size()); }
  int32_t GetLastIndex() const { return GetPathCount() - 1; }
  // The point at the index; the zero vector outside the points.
  engine::ui::Vec2 GetPoint(int32_t index) const;
};

// A player's marker on a stage point or a chapter point.
class PlayerMapPosition : public engine::Component {
 public:
  enum class PlayerMapType : int32_t { NONE = 0, STAGE = 1, CHAPTER = 2 };
  enum class PlayerType : int32_t { PLAYER = 0, FRIEND = 1 };
  using PlayerList = SharedList<Shared<ZKShare::Define::SPlayer>>;

  // The players popup of a stage or a chapter (StageCurrentUserPopup); installed by that popup,
  // nothing until then.
  static inline engine::Hook<void(PlayerMapType kind, PlayerList players)> ShowPlayersPopup{
      "PlayerMapPosition::ShowPlayersPopup"};

  engine::Ref<AtlasImage> m_Arrow;
  engine::Ref<engine::SceneObject> m_Effect;
  engine::Ref<engine::SceneObject> m_Sword;
  // The profile slot: the player shown and how (the local player for the own marker); a tap on it
  // calls CallbackOnClickProfile.
  engine::Ref<engine::SceneObject> m_ProfileSlot;
  PlayerProfileType m_ProfileKind = PlayerProfileType::NONE;
  PlayerMapType m_eMapType = PlayerMapType::NONE;
  PlayerType m_ePlayerType = PlayerType::PLAYER;
  int32_t m_nChapterID = 0;
  Shared<const TableData::TableData_Stage> m_StageInfo;
  Shared<ZKShare::Define::SPlayer> m_PlayerInfo;

  // The own marker on a stage.
  void Init(Shared<const TableData::TableData_Stage> stage);
  // Another player on a stage.
  void Init(Shared<const TableData::TableData_Stage> stage,
            Shared<ZKShare::Define::SPlayer> player);
  // Another player on a chapter of the world map.
  void Init(int32_t chapter, Shared<ZKShare::Define::SPlayer> player);
  // A chapter marker opens the chapter's players, another player's stage marker the stage's
  // players; the own marker on the current stage opens a boss stage's popup or starts the battle.
  void CallbackOnClickProfile();

 private:
  void SetLook(PlayerMapType map, PlayerType player, PlayerProfileType kind);
};

// A player's marker object under the parent: its arrow, effect, sword and profile button.
PlayerMapPosition* BuildPlayerMarker(engine::SceneObject& parent, const char* name);
// The parent "Friends" of the other players' marker slots under a point, the slots appended.
engine::SceneObject* BuildFriendMarkers(engine::SceneObject& point,
                                        std::vector<engine::Ref<PlayerMapPosition>>& slots);

// One stage on the campaign map: its point (a boss stage's flag), its name and the markers.
class StagePoint : public engine::Component {
 public:
  engine::Ref<engine::anim::UiSkeleton> m_StageSkeleton;
  engine::Ref<engine::anim::UiSkeleton> m_FlagSkeleton;
  engine::Ref<engine::SceneObject> m_StageNameParent;
  engine::Ref<LocalizeString> m_StageName;
  engine::Ref<PlayerMapPosition> m_MyPosition;
  engine::Ref<engine::SceneObject> m_FriendParent;
  std::vector<engine::Ref<PlayerMapPosition>> m_FriendPosition;
  Battle::StageBattleType m_eStageType = Battle::StageBattleType::NORMAL;
  Shared<const TableData::TableData_Stage> m_StageInfo;
  PlayerMapPosition::PlayerList m_liPlayerInfo;
  bool m_bIsClear = false;
  bool m_bIsBoss = false;
  bool m_bIsStory = false;
  int32_t m_nCurrentStage = 0;
  engine::Ref<engine::ui::RectTransform> m_PointRect;
  engine::Ref<engine::anim::UiSkeleton> m_ParentSkeleton;
  bool IsAnimation = false;
  // The animation the visible skeleton was last set to ("idle", "idle_clear", "clearing", ...)
  // and its time scale (0: held on its first frame).
  std::string m_AnimationName;
  float m_AnimationTimeScale = 0.0f;

  // Stage `stage` of chapter `chapter`, with the window's current stage `current`.
  void InitalizePoint(int32_t chapter, int32_t stage, int32_t current);
  // The name and the own marker on the current stage, the other players' markers elsewhere.
  void SetViewPosition();
  // The visible skeleton plays "clearing"; IsAnimation holds until it completes (at once without
  // the skeleton's data).
  void StartClearEvent();
  // A stage not yet won that shows its information opens the stage popup.
  void OnClick();
  bool IsCurrentStage() const;

 private:
  void SetSekelton(engine::anim::UiSkeleton* skeleton, const char* dataName,
                   const std::string& animation, float timeScale);
  engine::SequenceHandle m_SkeletonSetup;
  engine::ScopedConnection m_ClearDone;
};

class CampainMainWindow : public PopupBase {
 public:
  // Queues the directing sequence into the load pipeline (BeginPush, a directing task, EndPush
  // with LoadPage_DirectingProcessNotFinishEvent); false while the pipeline is busy. Start-up
  // installs it; without it nothing is queued.
  static inline engine::Hook<bool(std::function<engine::Sequence()>)> PushDirecting{
      "CampainMainWindow::PushDirecting"};
  // Whether the level-up popup is shown and the image-banner popup is not: the directing waits
  // while it holds. Installed by the level-up popup; without it nothing is waited for.
  static inline engine::Hook<bool()> LevelUpPopupShown{"CampainMainWindow::LevelUpPopupShown"};
  // Raised when a clear animation has ended.
  static inline engine::Signal<> OnAnimationEndEvent;

  engine::Ref<AtlasImage> m_ImageBackground;
  engine::Ref<AtlasImage> m_ImageBottomground;
  engine::Ref<PathMaker> m_cPathBackground;
  engine::Ref<engine::ui::RectTransform> IdleSpawnTrans;
  SharedList<PathData> m_liPathData;
  std::vector<Shared<const TableData::TableData_Stage>> m_liStageData;
  std::vector<engine::Ref<StagePoint>> m_liStagePointList;
  int32_t m_nCurrentMapIndex = 0;
  int32_t m_nCurrentStage = 0;
  bool m_bIsPlayingAnimation = false;

  // Current stage: the last stage joined when there is one, else the progress stage; the map of
  // the chapter on show is built.
  void InitalizeCampain();
  // The clear animation, when the progress stage differs from the window's current stage.
  void StartDirectingProcess();
  void ChangeCurrentMap(int32_t mapIndex);
  void SetStagePoint();
  engine::ui::Vec2 GetAnchoredPosition() const;
  float GetAnchoredPositionY() const;
  void OnExit() override;

  static void Register();

 protected:
  void OnCreate() override;
  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override;

 private:
  void SetMapSprite(int32_t mapIndex);
  void RefreshCampaign();
  void RefreshMarkers();
  // The directing sequence run by the load pipeline: the level-up popup, then the stage animation.
  static engine::Sequence CoDirecting(engine::Ref<CampainMainWindow> window, int32_t before);
  engine::Sequence CoStageAnimation(int32_t before, int32_t now);
  StagePoint* TakePoint();
  void Subscribe(bool on);

  // Points made for earlier builds, reused before a new one is made.
  std::vector<engine::Ref<StagePoint>> m_FreePoints;
  bool m_bStageAnimationDone = true;
};
