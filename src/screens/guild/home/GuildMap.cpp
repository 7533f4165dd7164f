/*
 * Lays the guild field's cells out as a diamond of rows, puts members' camps on them and runs the
 * dragging and zooming. Tiles hold no pointer to the map: they raise the static signals of
 * GuildMap, which a map answers only between on_enable and on_disable, so touches and layer moves
 * need an enabled map. InitGuildMap collects the rows, fills the cell table, unlocks cells and
 * then places camps, and each step reads what the one before it left. Sizing, trash and walkers
 * follow two frames later, after the tiles have handed their buildings and overlays to the shared
 * layers.
 */
#include "screens/guild/home/GuildMap.h"

#include <algorithm>
#include <cmath>

#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "model/content/guild/GuildCampPos.h"
#include "screens/guild/home/GuildFieldCharacter.h"
#include "screens/guild/home/GuildFieldWindows.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "tables/registry/Guild.h"
#include "ui/helpers/RichText.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"

// ---- Geometry ----

namespace GuildMapGeometry {

int32_t Side(GuildDefine::GUILD_MAP_TYPE type) {
  return type == GuildDefine::GUILD_MAP_TYPE::HOUSE ? GuildDefine::TMP_HOUSE_EXTEND
                                                    : GuildDefine::GUILD_MAP_MAX_EXTEND;
}

// The length grows by one per row up to the middle row n - 1 and shrinks again after it. With n =
// 8, row 7 has 8 tiles, row 10 has min(10, 4) + 1 = 5 and row 14 has 1.
int32_t RowLength(int32_t row, int32_t n) {
  if (row < 0 || row > 2 * n - 2) return 0;
  return std::min(row, 2 * n - 2 - row) + 1;
}

// Tiles run left to right with x rising and y falling, and x + y stays equal to the row. In the
// lower half x can no longer start at 0: with n = 8, row 10 has 5 tiles, tile 0 is (3, 7) and tile
// 4 is (7, 3).
Point Cell(int32_t row, int32_t tile, int32_t n) {
  const int32_t length = RowLength(row, n);
  if (row < n) return {tile, length - 1 - tile};
  return {tile + row - n + 1, row - n - tile + length};
}

// Only the upper bounds are tested, so the caller passes cells with no negative coordinate. An
// extent of 0 unlocks nothing.
bool IsUnlocked(Point cell, int32_t extent) { return cell.x < extent && cell.y < extent; }

// The two upward steps lower x + y by one and the two downward steps raise it, so a walker always
// changes row. From (3, 2) in row 5, LT gives (2, 2) in row 4 and RB gives (4, 2) in row 6. The
// result is not checked against the map's sides; FindNearMoveTile does that.
Point Neighbour(Point cell, GuildDefine::GUILD_CHARACTER_MOVE_DESIRE desire) {
  using D = GuildDefine::GUILD_CHARACTER_MOVE_DESIRE;
  switch (desire) {
    case D::LT:
      return {cell.x - 1, cell.y};
    case D::LB:
      return {cell.x, cell.y + 1};
    case D::RT:
      return {cell.x, cell.y - 1};
    case D::RB:
      return {cell.x + 1, cell.y};
    default:
      return cell;
  }
}

Sizing Resize(GuildDefine::GUILD_MAP_TYPE type, float width, float height, int32_t extent,
              float zoom, engine::Vec3 interval) {
  Sizing sizing;
  // The whole house is open, so neither the extent nor the interval plays a part here.
  if (type == GuildDefine::GUILD_MAP_TYPE::HOUSE) {
    sizing.pivot = 0.4f;
    sizing.size = {width * zoom, height * zoom + 1000.0f};
    return sizing;
  }
  // Each locked step takes one interval off the natural size and lowers the pivot. At extent 10,
  // hidden is 16 - 10 - 1 = 5: the pivot becomes 0.4 - 0.1625 = 0.2375, and with an interval of
  // (130, 125) the width loses 650 and the height 625. At extent 15 nothing is taken off.
  const auto hidden = static_cast<float>(GuildDefine::GUILD_MAP_MAX_EXTEND - extent - 1);
  sizing.pivot = 0.4f - 0.0325f * hidden;
  height -= interval.y * hidden;
  width -= interval.x * hidden;
  // The zoom scales only the map's share of the height; the added margin keeps its size at every
  // zoom.
  sizing.size = {width * zoom, height * zoom + 740.0f};
  return sizing;
}

float ClampScroll(float value, float limit) { return std::clamp(value, -limit, 1.0f + limit); }

// The background moves against the scroll position and is centred at 0.5. With maximum 100 and
// zoom 1, h = 0 gives +100, h = 0.5 gives 0 and h = 1 gives -100.
engine::Vec3 BackgroundPosition(float h, float v, float zoom, float maximum) {
  return {(1.0f - 2.0f * h) * maximum * zoom, (1.0f - 2.0f * v) * maximum * zoom, 0.0f};
}

// The share tells how much of the zoom the background takes part in: at zoom 0.7 and share 0.5 it
// shrinks only to 0.85, so it seems further away than the map.
float BackgroundScale(float zoom, float share) { return 1.0f - (1.0f - zoom) * share; }

}  // namespace GuildMapGeometry

namespace {

// The result is dereferenced without a check, so the manager must exist before any map code that
// reaches it runs.
GuildManager& FieldGuild() { return *GuildManager::Instance(); }

bool FieldIsLocalPlayer(const ZKShare::Define::SGuildMember& member) {
  return member.playerid == AccountManager::Instance()->PlayerID();
}

}  // namespace

// ---- Tile ----

void GuildTile::InitTile(const Shared<Member>& member, int32_t tileIndex) {
  if (engine::SceneObject* effect = m_effectObj.get()) effect->set_active(false);
  // InitTile runs again on every change of owner. Removing the handler before adding it keeps the
  // tile subscribed once.
  GuildMap::OnEnableMoveTileEffect.remove(this, &GuildTile::HandleOnEnableEffect);
  GuildMap::OnEnableMoveTileEffect.add(this, &GuildTile::HandleOnEnableEffect);
  // The owner has to be stored before SetBuilding, which reads it for both the name and the
  // building.
  m_sMember = member;
  // An index of -1 keeps the present one, which is how owner changes and swaps leave the tile's
  // place in its row alone.
  if (tileIndex != -1) m_tileIndex = tileIndex;
  SetBuilding();
}

void GuildTile::SetBuildName() {
  LocalizeString* label = m_buildingName.get();
  if (!label) return;
  // The label starts hidden and back under its building, so a site that lost its owner shows no
  // name. It may have been in the top layer since the last call.
  label->object().set_active(false);
  if (AtlasImage* building = m_buildingImage.get())
    label->object().set_parent(&building->object(), false);
  if (!m_sMember) return;
  // Nicknames are text typed by players; escaping them keeps their characters from being read as
  // rich text markup.
  label->SetCustomText(RichText::Escape(m_sMember->nickname));
  label->SetColor(FieldIsLocalPlayer(*m_sMember) ? engine::Color{1.0f, 235.0f / 255, 4.0f / 255, 1}
                                                 : engine::Color{1, 1, 1, 1});
  label->object().set_active(true);
  MoveLater(&label->object(), true);
}

void GuildTile::SetBuildImage() {
  AtlasImage* building = m_buildingImage.get();
  if (!building) return;
  building->object().set_active(true);
  if (m_guildTileType == GuildDefine::GUILD_TILE_TYPE::BUILDING_TILE) {
    // A building cell hides its building first and shows it again only with an owner. Without one
    // the method returns here, and nothing is sent to the middle layer.
    building->object().set_active(false);
    if (!m_sMember) return;
    Utils::SetGuildBuildingSprite(building, m_sMember->position);
    building->object().set_active(true);
  }
  MoveLater(&building->object(), false);
}

// Hands a part to the map's layers one frame later. A tile that is not active in the hierarchy
// schedules nothing, so its parts stay where they are until it is set again.
void GuildTile::MoveLater(engine::SceneObject* target, bool top) {
  if (!object().active_in_hierarchy()) return;
  // The lambda takes its values as parameters, not captures: parameters are copied into the
  // coroutine's frame, while captures would die with the temporary lambda before the coroutine
  // resumes. The Ref lets it notice that the target was destroyed during the wait.
  start(
      [](engine::Ref<engine::SceneObject> moved, bool toTop) -> engine::Sequence {
        co_await engine::next_frame();
        engine::SceneObject* o = moved.get();
        if (!o) co_return;
        if (toTop) {
          GuildMap::OnMoveLayerTop.raise(o);
        } else {
          GuildMap::OnMoveLayerMiddle.raise(o);
        }
      }(engine::Ref<engine::SceneObject>(target), top),
      "GuildTile.MoveLayer");
}

// A locked tile shows its overlay and sends it to the middle layer. Unlocking hides the overlay
// but does not call back a move already scheduled, so the hidden overlay of an unlocked tile may
// still end up in that layer.
void GuildTile::SetEnable(bool enable) {
  if (enable) {
    if (AtlasImage* ground = m_tileImage.get()) ground->SetColor({1, 1, 1, 1});
    // The sprite is put back only when a name was stored for it; otherwise the building keeps the
    // image it has.
    if (AtlasImage* building = m_buildingImage.get(); building && !m_originalTileName.empty())
      building->SetImageName(m_originalTileName);
    if (engine::SceneObject* locked = m_disableObject.get()) locked->set_active(false);
  } else if (engine::SceneObject* locked = m_disableObject.get()) {
    locked->set_active(true);
    MoveLater(locked, false);
  }
  m_isEnable = enable;
}

void GuildTile::OnTouchTile() {
  if (!m_isEnable || m_guildTileType != GuildDefine::GUILD_TILE_TYPE::BUILDING_TILE) return;
  GuildMap::OnTouchGuildTile.raise(this);
}

void GuildTile::SwapBuilding(GuildTile& swapTarget) {
  // Both owners are copied before either tile changes, because the first InitTile overwrites the
  // target's owner. The copies also keep the members alive meanwhile. The members' camppos is not
  // touched here; the caller writes it.
  const Shared<Member> mine = m_sMember;
  const Shared<Member> theirs = swapTarget.m_sMember;
  swapTarget.InitTile(mine, -1);
  InitTile(theirs, -1);
}

int64_t GuildTile::GetTileOwnerId() const {
  return m_sMember ? m_sMember->playerid : GuildMap::EMPTY_ID;
}

void GuildTile::HandleOnEnableEffect(bool enable) {
  engine::SceneObject* effect = m_effectObj.get();
  if (!effect) return;
  // Only an unlocked building cell without an owner lights up, as these are the sites a waiting
  // camp can move to.
  effect->set_active(enable && m_isEnable && !m_sMember &&
                     m_guildTileType == GuildDefine::GUILD_TILE_TYPE::BUILDING_TILE);
}

void GuildTile::on_enable() {
  AtlasImage* building = m_buildingImage.get();
  // Decorations come back by themselves after on_disable has hidden them. A building cell waits
  // for InitTile, since its owner was dropped and there is nothing to show yet.
  if (building && m_guildTileType != GuildDefine::GUILD_TILE_TYPE::BUILDING_TILE)
    building->object().set_active(true);
}

void GuildTile::on_disable() {
  AtlasImage* building = m_buildingImage.get();
  if (object().dying()) {
    // A tile being destroyed takes with it the building, name and locked overlay it moved into the
    // map's layers: they cannot go back under a tile that is going, and left where they are they
    // would outlive it (a rebuild of the rows would leave the old camps standing).
    LocalizeString* label = m_buildingName.get();
    for (engine::SceneObject* part : {building ? &building->object() : nullptr,
                                      label ? &label->object() : nullptr, m_disableObject.get()}) {
      if (part && !part->dying()) engine::destroy(part);
    }
    m_sMember = nullptr;
    GuildMap::OnEnableMoveTileEffect.remove(this, &GuildTile::HandleOnEnableEffect);
    return;
  }
  // The name goes back under the building before the building goes back under the tile, so hiding
  // the building below hides the name with it. The position is reset because the label was moved
  // to another parent.
  if (LocalizeString* label = m_buildingName.get(); label && building) {
    label->object().set_parent(&building->object(), false);
    engine::ui::rect_of(label->object()).anchored_position = {0, 0};
  }
  // The overlay and the building are usually in the middle layer by now, where they would stay
  // visible after the tile is switched off, so they are taken home.
  engine::SceneObject* parent = m_parentObject.get();
  if (engine::SceneObject* locked = m_disableObject.get(); locked && parent)
    locked->set_parent(parent, true);
  if (building && parent) {
    building->object().set_parent(parent, true);
    building->object().set_active(false);
  }
  // The owner is forgotten, so a tile that is enabled again stays an empty site until InitTile
  // gives it a member.
  m_sMember = nullptr;
  GuildMap::OnEnableMoveTileEffect.remove(this, &GuildTile::HandleOnEnableEffect);
  if (engine::SceneObject* effect = m_effectObj.get()) effect->set_active(false);
}

// ---- Row ----

void GuildMapGrid::InitGrid(int32_t gridIndex) {
  m_gridIndex = gridIndex;
  m_guildTiles.clear();
  for (engine::SceneObject* child : object().children()) {
    // Inactive children are skipped and take no index. The position in this list is what the map
    // turns into a cell, so hiding a tile in the middle of a row would shift all tiles after it.
    if (!child || !child->active_self()) continue;
    if (GuildTile* tile = child->get_component<GuildTile>()) {
      tile->SetGridIndex(gridIndex);
      m_guildTiles.emplace_back(tile);
    }
  }
}

void GuildMapGrid::SetEnable(bool enable) {
  for (const engine::Ref<GuildTile>& ref : m_guildTiles) {
    if (GuildTile* tile = ref.get()) tile->SetEnable(enable);
  }
}

// ---- Map: initialization ----

int32_t GuildMap::Extent() const {
  if (m_guildMapType == MapType::HOUSE) return GuildDefine::TMP_HOUSE_EXTEND;
  const TableData::TableData_Guildlevel* row =
      TableManager::Guild::GuildLevel::Find(FieldGuild().GetGuildLevel());
  // A guild level without a table row gives 0, which leaves every cell of the main map locked.
  return row ? row->GuildMapExtend : 0;
}

GuildTile* GuildMap::TileAt(Point cell) const {
  // The bound is the full table side for both map types. On the smaller house map the cells beyond
  // its side are null, because InitTile clears the whole table before filling it.
  if (cell.x < 0 || cell.y < 0 || cell.x >= kSide || cell.y >= kSide) return nullptr;
  return m_guildTiles[cell.x][cell.y].get();
}

void GuildMap::InitGuildMap(MapType type) {
  if (engine::SceneObject* camera = m_guildMapCamera.get()) {
    engine::ui::RectTransform& rect = engine::ui::rect_of(*camera);
    // The natural width is taken once, before SetResize first overwrites size_delta. Reading it
    // again on a later call would shrink or scale a width that has already been resized.
    if (m_defaultWidth == 0) m_defaultWidth = rect.size_delta.x;
    camera->transform().set_local_position(m_initPosition);
  }
  // The type is set before the steps below, since Side, Extent and the unlocking all depend on it.
  m_guildMapType = type;
  SetGuildCharacterData();
  HideGuildBuildingWindow();
  m_characterSequence.start(*this, CoUpdateCharacterMove(), "GuildMap.CharacterMove");
  if (engine::SceneObject* background = m_guildBackGround.get())
    background->transform().set_local_position({0, 0, 0});
  // The order matters: InitTile needs the row list, HideLockTiles needs the positions InitTile
  // gives, and SetLocalPlayerCamp needs both the list of building cells and the camps already
  // standing.
  RefreshGridList();
  InitTile();
  HideLockTiles();
  if (type == MapType::MAIN) {
    InitBuildings();
    SetLocalPlayerCamp();
  }
  m_lateInitSequence.start(*this, CoLateInit(), "GuildMap.LateInit");
}

engine::Sequence GuildMap::CoLateInit() {
  // A tile's layer move waits one frame, so after two the buildings and overlays set by the
  // opening have been handed over.
  co_await engine::next_frame();
  co_await engine::next_frame();
  SetResize();
  // Trash is laid before the walkers are placed, because a walker's start cell must hold no trash.
  SetTrashs();
  InitCharacters();
  // Joins the sort the layer moves of the opening asked for, when it is still to come.
  RequestSort();
}

void GuildMap::RefreshGridList() {
  m_mapGridList.clear();
  engine::SceneObject* parent = m_parentObject.get();
  if (!parent) return;
  for (engine::SceneObject* child : parent->children()) {
    if (!child || !child->active_self()) continue;
    if (GuildMapGrid* grid = child->get_component<GuildMapGrid>()) m_mapGridList.emplace_back(grid);
  }
}

// Resets every tile to an ownerless, locked state and rebuilds the table from cell to tile. The
// rows under the parent must match the side of the current type, since the cell is worked out from
// the row number, the tile number and that side alone.
void GuildMap::InitTile() {
  m_buildingTileList.clear();
  m_moveTileList.clear();
  for (auto& column : m_guildTiles) {
    // Entries left from an earlier type or set of rows would otherwise still be found by TileAt.
    for (auto& cell : column) cell = nullptr;
  }
  const int32_t n = GuildMapGeometry::Side(m_guildMapType);
  for (size_t k = 0; k < m_mapGridList.size(); ++k) {
    GuildMapGrid* grid = m_mapGridList[k].get();
    if (!grid) continue;
    const auto row = static_cast<int32_t>(k);
    grid->InitGrid(row);
    for (int32_t t = 0; t < grid->GetTileCount(); ++t) {
      GuildTile* tile = grid->m_guildTiles[static_cast<size_t>(t)].get();
      if (!tile) continue;
      tile->InitTile(nullptr, t);
      tile->SetEnable(false);
      const Point cell = GuildMapGeometry::Cell(row, t, n);
      // A tile whose cell falls outside the table is left out of it and keeps its old position.
      if (cell.x < 0 || cell.y < 0 || cell.x >= kSide || cell.y >= kSide) continue;
      m_guildTiles[cell.x][cell.y] = tile;
      tile->SetPosition(cell);
    }
  }
}

// Unlocks the cells in reach and sorts them into the two lists that camps and walkers draw from.
// Both lists therefore hold only unlocked tiles. The house skips the extent test and opens
// everything.
void GuildMap::HideLockTiles() {
  const int32_t extent = Extent();
  for (const engine::Ref<GuildMapGrid>& ref : m_mapGridList) {
    GuildMapGrid* grid = ref.get();
    if (!grid) continue;
    for (const engine::Ref<GuildTile>& tileRef : grid->m_guildTiles) {
      GuildTile* tile = tileRef.get();
      if (!tile) continue;
      if (m_guildMapType == MapType::MAIN &&
          !GuildMapGeometry::IsUnlocked(tile->GetPosition(), extent))
        continue;
      tile->SetEnable(true);
      if (tile->GetTileType() == GuildDefine::GUILD_TILE_TYPE::BUILDING_TILE)
        m_buildingTileList.emplace_back(tile);
      if (tile->GetTileType() == GuildDefine::GUILD_TILE_TYPE::CHARACTER_ROAD_TILE)
        m_moveTileList.emplace_back(tile);
    }
  }
}

// ---- Map: camps ----

void GuildMap::InitBuildings() {
  GuildManager& guild = FieldGuild();
  const auto& members = guild.GetMemberList();
  if (!members) return;
  for (const Shared<GuildTile::Member>& member : *members) {
    if (!member) continue;
    // A member without a position has no camp to draw. When it is the local player, the flag makes
    // SetLocalPlayerCamp, called next, choose a site.
    if (member->camppos.empty()) {
      if (FieldIsLocalPlayer(*member)) guild.isNeedSetCamp = true;
      continue;
    }
    const std::optional<Point> cell = GuildCampPos::Parse(member->camppos);
    if (!cell || !TileAt(*cell)) {
      engine::log::warning("data fault: guild member " + std::to_string(member->playerid) +
                           " has the camp position \"" + member->camppos +
                           "\" outside the guild field");
      continue;
    }
    SetGuildBuilding(member, *cell);
  }
}

// The own camp is drawn among the building cells nobody holds once the other camps stand, so it
// never lands on another member's site; any building cell only when none is free.
void GuildMap::SetLocalPlayerCamp() {
  GuildManager& guild = FieldGuild();
  if (!guild.isNeedSetCamp || m_buildingTileList.empty()) return;
  std::vector<GuildTile*> free;
  for (const engine::Ref<GuildTile>& ref : m_buildingTileList) {
    if (GuildTile* tile = ref.get(); tile && tile->GetTileOwnerId() == EMPTY_ID)
      free.push_back(tile);
  }
  if (free.empty()) {
    for (const engine::Ref<GuildTile>& ref : m_buildingTileList) {
      if (GuildTile* tile = ref.get()) free.push_back(tile);
    }
  }
  if (free.empty()) return;
  // The draw is used directly as an index, so it has to stay below the size of the list, which is
  // not empty here.
  const Point cell =
      free[static_cast<size_t>(GuildHomeScreens::Draw(0, static_cast<int32_t>(free.size())))]
          ->GetPosition();
  // The answer may come after the map is gone, so the callback holds a Ref and not a bare pointer.
  // The flag and the member's camppos are updated even then, and a map opened later finds the camp
  // through InitBuildings.
  guild.Send_SetCamp(0, cell.x, cell.y, [self = engine::Ref<GuildMap>(this), cell] {
    GuildManager& manager = FieldGuild();
    manager.isNeedSetCamp = false;
    Shared<GuildTile::Member> local;
    // The player is looked up again when the answer arrives instead of being captured at the time
    // of sending, so the position is written to the member in the list as it stands then.
    if (const auto& members = manager.GetMemberList()) {
      for (const auto& member : *members) {
        if (member && FieldIsLocalPlayer(*member)) local = member;
      }
    }
    if (!local) return;
    local->camppos = GuildCampPos::Format(cell);
    if (GuildMap* map = self.get()) map->SetGuildBuilding(local, cell);
  });
}

void GuildMap::SetGuildBuilding(const Shared<GuildTile::Member>& member, Point cell) {
  if (GuildTile* tile = TileAt(cell)) tile->InitTile(member, -1);
}

// Works in two modes. While a camp waits to be moved, touching a free site sends the move and
// touching an occupied one cancels it. Otherwise an occupied site opens the building window and a
// free one does nothing.
void GuildMap::HandleTouchTile(GuildTile* tile) {
  if (!tile) return;
  if (GuildTile* waiting = m_moveWaitTile.get()) {
    if (tile->GetTileOwnerId() == EMPTY_ID) {
      PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
      const Point cell = tile->GetPosition();
      FieldGuild().Send_SetCamp(
          waiting->GetTileOwnerId(), cell.x, cell.y,
          [self = engine::Ref<GuildMap>(this), target = engine::Ref<GuildTile>(tile),
           moved = engine::Ref<GuildTile>(waiting), cell] {
            GuildTile* to = target.get();
            GuildTile* from = moved.get();
            // The position has to be written before the swap: afterwards the source tile holds the
            // target's empty owner, and the member could no longer be reached through it.
            if (from && from->GetMember()) from->GetMember()->camppos = GuildCampPos::Format(cell);
            if (to && from) from->SwapBuilding(*to);
            // The waiting tile is cleared only when the answer arrives, unlike in the cancelling
            // branch, which clears it at once.
            if (GuildMap* map = self.get()) map->m_moveWaitTile = nullptr;
          });
    } else {
      m_moveWaitTile = nullptr;
    }
    // The highlights go out in both cases, without waiting for the answer to a move that was sent.
    OnEnableMoveTileEffect.raise(false);
    return;
  }
  if (tile->GetTileOwnerId() == EMPTY_ID) return;
  if (GuildBuildingWindow* window = m_guildBuildingWindow.get()) {
    window->object().set_active(true);
    window->InitWindow(tile);
  }
}

// From here on the next touch on a building site is taken as the target of the move, until it is
// answered, cancelled or the map is disabled.
void GuildMap::HandleRegisterMoveTile(GuildTile* tile) {
  m_moveWaitTile = tile;
  OnEnableMoveTileEffect.raise(true);
}

void GuildMap::HideGuildBuildingWindow() {
  if (GuildBuildingWindow* window = m_guildBuildingWindow.get()) window->object().set_active(false);
}

// ---- Map: layers ----

void GuildMap::HandleMoveMiddleLayer(engine::SceneObject* target) {
  engine::SceneObject* layer = m_middleLayerObject.get();
  if (!target || !layer) return;
  target->set_parent(layer, true);
  RequestSort();
}

void GuildMap::HandleMoveTopLayer(engine::SceneObject* target) {
  engine::SceneObject* layer = m_topLayerObject.get();
  if (target && layer) target->set_parent(layer, true);
}

// Every move into the middle layer asks for a sort; the frame's moves share one at its end, whose
// order is the one the last of them would leave, since a sort depends only on the children.
void GuildMap::RequestSort() {
  // A sort already waiting will also see this frame's later arrivals, so a second one would add
  // nothing.
  if (m_sortSequence.running()) return;
  m_sortSequence.start(*this, CoSortThisFrame(), "GuildMap.Sort");
}

engine::Sequence GuildMap::CoSortThisFrame() {
  co_await engine::next_frame();
  UpdateSortObjects();
}

void GuildMap::UpdateSortObjects() {
  engine::SceneObject* layer = m_middleLayerObject.get();
  if (!layer) return;
  ++m_sortCount;
  // The children are copied because set_first_sibling reorders the very list being walked. Null
  // entries are dropped before the comparison, which dereferences both sides.
  std::vector<engine::SceneObject*> order(layer->children().begin(), layer->children().end());
  std::erase(order, nullptr);
  std::stable_sort(order.begin(), order.end(), [](engine::SceneObject* a, engine::SceneObject* b) {
    return a->transform().local_position().y < b->transform().local_position().y;
  });
  // Each child is pushed to the front in turn, so the ascending order comes out reversed. Heights
  // 10, -50 and 30 sort to -50, 10, 30 and end as 30, 10, -50, leaving the lowest one last.
  for (engine::SceneObject* child : order) child->set_first_sibling();
}

// ---- Map: trash and walking cells ----

bool GuildMap::IsInTrash(int32_t x, int32_t y) const {
  for (const engine::Ref<GuildTrash>& ref : m_guildTrashs) {
    const GuildTrash* trash = ref.get();
    if (trash && trash->GetPosition().x == x && trash->GetPosition().y == y) return true;
  }
  return false;
}

// A step is refused when it leaves the map's side, lands on trash, or ends on a tile that is not a
// road or is locked. A direction without a step returns the stand tile itself if it passes the
// same tests.
GuildTile* GuildMap::FindNearMoveTile(const GuildTile* standTile,
                                      GuildDefine::GUILD_CHARACTER_MOVE_DESIRE desire) const {
  if (!standTile) return nullptr;
  const Point cell = GuildMapGeometry::Neighbour(standTile->GetPosition(), desire);
  const int32_t n = GuildMapGeometry::Side(m_guildMapType);
  if (cell.x < 0 || cell.y < 0 || cell.x >= n || cell.y >= n) return nullptr;
  GuildTile* tile = TileAt(cell);
  if (!tile || IsInTrash(cell.x, cell.y)) return nullptr;
  if (tile->GetTileType() != GuildDefine::GUILD_TILE_TYPE::CHARACTER_ROAD_TILE) return nullptr;
  return tile->IsEnable() ? tile : nullptr;
}

void GuildMap::SetTrashs() {
  if (m_guildMapType != MapType::HOUSE) return;
  const int32_t count = FieldGuild().TrashCount;
  // Heaps destroyed elsewhere are dropped first, so the comparison below counts only those still
  // there. When the number already fits, the heaps keep their places instead of being scattered
  // anew.
  std::erase_if(m_guildTrashs, [](const engine::Ref<GuildTrash>& t) { return !t.get(); });
  if (count == static_cast<int32_t>(m_guildTrashs.size())) return;
  for (const engine::Ref<GuildTrash>& ref : m_guildTrashs) {
    if (GuildTrash* trash = ref.get()) engine::destroy(&trash->object());
  }
  m_guildTrashs.clear();
  engine::SceneObject* layer = m_middleLayerObject.get();
  if (!layer) return;
  const int32_t n = GuildDefine::TMP_HOUSE_EXTEND;
  for (int32_t i = 0; i < count; ++i) {
    GuildTrash* trash = GuildTrash::Build(*layer);
    Point cell;
    // The number of draws is limited so that a full field cannot hang the loop; if none fits, the
    // last cell drawn is used. By the cell pattern of BuildRows 39 of the house's 64 cells are
    // roads, so a fitting one normally turns up quickly.
    for (int32_t draw = 0; draw < 100; ++draw) {
      cell.x = GuildHomeScreens::Draw(0, n);
      cell.y = GuildHomeScreens::Draw(0, n);
      const GuildTile* tile = TileAt(cell);
      if (tile && tile->IsEnable() && tile->IsTrashOk() &&
          tile->GetTileType() == GuildDefine::GUILD_TILE_TYPE::CHARACTER_ROAD_TILE &&
          !IsInTrash(cell.x, cell.y))
        break;
    }
    trash->InitTrash(cell.x, cell.y);
    if (const GuildTile* tile = TileAt(cell))
      trash->object().transform().set_position(tile->transform().position());
    // Adding the heap before the next round lets IsInTrash keep later heaps off its cell.
    m_guildTrashs.emplace_back(trash);
  }
}

void GuildMap::HandleCleanTrash(GuildTrash* trash) {
  // Only the list entry goes here, which opens the cell to walkers again; the heap itself is not
  // destroyed by this handler.
  std::erase_if(m_guildTrashs,
                [trash](const engine::Ref<GuildTrash>& t) { return !t.get() || t.get() == trash; });
}

// ---- Map: sizing, dragging and zooming ----

void GuildMap::SetResize() {
  RefreshGridList();
  if (m_mapGridList.empty()) return;
  const GuildMapGrid* last = m_mapGridList.back().get();
  // Rows are laid downward from 0, so the last row's distance is the map's height: on the 16-cell
  // side row 30 lies at 30 x 62.5 = 1875.
  const float height = last ? std::fabs(last->transform().local_position().y) : 0.0f;
  const GuildMapGeometry::Sizing sizing = GuildMapGeometry::Resize(
      m_guildMapType, m_defaultWidth, height, Extent(), m_zoomValue, interval);
  if (engine::SceneObject* camera = m_guildMapCamera.get()) {
    engine::ui::RectTransform& rect = engine::ui::rect_of(*camera);
    rect.pivot = {0.5f, sizing.pivot};
    rect.size_delta = sizing.size;
  }
  if (engine::SceneObject* root = m_mapParentObject.get()) {
    engine::ui::RectTransform& rect = engine::ui::rect_of(*root);
    // The map root is anchored at the same height as the content's pivot, so the two stay together
    // when the size changes.
    rect.anchor_min = rect.anchor_max = {0.5f, sizing.pivot};
  }
}

void GuildMap::on_update() {
  using engine::ui::Input;
  engine::ui::ScrollRect* scroll = m_guildScrollRect.get();
  if (Input::touch_count() != ZOOM_FINGER_COUNT) {
    // Dragging is given back in every frame without exactly two touches, so it also returns after
    // a pinch that ended abruptly.
    if (scroll) scroll->horizontal = scroll->vertical = true;
    return;
  }
  // Scrolling is off during a pinch, otherwise the same two fingers would drag the map while
  // zooming it.
  if (scroll) scroll->horizontal = scroll->vertical = false;
  const float frameTime = object().world().time().delta();
  m_zoomValue += TileGrid::PinchZoomStep(Input::touch_position(0), Input::touch_position(1),
                                         Input::touch_delta(0), Input::touch_delta(1), frameTime);
  UpdateZoom();
}

void GuildMap::UpdateZoom() {
  // The clamp comes first because the pinch step adds up without a limit, and the scale, the size
  // and the background below all use the value.
  m_zoomValue = std::clamp(m_zoomValue, ZOOM_MIN, ZOOM_MAX);
  if (engine::SceneObject* root = m_mapParentObject.get())
    root->transform().set_local_scale({m_zoomValue, m_zoomValue, 1.0f});
  SetResize();
  if (engine::SceneObject* background = m_guildBackGround.get()) {
    const float scale = GuildMapGeometry::BackgroundScale(m_zoomValue, m_bgZoomPercent);
    background->transform().set_local_scale({scale, scale, scale});
  }
  if (engine::ui::ScrollRect* scroll = m_guildScrollRect.get())
    scroll->movement_type = engine::ui::MovementType::Clamped;
  m_scrollModeSequence.start(*this, CoScrollMode(), "GuildMap.ScrollMode");
  if (engine::ui::ScrollRect* scroll = m_guildScrollRect.get())
    HandleScrollRect(scroll->normalized_position());
}

// Right after a zoom the content is held inside its ends, so that the resized content does not
// spring; elastic again 0.05 s later.
engine::Sequence GuildMap::CoScrollMode() {
  co_await engine::seconds(0.05f);
  if (engine::ui::ScrollRect* scroll = m_guildScrollRect.get())
    scroll->movement_type = engine::ui::MovementType::Elastic;
}

// The argument is ignored and the position read from the scroll view, so UpdateZoom can call this
// directly as well.
void GuildMap::HandleScrollRect(engine::ui::Vec2) {
  engine::ui::ScrollRect* scroll = m_guildScrollRect.get();
  if (!scroll) return;
  const float h =
      GuildMapGeometry::ClampScroll(scroll->horizontal_normalized_position(), scrollLimit);
  const float v =
      GuildMapGeometry::ClampScroll(scroll->vertical_normalized_position(), scrollLimit);
  // The position is written back only when the clamp changed it. With a limit of 0.05, a pull to
  // 1.2 is set to 1.05, while 1.03 is left alone and springs back by itself.
  if (h != scroll->horizontal_normalized_position()) scroll->set_horizontal_normalized_position(h);
  if (v != scroll->vertical_normalized_position()) scroll->set_vertical_normalized_position(v);
  if (engine::SceneObject* background = m_guildBackGround.get())
    background->transform().set_local_position(
        GuildMapGeometry::BackgroundPosition(h, v, m_zoomValue, scrollBGMaximum));
}

// ---- Map: life ----

void GuildMap::on_enable() { BindEvent(); }

void GuildMap::on_disable() {
  RemoveEvent();
  m_scrollModeSequence.stop();
  // A zoom's clamped span cut short by the disabling does not outlast it.
  if (engine::ui::ScrollRect* scroll = m_guildScrollRect.get())
    scroll->movement_type = engine::ui::MovementType::Elastic;
  m_lateInitSequence.stop();
  // A move that was waiting for its target is dropped, so the first touch after enabling again is
  // an ordinary one.
  m_moveWaitTile = nullptr;
  HideGuildBuildingWindow();
  m_characterSequence.stop();
  HideCharacters();
}

void GuildMap::BindEvent() {
  // Removing first makes binding repeatable: however often it is called, each handler is
  // subscribed once.
  RemoveEvent();
  OnTouchGuildTile.add(this, &GuildMap::HandleTouchTile);
  OnMoveRequestGuildTile.add(this, &GuildMap::HandleRegisterMoveTile);
  OnMoveLayerMiddle.add(this, &GuildMap::HandleMoveMiddleLayer);
  OnMoveLayerTop.add(this, &GuildMap::HandleMoveTopLayer);
  OnCleanTrash.add(this, &GuildMap::HandleCleanTrash);
  if (engine::ui::ScrollRect* scroll = m_guildScrollRect.get())
    scroll->on_value_changed.add(this, &GuildMap::HandleScrollRect);
  m_bound = true;
}

void GuildMap::RemoveEvent() {
  OnTouchGuildTile.remove(this, &GuildMap::HandleTouchTile);
  OnMoveRequestGuildTile.remove(this, &GuildMap::HandleRegisterMoveTile);
  OnMoveLayerMiddle.remove(this, &GuildMap::HandleMoveMiddleLayer);
  OnMoveLayerTop.remove(this, &GuildMap::HandleMoveTopLayer);
  OnCleanTrash.remove(this, &GuildMap::HandleCleanTrash);
  if (engine::ui::ScrollRect* scroll = m_guildScrollRect.get())
    scroll->on_value_changed.remove(this, &GuildMap::HandleScrollRect);
  m_bound = false;
}

// ---- Map: the template ----

namespace {

// The pattern repeats every three cells: (4, 7) leaves 1 and 1 and is a camp site, (4, 5) leaves 1
// and 2 and is plain ground, and (3, 5) is a road.
GuildDefine::GUILD_TILE_TYPE FieldTileKind(TileGrid::Point cell) {
  const int32_t rx = cell.x % 3;
  const int32_t ry = cell.y % 3;
  if (rx == 0 || ry == 0) return GuildDefine::GUILD_TILE_TYPE::CHARACTER_ROAD_TILE;
  if (rx == ry) return GuildDefine::GUILD_TILE_TYPE::BUILDING_TILE;
  return GuildDefine::GUILD_TILE_TYPE::NON;
}

GuildTile* BuildFieldTile(engine::SceneObject& row, int32_t t, int32_t length, TileGrid::Point cell,
                          const engine::Vec3& interval) {
  // Centres the row on x = 0: three tiles at an interval of 130 lie at -130, 0 and 130.
  // Neighbouring rows differ by one tile and so sit half a tile apart, which gives the diamond its
  // slanted edges.
  const float x = (static_cast<float>(t) - static_cast<float>(length - 1) * 0.5f) * interval.x;
  engine::SceneObject* root = PopupTemplates::Child(row, "Tile", {x, 0}, {interval.x, interval.y});
  auto* tile = root->add_component<GuildTile>();
  tile->m_guildTileType = FieldTileKind(cell);
  tile->m_isTrashOk = tile->m_guildTileType == GuildDefine::GUILD_TILE_TYPE::CHARACTER_ROAD_TILE;
  // This is where on_disable brings the building and the overlay back to.
  tile->m_parentObject = root;
  root->add_component<engine::ui::Image>();
  tile->m_tileImage = root->add_component<AtlasImage>();
  // The click handler holds a Ref, so a click arriving after the tile was destroyed does nothing.
  root->add_component<engine::ui::Button>()->on_click.add([p = engine::Ref<GuildTile>(tile)] {
    if (GuildTile* w = p.get()) w->OnTouchTile();
  });
  engine::SceneObject* building = PopupTemplates::Child(*root, "Building", {0, 30}, {110, 110});
  // Images lying over the tiles take no touches, so that a touch reaches the tile's button
  // beneath. This matters most once they are in the middle layer, where they can cover other
  // tiles.
  building->add_component<engine::ui::Image>()->raycast_target = false;
  tile->m_buildingImage = building->add_component<AtlasImage>();
  // Only camp sites get a name and a highlight. On other tiles these references stay empty, which
  // the methods using them have to allow for.
  if (tile->m_guildTileType == GuildDefine::GUILD_TILE_TYPE::BUILDING_TILE) {
    tile->m_buildingName = PopupTemplates::Label(*building, "Name", {0, 60}, {160, 36});
    engine::SceneObject* effect = PopupTemplates::Child(*root, "Effect", {0, 0}, {130, 70});
    effect->add_component<engine::ui::Image>()->raycast_target = false;
    effect->set_active(false);
    tile->m_effectObj = effect;
  }
  engine::SceneObject* locked = PopupTemplates::Child(*root, "Locked", {0, 0}, {130, 70});
  locked->add_component<engine::ui::Image>()->raycast_target = false;
  tile->m_disableObject = locked;
  return tile;
}

}  // namespace

void GuildMap::BuildRows(int32_t n) {
  engine::SceneObject* parent = m_parentObject.get();
  if (!parent) return;
  // The children are copied because destroying one changes the parent's list.
  const std::vector<engine::SceneObject*> old(parent->children().begin(), parent->children().end());
  for (engine::SceneObject* child : old) {
    // The old rows must be gone at once: RefreshGridList takes every active row under the parent,
    // and leftovers would shift the row numbers.
    if (child) engine::destroy_immediate(child);
  }
  for (int32_t k = 0; k <= 2 * n - 2; ++k) {
    // Rows lie half an interval apart, since each is offset by half a tile and fits between its
    // neighbours. At 125, row 2 lies at -125.
    const float y = -static_cast<float>(k) * interval.y * 0.5f;
    engine::SceneObject* row = PopupTemplates::Child(*parent, "Grid", {0, y}, {0, 0});
    row->add_component<GuildMapGrid>();
    const int32_t length = GuildMapGeometry::RowLength(k, n);
    for (int32_t t = 0; t < length; ++t)
      BuildFieldTile(*row, t, length, GuildMapGeometry::Cell(k, t, n), interval);
  }
}

// Builds only the objects. Owners, unlocking, sizing and walkers come with InitGuildMap, which the
// caller runs afterwards with the same type.
GuildMap* GuildMap::Build(engine::SceneObject& parent, MapType type) {
  engine::SceneObject* root = PopupTemplates::Stretched(parent, "GuildField");
  engine::SceneObject* background = PopupTemplates::Stretched(*root, "BackGround");
  background->add_component<engine::ui::Image>()->raycast_target = false;
  engine::ui::ScrollRect* scroll =
      PopupTemplates::ScrollView(*root, "Scroll", {0, 0}, {1080, 1920});
  scroll->horizontal = scroll->vertical = true;
  scroll->movement_type = engine::ui::MovementType::Elastic;
  auto* map = root->add_component<GuildMap>();
  map->m_guildBackGround = background;
  map->m_guildScrollRect = scroll;
  engine::SceneObject* content = &scroll->content.get()->object();
  const int32_t n = GuildMapGeometry::Side(type);
  // InitGuildMap later takes this width as the natural one: 16 x 130 = 2080 on the main map.
  engine::ui::rect_of(*content).size_delta = {static_cast<float>(n) * map->interval.x,
                                              static_cast<float>(n) * map->interval.y};
  map->m_guildMapCamera = content;
  engine::SceneObject* mapRoot = PopupTemplates::Child(*content, "Map", {0, 0}, {0, 0});
  map->m_mapParentObject = mapRoot;
  // The order of creation is the order of covering: ground rows first, then buildings and walkers,
  // then names, and the building window last.
  map->m_parentObject = PopupTemplates::Child(*mapRoot, "Grids", {0, 0}, {0, 0});
  map->m_middleLayerObject = PopupTemplates::Child(*mapRoot, "MiddleLayer", {0, 0}, {0, 0});
  map->m_topLayerObject = PopupTemplates::Child(*mapRoot, "TopLayer", {0, 0}, {0, 0});
  map->m_guildBuildingWindow = GuildBuildingWindow::Build(*mapRoot);
  map->m_guildMapType = type;
  map->BuildRows(n);
  return map;
}
