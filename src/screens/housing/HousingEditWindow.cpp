/*
 * Turns touches on the house into selecting, swapping and moving furniture, panning the view, and
 * opening the popups and bubbles of waste and upgrades. InitWindow binds the events and registers
 * the field's spaces and layers with HousingManager, which holds the shared state flags and the
 * piece being edited. A press starts in HandleDownEvent, and a gauge held to its end calls
 * SelectPressed or SwapPressed, both of which finish in SetSelectObject. Drags then move the piece
 * or the view, and HandleUpEvent closes the touch. HandleChangeState brings the visible windows,
 * menus and press time in line with the manager's state.
 */
#include "screens/housing/HousingEditWindow.h"

#include <algorithm>
#include <vector>

#include "content/housing/HousingManager.h"
#include "engine/ui/event_system.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/housing/HousingCharacter.h"
#include "screens/housing/HousingEffectNotify.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingObjectMenu.h"
#include "screens/housing/HousingObjectSimpleMenu.h"
#include "screens/housing/HousingPressImage.h"
#include "screens/housing/HousingSubMenu.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingUpgradePopup.h"
#include "screens/housing/HousingViewPoints.h"
#include "screens/housing/HousingWastePopup.h"
#include "ui/widgets/DragPressEvent.h"
#include "ui/widgets/SingleTab.h"
#include "ui/windows/GuiManager.h"

namespace {

using L = DefineHousing::LAYER;
using State = DefineHousing::HOUSING_STATE;
using Select = DefineHousing::SELECT_TYPE;

HousingManager& EditHousing() { return *HousingManager::Instance(); }

// Hands out raw pointers without ownership and leaves out empty references. The pointers do not
// follow later changes of the field, so the lists have to be registered again when its spaces are
// replaced.
std::vector<HousingGridSpace*> LendSpaces(
    const std::vector<engine::Ref<HousingTileSpace>>& spaces) {
  std::vector<HousingGridSpace*> out;
  for (const auto& ref : spaces) {
    if (HousingTileSpace* space = ref.get()) out.push_back(space);
  }
  return out;
}

}  // namespace

// ---- Opening ----------------------------------------------------------------------------------

void HousingEditWindow::InitWindow() {
  // Starts from a clean slate, so the window can be initialised again: old bindings, menus and tab
  // state go before new ones are set.
  Clear();
  BindEvent();
  m_zoomValue = DataStorage::DATA_HOUSING::GetZoomValue();
  SetPressTime(DefineHousing::PRESS_TIME);
  ShowWindows(true, false, false);
  HideSubMenu();
  RegisterData();
  InitFloorButtons();
  if (SingleTab* tab = m_viewModeTab.get())
    tab->InitTab(0, [self = engine::Ref<HousingEditWindow>(this)](int32_t index) {
      if (HousingEditWindow* window = self.get()) window->HandleViewModeTab(index);
    });
  if (SingleTab* tab = m_effectViewModeTab.get())
    tab->InitTab(0, [self = engine::Ref<HousingEditWindow>(this)](int32_t index) {
      if (HousingEditWindow* window = self.get()) window->HandleEffectTab(index);
    });
  SetVisitMenus();
  UpdateZoom();
  if (HousingField* field = m_mainField.get()) field->UpdateFloorObjects();
  SetLimitCount();
}

// Also takes the window off the manager's static events, which do not belong to this window and
// would otherwise keep its handlers.
void HousingEditWindow::Clear() {
  if (engine::ui::CanvasGroup* group = m_mainCanvasGroup.get()) group->alpha = 1.0f;
  if (engine::ui::Graphic* flash = m_flashImage.get()) flash->color.a = 0.0f;
  if (SingleTab* tab = m_viewModeTab.get()) tab->Clear();
  if (SingleTab* tab = m_effectViewModeTab.get()) tab->Clear();
  m_isSaveMode = false;
  HidePressImage();
  HideObjectMenu();
  RemoveEvent();
}

void HousingEditWindow::BindEvent() {
  // Removing first keeps one registration per handler however often this runs; HandleUpEvent calls
  // it after each touch.
  RemoveEvent();
  if (DragPressEvent* touch = m_dragPressEvent.get()) {
    touch->AddDownEvent(this, &HousingEditWindow::HandleDownEvent);
    touch->AddUpEvent(this, &HousingEditWindow::HandleUpEvent);
    touch->AddLongPressEvent(this, &HousingEditWindow::HandleLongPressDragEvent);
    touch->AddDragEvent(this, &HousingEditWindow::HandleDragEvent);
  }
  HousingManager::OnChangeState.add(this, &HousingEditWindow::HandleChangeState);
  HousingManager::OnClickFurniture.add(this, &HousingEditWindow::HandleClickFurniture);
  HousingManager::OnSweepEventEnd.add(this, &HousingEditWindow::SetLimitCount);
}

void HousingEditWindow::RemoveEvent() {
  if (DragPressEvent* touch = m_dragPressEvent.get()) {
    touch->RemoveDownEvent(this, &HousingEditWindow::HandleDownEvent);
    touch->RemoveUpEvent(this, &HousingEditWindow::HandleUpEvent);
    touch->RemoveLongPressEvent(this, &HousingEditWindow::HandleLongPressDragEvent);
    touch->RemoveDragEvent(this, &HousingEditWindow::HandleDragEvent);
  }
  HousingManager::OnChangeState.remove(this, &HousingEditWindow::HandleChangeState);
  HousingManager::OnClickFurniture.remove(this, &HousingEditWindow::HandleClickFurniture);
  HousingManager::OnSweepEventEnd.remove(this, &HousingEditWindow::SetLimitCount);
}

// For a press that has already opened a popup or bubble: the rest of the touch must not pan or
// drag. The manager's events are dropped as well, until HandleUpEvent binds everything again.
void HousingEditWindow::BindUpOnly() {
  RemoveEvent();
  if (DragPressEvent* touch = m_dragPressEvent.get())
    touch->AddUpEvent(this, &HousingEditWindow::HandleUpEvent);
}

// Gives the manager the grids it searches and the parents of each layer. Both walls have their own
// spaces but share one parent, and ETC has a parent without spaces.
void HousingEditWindow::RegisterData() {
  const HousingField* field = m_mainField.get();
  if (!field) return;
  HousingManager& housing = EditHousing();
  const auto layer = [](L l) { return static_cast<int32_t>(l); };
  housing.SetSpaceList(layer(L::HOUSING_OBJECT), LendSpaces(field->GetSpaceList()));
  housing.SetSpaceList(layer(L::CARPET), LendSpaces(field->GetGroundList()));
  housing.SetSpaceList(layer(L::WALL_LEFT), LendSpaces(field->GetWallLeftSpaceList()));
  housing.SetSpaceList(layer(L::WALL_RIGHT), LendSpaces(field->GetWallRightSpaceList()));
  housing.SetLayer(layer(L::HOUSING_OBJECT), field->m_sortLayer.get());
  housing.SetLayer(layer(L::CARPET), field->m_backLayer.get());
  housing.SetLayer(layer(L::WALL_LEFT), field->m_wallParent.get());
  housing.SetLayer(layer(L::WALL_RIGHT), field->m_wallParent.get());
  housing.SetLayer(layer(L::ETC), field->m_mostFront.get());
}

// ---- Touches ----------------------------------------------------------------------------------

HousingObjectBase* HousingEditWindow::RayToHousingObject(engine::ui::Vec2 screen) {
  // The first hit that belongs to a piece wins; graphics in front that belong to none are passed
  // over.
  for (engine::ui::Graphic* hit : engine::ui::raycast_all(screen)) {
    if (HousingObjectBase* piece = HousingObjectBase::Of(&hit->object())) return piece;
  }
  return nullptr;
}

void HousingEditWindow::SetPressTime(float seconds) {
  if (DragPressEvent* touch = m_dragPressEvent.get()) touch->SetLongPressEventTime(seconds);
}

void HousingEditWindow::HidePressImage() {
  if (HousingPressImage* gauge = m_housingPressImage.get()) gauge->Hide();
}

// Puts the gauge above the piece and runs the given method when the hold is complete. Without a
// gauge nothing is started, so the press selects nothing.
void HousingEditWindow::StartPressGauge(HousingObjectBase& piece,
                                        void (HousingEditWindow::*then)()) {
  HousingPressImage* gauge = m_housingPressImage.get();
  if (!gauge) return;
  HousingViewPoints::SetWorldPosition(
      gauge->object(),
      HousingViewPoints::WorldPosition(piece.object()) + engine::Vec3{0, kPressGaugeHeight, 0});
  gauge->Init(DefineHousing::PRESS_TIME, [self = engine::Ref<HousingEditWindow>(this), then] {
    if (HousingEditWindow* window = self.get()) (window->*then)();
  });
}

void HousingEditWindow::HandleDownEvent() {
  HideSubMenu();
  HousingManager& housing = EditHousing();
  const DragPressEvent* touch = m_dragPressEvent.get();
  // Touches change nothing in a visited house or a saved layout's preview.
  if (!touch || !housing.IsNormalMode()) return;
  HousingObjectBase* pressed = RayToHousingObject(touch->GetPointerEventData().position);
  // While a piece is being edited, a press on it keeps it for dragging. A press elsewhere clears
  // m_selectObject, so the drag pans, but the manager still holds the piece; pressing it again
  // picks it up here.
  if (housing.IsState(State::OBJECT_SELECT)) {
    if (!m_selectObject && pressed && pressed == housing.GetEditSelectObject())
      m_selectObject = pressed;
    if (pressed && pressed == m_selectObject.get()) return;
    // Only a piece that is neither waste nor in an upgrade can take over the selection, and only
    // after a full hold.
    if (pressed && !pressed->IsWaste() && !pressed->IsUpgradeProgress() &&
        !pressed->IsUpgradeComplete()) {
      m_swapObject = pressed;
      StartPressGauge(*pressed, &HousingEditWindow::SwapPressed);
    }
    m_selectObject = nullptr;
    return;
  }
  m_selectObject = pressed;
  if (!pressed) return;
  // Tested before waste and progress: waste whose cleaning is complete must get its bubble here
  // and not the waste popup again.
  if (pressed->IsUpgradeComplete()) {
    // One bubble per piece: another tap while it is up adds none.
    if (!housing.FindFollowNotify<HousingEffectNotify>(pressed)) {
      const bool waste = pressed->IsWaste();
      auto* bubble = housing.CreateNotify<HousingEffectNotify>(
          waste ? "HousingWasteEffectNotify" : "HousingLevelupEffectNotify");
      if (bubble) {
        bubble->InitNotify(pressed,
                           waste ? HousingEffectNotify::EFFECT_TYPE::WASTE_CLEAN
                                 : HousingEffectNotify::EFFECT_TYPE::LEVEL_UP,
                           [](HousingObjectBase* piece) {
                             if (piece) piece->Upgrade();
                           });
      }
    }
  } else if (pressed->IsWaste()) {
    if (auto* popup =
            GuiManager::Instance()->Show<HousingWastePopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup(housing.GetFloor(), pressed->GetWasteId(), pressed);
    m_selectObject = nullptr;
  } else if (pressed->IsUpgradeProgress()) {
    if (auto* popup =
            GuiManager::Instance()->Show<HousingUpgradePopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup(pressed->GetData(), pressed);
    m_selectObject = nullptr;
  } else {
    // An ordinary piece keeps its drag events, since the hold may still turn into a move.
    StartPressGauge(*pressed, &HousingEditWindow::SelectPressed);
    return;
  }
  BindUpOnly();
}

void HousingEditWindow::SelectPressed() {
  HousingObjectBase* piece = m_selectObject.get();
  if (!piece) return;
  piece->SelectObject();
  SetSelectObject(piece, false, Select::MOVE, false);
}

// Replaces the edited piece with the one held. The old selection is cancelled before the new piece
// is lifted from its place and selected, so two pieces are never edited at once. A drag or release
// clears m_swapObject, which makes a late call return here.
void HousingEditWindow::SwapPressed() {
  HousingObjectBase* piece = m_swapObject.get();
  if (!piece) return;
  if (HousingSelectedPiece* selected = EditHousing().GetEditSelectObject()) selected->Cancel();
  m_selectObject = piece;
  piece->RemovePlace(false);
  piece->SelectObject();
  SetSelectObject(piece, false, Select::MOVE, false);
  piece->TweenEffectSelect();
  m_swapObject = nullptr;
}

void HousingEditWindow::HandleUpEvent(bool isClick) {
  // Comes first because the press may have left only the up event bound.
  BindEvent();
  const DragPressEvent* touch = m_dragPressEvent.get();
  if (isClick && touch) {
    // A walker under the tap talks, in a visit and a preview too.
    std::vector<engine::Ref<HousingCharacter>> walkers;
    // One walker can be hit through several graphics. Three hits on the same walker give one entry
    // and one OnClick.
    for (engine::ui::Graphic* hit :
         engine::ui::raycast_all(touch->GetPointerEventData().position)) {
      HousingCharacter* walker = hit->object().component_in_parent<HousingCharacter>();
      if (walker &&
          std::ranges::find(walkers, engine::Ref<HousingCharacter>(walker)) == walkers.end())
        walkers.emplace_back(walker);
    }
    for (const auto& ref : walkers) {
      if (HousingCharacter* walker = ref.get()) walker->OnClick();
    }
  }
  m_swapObject = nullptr;
  HidePressImage();
}

void HousingEditWindow::HandleDragEvent(engine::ui::Vec2 delta) {
  if (m_isZoomUpdate) return;
  // Movement means the player is panning, so a swap being held is given up.
  m_swapObject = nullptr;
  HidePressImage();
  if (engine::SceneObject* camera = m_camera.get()) {
    engine::Transform& t = camera->transform();
    // Along the view root's own axes.
    t.set_local_position(t.local_position() + t.local_rotation() * engine::Vec3{delta.x * kPanSpeed,
                                                                                delta.y * kPanSpeed,
                                                                                0});
  }
}

void HousingEditWindow::HandleLongPressDragEvent(engine::ui::Vec2 delta) {
  if (m_isZoomUpdate) return;
  m_swapObject = nullptr;
  HousingObjectBase* piece = m_selectObject.get();
  // With no piece held, a long press drag pans like a plain one.
  if (!piece) {
    HandleDragEvent(delta);
    return;
  }
  // A piece that was pressed but not yet selected does not move: its gauge has to finish first.
  if (!EditHousing().IsState(State::OBJECT_SELECT)) return;
  HidePressImage();
  const DragPressEvent* touch = m_dragPressEvent.get();
  if (touch) m_selectSpace = piece->SnapFollow(&touch->GetPointerEventData(), true);
}

void HousingEditWindow::HandleChangeState(int32_t value) {
  HousingManager& housing = EditHousing();
  if (HousingManager::CheckState(value, {State::STATE_REMOVE, State::EDIT_WINDOW})) {
    // Edit mode ended: every layer shown again, no effect icons.
    if (SingleTab* tab = m_effectViewModeTab.get()) tab->InitTab(0, tab->m_callBack);
    if (SingleTab* tab = m_viewModeTab.get()) tab->InitTab(0, tab->m_callBack);
  }
  const bool edit = housing.IsState(State::EDIT_WINDOW);
  // The arguments stand for the normal, edit and view windows. Edit and normal exclude each other,
  // and view mode below overrides both.
  ShowWindows(!edit, edit, false);
  HousingObjectSimpleMenu* panel = m_simpleMenu.get();
  if (housing.IsState(State::OBJECT_SELECT)) {
    if (panel) panel->HideMenu();
  } else {
    // Selection has ended: this undoes what SetSelectObject set up, including its press time of 0.
    HidePressImage();
    HideObjectMenu();
    SetPressTime(DefineHousing::PRESS_TIME);
    if (panel && edit)
      panel->InitMenu();
    else if (panel)
      panel->Clear();
  }
  if (housing.IsState(State::VIEW_MODE)) {
    ShowWindows(false, false, true);
    if (engine::SceneObject* share = m_shareButton.get()) share->set_active(housing.IsNormalMode());
  }
  SetLimitCount();
}

// ---- Selecting --------------------------------------------------------------------------------

void HousingEditWindow::SetSelectObject(HousingObjectBase* piece, bool useSnap, Select selectType,
                                        bool isCancel) {
  // Common end of selecting and deselecting. Null drops the selection, restores the normal press
  // time and tells the manager; isCancel is passed on to it in both cases.
  HousingManager& housing = EditHousing();
  m_selectObject = piece;
  if (!piece) {
    HidePressImage();
    HideObjectMenu();
    SetPressTime(DefineHousing::PRESS_TIME);
    housing.SetEditSelectObject(nullptr, Select::NULL_, isCancel);
    return;
  }
  housing.SetEditSelectObject(piece, selectType, isCancel);
  housing.AddState(true, {State::OBJECT_SELECT, State::SPACE_HOUSINGOBJECT, State::SPACE_GROUND,
                          State::SPACE_WALL, State::EDIT_WINDOW});
  // The next drag on the piece should move it without another hold. Set after AddState, because
  // HandleChangeState puts PRESS_TIME back whenever OBJECT_SELECT is not set.
  SetPressTime(0.0f);
  // Snaps without a pointer, for a piece that no finger is dragging. SelectPressed and SwapPressed
  // skip this, since there the drag itself does the snapping.
  if (useSnap) m_selectSpace = piece->SnapFollow(nullptr, false);
  if (HousingObjectMenu* menu = m_housingObjectMenu.get()) menu->InitMenu(piece);
}
