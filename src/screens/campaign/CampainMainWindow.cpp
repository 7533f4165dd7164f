/*
 * Builds the campaign map from a chapter's path points and plays the clear of a finished stage
 * before the player's marker moves on. Entering requests the players; the reply builds the points
 * and lets StartDirectingProcess compare the window's stage with the progress stage. When they
 * differ, CoDirecting runs in the load pipeline and starts CoStageAnimation on the window, and the
 * two meet through m_bStageAnimationDone. Stage numbers count from 1 and the point list from 0, so
 * stage 5 is the point at index 4. Points are recycled between builds, so InitalizePoint must
 * reset what an earlier stage left.
 */
#include "screens/campaign/CampainMainWindow.h"

#include <string>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "content/campaign/StageManager.h"
#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/campaign/StageCurrentUserPopup.h"
#include "screens/campaign/StageInformationPopup.h"
#include "screens/friends/FriendPopup.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using Battle::StageBattleType;
using PlayerMapType = PlayerMapPosition::PlayerMapType;
using PlayerType = PlayerMapPosition::PlayerType;

using CampaignScreens::SetActive;
using CampaignScreens::Stages;

// The callers pass different fallbacks, NONE for a tap and NORMAL for a point's look. Neither is
// BOSS, so the fallback itself cannot turn a stage into a boss stage.
StageBattleType TypeOf(const TableData::TableData_Stage& row, StageBattleType fallback) {
  return Utils::ParseEnum(row.Type, fallback);
}

// The stage the progress names is this one: its number is the progress stage and the campaign
// is not in another chapter.
bool IsProgressStage(int32_t stage) {
  // Asks the manager, not the window. While the clear from stage 4 to stage 5 is pending, the own
  // marker still stands on 4 but this already holds for 5 alone.
  return stage == Stages().GetCurrentStageNumber() && !Stages().IsAnotherChapter();
}

void OpenStagePopup(int32_t chapter, int32_t stage) {
  // Tested before Instance(), which must not be asked for while the client quits. Show can also
  // give no popup, and then nothing is initialised.
  if (GuiManager::IsQuitting()) return;
  if (auto* popup = GuiManager::Instance()->Show<StageInformationPopup>(
          GuiManager::ELayerType::Front, true)) {
    popup->InitView(chapter, stage);
  }
}

}  // namespace

// ---- PathMaker ----------------------------------------------------------------------------------

void PathMaker::SetPath(const SharedList<PathData>& path) {
  if (!path) return;
  m_Path.clear();
  for (const PathData& p : *path) m_Path.push_back({p.X, p.Y});
}

// An empty path has GetLastIndex() == -1, so asking for its last point lands in the range check
// and gives the zero vector.
engine::ui::Vec2 PathMaker::GetPoint(int32_t index) const {
  if (index < 0 || index >= GetPathCount()) return {};
  return m_Path[static_cast<size_t>(index)];
}

// ---- PlayerMapPosition --------------------------------------------------------------------------

void PlayerMapPosition::SetLook(PlayerMapType map, PlayerType player, PlayerProfileType kind) {
  m_eMapType = map;
  m_ePlayerType = player;
  m_ProfileKind = kind;
  const bool own = player == PlayerType::PLAYER;
  SetActive(m_Effect, own);
  SetActive(m_Sword, own);
  const auto& arrows = DefineSpriteAtlas::ARROW;
  // Entry 1 is the own marker's arrow and entry 0 another player's. With fewer entries in the
  // table the arrow keeps the picture it had.
  const size_t entry = own ? 1 : 0;
  if (AtlasImage* arrow = m_Arrow.get(); arrow && entry < arrows.size()) {
    arrow->SetAtlas(AtlasType::UICOMMON, arrows[entry]);
  }
  // Set on every Init, as are the effect and the sword, so a marker that is initialised again
  // takes on its new role completely.
  const float scale = own ? 0.7f : 0.3f;
  transform().set_local_scale({scale, scale, scale});
}

void PlayerMapPosition::Init(Shared<const TableData::TableData_Stage> stage) {
  m_StageInfo = std::move(stage);
  // Cleared so that a marker used for another player before does not keep that player's record.
  m_PlayerInfo = nullptr;
  SetLook(PlayerMapType::STAGE, PlayerType::PLAYER, PlayerProfileType::HIDELEVELWITHSEX);
}

void PlayerMapPosition::Init(Shared<const TableData::TableData_Stage> stage,
                             Shared<ZKShare::Define::SPlayer> player) {
  m_StageInfo = std::move(stage);
  m_PlayerInfo = std::move(player);
  SetLook(PlayerMapType::STAGE, PlayerType::FRIEND, PlayerProfileType::HIDESEX);
}

// m_StageInfo is left as it was. CallbackOnClickProfile tests the map type first, so a stage from
// an earlier use is not read for a chapter marker.
void PlayerMapPosition::Init(int32_t chapter, Shared<ZKShare::Define::SPlayer> player) {
  m_nChapterID = chapter;
  m_PlayerInfo = std::move(player);
  SetLook(PlayerMapType::CHAPTER, PlayerType::FRIEND, PlayerProfileType::HIDELEVELWITHSEX);
}

void PlayerMapPosition::CallbackOnClickProfile() {
  StageManager& stages = Stages();
  const StageDifficult difficult = stages.GetCurrentDifficult();
  if (m_eMapType == PlayerMapType::CHAPTER) {
    // The players are looked up at the moment of the tap, for the difficulty in force then, and
    // not taken from the marker. Until the hook is installed the tap gives just the sound.
    if (ShowPlayersPopup)
      ShowPlayersPopup(m_eMapType, stages.FindCurrentChapterPlayer(difficult, m_nChapterID));
  } else if (m_eMapType == PlayerMapType::STAGE && m_StageInfo) {
    const TableData::TableData_Stage& row = *m_StageInfo;
    if (m_ePlayerType == PlayerType::FRIEND) {
      if (ShowPlayersPopup)
        ShowPlayersPopup(m_eMapType, stages.FindCurrentStagePlayer(difficult, row.MappiontName));
    } else if (IsProgressStage(row.StageID)) {
      // The own marker reacts on the progress stage alone; on another stage the tap falls through
      // to the sound. A boss stage goes through its information popup first, while other stages go
      // straight to battle.
      if (TypeOf(row, StageBattleType::NONE) == StageBattleType::BOSS) {
        OpenStagePopup(row.ChapterID, row.StageID);
      } else {
        // The marker holds the row that FindStage gave the point, whatever the difficulty. On hard
        // the battle needs the Index of the hard row with the same chapter and stage, so it is
        // looked up here.
        const int32_t battleID =
            stages.IsDifficultHard()
                ? StageManager::FindHardStage(row.ChapterID, row.StageID)->Index
                : row.Index;
        BattleStageManager::Instance()->GoToBattleSceneForStage(Battle::GameModeType::CAMPAIN,
                                                                battleID);
      }
    }
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

// ---- StagePoint ---------------------------------------------------------------------------------

void StagePoint::SetSekelton(engine::anim::UiSkeleton* skeleton, const char* dataName,
                             const std::string& animation, float timeScale) {
  if (!skeleton) return;
  // A setup still waiting for the end of the frame would otherwise start the earlier animation
  // over the one asked for now.
  stop_sequence(m_SkeletonSetup);
  m_AnimationName = animation;
  m_AnimationTimeScale = timeScale;
  // Captures nothing, so it converts to the plain function pointer that Setup::Run takes. The
  // tracks are cleared first so the new animation starts from an empty state, and the object is
  // shown last.
  auto apply = [](engine::anim::UiSkeleton* s, const std::string& name, float scale) {
    if (engine::anim::AnimationState* state = s->state()) {
      state->clear_tracks();
      s->set_animation(name, false);
    }
    s->time_scale = scale;
    s->object().set_active(true);
  };
  // First use of this skeleton: its data is loaded, and the object stays hidden until the
  // animation is applied at the end of the frame. Later calls find the data set and go on to the
  // comparison below.
  if (!skeleton->data) {
    // Image names from the tables are asset keys inside the bundle, never paths.
    auto asset = ResourceManager::Instance()->LoadAsset<engine::anim::SkeletonDataAsset>(
        AssetBundleType::SkeletonUI_01, dataName, {"asset"});
    if (!asset) return;  // a missing skeleton leaves the point empty
    skeleton->set_data_asset(asset.get());
    skeleton->initialize(true);
    skeleton->object().set_active(false);
    // No sequence is started on an inactive point. The data is already set by then, so the next
    // call applies the animation directly.
    if (!object().active_in_hierarchy()) return;
    struct Setup {
      // A static coroutine with its arguments by value: they are copied into its frame and outlive
      // this call, whereas a reference to the caller's string could dangle after the wait. The
      // skeleton is a Ref because it may be gone by the end of the frame.
      static engine::Sequence Run(engine::Ref<engine::anim::UiSkeleton> s, std::string name,
                                  float scale,
                                  void (*apply)(engine::anim::UiSkeleton*, const std::string&,
                                                float)) {
        co_await engine::end_of_frame();
        if (engine::anim::UiSkeleton* sk = s.get()) apply(sk, name, scale);
      }
    };
    m_SkeletonSetup = start(
        Setup::Run(engine::Ref<engine::anim::UiSkeleton>(skeleton), animation, timeScale, apply));
    return;
  }
  // Asking again for the animation already on the track does not restart it, so rebuilding the map
  // leaves such a point undisturbed.
  const engine::anim::AnimationData* current = skeleton->current();
  if (current && current->name == animation) return;
  apply(skeleton, animation, timeScale);
}

// Takes the point from any earlier stage to this one. The order matters: the visible skeleton is
// chosen first, its rect is scaled next, and SetViewPosition comes last because it measures that
// scaled rect.
void StagePoint::InitalizePoint(int32_t chapter, int32_t stage, int32_t current) {
  m_StageInfo = StageManager::FindStage(chapter, stage);
  const TableData::TableData_Stage& row = *m_StageInfo;
  m_nCurrentStage = current;
  m_eStageType = TypeOf(row, StageBattleType::NORMAL);
  m_bIsBoss = m_eStageType == StageBattleType::BOSS;
  // With current 5, stages 1 to 4 are clear and 5 onwards are not. When the campaign is in another
  // chapter, every stage of the map counts as clear.
  m_bIsClear = stage < current || Stages().IsAnotherChapter();
  m_bIsStory = row.InfoView;
  IsAnimation = false;

  SetActive(m_StageSkeleton, !m_bIsBoss);
  SetActive(m_FlagSkeleton, m_bIsBoss);
  m_ParentSkeleton = m_bIsBoss ? m_FlagSkeleton : m_StageSkeleton;
  engine::anim::UiSkeleton* visible = m_ParentSkeleton.get();
  m_PointRect = visible ? &engine::ui::rect_of(visible->object()) : nullptr;

  const char* data = m_bIsBoss ? "flage_SkeletonData" : "stage_SkeletonData";
  // A boss flag stays visible after its stage is cleared, in another pose. An ordinary cleared
  // stage hides its skeleton, and an open one holds "idle" still through time scale 0.
  if (m_bIsBoss) {
    SetSekelton(visible, data, m_bIsClear ? "idle_clear" : "idle_enemy", 0.0f);
  } else if (m_bIsClear) {
    m_AnimationName.clear();
    SetActive(m_StageSkeleton, false);
  } else {
    SetSekelton(visible, data, "idle", 0.0f);
  }
  // The chapter's last boss stands out.
  const float scale = m_bIsBoss ? (StageManager::IsMaxStage(chapter, stage) ? 0.9f : 0.7f) : 1.0f;
  if (engine::ui::RectTransform* rect = m_PointRect.get())
    rect->transform().set_local_scale({scale, scale, 0.0f});
  SetViewPosition();
}

bool StagePoint::IsCurrentStage() const {
  // Compares with the stage the window gave the point, which lags behind the progress stage until
  // the clear has played. IsProgressStage is the test against the manager.
  return m_StageInfo && m_StageInfo->StageID == m_nCurrentStage && !Stages().IsAnotherChapter();
}

// Can be called again without InitalizePoint, as RefreshMarkers does: it looks the players up anew
// and leaves the skeleton and its animation alone.
void StagePoint::SetViewPosition() {
  if (!m_StageInfo) return;
  const bool current = IsCurrentStage();
  SetActive(m_StageNameParent, current);
  SetActive(m_MyPosition, current);
  SetActive(m_FriendParent, !current);
  float height = 0.0f;
  if (const engine::ui::RectTransform* rect = m_PointRect.get()) {
    // The markers stand at the top of the visible skeleton. A flag rect 120 high at scale 0.7 puts
    // them at 84; with no rect they stay at 0.
    height = rect->rect().height * rect->transform().local_scale().y;
  }
  if (current) {
    if (LocalizeString* name = m_StageName.get()) name->SetCustomText(m_StageInfo->MappiontName);
    if (PlayerMapPosition* mine = m_MyPosition.get()) {
      engine::ui::rect_of(mine->object()).anchored_position = {0.0f, height};
      mine->Init(m_StageInfo);
    }
    return;
  }
  if (engine::SceneObject* parent = m_FriendParent.get())
    engine::ui::rect_of(*parent).anchored_position = {0.0f, height};
  m_liPlayerInfo =
      Stages().FindCurrentStagePlayer(Stages().GetCurrentDifficult(), m_StageInfo->MappiontName);
  // The list can be longer or shorter than the slots. With five players the three slots show the
  // first three; with one, the first slot is shown and the other two are hidden, which also clears
  // away players from an earlier stage.
  for (size_t i = 0; i < m_FriendPosition.size(); ++i) {
    PlayerMapPosition* slot = m_FriendPosition[i].get();
    if (!slot) continue;
    const bool shown = i < m_liPlayerInfo->size();
    slot->object().set_active(shown);
    if (shown) slot->Init(m_StageInfo, (*m_liPlayerInfo)[i]);
  }
}

// CoStageAnimation polls IsAnimation after this call, so each way out must end with the flag
// false, either here or in the completion callback.
void StagePoint::StartClearEvent() {
  IsAnimation = true;
  engine::anim::UiSkeleton* visible = m_ParentSkeleton.get();
  m_AnimationName = "clearing";
  m_AnimationTimeScale = 1.0f;
  if (!visible || !visible->data || !visible->set_animation("clearing", false)) {
    IsAnimation = false;  // nothing to play: the clear is over at once
    return;
  }
  // The idle poses hold the skeleton at time scale 0; without this "clearing" would not advance
  // and on_complete would not come.
  visible->time_scale = 1.0f;
  // The connection is kept in m_ClearDone and dropped on completion, so a later animation on the
  // recycled skeleton does not reach this callback. The point is held as a Ref since it may be
  // gone by then.
  m_ClearDone = visible->on_complete.add_scoped([self = engine::Ref<StagePoint>(this)] {
    if (StagePoint* p = self.get()) {
      p->IsAnimation = false;
      p->m_ClearDone = {};
    }
  });
}

void StagePoint::OnClick() {
  if (!m_StageInfo || m_bIsClear || !m_bIsStory) return;
  OpenStagePopup(m_StageInfo->ChapterID, m_StageInfo->StageID);
}

// ---- CampainMainWindow --------------------------------------------------------------------------

void CampainMainWindow::OnCreate() {
  // A first value and picture, so the chapter's background is in place before the reply requested
  // in OnEnter builds the points.
  m_nCurrentStage = Stages().GetCurrentStageNumber();
  SetMapSprite(Stages().GetCurrentViewChapter());
}

void CampainMainWindow::Subscribe(bool on) {
  // Removing first makes the call repeatable: entering again without leaving does not leave a
  // handler registered twice. Subscribe(false) is just this first half.
  OnAnimationEndEvent.remove(this, &CampainMainWindow::RefreshCampaign);
  OnAnimationEndEvent.remove(this, &CampainMainWindow::RefreshMarkers);
  StageManager::OnChangeCampaignEvent.remove(this, &CampainMainWindow::RefreshCampaign);
  FriendPopup::OnExitEvent.remove(this, &CampainMainWindow::RefreshMarkers);
  if (!on) return;
  StageManager::OnChangeCampaignEvent.add<&CampainMainWindow::RefreshCampaign>(this);
  // A friend added or removed in the friend popup shows on the map once the popup has closed.
  FriendPopup::OnExitEvent.add<&CampainMainWindow::RefreshMarkers>(this);
  OnAnimationEndEvent.add<&CampainMainWindow::RefreshCampaign>(this);
  OnAnimationEndEvent.add<&CampainMainWindow::RefreshMarkers>(this);
}

void CampainMainWindow::OnEnter() {
  m_bIsPlayingAnimation = false;
  Subscribe(true);
  // The build must come before the directing, because InitalizeCampain sets the m_nCurrentStage
  // that StartDirectingProcess compares. The reply may arrive after the window is gone, hence the
  // Ref.
  auto shown = [self = engine::Ref<CampainMainWindow>(this)] {
    if (CampainMainWindow* w = self.get()) {
      w->InitalizeCampain();
      w->StartDirectingProcess();
    }
  };
  if (Stages().IsDifficultHard()) {
    Stages().Send_HardCampaignBuddy(shown);
  } else {
    Stages().Send_CampaignBuddy(shown);
  }
}

void CampainMainWindow::OnLeave() {
  if (m_bIsPlayingAnimation) {
    // Cuts a running clear short. The sequences are stopped before SetStagePoint, because the
    // rebuild starts new skeleton setups that a later stop would end as well.
    stop_all_sequences();
    for (const auto& point : m_liStagePointList) {
      if (StagePoint* p = point.get()) p->stop_all_sequences();
    }
    // CoDirecting runs outside the window's sequences and is not stopped with them. This flag is
    // what lets its wait end now that CoStageAnimation can no longer set it.
    m_bStageAnimationDone = true;
    SetStagePoint();
    // Raised before Subscribe(false), so this window's own RefreshCampaign still receives it.
    OnAnimationEndEvent.raise();
    m_bIsPlayingAnimation = false;
  }
  Subscribe(false);
}

// The signal is static, so this drops every handler on it, not just this window's.
void CampainMainWindow::OnDelete() { OnAnimationEndEvent.clear(); }

void CampainMainWindow::OnExit() {
  if (!GuiManager::IsQuitting()) GuiManager::Instance()->ShowExitMessageBox();
}

void CampainMainWindow::InitalizeCampain() {
  StageManager& stages = Stages();
  // A LastJoinStage of 0 means none. With LastJoinStage 4 and progress 5 the map is built as it
  // was before the win, standing on 4, and the difference of one is what StartDirectingProcess
  // then animates.
  m_nCurrentStage =
      stages.LastJoinStage != 0 ? stages.LastJoinStage : stages.GetCurrentStageNumber();
  m_nCurrentMapIndex = stages.GetCurrentViewChapter();
  ChangeCurrentMap(m_nCurrentMapIndex);
}

void CampainMainWindow::SetMapSprite(int32_t mapIndex) {
  const std::string index = std::to_string(mapIndex);
  // The asset and the sprite inside it share one name, "Background_3" and "Bottomground_3" for
  // chapter 3. When either is not found the image keeps the sprite it had.
  for (auto [image, name] : {std::pair{m_ImageBackground.get(), "Background_" + index},
                             std::pair{m_ImageBottomground.get(), "Bottomground_" + index}}) {
    if (!image) continue;
    engine::Ref<engine::ui::SpriteAtlas> picture =
        ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(
            AssetBundleType::Texture_Main, name, {"png"});
    if (const engine::ui::SpriteAtlas* atlas = picture.get()) {
      if (engine::ui::Image* drawn = image->Parent()) {
        if (engine::ui::SpritePtr sprite = atlas->get_sprite(name))
          drawn->sprite = std::move(sprite);
      }
    }
    image->SetNativeSize();
  }
}

// The rows and the path must both be replaced before SetStagePoint reads them. The path decides
// how many points are made, and the rows limit which of them are shown. A chapter without rows
// leaves the list empty, so no ordinary point shows.
void CampainMainWindow::ChangeCurrentMap(int32_t mapIndex) {
  m_nCurrentMapIndex = mapIndex;
  SetMapSprite(mapIndex);
  m_liStageData.clear();
  if (const auto* rows = TableManager::FindStageList(mapIndex)) {
    m_liStageData.assign(rows->begin(), rows->end());
  }
  m_liPathData = GameDataManager::Instance()->GetMapPath(mapIndex);
  if (PathMaker* path = m_cPathBackground.get()) path->SetPath(m_liPathData);
  SetStagePoint();
}

namespace {

// The slots for other players on one point.
constexpr int32_t kFriendSlots = 3;

}  // namespace

PlayerMapPosition* BuildPlayerMarker(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, {0, 0}, {100, 100});
  auto* marker = o->add_component<PlayerMapPosition>();
  engine::SceneObject* arrow = PopupTemplates::Child(*o, "Arrow", {0, -60}, {40, 40});
  // The arrow takes no raycasts, so the profile button next to it is what receives a tap on the
  // marker.
  arrow->add_component<engine::ui::Image>()->raycast_target = false;
  marker->m_Arrow = arrow->add_component<AtlasImage>();
  marker->m_Effect = PopupTemplates::Child(*o, "Effect", {0, 0}, {120, 120});
  marker->m_Sword = PopupTemplates::Child(*o, "Sword", {40, 40}, {40, 40});
  engine::SceneObject* profile = PopupTemplates::Child(*o, "Profile", {0, 0}, {100, 100});
  profile->add_component<engine::ui::Image>();
  profile->add_component<engine::ui::Button>()->on_click.add(
      marker, &PlayerMapPosition::CallbackOnClickProfile);
  marker->m_ProfileSlot = profile;
  return marker;
}

engine::SceneObject* BuildFriendMarkers(engine::SceneObject& point,
                                        std::vector<engine::Ref<PlayerMapPosition>>& slots) {
  engine::SceneObject* friends = PopupTemplates::Child(point, "Friends", {0, 0}, {300, 100});
  for (int32_t i = 0; i < kFriendSlots; ++i) {
    const std::string name = "Friend" + std::to_string(i);
    PlayerMapPosition* slot = BuildPlayerMarker(*friends, name.c_str());
    // Three slots stand at x -80, 0 and 80, centred on the point.
    engine::ui::rect_of(slot->object()).anchored_position = {-80.0f + 80.0f * static_cast<float>(i),
                                                             0};
    slots.emplace_back(slot);
  }
  return friends;
}

// Gives a point that the caller must position and initialise itself. Recycled points come first,
// and references whose point has since been destroyed are dropped on the way. Null when the path
// container is gone.
StagePoint* CampainMainWindow::TakePoint() {
  PathMaker* path = m_cPathBackground.get();
  if (!path) return nullptr;
  while (!m_FreePoints.empty()) {
    engine::Ref<StagePoint> ref = m_FreePoints.back();
    m_FreePoints.pop_back();
    if (StagePoint* p = ref.get()) return p;
  }
  engine::SceneObject* o = PopupTemplates::Child(path->object(), "StagePoint", {0, 0}, {120, 120});
  auto* point = o->add_component<StagePoint>();
  // Both skeletons are built on every point, since a recycled point can be an ordinary stage in
  // one build and a boss stage in the next. InitalizePoint shows the one that applies.
  for (bool boss : {false, true}) {
    engine::SceneObject* s = PopupTemplates::Child(*o, boss ? "Flag" : "Stage", {0, 0}, {120, 120});
    auto* skeleton = s->add_component<engine::anim::UiSkeleton>();
    (boss ? point->m_FlagSkeleton : point->m_StageSkeleton) = skeleton;
  }
  engine::SceneObject* hit = PopupTemplates::Stretched(*o, "Touch");
  // Fully transparent: it is there to give the button an area to be tapped, not to be seen.
  hit->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  hit->add_component<engine::ui::Button>()->on_click.add(point, &StagePoint::OnClick);
  engine::SceneObject* nameParent = PopupTemplates::Child(*o, "Name", {0, -80}, {200, 40});
  point->m_StageNameParent = nameParent;
  point->m_StageName = PopupTemplates::Label(*nameParent, "Text", {0, 0}, {200, 40});
  point->m_MyPosition = BuildPlayerMarker(*o, "MyPosition");
  point->m_FriendParent = BuildFriendMarkers(*o, point->m_FriendPosition);
  return point;
}

// Rebuilds the whole map from m_liPathData, m_liStageData and m_nCurrentStage. The present points
// go to the free list first, so TakePoint can hand the same ones out again. Without path data the
// map ends up empty.
void CampainMainWindow::SetStagePoint() {
  for (const auto& point : m_liStagePointList) {
    if (StagePoint* p = point.get()) {
      p->object().set_active(false);
      m_FreePoints.push_back(point);
    }
  }
  m_liStagePointList.clear();
  if (!m_liPathData) return;
  StageManager& stages = Stages();
  const int32_t rows = static_cast<int32_t>(m_liStageData.size());
  const bool progressChapter = m_nCurrentMapIndex == stages.GetCurrentChapterNumber();
  for (int32_t i = 0; i < static_cast<int32_t>(m_liPathData->size()); ++i) {
    StagePoint* point = TakePoint();
    if (!point) return;
    engine::SceneObject& o = point->object();
    o.transform().set_local_position({0, 0, 0});
    m_liStagePointList.emplace_back(point);
    // Active before InitalizePoint, because SetSekelton does not queue a first animation on a
    // point that is inactive in the hierarchy. Points that should not show are switched off
    // afterwards.
    o.set_active(true);
    const PathData& at = (*m_liPathData)[static_cast<size_t>(i)];
    engine::ui::rect_of(o).anchored_position = {at.X, at.Y};
    const float scale = at.GetScaleOffset();
    o.transform().set_local_scale({scale, scale, scale});
    point->InitalizePoint(m_nCurrentMapIndex, i + 1, m_nCurrentStage);
    // With m_nCurrentStage 5, i runs from 4, so stages 5 onwards show and 1 to 4 do not. In a
    // chapter other than the progress chapter no ordinary stage shows. Boss flags stay visible in
    // either case.
    const bool shown = i < rows && i >= m_nCurrentStage - 1 && progressChapter;
    if (!shown && !point->m_bIsBoss) o.set_active(false);
    // Each point moves in front of the siblings before it in the list, so the finished order is
    // the reverse of the path.
    o.set_first_sibling();
  }
}

// Rebuilds without a clear animation, since StartDirectingProcess is called from the reply in
// OnEnter and not from here.
void CampainMainWindow::RefreshCampaign() {
  m_nCurrentStage = 1;
  InitalizeCampain();
}

void CampainMainWindow::RefreshMarkers() {
  // During a clear the markers stay where they are; the SetStagePoint that ends it places them all
  // anew.
  if (m_bIsPlayingAnimation) return;
  for (const auto& point : m_liStagePointList) {
    if (StagePoint* p = point.get()) p->SetViewPosition();
  }
}

// Equal stages mean nothing was won since the map was built, and the method leaves without
// touching any state.
void CampainMainWindow::StartDirectingProcess() {
  StageManager& stages = Stages();
  const int32_t progress = stages.GetCurrentStageNumber();
  if (progress == m_nCurrentStage) return;
  m_bIsPlayingAnimation = true;
  const int32_t before = m_nCurrentStage;
  // The stage moves on before the sequence is queued: it rebuilds the points from it.
  m_nCurrentStage = progress;
  // Brought up to date together with m_nCurrentStage: a later InitalizeCampain reads
  // LastJoinStage, and with the old value it would go back to the earlier stage and play the same
  // clear again.
  stages.LastJoinStage = progress;
  if (PushDirecting) {
    // The old stage travels in the capture, because m_nCurrentStage already holds the new one when
    // the sequence runs.
    PushDirecting([self = engine::Ref<CampainMainWindow>(this), before] {
      return CoDirecting(self, before);
    });
  }
}

// Static and given a Ref, because the load pipeline runs it and the window may be closed
// meanwhile. The window is looked up again after the wait and must still be active; otherwise the
// sequence ends without raising the event.
engine::Sequence CampainMainWindow::CoDirecting(engine::Ref<CampainMainWindow> window,
                                                int32_t before) {
  if (Helper_Reward::ShowLevelReward() && LevelUpPopupShown) {
    co_await engine::wait_while([] { return LevelUpPopupShown && LevelUpPopupShown(); });
  }
  CampainMainWindow* w = window.get();
  if (!w || !w->object().active_in_hierarchy()) co_return;
  // Lowered before the start, since CoStageAnimation may have nothing to play and raise it
  // straight away.
  w->m_bStageAnimationDone = false;
  // Started on the window, so that OnLeave can stop it with the window's other sequences. The wait
  // below then ends through the flag, or when the window is gone.
  w->start(w->CoStageAnimation(before, Stages().GetCurrentStageNumber()), "StageAnimation");
  co_await engine::until([window] {
    const CampainMainWindow* ww = window.get();
    return !ww || ww->m_bStageAnimationDone;
  });
  OnAnimationEndEvent.raise();
}

engine::Sequence CampainMainWindow::CoStageAnimation(int32_t before, int32_t now) {
  const int32_t count = static_cast<int32_t>(m_liStagePointList.size());
  // The new stage must have a point on this map. With 20 points, now 20 passes and now 21 ends the
  // animation at once.
  if (now - 1 >= count || count == 0) {
    m_bStageAnimationDone = true;
    co_return;
  }
  if (before - 1 >= 0 && before - 1 < count) {
    // A copy of the reference, not one into m_liStagePointList: the list may be rebuilt during the
    // wait.
    engine::Ref<StagePoint> point = m_liStagePointList[static_cast<size_t>(before - 1)];
    if (StagePoint* p = point.get()) p->StartClearEvent();
    co_await engine::until([point] {
      const StagePoint* p = point.get();
      return !p || !p->IsAnimation;
    });
  }
  // The points are rebuilt from the new m_nCurrentStage, which moves the own marker.
  // m_bIsPlayingAnimation falls before the done flag, so when CoDirecting wakes and raises the
  // event, RefreshMarkers is no longer held back.
  SetStagePoint();
  m_bIsPlayingAnimation = false;
  m_bStageAnimationDone = true;
}

engine::ui::Vec2 CampainMainWindow::GetAnchoredPosition() const {
  const auto* rect = object().get_component<engine::ui::RectTransform>();
  return rect ? rect->anchored_position : engine::ui::Vec2{};
}

// The height of the IdleSpawn object, which the template places at y -300; 0 when it is gone.
float CampainMainWindow::GetAnchoredPositionY() const {
  const engine::ui::RectTransform* rect = IdleSpawnTrans.get();
  return rect ? rect->anchored_position.y : 0.0f;
}

// ---- The template -------------------------------------------------------------------------------

namespace {

void BuildCampainMainWindow(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* window = root.add_component<CampainMainWindow>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>()->raycast_target = false;
  window->m_background = bg;
  window->m_ImageBackground = bg->add_component<AtlasImage>();
  engine::SceneObject* bottom = PopupTemplates::Child(root, "Bottomground", {0, -500}, {1080, 400});
  bottom->add_component<engine::ui::Image>()->raycast_target = false;
  window->m_ImageBottomground = bottom->add_component<AtlasImage>();
  // TakePoint hangs the stage points under this object, so without its PathMaker no point can be
  // made.
  engine::SceneObject* path = PopupTemplates::Stretched(root, "Path");
  window->m_cPathBackground = path->add_component<PathMaker>();
  window->IdleSpawnTrans =
      &engine::ui::rect_of(*PopupTemplates::Child(root, "IdleSpawn", {0, -300}, {10, 10}));
}

}  // namespace

void CampainMainWindow::Register() {
  engine::TemplateRegistry::add("UI/Popup/CampainMainWindow", BuildCampainMainWindow);
  // The template is added first, under the path of this window, so it is in the registry by the
  // time the window is registered.
  GuiManager::RegisterWindow<CampainMainWindow>();
  // The players popup the markers open.
  StageCurrentUserPopup::Register();
}
