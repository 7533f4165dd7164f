// The housing manager's share of the housing view: the edit state flags with their change event,
// the piece being placed or moved, the grid spaces, occupied points and object centres of each
// layer, the drawing parents and the camera, and the bubbles and room objects the view takes from
// the housing interface's pool.

#include <algorithm>
#include <optional>

#include "content/housing/HousingManager.h"
#include "core/AssetBundleType.h"
#include "core/ObjectPoolManager.h"
#include "engine/base/strings.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

using State = DefineHousing::HOUSING_STATE;

namespace {

// An empty list gives 0, so ChangeState called without states clears every flag.
int32_t HousingEditBits(HousingManager::StateList states) {
  int32_t bits = 0;
  for (State s : states) bits |= static_cast<int32_t>(s);
  return bits;
}

}  // namespace

// ---- Edit state -------------------------------------------------------------------------------

int32_t HousingManager::ConvertStateToValue(StateList states) { return HousingEditBits(states); }

int32_t HousingManager::ConvertSweepToValue(std::initializer_list<DefineHousing::SWEEP> sweeps) {
  int32_t bits = 0;
  for (DefineHousing::SWEEP s : sweeps) bits |= static_cast<int32_t>(s);
  return bits;
}

// The kind of change and the flags travel in one integer, so a listener can separate them only
// while the STATE_ bits stay clear of the flag bits.
void HousingManager::CallChangeState(State type, int32_t value) {
  OnChangeState.raise(static_cast<int32_t>(type) | value);
}

void HousingManager::ChangeState(bool callChange, StateList states) {
  m_state = HousingEditBits(states);
  if (callChange) CallChangeState(State::STATE_CHANGE, m_state);
}

// The event carries the bits passed in, including those that were already set, and not the
// resulting mask.
void HousingManager::AddState(bool callChange, StateList states) {
  const int32_t bits = HousingEditBits(states);
  m_state |= bits;
  if (callChange) CallChangeState(State::STATE_ADD, bits);
}

void HousingManager::RemoveState(bool callChange, StateList states) {
  // The selected piece is cancelled before the flag is cleared and the event raised. Cancel
  // therefore still runs with OBJECT_SELECT set, while listeners of the removal find no selected
  // piece.
  if (std::ranges::find(states, State::OBJECT_SELECT) != states.end()) {
    SetEditSelectObject(nullptr, DefineHousing::SELECT_TYPE::NULL_, true);
  }
  const int32_t bits = HousingEditBits(states);
  m_state &= ~bits;
  if (callChange) CallChangeState(State::STATE_REMOVE, bits);
}

// Each state must share at least one bit with `value`: 5 passes for flags 1 and 4 but fails for 1
// and 2. An empty list passes.
bool HousingManager::CheckState(int32_t value, StateList states) {
  return std::ranges::all_of(states,
                             [&](State s) { return (value & static_cast<int32_t>(s)) != 0; });
}

// The flags go in one call so that listeners get a single event, and including OBJECT_SELECT also
// cancels the piece being edited.
void HousingManager::ExitEditMode() {
  RemoveState(true,
              {State::EDIT_WINDOW, State::OBJECT_SELECT, State::HIDE_LAYER_FURNITURE,
               State::HIDE_LAYER_GROUND, State::HIDE_LAYER_WALL, State::EFFECT_ICON_VIEW_MODE});
}

// ---- Selection and sweep ----------------------------------------------------------------------

void HousingManager::SetEditSelectObject(HousingSelectedPiece* selectObject,
                                         DefineHousing::SELECT_TYPE selectType, bool isCancelOld) {
  // Cancel runs while the member still points at the old piece. Passing the piece that is already
  // selected with `isCancelOld` cancels it as well.
  if (isCancelOld && m_editSelectObject) m_editSelectObject->Cancel();
  m_editSelectObject = selectObject;
  m_editSelectType = selectType;
}

void HousingManager::HandleOnClickFurniture(DefineHousing::SELECT_TYPE selectType, int32_t id) {
  // Selecting anything other than a shop item resets the index to -1, so an earlier purchase
  // choice does not linger.
  m_buyItemIndex = selectType == DefineHousing::SELECT_TYPE::BUY ? id : -1;
}

void HousingManager::SweepEvent(std::initializer_list<DefineHousing::SWEEP> sweeps) {
  if (!OnSweepEvent.empty()) OnSweepEvent.raise(ConvertSweepToValue(sweeps));
}

// ---- Grid occupancy ---------------------------------------------------------------------------

void HousingManager::SetSpaceList(int32_t layer, std::vector<HousingGridSpace*> list) {
  // The points are kept as a set beside the list so that placement checks are lookups and not
  // scans. They are copied here, so both containers have to be replaced together, and a space
  // whose point changes later needs a new call.
  std::set<DefineHousing::Point>& points = m_spacePointDic[layer];
  points.clear();
  for (const HousingGridSpace* space : list) {
    if (space) points.insert(space->Point());
  }
  m_spaceDic[layer] = std::move(list);
}

const std::vector<HousingGridSpace*>& HousingManager::GetSpaceList(int32_t layer) const {
  // A shared empty list lets the method return a reference for a layer that was never set.
  static const std::vector<HousingGridSpace*> kNone;
  auto it = m_spaceDic.find(layer);
  return it != m_spaceDic.end() ? it->second : kNone;
}

HousingGridSpace* HousingManager::FindSpace(int32_t layer, DefineHousing::Point point) const {
  for (HousingGridSpace* space : GetSpaceList(layer)) {
    if (space && space->Point() == point) return space;
  }
  return nullptr;
}

void HousingManager::AddBlock(int32_t layer, DefineHousing::Point point) {
  // Cells are counted, not just marked, so a cell blocked twice stays blocked until it has been
  // released twice.
  ++m_blockSpaceDic[layer][point];
}

void HousingManager::RemoveBlock(int32_t layer, DefineHousing::Point point) {
  auto it = m_blockSpaceDic.find(layer);
  if (it == m_blockSpaceDic.end()) return;
  auto cell = it->second.find(point);
  // The entry has to go when its count reaches zero, because IsBlock tests for the presence of the
  // point and does not read the count.
  if (cell != it->second.end() && --cell->second <= 0) it->second.erase(cell);
}

bool HousingManager::IsBlock(int32_t layer, DefineHousing::Point point) const {
  auto it = m_blockSpaceDic.find(layer);
  return it != m_blockSpaceDic.end() && it->second.contains(point);
}

bool HousingManager::IsBlock_Empty(int32_t layer, DefineHousing::Point point) const {
  auto blocked = m_blockSpaceDic.find(layer);
  // A layer without a block entry reports false for every point, even one outside the grid. Once
  // AddBlock has made the entry, points outside the grid count as blocked. RemoveBlock leaves an
  // emptied entry in place, so this lasts until ClearFloorData or ReleaseData.
  if (blocked == m_blockSpaceDic.end()) return false;
  auto spaces = m_spacePointDic.find(layer);
  const bool inGrid = spaces != m_spacePointDic.end() && spaces->second.contains(point);
  return !inGrid || blocked->second.contains(point);
}

void HousingManager::AddPlaceObject(int32_t layer, DefineHousing::Point centerPoint) {
  m_objectCenterDic[layer].insert(centerPoint);
}

void HousingManager::RemovePlaceObject(int32_t layer, DefineHousing::Point centerPoint) {
  auto it = m_objectCenterDic.find(layer);
  if (it == m_objectCenterDic.end()) return;
  auto one = it->second.find(centerPoint);
  // Erasing through the iterator takes out a single centre, which matches one AddPlaceObject call.
  if (one != it->second.end()) it->second.erase(one);
}

bool HousingManager::BePlaceObject(int32_t layer, DefineHousing::Point centerPoint) const {
  auto it = m_objectCenterDic.find(layer);
  return it != m_objectCenterDic.end() && it->second.contains(centerPoint);
}

bool HousingManager::CheckPlaceObject(int32_t layer,
                                      const std::vector<DefineHousing::Point>& pointList,
                                      DefineHousing::Point offset) const {
  auto spaces = m_spacePointDic.find(layer);
  constexpr auto kLeft = static_cast<int32_t>(DefineHousing::LAYER::WALL_LEFT);
  constexpr auto kRight = static_cast<int32_t>(DefineHousing::LAYER::WALL_RIGHT);
  // The two walls share the column x = 0, so a piece on one wall can collide with a piece on the
  // other there.
  const std::optional<int32_t> otherWall = layer == kLeft    ? std::optional(kRight)
                                           : layer == kRight ? std::optional(kLeft)
                                                             : std::nullopt;
  for (const DefineHousing::Point& p : pointList) {
    const DefineHousing::Point at{p.x + offset.x, p.y + offset.y};
    // A layer without a grid refuses every point, but an empty `pointList` never gets here and is
    // accepted.
    if (spaces == m_spacePointDic.end() || !spaces->second.contains(at) || IsBlock(layer, at)) {
      return false;
    }
    // On WALL_LEFT, point (1, 2) with offset (-1, 0) lands on (0, 2) and is refused if WALL_RIGHT
    // has a block at (0, 2).
    if (otherWall && at.x == 0 && IsBlock(*otherWall, at)) return false;
  }
  return true;
}

// Only what stands on the floor is forgotten. The grid spaces and layer parents stay usable for
// the next floor's pieces, whereas ReleaseData drops them too.
void HousingManager::ClearFloorData() {
  m_blockSpaceDic.clear();
  m_objectCenterDic.clear();
}

void HousingManager::SetLayer(int32_t layer, engine::SceneObject* parent) {
  // The first parent given for a layer wins; a later call for the same layer changes nothing until
  // ReleaseData clears the map.
  m_layerDic.try_emplace(layer, parent);
}

engine::SceneObject* HousingManager::FindLayer(int32_t layer) const {
  auto it = m_layerDic.find(layer);
  return it != m_layerDic.end() ? it->second : nullptr;
}

void HousingManager::ReleaseData() {
  // The lists hold plain pointers, so clearing them destroys no space. The bubbles differ:
  // ClearNotifys hands them back to the pool.
  m_spaceDic.clear();
  m_spacePointDic.clear();
  m_objectCenterDic.clear();
  m_layerDic.clear();
  m_blockSpaceDic.clear();
  SetCamera(nullptr);
  ClearNotifys();
}

void HousingManager::SetCamera(engine::SceneObject* go) {
  m_camera = go;
  // The rect is looked up once here and must change together with the camera, so a null camera
  // clears both.
  m_cameraRect = go ? go->get_component<engine::ui::RectTransform>() : nullptr;
}

// ---- Bubbles and pooled room objects ----------------------------------------------------------

namespace {

constexpr AssetBundleType kHousingUiPool = AssetBundleType::Prefab_UI_Housing;

void ReturnToHousingPool(engine::SceneObject* obj) {
  // Null is accepted because ClearNotifys passes on references whose object is already gone.
  if (obj) ObjectPoolManager::Instance()->ReturnItem(obj, kHousingUiPool, false);
}

}  // namespace

engine::SceneObject* HousingManager::TakeNotifyObject(std::string_view name) {
  engine::SceneObject* obj = ObjectPoolManager::Instance()->GetItem(name, kHousingUiPool);
  if (!obj) return nullptr;
  // Without an ETC layer the bubble is still handed out, under whatever parent it came with.
  if (engine::SceneObject* front = FindLayer(static_cast<int32_t>(DefineHousing::LAYER::ETC))) {
    obj->set_parent(front, true);
  }
  // The scale is set after the parent, so any change the new parent made to the local scale is
  // overwritten.
  obj->transform().set_local_scale({1, 1, 1});
  obj->set_active(true);
  // Being in this list is what lets RemoveNotify and ClearNotifys return the bubble later.
  m_housingNotifyList.emplace_back(obj);
  return obj;
}

void HousingManager::RemoveNotify(engine::SceneObject* notify) {
  // A null `notify` must match nothing, since the reference to a destroyed bubble also reads null
  // and would otherwise be taken for it. An object not in the list is ignored, so removing a
  // bubble twice returns it to the pool once.
  const auto it = std::ranges::find_if(
      m_housingNotifyList, [&](const auto& ref) { return notify && ref.get() == notify; });
  if (it == m_housingNotifyList.end()) return;
  m_housingNotifyList.erase(it);
  ReturnToHousingPool(notify);
}

void HousingManager::ClearNotifys() {
  // A bubble destroyed with its scene reads missing and has nothing left to return.
  for (const auto& ref : m_housingNotifyList) ReturnToHousingPool(ref.get());
  m_housingNotifyList.clear();
}

std::string_view HousingManager::PoolObjectName(std::string_view path) {
  // Trimming serves only the blank test; a non-blank path is passed on with its spaces. The result
  // views the caller's text, which must outlive it.
  return engine::trim(path).empty() ? std::string_view("Base1x1") : path;
}

engine::SceneObject* HousingManager::TakePoolObject(std::string_view path) {
  return ObjectPoolManager::Instance()->GetItem(PoolObjectName(path), kHousingUiPool);
}

DefineHousing::LAYER HousingManager::ConvertLayer(std::string_view type) {
  using L = DefineHousing::LAYER;
  const std::string upper = engine::to_upper_ascii(type);
  if (upper == "CARPET") return L::CARPET;
  // A wall type maps to the right wall only; WALL_LEFT never comes out of this conversion.
  if (upper == "WALL") return L::WALL_RIGHT;
  if (upper == "TILE") return L::ETC;
  return L::HOUSING_OBJECT;  // FURNITURE and anything else
}

bool HousingManager::LayerIsWall(int32_t layer) {
  return layer == static_cast<int32_t>(DefineHousing::LAYER::WALL_LEFT) ||
         layer == static_cast<int32_t>(DefineHousing::LAYER::WALL_RIGHT);
}

int32_t HousingManager::GetFloorFurnitureCount() const {
  size_t centres = 0;
  // Centres are summed over all layers and the waste of the current floor is subtracted, on the
  // premise that waste is registered among the centres: 12 centres with 3 pieces of waste give 9.
  for (const auto& [layer, points] : m_objectCenterDic) centres += points.size();
  const auto wastes = std::ranges::count_if(
      *m_housingWastes, [&](const auto& waste) { return waste && waste->floor == m_floor; });
  return static_cast<int32_t>(centres) - static_cast<int32_t>(wastes);
}
