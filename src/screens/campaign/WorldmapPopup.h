#pragma once
// The campaign's world map: one chapter point per chapter along a path, a cover over every
// chapter not yet reached that dissolves when the player gets there, the other players' markers
// at the chapters they stand in, the two difficulty buttons and the world boss marker. The map
// is dragged with one finger and pinch-zoomed with two. A chapter point opens the chapter story
// popup, through which the next chapter is entered; the map then closes itself.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/skills/fx/ShaderChanger.h"
#include "content/campaign/StageManager.h"
#include "core/PathGroup.h"
#include "engine/anim/skeleton.h"
#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "screens/campaign/CampainMainWindow.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

// One chapter on the world map: its flag, its number and name, the own mark on the chapter on
// show and the other players' markers.
class ChapterPoint : public engine::Component {
 public:
  engine::Ref<engine::anim::UiSkeleton> m_FlagSkeleton;
  engine::Ref<LocalizeString> m_ChapterName;
  engine::Ref<engine::ui::RectTransform> m_NameParent;
  engine::Ref<engine::SceneObject> m_MyPosition;
  engine::Ref<engine::SceneObject> m_FriendParent;
  std::vector<engine::Ref<PlayerMapPosition>> m_FriendPosition;
  int32_t m_nChapterID = 0;
  PlayerMapPosition::PlayerList m_liPlayerInfo;
  engine::Ref<engine::ui::RectTransform> m_PointRect;
  bool IsAnimation = false;
  // The animation the flag was last set to ("idle_clear", "idle_enemy" or "clearing").
  std::string m_AnimationName;

  // Chapter `chapter` with the map's current chapter `current`.
  void InitalizePoint(int32_t chapter, int32_t current);
  // The flag plays "clearing"; IsAnimation holds until it completes (at once without its data).
  void StartClearEvent();
  // Opens the chapter story popup of the point's chapter.
  void OnClick();
  void SetActiveFriends(bool active);

 private:
  engine::ScopedConnection m_ClearDone;
};

// The cover over a chapter not yet reached; its dissolve ratio is 1 whole, 0 gone.
class WorldMapCloser : public engine::Component {
 public:
  static constexpr float kDissolveSpeed = 1.0f;

  int32_t m_nChapterIndex = 0;
  engine::Ref<engine::ui::Image> m_ParentImage;
  engine::Ref<ShaderChanger_Dissolve> m_Dissolve;
  // The ratio last given to the dissolve material.
  float m_fDissolveRatio = 1.0f;

  // The cover shows above the current chapter and is transparent otherwise; the dissolve is
  // whole again.
  void InitializeObject(int32_t currentChapter);
  // Dissolves the cover from whole over 1 / speed seconds; `done` runs once it is gone.
  void SetDissolve(std::function<void()> done);

 protected:
  void on_create() override;

 private:
  void SetRatio(float ratio);
  engine::Sequence CoDissolve(std::function<void()> done);
};

class WorldmapPopup : public PopupBase {
 public:
  engine::Ref<PathMaker> m_WorldMapPath;
  engine::Ref<engine::ui::ScrollRect> m_ScrollRect;
  engine::Ref<engine::ui::LayoutElement> m_GridLayoutGroup;
  engine::Ref<engine::ui::RectTransform> m_worldBoss;
  engine::Ref<AtlasImage> m_worldFrame, m_worldTitleFrame, m_normalIcon, m_normalFrame, m_hardIcon,
      m_hardFrame;
  std::vector<engine::Ref<ChapterPoint>> m_liChapterPoint;
  std::map<int32_t, engine::Ref<WorldMapCloser>> m_dicChapterCloser;
  engine::SequenceSlot m_ieRefreshPosition;
  int32_t m_nViewChapter = 0;
  bool m_bIsPlayAnimation = false;
  SharedList<PathData> m_worldMapData;
  engine::ui::Vec2 m_vecFirStartPosition, m_vecFirEndPosition, m_vecSecStartPosition,
      m_vecSecEndPosition;
  float m_fStartDistance = 0, m_fEndDistance = 0, m_fFactor = 0;
  bool m_bIsTouch = false;
  engine::ui::Vec2 m_vecTouchPosition, m_vecViewPosition;

  // Shows the map on the front layer and initializes it; none without its template.
  static WorldmapPopup* Open(bool isNextChapter, bool isWorldBoss);
  // The lobby's battle button: (IsAnotherChapter, false); its world-map button and a quest's
  // navigation: (IsAnotherChapter, true); the return from a world boss battle: (false, true).
  void InitializePopup(bool isNextChapter, bool isWorldBoss);
  // 0 normal, 1 hard; refused during the chapter change and for the difficulty played.
  void OnClickDiffMode(int32_t difficult);
  void OnExit() override;

  // The chapter the map works with: the chapter on show during the chapter change, else the
  // progress chapter.
  int32_t CurrentChapter() const;
  engine::ui::Vec2 ContentScale() const;

  // Refreshes the lobby's battle button; installed by the lobby, nothing until then.
  static inline engine::Hook<void()> RefreshBattleButton{"WorldmapPopup::RefreshBattleButton"};
  // Whether the world boss is out (WorldBossManager::IsEmergence); false until installed.
  static inline engine::Hook<bool()> IsWorldBossOut{"WorldmapPopup::IsWorldBossOut"};

  // The template "UI/Popup/WorldmapPopup" with its chapter point template, and the window class.
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
  void on_update() override;

 private:
  void CreateMapPath();
  void RegisterClosers();
  void SetWorldMap();
  void RefreshChapterCloser();
  void SetScrollPosition(int32_t chapter);
  engine::Sequence CoScrollPosition(int32_t index);
  engine::Sequence CoWorldBossPosition();
  void MoveScrollPosition(int32_t index);
  void CentreOn(engine::ui::Vec2 anchored);
  void SetLook(StageDifficult difficult);
  void HandlerNextChapter();
  void SetScale(engine::ui::Vec2 scale);

  std::vector<engine::Ref<ChapterPoint>> m_FreePoints;
};
