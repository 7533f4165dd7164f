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
// A drag pans the view; two fingers zoom it between ZOOM_MIN and ZOOM_MAX (kept in the device's
// settings), and after a pinch the view stands still until a frame without touches. The window
// shows the main, edit or view controls by the manager's state, cycles the layer and effect-icon
// tabs, previews a shop piece at the view's centre, places a stored piece (a stored floor or wall
// pattern at once, replacing the floor's current one), lists the floor buttons, shows the visit
// menus (likes, the visited player's name, going home, a random visit) and the counter of placed
// effect pieces, previews saved layouts, and makes the screenshot offered for sharing.

#include <memory>
#include <string>
#include <vector>

#include "content/housing/DefineHousing.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"
#include "engine/media/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/widgets/LocalizeString.h"

class DragPressEvent;
class HousingField;
class HousingFloorButton;
class HousingObjectBase;
class HousingObjectMenu;
class HousingObjectSimpleMenu;
class HousingPressImage;
class HousingSubMenu;
class HousingTileSpace;
class SingleTab;

class HousingEditWindow : public engine::Component {
 public:
  // ---- Set on the template ----
  engine::Ref<HousingField> m_mainField;
  // The view root: its local position pans the view.
  engine::Ref<engine::SceneObject> m_camera;
  engine::Ref<DragPressEvent> m_dragPressEvent;
  engine::Ref<HousingPressImage> m_housingPressImage;
  engine::Ref<engine::SceneObject> m_mainWindow;
  engine::Ref<engine::SceneObject> m_editWindow;
  engine::Ref<engine::SceneObject> m_viewWindow;
  // The drop-down menu, the edit mode's panel of stored and buyable furniture, and the selected
  // piece's menu.
  engine::Ref<HousingSubMenu> m_subMenu;
  engine::Ref<HousingObjectSimpleMenu> m_simpleMenu;
  engine::Ref<HousingObjectMenu> m_housingObjectMenu;
  // The floor list: its buttons are made under it as the floor table asks.
  engine::Ref<engine::SceneObject> m_scrollContent;
  std::vector<engine::Ref<HousingFloorButton>> m_floorButtons;
  std::vector<engine::Ref<LocalizeString>> m_limitEffectFurnitureTexts;
  engine::Ref<SingleTab> m_viewModeTab;
  engine::Ref<SingleTab> m_effectViewModeTab;
  engine::Ref<engine::SceneObject> m_shareButton;
  engine::Ref<engine::ui::Graphic> m_flashImage;
  engine::Ref<engine::ui::CanvasGroup> m_mainCanvasGroup;
  std::vector<engine::Ref<engine::SceneObject>> m_visitModeDisables;
  std::vector<engine::Ref<engine::SceneObject>> m_visitModeEnables;
  engine::Ref<LocalizeString> m_totalLikeText;
  engine::Ref<LocalizeString> m_likeText;
  engine::Ref<LocalizeString> m_visitNameText;

  // ---- The view ----
  float m_zoomValue = 1.0f;
  // Set by every zoom update; drags wait for a frame without touches.
  bool m_isZoomUpdate = false;
  // A saved layout's list is open: no pinch.
  bool m_isSaveMode = false;

  // ---- The screenshot ----
  // The last capture and where the share popup shows it: (0, 0.1 h, w, 0.8 h), pivot (0.5, 0.5).
  std::shared_ptr<engine::Texture2D> m_shareTexture;
  engine::ui::Rect m_shareRect;
  engine::ui::Vec2 m_sharePivot{0.5f, 0.5f};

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
  void HandleDragEvent(engine::ui::Vec2 delta);
  void HandleChangeState(int32_t state);
  void HandleClickFurniture(DefineHousing::SELECT_TYPE type, int32_t id);
  void HandleScrollContent(int32_t floor);
  void OnClickShop(int32_t shopListIndex);
  void OnClickStorage(int32_t housingObjId);

  // ---- The view ----
  // Clamped, stored and applied to the view root's scale; the press gauge hidden.
  void UpdateZoom();
  // The pinch of one frame: two touches at `current` that moved by `delta` since the last frame.
  void Pinch(const std::vector<engine::ui::Vec2>& current,
             const std::vector<engine::ui::Vec2>& delta, float frameTime);
  // The zoom after one frame's pinch, before clamping.
  static float PinchZoom(float zoom, float previousDistance, float currentDistance,
                         float frameTime);
  void SetSaveViewMode(bool enable);
  void SetLoadViewMode(int32_t slot);
  void SetVisitMenus();
  void SetLimitCount();
  // The view-mode tab's and the effect tab's handlers.
  void HandleViewModeTab(int32_t index);
  void HandleEffectTab(int32_t index);

  // ---- Buttons ----
  void OnClickSubMenu();
  void OnClickRemove();
  void OnClickViewMode();
  void OnClickEditMode();
  void OnClickEndEditMode();
  void OnClickShowModeSwap();
  void OnClickRandom();
  void OnClickLike();
  void OnClickMyHome();
  void OnClickCam();
  bool IsUseEvent() const { return true; }
  bool IsCapturing() const { return m_shareCam.running(); }
  // The piece selected (snapped to the view's centre when asked) or, with none, the selection
  // cleared and the press time restored.
  void SetSelectObject(HousingObjectBase* piece, bool useSnap,
                       DefineHousing::SELECT_TYPE selectType, bool isCancel);
  // The first piece under a screen point; none when no piece's picture is there.
  static HousingObjectBase* RayToHousingObject(engine::ui::Vec2 screen);

  // The press gauge stands this far above the pressed piece.
  static constexpr float kPressGaugeHeight = 300.0f;
  // A pinch's zoom per unit of distance and second; a drag's pan per unit of movement.
  static constexpr float kPinchSpeed = -0.05f;
  static constexpr float kPanSpeed = 0.005f;
  // The saved-layout list's view scale, the screenshot's, and the screenshot's pace per second.
  static constexpr float kSaveViewZoom = 0.35f;
  static constexpr float kShareZoom = 0.3f;
  static constexpr float kSharePace = 4.0f;
  // A stored pattern is placed with this layer (ETC) at (0, 0), unturned.
  static constexpr const char* kPatternPlacement = "{0},5,0,0,0";

 protected:
  void on_disable() override { Clear(); }
  void on_update() override;

 private:
  void SetPressTime(float seconds);
  void HidePressImage();
  void StartPressGauge(HousingObjectBase& piece, void (HousingEditWindow::*then)());
  void SelectPressed();
  void SwapPressed();
  void BindUpOnly();
  void ShowWindows(bool main, bool edit, bool view);
  void InitFloorButtons();
  void PlacePiece(HousingObjectBase& piece, DefineHousing::LAYER layer);
  void HideSubMenu();
  void HideObjectMenu();
  engine::Sequence CoShareCam();
  engine::SequenceSlot m_shareCam;
};
