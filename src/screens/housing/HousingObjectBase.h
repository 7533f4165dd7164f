#pragma once
// One furniture piece or waste pile standing in the housing view: its server record and
// furniture row, its picture (whose colour carries the placement tint), its footprint and the
// overlay of the footprint's cells, the layer it is stored on and the one it stands on, its mirror
// flag. It follows the view's edit state (hidden layers, transparency, the effect icon), finishes
// its work when tapped, places itself on the grid, leaves it, snaps to the space nearest the
// finger with a green or red tint, and writes the placement text of the housing update.
//
// Pieces are pooled objects of the housing interface's pool, taken by the template name of their
// row's FurniturePrefab; a piece listens to the housing manager's state and floor changes while
// its object is shown, and a floor change gives every piece of the old floor back to the pool.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingHooks.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "model/define/ContentRecords.h"
#include "screens/housing/HousingTileSpace.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/widgets/AtlasImage.h"

class HousingIconNotify;
class HousingObjectSpace;

class HousingObjectBase : public engine::Component, public HousingSelectedPiece {
 public:
  using LAYER = DefineHousing::LAYER;
  using Point = DefineHousing::Point;

  engine::Ref<AtlasImage> m_image;
  engine::Ref<HousingObjectSpace> m_space;
  // Holds the footprint's cell overlays; its local position is the footprint origin's offset
  // inside the piece.
  engine::Ref<engine::SceneObject> m_spaceParent;
  // Negative for a waste pile.
  int32_t m_tableId = 0;
  // Mirrored; a wall piece hangs on the left wall.
  bool m_isReverse = false;
  // The stored layer.
  LAYER m_layer = LAYER::HOUSING_OBJECT;
  // The grid space under the piece after its last snap.
  engine::Ref<HousingTileSpace> m_snapSpace;
  // The last wall snap landed on the left wall.
  bool m_snapLeft = false;
  // None for a piece from the shop until it is bought.
  Shared<ZKShare::Define::SHousingObj> m_data;
  Shared<const TableData::TableData_Furniture> m_tableData;
  engine::tween::Tween m_sotrageTween;
  // The effect-icon bubble over the piece.
  engine::Ref<HousingIconNotify> m_tmp;
  // The cells the piece holds on the grid since it was placed: its layer and centre, and each
  // blocked cell with its layer. None while it is off the grid.
  struct Held {
    LAYER layer = LAYER::HOUSING_OBJECT;
    Point centre;
    std::vector<std::pair<LAYER, Point>> blocks;
  };
  std::optional<Held> m_held;
  // Where a move began: the stored layer, the centre, the mirror and the wall of the last snap.
  struct MoveStart {
    LAYER layer = LAYER::HOUSING_OBJECT;
    Point centre;
    bool isReverse = false;
    bool snapLeft = false;
  };
  std::optional<MoveStart> m_moveStart;

  // ---- Set-up ----
  // A new piece of that table id (a waste pile for a negative one): shown and listening, white
  // picture at native size, stored layer from its row, not mirrored, not snapped.
  void InitObject(int32_t tableId);
  // A piece of a record: placed pieces take the record's layer and mirror, stored ones those of
  // a new piece; the last wall snap is the record's wall.
  void InitObject(Shared<ZKShare::Define::SHousingObj> record);
  // The record and row dropped, the object back to the pool.
  void ReturnItem();

  // ---- Accessors ----
  int32_t GetTableId() const { return m_tableId; }
  int32_t GetObjectId() const { return m_data ? m_data->housingobjid : 0; }
  const Shared<ZKShare::Define::SHousingObj>& GetData() const { return m_data; }
  HousingTileSpace* GetCenterSpcae() const;
  Point GetCenterPoint() const;
  void SetCenterPoint(Point point);
  HousingTileSpace* GetSnapSpace() const { return m_snapSpace.get(); }
  std::string GetFurnitureTypeToString() const {
    return m_tableData ? m_tableData->FurnitureType : std::string();
  }
  int32_t GetLv() const { return m_data ? m_data->lv : 0; }
  void SetLayer(LAYER layer) { m_layer = layer; }
  bool IsReverse() const { return m_isReverse; }
  bool IsReversePoint() const { return m_isReverse; }
  AtlasImage* GetAtlasImage() const { return m_image.get(); }
  engine::SceneObject* GetImageObject() const { return m_image ? &m_image->object() : nullptr; }
  engine::Vec3 GetImagePosition() const;
  bool IsWaste() const { return m_tableId < 0; }
  int32_t GetWasteId() const { return m_data ? -m_data->housingobjid : -m_tableId; }
  void SetSpace(HousingObjectSpace* space);
  // The footprint, for the developer tools' preview.
  HousingObjectSpace* Debug_GetSpace() const;
  // Shows the footprint's overlay: its parent and every cell with its grid mark.
  void Debug_ShowSpace();

  // ---- Layer, mirror and edit state ----
  // The layer it stands on: a wall piece on the left wall when mirrored, else on the right.
  LAYER GetLayer() const;
  void SetReverse(bool isReverse);
  // Mirrors the other way and re-checks the place at the snap space (or the footprint's centre
  // when never snapped); the new flag.
  bool Reverse();
  // A wall piece is stored on, and mirrored for, the wall of its last snap.
  void CleanData();
  bool IsPatternObject() const;
  // Visibility and opacity by the manager's state and selection.
  void UpdateState();
  void HandleChangeState(int32_t value);

  // ---- Work ----
  bool IsUpgradeProgress() const { return m_data && m_data->state; }
  // Strictly after the work's end.
  bool IsUpgradeComplete() const;
  // A pile asks for its cleaning's end and then leaves the grid; furniture asks for its
  // upgrade's completion and then the floor is laid again.
  void Upgrade();
  bool IsSweepTarget(int32_t sweep) const;

  // ---- Selection ----
  // Lifted from the grid for moving, its overlay shown green; where it stood is kept for a cancel.
  void SelectObject();
  void TweenEffectSelect();
  void TweenEffectKeep(std::function<void()> callBack);
  // "{id},{layer},{x},{y},{rot}": as snapped (the layer it stands on, the snap space's point, the
  // mirror) or as stored.
  std::string ConvertSaveString(bool snap) const;

  // ---- The grid ----
  bool CheckPlacePoint(Point centerPoint) const;
  bool CheckPlacePoint(LAYER layer, Point centerPoint) const;
  bool PlacePoint(Point centerPoint);
  // Frees the cells the piece holds (none for a piece never placed); with isDestroy back to the
  // pool in any case.
  void RemovePlace(bool isDestroy);
  std::vector<Point> FindWallGroundBlockList(Point centerPoint) const;
  bool UpdateWallGroundPoint(Point centerPoint, bool isPlace);
  // The piece follows the pointer (none: the mouse on the front canvas) and snaps to the nearest
  // space of its layer, or of either wall; none when the position converts to no point.
  HousingTileSpace* SnapFollow(const engine::ui::PointerEvent* pointer, bool picking);
  void UpdatePlacePoint(Point point, bool isLeft);
  std::optional<engine::Vec3> ScreenPointToLocalPointInRectangle(
      const engine::ui::PointerEvent* pointer) const;

  // ---- The selected piece ----
  // Back where it stood when the move began (its layer, place and mirror), or back to the pool
  // for a piece being bought or taken from storage (a pattern lays the floor again).
  void Cancel() override;
  void CancelAndRemove() override { CancelAndRemove(true); }
  void CancelAndRemove(bool isDestroy);
  Shared<ZKShare::Define::SHousingObj> Record() const override { return m_data; }
  DefineHousing::LAYER Layer() const override { return GetLayer(); }

  // The piece whose picture or overlay holds this object; none outside a piece.
  static HousingObjectBase* Of(engine::SceneObject* obj);

 protected:
  void on_disable() override { RemoveEvent(); }
  void on_destroy() override;

 private:
  void BindEvent();
  void RemoveEvent();
  void ApplyReverse();
  void ShowSpace(bool show);
  void Tint(engine::Color color);
  // Moves the piece so that its overlay's origin lies on that world position.
  void MoveOverlayTo(engine::Vec3 world);
  bool IsSelected() const;
};
