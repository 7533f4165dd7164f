/*
 * Turns dungeon map rows into the coloured tiles of two flat views and keeps the views in step
 * with the party. A tile first resolves its kind and fog from its row, and SetShowType then turns
 * both into a colour. Minimap tiles fade towards that colour through a list which on_update
 * advances, while full-map tiles take it at once and also switch an object icon. Both views share
 * one move sequence, which slides the camera on the minimap and the party pointer on the full map.
 * Its handle is held per map, so starting a follow first stops the one before.
 */
#include "screens/dungeon/DungeonMinimap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/dungeon/DungeonManager.h"
#include "core/Utils.h"
#include "core/Utils_Object.h"
#include "engine/core/world.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonTileBase.h"
#include "tables/registry/Dungeon.h"

using DefineDungeon::SHOWTYPE;
using DefineDungeon::TILETYPE;
using DefineDungeon::TILEVIEWTYPE;

namespace {

// With no current world a frame counts as zero seconds, so shades and follows stand still.
float DungeonViewFrameTime() {
  const engine::World* world = engine::World::current();
  return world ? world->time().delta() : 0.0f;
}

}  // namespace

// ---- DungeonViewTileBase ------------------------------------------------------------------------

void DungeonViewTileBase::Clear() {
  // These defaults matter when a tile is set up again: SetData leaves kind and view type untouched
  // if the id has no table row, so old values would otherwise survive.
  m_showType = SHOWTYPE::NULL_;
  m_tileType = TILETYPE::NORMAL;
  m_tileViewType = TILEVIEWTYPE::NONE;
  m_tileID = 0;
  m_tilePoint = {0, 0};
}

const TableData::TableData_Dungeontile* DungeonViewTileBase::GetTableData() const {
  return TableManager::Dungeon::DungeonTile::Find(m_tileID);
}

bool DungeonViewTileBase::IsTileKeep() const {
  const TableData::TableData_Dungeontile* row = GetTableData();
  return row && row->TileKeep;
}

void DungeonViewTileBase::SetData() {
  // Runs a second time once a RANDOM point has been given its drawn id, so kind, view type and
  // later table lookups all come from the drawn row. A draw of 0 leaves the tile RANDOM.
  const auto read = [this] {
    if (const TableData::TableData_Dungeontile* row = GetTableData()) {
      m_tileType = Utils::ParseEnum_Upper(row->TileType, TILETYPE::NORMAL);
      m_tileViewType = DungeonTileBase::ReadViewType(row->ViewType);
    }
  };
  read();
  if (m_tileType != TILETYPE::RANDOM) return;
  const int32_t drawn = DungeonManager::Instance()->FindRandomTile(m_tilePoint);
  if (drawn == 0) return;
  m_tileID = drawn;
  read();
}

void DungeonViewTileBase::ChangeNormalTile() {
  // The kept check uses the current id, which for a RANDOM point is already the drawn tile's.
  if (IsTileKeep()) return;
  const bool jailed = DungeonManager::Instance()->IsJailUnit(m_tilePoint);
  // Repeated calls are stable: a jail with a jailed unit becomes CLIENT_FREEZE and stays so while
  // the unit is jailed. A call after the unit is freed turns it NORMAL.
  if (m_tileType == TILETYPE::CLIENT_FREEZE && jailed) return;
  m_tileType = m_tileType == TILETYPE::JAIL && jailed ? TILETYPE::CLIENT_FREEZE : TILETYPE::NORMAL;
  // The id changes along with the kind, so later colour and TileKeep lookups use this row. The
  // view type keeps its earlier value.
  m_tileID = 2;
}

void DungeonViewTileBase::SetLight() {
  SetShowType(DungeonFunction::GetShowType(m_showType), false);
}

void DungeonViewTileBase::SetHide(bool isDeep) {
  if (m_showType == SHOWTYPE::NULL_) return;
  if (isDeep) {
    // A tile already seen goes no deeper than HIDE. The colour functions keep a seen HIDE tile in
    // its own colour, so explored ground stays readable while unseen ground is masked.
    SetShowType(DungeonFunction::IsSeeTile(m_tilePoint) ? SHOWTYPE::HIDE : SHOWTYPE::DEEPHIDE,
                false);
  } else {
    SetShowType(SHOWTYPE::HIDE, false);
  }
}

SHOWTYPE DungeonViewTileBase::RecordedShowType() const {
  const DungeonManager* dungeon = DungeonManager::Instance();
  // Seen is tested first, so a point recorded as both seen and blurred comes out LIGHT.
  if (dungeon->IsSeeTile(m_tilePoint)) return SHOWTYPE::LIGHT;
  return dungeon->IsBlurTile(m_tilePoint) ? SHOWTYPE::HIDE : SHOWTYPE::DEEPHIDE;
}

void DungeonViewTileBase::ReadRow(const TableData::TableData_Dungeonmap& row) {
  Clear();
  // Id and point must be set before SetData, which looks up the row by id and draws a random tile
  // by point.
  m_tileID = row.TileID;
  m_tilePoint = {row.PositionX, row.PositionY};
  SetData();
  // Comes last because the used look depends on the resolved kind, for example whether the tile is
  // a JAIL.
  if (DungeonFunction::IsUsedTile(m_tilePoint) && !IsTileKeep()) ChangeNormalTile();
}

// ---- DungeonMinimapTile -------------------------------------------------------------------------

void DungeonMinimapTile::InitTile(int32_t, DungeonMinimap* map,
                                  const TableData::TableData_Dungeonmap& row) {
  ReadRow(row);
  m_dungeonMap = map;
  // Fast, so building the map paints the tiles directly and queues no shades.
  SetShowType(RecordedShowType(), true);
}

engine::Color DungeonMinimapTile::ShadeColor(engine::Color base, SHOWTYPE showType, bool seen) {
  // Only alpha changes. The red, green and blue stay the tile's own, so a tile coming out of the
  // fog fades in without shifting through another colour.
  if (showType == SHOWTYPE::DEEPHIDE || (showType == SHOWTYPE::HIDE && !seen)) base.a = 0.0f;
  return base;
}

void DungeonMinimapTile::SetShowType(SHOWTYPE showType, bool isFastShade) {
  m_showType = showType;
  const engine::Color color =
      ShadeColor(DungeonFunction::GetColor(m_tilePoint, m_tileID, m_tileViewType, m_tileType,
                                           DefineDungeon::DungeonColorType::MINIMAP),
                 showType, DungeonFunction::IsSeeTile(m_tilePoint));
  engine::ui::Image* image = m_tileImage.get() ? m_tileImage.get()->Parent() : nullptr;
  if (!image) return;
  const DungeonSetting* setting = m_dungeonMap ? m_dungeonMap->GetDungeonSetting() : nullptr;
  if (isFastShade || !setting) {
    // A running shade ends on this colour.
    m_shadeStart = m_shadeEnd = color;
    image->color = color;
    return;
  }
  // Starts from the colour on screen rather than the previous target, so a change in mid-shade
  // continues without a jump.
  PlayShadeChage(setting->tileShadeTime, image->color, color);
}

void DungeonMinimapTile::SetColor(engine::Color color) {
  if (engine::ui::Image* image = m_tileImage.get() ? m_tileImage.get()->Parent() : nullptr)
    image->color = color;
}

void DungeonMinimapTile::PlayShadeChage(float time, engine::Color startColor,
                                        engine::Color endColor) {
  m_shadeStart = startColor;
  m_shadeEnd = endColor;
  m_shadeTime = time;
  m_shadeT = 0.0f;
  SetColor(startColor);
  // Without a map nobody would advance the shade, and without a positive time there is nothing to
  // spread it over, so the end colour is shown at once and nothing is queued.
  if (!m_dungeonMap || time <= 0.0f) {
    m_shadeStart = endColor;
    SetColor(endColor);
    return;
  }
  // The flag keeps a tile in the list once. A restart during a shade only resets its colours and
  // time; a second entry would advance it twice per frame.
  if (!m_shading) m_dungeonMap->AddShading(this);
  m_shading = true;
}

bool DungeonMinimapTile::AdvanceShade(float frameTime) {
  if (!m_shading) return false;
  // Progress is a fraction of the shade time: with 0.5 s and a frame of 0.1 s each call adds 0.2.
  // The clamp below makes an overshooting last frame land on the end colour.
  m_shadeT += frameTime / m_shadeTime;
  const float k = std::clamp(m_shadeT, 0.0f, 1.0f);
  SetColor({m_shadeStart.r + (m_shadeEnd.r - m_shadeStart.r) * k,
            m_shadeStart.g + (m_shadeEnd.g - m_shadeStart.g) * k,
            m_shadeStart.b + (m_shadeEnd.b - m_shadeStart.b) * k,
            m_shadeStart.a + (m_shadeEnd.a - m_shadeStart.a) * k});
  m_shading = m_shadeT < 1.0f;
  return m_shading;
}

// ---- DungeonFullMapTile -------------------------------------------------------------------------

void DungeonFullMapTile::InitTile(int32_t, DungeonFullMap* map,
                                  const TableData::TableData_Dungeonmap& row) {
  ReadRow(row);
  m_dungeonMap = map;
  // The row is copied so that RefreshTile can run this same setup again later without a table
  // lookup.
  m_dungeonMapData = row;
  if (AtlasImage* object = m_objectImage.get()) {
    // The icon is looked up by the row's own id, even where ReadRow has replaced m_tileID with a
    // drawn or used tile's.
    const TableData::TableData_Dungeontile* tileRow =
        TableManager::Dungeon::DungeonTile::Find(row.TileID);
    object->SetImage(AtlasType::UITILE, tileRow ? tileRow->ObjectImage : std::string());
    object->SetNativeSize();
  }
  SetShowType(RecordedShowType(), false);
}

engine::Color DungeonFullMapTile::FullMapColor(engine::Color base, SHOWTYPE showType, bool seen,
                                               bool conditionRewardInView) {
  if (showType == SHOWTYPE::DEEPHIDE || (showType == SHOWTYPE::HIDE && !seen)) base = kHiddenColor;
  // Applied last so it wins over the fog: a condition reward in view has the reward colour even
  // under DEEPHIDE.
  if (conditionRewardInView) base = kViewRewardColor;
  return base;
}

void DungeonFullMapTile::SetShowType(SHOWTYPE showType, bool) {
  // This view has no fade, so the fast flag makes no difference here.
  m_showType = showType;
  const engine::Color color =
      FullMapColor(DungeonFunction::GetColor(m_tilePoint, m_tileID, m_tileViewType, m_tileType,
                                             DefineDungeon::DungeonColorType::FULLMAP),
                   showType, DungeonFunction::IsSeeTile(m_tilePoint),
                   m_tileType == TILETYPE::CONDITIONREWARD && IsViewReward());
  if (engine::ui::Image* image = m_tileImage.get() ? m_tileImage.get()->Parent() : nullptr)
    image->color = color;
  UpdateObjectImage();
}

bool DungeonFullMapTile::IsViewReward() const { return DungeonFunction::IsViewReward(m_tilePoint); }

void DungeonFullMapTile::UpdateObjectImage() {
  AtlasImage* object = m_objectImage.get();
  if (!object) return;
  // A condition reward shows its icon whatever the fog. The other kinds below need a lit tile, so
  // a HEAL tile under HIDE has its icon switched off.
  bool shown = m_tileType == TILETYPE::CONDITIONREWARD;
  const bool lit = m_showType == SHOWTYPE::LIGHT || m_showType == SHOWTYPE::SUPERLIGHT ||
                   m_showType == SHOWTYPE::NULL_;
  if (lit) {
    switch (m_tileType) {
      case TILETYPE::REVIVAL:
      case TILETYPE::HEAL:
      case TILETYPE::BUFFATK:
      case TILETYPE::BUFFDEFENCE:
      case TILETYPE::RANDOMREWARD:
      case TILETYPE::ESCAPE:
      case TILETYPE::EXPLORE:
      case TILETYPE::COINREWARD:
      case TILETYPE::WALL:
      case TILETYPE::MATE:
        shown = true;
        break;
      case TILETYPE::TRAP:
        // ReadRow has already turned used tiles without TileKeep into another kind, so on a fresh
        // setup only kept traps can pass this test.
        shown = DungeonFunction::IsUsedTile(m_tilePoint) && m_tileViewType == TILEVIEWTYPE::USEVIEW;
        break;
      default:
        break;
    }
  }
  object->object().set_active(shown);
}

// ---- The maps -----------------------------------------------------------------------------------

template <class T>
float DungeonViewMapBase<T>::GetDungeonMoveTime() const {
  const DungeonSetting* setting = m_dungeonSetting.get();
  return DungeonManager::GetMoveTime(setting ? setting->tileMoveTime : 0.75f);
}

template <class T>
engine::Sequence DungeonViewMapBase<T>::CoMoveLocal(engine::SceneObject* moved, engine::Vec3 to,
                                                    bool camera, GridPoint point) {
  const float moveTime = GetDungeonMoveTime();
  // Guards the division; a step time of zero or less gives a move of one second.
  const float speed = moveTime > 0.0f ? 1.0f / moveTime : 1.0f;
  // Start and target are fixed when the sequence begins, so the path is a straight line at
  // constant speed. With a step of 0.75 s, a first frame of 0.15 s covers 0.2 of it.
  const engine::Vec3 from = moved ? moved->transform().local_position() : engine::Vec3{};
  float t = 0.0f;
  for (;;) {
    t += DungeonViewFrameTime() * speed;
    const engine::Vec3 at = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
    if (camera) {
      // This overload leaves m_cameraPoint alone, so during a follow it still names the point the
      // camera left.
      this->SetCameraPosition(engine::Vec3{at.x, at.y, 0}, Base::kLocalSpace);
    } else if (moved) {
      moved->transform().set_local_position({at.x, at.y, 0});
    }
    // Tested after the position is set, so the final frame places the object on the target before
    // the loop ends.
    if (t >= 1.0f) break;
    co_await engine::next_frame();
  }
  // The sequence clears its own handle, which is what lets the zoom buttons work again. A follow
  // that is stopped early never reaches OnFollowEnd, so the minimap's camera point is not
  // advanced.
  m_followCoroutine = {};
  OnFollowEnd(point);
}

// The template's longer members are defined in this source file, so both tile types are
// instantiated here for other sources to link against.
template class DungeonViewMapBase<DungeonMinimapTile>;
template class DungeonViewMapBase<DungeonFullMapTile>;

void DungeonMinimap::InitMap(int32_t id) {
  Base::InitMap(id);
  m_zoomValue = DataStorage::DATA_DUNGEON::GetMinimapZoomValue();
  // Drops pointers to tiles of an earlier build before the new ones are made.
  m_shadingTiles.clear();
  CreateMap(TableManager::Dungeon::DungeonMap::FindMany(id));
  // Every tile may shade at once: the list never grows during play.
  m_shadingTiles.reserve(m_tileList.size());
  // The argument is not what gets shown: SetPercent reads the progress from DungeonManager, so a
  // map opened in mid-run shows the real share.
  SetPercent(0.0f);
  // Also records m_cameraPoint, which UpdateZoom then uses to place the camera again at the
  // restored zoom.
  SetCameraPosition(DungeonManager::Instance()->GetPlayerPoint());
  UpdateZoom();
}

void DungeonMinimap::AddShading(DungeonMinimapTile* tile) { m_shadingTiles.push_back(tile); }

void DungeonMinimap::on_update() {
  const float frameTime = DungeonViewFrameTime();
  for (size_t i = 0; i < m_shadingTiles.size();) {
    if (m_shadingTiles[i]->AdvanceShade(frameTime)) {
      ++i;
    } else {
      // The last entry fills the gap and the index stays, so the moved tile still gets its step
      // this frame. With A, B, C and A finished, C takes slot 0 and is advanced next. Order in the
      // list has no meaning.
      m_shadingTiles[i] = m_shadingTiles.back();
      m_shadingTiles.pop_back();
    }
  }
}

void DungeonMinimap::ExitMap() {
  Base::ExitMap();
  StopFollowCharacter();
}

void DungeonMinimap::BindEvent() {
  Base::BindEvent();
  DungeonManager::OnChangeProgressPercent.add(this, &DungeonMinimap::HandleOnChangeProgressPercent);
}

void DungeonMinimap::RemoveEvent() {
  Base::RemoveEvent();
  DungeonManager::OnChangeProgressPercent.remove(this,
                                                 &DungeonMinimap::HandleOnChangeProgressPercent);
}

void DungeonMinimap::HandleOnChangeProgressPercent(int32_t, float percent) { SetPercent(percent); }

float DungeonMinimap::GetZoomMin() {
  const DungeonSetting* setting = m_dungeonSetting.get();
  return setting ? setting->zoomMin : 0.7f;
}

float DungeonMinimap::GetZoomMax() {
  const DungeonSetting* setting = m_dungeonSetting.get();
  return setting ? setting->zoomMax : 1.0f;
}

void DungeonMinimap::UpdateZoom() {
  Base::UpdateZoom();
  DataStorage::DATA_DUNGEON::SetMiniMapZoomValue(m_zoomValue);
  if (engine::SceneObject* pointer = m_characterPointer.get())
    pointer->transform().set_local_scale({m_zoomValue, m_zoomValue, m_zoomValue});
  SetCameraPosition(m_cameraPoint);
}

void DungeonMinimap::OnClickZoom(bool isPlus) {
  // UpdateZoom puts the camera back on m_cameraPoint, which during a follow is still the old
  // point, so zooming then would pull the view backwards.
  if (m_followCoroutine) return;
  const float candidate = m_zoomValue + (isPlus ? kZoomStep : -kZoomStep);
  // A step that would reach or pass a bound is refused, not shortened: with a minimum of 0.7,
  // zooming out from 0.75 gives 0.65 and the zoom stays 0.75.
  if (candidate <= GetZoomMin() || candidate >= GetZoomMax()) return;
  m_zoomValue = candidate;
  UpdateZoom();
}

void DungeonMinimap::StartFollowPoint(GridPoint point) {
  StopFollowCharacter();
  m_followCoroutine =
      start(CoMoveLocal(m_camera.get(), GetTileLocalPositionToCamera(point), true, point),
            "CoFollowPoint");
}

std::string DungeonMinimap::PercentText(float progress, float rewardPercent) {
  // With a reward share of 20, a progress of 60 gives (60 - 10) * 2 = 100.00%, and a progress of 5
  // gives -10, which is raised to 0.00%.
  const float shown = std::max(0.0f, (progress - rewardPercent * 0.5f) * 2.0f);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(shown));
  return text;
}

void DungeonMinimap::SetPercent(float) {
  LocalizeString* label = m_percentText.get();
  if (!label) return;
  const DungeonManager* dungeon = DungeonManager::Instance();
  label->SetCustomText(PercentText(dungeon->GetDungeonProgressPercent(false),
                                   dungeon->FindRewardPercent(dungeon->GetDungeonID())));
}

void DungeonFullMap::InitMap(int32_t id) {
  Base::InitMap(id);
  if (!m_tileList.empty()) {
    // Running each tile's setup again picks up the fog and used tiles that changed while the map
    // was closed.
    for (const auto& ref : m_tileList)
      if (DungeonFullMapTile* tile = ref.get()) tile->RefreshTile();
  } else {
    CreateMap(TableManager::Dungeon::DungeonMap::FindMany(id));
  }
  UpdateZoom();
  // Follows UpdateZoom because the rectangle sizes are computed from the zoom value.
  SetScrollRectField();
}

void DungeonFullMap::ExitMap() {
  Base::ExitMap();
  object().set_active(false);
  ClearConditionRewardList();
  StopFollowCharacter();
}

void DungeonFullMap::ClearConditionRewardList() {
  for (const auto& ref : m_conditionRewardList) {
    if (AtlasImage* icon = ref.get()) {
      if (engine::World* world = engine::World::current()) world->destroy(&icon->object());
    }
  }
  m_conditionRewardList.clear();
}

void DungeonFullMap::UpdateZoom() {
  Base::UpdateZoom();
  if (engine::SceneObject* pointer = m_characterPointer.get()) {
    pointer->transform().set_local_scale({m_zoomValue, m_zoomValue, m_zoomValue});
    // Sets the pointer directly on the party's point. Moves made while the map was hidden are
    // ignored by StartFollowPoint, so this is where the pointer catches up on opening.
    pointer->transform().set_local_position(
        GetPosition(DungeonManager::Instance()->GetPlayerPoint()));
  }
  SetCameraPosition(m_cameraPoint);
}

void DungeonFullMap::StartFollowPoint(GridPoint point) {
  // A hidden map starts no sequence.
  if (!object().active_in_hierarchy()) return;
  StopFollowCharacter();
  m_followCoroutine = start(CoMoveLocal(m_characterPointer.get(), GetPosition(point), false, point),
                            "CoFollowPoint");
}

void DungeonFullMap::SetScrollRectField() {
  engine::SceneObject* view = m_camera.get();
  engine::SceneObject* layer = m_layerParent.get();
  // Width and height are divisors below, so a map without extent is left as it is.
  if (!view || !layer || m_minmax.width <= 0 || m_minmax.height <= 0) return;
  auto* viewRect = Utils::GetOrAddComponent<engine::ui::RectTransform>(*view);
  auto* layerRect = Utils::GetOrAddComponent<engine::ui::RectTransform>(*layer);
  // The pivot is the origin's share of the map's extent, scaled by the zoom and kept off the
  // edges. With x = -300, width = 1000 and zoom 0.8 it is 0.3 * 0.8 = 0.24; a result of 0.05
  // becomes 0.1.
  const engine::ui::Vec2 pivot{
      std::clamp(std::fabs(m_minmax.x / m_minmax.width) * m_zoomValue, 0.1f, 0.9f),
      std::clamp(std::fabs(m_minmax.y / m_minmax.height) * m_zoomValue, 0.1f, 0.9f)};
  if (viewRect) {
    viewRect->pivot = pivot;
    viewRect->size_delta = {m_minmax.width * m_zoomValue, m_minmax.height * m_zoomValue};
  }
  // The layer is anchored at the same fraction as the view's pivot, so the two stay aligned when
  // the view's size changes.
  if (layerRect) layerRect->anchor_min = layerRect->anchor_max = pivot;
  view->transform().set_local_position(
      GetTileLocalPositionToCamera(DungeonManager::Instance()->GetPlayerPoint()));
}

// ---- DungeonFullMapPopup ------------------------------------------------------------------------

void DungeonFullMapPopup::InitPopup() {
  DungeonFullMap* map = m_dungeonFullMap.get();
  if (!map) return;
  // Set only once a map is known to exist, so Shown never returns a popup without one from here.
  s_shown = this;
  map->object().set_active(true);
  map->InitMap(DungeonManager::Instance()->m_dungeonID);
}

void DungeonFullMapPopup::OnExit() {
  GuiBase::OnExit();
  // Cleared before the map is torn down, so Shown already reports none while ExitMap runs.
  s_shown = nullptr;
  if (DungeonFullMap* map = m_dungeonFullMap.get()) {
    map->ExitMap();
    map->object().set_active(false);
  }
}
