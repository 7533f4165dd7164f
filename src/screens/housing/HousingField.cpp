/*
 * Draws one floor of the house and follows the manager's events. InitField gathers tiles and
 * spaces from the hierarchy, binds the events and starts the sort loop; UpdateFloorObjects fills
 * the floor from the manager's object list. State changes reach HandleState, which picks the
 * highlighted spaces and shows or hides the walkers, and a sweep takes pieces off before one
 * request names them. A layer is a parent object, and the order of its children, set by SortLayer,
 * decides what is drawn in front. The builders at the end create and destroy tiles and spaces, and
 * Clear ends the events and the loop.
 */
#include "screens/housing/HousingField.h"

#include <set>
#include <string>

#include "content/housing/HousingManager.h"
#include "content/housing/HousingPlacement.h"
#include "core/ResourceManager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "screens/housing/HousingCharacter.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingTile.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingTimeNotify.h"
#include "screens/housing/HousingViewPoints.h"
#include "tables/registry/Housing.h"
#include "ui/widgets/UIGridLineRenderer.h"

namespace {

using L = DefineHousing::LAYER;

// The spaces below a parent, in hierarchy order, each reversed as its wall asks.
std::vector<engine::Ref<HousingTileSpace>> CollectSpaces(
    const engine::Ref<engine::SceneObject>& parent, std::optional<bool> reverse) {
  std::vector<engine::Ref<HousingTileSpace>> out;
  const engine::SceneObject* root = parent.get();
  if (!root) return out;
  // Without a reverse value the spaces keep the direction they already have; floor spaces are
  // collected that way, wall spaces are not.
  for (HousingTileSpace* space : root->components_in_children<HousingTileSpace>(true)) {
    if (reverse) space->SetReverse(*reverse);
    out.emplace_back(space);
  }
  return out;
}

}  // namespace

void HousingField::BindEvent() {
  // Removing first keeps each handler bound once when InitField runs again on the same field.
  RemoveEvent();
  HousingManager::OnSort.add(this, &HousingField::HandleSort);
  HousingManager::OnChangeState.add(this, &HousingField::HandleState);
  HousingManager::OnFloorChange.add(this, &HousingField::HandleFloorChange);
  HousingManager::OnSweepEvent.add(this, &HousingField::HandleSweepEvent);
  HousingManager::OnCharacterRefresh.add(this, &HousingField::UpdateFloorCharacter);
}

void HousingField::RemoveEvent() {
  HousingManager::OnSort.remove(this, &HousingField::HandleSort);
  HousingManager::OnChangeState.remove(this, &HousingField::HandleState);
  HousingManager::OnFloorChange.remove(this, &HousingField::HandleFloorChange);
  HousingManager::OnSweepEvent.remove(this, &HousingField::HandleSweepEvent);
  HousingManager::OnCharacterRefresh.remove(this, &HousingField::UpdateFloorCharacter);
}

void HousingField::Clear() {
  // The events belong to the manager's class and not to a field, so the handlers stay bound until
  // this is called. It has to run when the field is no longer used.
  RemoveEvent();
  m_sortTimer.stop();
}

engine::Sequence HousingField::CoSortUpdate() {
  // Endless by design: it stops when m_sortTimer is stopped. It waits before it sorts, so the
  // first pass comes 0.5 s after the start. Only the object layer is repeated, because it is the
  // one where SortLayer mixes walkers with pieces; the others are sorted on request.
  for (;;) {
    co_await engine::seconds(0.5f);
    SortLayer(static_cast<int32_t>(L::HOUSING_OBJECT));
  }
}

void HousingField::InitField() {
  OFFSET = HousingViewPoints::LocalPosition(object());
  m_spaceList.clear();
  m_groundList.clear();
  m_wallLeftSpaceList.clear();
  m_wallRightSpaceList.clear();
  BindEvent();
  // The running loop is stopped before a new one starts, so a repeated InitField leaves one loop.
  m_sortTimer.stop();
  m_sortTimer.start(*this, CoSortUpdate(), "HousingField.Sort");
  m_tiles.clear();
  if (const engine::SceneObject* tiles = m_tileParent.get()) {
    for (HousingTile* tile : tiles->components_in_children<HousingTile>(false))
      m_tiles.emplace_back(tile);
  }
  m_spaceList = CollectSpaces(m_spaceParent, std::nullopt);
  m_groundList = CollectSpaces(m_groundParent, std::nullopt);
  // The left wall's spaces are reversed and the right wall's are not, the same pairing that
  // ClearWall uses.
  m_wallLeftSpaceList = CollectSpaces(m_wallSpaceLeft, true);
  m_wallRightSpaceList = CollectSpaces(m_wallSpaceRight, false);
}

engine::SceneObject* HousingField::GetParent(int32_t layer) const {
  switch (static_cast<L>(layer)) {
    case L::HOUSING_OBJECT:
      return m_sortLayer.get();
    case L::CARPET:
      return m_backLayer.get();
    case L::ETC:
      return m_mostFront.get();
    // Both walls share one parent, which also takes a layer not named above.
    default:
      return m_wallParent.get();
  }
}

const TableData::TableData_Housingfloorpattern* HousingField::FindBasePattern(
    const std::string& key) {
  // Goes from the setting's text to a furniture id, from there to its row and then to the row's
  // pattern. A missing setting, a text that is no number or an id without a row gives null, and
  // UpdateTile and UpdateWall answer null by leaving the present picture alone.
  const std::optional<std::string> setting = TableManager::Housing::Find(key);
  const std::optional<int32_t> id = setting ? engine::parse_int32(*setting) : std::nullopt;
  const auto* row = id ? TableManager::Housing::Furniture::Find(*id) : nullptr;
  return row ? TableManager::Housing::Furniture::FindPattern(row->TileWallTypeID) : nullptr;
}

void HousingField::UpdateTile(const TableData::TableData_Housingfloorpattern* patternData) {
  if (!patternData) return;
  const int32_t countY = m_spaceCountY;
  for (int32_t i = 0; i < m_spaceCountX; ++i) {
    for (int32_t j = 0; j < countY; ++j) {
      // The index must come from the same formula CreateTiles stores with, including the Y count,
      // or patterns would land on the wrong tiles. Positions past the end of the list and empty
      // entries are passed over.
      const size_t at = static_cast<size_t>(HousingPlacement::TileIndex(i, j, countY));
      HousingTile* tile = at < m_tiles.size() ? m_tiles[at].get() : nullptr;
      if (tile) tile->InitTile(*patternData, HousingPlacement::TilePoint(i, j));
    }
  }
}

void HousingField::UpdateWall(const TableData::TableData_Housingfloorpattern* patternData) {
  if (!patternData) return;
  const std::vector<std::string> parts = engine::split(patternData->Image, ',');
  for (size_t k = 0; k < m_wallImages.size(); ++k) {
    // The pattern's image text holds one name per wall image, split at commas. With \"a,b\" and
    // three images, the first two get a and b and the third gets an empty name, which leaves it
    // without a sprite.
    m_wallSprites[k] = k < parts.size() ? parts[k] : std::string();
    engine::ui::Image* image = m_wallImages[k].get();
    if (!image) continue;
    // Cleared before the load, so a picture that cannot be loaded leaves the wall image empty and
    // not with the sprite of the previous pattern.
    image->sprite = nullptr;
    if (m_wallSprites[k].empty()) continue;
    engine::Ref<engine::ui::SpriteAtlas> picture =
        ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(
            AssetBundleType::Texture_Housing, m_wallSprites[k], {"png"});
    if (const engine::ui::SpriteAtlas* atlas = picture.get()) {
      // The same name is used twice: for the asset to load and for the sprite inside it.
      if (engine::ui::SpritePtr sprite = atlas->get_sprite(m_wallSprites[k]))
        image->sprite = std::move(sprite);
    }
  }
}

void HousingField::UpdateFloorObjects() {
  HousingManager& housing = *HousingManager::Instance();
  // The old bubbles go first, because the loop below makes new ones for the pieces that have a
  // state.
  housing.ClearNotifys();
  // The base tile and wallpaper are drawn first and a piece of that type in the list then draws
  // over them. A floor with neither piece therefore shows the base, and nothing of the floor shown
  // before remains.
  UpdateTile(FindBasePattern("Housing.Base.Tile"));
  UpdateWall(FindBasePattern("Housing.Base.Wall"));
  const int32_t floor = housing.GetFloor();
  std::string failed;
  // A copy: placing a piece changes nothing in the list, but a reply arriving meanwhile may.
  const HousingManager::HousingObjList objects = housing.GetHousingObjectList();
  for (const HousingManager::HousingObjRef& obj : objects) {
    if (!obj || !obj->loc || obj->loc->floor != floor) continue;
    const Shared<const TableData::TableData_Furniture> row =
        HousingPlacement::PieceRow(obj->tableid);
    if (!row) {
      engine::log::warning("data fault: housing object " + std::to_string(obj->housingobjid) +
                           " names furniture " + std::to_string(obj->tableid) + " without a row");
      continue;
    }
    // Types are compared in upper case, so the spelling in the table may vary in case. Tiles and
    // wallpapers repaint the field itself and end here, without a piece object from the pool.
    const std::string type = engine::to_upper_ascii(row->FurnitureType);
    if (type == DefineHousing::TILE_KEY) {
      UpdateTile(TableManager::Housing::Furniture::FindPattern(row->TileWallTypeID));
      continue;
    }
    if (type == DefineHousing::WALLPAPER_KEY) {
      UpdateWall(TableManager::Housing::Furniture::FindPattern(row->TileWallTypeID));
      continue;
    }
    if (obj->loc->layer == static_cast<int32_t>(L::ETC)) continue;
    HousingObjectBase* piece = housing.GetPoolObjectBase<HousingObjectBase>(row->FurniturePrefab);
    if (!piece) continue;
    // The layer has to be set before the parent is chosen, since the next step reads it back from
    // the piece.
    piece->SetLayer(HousingManager::ConvertLayer(row->FurnitureLayerType));
    if (engine::SceneObject* parent = GetParent(static_cast<int32_t>(piece->GetLayer())))
      piece->object().set_parent(parent, false);
    piece->InitObject(obj);
    // A piece that cannot stand at its stored point goes back to the pool and is reported to the
    // manager. In normal mode its id is collected as well: ids 12 and 40 give \"12;40;\".
    if (!piece->PlacePoint({obj->loc->x, obj->loc->y})) {
      piece->ReturnItem();
      housing.DeploymentFailedLoad(obj->housingobjid);
      if (housing.IsNormalMode()) failed += std::to_string(obj->housingobjid) + ";";
      continue;
    }
    if (obj->state) {
      if (auto* bubble = housing.CreateNotify<HousingTimeNotify>("HousingTimeNotify"))
        bubble->InitNotify(&piece->object(), obj);
    }
  }
  // Sent once after the loop, so one request carries the ids of all failed pieces. In other modes
  // nothing is sent.
  if (!failed.empty() && housing.IsNormalMode()) housing.Send_Update("", failed, nullptr);
  UpdateFloorCharacter();
  // WALL_LEFT stands for both walls here, because SortLayer handles the two through their common
  // parent.
  for (L layer : {L::CARPET, L::WALL_LEFT, L::HOUSING_OBJECT})
    SortLayer(static_cast<int32_t>(layer));
}

// ---- Heroes ------------------------------------------------------------------------------------

void HousingField::UpdateFloorCharacter() {
  // The walkers are hidden before the tests below, so each early return leaves the floor without
  // heroes.
  for (const auto& ref : m_characterList) {
    if (HousingCharacter* walker = ref.get()) walker->object().set_active(false);
  }
  const HousingManager& housing = *HousingManager::Instance();
  if (!housing.IsNormalMode() && !housing.IsVisit()) return;
  if (housing.IsState(DefineHousing::HOUSING_STATE::HIDE_CHARACTER)) return;
  const int32_t floor = housing.GetFloor();
  size_t next = 0;
  for (const HousingHeroExpand& hero : housing.GetHousingHeroListExpand()) {
    // next counts the walkers used up. Heroes on other floors take none, and heroes beyond the
    // number of walkers are not shown: with 4 walkers and 6 heroes on the floor, the first 4 in
    // the list appear.
    if (next >= m_characterList.size()) break;
    if (hero.floor() != floor) continue;
    HousingCharacter* walker = m_characterList[next++].get();
    if (!walker) continue;
    walker->object().set_active(true);
    walker->InitCharacter(hero.tableId, true);
  }
}

// ---- Depth order -------------------------------------------------------------------------------

void HousingField::SortLayer(int32_t layer) {
  // The two lists run in parallel: entry k of positions belongs to entry k of objects, and
  // DepthOrder returns indices into both. They must be filled together.
  std::vector<engine::SceneObject*> objects;
  std::vector<engine::Vec3> positions;
  // The layer's rectangle is read once and each position placed below it.
  engine::SceneObject* from = nullptr;
  engine::ui::Rect fromRect;
  const auto positionOf = [&](engine::SceneObject& obj) {
    return HousingViewPoints::WorldPositionBelow(obj, *from, fromRect);
  };
  const auto takeFrom = [&](engine::SceneObject* parent) {
    // A parent that is missing or inactive gives nothing to sort. positionOf dereferences from
    // without a test, so takeFrom must have returned true before it is called.
    from = parent && parent->active_in_hierarchy() ? parent : nullptr;
    if (from) fromRect = engine::ui::rect_of(*from).world_rect();
    return from != nullptr;
  };
  const auto takePieces = [&](engine::SceneObject* parent) {
    if (!takeFrom(parent)) return;
    // Pieces only: the walkers under the sorted layer were taken with their lift.
    for (engine::SceneObject* child : parent->children()) {
      if (!child || !child->active_self()) continue;
      const auto* piece = child->get_component<HousingObjectBase>();
      if (!piece) continue;
      // A piece is ordered by its centre space when it has one, otherwise by its own position.
      HousingTileSpace* centre = piece->GetCenterSpcae();
      objects.push_back(child);
      positions.push_back(positionOf(centre ? centre->object() : *child));
    }
  };
  bool highestFirst = false;
  switch (static_cast<L>(layer)) {
    case L::WALL_LEFT:
    case L::WALL_RIGHT:
      // The walls are sorted the other way round from the floor layers, which leave this false.
      highestFirst = true;
      takePieces(m_wallParent.get());
      break;
    case L::HOUSING_OBJECT:
      if (takeFrom(m_sortLayer.get())) {
        for (const auto& ref : m_characterList) {
          HousingCharacter* walker = ref.get();
          // Walkers that are hidden or hang below another parent are left out, since only children
          // of the sorted layer can be ordered among its siblings.
          if (!walker || !walker->object().active_self() || walker->object().parent() != from)
            continue;
          objects.push_back(&walker->object());
          // The lift goes into the compared position alone; the walker itself is not moved.
          positions.push_back(positionOf(walker->object()) +
                              engine::Vec3{0, HousingPlacement::kWalkerDepthLift, 0});
        }
      }
      takePieces(m_sortLayer.get());
      break;
    case L::CARPET:
      takePieces(m_backLayer.get());
      break;
    default:
      return;
  }
  const std::vector<size_t> order = HousingPlacement::DepthOrder(positions, highestFirst);
  // The piece being edited is taken out of its layer and put below m_mostFront. Changing the
  // parent while keeping local values would make it jump on screen, so its world position is read
  // before the change and written back after it. A piece already there is left as it is.
  HousingSelectedPiece* selected = HousingManager::Instance()->GetEditSelectObject();
  if (auto* piece = dynamic_cast<HousingObjectBase*>(selected)) {
    engine::SceneObject* front = m_mostFront.get();
    if (front && piece->object().parent() != front) {
      const engine::Vec3 world = HousingViewPoints::WorldPosition(piece->object());
      piece->object().set_parent(front, false);
      HousingViewPoints::SetWorldPosition(piece->object(), world);
    }
  }
  // Each moved to the first place: the first in order ends last among its siblings, in front.
  for (size_t index : order) {
    // For the order 2, 0, 1 the moves give first 2, then 0 2, then 1 0 2, so object 2 ends last.
    // The test below is needed because the selected piece may have been collected above and then
    // moved to the front parent, whose order must stay untouched.
    engine::SceneObject* obj = objects[index];
    if (obj->parent() != m_mostFront.get()) obj->set_first_sibling();
  }
}

// ---- Space highlighting ------------------------------------------------------------------------

void HousingField::SetCanvasGroup(engine::SceneObject* group, bool active) {
  auto* canvas = group ? group->get_component<engine::ui::CanvasGroup>() : nullptr;
  if (!canvas) return;
  // The group is hidden through its canvas and its objects stay active. Alpha alone would leave
  // invisible spaces catching taps, so the input flags follow it.
  canvas->alpha = active ? 1.0f : 0.0f;
  canvas->blocks_raycasts = active;
  canvas->interactable = active;
}

// Returns the address of the member list, not a copy, and null for a layer without spaces. The
// result is valid as long as the field is.
const std::vector<engine::Ref<HousingTileSpace>>* HousingField::SpacesOf(int32_t layer) const {
  switch (static_cast<L>(layer)) {
    case L::HOUSING_OBJECT:
      return &m_spaceList;
    case L::CARPET:
      return &m_groundList;
    case L::WALL_LEFT:
      return &m_wallLeftSpaceList;
    case L::WALL_RIGHT:
      return &m_wallRightSpaceList;
    default:
      return nullptr;
  }
}

void HousingField::SetNotifyImage(int32_t layer, bool isShowGrid, engine::Color blockColor,
                                  const std::vector<engine::Ref<HousingTileSpace>>& target) {
  const HousingManager& housing = *HousingManager::Instance();
  const bool selected = housing.GetEditSelectObject() != nullptr;
  for (const auto& ref : target) {
    HousingTileSpace* space = ref.get();
    if (!space) continue;
    // The block test is asked only while a piece is selected; without one no space counts as
    // blocked.
    const bool blocked = selected && housing.IsBlock(layer, space->GetPoint());
    switch (HousingPlacement::MarkOf(selected, blocked, isShowGrid)) {
      case HousingPlacement::SpaceMark::BLOCK:
        space->SetNotifyImageColor(blockColor);
        break;
      case HousingPlacement::SpaceMark::GRID:
        // The image is switched on before it is coloured, and the normal colour replaces a block
        // colour left from an earlier state.
        space->EnableNotifyImage(true);
        if (AtlasImage* image = space->m_notifyImage.get())
          image->SetColor(DefineHousing::SPACE_NORMAL);
        break;
      case HousingPlacement::SpaceMark::HIDDEN:
        space->DisableNotifyImage();
        break;
    }
  }
}

void HousingField::HandleState(int32_t viewMode) {
  using S = DefineHousing::HOUSING_STATE;
  // All four groups and the outline are switched off first, so the plan below has only to switch
  // on what the new state needs and nothing of the old one stays.
  for (const auto* group : {&m_spaceParent, &m_groundParent, &m_wallSpaceLeft, &m_wallSpaceRight})
    HideCanvasGroup(group->get());
  if (UIGridLineRenderer* line = m_groundLine.get()) line->object().set_active(false);
  const HousingManager& housing = *HousingManager::Instance();
  std::optional<L> layer;
  // The layer stays empty unless the select state is on and a piece is really selected.
  // HighlightFor takes the empty value as well, so the marks are also worked out afresh when a
  // selection ends.
  if (housing.IsState(S::OBJECT_SELECT) && housing.GetEditSelectObject())
    layer = housing.GetEditSelectObject()->Layer();
  const HousingPlacement::Highlight plan = HousingPlacement::HighlightFor(layer);
  if (plan.spaces) ActiveCanvasGroup(m_spaceParent.get());
  if (plan.ground) ActiveCanvasGroup(m_groundParent.get());
  if (plan.walls) {
    ActiveCanvasGroup(m_wallSpaceLeft.get());
    ActiveCanvasGroup(m_wallSpaceRight.get());
  }
  if (UIGridLineRenderer* line = m_groundLine.get()) line->object().set_active(plan.outline);
  for (const HousingPlacement::Highlight::Marks& marks : plan.marks) {
    const int32_t id = static_cast<int32_t>(marks.layer);
    if (const auto* spaces = SpacesOf(id))
      SetNotifyImage(id, marks.grid, marks.blockColor, *spaces);
  }
  // The highlight above asks the manager for its state, while the walkers go by the viewMode
  // passed with the event. A mode that neither hides nor places them leaves them as they are.
  if (HousingPlacement::HidesWalkers(viewMode)) {
    for (const auto& ref : m_characterList) {
      if (HousingCharacter* walker = ref.get()) walker->HideCharacter();
    }
  } else if (HousingPlacement::PlacesWalkers(viewMode)) {
    UpdateFloorCharacter();
  }
}

// ---- Sweep -------------------------------------------------------------------------------------

void HousingField::Sweep(int32_t sweep, engine::SceneObject* targetLayer,
                         std::vector<int32_t>& sweepList) {
  if (!targetLayer) return;
  // The pieces are gathered before any is removed, because removing one can change the children
  // being walked. The Refs are looked up again in the second loop, so a piece that has gone in the
  // meantime is passed over.
  std::vector<engine::Ref<HousingObjectBase>> pieces;
  for (engine::SceneObject* child : targetLayer->children()) {
    if (!child->active_in_hierarchy()) continue;
    if (auto* piece = child->get_component<HousingObjectBase>()) pieces.emplace_back(piece);
  }
  for (const auto& ref : pieces) {
    HousingObjectBase* piece = ref.get();
    if (!piece) continue;
    if (HousingPlacement::SweepKeeps(piece->GetData().get(), piece->IsSweepTarget(sweep))) continue;
    // The id is read before RemovePlace, while the piece still stands in its place with its data.
    sweepList.push_back(piece->GetObjectId());
    piece->RemovePlace(true);
  }
}

void HousingField::HandleSweepEvent(int32_t sweep) {
  std::vector<int32_t> ids;
  Sweep(sweep, m_backLayer.get(), ids);
  Sweep(sweep, m_wallParent.get(), ids);
  Sweep(sweep, m_sortLayer.get(), ids);
  HousingManager& housing = *HousingManager::Instance();
  // Tiles and wallpapers have no piece object below the layers, so Sweep cannot find them. They
  // are looked up in the manager's list for this floor, the base pattern is put back and their ids
  // join the others.
  if (HousingManager::IsSweepTarget(sweep, static_cast<int32_t>(DefineHousing::SWEEP::WALL_TILE))) {
    const int32_t floor = housing.GetFloor();
    const HousingManager::HousingObjList objects = housing.GetHousingObjectList();
    for (const HousingManager::HousingObjRef& obj : objects) {
      if (!obj || !obj->loc || obj->loc->floor != floor) continue;
      const Shared<const TableData::TableData_Furniture> row =
          HousingPlacement::PieceRow(obj->tableid);
      if (!row) continue;
      const std::string type = engine::to_upper_ascii(row->FurnitureType);
      if (type == DefineHousing::WALLPAPER_KEY) {
        UpdateWall(FindBasePattern("Housing.Base.Wall"));
        ids.push_back(obj->housingobjid);
      } else if (type == DefineHousing::TILE_KEY) {
        UpdateTile(FindBasePattern("Housing.Base.Tile"));
        ids.push_back(obj->housingobjid);
      }
    }
  }
  // Nothing of the kinds on the floor: nothing to send, the sweep is over.
  if (ids.empty()) {
    HousingManager::OnSweepEventEnd.raise();
    return;
  }
  // The end of the sweep is raised by the request's callback and not at once. The callback
  // captures nothing, so it does not depend on this field still being there.
  housing.Send_Update("", HousingPlacement::JoinIds(ids),
                      [] { HousingManager::OnSweepEventEnd.raise(); });
}

// ---- Builders ----------------------------------------------------------------------------------

void HousingField::CreateTiles() {
  // Does nothing when tiles exist, so ClearTile has to come first for a rebuild.
  if (!m_tiles.empty() || !m_tileBase) return;
  engine::SceneObject* parent = m_tileParent.get();
  if (!parent) return;
  // The list gets its full size at the start because tiles are stored by index and not appended. A
  // tile that could not be made leaves its entry empty without shifting the others.
  m_tiles.assign(static_cast<size_t>(m_spaceCountX * m_spaceCountY), {});
  for (int32_t i = 0; i < m_spaceCountX; ++i) {
    for (int32_t j = 0; j < m_spaceCountY; ++j) {
      HousingTile* tile = m_tileBase(*parent);
      if (!tile) continue;
      m_tiles[static_cast<size_t>(HousingPlacement::TileIndex(i, j, m_spaceCountY))] = tile;
      const DefineHousing::Point at = HousingPlacement::TilePoint(i, j);
      // A step of a tile point is half an interval, and y is turned round. A point (2, 4) gives x
      // = 1 interval and y = -2 intervals.
      HousingViewPoints::SetLocalPosition(
          tile->object(), {DefineHousing::TILEINTERVAL.x * 0.5f * static_cast<float>(at.x),
                           -DefineHousing::TILEINTERVAL.y * 0.5f * static_cast<float>(at.y), 0});
      tile->object().set_active(true);
    }
  }
}

void HousingField::CreateFloorSpaces(engine::SceneObject* parent,
                                     std::vector<engine::Ref<HousingTileSpace>>& list) {
  const int32_t p = m_placementCount;
  // A product of 0 means there is nothing to build, and leaving here also keeps the division by p
  // below away from zero.
  if (!parent || !m_spaceBase || p * m_spaceCountX == 0) return;
  // Holds the points that already have a space, so a second call adds just the missing ones.
  std::set<DefineHousing::Point> held;
  for (const auto& ref : list) {
    if (const HousingTileSpace* space = ref.get()) held.insert(space->GetPoint());
  }
  // With p spaces along each tile side, the distance between spaces shrinks by the same factor: p
  // = 2 gives twice as many steps at half the interval.
  const engine::Vec3 interval = DefineHousing::SPACEINTERVAL * (1.0f / static_cast<float>(p));
  for (int32_t i = 0; i < p * m_spaceCountX; ++i) {
    for (int32_t j = 0; j < p * m_spaceCountY; ++j) {
      // Turns grid steps into diamond coordinates: i = 1 and j = 3 give (2, 4). Two different
      // pairs cannot give the same point, so within one call insert fails only for spaces that
      // were there before.
      const DefineHousing::Point point{j - i, j + i};
      if (!held.insert(point).second) continue;
      HousingTileSpace* space = m_spaceBase(*parent);
      if (!space) continue;
      space->InitSpace(point, DefineHousing::TILESIZE, interval, false, true, false);
      list.emplace_back(space);
    }
  }
  HousingViewPoints::SetLocalPosition(
      *parent, {0, DefineHousing::SPACE_PADDINGS[DefineHousing::SPACE_SIZE], 0});
}

void HousingField::CreateSpace() { CreateFloorSpaces(m_spaceParent.get(), m_spaceList); }

void HousingField::CreateGround() { CreateFloorSpaces(m_groundParent.get(), m_groundList); }

void HousingField::InitWallField() {
  // Only the lists are emptied here; spaces made earlier stay below their parents until ClearWall
  // destroys them.
  m_wallLeftSpaceList.clear();
  m_wallRightSpaceList.clear();
  engine::SceneObject* left = m_wallSpaceLeft.get();
  engine::SceneObject* right = m_wallSpaceRight.get();
  const int32_t p = m_placementCount;
  // p is used as an index into WALL_TEST, so it is checked against both ends first.
  if (!left || !right || !m_spaceBase || p < 0 ||
      p >= static_cast<int32_t>(DefineHousing::WALL_TEST.size()))
    return;
  const int32_t width = DefineHousing::WALL_TEST[static_cast<size_t>(p)];
  // A count of 0 gets scale 0 to avoid the division; the loops below then make no spaces.
  const float scale = p > 0 ? 1.0f / static_cast<float>(p) : 0.0f;
  const engine::Vec3 size = DefineHousing::WALLSPACESIZE * scale;
  const engine::Vec3 interval = DefineHousing::WALLINTERVAL * scale;
  for (int32_t i = 0; i < p * m_spaceCountX; ++i) {
    for (int32_t j = 0; j < p * m_spaceCountY; ++j) {
      // Keeps the strip of points that lies on the wall. For a width of 2 these have j - i equal
      // to 0 or 1; i = 1 and j = 2 give (1, 3) on the right wall and the mirrored (-1, 3) on the
      // left.
      if (j - i < 0 || j - i >= width) continue;
      if (HousingTileSpace* space = m_spaceBase(*right)) {
        space->InitSpace({j - i, i + j}, size, interval, true, true, false);
        m_wallRightSpaceList.emplace_back(space);
      }
      if (HousingTileSpace* space = m_spaceBase(*left)) {
        space->InitSpace({i - j, i + j}, size, interval, true, true, true);
        space->SetReverse(true);
        m_wallLeftSpaceList.emplace_back(space);
      }
    }
  }
}

void HousingField::ClearTile() {
  if (engine::SceneObject* parent = m_tileParent.get()) {
    // Works on a copy of the children, so destroying a tile cannot disturb the loop. This removes
    // whatever hangs below the parent, whether or not m_tiles lists it.
    const std::vector<engine::SceneObject*> tiles = parent->children();
    for (engine::SceneObject* tile : tiles) engine::destroy(tile);
  }
  m_tiles.clear();
}

void HousingField::ClearSpace() {
  for (const auto& ref : m_spaceList) {
    if (HousingTileSpace* space = ref.get()) engine::destroy(&space->object());
  }
  m_spaceList.clear();
}

void HousingField::ClearWall() {
  // The lists are gathered again from the hierarchy before the destruction, so spaces that
  // InitWallField dropped from its lists are found and destroyed too.
  m_wallLeftSpaceList = CollectSpaces(m_wallSpaceLeft, true);
  m_wallRightSpaceList = CollectSpaces(m_wallSpaceRight, false);
  for (auto* list : {&m_wallLeftSpaceList, &m_wallRightSpaceList}) {
    for (const auto& ref : *list) {
      if (HousingTileSpace* space = ref.get()) engine::destroy(&space->object());
    }
    list->clear();
  }
}
