#pragma once
// The interactive layer of the housing view: it gives the housing manager the field's grids and
// layer parents, lays the floor, and turns touches on the view into selections. Holding a placed
// piece for the press time fills the press gauge and then lifts the piece for moving; while a
// piece is selected the finger drags it from space to space with its tint; tapping a piece whose
// work is done finishes the work. Leaving the selection (the back key, a placement) restores the
// press time.
//
// A tap on a hero walking on the floor makes it talk, in a visit and a preview too.
//
// So far the window handles the press, the long-press drag and the release on pieces; panning,
// zooming, the view modes and tabs, the shop and storage picks, the visit menus, the floor buttons
// and the screenshot come with the rest of the window.

#include "content/housing/DefineHousing.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"

class DragPressEvent;
class HousingField;
class HousingObjectBase;
class HousingPressImage;
class HousingTileSpace;

class HousingEditWindow : public engine::Component {
 public:
  // ---- Set on the template ----
  engine::Ref<HousingField> m_mainField;
  // The view root: its local position pans the view.
  engine::Ref<engine::SceneObject> m_camera;
  engine::Ref<DragPressEvent> m_dragPressEvent;
  engine::Ref<HousingPressImage> m_housingPressImage;

  // ---- While a gesture runs ----
  engine::Ref<HousingObjectBase> m_selectObject;
  engine::Ref<HousingObjectBase> m_swapObject;
  engine::Ref<HousingTileSpace> m_selectSpace;

  // The press time set, the grids and layers registered, the floor laid.
  void InitWindow();
  void Clear();
  void BindEvent();
  void RemoveEvent();
  // The field's space lists and layer parents given to the housing manager.
  void RegisterData();
  void HandleDownEvent();
  void HandleUpEvent(bool isClick);
  void HandleLongPressDragEvent(engine::ui::Vec2 delta);
  void HandleChangeState(int32_t state);
  // The piece selected (snapped to the view's centre when asked) or, with none, the selection
  // cleared and the press time restored.
  void SetSelectObject(HousingObjectBase* piece, bool useSnap,
                       DefineHousing::SELECT_TYPE selectType, bool isCancel);
  // The first piece under a screen point; none when no piece's picture is there.
  static HousingObjectBase* RayToHousingObject(engine::ui::Vec2 screen);

  // The press gauge stands this far above the pressed piece.
  static constexpr float kPressGaugeHeight = 300.0f;

 protected:
  void on_disable() override { Clear(); }

 private:
  void SetPressTime(float seconds);
  void HidePressImage();
  void StartPressGauge(HousingObjectBase& piece, void (HousingEditWindow::*then)());
  void SelectPressed();
  void SwapPressed();
  void BindUpOnly();
};
