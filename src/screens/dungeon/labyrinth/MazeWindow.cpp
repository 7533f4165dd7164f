/*
 * Runs the labyrinth board screen: it lays out the course's squares, walks the player's figure
 * along them and plays the enter, landing and finish effects. MazeManager holds the course and the
 * hero's index. When a dice answer is played that index is already the destination, so the start
 * of a walk is counted back from it. Square views are kept and reused from one course to the next.
 * Timed steps run as sequences, and the flag m_waitDice marks the board busy, which dice clicks,
 * pinch zoom and auto mode check before acting.
 */
#include "screens/dungeon/labyrinth/MazeWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/Utils_Skeleton.h"
#include "battle/Utils_Unit.h"
#include "battle/data/AnimationTool.h"
#include "battle/presentation/AudioManager.h"
#include "battle/presentation/AudioTheme.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "core/Utils_Text.h"
#include "engine/assets/templates.h"
#include "engine/base/random.h"
#include "engine/core/type_registry.h"
#include "engine/ui/input.h"
#include "model/ContentType.h"
#include "model/DataStorage/DataAreas.h"
#include "model/content/shop/DefineContentShop.h"
#include "screens/dungeon/labyrinth/MazeBossInfoPopup.h"
#include "screens/dungeon/labyrinth/MazeViews.h"
#include "tables/GameDataManager.h"
#include "tables/SkeletalAnimData.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

MazeManager& Maze() { return *MazeManager::Instance(); }

void MazeToast(const char* key) {
  if (!GuiManager::IsQuitting()) GuiManager::Instance()->ShowToastMessage(key, 1.0f);
}

// A popup of another screen by its window key, initialized through its registered method (a
// missing window is logged by the window manager).
GuiBase* MazeOpenPopup(const char* key, const char* method, std::vector<engine::Value> args = {}) {
  // Popups are opened here by key and set up by method name, so a renamed method on the popup's
  // side breaks the call without a compile error. The result is null while the GUI is shutting
  // down or when no window came back.
  if (GuiManager::IsQuitting()) return nullptr;
  GuiBase* popup =
      GuiManager::Instance()->ShowByKey(key, GuiManager::ELayerType::Front, true, std::nullopt);
  if (popup && method) engine::TypeRegistry::invoke(*popup, method, args);
  return popup;
}

// The skeleton data of that name from the game data's cache, loaded into it when missing.
SkeletonDataAsset MazeSkeletonAsset(const std::string& name) {
  SkeletalAnimData* cache = GameDataManager::Instance()->SkeletalAnim.get();
  if (!cache) return {};
  SkeletonDataAsset asset = cache->GetAsset(name);
  // A miss triggers one load and a second lookup. If the name still cannot be found, the result is
  // an empty asset, which is what the callers then hand to the skeleton setup.
  if (!asset) {
    cache->LoadAddSkelectonData(name);
    asset = cache->GetAsset(name);
  }
  return asset;
}

// Pads to two digits for the countdown: 7 becomes "07", 12 stays "12", and a longer number such as
// 123 passes through uncut.
std::string MazeD2(int64_t value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

}  // namespace

// ---- Window hooks ----

void MazeWindow::OnEnter() {
  // Binding comes first because BindEvent goes through DeleteEvent, which stops the refresh, timer
  // and auto sequences. InitMaze starts those same sequences, so the reverse order would leave the
  // board without its countdown and auto mode.
  BindEvent();
  InitMaze();
}

// The sequences that walk the hero, move the camera and sort the board are stopped before
// ClearMaze, since they work on the square views it resets and hides. The views stay in the list
// for the next CreateMaze.
void MazeWindow::OnLeave() {
  m_refreshSequence.stop();
  m_timerSequence.stop();
  m_autoSequence.stop();
  m_cameraSequence.stop();
  m_heroSequence.stop();
  m_jumpSequence.stop();
  m_sortSequence.stop();
  ClearMaze();
}

void MazeWindow::OnExit() {
  GuiBase::OnExit();
  DeleteEvent();
  HandleButtonIconReset();
}

// Removing first keeps one registration per handler when the window is entered again without an
// exit in between; a doubled HandleDiceResponse would start the walk twice for one answer. The
// list here and the one in DeleteEvent have to stay matched.
void MazeWindow::BindEvent() {
  DeleteEvent();
  MazeManager::OnDiceResponse.add(this, &MazeWindow::HandleDiceResponse);
  MazeManager::OnDiceResponseCash.add(this, &MazeWindow::HandleDiceResponseCash);
  MazeManager::OnShowEffect.add(this, &MazeWindow::HandleShowEffect);
  MazeManager::OnNewMazeCreate.add(this, &MazeWindow::HandleNewCreateMaze);
  MazeManager::OnRandomTileReward.add(this, &MazeWindow::HandleRandomReward);
  OnRequestEscape.add(this, &MazeWindow::HandleRequestEscape);
  OnResetIcon.add(this, &MazeWindow::HandleButtonIconReset);
}

// Besides unbinding, this stops three sequences and cuts the AnimationTool link, so calling it on
// a running board also ends its countdown and auto mode.
void MazeWindow::DeleteEvent() {
  MazeManager::OnDiceResponse.remove(this, &MazeWindow::HandleDiceResponse);
  MazeManager::OnDiceResponseCash.remove(this, &MazeWindow::HandleDiceResponseCash);
  MazeManager::OnShowEffect.remove(this, &MazeWindow::HandleShowEffect);
  MazeManager::OnNewMazeCreate.remove(this, &MazeWindow::HandleNewCreateMaze);
  MazeManager::OnRandomTileReward.remove(this, &MazeWindow::HandleRandomReward);
  OnRequestEscape.remove(this, &MazeWindow::HandleRequestEscape);
  OnResetIcon.remove(this, &MazeWindow::HandleButtonIconReset);
  m_refreshSequence.stop();
  m_timerSequence.stop();
  m_autoSequence.stop();
  AnimationTool::CutLink();
}

// ---- Opening ----

void MazeWindow::InitMaze() {
  if (engine::ui::CanvasGroup* numbers = m_tileNumberParent.get()) numbers->alpha = 0.0f;
  // The saved zoom and speed are read before the board is built. UpdateZoom clamps the zoom, and
  // CreateMaze then needs the clamped value, through SetScrollRectField, to place the camera over
  // the hero.
  m_zoomValue = DataStorage::DATA_MAZE::GetZoomValue();
  m_fast = DataStorage::DATA_MAZE::GetFast();
  if (!AudioManager::IsQuitting()) {
    AudioManager* audio = AudioManager::Instance();
    audio->Stop(TrackPlayType::BGM);
    audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, DefineAudio::GetBGM(), true, false,
                0.75f);
  }
  StartRefreshTimer();
  UpdateZoom();
  // Clearing has to precede building: it drops the state of the old squares and empties the
  // bounds, which CreateMaze then grows again. A new course announced by OnNewMazeCreate takes
  // this same path while the old squares are still shown.
  ClearMaze();
  CreateMaze();
  if (MazeDiceImageEffect* still = m_mazeDiceImageEffect.get()) still->HideDice();
  if (MazeItemNotify* notice = m_mazeItemEffect.get()) notice->HideItem();
  HideClearEffect();
  HideEffectSkeleton();
  HideParticles();
  HideEnemyCharacter();
  // Drops a busy state that an earlier board may have left and shows the step numbers. The numbers
  // are placed over squares, so this has to follow CreateMaze. CoPlayEnterEffect makes the board
  // busy again until the scene has finished loading.
  WaitDiceEnd();
  const int32_t hero = Maze().GetHeroPositionIndex();
  UpdateTitle();
  UpdateBossLeftStep(hero);
  UpdateHeroCharacter();
  UpdateCharacterAnim(m_heroCharacter.get(), "idle", true, 1.0f);
  UpdateMazeResetTime();
  UpdateCloseRoute();
  UpdateFastIcon();
  // The figure is turned towards the square it will step to next. The finish square has no next
  // one, and the min keeps the index inside the list when the hero stands on the last view.
  if (Maze().GetTileType(hero) != TILE_TYPE::FINISH) {
    if (MazeTileObject* next = TileAt(std::min(ViewCount() - 1, hero + 1))) UpdateHeroLook(*next);
  }
  m_tilePopupSequence.start(*this, CoCheckShowTilePopup(), "CoCheckShowTilePopup");
  m_boardSequence.start(*this, CoPlayEnterEffect(), "CoPlayEnterEffect");
  if (Maze().GetAuto()) m_autoSequence.start(*this, CoAuto(), "CoAuto");
  RefillDiceRow();
  // The labyrinth's tutorial; its tutorials exist only once the manager was made at the login.
  if (TutorialManager* tutorial = TutorialManager::ExistingInstance())
    tutorial->BeginTutorial(TutorialStartType::JoinMaze);
}

// Views are reset and hidden but not destroyed, so CreateMaze can fill them again. The bounds go
// back to an empty rectangle at the origin, which means the origin is part of the bounds of the
// next course as well.
void MazeWindow::ClearMaze() {
  for (const auto& ref : m_mazeTileList) {
    if (MazeTileObject* view = ref.get()) {
      view->ClearTile();
      view->object().set_active(false);
    }
  }
  m_minmax = {};
}

void MazeWindow::CreateMaze() {
  const DefineMaze::MazeCourseData& course = Maze().GetMazeCourseData();
  int32_t count = course.count;
  const int32_t listed =
      static_cast<int32_t>(std::min(course.moveTypeList.size(), course.tileTypeList.size()));
  // The two lists are indexed by square number further down, so the count is cut to the shorter
  // one. A course that counts 30 squares but lists 28 move types is built with 28.
  if (count > listed) {
    MazeViews::DataFault("course counts " + std::to_string(count) + " squares but lists " +
                         std::to_string(listed));
    count = listed;
  }
  engine::SceneObject* hero = m_heroParent.get();
  if (count <= 0) {
    MazeViews::DataFault("course of no squares");
    if (hero) hero->set_active(false);
    return;
  }
  if (hero) hero->set_active(true);
  engine::SceneObject* board = m_mazeParent.get();
  // Only the shortfall is made: with 20 views kept from an earlier course, one of 30 squares adds
  // 10, and a course of 15 adds none and leaves five hidden. A template that yields no square ends
  // the loop, because trying again would repeat forever.
  while (board && ViewCount() < count) {
    engine::SceneObject* made = engine::instantiate(m_mazeTileTemplate, board);
    auto* view = made ? made->get_component<MazeTileObject>() : nullptr;
    if (!view) {
      MazeViews::DataFault("square template " + m_mazeTileTemplate + " makes no square");
      if (made) engine::destroy(made);
      break;
    }
    MazeViews::SetLocalPosition(*made, {});
    made->transform().set_local_euler_angles({});
    made->transform().set_local_scale(engine::Vec3::one());
    made->set_active(false);
    m_mazeTileList.emplace_back(view);
  }
  // When fewer views could be made than the course asks for, the board is built as far as the
  // views reach.
  count = std::min(count, ViewCount());
  const int32_t heroIndex = Maze().GetHeroPositionIndex();
  for (int32_t i = 0; i < count; ++i) {
    MazeTileObject* view = TileAt(i);
    if (!view) continue;
    const engine::Vec3 at = Maze().GetTilePosition(i);
    const TILE_TYPE kind = course.tileTypeList[static_cast<size_t>(i)];
    view->object().set_active(true);
    MazeViews::SetLocalPosition(view->object(), at);
    view->InitializedTile(i, course.moveTypeList[static_cast<size_t>(i)], kind);
    // Flags mark the battles still ahead, so the hero's own square and those behind it get none.
    // The flag is made under its square and afterwards handed to the shared object parent, where
    // UpdateSortObjects can order it together with the figures.
    if (i > heroIndex && (kind == TILE_TYPE::FINISH || kind == TILE_TYPE::BATTLE)) {
      const std::string& flag =
          kind == TILE_TYPE::FINISH ? m_bossFlagTemplate : m_enemyFlagTemplate;
      if (engine::SceneObject* made = engine::instantiate(flag, &view->object())) {
        made->set_active(true);
        view->AddTileObject(made);
      }
      view->SetTileObjectParent(m_tileObjectParent.get());
    }
    UpdateMinMaxWindowSize(at);
  }
  SortTiles();
  // The order is worked out now and once more a frame later, so that objects which settle during
  // this frame are sorted by their final positions.
  m_sortSequence.start(*this, CoSortObjectsNextFrame(), "CoSortObjectsNextFrame");
  SetScrollRectField();
  if (count > 1) {
    // The first square has no step leading into it that could give a direction, so it takes the
    // move type of square 1, the step that leaves it.
    if (MazeTileObject* start = TileAt(0)) start->SetStartTile(course.moveTypeList[1]);
  } else {
    MazeViews::DataFault("course of one square has no start direction");
  }
}

engine::Sequence MazeWindow::CoSortObjectsNextFrame() {
  co_await engine::next_frame();
  UpdateSortObjects();
}

// Returns null for an index outside the list, and callers lean on that: they ask for hero + 1 or
// endIndex + 1 without checking the end of the course themselves.
MazeTileObject* MazeWindow::TileAt(int32_t index) const {
  if (index < 0 || index >= ViewCount()) return nullptr;
  return m_mazeTileList[static_cast<size_t>(index)].get();
}

// ---- Draw order ----

void MazeWindow::SortTiles() {
  // Later siblings are drawn on top. Squares reached by UP or RIGHT are raised from the highest
  // index down, so among them the lower index ends in front. Those reached by DOWN or LEFT are
  // raised in rising order afterwards, so the higher index is in front, and the whole group lies
  // over the first. With squares 1 and 2 UP and 3 and 4 DOWN, the order from back to front is 2,
  // 1, 3, 4.
  const int32_t squares = std::min(Maze().GetMazeCourseData().count, ViewCount());
  using M = DefineMaze::MOVE_TYPE;
  for (int32_t i = squares - 1; i >= 0; --i) {
    MazeTileObject* view = TileAt(i);
    if (view && (view->GetMoveType() == M::UP || view->GetMoveType() == M::RIGHT))
      view->object().set_last_sibling();
  }
  for (int32_t i = 0; i < squares; ++i) {
    MazeTileObject* view = TileAt(i);
    if (view && (view->GetMoveType() == M::DOWN || view->GetMoveType() == M::LEFT))
      view->object().set_last_sibling();
  }
  UpdateSortObjects();
}

// Orders flags and figures by height so that the lower one on the screen covers the higher one. It
// depends on current positions and therefore runs again after each hop. Enemy and hero are moved
// under the shared parent first, keeping their place on the board, because siblings can be ordered
// only within one parent.
void MazeWindow::UpdateSortObjects() {
  engine::SceneObject* objects = m_tileObjectParent.get();
  if (!objects) return;
  objects->set_last_sibling();
  if (engine::SceneObject* particles = m_tileParticleParent.get()) particles->set_last_sibling();
  engine::SceneObject* enemy = m_enemyParent.get();
  engine::SceneObject* hero = m_heroParent.get();
  if (enemy) enemy->set_parent(objects, true);
  if (hero) hero->set_parent(objects, true);
  std::vector<engine::ui::CanvasGroup*> groups =
      objects->components_in_children<engine::ui::CanvasGroup>(true);
  // The search also returns a group on the parent itself, which must not be ordered among its own
  // children.
  std::erase_if(groups, [objects](engine::ui::CanvasGroup* g) { return &g->object() == objects; });
  std::stable_sort(groups.begin(), groups.end(),
                   [](engine::ui::CanvasGroup* a, engine::ui::CanvasGroup* b) {
                     return a->object().transform().local_position().y <
                            b->object().transform().local_position().y;
                   });
  // Going through rising y and sending each to the front of the sibling list reverses the order.
  // Heights 10, 50 and 90 end as 90, 50, 10, so the object at 10 is drawn last and lies on top.
  for (engine::ui::CanvasGroup* group : groups) group->object().set_first_sibling();
  // The enemy stands on the hero's square, where height alone would not settle who covers whom, so
  // it is put directly behind the hero. Taking it out of the list shifts later indices down by
  // one: with the enemy at 2 and the hero at 5 the target is 4, and with the enemy at 7 it is 5,
  // which pushes the hero to 6.
  if (enemy && hero && enemy->parent() == hero->parent()) {
    const int h = hero->sibling_index();
    enemy->set_sibling_index(enemy->sibling_index() < h ? h - 1 : h);
  }
  // The objects go last again and the step numbers after them, so the numbers end above flags and
  // figures.
  objects->set_last_sibling();
  if (engine::ui::CanvasGroup* numbers = m_tileNumberParent.get())
    numbers->object().set_last_sibling();
}

// ---- Scroll area and camera ----

void MazeWindow::UpdateMinMaxWindowSize(engine::Vec3 p) {
  // Grows the rectangle just enough to contain the point. The right and top edges are taken before
  // the corner moves; otherwise a new minimum would drag them along. From x 0 to 300, a point at
  // -100 gives x -100 and width 400.
  const float maxX = m_minmax.x + m_minmax.width;
  const float maxY = m_minmax.y + m_minmax.height;
  const float minX = std::min(m_minmax.x, p.x);
  const float minY = std::min(m_minmax.y, p.y);
  m_minmax = {minX, minY, std::max(maxX, p.x) - minX, std::max(maxY, p.y) - minY};
}

void MazeWindow::SetScrollRectField() {
  if (m_mazeTileList.empty()) return;
  const float L = DefineMaze::TILE_LENGTH;
  // Adds a margin of two tile lengths at the sides and three above and below. The first call moves
  // only the lower corner, and the second starts from the grown rectangle, whose upper corner is
  // still the old one, so the margins do not add up.
  UpdateMinMaxWindowSize({m_minmax.x - 2 * L, m_minmax.y - 3 * L, 0});
  UpdateMinMaxWindowSize(
      {m_minmax.x + m_minmax.width + 2 * L, m_minmax.y + m_minmax.height + 3 * L, 0});
  // The pivot is the share of the area lying left of and below the board's origin. Bounds from
  // -200 to 600 are 800 wide and give 0.25. The margins keep the divisors above zero, and the
  // clamp keeps the origin away from the very edge. The board is anchored at the same share, so
  // both agree on where the origin lies.
  const engine::ui::Vec2 pivot{std::clamp(std::fabs(m_minmax.x / m_minmax.width), 0.1f, 0.9f),
                               std::clamp(std::fabs(m_minmax.y / m_minmax.height), 0.1f, 0.9f)};
  if (engine::SceneObject* camera = m_mazeCamera.get()) {
    engine::ui::RectTransform& content = engine::ui::rect_of(*camera);
    content.pivot = pivot;
    content.size_delta = {m_minmax.width, m_minmax.height};
  }
  if (engine::SceneObject* board = m_mazeParent.get()) {
    engine::ui::RectTransform& rect = engine::ui::rect_of(*board);
    rect.anchor_min = pivot;
    rect.anchor_max = pivot;
  }
  const int32_t hero = Maze().GetHeroPositionIndex();
  SetHeroLocalPosition(GetTileLocalPosition(hero));
  if (engine::SceneObject* camera = m_mazeCamera.get())
    MazeViews::SetLocalPosition(*camera, GetTileLocalPositionToCamera(hero));
}

// Gives the resting place of a square, not its current transform, so a square that is being
// animated does not shift what is placed on it. An index past the list is reported and falls back
// to the last view, a negative one to square 0, and an empty list yields zero.
engine::Vec3 MazeWindow::GetTileLocalPosition(int32_t index) const {
  if (ViewCount() == 0) return {};
  if (index >= ViewCount()) {
    MazeViews::DataFault("square " + std::to_string(index) + " past the views");
    index = ViewCount() - 1;
  }
  MazeTileObject* view = TileAt(std::max(index, 0));
  return view ? view->GetRestPosition() : engine::Vec3{};
}

// The content moves against the square to bring it into view, hence the minus signs, and by zoomed
// distances, since the board is scaled by the same factor. At zoom 1.5 a square at (100, 40) gives
// x -150 and y -60, less 1.5 times kCameraDrop.
engine::Vec3 MazeWindow::GetTileLocalPositionToCamera(int32_t index) const {
  const engine::Vec3 p = GetTileLocalPosition(index);
  const float z = m_zoomValue;
  return {-z * p.x, -z * p.y - kCameraDrop * z, -z * p.z};
}

void MazeWindow::SetHeroLocalPosition(engine::Vec3 p) {
  if (engine::SceneObject* hero = m_heroParent.get()) MazeViews::SetLocalPosition(*hero, p);
}

// Turning scrolling off also stops the glide left from the last drag, which would otherwise keep
// pulling the content while a sequence moves it.
void MazeWindow::SetScrolling(bool enable) {
  if (engine::ui::ScrollRect* view = m_mazeScrollRect.get()) {
    view->horizontal = enable;
    view->vertical = enable;
    if (!enable) view->stop_movement();
  }
}

// ---- Zoom and input ----

void MazeWindow::UpdateZoom() {
  // Clamping happens here rather than at the callers, so a saved value outside the range and a
  // pinch that overshoots are both corrected before they are stored and applied. The z scale stays
  // 1.
  m_zoomValue = std::clamp(m_zoomValue, DefineMaze::ZOOM_MIN, DefineMaze::ZOOM_MAX);
  DataStorage::DATA_MAZE::SetZoomValue(m_zoomValue);
  if (engine::SceneObject* board = m_mazeParent.get())
    board->transform().set_local_scale({m_zoomValue, m_zoomValue, 1.0f});
}

void MazeWindow::UpdateInput() {
  // Leaving early while the board is busy matters: the branch below would switch scrolling back
  // on, which WaitDiceStart had switched off for the walk.
  if (m_waitDice) return;
  using engine::ui::Input;
  if (Input::touch_count() != ZOOM_FINGER_COUNT) {
    SetScrolling(true);
    return;
  }
  SetScrolling(false);
  const auto distance = [](engine::ui::Vec2 a, engine::ui::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
  };
  const engine::ui::Vec2 p0 = Input::touch_position(0), p1 = Input::touch_position(1);
  // Last frame's finger positions are the current ones minus their movement. The zoom follows the
  // change in distance: fingers 200 apart that were 180 apart add 20 times kPinchRate times the
  // frame time, and closing fingers subtract.
  const engine::ui::Vec2 q0 = p0 - Input::touch_delta(0), q1 = p1 - Input::touch_delta(1);
  m_zoomValue += (distance(p0, p1) - distance(q0, q1)) * kPinchRate * MazeViews::FrameTime();
  UpdateZoom();
}

// ---- Title and counters ----

void MazeWindow::UpdateTitle() {
  if (LocalizeString* title = m_titleText.get())
    title->SetLocaleKey("ui_localize_maze", {std::to_string(Maze().GetMazeStepNumber())});
}

// Counts the steps to the next goal: the first battle square while it is ahead, the last square
// afterwards. With 20 squares and the battle on 9, square 4 gives 5 and square 12 gives 7. On 9
// itself the result is 0 until the battle is done and 10 from then on. A course without a battle
// square uses -1 as its place, so the last square is the goal from the start.
int32_t MazeWindow::GetLeftStep(int32_t currentStep) const {
  const DefineMaze::MazeCourseData& course = Maze().GetMazeCourseData();
  const auto found =
      std::find(course.tileTypeList.begin(), course.tileTypeList.end(), TILE_TYPE::BATTLE);
  const int32_t battle = found == course.tileTypeList.end()
                             ? -1
                             : static_cast<int32_t>(found - course.tileTypeList.begin());
  if (currentStep == battle) return Maze().GetIsTileDone() ? course.count - 1 - currentStep : 0;
  if (battle < currentStep) return course.count - 1 - currentStep;
  return battle - currentStep;
}

void MazeWindow::UpdateBossLeftStep(int32_t currentStep) {
  LocalizeString* text = m_bossLeftCountText.get();
  if (!text) return;
  const int32_t left = GetLeftStep(currentStep);
  // Zero is shown as an empty text, which covers both an unfinished battle underfoot and the last
  // square.
  text->SetCustomText(left == 0 ? std::string() : std::to_string(left));
}

void MazeWindow::UpdateTileNumber(bool enable) {
  engine::ui::CanvasGroup* group = m_tileNumberParent.get();
  if (!group) return;
  // The running fade is ended before a new one starts; two tweens writing the same alpha in
  // opposite directions would fight over it.
  m_numberFade.kill();
  if (!enable) {
    m_numberFade = MazeViews::TweenFloat(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f,
        kNumberFade);
    return;
  }
  group->object().set_active(true);
  m_numberFade = MazeViews::TweenFloat(
      group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f,
      kNumberFade);
  // The labels are hidden before the needed ones are placed, so that those from a longer stretch
  // do not linger. One missing label hides the whole group, which also lets the loop below use the
  // entries without checking them.
  for (const auto& ref : m_tileNumbers) {
    if (!ref.get()) {
      group->object().set_active(false);
      return;
    }
    ref->object().set_active(false);
  }
  const int32_t hero = Maze().GetHeroPositionIndex();
  const int32_t count = Maze().GetMazeCourseData().count;
  const int32_t shown = GetLeftStep(hero);
  // Labels go on the squares after the hero up to the next goal. With the hero on 4 and five steps
  // left, they cover squares 5 to 9, or fewer if there are not enough labels or the course or the
  // views end first.
  for (int32_t j = 0; j < static_cast<int32_t>(m_tileNumbers.size()) && j < shown; ++j) {
    const int32_t k = hero + 1 + j;
    if (k >= count || k >= ViewCount()) break;
    LocalizeString* number = m_tileNumbers[static_cast<size_t>(j)].get();
    number->SetColor(engine::Color{});
    MazeViews::SetLocalPosition(number->object(),
                                GetTileLocalPosition(k) + engine::Vec3{0, kNumberHeight, 0});
    number->object().set_active(true);
  }
}

void MazeWindow::UpdateCloseRoute() {
  const int32_t hero = Maze().GetHeroPositionIndex();
  for (int32_t i = 0; i < hero && i < ViewCount(); ++i)
    if (MazeTileObject* view = TileAt(i)) view->SetCloseRoute();
}

// Lets the hero's square sink under the figure as it does in the middle of a walk, for an entry
// where no hop has done so.
void MazeWindow::StandHeroTileDonw() {
  if (MazeTileObject* view = TileAt(Maze().GetHeroPositionIndex()))
    view->RequestAwakeTileDown(DefineMaze::WALK_CENTER_TIME);
}

void MazeWindow::UpdateFastIcon() {
  AtlasImage* icon = m_fastImage.get();
  engine::SceneObject* marker = m_fastObject.get();
  if (!icon || !marker) return;
  icon->SetColor(m_fast ? kFastColor : engine::Color{});
  marker->set_active(m_fast);
}

// ---- Reset countdown ----

std::pair<std::string, std::vector<std::string>> MazeWindow::ResetTimeText(double secondsLeft) {
  // Above a minute the text shows days, hours and minutes: 93784 seconds give "01", "02" and "03",
  // with the last 4 seconds dropped. From 60 seconds down it shows seconds with two decimals, so
  // 59.5 reads "59.50", and a time already past reads "0.00" instead of a negative number.
  if (secondsLeft > 60.0) {
    const int64_t total = static_cast<int64_t>(secondsLeft);
    return {"ui_localize_reset_time_maze",
            {MazeD2(total / 86400), MazeD2(total % 86400 / 3600), MazeD2(total % 3600 / 60)}};
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::max(secondsLeft, 0.0));
  return {"ui_localize_maze_end_time_sec", {text}};
}

// Both ends of the span use the server's time, so the device clock has no influence. Without the
// table row the reset time is taken as 0.
double MazeWindow::SecondsToReset() {
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  return (MazeManager::NextMazeResetTime(now, basic ? basic->MazeResetTime : 0) - now)
      .total_seconds();
}

void MazeWindow::UpdateMazeResetTime() {
  LocalizeString* text = m_mazeResetText.get();
  if (!text) return;
  auto [key, params] = ResetTimeText(SecondsToReset());
  // This runs once per frame, while the text above a minute changes only once a minute, so an
  // unchanged text is not set again. The label's own key is compared too, in case something else
  // has written to it since.
  if (key == m_resetKey && params == m_resetParams && text->Key() == key) return;
  m_resetKey = key;
  m_resetParams = params;
  text->SetLocaleKey(std::move(key), std::move(params));
}

void MazeWindow::StartRefreshTimer() {
  // An empty remembered key matches no text, so the first update after a restart writes the label.
  m_resetKey.clear();
  m_refreshSequence.start(*this, CoRefreshTimer(), "CoRefreshTimer");
  m_timerSequence.start(*this, CoResetTimeRefresher(), "CoResetTimeRefresher");
}

engine::Sequence MazeWindow::CoResetTimeRefresher() {
  for (;;) {
    UpdateMazeResetTime();
    co_await engine::next_frame();
  }
}

// Waits out the time to the reset in real seconds, or one second if the labyrinth has already
// expired, then until the board is idle so that the message does not cut into a walk. The time
// left is measured once, before the wait.
engine::Sequence MazeWindow::CoRefreshTimer() {
  const float wait =
      Maze().GetIsExpireMaze() ? 1.0f : static_cast<float>(std::max(SecondsToReset(), 0.0));
  co_await engine::real_seconds(wait);
  const engine::Ref<MazeWindow> self(this);
  const auto idle = [self] { return !self.get() || !self->m_waitDice; };
  co_await engine::until(idle);
  if (GuiManager::IsQuitting()) co_return;
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::MostFront,
      [](bool) {
        // The answer may come after the player has gone elsewhere, so the scene is asked for again
        // and the jump to the main scene is made only from the labyrinth. The callback captures
        // nothing of the window and can outlive it.
        const std::string scene =
            MazeSceneHooks::CurrentSceneName ? MazeSceneHooks::CurrentSceneName() : kSceneName;
        if (scene == kSceneName && MazeSceneHooks::GotoMainScene) MazeSceneHooks::GotoMainScene();
      },
      false, true,
      {Localize::TextOrKey("ui_localize_expired_maze_title"),
       Localize::TextOrKey("ui_localize_expired_maze_info")});
}

// ---- Figures ----

void MazeWindow::UpdateHeroCharacter() {
  engine::anim::UiSkeleton* figure = m_heroCharacter.get();
  if (!figure) return;
  const std::vector<int32_t> ids =
      Utils::ParseProfileIDs(AccountManager::Instance()->GetPlayer().profileids);
  // The first profile id is the player's icon and decides which figure walks the board. An empty
  // list or an unknown id hides the figure and clears m_isSlime, so no flag from an earlier icon
  // remains.
  const TableData::TableData_Unitbase* row =
      ids.empty() ? nullptr : TableManager::Unit::Base::Find(ids.front());
  if (!row) {
    MazeViews::DataFault("no unit row for the player's icon");
    figure->object().set_active(false);
    m_isSlime = false;
    return;
  }
  figure->object().set_active(true);
  Utils::SetSkeletonGraphics(figure, MazeSkeletonAsset(row->SkeletonDataName), false, "idle",
                             row->SkeletonSkinName, true, false, true);
  // This flag is read in CoJumpMoveHero, where such a figure keeps its current clip instead of
  // changing to "run".
  m_isSlime = row->INITGrade == 1;
}

void MazeWindow::UpdateCharacterAnim(engine::anim::UiSkeleton* target, const std::string& animName,
                                     bool isLoop, float timeScale) {
  // A hidden figure is left untouched, so its parent must be switched on before this call;
  // ShowEnemyCharacter activates the holder first for that reason.
  if (!target || !target->object().active_in_hierarchy()) return;
  target->starting_animation = animName;
  target->starting_loop = isLoop;
  target->time_scale = timeScale;
  target->initialize(true);
  // One-shot clips of the hero report their end so that HandleCharacterAnimComplete can return it
  // to "idle". Looping clips are not hooked up. Removing before adding keeps one registration when
  // a second clip interrupts the first.
  if (target == m_heroCharacter.get() && !isLoop) {
    target->on_complete.remove(this, &MazeWindow::HandleCharacterAnimComplete);
    target->on_complete.add(this, &MazeWindow::HandleCharacterAnimComplete);
  }
}

void MazeWindow::HandleCharacterAnimComplete() {
  engine::anim::UiSkeleton* hero = m_heroCharacter.get();
  if (!hero) return;
  hero->on_complete.remove(this, &MazeWindow::HandleCharacterAnimComplete);
  if (engine::anim::AnimationState* tracks = hero->state()) tracks->clear_tracks();
  UpdateCharacterAnim(hero, "idle", true, 1.0f);
  if (m_onCharacterAnimEndCallback) {
    // The callback is copied before the call because HandleCharacterAnimEndBattle clears the
    // member, which would otherwise destroy the function while it is still running.
    std::function<void()> done = m_onCharacterAnimEndCallback;
    done();
  }
}

void MazeWindow::UpdateHeroLook(const MazeTileObject& destTile) {
  engine::SceneObject* hero = m_heroParent.get();
  if (!hero) return;
  const bool left =
      MazeViews::LocalPosition(destTile.object()).x < MazeViews::LocalPosition(*hero).x;
  hero->transform().set_local_scale(left ? m_heroLeftLook : m_heroRightLook);
}

void MazeWindow::UpdateEnemyCharacter(int32_t tableid, int32_t grade) {
  engine::anim::UiSkeleton* figure = m_enemyCharacter.get();
  if (!figure) return;
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(tableid);
  if (!row) {
    MazeViews::DataFault("no unit row " + std::to_string(tableid) + " for the enemy");
    figure->object().set_active(false);
    return;
  }
  figure->object().set_active(true);
  // For ids that count as hero monsters the skin is named by the grade, so grade 3 uses skin "3";
  // others take the skin from their row.
  const std::string skin =
      Utils::IsHeroMonster(tableid) ? std::to_string(grade) : row->SkeletonSkinName;
  Utils::SetSkeletonGraphics(figure, MazeSkeletonAsset(row->SkeletonDataName), false, "idle", skin,
                             true, false, true);
}

void MazeWindow::ShowEnemyCharacter(int32_t tableId, int32_t grade) {
  engine::SceneObject* holder = m_enemyParent.get();
  engine::anim::UiSkeleton* figure = m_enemyCharacter.get();
  if (!holder || !figure) return;
  holder->set_active(true);
  UpdateEnemyCharacter(tableId, grade);
  // The figure starts dark and fully transparent, and only its alpha is driven to 1 over half a
  // second, so it stays a dark shape when it has appeared.
  figure->color = engine::Color{0.2f, 0.2f, 0.2f, 0.0f};
  m_enemyFade.kill();
  m_enemyFade = MazeViews::TweenFloat(
      figure, [figure] { return figure->color.a; }, [figure](float a) { figure->color.a = a; },
      1.0f, 0.5f);
  UpdateCharacterAnim(figure, "idle", true, 1.0f);
  const int32_t hero = Maze().GetHeroPositionIndex();
  const engine::Vec3 at = GetTileLocalPosition(hero);
  MazeViews::SetLocalPosition(*holder, at);
  const engine::Vec3 before = GetTileLocalPosition(std::max(hero - 1, 0));
  // The enemy looks back at the arriving hero. When the walk came from the right, the hero faces
  // left and the enemy takes the right look. On square 0 the previous square is the same one,
  // which also gives the right look.
  holder->transform().set_local_scale(at.x <= before.x ? m_heroRightLook : m_heroLeftLook);
}

void MazeWindow::HideEnemyCharacter() {
  if (engine::SceneObject* holder = m_enemyParent.get()) holder->set_active(false);
}

void MazeWindow::HideEffectSkeleton() {
  if (engine::anim::UiSkeleton* effect = m_effectSkeleton.get()) effect->object().set_active(false);
}

void MazeWindow::HideParticles() {
  for (const auto& ref : m_mazeParticles)
    if (ParticleBase* particle = ref.get()) particle->object().set_active(false);
}

void MazeWindow::HideClearEffect() {
  if (engine::SceneObject* clear = m_mazeClearObject.get()) clear->set_active(false);
}

void MazeWindow::ShowClearEffect() {
  if (engine::SceneObject* clear = m_mazeClearObject.get()) clear->set_active(true);
  if (ParticleBase* particle = m_mazeClearParticle.get())
    particle->InitParticleForUI(nullptr, 1.0f);
}

// ---- Busy state ----

void MazeWindow::WaitDiceStart(bool disableTileNumber) {
  // Busy is a plain flag and not a count: a single WaitDiceEnd releases the board however many
  // starts came before it. Steps that overlap must therefore be ordered so that the last one to
  // finish makes that call.
  SetScrolling(false);
  m_waitDice = true;
  if (disableTileNumber) UpdateTileNumber(false);
}

void MazeWindow::WaitDiceEnd() {
  SetScrolling(true);
  m_waitDice = false;
  UpdateTileNumber(true);
}

// ---- Camera and walk ----

engine::Sequence MazeWindow::CoFastMoveCamera(engine::Vec3 dest, float moveTime) {
  engine::SceneObject* camera = m_mazeCamera.get();
  if (!camera) co_return;
  const engine::Vec3 from = MazeViews::LocalPosition(*camera);
  for (float t = 0.0f; t < 1.0f;) {
    co_await engine::next_frame();
    // Progress is a share of moveTime, which must be above zero as it is the divisor. A 0.02
    // second frame in a 0.4 second move adds 0.05. The loop may end with an overshoot, so the
    // exact destination is set once more after it.
    t += MazeViews::FrameTime() / moveTime;
    const float d = std::clamp(t, 0.0f, 1.0f);
    engine::Vec3 p = from + (dest - from) * d;
    p.z = 0.0f;
    MazeViews::SetLocalPosition(*camera, p);
  }
  MazeViews::SetLocalPosition(*camera, dest);
}

engine::Sequence MazeWindow::CoSmoothMoveCamera(int32_t startIndex, int32_t endIndex,
                                                float moveTime) {
  for (int32_t i = startIndex + 1; i <= endIndex; ++i)
    co_await CoFastMoveCamera(GetTileLocalPositionToCamera(i), moveTime);
}

float MazeWindow::MoveTime() const {
  return DefineMaze::WALK_TILE_MOVE_TIME * (m_fast ? m_fastValue : 1.0f);
}

void MazeWindow::MoveHero(int32_t oldIndex, int32_t newIndex) {
  m_heroSequence.start(*this, CoMoveHero(oldIndex, newIndex), "CoMoveHero");
}

engine::Sequence MazeWindow::CoMoveHero(int32_t oldIndex, int32_t newIndex) {
  // The time per square is taken once and passed to camera and hops, so switching the speed during
  // a walk does not pull them apart. With 0.4 seconds and three squares the camera moves from 0 to
  // 1.2 and the hero from 0.2 to 1.4, half a square behind it.
  const float moveTime = MoveTime();
  WaitDiceStart(true);
  m_cameraSequence.start(*this, CoSmoothMoveCamera(oldIndex, newIndex, moveTime),
                         "CoSmoothMoveCamera");
  co_await engine::seconds(moveTime / 2.0f);
  m_jumpSequence.start(*this, CoJumpMoveHero(oldIndex, newIndex, moveTime), "CoJumpMoveHero");
  co_await engine::seconds(moveTime * static_cast<float>(newIndex - oldIndex));
  // The last hop and the walk's time end in the same frame or one apart: the landing runs after
  // both, so that a landing that makes the board busy again (a battle) is not cut short.
  const engine::Ref<MazeWindow> self(this);
  const auto hopping = [self] { return self.get() && self->m_jumpSequence.running(); };
  co_await engine::wait_while(hopping);
  WaitDiceEnd();
  MazeManager::OnJoinTile.raise(newIndex);
  if (DefineMaze::IsRewardTile(Maze().GetCurrTileType()))
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Reward);
}

engine::Vec3 MazeWindow::HopPosition(engine::Vec3 start, engine::Vec3 target, float t) {
  // Adds an arc to the straight path: the share of kJump rises to one half at the middle and falls
  // back to zero. At t 0.25 and 0.75 a quarter of it is added. The sideways part is mirrored
  // unless the target lies to the right, and from t 1 on the result is the target itself, so no
  // rounding is carried into the next hop.
  if (t >= 1.0f) return target;
  engine::Vec3 jump = kJump;
  if (!(target.x > start.x)) jump.x = -jump.x;
  const float d = std::clamp(t, 0.0f, 1.0f);
  engine::Vec3 p = start + (target - start) * d + (t <= 0.5f ? jump * d : jump * (1.0f - d));
  p.z = 0.0f;
  return p;
}

engine::Sequence MazeWindow::CoJumpMoveHero(int32_t startIndex, int32_t endIndex, float moveTime) {
  const float scale = m_fast ? m_fastValue : 1.0f;
  const float inTime = DefineMaze::WALK_IN_TIME * scale;
  const float centerTime = DefineMaze::WALK_CENTER_TIME * scale;
  const float outTime = DefineMaze::WALK_OUT_TIME * scale;
  if (MazeTileObject* from = TileAt(startIndex)) from->RequestWlalkOut(outTime);
  // In normal mode the clip is slowed by m_fastValue, the same factor that shortens a walk in fast
  // mode. Clip speed times time per square is therefore equal in both, and the legs make the same
  // number of strides per square.
  if (!m_isSlime)
    UpdateCharacterAnim(m_heroCharacter.get(), "run", true,
                        m_fast ? kRunTimeScale : m_fastValue * kRunTimeScale);
  for (int32_t i = 1; i <= endIndex - startIndex; ++i) {
    const int32_t target = startIndex + i;
    MazeTileObject* view = TileAt(target);
    engine::SceneObject* hero = m_heroParent.get();
    if (!view || !hero) {
      MazeViews::DataFault("walk to square " + std::to_string(target) + " past the views");
      break;
    }
    // The last square of the walk is entered and stays occupied, so it gets no walk-out phase,
    // while the squares passed on the way get all three.
    if (target == endIndex) {
      view->RequestWlalkIn(inTime, centerTime);
    } else {
      view->RequestWlalk(inTime, centerTime, outTime);
    }
    UpdateHeroLook(*view);
    // A hop starts from where the figure actually stands, so a first hop after a shifted start
    // still joins up without a jump.
    const engine::Vec3 from = MazeViews::LocalPosition(*hero);
    const engine::Vec3 to = view->GetRestPosition();
    for (float t = 0.0f;;) {
      co_await engine::next_frame();
      t += MazeViews::FrameTime() / moveTime;
      SetHeroLocalPosition(HopPosition(from, to, t));
      if (t >= 1.0f) break;
    }
    // The hero's height has changed with the hop, so who covers whom is worked out again before
    // the next one begins.
    UpdateSortObjects();
    UpdateBossLeftStep(target);
  }
  if (Maze().GetTileType(endIndex) != TILE_TYPE::FINISH) {
    if (MazeTileObject* next = TileAt(endIndex + 1)) UpdateHeroLook(*next);
  }
  if (engine::SceneObject* hero = m_heroParent.get()) hero->transform().set_local_euler_angles({});
  UpdateCharacterAnim(m_heroCharacter.get(), "idle", true, 1.0f);
  UpdateBossLeftStep(endIndex);
}

// ---- Back key and exit ----

void MazeWindow::GotoLobby() {
  if (MazeSceneHooks::GotoMainScene) MazeSceneHooks::GotoMainScene();
}

void MazeWindow::HandleRequestEscape() {
  // Back leaves for the lobby only when this window is the current one; with a popup open, the key
  // goes to the window manager. While the board is busy it does nothing.
  if (m_waitDice || GuiManager::IsQuitting()) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui->GetCurrentGUIName() == kWindowName) {
    GotoLobby();
    return;
  }
  gui->OnEscape();
}

void MazeWindow::OnClickExit() {
  if (MazeSceneHooks::IsLoading && MazeSceneHooks::IsLoading()) return;
  if (m_waitDice) return;
  GotoLobby();
}

// ---- Turn ----

bool MazeWindow::CheckAndUpdateLeftWork() {
  // True means the landing on the current square is still unsettled and the caller must give up
  // its turn. The join event is raised again so that the square's popup comes back, and on battle
  // squares a toast explains why no move is possible.
  if (Maze().GetIsTileDone()) return false;
  const int32_t hero = Maze().GetHeroPositionIndex();
  MazeManager::OnJoinTile.raise(hero);
  const TILE_TYPE kind = Maze().GetTileType(hero);
  if (kind == TILE_TYPE::FINISH || kind == TILE_TYPE::BATTLE)
    MazeToast("Toast_Maze_Tile_Battle_No_Move");
  return true;
}

void MazeWindow::OnClickRandomDice() {
  if (m_waitDice || CheckAndUpdateLeftWork()) return;
  // A rolled number that has not been spent yet blocks another roll.
  if (Maze().GetDiceCount() > 0) {
    MazeToast("toast_maze_already_dice_pick");
    return;
  }
  if (Maze().MazeIsClose()) {
    MazeToast("Toast_Maze_Clear_No_Move");
    return;
  }
  m_turnSequence.start(*this, CoRandomRollDice(), "CoRandomRollDice");
}

engine::Sequence MazeWindow::CoRandomRollDice() {
  SetScrolling(false);
  m_waitDice = true;
  co_await engine::seconds(DefineMaze::DICE_ROLLING_TIME);
  // The answers can arrive after the window is gone, so the callbacks hold a Ref and check it
  // instead of using this. The roll only fills the dice row; the hero moves once a number is
  // picked there and HandleFreeDiceSelect has sent it.
  const engine::Ref<MazeWindow> self(this);
  Maze().Send_DiceRoll(
      [self](int32_t face) {
        MazeWindow* window = self.get();
        if (!window) return;
        if (MazeDiceSkeletonEffect* roll = window->m_mazeDiceSkeletonEffect.get()) {
          roll->PlayDice(
              face, window->m_fast ? 2.0f : 1.0f,
              [self] {
                MazeWindow* shown = self.get();
                if (!shown) return;
                if (MazeDiceGroup* row = shown->m_diceGroup.get())
                  row->InitDiceGroup([self](int32_t number) {
                    if (MazeWindow* w = self.get()) w->HandleFreeDiceSelect(number);
                  });
              },
              nullptr);
        }
        window->WaitDiceEnd();
      },
      // A refused roll ends the busy state; the network client reports it.
      [self](int32_t) {
        if (MazeWindow* window = self.get()) window->WaitDiceEnd();
      });
}

void MazeWindow::HandleFreeDiceSelect(int32_t diceNumber) {
  if (m_waitDice || CheckAndUpdateLeftWork()) return;
  Maze().Send_DiceRequest(diceNumber, false);
}

void MazeWindow::OnClickSelectDice() {
  if (m_waitDice || CheckAndUpdateLeftWork()) return;
  if (Maze().MazeIsClose()) {
    MazeToast("Toast_Maze_Clear_No_Move");
    return;
  }
  if (AtlasImage* icon = m_selectDiceButtonIcon.get())
    icon->SetAtlas(AtlasType::UIICON, "Fixed_Dice2");
  MazeOpenPopup(kSelectDicePopup, "InitializeDicePopup");
}

void MazeWindow::HandleDiceResponse(int32_t diceNumber) {
  // The move has already been accepted at this point. The walk is played from the number, and the
  // row is refilled at once so that it no longer offers the die just used.
  m_turnSequence.start(*this, CoChoiceDice(diceNumber), "CoChoiceDice");
  RefillDiceRow();
}

void MazeWindow::HandleDiceResponseCash(int32_t diceNumber) {
  if (m_waitDice) return;
  PlayDiceSkeleton(diceNumber);
}

void MazeWindow::PlayDiceSkeleton(int32_t diceNumber) {
  WaitDiceStart(true);
  // In this mode the dice roll, the camera's return and the pause are skipped and the walk starts
  // straight away. Otherwise the roll is played, at double speed when m_fast is set, and
  // CoChoiceDice follows from its callback.
  if (Maze().GetFastMaze()) {
    const int32_t end = Maze().GetHeroPositionIndex();
    const int32_t start = end - diceNumber;
    FadeOutFlags(start, end);
    UpdateRouteTileOutline(start, end);
    MoveHero(start, end);
    ShowLandingEnemy();
    return;
  }
  MazeDiceSkeletonEffect* roll = m_mazeDiceSkeletonEffect.get();
  if (!roll) return;
  const engine::Ref<MazeWindow> self(this);
  roll->PlayDice(
      diceNumber, m_fast ? 2.0f : 1.0f,
      [self, diceNumber] {
        if (MazeWindow* window = self.get())
          window->m_turnSequence.start(*window, window->CoChoiceDice(diceNumber), "CoChoiceDice");
      },
      nullptr);
}

engine::Sequence MazeWindow::CoChoiceDice(int32_t selectNumber) {
  WaitDiceStart(true);
  // MazeManager has moved the index while the figure still stands at the old place, so the start
  // is found by subtraction: index 12 after a 4 means a walk from 8 over 9, 10 and 11 to 12.
  const int32_t end = Maze().GetHeroPositionIndex();
  const int32_t start = end - selectNumber;
  // The player may have scrolled away, so the camera first returns to the start square. The half
  // second matches its travel, which lets the outlines light up when the route is in view.
  m_cameraSequence.start(*this, CoFastMoveCamera(GetTileLocalPositionToCamera(start), 0.5f),
                         "CoFastMoveCamera");
  co_await engine::seconds(0.5f);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Maze_Tile_Light);
  UpdateRouteTileOutline(start, end);
  if (MazeDiceImageEffect* still = m_mazeDiceImageEffect.get()) still->ShowDice(selectNumber);
  co_await engine::seconds(1.0f);
  if (MazeDiceImageEffect* still = m_mazeDiceImageEffect.get()) still->HideDice();
  MoveHero(start, end);
  FadeOutFlags(start, end);
  ShowLandingEnemy();
}

void MazeWindow::UpdateRouteTileOutline(int32_t startIndex, int32_t endIndex) {
  // The start square gets no outline. For a walk from 8 to 12, squares 9 to 11 are marked as
  // passed and 12 as the destination.
  for (int32_t i = startIndex + 1; i < endIndex; ++i)
    if (MazeTileObject* view = TileAt(i))
      view->ShowOutLineTile(MazeTileObject::TILE_OUTLINE_TYPE::PASS, m_tileParticleParent.get());
  if (MazeTileObject* view = TileAt(endIndex))
    view->ShowOutLineTile(MazeTileObject::TILE_OUTLINE_TYPE::DEST, m_tileParticleParent.get());
}

void MazeWindow::FadeOutFlags(int32_t startIndex, int32_t endIndex) {
  for (int32_t i = std::max(startIndex, 0); i <= endIndex; ++i)
    if (MazeTileObject* view = TileAt(i)) view->HideTileObject(1.0f);
}

void MazeWindow::ShowLandingEnemy() {
  // Called as the walk begins, so the enemy fades in on the destination while the hero is still on
  // its way. The current tile type is already that of the destination.
  const TILE_TYPE kind = Maze().GetCurrTileType();
  if (kind != TILE_TYPE::FINISH && kind != TILE_TYPE::BATTLE) return;
  const auto enemies = Maze().GetEnemyBattleHeroList();
  if (!enemies || enemies->empty() || !enemies->front()) {
    MazeViews::DataFault("battle square without enemies");
    return;
  }
  ShowEnemyCharacter(enemies->front()->tableid, enemies->front()->grade);
}

void MazeWindow::RefillDiceRow() {
  if (MazeDiceGroup* row = m_diceGroup.get()) {
    row->InitDiceGroup([self = engine::Ref<MazeWindow>(this)](int32_t number) {
      if (MazeWindow* window = self.get()) window->HandleFreeDiceSelect(number);
    });
  }
}

// ---- Landing ----

void MazeWindow::HandleShowEffect(TILE_TYPE tileType) {
  switch (tileType) {
    case TILE_TYPE::BATTLE:
    case TILE_TYPE::FINISH:
      WaitDiceStart(true);
      // The callback is set before the attack clip starts, since the end of that clip is what
      // opens the battle popup and releases the board.
      m_onCharacterAnimEndCallback = [self = engine::Ref<MazeWindow>(this)] {
        if (MazeWindow* window = self.get()) window->HandleCharacterAnimEndBattle();
      };
      UpdateCharacterAnim(m_heroCharacter.get(), "atk_01", false, 1.0f);
      UpdateEffectAnim(kFightSkeleton, "idle", 1.0f);
      break;
    case TILE_TYPE::REVIVAL:
      UpdateCharacterAnim(m_heroCharacter.get(), "win", false, 1.0f);
      start(CoPlayParticle(MAZE_PARTICLE::REVIVE), "CoPlayParticle");
      break;
    case TILE_TYPE::HEAL:
      start(CoPlayParticle(MAZE_PARTICLE::HEAL), "CoPlayParticle");
      break;
    default:
      break;
  }
}

void MazeWindow::HandleCharacterAnimEndBattle() {
  // Cleared first, so that the next one-shot clip, such as one started by tapping the hero, does
  // not open the battle popup again.
  m_onCharacterAnimEndCallback = nullptr;
  MazeOpenPopup(kBattlePopup, "InitMazeBattle",
                {std::string("ui_Popup_Maze_Tile_Battle_Title_1"),
                 std::string("ui_Popup_Maze_Tile_Battle_Desc_1")});
  HideEnemyCharacter();
  WaitDiceEnd();
}

void MazeWindow::UpdateEffectAnim(const std::string& key, const std::string& animName,
                                  float timeScale) {
  engine::anim::UiSkeleton* effect = m_effectSkeleton.get();
  if (!effect) return;
  effect->object().set_active(true);
  // If the effect skeleton already holds this data, its old tracks are cleared and the clip is
  // played on it; loading and rebuilding happen only for another key or before the first use. In
  // both cases the end is hooked up once and hides the effect.
  if (effect->data_name() == key && effect->initialized()) {
    if (engine::anim::AnimationState* tracks = effect->state()) tracks->clear_tracks();
    effect->time_scale = timeScale;
    effect->set_animation(animName, false);
  } else {
    Utils::SetSkeletonGraphics(effect, MazeSkeletonAsset(key), false, "idle", "", false, false,
                               true);
    effect->starting_animation = animName;
    effect->starting_loop = false;
    effect->time_scale = timeScale;
    effect->initialize(true);
  }
  effect->object().set_name(key);
  effect->on_complete.remove(this, &MazeWindow::HandleEffectSkeletonComplete);
  effect->on_complete.add(this, &MazeWindow::HandleEffectSkeletonComplete);
}

void MazeWindow::HandleEffectSkeletonComplete() {
  engine::anim::UiSkeleton* effect = m_effectSkeleton.get();
  if (!effect) return;
  effect->on_complete.remove(this, &MazeWindow::HandleEffectSkeletonComplete);
  effect->object().set_active(false);
}

void MazeWindow::HandleRandomReward() {
  MazeItemNotify* notice = m_mazeItemEffect.get();
  engine::SceneObject* hero = m_heroParent.get();
  if (notice && hero) notice->PlayItemReward(hero->transform().local_scale());
}

engine::Sequence MazeWindow::CoPlayParticle(MAZE_PARTICLE mazeParticle) {
  co_await engine::next_frame();
  ParticleBase* particle = m_mazeParticles[static_cast<size_t>(mazeParticle)].get();
  if (!particle) co_return;
  particle->object().set_active(true);
  particle->PlayParticle();
  // The particle is looked up again through a Ref after the wait, as it may have been destroyed
  // while its Duration ran out.
  const engine::Ref<ParticleBase> shown(particle);
  co_await engine::seconds(particle->Duration);
  if (ParticleBase* still = shown.get()) still->object().set_active(false);
}

// ---- Board sequences ----

void MazeWindow::HandleNewCreateMaze() { InitMaze(); }

engine::Sequence MazeWindow::CoCheckShowTilePopup() {
  co_await engine::next_frame();
  const int32_t hero = Maze().GetHeroPositionIndex();
  const TILE_TYPE kind = Maze().GetTileType(hero);
  // Brings back the popup of a square that was left unsettled when the player went away. Battle
  // squares are left out here and come back through CheckAndUpdateLeftWork or the button that
  // calls it.
  if (kind != TILE_TYPE::BATTLE && kind != TILE_TYPE::FINISH && !Maze().GetIsTileDone())
    MazeManager::OnJoinTile.raise(hero);
}

engine::Sequence MazeWindow::CoPlayEnterEffect() {
  WaitDiceStart(true);
  if (engine::ui::CanvasGroup* numbers = m_tileNumberParent.get()) numbers->alpha = 0.0f;
  StandHeroTileDonw();
  const bool fromLobby = Maze().GetPrevSceneName() == "Main";
  const bool awake = Maze().GetIsShowMazeAwakeEffect();
  // Board and figure are hidden before the loading screen goes, so the player does not glimpse the
  // full board ahead of its build-up effect or the hero ahead of its fade-in.
  if (awake) SetBoardShown(false);
  if (fromLobby) SetHeroAlpha(0.0f);
  const auto loading = [] { return MazeSceneHooks::IsLoading && MazeSceneHooks::IsLoading(); };
  while (loading()) co_await engine::next_frame();
  co_await engine::seconds(0.1f);
  SetBoardShown(true);
  // The board is released before the effects start, because the awake and finish sequences set the
  // busy state themselves. Releasing it after them would open the board in the middle of an
  // effect.
  WaitDiceEnd();
  if (fromLobby) start(CoPlayEnterTheStage(), "CoPlayEnterTheStage");
  if (Maze().GetIsShowMazeClearEffect()) {
    ShowClearEffect();
    Maze().SetMazeClearEffect(false);
  }
  if (Maze().GetIsShowMazeAwakeEffect())
    m_awakeSequence.start(*this, CoAwakeMazeEffectTile(), "CoAwakeMazeEffectTile");
  if (Maze().GetCurrTileType() == TILE_TYPE::FINISH && Maze().GetIsTileDone()) {
    // The finish sequence clears the battle flag itself at its end. The other branch clears it
    // here, after playing "cc_stun" if the square is still unsettled.
    m_finishSequence.start(*this, CoPlayFinishEffect(), "CoPlayFinishEffect");
  } else if (Maze().GetIsShowBattleEffect()) {
    if (!Maze().GetIsTileDone()) UpdateCharacterAnim(m_heroCharacter.get(), "cc_stun", false, 1.5f);
    Maze().SetMazeBattleEffect(false);
  }
}

void MazeWindow::SetBoardShown(bool shown) {
  if (engine::SceneObject* board = m_mazeParent.get()) board->set_active(shown);
  if (engine::SceneObject* objects = m_tileObjectParent.get()) objects->set_active(shown);
}

void MazeWindow::SetHeroAlpha(float alpha) {
  if (engine::anim::UiSkeleton* hero = m_heroCharacter.get()) hero->color.a = alpha;
}

engine::Sequence MazeWindow::CoPlayEnterTheStage() {
  engine::anim::UiSkeleton* hero = m_heroCharacter.get();
  SetHeroAlpha(0.0f);
  start(CoPlayParticle(MAZE_PARTICLE::REVIVE), "CoPlayParticle");
  co_await engine::seconds(0.2f);
  if (!hero) co_return;
  hero->color = engine::Color{1, 1, 1, 0};
  m_heroFade.kill();
  m_heroFade = MazeViews::TweenFloat(
      hero, [hero] { return hero->color.a; }, [hero](float a) { hero->color.a = a; }, 1.0f, 0.5f);
  m_heroFade.ease(engine::tween::Ease::Linear);
}

float MazeWindow::AwakeInterval(int32_t square) {
  // The delay between squares shrinks by 0.01 after every ten, so long courses do not drag: 0.08
  // seconds up to square 10, 0.07 from 11, 0.06 from 21, and 0.04 from 41 on as the lower limit.
  float interval = 0.08f;
  for (int32_t i = 10; i < square; i += 10) interval = std::max(interval - 0.01f, 0.04f);
  return interval;
}

engine::Sequence MazeWindow::CoAwakeMazeEffectTile() {
  WaitDiceStart(true);
  // The flag is cleared at the start, so a board opened again later does not replay the effect.
  // Square 0, where a course begins, stays visible; the others are first hidden together and then
  // shown one by one.
  Maze().SetMazeAwakeEffect(false);
  const int32_t last = std::min(Maze().GetMazeCourseData().count, ViewCount()) - 1;
  for (int32_t i = 1; i <= last; ++i) {
    if (MazeTileObject* view = TileAt(i)) {
      view->HideTileObject(0.0f);
      view->object().set_active(false);
    }
  }
  for (int32_t i = 1; i <= last; ++i) {
    co_await engine::seconds(AwakeInterval(i));
    if (MazeTileObject* view = TileAt(i)) {
      view->object().set_active(true);
      view->RequestAwake(0.5f);
    }
  }
  WaitDiceEnd();
}

engine::Sequence MazeWindow::CoPlayFinishEffect() {
  WaitDiceStart(true);
  if (Maze().MazeIsClose()) {
    ParticleBase* win = m_mazeParticles[static_cast<size_t>(MAZE_PARTICLE::WIN)].get();
    const float duration = win ? win->Duration : 0.0f;
    start(CoPlayParticle(MAZE_PARTICLE::WIN), "CoPlayParticle");
    UpdateCharacterAnim(m_heroCharacter.get(), "win", true, 1.0f);
    co_await engine::seconds(duration);
    UpdateCharacterAnim(m_heroCharacter.get(), "idle", true, 1.0f);
  } else {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_User);
    if (!AudioManager::IsQuitting()) {
      AudioManager* audio = AudioManager::Instance();
      audio->Stop(TrackPlayType::BGM);
      audio->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, "Scene_Change_Tutorial", false,
                  false, 1.0f);
    }
    m_fadeSequence.start(*this, CoShowFade(1.0f, 1.0f), "CoShowFade");
    // This wait equals the fade-out time given to CoShowFade, so OnEndFinishEffect is raised when
    // the cover is fully opaque and a change of board is not seen. The two times have to be
    // changed together.
    co_await engine::seconds(1.0f);
  }
  OnEndFinishEffect.raise();
  Maze().SetMazeBattleEffect(false);
  WaitDiceEnd();
}

engine::Sequence MazeWindow::CoShowFade(float fadeOutTime, float fadeInTime) {
  TweenImageColor* fade = m_fadeTween.get();
  if (!fade) co_return;
  fade->object().set_active(false);
  // A pending build-up effect hides and reveals the board itself, so the fade is left out and its
  // image stays off.
  if (Maze().GetIsShowMazeAwakeEffect()) co_return;
  fade->object().set_active(true);
  fade->Init(engine::Color{1, 1, 1, 0}, engine::Color{1, 1, 1, 1}, fadeOutTime, false);
  co_await engine::seconds(fadeOutTime);
  if (TweenImageColor* back = m_fadeTween.get())
    back->Init(engine::Color{1, 1, 1, 1}, engine::Color{1, 1, 1, 0}, fadeInTime, false);
  co_await engine::seconds(fadeInTime);
  if (TweenImageColor* done = m_fadeTween.get()) done->object().set_active(false);
}

// ---- Auto mode ----

void MazeWindow::OnClickAuto() {
  const bool wasOn = m_autoSequence.running();
  m_autoSequence.stop();
  if (!wasOn) m_autoSequence.start(*this, CoAuto(), "CoAuto");
  // The choice is kept in MazeManager besides the running sequence, because InitMaze reads it to
  // resume auto mode on the next board.
  Maze().SetAuto(!Maze().GetAuto());
}

engine::Sequence MazeWindow::CoAuto() {
  if (Maze().MazeIsClose()) co_return;
  co_await engine::seconds(1.0f);
  // Looks at the board every 0.2 seconds and takes one action per pass, after another 0.2. Open
  // popups come first, since a battle or mate choice must be answered before a roll makes sense. A
  // roll is tried only on an idle board with a settled square, and OnClickRandomDice repeats its
  // own checks after the pause.
  for (;;) {
    co_await engine::seconds(0.2f);
    GuiManager* gui = GuiManager::IsQuitting() ? nullptr : GuiManager::Instance();
    if (gui && gui->IsShowExistGUI(kBattlePopup)) {
      co_await engine::seconds(0.2f);
      MazeOpenPopup(kBattlePopup, "OnClick_BattleStart");
    } else if (gui && gui->IsShowExistGUI(kMatePopup)) {
      co_await engine::seconds(0.2f);
      MazeOpenPopup(kMatePopup, "OnClickSelectAuto");
    } else if (!m_waitDice && Maze().GetIsTileDone()) {
      co_await engine::seconds(0.2f);
      OnClickRandomDice();
    }
  }
}

// ---- Buttons ----

void MazeWindow::OnClickPerfume() {
  if (m_waitDice) return;
  if (Maze().MazeIsClose()) {
    MazeToast("Toast_Maze_Clear_No_Move");
    return;
  }
  // The icon keeps its pressed look while the popup is open; HandleButtonIconReset, bound to
  // OnResetIcon, puts it back.
  if (AtlasImage* icon = m_perfumeButtonIcon.get())
    icon->SetAtlas(AtlasType::UIICON, "LabyrinthHeal_Menul2");
  MazeOpenPopup(kPerfumePopup, "InitializeMazePopup");
}

void MazeWindow::OnClickHero() {
  if (m_waitDice) return;
  if (AtlasImage* icon = m_heroButtonIcon.get()) icon->SetAtlas(AtlasType::UIICON, "Hero2");
  MazeOpenPopup(kHeroListPopup, "InitializeMazePopup");
}

void MazeWindow::OnClickHeroCharacter() {
  if (m_waitDice) return;
  static constexpr const char* kTapAnims[] = {"cc_terror", "cc_terror", "cc_terror",
                                              "atk_01",    "atk_02",    "win"};
  // The bound has to match the six names above. Three of them are "cc_terror", so that clip fills
  // half of the slots.
  const int32_t r = object().world().random().range(0, 6);
  UpdateCharacterAnim(m_heroCharacter.get(), kTapAnims[r], false, 1.0f);
}

void MazeWindow::OnClickBossInfo() {
  Maze().Send_MazeInfo([](Shared<ServerProtocol::ResMazeInfo> res) {
    if (!res || GuiManager::IsQuitting()) return;
    if (auto* popup =
            GuiManager::Instance()->Show<MazeBossInfoPopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup(*res, MazeBossInfoPopup::TABTYPE::MIDDLE_BOSS);
  });
}

void MazeWindow::OnClickMazeShop() {
  // With the hook set, the hook decides when the shop opens; without it the shop opens directly.
  // The popup itself is created in the page effect's callback, and nothing here refers to the
  // window, so the step still works if the window has closed meanwhile.
  const auto open = [] {
    if (UIScreenEffectManager::IsQuitting()) return;
    UIScreenEffectManager::Instance()->PlayScreenEffect(
        DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
        [] {
          MazeOpenPopup(kShopPopup, "InitializePopup",
                        {static_cast<int64_t>(DefineContentShop::ContentShopCategoryType::MAZE)});
        },
        DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
  };
  if (MazeSceneHooks::SendShopEnter) {
    MazeSceneHooks::SendShopEnter(open);
  } else {
    open();
  }
}

void MazeWindow::OnClickHelp() {
  if (GuiManager::IsQuitting()) return;
  const TableData::TableData_Contenthelp* help = TableManager::FindContentHelp(ContentType::Maze);
  auto* popup = GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true);
  if (popup && help) popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

void MazeWindow::OnClickFastToggle() {
  // The new speed is stored for later visits. A walk already running keeps the time per square it
  // started with.
  m_fast = !m_fast;
  DataStorage::DATA_MAZE::SetFast(m_fast);
  UpdateFastIcon();
}

void MazeWindow::OnClickHideClearEffect() { HideClearEffect(); }

// Puts the three button icons back together, whichever popup was opened, so closing code need not
// know which button was pressed. OnExit calls it as well.
void MazeWindow::HandleButtonIconReset() {
  if (AtlasImage* icon = m_perfumeButtonIcon.get())
    icon->SetAtlas(AtlasType::UIICON, "LabyrinthHeal_Menul1");
  if (AtlasImage* icon = m_heroButtonIcon.get()) icon->SetAtlas(AtlasType::UIICON, "Hero1");
  if (AtlasImage* icon = m_selectDiceButtonIcon.get())
    icon->SetAtlas(AtlasType::UIICON, "Fixed_Dice1");
}
