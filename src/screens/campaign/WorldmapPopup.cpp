/*
 * Shows the campaign's chapters on a map that scrolls and zooms, and plays the move to a newly
 * reached chapter. InitializePopup builds the path, then the chapter points, then the scroll
 * position and the covers, in that order, since each step uses the result of the one before.
 * CurrentChapter ties them together: while m_bIsPlayAnimation is set it gives the viewed chapter,
 * so points and covers keep their old look until CoScrollPosition has played the clear and the
 * dissolve. The scroll sequences share one handle, so a new one stops the last. Changing the
 * difficulty reopens the map through Open.
 */
#include "screens/campaign/WorldmapPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/campaign/WorldMapRules.h"
#include "core/Localize.h"
#include "core/ResourceManager.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/campaign/ChapterStoryPopup.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Common.h"
#include "tables/rows/StageTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

using CampaignScreens::SetActive;
using CampaignScreens::Stages;
namespace Rules = WorldMapRules;

namespace {

constexpr const char* kFlagData = "flage_SkeletonData";
constexpr float kPointScale = 0.9f;
// The chapters the map's layout covers.
constexpr int32_t kCoveredChapters = 20;

// Declared ahead of its definition among the templates below, because SetWorldMap builds points
// while the map is running.
ChapterPoint* BuildChapterPoint(engine::SceneObject& root);

bool NormalChapterEnabled(int32_t chapter) {
  const TableData::TableData_Chapter* row = TableManager::FindChapterTable(chapter);
  // A chapter without a row counts as disabled, as does one whose row is switched off.
  // CoScrollPosition relies on this to notice that no further chapter exists.
  return row && row->Enable;
}
bool HardChapterEnabled(int32_t chapter) {
  const TableData::TableData_Hardchapter* row = TableManager::FindHardChapterTable(chapter);
  return row && row->Enable;
}

Rules::Point P(engine::ui::Vec2 v) { return {v.x, v.y}; }

float DeltaTime() {
  engine::World* w = engine::World::current();
  // Without a current world no time passes.
  return w ? w->time().delta() : 0.0f;
}

}  // namespace

// ---- ChapterPoint -------------------------------------------------------------------------------

void ChapterPoint::InitalizePoint(int32_t chapter, int32_t current) {
  m_nChapterID = chapter;
  StageManager& stages = Stages();
  if (engine::anim::UiSkeleton* flag = m_FlagSkeleton.get()) {
    m_PointRect = &engine::ui::rect_of(flag->object());
    // While a clear is being played, current is the viewed chapter: with 3 viewed, flags 1 and 2
    // are clear and flag 3 still shows the enemy until StartClearEvent.
    m_AnimationName = chapter < current ? "idle_clear" : "idle_enemy";
    // Points are reused by SetWorldMap, so the skeleton is loaded once per flag. If loading fails,
    // the flag stays without data and the animation below is skipped.
    if (!flag->data) {
      auto asset = ResourceManager::Instance()->LoadAsset<engine::anim::SkeletonDataAsset>(
          AssetBundleType::SkeletonUI_01, kFlagData, {"asset"});
      if (asset) {
        flag->set_data_asset(asset.get());
        flag->initialize(true);
      }
    }
    if (flag->data) flag->set_animation(m_AnimationName, true);
    flag->time_scale = 1.0f;
    flag->object().transform().set_local_scale({1, 1, 0});
  }
  // The player's own marker appears on the viewed chapter, but not while StageManager reports
  // another chapter.
  const bool mine = chapter == stages.GetCurrentViewChapter() && !stages.IsAnotherChapter();
  const TableData::TableData_Chapter* row = TableManager::FindChapterTable(chapter);
  if (LocalizeString* name = m_ChapterName.get()) {
    name->SetCustomText(std::to_string(chapter) + ". " +
                        (row ? Localize::TextOrKey(row->ChapterName) : std::string()));
    const engine::ui::Text* text = name->localizeTarget.get();
    // The plate is measured after the text is set and gets 50 more in width and 2 in height: a
    // text of 120 by 30 gives a plate of 170 by 32.
    if (engine::ui::RectTransform* plate = m_NameParent.get(); plate && text) {
      plate->size_delta = {text->preferred_width() + 50.0f, text->preferred_height() + 2.0f};
    }
  }
  SetActive(m_MyPosition, mine);
  // The friend markers are raised by the height of the flag, or stay at 0 if the point has no
  // flag.
  const float flagHeight = m_PointRect ? m_PointRect.get()->size_delta.y : 0.0f;
  if (engine::SceneObject* friends = m_FriendParent.get())
    engine::ui::rect_of(*friends).anchored_position = {0, flagHeight};
  m_liPlayerInfo = stages.FindCurrentChapterPlayer(stages.GetCurrentDifficult(), chapter);
  const size_t players = m_liPlayerInfo ? m_liPlayerInfo->size() : 0;
  for (size_t i = 0; i < m_FriendPosition.size(); ++i) {
    PlayerMapPosition* slot = m_FriendPosition[i].get();
    if (!slot) continue;
    // Slots without a player are hidden, which also clears leftovers on a reused point. With 2
    // players and 3 slots the third is switched off; players beyond the last slot are not shown.
    slot->object().set_active(i < players);
    if (i >= players) continue;
    slot->Init(chapter, (*m_liPlayerInfo)[i]);
  }
}

void ChapterPoint::StartClearEvent() {
  // CoScrollPosition waits for as long as this flag is set, so each path through here has to end
  // with it cleared.
  IsAnimation = true;
  m_AnimationName = "clearing";
  engine::anim::UiSkeleton* flag = m_FlagSkeleton.get();
  if (!flag || !flag->data || !flag->set_animation("clearing", false)) {
    IsAnimation = false;  // nothing to play: the clear is over at once
    return;
  }
  flag->time_scale = 1.0f;
  // The handler lives as long as m_ClearDone. It clears the flag to release the waiting sequence
  // and then drops its own subscription, so later completions on this flag do not reach it.
  m_ClearDone = flag->on_complete.add_scoped([self = engine::Ref<ChapterPoint>(this)] {
    if (ChapterPoint* p = self.get()) {
      p->IsAnimation = false;
      p->m_ClearDone = {};
    }
  });
}

void ChapterPoint::OnClick() {
  if (auto* popup =
          GuiManager::Instance()->Show<ChapterStoryPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup(m_nChapterID);
}

void ChapterPoint::SetActiveFriends(bool active) { SetActive(m_FriendParent, active); }

// ---- WorldMapCloser -----------------------------------------------------------------------------

void WorldMapCloser::on_create() {
  // References already assigned are kept; the lookup on the own object fills only the missing
  // ones.
  if (!m_ParentImage) m_ParentImage = object().get_component<engine::ui::Image>();
  if (!m_Dissolve) m_Dissolve = object().get_component<ShaderChanger_Dissolve>();
}

void WorldMapCloser::SetRatio(float ratio) {
  m_fDissolveRatio = ratio;
  if (ShaderChanger_Dissolve* dissolve = m_Dissolve.get()) {
    dissolve->Initialize();
    dissolve->SetShader();
    dissolve->SetFloatProperty(ratio);
  }
}

void WorldMapCloser::InitializeObject(int32_t currentChapter) {
  if (engine::ui::Image* image = m_ParentImage.get()) {
    image->raycast_target = false;
    // A cover is opaque over chapters beyond the current one and transparent otherwise: with
    // current 3, cover 4 has alpha 1 and cover 3 has alpha 0. Touches pass through in both cases.
    image->color.a = m_nChapterIndex > currentChapter ? 1.0f : 0.0f;
  }
  // Returns the shader to the full ratio, so a cover that was dissolved before is whole again if
  // its alpha makes it visible.
  SetRatio(1.0f);
}

void WorldMapCloser::SetDissolve(std::function<void()> done) {
  SetRatio(1.0f);
  // Stops a dissolve still running on this cover; the stopped one never calls its done callback.
  stop_all_sequences();
  start(CoDissolve(std::move(done)), "Dissolve");
}

engine::Sequence WorldMapCloser::CoDissolve(std::function<void()> done) {
  float t = 1.0f;
  for (;;) {
    // The end is tested before the step, so the last ratio is set and one more frame passes before
    // done is called.
    if (t <= 0.0f) {
      if (done) done();
      co_return;
    }
    t = Rules::DissolveStep(t, DeltaTime(), kDissolveSpeed);
    SetRatio(t);
    co_await engine::next_frame();
  }
}

// ---- WorldmapPopup ------------------------------------------------------------------------------

int32_t WorldmapPopup::CurrentChapter() const {
  // The viewed chapter lags behind the progress while the move is played, for example 3 against 4,
  // which keeps cover 4 closed until its dissolve.
  return m_bIsPlayAnimation ? Stages().GetCurrentViewChapter() : Stages().GetCurrentChapterNumber();
}

engine::ui::Vec2 WorldmapPopup::ContentScale() const {
  const engine::ui::ScrollRect* view = m_ScrollRect.get();
  const engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
  // Without content the scale counts as 1, so the centring calculation still has a usable factor.
  if (!content) return {1, 1};
  const engine::Vec3 s = content->object().transform().local_scale();
  return {s.x, s.y};
}

void WorldmapPopup::SetScale(engine::ui::Vec2 scale) {
  engine::ui::ScrollRect* view = m_ScrollRect.get();
  if (engine::ui::RectTransform* content = view ? view->content.get() : nullptr)
    content->object().transform().set_local_scale({scale.x, scale.y, scale.x});
}

WorldmapPopup* WorldmapPopup::Open(bool isNextChapter, bool isWorldBoss) {
  auto* map = GuiManager::Instance()->Show<WorldmapPopup>(GuiManager::ELayerType::Front, true);
  if (map) map->InitializePopup(isNextChapter, isWorldBoss);
  return map;
}

void WorldmapPopup::InitializePopup(bool isNextChapter, bool isWorldBoss) {
  CreateMapPath();
  SetScale({Rules::kOpenScale, Rules::kOpenScale});
  StageManager& stages = Stages();
  // The move is played once for a viewed chapter: m_nViewChapter remembers it, and opening the map
  // again for the same chapter takes the plain branch.
  if (isNextChapter && stages.GetCurrentViewChapter() != m_nViewChapter) {
    m_nViewChapter = stages.GetCurrentViewChapter();
    // Has to be set before SetWorldMap, which reads CurrentChapter to choose the flag animations.
    m_bIsPlayAnimation = true;
    SetWorldMap();
    SetScrollPosition(stages.GetCurrentViewChapter());
  } else {
    SetWorldMap();
    // The world boss is centred only if the caller asks for it and the hook is installed and
    // confirms it. Otherwise the map goes to the current chapter.
    if (isWorldBoss && IsWorldBossOut && IsWorldBossOut()) {
      m_ieRefreshPosition.stop();
      m_ieRefreshPosition.start(*this, CoWorldBossPosition(), "WorldBossPosition");
    } else {
      SetScrollPosition(CurrentChapter());
    }
  }
  RefreshChapterCloser();
  SetLook(stages.GetCurrentDifficult());
}

void WorldmapPopup::CreateMapPath() {
  // A copy: the points are pruned here, the loaded path stays whole.
  const SharedList<PathData> loaded = GameDataManager::Instance()->GetMapPath(0);
  // Never null after this line: without a loaded path it is an empty list, which SetWorldMap can
  // walk without a check.
  m_worldMapData =
      loaded ? std::make_shared<std::vector<PathData>>(*loaded) : MakeSharedList<PathData>();
  auto prune = [this](bool (*enabled)(int32_t)) {
    const int32_t left =
        Rules::PrunedPointCount(static_cast<int32_t>(m_worldMapData->size()), enabled);
    m_worldMapData->resize(static_cast<size_t>(left));
    if (PathMaker* path = m_WorldMapPath.get()) path->SetPath(m_worldMapData);
    RegisterClosers();
  };
  // In hard mode both rules apply in turn, and the second starts from the points the first one
  // left. In normal mode the hard table plays no part.
  if (Stages().IsDifficultHard()) prune(&HardChapterEnabled);
  prune(&NormalChapterEnabled);
}

void WorldmapPopup::RegisterClosers() {
  engine::ui::ScrollRect* view = m_ScrollRect.get();
  engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
  if (!content) return;
  // Inactive covers are included. Keys are chapter numbers, so registering again after each prune
  // replaces the entries and does not add duplicates.
  for (WorldMapCloser* closer : content->object().components_in_children<WorldMapCloser>(true))
    m_dicChapterCloser[closer->m_nChapterIndex] = closer;
}

void WorldmapPopup::SetWorldMap() {
  // Old points are hidden and kept for reuse, so opening the map again does not build new objects
  // for them.
  for (const auto& point : m_liChapterPoint) {
    if (ChapterPoint* p = point.get()) {
      p->object().set_active(false);
      m_FreePoints.push_back(point);
    }
  }
  m_liChapterPoint.clear();
  PathMaker* path = m_WorldMapPath.get();
  if (!path) return;
  const int32_t current = CurrentChapter();
  for (size_t i = 0; i < m_worldMapData->size(); ++i) {
    ChapterPoint* point = nullptr;
    // References whose object is gone are thrown away here, so the loop ends with a live point or
    // an empty pool.
    while (!point && !m_FreePoints.empty()) {
      point = m_FreePoints.back().get();
      m_FreePoints.pop_back();
    }
    if (!point) {
      point = BuildChapterPoint(
          *PopupTemplates::Child(path->object(), "ChapterPoint", {0, 0}, {160, 160}));
    }
    engine::SceneObject& o = point->object();
    // A reused point still has the transform of its last use, so position and rotation are reset
    // before the path position is applied.
    o.transform().set_local_position({0, 0, 0});
    o.transform().set_local_euler_angles({0, 0, 0});
    m_liChapterPoint.emplace_back(point);
    o.set_active(true);
    o.transform().set_local_scale({kPointScale, kPointScale, kPointScale});
    const PathData& at = (*m_worldMapData)[i];
    engine::ui::rect_of(o).anchored_position = {at.X, at.Y};
    // Chapters count from 1 and the list from 0, so the path's first entry is chapter 1.
    // CoScrollPosition finds points by the same rule.
    point->InitalizePoint(static_cast<int32_t>(i) + 1, current);
    // Each point goes in front of the earlier ones in the sibling list, so the chapters end up in
    // descending order there.
    o.set_first_sibling();
  }
}

void WorldmapPopup::RefreshChapterCloser() {
  const int32_t current = CurrentChapter();
  for (auto& [chapter, ref] : m_dicChapterCloser) {
    if (WorldMapCloser* closer = ref.get()) closer->InitializeObject(current);
  }
}

void WorldmapPopup::SetScrollPosition(int32_t chapter) {
  // Stops the previous scroll, including a world boss one, so two sequences never move the view
  // against each other.
  m_ieRefreshPosition.stop();
  m_ieRefreshPosition.start(*this, CoScrollPosition(chapter - 1), "RefreshPosition");
}

engine::Sequence WorldmapPopup::CoScrollPosition(int32_t index) {
  // The map can be destroyed during a wait, so this reference is tested before members are used
  // again after one.
  engine::Ref<WorldmapPopup> self(this);
  MoveScrollPosition(index);
  // An ordinary opening ends here after the move. The rest runs only for the chapter just cleared:
  // with chapter 3 viewed, index is 2 and the test 3 == 2 + 1 lets it continue.
  if (!m_bIsPlayAnimation || Stages().GetCurrentViewChapter() != index + 1) co_return;
  if (index >= 0 && static_cast<size_t>(index) < m_liChapterPoint.size()) {
    if (ChapterPoint* point = m_liChapterPoint[static_cast<size_t>(index)].get()) {
      // The point is watched through its own reference, so the wait also ends if the point is
      // destroyed before its animation.
      engine::Ref<ChapterPoint> ref(point);
      point->StartClearEvent();
      while (ref && ref.get()->IsAnimation) co_await engine::next_frame();
    }
  }
  co_await engine::seconds(0.1f);
  if (!self) co_return;
  const int32_t progress = Stages().GetCurrentChapterNumber();
  // The progress already names the next chapter. If it is enabled, the view moves there and its
  // cover dissolves; if not, a message says that the last chapter is cleared.
  if (NormalChapterEnabled(progress)) {
    MoveScrollPosition(index + 1);
    auto it = m_dicChapterCloser.find(progress);
    if (it != m_dicChapterCloser.end() && it->second) {
      bool done = false;
      // The callback writes to a local of this sequence, which waits below until it is set. Losing
      // the map or the cover ends the wait as well.
      it->second.get()->SetDissolve([&done] { done = true; });
      while (!done && self && it->second) co_await engine::next_frame();
    }
  } else {
    GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::Front, nullptr, false, true,
                                           {"ui_localize_alarm", "ui_localize_last_chapter_clear"});
  }
  if (!self) co_return;
  // The flag is cleared before the refresh, so CurrentChapter now gives the progress and the cover
  // of the new chapter stays transparent.
  m_bIsPlayAnimation = false;
  RefreshChapterCloser();
}

void WorldmapPopup::CentreOn(engine::ui::Vec2 anchored) {
  engine::ui::ScrollRect* view = m_ScrollRect.get();
  engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
  engine::ui::RectTransform* port = view ? view->view_rect() : nullptr;
  if (!content || !port) return;
  const engine::ui::LayoutElement* grid = m_GridLayoutGroup.get();
  // Without the layout element its size is passed as 0 by 0, and the rule decides the position
  // from the other values.
  const Rules::Point layout{grid ? grid->preferred_width : 0, grid ? grid->preferred_height : 0};
  const engine::ui::Rect v = port->rect();
  const Rules::Point at = Rules::CentredPosition(
      P(anchored), P(ContentScale()), {v.width, v.height}, layout, P(content->size_delta));
  view->set_normalized_position({at.x, at.y});
}

void WorldmapPopup::MoveScrollPosition(int32_t index) {
  // An index without a point leaves the view where it is, as when the move to the next chapter
  // goes past the pruned path.
  if (index < 0 || static_cast<size_t>(index) >= m_liChapterPoint.size()) return;
  engine::ui::ScrollRect* view = m_ScrollRect.get();
  // The layout is rebuilt at once, so the centring below works with current sizes and not with
  // those of the last frame.
  if (engine::ui::RectTransform* content = view ? view->content.get() : nullptr)
    engine::ui::rebuild_now(*content);
  if (ChapterPoint* point = m_liChapterPoint[static_cast<size_t>(index)].get())
    CentreOn(engine::ui::rect_of(point->object()).anchored_position);
}

engine::Sequence WorldmapPopup::CoWorldBossPosition() {
  engine::ui::ScrollRect* view = m_ScrollRect.get();
  if (engine::ui::RectTransform* content = view ? view->content.get() : nullptr)
    engine::ui::rebuild_now(*content);
  // The boss is centred one frame after the rebuild, and its reference is read only then, so a
  // marker that has gone is skipped.
  co_await engine::next_frame();
  if (engine::ui::RectTransform* boss = m_worldBoss.get()) CentreOn(boss->anchored_position);
}

void WorldmapPopup::on_update() {
  using engine::ui::Input;
  engine::ui::ScrollRect* view = m_ScrollRect.get();
  if (!view) return;
  const int32_t touches = Input::touch_count();
  // Uses the flag from the previous update, so scrolling stops one update after the second finger
  // lands and returns one update after it lifts.
  view->horizontal = view->vertical = !m_bIsTouch;
  m_bIsTouch = touches > 1;
  engine::ui::RectTransform* content = view->content.get();
  if (touches >= 2) {
    m_vecFirStartPosition = Input::touch_position(0);
    m_vecSecStartPosition = Input::touch_position(1);
    // Despite the names, Start holds the present touch and End the one before it: a finger at x
    // 300 with a delta of 20 was at 280.
    m_vecFirEndPosition = m_vecFirStartPosition - Input::touch_delta(0);
    m_vecSecEndPosition = m_vecSecStartPosition - Input::touch_delta(1);
    const float scale = ContentScale().x;
    const float proposed =
        Rules::PinchScale(scale, DeltaTime(), P(m_vecFirStartPosition), P(m_vecSecStartPosition),
                          P(m_vecFirEndPosition), P(m_vecSecEndPosition));
    if (Rules::AppliesScale(scale, proposed)) {
      SetScale({proposed, proposed});
      if (content) {
        const engine::ui::LayoutElement* grid = m_GridLayoutGroup.get();
        // Zooming is anchored on the point last touched with a single finger, known in content and
        // in viewport coordinates from the branch below. Content size and scale are those after
        // SetScale.
        const Rules::Point at = Rules::AnchoredPosition(
            P(m_vecTouchPosition), P(m_vecViewPosition), {proposed, proposed},
            {grid ? grid->preferred_width : 0, grid ? grid->preferred_height : 0},
            P(content->size_delta));
        view->set_normalized_position({at.x, at.y});
      }
      for (const auto& point : m_liChapterPoint) {
        // Friend markers are shown only above kMarkerScale, so zooming out hides them on all
        // points.
        if (ChapterPoint* p = point.get()) p->SetActiveFriends(proposed > Rules::kMarkerScale);
      }
    } else if (const std::optional<float> bound = Rules::ClampedScale(scale)) {
      SetScale({*bound, *bound});
    }
  } else if (touches == 1 && content) {
    // Remembers the same touch in two spaces, in the content and in the viewport, for a pinch that
    // may follow.
    const engine::ui::Vec2 screen = Input::touch_position(0);
    m_vecTouchPosition = content->screen_to_local(screen);
    if (engine::ui::RectTransform* port = view->view_rect())
      m_vecViewPosition = port->screen_to_local(screen);
  }
}

void WorldmapPopup::OnClickDiffMode(int32_t difficult) {
  const auto d = static_cast<StageDifficult>(difficult);
  StageManager& stages = Stages();
  // A switch during the chapter animation is ignored, since it would rebuild the points the
  // sequence is waiting on. Choosing the active difficulty does nothing either.
  if (m_bIsPlayAnimation || d == stages.GetCurrentDifficult()) return;
  // Set before the request, because the rebuild in the callback reads the difficulty from
  // StageManager again.
  stages.SetCurrentDifficult(d);
  SetLook(d);
  // Captures the difficulty and not the map, so it still works if this window has been closed by
  // the time the reply comes. The campaign window is refreshed before the map is opened over it.
  auto refreshed = [d] {
    if (auto* campaign = GuiManager::Instance()->Find<CampainMainWindow>()) {
      campaign->InitalizeCampain();
      campaign->StartDirectingProcess();
    }
    Open(Stages().IsAnotherChapter(), d == StageDifficult::Normal);
    if (RefreshBattleButton) RefreshBattleButton();
  };
  if (d == StageDifficult::Hard) {
    stages.Send_HardCampaignBuddy(refreshed);
  } else {
    stages.Send_CampaignBuddy(refreshed);
  }
}

void WorldmapPopup::SetLook(StageDifficult difficult) {
  // The active difficulty gets SlotFrame3 and the icon ending in 2, the other SlotFrame1 and the
  // icon ending in 1. Only the title frame is resized to its sprite.
  const bool hard = difficult == StageDifficult::Hard;
  auto set = [](const engine::Ref<AtlasImage>& image, AtlasType type, const char* name,
                bool native = false) {
    if (AtlasImage* i = image.get()) {
      i->SetAtlas(type, name);
      if (native) i->SetNativeSize();
    }
  };
  set(m_hardFrame, AtlasType::UICOMMON, hard ? "SlotFrame3" : "SlotFrame1");
  set(m_normalFrame, AtlasType::UICOMMON, hard ? "SlotFrame1" : "SlotFrame3");
  set(m_hardIcon, AtlasType::UIICON, hard ? "icon_hardmod2" : "icon_hardmod1");
  set(m_normalIcon, AtlasType::UIICON, hard ? "icon_normalmod1" : "icon_normalmod2");
  set(m_worldFrame, hard ? AtlasType::UIMAIN : AtlasType::UICOMMON,
      hard ? "hardmod_Square_Frame1" : "Square_Frame3_InerShadow1");
  set(m_worldTitleFrame, hard ? AtlasType::UIMAIN : AtlasType::UIRESDEFAULT,
      hard ? "hardmod_Title_Frame1" : "Title_Frame1", true);
}

void WorldmapPopup::OnExit() {
  // The window closes from the effect's callback, not at once, so the wipe can cover it first.
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [self = engine::Ref<WorldmapPopup>(this)] {
        // The base method is named explicitly: a plain OnExit would reach this override again and
        // start another wipe.
        if (WorldmapPopup* map = self.get()) map->GuiBase::OnExit();
      },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void WorldmapPopup::HandlerNextChapter() {
  // The flag is cleared first, so CurrentChapter gives the progress again while the wipe is
  // running.
  m_bIsPlayAnimation = false;
  OnExit();
}

void WorldmapPopup::OnEnter() {
  // Removing before adding keeps a single subscription when the window is entered twice without
  // leaving; otherwise one event would close the map twice.
  ChapterStoryPopup::OnNextChapterEvent.remove(this, &WorldmapPopup::HandlerNextChapter);
  ChapterStoryPopup::OnNextChapterEvent.add<&WorldmapPopup::HandlerNextChapter>(this);
}

void WorldmapPopup::OnLeave() {
  ChapterStoryPopup::OnNextChapterEvent.remove(this, &WorldmapPopup::HandlerNextChapter);
  // Leaving in the middle of the move must not leave the flag set, or the next opening would show
  // the viewed chapter as current and refuse to change the difficulty.
  m_bIsPlayAnimation = false;
}

// ---- The template -------------------------------------------------------------------------------

namespace {

// A chapter point: its flag, its touch area, its name plate and the markers.
ChapterPoint* BuildChapterPoint(engine::SceneObject& root) {
  auto* point = root.add_component<ChapterPoint>();
  engine::SceneObject* flag = PopupTemplates::Child(root, "Flag", {0, 0}, {120, 120});
  point->m_FlagSkeleton = flag->add_component<engine::anim::UiSkeleton>();
  engine::SceneObject* hit = PopupTemplates::Stretched(root, "Touch");
  // Fully transparent: the image only gives the button an area to be touched.
  hit->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  hit->add_component<engine::ui::Button>()->on_click.add(point, &ChapterPoint::OnClick);
  engine::SceneObject* plate = PopupTemplates::Child(root, "Name", {0, -80}, {200, 40});
  point->m_NameParent = &engine::ui::rect_of(*plate);
  point->m_ChapterName = PopupTemplates::Label(*plate, "Text", {0, 0}, {200, 40});
  point->m_MyPosition = &BuildPlayerMarker(root, "MyPosition")->object();
  // The builder also fills m_FriendPosition, whose size limits how many players InitalizePoint can
  // show.
  point->m_FriendParent = BuildFriendMarkers(root, point->m_FriendPosition);
  return point;
}

void BuildWorldmapPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* map = PopupTemplates::DimmedWindow<WorldmapPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1600});
  frame->add_component<engine::ui::Image>();
  map->m_worldFrame = frame->add_component<AtlasImage>();
  engine::SceneObject* title = Child(*frame, "Title", {0, 760}, {600, 80});
  title->add_component<engine::ui::Image>();
  map->m_worldTitleFrame = title->add_component<AtlasImage>();

  engine::ui::ScrollRect* view = PopupTemplates::ScrollView(*frame, "Map", {0, 0}, {960, 1400});
  view->horizontal = view->vertical = true;
  map->m_ScrollRect = view;
  engine::ui::RectTransform* content = view->content.get();
  content->size_delta = {2000, 3000};
  auto* grid = content->object().add_component<engine::ui::LayoutElement>();
  // The same size as the content, 2000 by 3000. The scroll rules read it from this element and
  // take the content's own size as a separate input.
  grid->preferred_width = 2000;
  grid->preferred_height = 3000;
  map->m_GridLayoutGroup = grid;
  engine::SceneObject* path = Child(content->object(), "Path", {0, 0}, {2000, 3000});
  // The path hangs from the top left corner of the content, the origin for the chapter points
  // placed under it.
  engine::ui::rect_of(*path).anchor_min = engine::ui::rect_of(*path).anchor_max = {0, 1};
  engine::ui::rect_of(*path).pivot = {0, 1};
  map->m_WorldMapPath = path->add_component<PathMaker>();
  engine::SceneObject* boss = Child(content->object(), "WorldBoss", {1000, -1500}, {100, 100});
  map->m_worldBoss = &engine::ui::rect_of(*boss);

  auto button = [&](const char* name, engine::ui::Vec2 pos, int32_t difficult,
                    engine::Ref<AtlasImage>& frameImage, engine::Ref<AtlasImage>& icon) {
    engine::SceneObject* o = Child(*frame, name, pos, {140, 140});
    o->add_component<engine::ui::Image>();
    frameImage = o->add_component<AtlasImage>();
    // The click holds a Ref and the number of its difficulty, 0 for normal and 1 for hard, which
    // OnClickDiffMode casts to StageDifficult.
    o->add_component<engine::ui::Button>()->on_click.add(
        [m = engine::Ref<WorldmapPopup>(map), difficult] {
          if (WorldmapPopup* w = m.get()) w->OnClickDiffMode(difficult);
        });
    engine::SceneObject* i = Child(*o, "Icon", {0, 0}, {100, 100});
    i->add_component<engine::ui::Image>()->raycast_target = false;
    icon = i->add_component<AtlasImage>();
  };
  button("Normal", {-400, -740}, 0, map->m_normalFrame, map->m_normalIcon);
  button("Hard", {-240, -740}, 1, map->m_hardFrame, map->m_hardIcon);
  // One cover over each chapter from the second on, as far as the map's layout reaches.
  for (int32_t chapter = 2; chapter <= kCoveredChapters; ++chapter) {
    const std::string name = "Cover" + std::to_string(chapter);
    // Covers are spaced 150 apart going down, so chapter 2 lies at -300 and chapter 20 at -3000,
    // the full height of the content.
    engine::SceneObject* cover =
        Child(content->object(), name.c_str(), {1000, -150.0f * chapter}, {400, 300});
    cover->add_component<engine::ui::Image>();
    // The chapter number is the key under which RegisterClosers later finds this cover.
    cover->add_component<WorldMapCloser>()->m_nChapterIndex = chapter;
  }
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 760}, &label)
      ->on_click.add(map, &WorldmapPopup::OnExit);
}

}  // namespace

void WorldmapPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/WorldmapPopup", BuildWorldmapPopup);
  // InitializePopup is registered by name, so the window can also be set up through that name and
  // not only through Open.
  GuiManager::RegisterWindow<WorldmapPopup>().method("InitializePopup",
                                                     &WorldmapPopup::InitializePopup);
}
