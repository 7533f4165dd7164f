/*
 * Runs the large dungeon map: it builds the tiles, stands the party on them, uncovers the tiles
 * around it, and turns taps into routes and walks. A tap goes from HandleTouchEvent to the tile
 * under it; HandleClickTile, bound to OnClickTile, then searches the route and sets the party
 * moving. The camera is a view object whose position is dragged, clamped around the party or led
 * along by CoFollowPoint, and m_waitDrag keeps drags out meanwhile. Spreads and follows are passed
 * on to the minimap and to the full map while it is shown. InitMap must come first, since the
 * other steps rely on its tiles, zoom and dungeon id.
 */
#include "screens/dungeon/DungeonMap.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "content/dungeon/DungeonManager.h"
#include "engine/core/world.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/dungeon/ClearPopup.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonView.h"
#include "screens/quest/dialog/DialogPopup.h"
#include "tables/registry/Dungeon.h"
#include "ui/windows/GuiManager.h"

using DefineDungeon::GridPoint;
using DefineDungeon::SPREADTYPE;
using DefineDungeon::TILETYPE;

// The route search asks for tiles through callbacks, so it sees their current state. A point
// without a tile gives nullopt, whereas GetTileType answers NULL_. The first callback captures
// this, so a copied or moved map would still question the old one.
DungeonMap::DungeonMap()
    : m_route(
          [this](GridPoint p) -> std::optional<TILETYPE> {
            const DungeonTileBase* tile = GetTile(p);
            if (!tile) return std::nullopt;
            return tile->GetTileType();
          },
          [](GridPoint p) { return DungeonFunction::IsUsedTile(p); }) {
  // The explore tiles flood far: repeated visits that can spread nothing are not walked again.
  m_spreadPrune = true;
}

// Built afresh on each call, so a value changed in the DungeonSetting counts from the next read.
// Without that component the defaults of Tuning apply.
DungeonMap::Tuning DungeonMap::Setting() const {
  Tuning tuning;
  if (const DungeonSetting* s = m_dungeonSetting.get()) {
    tuning.tileMoveTime = s->tileMoveTime;
    tuning.characterAnimScale = s->characterAnimScale;
    tuning.cameraLimit = s->cameraLimit;
    tuning.zoomMin = s->zoomMin;
    tuning.zoomMax = s->zoomMax;
    tuning.bgMoveSpeed = s->bgMoveSpeed;
  }
  return tuning;
}

float DungeonMap::GetZoomMin() { return Setting().zoomMin; }
float DungeonMap::GetZoomMax() { return Setting().zoomMax; }

// ---- Life ---------------------------------------------------------------------------------------

void DungeonMap::InitMap(int32_t id) {
  Base::InitMap(id);
  m_dungeonID = id;
  if (DungeonRouteEffect* effect = m_dungeonRouteEffect.get()) effect->m_dungeonMap = this;
  const Rows* rows = TableManager::Dungeon::DungeonMap::FindMany(id);
  CreateMap(rows);
  // The minimap needs its tiles before InitTileType runs, because StandCharacter there spreads
  // light to the minimap too.
  if (DungeonMinimap* minimap = m_dungeonMinimap.get()) minimap->InitMap(id);
  // The stored zoom is loaded before UpdateZoom, which applies it and writes it back; the other
  // way round the stored value would be overwritten.
  m_zoomValue = DataStorage::DATA_DUNGEON::GetZoomValue();
  m_lockTileClick = false;
  InitTileType(rows);
  m_waitDrag = false;
  UpdateZoom();
  // Centres the view once more, now that the zoom has been applied and the party has its tile.
  SetCameraPosition(GetCharacterStandPoint());
}

// The flag is kept even without a party or a view. Only the first DungeonView under the party is
// used, and it gets the map before it is switched.
void DungeonMap::SetView(bool view) {
  m_isExploreView = view;
  DungeonFieldCharacter* party = m_dungeonFieldCharacter.get();
  if (!party) return;
  const std::vector<DungeonView*> views =
      party->object().components_in_children<DungeonView>(false);
  if (views.empty()) return;
  views.front()->InitView(this);
  views.front()->SetView(view);
}

void DungeonMap::InitTileType(const Rows* rows) {
  if (!rows) return;
  DungeonManager* dungeon = DungeonManager::Instance();
  std::set<GridPoint> visited;  // the first row of a point made its tile
  for (const auto& row : *rows) {
    if (!row || !visited.insert(GetPoint(*row)).second) continue;
    const DungeonTileBase* tile = GetTile(GetPoint(*row));
    // Only a START tile places the party. A map without one leaves the party unplaced, even when
    // the manager has a stored point.
    if (!tile || tile->GetTileType() != TILETYPE::START) continue;
    // A fresh dungeon starts on the START tile, a resumed one where the party last stood: with
    // START at (3, 4) and a stored point of (7, 2), the party stands on (3, 4) or (7, 2)
    // respectively.
    const GridPoint stand =
        dungeon->IsStartPoint() ? tile->GetTilePoint() : dungeon->GetPlayerPoint();
    SetCameraPosition(stand);
    if (DungeonFieldCharacter* party = m_dungeonFieldCharacter.get()) {
      party->InitCharacter(this, stand, dungeon->GetPrevPoint());
      party->SetPlayerble(true);
    }
    // Runs even without a party figure, so the tiles are uncovered and the position is recorded
    // either way.
    StandCharacter(stand);
  }
}

void DungeonMap::ExitMap() {
  Base::ExitMap();
  m_lockTileClick = false;
  // Stops a running follow, which would otherwise go on moving the view after the map has been
  // left.
  StopFollowCharacter();
  if (DungeonMinimap* minimap = m_dungeonMinimap.get()) minimap->ExitMap();
}

void DungeonMap::BindEvent() {
  Base::BindEvent();
  OnClickTile.add(this, &DungeonMap::HandleClickTile);
  DungeonFieldCharacter::OnMoveEnd.add(this, &DungeonMap::HandleShowClearPopup);
}

void DungeonMap::RemoveEvent() {
  Base::RemoveEvent();
  OnClickTile.remove(this, &DungeonMap::HandleClickTile);
  DungeonFieldCharacter::OnMoveEnd.remove(this, &DungeonMap::HandleShowClearPopup);
  // BindEvent does not add this one; CoDungeonClearPopup does while it waits for a dialogue. It is
  // removed here so that a map that is gone is not called back.
  DialogPopup::OnExitDialog.remove(this, &DungeonMap::HandleClearPopupAfterDialog);
}

void DungeonMap::HandleShowClearPopup() {
  const DungeonManager& dungeon = *DungeonManager::Instance();
  // Progress must be the full 100: at 99.5 nothing happens and the next move end asks again.
  if (!DataStorage::DATA_DUNGEON::IsShowClearPopup(m_dungeonID) ||
      dungeon.GetDungeonProgressPercent(m_dungeonID, false) < 100.0f)
    return;
  // Marked as shown before the popup opens, so another move end in the meantime cannot start a
  // second one.
  DataStorage::DATA_DUNGEON::DontShowClearPopup(m_dungeonID);
  start(CoDungeonClearPopup(), "CoClearPopup");
}

engine::Sequence DungeonMap::CoDungeonClearPopup() {
  // The frame's wait lets the other work of the same move end go first, such as the screen's check
  // for a dialogue, so the test below can see it.
  co_await engine::next_frame();
  if (GuiManager::IsQuitting()) co_return;
  if (DungeonManager::Instance()->IsShowDialog() ||
      GuiManager::Instance()->IsShowExistGUI<DialogPopup>()) {
    // A dialogue goes first: the check is made again a frame after it closes.
    DialogPopup::OnExitDialog.remove(this, &DungeonMap::HandleClearPopupAfterDialog);
    // Removed just before being added, so repeated waits leave a single subscription.
    DialogPopup::OnExitDialog.add(this, &DungeonMap::HandleClearPopupAfterDialog);
    co_return;
  }
  if (auto* popup = GuiManager::Instance()->Show<ClearPopup>(GuiManager::ELayerType::Front, true))
    popup->InitPopup("ui_localize_dungeon_clear_desc", {});
}

void DungeonMap::HandleClearPopupAfterDialog() {
  // Fires once per wait. If another dialogue is open a frame later, the sequence subscribes again;
  // the progress is not tested a second time.
  DialogPopup::OnExitDialog.remove(this, &DungeonMap::HandleClearPopupAfterDialog);
  start(CoDungeonClearPopup(), "CoClearPopup");
}

// Without a DungeonDialogEnter this returns at once and exitCallBack is not run, so the caller
// cannot count on it then.
void DungeonMap::ShowDialogEnter(std::function<void()> exitCallBack) {
  DungeonDialogEnter* enter = m_dungeonDialogEnter.get();
  if (!enter) return;
  enter->Init(this, std::move(exitCallBack));
  enter->Show(m_dungeonID);
}

// ---- Party and tiles ----------------------------------------------------------------------------

GridPoint DungeonMap::GetCharacterStandPoint() const {
  // Without a party the result is a default point, which a caller cannot tell from a real tile's
  // point.
  const DungeonFieldCharacter* party = m_dungeonFieldCharacter.get();
  return party ? party->m_standTile : GridPoint{};
}

TILETYPE DungeonMap::GetTileType(GridPoint point) const {
  const DungeonTileBase* tile = GetTile(point);
  return tile ? tile->GetTileType() : TILETYPE::NULL_;
}

ARROW DungeonMap::GetPlayerMoveDir() const {
  return GetDir(DungeonManager::Instance()->GetPrevPoint(), GetCharacterStandPoint());
}

float DungeonMap::GetDungeonMoveTime() const {
  return DungeonManager::GetMoveTime(Setting().tileMoveTime);
}

float DungeonMap::GetDungeonAnimScale() const {
  return DungeonManager::GetAnimScale(Setting().characterAnimScale);
}

void DungeonMap::StandCharacter(GridPoint point) {
  const TableData::TableData_Dungeonsetting* config = TableManager::Dungeon::Config();
  const int32_t view = config ? config->DungeonViewRange : 0;
  const int32_t after = config ? config->DungeonAfterViewRange : 0;
  // HIDE goes first so that LIGHT has the last word on tiles both reach. With a view range of 2
  // and an after range of 3, HIDE spreads with 3 and 3, then LIGHT with 0 and 2. Without a config
  // both ranges count as 0.
  StartSpreadTile(point, view + 1, after, SPREADTYPE::HIDE);
  StartSpreadTile(point, 0, view, SPREADTYPE::LIGHT);
  if (DungeonRouteEffect* effect = m_dungeonRouteEffect.get()) effect->HideEffect(point);
  DungeonManager::Instance()->SetPlayerPosition(point);
}

// Applies the spread to one tile; the two numbers are not used here. Points outside the map are
// skipped, and a spread type not listed leaves the tile as it is.
void DungeonMap::Spread(GridPoint target, int32_t, int32_t, SPREADTYPE spreadType) {
  DungeonTileBase* tile = GetTile(target);
  if (!tile) return;
  switch (spreadType) {
    case SPREADTYPE::LIGHT:
      tile->SetLight();
      break;
    case SPREADTYPE::SUPER_LIGHT:
      tile->SetSuperLight();
      break;
    case SPREADTYPE::HIDE:
      tile->SetHide(false);
      break;
    case SPREADTYPE::DEEPHIDE:
      tile->SetHide(true);
      break;
    default:
      break;
  }
}

// ---- Input --------------------------------------------------------------------------------------

void DungeonMap::HandleTouchEvent(engine::ui::Vec2 screenPosition) {
  // The map's template does not wire the scene camera, so it is looked up by name on a touch and
  // kept. If the reference goes empty, the next touch looks again.
  if (!m_dungeonSceneCamera.get()) {
    engine::World* world = engine::World::current();
    engine::SceneObject* found = world ? world->find_object(kSceneCameraName) : nullptr;
    if (found) m_dungeonSceneCamera = found->get_component<engine::ui::Camera>();
  }
  const engine::ui::Camera* camera = m_dungeonSceneCamera.get();
  // A tap while the map is locked, or before the camera is found, is dropped and not kept for
  // later.
  if (!camera || m_lockTileClick) return;
  if (DungeonTileBase* tile = PickTile(GetTouchPosition(screenPosition, *camera)))
    tile->OnClickTile();
}

void DungeonMap::HandleClickTile(DungeonTileBase* tile) {
  DungeonFieldCharacter* party = m_dungeonFieldCharacter.get();
  if (!tile || !party) return;
  const GridPoint clicked = tile->GetTilePoint();
  // The returned route is not used; the search is called for what it leaves behind, the shown
  // route and its effect. PlayMove follows in both cases, also after a press on the party's own
  // tile.
  if (party->m_standTile == clicked) {
    party->PressStandTile();
  } else {
    FindRoute(party->m_standTile, clicked, party->IsLeftLook(), kClickMaxDist);
  }
  party->PlayMove(clicked, false);
}

void DungeonMap::DragMap(engine::ui::Vec2 dir) {
  if (m_waitDrag) return;
  Base::DragMap(dir);
  const engine::SceneObject* view = m_camera.get();
  if (!view) return;
  const float x = view->transform().local_position().x;
  const float centre = PartyView().x;
  const float half = CameraWindow().x;
  // The background moves only while the view is strictly inside its window. With the centre at 5
  // and a half width of 2, a view held at 7 leaves it still, so it does not slide on at the edge.
  if (x > centre - half && x < centre + half) MoveBackGround({dir.x, dir.y, 0});
}

// ---- Camera -------------------------------------------------------------------------------------

engine::Vec3 DungeonMap::PartyView() const {
  return GetTileLocalPositionToCamera(GetCharacterStandPoint());
}

engine::ui::Vec2 DungeonMap::CameraWindow() const {
  const engine::ui::Vec2 limit = Setting().cameraLimit;
  // The window grows with the square of the zoom: a limit of 8 gives a half width of 4 at zoom 1,
  // but only 1 at zoom 0.5.
  const float zoomSquared = m_zoomValue * m_zoomValue;
  return {limit.x * 0.5f * zoomSquared, limit.y * 0.5f * zoomSquared};
}

void DungeonMap::FixedCamera() {
  const engine::SceneObject* view = m_camera.get();
  if (view) {
    const engine::Vec3 centre = PartyView();
    const engine::ui::Vec2 half = CameraWindow();
    engine::Vec3 at = view->transform().local_position();
    // Pulls the view back into the window, each axis by itself: with a centre of 5 and a half
    // width of 2, x = 8 becomes 7. std::clamp needs its lower bound not above the upper one, so
    // cameraLimit must not be negative.
    const float x = std::clamp(at.x, centre.x - half.x, centre.x + half.x);
    if (x != at.x) {
      at = {x, at.y, 0};
      SetCameraPosition(at, kLocalSpace);
    }
    const float y = std::clamp(at.y, centre.y - half.y, centre.y + half.y);
    if (y != at.y) {
      // Uses the x already corrected above, so fixing y does not undo it.
      at = {at.x, y, 0};
      SetCameraPosition(at, kLocalSpace);
    }
  }
  WrapBackGround();
}

void DungeonMap::UpdateZoom() {
  Base::UpdateZoom();
  // Saved on each update, which is where InitMap finds the zoom next time.
  DataStorage::DATA_DUNGEON::SetZoomValue(m_zoomValue);
  if (engine::ui::SpriteRenderer* background = m_dungeonBackground.get())
    background->transform().set_local_scale({m_zoomValue, m_zoomValue, m_zoomValue});
}

void DungeonMap::MoveBackGround(engine::Vec3 direction) {
  engine::ui::SpriteRenderer* background = m_dungeonBackground.get();
  if (!background) return;
  engine::Transform& t = background->transform();
  const engine::Vec3 at = t.local_position();
  // Shifts only x and z; the direction's y is ignored. A drag of 100 across moves the background
  // by 0.015.
  t.set_local_position({at.x + direction.x * 0.00015f, at.y, at.z + direction.z * 0.00015f});
  WrapBackGround();
}

void DungeonMap::WrapBackGround() {
  engine::ui::SpriteRenderer* background = m_dungeonBackground.get();
  if (!background || !background->sprite) return;
  // The wrap step is about a third of the picture's width at the current zoom: with a width of 30
  // at zoom 1 it is about 10, so x = 10.5 becomes about 0.5. The jump goes unseen only if the
  // picture repeats every third.
  const float wrap = background->sprite->bounds_size().x * 0.33333f * m_zoomValue;
  engine::Transform& t = background->transform();
  const engine::Vec3 at = t.local_position();
  if (std::fabs(at.x) >= wrap) t.set_local_position({std::fabs(at.x) - wrap, at.y, at.z});
}

void DungeonMap::StartFollowPoint(GridPoint point) {
  // The earlier follow is stopped first, or two sequences would pull the view to different points.
  if (m_followCoroutine) stop_sequence(m_followCoroutine);
  m_followCoroutine = start(CoFollowPoint(point), "CoFollowPoint");
  if (DungeonMinimap* minimap = m_dungeonMinimap.get()) minimap->StartFollowPoint(point);
  if (DungeonFullMap* full = GetDungeonFullMap()) full->StartFollowPoint(point);
}

engine::Sequence DungeonMap::CoFollowPoint(GridPoint point) {
  m_waitDrag = true;
  const float moveTime = GetDungeonMoveTime();
  // Turns the move time into progress per second: 0.5 seconds gives a speed of 2, so a frame of
  // 0.1 seconds adds 0.2 and five frames finish the move. A move time of zero falls back to one
  // second.
  const float speed = moveTime > 0.0f ? 1.0f / moveTime : 1.0f;
  const engine::SceneObject* view = m_camera.get();
  const engine::Vec3 from = view ? view->transform().local_position() : engine::Vec3{};
  const engine::Vec3 to = GetTileLocalPositionToCamera(point);
  const engine::Vec3 backgroundDir = from - to;
  float t = 0.0f;
  for (;;) {
    engine::World* world = engine::World::current();
    const float frameTime = world ? world->time().delta() : 0.0f;
    t += frameTime * speed;
    // Progress is clamped here, so a long last frame lands exactly on the target and not past it.
    const engine::Vec3 at = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
    SetCameraPosition(engine::Vec3{at.x, at.y, 0}, kLocalSpace);
    // The frame shares add up to about one over the whole move, so the background's total shift
    // depends on the distance and bgMoveSpeed, not on the move time.
    MoveBackGround(backgroundDir * (speed * Setting().bgMoveSpeed * frameTime));
    if (t >= 1.0f) break;
    co_await engine::next_frame();
  }
  // Emptied at the end, since StartFollowPoint and StopFollowCharacter take a set handle for a
  // running follow.
  m_followCoroutine = {};
  m_waitDrag = false;
}

void DungeonMap::StopFollowCharacter() {
  // A stopped sequence does not reach its own reset, so without this line drags would stay
  // blocked.
  m_waitDrag = false;
  m_shownRoute.clear();
  if (DungeonRouteEffect* effect = m_dungeonRouteEffect.get()) effect->ReturnPool();
  if (m_followCoroutine) stop_sequence(m_followCoroutine);
  m_followCoroutine = {};
}

// ---- The minimap and the full map ---------------------------------------------------------------

DungeonFullMap* DungeonMap::GetDungeonFullMap() {
  // Asked anew on each use, because the full map exists only while its popup is shown; otherwise
  // the result is null.
  const DungeonFullMapPopup* popup = DungeonFullMapPopup::Shown();
  return popup ? popup->GetDungeonFullMap() : nullptr;
}

// Sends the same spread to the minimap and the full map, so the uncovered tiles agree between
// them.
void DungeonMap::StartSpreadTile(GridPoint target, int32_t activePower, int32_t power,
                                 SPREADTYPE spreadType) {
  Base::StartSpreadTile(target, activePower, power, spreadType);
  if (DungeonMinimap* minimap = m_dungeonMinimap.get())
    minimap->StartSpreadTile(target, activePower, power, spreadType);
  if (DungeonFullMap* full = GetDungeonFullMap())
    full->StartSpreadTile(target, activePower, power, spreadType);
}

// ---- Route --------------------------------------------------------------------------------------

std::optional<std::vector<GridPoint>> DungeonMap::FindRoute(GridPoint start, GridPoint end,
                                                            bool isLeftFast, int32_t maxDist) {
  const std::optional<DungeonRoute::Found> found =
      m_route.FindRoute(start, end, isLeftFast, maxDist);
  // A failed search returns before anything is touched, so the previously shown route and its
  // effect stay.
  if (!found) return std::nullopt;
  m_shownRoute.clear();
  for (const auto& node : found->shown) m_shownRoute.push_back(node->routePoint);
  if (DungeonRouteEffect* effect = m_dungeonRouteEffect.get()) effect->ShowRoute(m_shownRoute);
  std::vector<GridPoint> route;
  // The search yields two lists: the shown one feeds m_shownRoute and the effect, while this one
  // goes back to the caller. They need not be equal, so do not swap one for the other.
  for (const auto& node : found->route) route.push_back(node->routePoint);
  return route;
}
