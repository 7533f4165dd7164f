/*
 * Runs one furniture piece of the housing view, from its set-up on a pooled object to its return.
 * While it is dragged, SnapFollow moves it to the nearest cell and tints it by whether it fits;
 * PlacePoint then books its cells in HousingManager and ends the selection. The booked cells are
 * kept in m_held, from which RemovePlace frees them. SelectObject notes the starting place in
 * m_moveStart so that Cancel can put the piece back. State changes reach the piece as manager
 * events, and a floor change sends it back to the pool.
 */
#include "screens/housing/HousingObjectBase.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "content/housing/HousingManager.h"
#include "content/housing/HousingPlacement.h"
#include "core/AssetBundleType.h"
#include "core/ObjectPoolManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/base/log.h"
#include "engine/core/transform.h"
#include "engine/ui/input.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingIconNotify.h"
#include "screens/housing/HousingObjectSpace.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingViewPoints.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using L = DefineHousing::LAYER;
using State = DefineHousing::HOUSING_STATE;
namespace Place = HousingPlacement;
namespace View = HousingViewPoints;

constexpr engine::Color kPieceWhite{};
constexpr const char* kIconNotify = "HousingIconNotify";

HousingManager& PieceHousing() { return *HousingManager::Instance(); }
int32_t PieceLayerId(L layer) { return static_cast<int32_t>(layer); }

// Elastic ease-out: overshoots and settles on 1.
float PieceElasticOut(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float kPeriod = 2.0f * 3.14159265f / 3.0f;
  // At t = 0.1 this is 0.5 * sin(30 degrees) + 1 = 1.25, the overshoot. At t = 1 it would give
  // about 1.0005, so the test above returns exactly 1 there.
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kPeriod) + 1.0f;
}

HousingTileSpace* PieceTileSpace(HousingGridSpace* space) {
  return dynamic_cast<HousingTileSpace*>(space);
}

// The world positions of a layer's spaces, beside the spaces.
struct PieceLayerSpaces {
  std::vector<HousingTileSpace*> spaces;
  std::vector<engine::Vec3> positions;
};
PieceLayerSpaces PieceSpacesOf(L layer) {
  PieceLayerSpaces out;
  for (HousingGridSpace* grid : PieceHousing().GetSpaceList(PieceLayerId(layer))) {
    HousingTileSpace* space = PieceTileSpace(grid);
    // Skipped in both lists at once, so that an index names the same space in each. SnapFollow
    // relies on this when it turns the index of the nearest position into a space.
    if (!space) continue;
    out.spaces.push_back(space);
    out.positions.push_back(View::WorldPosition(space->object()));
  }
  return out;
}

}  // namespace

// ---- Set-up -----------------------------------------------------------------------------------

void HousingObjectBase::BindEvent() {
  // InitObject binds at each use of a pooled piece; without the removal a reused one would be
  // bound twice and handle each event twice.
  RemoveEvent();
  HousingManager::OnChangeState.add(this, &HousingObjectBase::HandleChangeState);
  HousingManager::OnFloorChange.add(this, &HousingObjectBase::ReturnItem);
}

void HousingObjectBase::RemoveEvent() {
  HousingManager::OnChangeState.remove(this, &HousingObjectBase::HandleChangeState);
  HousingManager::OnFloorChange.remove(this, &HousingObjectBase::ReturnItem);
}

// Sets up a bare type and leaves m_data null. The record form runs this first and then adds its
// record.
void HousingObjectBase::InitObject(int32_t tableId) {
  object().set_active(true);
  BindEvent();
  m_data = nullptr;
  m_tableId = tableId;
  // A pooled piece starts clean: an earlier use's mirror, wall side, snap space and centre would
  // otherwise carry over (a wall piece saved on the wall it hung on before).
  m_isReverse = false;
  m_snapLeft = false;
  m_snapSpace = nullptr;
  m_held.reset();
  m_moveStart.reset();
  SetCenterPoint({0, 0});
  if (engine::SceneObject* picture = GetImageObject())
    picture->transform().set_local_scale({1, 1, 1});
  m_tableData = Place::PieceRow(tableId);
  if (!m_tableData)
    engine::log::warning("data fault: housing furniture " + std::to_string(tableId) +
                         " has no row");
  if (HousingObjectSpace* space = m_space.get()) space->SetColor({0, 0}, kPieceWhite, kPieceWhite);
  ShowSpace(false);
  if (AtlasImage* image = m_image.get()) {
    image->SetAtlas(AtlasType::UIHOUSING, m_tableData ? m_tableData->FurnitureImage : "");
    image->SetColor(kPieceWhite);
    // Comes after the picture is set, since the native size is that of the picture. Bubbles that
    // stand over the piece read the resulting height.
    image->SetNativeSize();
  }
  // Set before UpdateState, which chooses the look by layer.
  m_layer = m_tableData ? Place::StoredLayer(*m_tableData) : L::HOUSING_OBJECT;
  UpdateState();
  ApplyReverse();
  // Done last, because the first line of this method switches the object on for every type.
  if (IsPatternObject()) object().set_active(false);
}

void HousingObjectBase::InitObject(Shared<ZKShare::Define::SHousingObj> record) {
  if (!record) return;
  // Must run before the fields below are set: it clears the record, the mirror and the wall side
  // and puts the layer back to the row's own.
  InitObject(record->tableid);
  m_data = std::move(record);
  if (const auto& loc = m_data->loc) {
    m_layer = static_cast<L>(loc->layer);
    m_isReverse = Place::IsReverseRot(loc->rot);
    // A record's wall piece was last snapped to the wall it is stored on.
    m_snapLeft = m_layer == L::WALL_LEFT;
  } else {
    // A record without a location has not been placed, so it takes the layer of its row and no
    // mirror.
    m_isReverse = false;
    m_layer = m_tableData ? Place::StoredLayer(*m_tableData) : L::HOUSING_OBJECT;
  }
  ApplyReverse();
}

// Frees no cells on the grid. To take a placed piece away while the floor stays, use
// RemovePlace(true), which frees them and then ends here; a floor change comes here directly.
void HousingObjectBase::ReturnItem() {
  // A piece back in the pool is no longer the one being placed.
  if (IsSelected())
    PieceHousing().SetEditSelectObject(nullptr, DefineHousing::SELECT_TYPE::NULL_, false);
  m_data = nullptr;
  m_tableData = nullptr;
  // Its cells went with the floor (a floor change clears the grid) or were freed before.
  m_held.reset();
  m_moveStart.reset();
  ObjectPoolManager::Instance()->ReturnItem(&object(), AssetBundleType::Prefab_UI_Housing, false);
}

void HousingObjectBase::on_destroy() {
  // ExistingInstance may give null, for example when the manager has gone before the piece, so it
  // is tested first.
  HousingManager* manager = HousingManager::ExistingInstance();
  if (manager && manager->GetEditSelectObject() == this)
    manager->SetEditSelectObject(nullptr, DefineHousing::SELECT_TYPE::NULL_, false);
}

// ---- Accessors --------------------------------------------------------------------------------

void HousingObjectBase::SetSpace(HousingObjectSpace* space) { m_space = space; }

HousingObjectSpace* HousingObjectBase::Debug_GetSpace() const { return m_space.get(); }

void HousingObjectBase::Debug_ShowSpace() {
  // The parent goes on first, because tiles under an inactive parent would stay hidden.
  if (engine::SceneObject* parent = m_spaceParent.get()) parent->set_active(true);
  HousingObjectSpace* space = m_space.get();
  if (!space) return;
  for (const engine::Ref<HousingTileSpace>& cell : space->GetTileSpaceList()) {
    if (HousingTileSpace* tile = cell.get()) {
      tile->object().set_active(true);
      tile->EnableNotifyImage(true);
    }
  }
}

HousingTileSpace* HousingObjectBase::GetCenterSpcae() const {
  const HousingObjectSpace* space = m_space.get();
  return space ? space->GetCenterSpace() : nullptr;
}

DefineHousing::Point HousingObjectBase::GetCenterPoint() const {
  const HousingObjectSpace* space = m_space.get();
  // Without a footprint object the centre reads as a default Point, and SetCenterPoint has nowhere
  // to store one.
  return space ? space->GetCenterPoint() : Point{};
}

void HousingObjectBase::SetCenterPoint(Point point) {
  if (HousingObjectSpace* space = m_space.get()) space->SetCenterPoint(point);
}

engine::Vec3 HousingObjectBase::GetImagePosition() const {
  engine::SceneObject* picture = GetImageObject();
  return picture ? View::WorldPosition(*picture) : engine::Vec3{};
}

HousingObjectBase* HousingObjectBase::Of(engine::SceneObject* obj) {
  // Searches upwards, so a touched child such as the picture leads to its piece.
  return obj ? obj->component_in_parent<HousingObjectBase>() : nullptr;
}

// ---- Layer, mirror and edit state -------------------------------------------------------------

DefineHousing::LAYER HousingObjectBase::GetLayer() const {
  // m_layer is the stored layer, while this one also takes the mirror into account. During a drag
  // from one wall to the other the two can differ until CleanData writes the new wall into
  // m_layer.
  return Place::EffectiveLayer(m_layer, m_isReverse);
}

void HousingObjectBase::ApplyReverse() {
  // The mirror is a negative x scale on the piece's own transform and so flips everything under
  // it. The tweens below scale the picture instead and leave the mirror alone.
  transform().set_local_scale({m_isReverse ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void HousingObjectBase::SetReverse(bool isReverse) {
  m_isReverse = isReverse;
  ApplyReverse();
}

bool HousingObjectBase::Reverse() {
  SetReverse(!m_isReverse);
  const HousingTileSpace* snap = m_snapSpace.get();
  // Flipping changes the footprint, so the fit is tested again and the tint renewed, at the
  // snapped cell if there is one and otherwise at the centre. For a wall piece the new mirror also
  // names the wall to test.
  UpdatePlacePoint(snap ? snap->GetPoint() : GetCenterPoint(), m_isReverse);
  return m_isReverse;
}

void HousingObjectBase::CleanData() {
  // For wall pieces the wall last snapped to decides both fields: left goes with the mirror on,
  // right with it off. A flip made by Reverse since then is overwritten. Pieces of other layers
  // keep what they have.
  if (!Place::IsWallLayer(m_layer)) return;
  m_isReverse = m_snapLeft;
  m_layer = m_snapLeft ? L::WALL_LEFT : L::WALL_RIGHT;
}

bool HousingObjectBase::IsPatternObject() const {
  return m_tableData && Place::IsPatternRow(*m_tableData);
}

bool HousingObjectBase::IsSelected() const {
  const HousingManager* manager = HousingManager::ExistingInstance();
  return manager && manager->GetEditSelectObject() == this;
}

void HousingObjectBase::UpdateState() {
  AtlasImage* image = m_image.get();
  if (!image) return;
  image->SetActive(true);
  const Place::Look look = Place::EditStateLook(PieceHousing().m_state, IsSelected(), m_layer);
  if (!look.shown) image->SetActive(false);
  image->SetOpecity(look.opacity);
}

void HousingObjectBase::HandleChangeState(int32_t value) {
  UpdateState();
  const auto dropIcon = [this] {
    if (HousingIconNotify* icon = m_tmp.get()) PieceHousing().RemoveNotify(&icon->object());
    m_tmp = nullptr;
  };
  if (HousingManager::CheckState(value, {State::STATE_ADD, State::EFFECT_ICON_VIEW_MODE})) {
    // The old bubble goes before the tests below, so a repeated notice never leaves two over one
    // piece, and a piece that is now selected loses its bubble too.
    dropIcon();
    if (IsSelected() || !m_data || !m_tableData || !DefineHousing::IsEffectfurniture(*m_tableData))
      return;
    HousingIconNotify* icon = PieceHousing().CreateNotify<HousingIconNotify>(kIconNotify);
    m_tmp = icon;
    if (!icon) return;
    const auto* effect =
        HousingManager::GetEffect_MaxTableData(GetLv(), m_tableData->Furniture_EffectLevelType);
    // A missing effect row is logged but does not stop the bubble, which is then set up with the
    // UIICON atlas and an empty icon name.
    if (!effect) {
      engine::log::warning("data fault: housing effect level " +
                           m_tableData->Furniture_EffectLevelType +
                           " has no effect type for level " + std::to_string(GetLv()));
    }
    icon->InitNotify(
        this, Utils::ParseEnum_Upper<AtlasType>(effect ? effect->AtlasType : "", AtlasType::UIICON),
        effect ? effect->TypeIcon : "");
  } else if (HousingManager::CheckState(value,
                                        {State::STATE_REMOVE, State::EFFECT_ICON_VIEW_MODE})) {
    dropIcon();
  }
}

// ---- Work -------------------------------------------------------------------------------------

bool HousingObjectBase::IsUpgradeComplete() const {
  if (!m_data || !m_data->state) return false;
  // The end is compared with server time, so the device's clock has no say in whether the work is
  // done.
  const engine::DateTime end = PieceHousing().ConvertEndTime(*m_data, m_tableData.get());
  return Place::IsWorkDone(TimeManager::Instance()->GetServerNow(), end);
}

void HousingObjectBase::Upgrade() {
  if (!m_data) return;
  HousingManager& housing = PieceHousing();
  // The reply may come after the piece went back to the pool and was taken for another record:
  // it acts only on the piece still showing this record.
  const engine::Ref<HousingObjectBase> self(this);
  const Shared<ZKShare::Define::SHousingObj> record = m_data;
  if (IsWaste()) {
    // Waste is sent with the sign of its id turned, so -7 goes out as 7. When the reply comes,
    // RemovePlace(true) frees the cells and returns the piece to the pool.
    housing.Send_HousingCleanEnd(housing.GetFloor(), -record->housingobjid, false, [self, record] {
      HousingObjectBase* piece = self.get();
      if (piece && piece->m_data == record) piece->RemovePlace(true);
    });
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_Hero);
  // This reply touches the manager alone, so it needs neither the piece nor the record.
  housing.Send_HousingUpgradeComplete(record->housingobjid, false, [] {
    HousingManager& manager = *HousingManager::Instance();
    manager.ChangeFloorNotChecked(manager.GetFloor());
  });
}

bool HousingObjectBase::IsSweepTarget(int32_t sweep) const {
  return Place::IsSweepTarget(
      IsWaste(), m_tableData && DefineHousing::IsEffectfurniture(*m_tableData), m_layer, sweep);
}

// ---- Selection --------------------------------------------------------------------------------

void HousingObjectBase::SelectObject() {
  // Taken before the drag can alter any of the four values; Cancel restores them from here.
  m_moveStart = MoveStart{m_layer, GetCenterPoint(), m_isReverse, m_snapLeft};
  // The piece gives up its cells while it is in hand. Otherwise it would block itself when the
  // place it came from, or one overlapping it, is tested.
  RemovePlace(false);
  // Gives Reverse and ConvertSaveString a cell to work with before the first SnapFollow.
  m_snapSpace =
      PieceTileSpace(PieceHousing().FindSpace(PieceLayerId(GetLayer()), GetCenterPoint()));
  ShowSpace(true);
  Tint(DefineHousing::OBJECT_OK);
  TweenEffectSelect();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Main);
}

void HousingObjectBase::TweenEffectSelect() {
  engine::SceneObject* picture = GetImageObject();
  if (!picture) return;
  picture->transform().set_local_scale({0.95f, 0.95f, 0.95f});
  const engine::Ref<engine::SceneObject> target(picture);
  // Shared by the getter and the setter, which both outlive this call.
  auto progress = std::make_shared<float>(0.0f);
  engine::tween::to([progress] { return *progress; },
                    [progress, target](float t) {
                      *progress = t;
                      if (engine::SceneObject* p = target.get()) {
                        // The tween itself runs evenly from 0 to 1 in half a second, and the
                        // spring is added here: at t = 0.1 the scale is 0.95 + 0.05 * 1.25 =
                        // 1.0125, and it settles on 1.
                        const float s = 0.95f + 0.05f * PieceElasticOut(t);
                        p->transform().set_local_scale({s, s, s});
                      }
                    },
                    1.0f, 0.5f)
      .ease(engine::tween::Ease::Linear)
      .target(picture);
}

// Shrinks the picture from full size to nothing in 0.2 seconds and then calls callBack, even if
// the piece is gone by then. Without a picture it returns at once and callBack is not called. The
// picture stays at scale 0 afterwards; InitObject restores it at the next use.
void HousingObjectBase::TweenEffectKeep(std::function<void()> callBack) {
  engine::SceneObject* picture = GetImageObject();
  if (!picture) return;
  picture->transform().set_local_scale({1, 1, 1});
  const engine::Ref<engine::SceneObject> target(picture);
  const engine::Ref<HousingObjectBase> self(this);
  m_sotrageTween =
      engine::tween::to([target] { return target ? target->transform().local_scale().x : 0.0f; },
                        [target](float s) {
                          if (engine::SceneObject* p = target.get())
                            p->transform().set_local_scale({s, s, s});
                        },
                        0.0f, 0.2f)
          .ease(engine::tween::Ease::InBack)
          .target(picture)
          .on_complete([self, callBack = std::move(callBack)] {
            if (HousingObjectBase* piece = self.get()) piece->m_sotrageTween = {};
            if (callBack) callBack();
          });
}

// With snap, the text tells where the piece is now: its effective layer, the snapped cell and its
// mirror. Without snap it tells the place stored in the record, even in the middle of a drag, or a
// default location if there is none.
std::string HousingObjectBase::ConvertSaveString(bool snap) const {
  const int32_t id = GetObjectId();
  if (snap) {
    const HousingTileSpace* space = m_snapSpace.get();
    return Place::PlacementText(id, GetLayer(), space ? space->GetPoint() : GetCenterPoint(),
                                m_isReverse);
  }
  const ZKShare::Define::SHousingObjLocation none;
  return Place::PlacementText(id, m_data && m_data->loc ? *m_data->loc : none);
}

// ---- The grid ---------------------------------------------------------------------------------

namespace {

// Gathers what the placement rules need from the piece as it stands now. The footprint holds
// offsets from the centre, already mirrored if the piece is, and is empty without a footprint
// object.
Place::PlaceQuery PieceQueryOf(const HousingObjectBase& piece) {
  Place::PlaceQuery query;
  query.pattern = piece.IsPatternObject();
  query.layer = piece.GetLayer();
  query.useWallGround = piece.m_tableData && piece.m_tableData->Furniture_Use_WallGroud;
  if (const HousingObjectSpace* space = piece.m_space.get())
    query.footprint = space->GetSpacePointList(piece.m_isReverse);
  return query;
}

}  // namespace

bool HousingObjectBase::CheckPlacePoint(Point centerPoint) const {
  return Place::CheckPlace(PieceHousing(), PieceQueryOf(*this), centerPoint);
}

// Tests the footprint on the given layer alone. The floor cells that some wall pieces also need
// are not looked at here; UpdateWallGroundPoint adds them.
bool HousingObjectBase::CheckPlacePoint(LAYER layer, Point centerPoint) const {
  return PieceHousing().CheckPlaceObject(PieceLayerId(layer), PieceQueryOf(*this).footprint,
                                         centerPoint);
}

bool HousingObjectBase::PlacePoint(Point centerPoint) {
  if (AtlasImage* image = m_image.get()) image->SetColor(kPieceWhite);
  ShowSpace(false);
  // A refusal leaves the booking, the centre and m_moveStart as they were, so Cancel can still put
  // the piece back.
  if (!CheckPlacePoint(centerPoint)) return false;
  HousingManager& housing = PieceHousing();
  // One piece holds one place: a piece placed again leaves its old cells.
  RemovePlace(false);
  SetCenterPoint(centerPoint);
  Held held{m_layer, centerPoint, {}};
  // Offsets become cells: centre (4, 2) with offsets (0, 0) and (1, 0) takes (4, 2) and (5, 2).
  for (const Point& p : PieceQueryOf(*this).footprint)
    held.blocks.emplace_back(m_layer, Point{centerPoint.x + p.x, centerPoint.y + p.y});
  // A wall piece whose row uses the ground also takes floor cells, booked on the HOUSING_OBJECT
  // layer. For other wall pieces the list is empty.
  if (Place::IsWallLayer(GetLayer())) {
    for (const Point& p : FindWallGroundBlockList(centerPoint))
      held.blocks.emplace_back(L::HOUSING_OBJECT, p);
  }
  for (const auto& [layer, p] : held.blocks) housing.AddBlock(PieceLayerId(layer), p);
  // Keeps the very list that was booked, so RemovePlace can free it after the mirror, layer or
  // centre has changed.
  m_held = std::move(held);
  m_moveStart.reset();
  // The parent is changed before the position is set, because a new parent can shift the piece on
  // screen.
  if (engine::SceneObject* parent = housing.FindLayer(PieceLayerId(GetLayer())))
    object().set_parent(parent, false);
  if (HousingTileSpace* space =
          PieceTileSpace(housing.FindSpace(PieceLayerId(m_layer), centerPoint)))
    MoveOverlayTo(View::WorldPosition(space->object()));
  if (HousingObjectSpace* space = m_space.get()) space->SetColor({0, 0}, kPieceWhite, kPieceWhite);
  housing.AddPlaceObject(PieceLayerId(m_layer), centerPoint);
  // The selection is cleared before the state notice goes out, so UpdateState already sees the
  // piece as unselected when the notice reaches it.
  housing.SetEditSelectObject(nullptr, DefineHousing::SELECT_TYPE::NULL_, false);
  housing.RemoveState(true, {State::OBJECT_SELECT});
  HousingManager::OnSort.raise(PieceLayerId(m_layer));
  return true;
}

void HousingObjectBase::RemovePlace(bool isDestroy) {
  // Only the cells this piece took when it was placed, whatever its centre, mirror or layer
  // read now: a piece never placed (or a second piece on the same centre) frees nothing of
  // another's.
  if (m_held) {
    HousingManager& housing = PieceHousing();
    housing.RemovePlaceObject(PieceLayerId(m_held->layer), m_held->centre);
    for (const auto& [layer, p] : m_held->blocks) housing.RemoveBlock(PieceLayerId(layer), p);
    // Emptied so that a second call frees nothing: the cells may belong to another piece by then.
    m_held.reset();
  }
  if (isDestroy) ReturnItem();
}

std::vector<DefineHousing::Point> HousingObjectBase::FindWallGroundBlockList(
    Point centerPoint) const {
  const Place::PlaceQuery query = PieceQueryOf(*this);
  if (!query.useWallGround || !Place::IsWallLayer(query.layer)) return {};
  return Place::WallGroundList(query.footprint, centerPoint);
}

// isPlace is the verdict for the wall cells, and the result adds that of the floor below. A piece
// that needs no floor gets isPlace back unchanged. The floor cells turn to OBJECT_NO as well when
// only the wall refuses.
bool HousingObjectBase::UpdateWallGroundPoint(Point centerPoint, bool isPlace) {
  const Place::PlaceQuery query = PieceQueryOf(*this);
  if (!query.useWallGround || !Place::IsWallLayer(query.layer)) return isPlace;
  const std::vector<Point> list = Place::WallGroundList(query.footprint, centerPoint);
  const bool ok = isPlace && Place::WallGroundFree(PieceHousing(), list);
  for (HousingGridSpace* grid : PieceHousing().GetSpaceList(PieceLayerId(L::HOUSING_OBJECT))) {
    HousingTileSpace* space = PieceTileSpace(grid);
    if (!space) continue;
    if (std::ranges::find(list, space->GetPoint()) != list.end()) {
      space->SetNotifyImageColor(ok ? DefineHousing::OBJECT_OK : DefineHousing::OBJECT_NO);
    } else {
      // Clears the marks left by the previous cell of the drag, which is why the loop goes through
      // the whole floor layer and not just the list.
      space->DisableNotifyImage();
    }
  }
  return ok;
}

std::optional<engine::Vec3> HousingObjectBase::ScreenPointToLocalPointInRectangle(
    const engine::ui::PointerEvent* pointer) const {
  // A pointer event is measured in the camera's rectangle; without one, the current pointer
  // position is measured in the front canvas. SnapFollow gives up when there is no rectangle.
  const engine::ui::RectTransform* rect =
      pointer ? PieceHousing().GetCameraRect() : GuiManager::Instance()->FrontCanvasRectTransform();
  if (!rect) return std::nullopt;
  const engine::ui::Vec2 screen =
      pointer ? pointer->position : engine::ui::Input::pointer_position();
  const engine::ui::Vec2 local = rect->screen_to_local(screen);
  return engine::Vec3{local.x, local.y, 0.0f};
}

HousingTileSpace* HousingObjectBase::SnapFollow(const engine::ui::PointerEvent* pointer,
                                                bool picking) {
  ShowSpace(true);
  const std::optional<engine::Vec3> local = ScreenPointToLocalPointInRectangle(pointer);
  if (!local) return nullptr;
  engine::Vec3 target = *local;
  // Without picking, the piece goes to the point the view is centred on, not to the pointer: a
  // camera object at (-300, 40) gives the target (300, -40).
  if (!picking) {
    engine::SceneObject* camera = PieceHousing().GetCamera();
    target = camera ? View::LocalPosition(*camera) * -1.0f : engine::Vec3{};
  }
  engine::SceneObject* overlay = m_spaceParent.get();
  const engine::Vec3 overlayOffset = overlay ? View::LocalPosition(*overlay) : engine::Vec3{};
  // The overlay's offset is taken off so that the cells, and not the piece's root, come to the
  // target. With a target y of 100, a field offset of 10 and an overlay at 30, the piece goes to
  // 60.
  View::SetLocalPosition(object(), target - HousingField::GetOffSet() - overlayOffset);
  const engine::Vec3 origin =
      overlay ? View::WorldPosition(*overlay) : View::WorldPosition(object());
  const bool wall = Place::IsWallLayer(m_layer);
  HousingTileSpace* found = nullptr;
  // Both walls are searched at every step, so a wall piece can be dragged from one to the other.
  // An index below 0 means no space was found.
  if (wall) {
    const PieceLayerSpaces left = PieceSpacesOf(L::WALL_LEFT);
    const PieceLayerSpaces right = PieceSpacesOf(L::WALL_RIGHT);
    const Place::WallSnap snap = Place::NearestWallSpace(left.positions, right.positions, origin);
    if (snap.index < 0) return nullptr;
    found = (snap.left ? left : right).spaces[static_cast<size_t>(snap.index)];
    // The nearer wall sets the mirror and the snap side together. m_layer keeps the old wall, and
    // CleanData brings it into line.
    m_isReverse = m_snapLeft = snap.left;
    ApplyReverse();
  } else {
    const PieceLayerSpaces spaces = PieceSpacesOf(m_layer);
    const int32_t index = Place::NearestSpace(spaces.positions, origin);
    if (index < 0) return nullptr;
    found = spaces.spaces[static_cast<size_t>(index)];
  }
  m_snapSpace = found;
  MoveOverlayTo(View::WorldPosition(found->object()));
  UpdatePlacePoint(found->GetPoint(), m_isReverse);
  HousingManager::OnSort.raise(wall ? PieceLayerId(m_isReverse ? L::WALL_LEFT : L::WALL_RIGHT)
                                    : PieceLayerId(m_layer));
  return found;
}

// Only tests and tints; nothing is booked. isLeft chooses the wall to test and has no effect on
// pieces of other layers.
void HousingObjectBase::UpdatePlacePoint(Point point, bool isLeft) {
  const bool ok = Place::IsWallLayer(GetLayer())
                      ? UpdateWallGroundPoint(
                            point, CheckPlacePoint(isLeft ? L::WALL_LEFT : L::WALL_RIGHT, point))
                      : CheckPlacePoint(point);
  Tint(ok ? DefineHousing::OBJECT_OK : DefineHousing::OBJECT_NO);
}

void HousingObjectBase::Tint(engine::Color color) {
  if (HousingObjectSpace* space = m_space.get()) space->SetColor({0, 0}, color, color);
  if (AtlasImage* image = m_image.get()) {
    image->SetColor(color);
    // Replaces the opacity UpdateState may have set, so that a tinted piece is fully visible.
    image->SetOpecity(1.0f);
  }
}

// Puts the root on the point and then moves it back by the overlay's local offset, so that the
// overlay lands there. With the overlay at (0, -30), the root ends 30 above the point.
void HousingObjectBase::MoveOverlayTo(engine::Vec3 world) {
  View::SetWorldPosition(object(), world);
  engine::SceneObject* overlay = m_spaceParent.get();
  if (overlay)
    View::SetLocalPosition(object(), View::LocalPosition(object()) - View::LocalPosition(*overlay));
}

void HousingObjectBase::ShowSpace(bool show) {
  if (engine::SceneObject* overlay = m_spaceParent.get()) overlay->set_active(show);
}

// ---- The selected piece -----------------------------------------------------------------------

void HousingObjectBase::Cancel() {
  if (AtlasImage* image = m_image.get()) image->SetColor(kPieceWhite);
  HousingManager& housing = PieceHousing();
  switch (housing.GetSelectType()) {
    case DefineHousing::SELECT_TYPE::MOVE: {
      // As it stood when the move began: a refused drop may have rewritten its layer and
      // mirror for the wall it was dragged to.
      if (m_moveStart) {
        // A copy, because PlacePoint resets m_moveStart once the piece stands again.
        const MoveStart start = *m_moveStart;
        m_layer = start.layer;
        m_snapLeft = start.snapLeft;
        SetReverse(start.isReverse);
        PlacePoint(start.centre);
        break;
      }
      // With no noted start, the mirror comes from the record. On a wall the layer then overrules
      // it, since the left wall goes with the mirror on.
      const auto& loc = m_data ? m_data->loc : nullptr;
      SetReverse(loc && Place::IsReverseRot(loc->rot));
      if (Place::IsWallLayer(m_layer)) {
        const bool left = m_layer == L::WALL_LEFT;
        SetReverse(left);
        m_snapLeft = left;
      }
      PlacePoint(GetCenterPoint());
      break;
    }
    case DefineHousing::SELECT_TYPE::BUY:
    case DefineHousing::SELECT_TYPE::COLLOCATE: {
      // Read before ReturnItem, which clears the row that IsPatternObject looks at.
      const bool pattern = IsPatternObject();
      ReturnItem();
      if (pattern) housing.ChangeFloorNotChecked(housing.GetFloor());
      break;
    }
    default:
      break;
  }
}

void HousingObjectBase::CancelAndRemove(bool isDestroy) {
  // A cancelled move books the old cells again, which is why RemovePlace follows and frees them.
  // isDestroy decides whether the object also goes back to the pool.
  Cancel();
  RemovePlace(isDestroy);
}
