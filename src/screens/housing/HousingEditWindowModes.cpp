// The housing edit window's view (pinch, zoom, saved layouts), its modes, tabs and buttons, the
// shop and storage picks, the floor list, the visit menus and the effect counters.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "content/housing/HousingManager.h"
#include "core/Utils_Image.h"
#include "core/Utils_Object.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/ui/input.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "net/protocol/HousingRecords.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingFloorButton.h"
#include "screens/housing/HousingFloorProcessingPopup.h"
#include "screens/housing/HousingFloorTemplates.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingObjectMenu.h"
#include "screens/housing/HousingObjectSimpleMenu.h"
#include "screens/housing/HousingPopup.h"
#include "screens/housing/HousingPressImage.h"
#include "screens/housing/HousingSubMenu.h"
#include "screens/housing/SharePopup.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ScreenOverlays.h"
#include "ui/widgets/SingleTab.h"
#include "ui/windows/GuiManager.h"

namespace {

using State = DefineHousing::HOUSING_STATE;
using Select = DefineHousing::SELECT_TYPE;

HousingManager& ModeHousing() { return *HousingManager::Instance(); }

void ToggleState(State state) {
  HousingManager& housing = ModeHousing();
  if (housing.IsState(state))
    housing.RemoveState(true, {state});
  else
    housing.AddState(true, {state});
}

float Distance(engine::ui::Vec2 a, engine::ui::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// ---- The view ---------------------------------------------------------------------------------

float HousingEditWindow::PinchZoom(float zoom, float previousDistance, float currentDistance,
                                   float frameTime) {
  // kPinchSpeed is negative, so spreading the fingers zooms in. From a distance of 200 to 240 in a
  // 0.02 s frame: (200 - 240) * -0.05 * 0.02 = 0.04, which takes a zoom of 1.0 to 1.04. The result
  // can leave the allowed range; UpdateZoom clamps it.
  return zoom + (previousDistance - currentDistance) * kPinchSpeed * frameTime;
}

void HousingEditWindow::Pinch(const std::vector<engine::ui::Vec2>& current,
                              const std::vector<engine::ui::Vec2>& delta, float frameTime) {
  // The saved-layout view has its own fixed scale, which a pinch would overwrite. The return also
  // skips the release of m_isZoomUpdate below, so a flag set earlier stays set while that view is
  // open.
  if (m_isSaveMode) return;
  if (current.size() == 2 && delta.size() == 2) {
    // The input gives a position and the movement since the last frame, so the earlier position is
    // the difference: a finger now at (300, 100) that moved by (20, 0) was at (280, 100). Nothing
    // has to be remembered between frames.
    const engine::ui::Vec2 before0{current[0].x - delta[0].x, current[0].y - delta[0].y};
    const engine::ui::Vec2 before1{current[1].x - delta[1].x, current[1].y - delta[1].y};
    m_zoomValue = PinchZoom(m_zoomValue, Distance(before0, before1),
                            Distance(current[0], current[1]), frameTime);
    UpdateZoom();
  } else if (m_isZoomUpdate && current.empty()) {
    // Only a frame with no touches at all releases the flag. When one finger of a pinch lifts
    // first, the other is still down and would otherwise start to drag the view at once.
    m_isZoomUpdate = false;
  }
}

void HousingEditWindow::on_update() {
  std::vector<engine::ui::Vec2> current;
  std::vector<engine::ui::Vec2> delta;
  const int32_t count = engine::ui::Input::touch_count();
  for (int32_t i = 0; i < count; ++i) {
    current.push_back(engine::ui::Input::touch_position(i));
    delta.push_back(engine::ui::Input::touch_delta(i));
  }
  Pinch(current, delta, object().world().time().delta());
}

void HousingEditWindow::UpdateZoom() {
  m_isZoomUpdate = true;
  HidePressImage();
  m_zoomValue = std::clamp(m_zoomValue, DefineHousing::ZOOM_MIN, DefineHousing::ZOOM_MAX);
  // Stored after the clamp, so this call never writes a zoom outside ZOOM_MIN to ZOOM_MAX.
  DataStorage::DATA_HOUSING::SetZoomValue(m_zoomValue);
  if (engine::SceneObject* camera = m_camera.get())
    camera->transform().set_local_scale({m_zoomValue, m_zoomValue, 1});
}

void HousingEditWindow::SetSaveViewMode(bool enable) {
  HousingManager& housing = ModeHousing();
  m_isSaveMode = enable;
  if (enable) {
    housing.AddState(true, {State::HIDE_CHARACTER});
    Utils::SafeActive(m_mainWindow, false);
    if (engine::SceneObject* camera = m_camera.get()) {
      // The scale goes straight to the view root while m_zoomValue keeps the player's zoom, so
      // UpdateZoom can restore it on leaving. The pan is not kept: the root moves to the origin,
      // and leaving this view does not move it back.
      camera->transform().set_local_position({0, 0, 0});
      camera->transform().set_local_scale({kSaveViewZoom, kSaveViewZoom, 1});
    }
    return;
  }
  housing.RemoveState(true, {State::HIDE_CHARACTER});
  Utils::SafeActive(m_mainWindow, true);
  UpdateZoom();
}

void HousingEditWindow::SetLoadViewMode(int32_t slot) {
  ModeHousing().JoinLoadMode(slot);
  Utils::SafeActive(m_mainWindow, false);
}

void HousingEditWindow::ShowWindows(bool main, bool edit, bool view) {
  Utils::SafeActive(m_mainWindow, main);
  Utils::SafeActive(m_editWindow, edit);
  Utils::SafeActive(m_viewWindow, view);
}

// ---- Tabs and buttons -------------------------------------------------------------------------

void HousingEditWindow::HandleViewModeTab(int32_t index) {
  // The tabs are cleared when the window goes, also while the client shuts down.
  HousingManager* existing = HousingManager::ExistingInstance();
  if (!existing) return;
  HousingManager& housing = *existing;
  // Each tab sets all three layer flags, adding some and removing the rest, so the result does not
  // depend on the tab chosen before. Tab 1 hides the ground, tab 2 leaves only the ground of the
  // three, and other indexes show them all.
  switch (index) {
    case 1:
      housing.AddState(true, {State::HIDE_LAYER_GROUND});
      housing.RemoveState(true, {State::HIDE_LAYER_WALL, State::HIDE_LAYER_FURNITURE});
      break;
    case 2:
      housing.AddState(true, {State::HIDE_LAYER_FURNITURE, State::HIDE_LAYER_WALL});
      housing.RemoveState(true, {State::HIDE_LAYER_GROUND});
      break;
    default:
      housing.RemoveState(
          true, {State::HIDE_LAYER_GROUND, State::HIDE_LAYER_WALL, State::HIDE_LAYER_FURNITURE});
      break;
  }
}

void HousingEditWindow::HandleEffectTab(int32_t index) {
  HousingManager* housing = HousingManager::ExistingInstance();
  if (!housing) return;
  if (index == 1)
    housing->AddState(true, {State::EFFECT_ICON_VIEW_MODE});
  else if (index == 0)
    housing->RemoveState(true, {State::EFFECT_ICON_VIEW_MODE});
}

void HousingEditWindow::HideSubMenu() {
  if (HousingSubMenu* menu = m_subMenu.get()) menu->HideMenu();
}

void HousingEditWindow::HideObjectMenu() {
  if (HousingObjectMenu* menu = m_housingObjectMenu.get()) menu->HideMenu();
}

void HousingEditWindow::OnClickSubMenu() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (HousingSubMenu* menu = m_subMenu.get()) menu->InitMenu(this);
}

void HousingEditWindow::OnClickRemove() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  HideSubMenu();
}

void HousingEditWindow::OnClickViewMode() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  HideSubMenu();
  ToggleState(State::VIEW_MODE);
}

void HousingEditWindow::OnClickEditMode() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  HideSubMenu();
  ModeHousing().AddState(true, {State::EDIT_WINDOW});
}

void HousingEditWindow::OnClickEndEditMode() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  HideSubMenu();
  ModeHousing().ExitEditMode();
}

void HousingEditWindow::OnClickShowModeSwap() {
  // Dropping the selection cancels the selected piece.
  ModeHousing().RemoveState(false, {State::OBJECT_SELECT});
  ToggleState(State::HIDE_OBJECT);
}

void HousingEditWindow::OnClickRandom() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The calls are nested to keep an order: the wipe starts from the visit's callback, and the
  // popup refresh and the change to floor 1 run from the wipe's callback. The lambdas capture
  // nothing, so they do not depend on this window still existing.
  ModeHousing().Send_Visit(-1, 1, DefineHousing::VISIT_TYPE::IN_HOUSE, [] {
    HousingFloorButton::PlayWipe([] {
      if (auto* popup = GuiManager::Instance()->Find<HousingPopup>();
          popup && GuiManager::Instance()->IsShowExistGUI<HousingPopup>())
        popup->InitPopup();
      ModeHousing().ChangeFloorNotChecked(1);
    });
  });
}

void HousingEditWindow::OnClickLike() {
  HousingManager& housing = ModeHousing();
  if (!housing.IsVisit()) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  const auto& visit = housing.GetVisit();
  const int64_t owner = visit && visit->toplayer ? visit->toplayer->playerid : 0;
  // The window is held by an engine::Ref and asked for when the callback runs; if it is gone by
  // then, the counters are simply not redrawn. The other callbacks that need the window do the
  // same.
  housing.Send_SendPoint(owner, [self = engine::Ref<HousingEditWindow>(this)] {
    if (HousingEditWindow* window = self.get()) window->SetVisitMenus();
  });
}

void HousingEditWindow::OnClickMyHome() { ModeHousing().ExitVisitPopup(); }

// ---- Shop and storage -------------------------------------------------------------------------

void HousingEditWindow::HandleClickFurniture(Select type, int32_t id) {
  // The same integer has two meanings: with COLLOCATE it is the id of an owned piece, with BUY it
  // is an index in the shop list. The two must not be mixed.
  if (type == Select::COLLOCATE)
    OnClickStorage(id);
  else if (type == Select::BUY)
    OnClickShop(id);
}

void HousingEditWindow::PlacePiece(HousingObjectBase& piece, DefineHousing::LAYER layer) {
  // The layer comes first because the parent is looked up by the layer the piece then reports.
  // Without a field, or a parent for that layer, the piece keeps the parent it has.
  piece.SetLayer(layer);
  if (HousingField* field = m_mainField.get()) {
    if (engine::SceneObject* parent = field->GetParent(static_cast<int32_t>(piece.GetLayer())))
      piece.object().set_parent(parent, false);
  }
  // At the view's centre.
  const engine::SceneObject* camera = m_camera.get();
  // The pan is negated to cancel it: a view root at (120, -40, 0) gives the piece the local
  // position (-120, 40, 0).
  const engine::Vec3 centre = camera ? camera->transform().local_position() : engine::Vec3{};
  piece.object().transform().set_local_position({-centre.x, -centre.y, -centre.z});
}

void HousingEditWindow::OnClickShop(int32_t shopListIndex) {
  const auto* offer = TableManager::Housing::Furniture::FindShop(shopListIndex);
  const auto* row = offer ? TableManager::Housing::Furniture::Find(offer->FurnitureID) : nullptr;
  if (!row) return;
  const std::string type = engine::to_upper_ascii(row->FurnitureType);
  bool snap = true;
  // A pattern is drawn on the field here, ahead of the selection. A piece is still taken from the
  // pool and selected below as BUY, but with the snap turned off.
  if (HousingField* field = m_mainField.get()) {
    const auto* pattern = TableManager::Housing::Furniture::FindPattern(row->TileWallTypeID);
    if (type == "TILE") {
      field->UpdateTile(pattern);
      snap = false;
    } else if (type == "WALLPAPER") {
      field->UpdateWall(pattern);
      snap = false;
    }
  }
  auto* piece = ModeHousing().GetPoolObjectBase<HousingObjectBase>(row->FurniturePrefab);
  if (!piece) return;
  PlacePiece(*piece, HousingManager::ConvertLayer(row->FurnitureLayerType));
  piece->InitObject(row->FurnitureID);
  SetSelectObject(piece, snap, Select::BUY, true);
}

void HousingEditWindow::OnClickStorage(int32_t housingObjId) {
  HousingManager& housing = ModeHousing();
  const auto record = housing.FindHousingObj(housingObjId);
  const auto* row = record ? TableManager::Housing::Furniture::Find(record->tableid) : nullptr;
  if (!row) return;
  const std::string type = engine::to_upper_ascii(row->FurnitureType);
  // Ordinary furniture only becomes the selection here, and nothing is sent yet. Patterns skip the
  // selection and go out with Send_Update below.
  if (type != "TILE" && type != "WALLPAPER") {
    auto* piece = housing.GetPoolObjectBase<HousingObjectBase>(row->FurniturePrefab);
    if (!piece) return;
    piece->object().set_active(true);
    PlacePiece(*piece, HousingManager::ConvertLayer(row->FurnitureLayerType));
    piece->InitObject(record);
    SetSelectObject(piece, true, Select::COLLOCATE, true);
    return;
  }
  // A pattern replaces the floor's pattern of its kind at once.
  std::string removed;
  // Finds what the new pattern replaces: a record on the current floor whose type is the same, so
  // a tile never removes a wallpaper. Records without a location are skipped and the search stops
  // at the first match. With no match, the removed id stays empty.
  for (const auto& obj : housing.GetHousingObjectList()) {
    if (!obj || !obj->loc || obj->loc->floor != housing.GetFloor()) continue;
    const auto* other = TableManager::Housing::Furniture::Find(obj->tableid);
    if (other && engine::to_upper_ascii(other->FurnitureType) == type) {
      removed = std::to_string(obj->housingobjid);
      break;
    }
  }
  // An owned piece with id 77 gives "77,5,0,0,0".
  const std::string placed = engine::format(kPatternPlacement, record->housingobjid);
  // Copied because the callback runs later: it looks the pattern up again by this id instead of
  // holding on to a table row.
  const std::string patternId = row->TileWallTypeID;
  housing.Send_Update(
      placed, removed, [self = engine::Ref<HousingEditWindow>(this), type, patternId] {
        HousingEditWindow* window = self.get();
        HousingField* field = window ? window->m_mainField.get() : nullptr;
        // The field is redrawn only in this callback, so the old pattern stays in view until it
        // runs. If the window or its field is gone, nothing is drawn.
        if (!field) return;
        const auto* pattern = TableManager::Housing::Furniture::FindPattern(patternId);
        if (type == "TILE")
          field->UpdateTile(pattern);
        else
          field->UpdateWall(pattern);
        if (HousingObjectSimpleMenu* menu = window->m_simpleMenu.get()) menu->InitMenu();
      });
}

// ---- Floors, visits and counters --------------------------------------------------------------

void HousingEditWindow::InitFloorButtons() {
  engine::SceneObject* list = m_scrollContent.get();
  if (!list) return;
  const int32_t floors = TableManager::Housing::Floor::MaxFloor();
  // Only the missing buttons are made, so a repeated call with the same floor count adds none.
  // With 3 floors and 1 button present, the loop makes Floor2 at one button width and Floor3 at
  // two.
  while (static_cast<int32_t>(m_floorButtons.size()) < floors) {
    const auto k = static_cast<float>(m_floorButtons.size());
    HousingFloorButton* made = HousingFloorTemplates::BuildFloorButton(
        *list, {k * HousingFloorTemplates::kButtonSize.x, 0});
    // Named by its floor: "Floor1", "Floor2", ...
    made->object().set_name("Floor" + std::to_string(m_floorButtons.size() + 1));
    m_floorButtons.emplace_back(made);
  }
  // Indexes count from 0 and floors from 1, hence the k + 1 below. Buttons beyond the last floor
  // are hidden, not removed.
  for (int32_t k = 0; k < static_cast<int32_t>(m_floorButtons.size()); ++k) {
    HousingFloorButton* button = m_floorButtons[k].get();
    if (!button) continue;
    button->object().set_active(k < floors);
    if (k < floors)
      button->InitButton(k + 1, [self = engine::Ref<HousingEditWindow>(this)](int32_t floor) {
        if (HousingEditWindow* window = self.get()) window->HandleScrollContent(floor);
      });
  }
}

void HousingEditWindow::HandleScrollContent(int32_t floor) {
  HousingManager& housing = ModeHousing();
  // A tap on the next floor to open leads to the processing popup instead of a floor change, but
  // only in normal mode and when the first value of GetFloorOpenData is true. The return stands
  // outside the popup check, so the floor stays the same even when no popup comes back.
  if (housing.IsNormalMode() && floor == housing.GetNextOpenFloor() &&
      housing.GetFloorOpenData().first) {
    if (auto* popup = GuiManager::Instance()->Show<HousingFloorProcessingPopup>(
            GuiManager::ELayerType::Front, true))
      popup->InitPopup();
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  HousingFloorButton::OnChangeFunc(floor);
}

void HousingEditWindow::SetVisitMenus() {
  HousingManager& housing = ModeHousing();
  const bool visit = housing.IsVisit();
  // Both lists are switched before the early return, so a call after a visit hides the visit parts
  // and brings the others back. The visit texts are then left as they were.
  for (const auto& ref : m_visitModeEnables) Utils::SafeActive(ref, visit);
  for (const auto& ref : m_visitModeDisables) Utils::SafeActive(ref, !visit);
  if (!visit) return;
  const auto& data = housing.GetVisit();
  if (LocalizeString* text = m_totalLikeText.get())
    text->SetCustomText(Helper_Currency::ChangeMeasureToNumber(housing.GetVisitTotalLikeCount()));
  // The text counts likes used, not likes left: with a limit of 10 and 3 left it reads (7/10).
  const int32_t limit = HousingManager::GetLikeDailyLimit();
  if (LocalizeString* text = m_likeText.get())
    text->SetCustomText(engine::format("({0}/{1})", limit - housing.GetLeftSendLikeCount(), limit));
  // The nickname is a player's own text, so it is escaped before it enters the localized line.
  // Without visit data the name is empty.
  if (LocalizeString* text = m_visitNameText.get())
    text->SetLocaleKey(
        "ui_housing_random_visit_user_name",
        {RichText::Escape(data && data->toplayer ? data->toplayer->nickname : std::string())});
}

void HousingEditWindow::SetLimitCount() {
  HousingManager& housing = ModeHousing();
  const std::string count = engine::format("{0}/{1}", housing.GetPlaceEffectFurnitureCount(),
                                           housing.GetLimitEffectFurnitureMaxCount());
  for (const auto& ref : m_limitEffectFurnitureTexts) {
    if (LocalizeString* text = ref.get()) text->SetCustomText(count);
  }
}

// ---- The screenshot ---------------------------------------------------------------------------

void HousingEditWindow::OnClickCam() {
  // A tap during a capture is dropped; a second run would compete with the first for the view, the
  // flash and the controls' alpha.
  if (m_shareCam.running()) return;
  m_shareCam.start(*this, CoShareCam(), "HousingEditWindow::CoShareCam");
}

// Moves the view to the centre at kShareZoom under a rising flash, captures the screen, zooms back
// and opens the share popup. It writes to the view root directly and not through UpdateZoom, so
// m_zoomValue and the stored setting stay as they were.
engine::Sequence HousingEditWindow::CoShareCam() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  TouchEffectWindow::HandlerTouchEffectView(false);
  engine::SceneObject* camera = m_camera.get();
  const engine::Vec3 from = camera ? camera->transform().local_position() : engine::Vec3{};
  const auto setFlash = [this](float alpha) {
    if (engine::ui::Graphic* flash = m_flashImage.get()) {
      flash->object().set_active(true);
      flash->color.a = alpha;
    }
  };
  const auto setView = [this](float scale, std::optional<engine::Vec3> at) {
    engine::SceneObject* root = m_camera.get();
    if (!root) return;
    root->transform().set_local_scale({scale, scale, 1});
    if (at) root->transform().set_local_position(*at);
  };
  float t = 0;
  setFlash(0);
  while (t < 1) {
    co_await engine::next_frame();
    // At 4 per second the way out takes a quarter of a second at any frame rate. Halfway, from a
    // zoom of 1.0, the scale is 1.0 + (0.3 - 1.0) * 0.5 = 0.65 and the position is half the
    // starting offset. The cap at 1 keeps a long frame from overshooting.
    t = std::min(1.0f, t + kSharePace * object().world().time().delta());
    setFlash(t);
    setView(m_zoomValue + (kShareZoom - m_zoomValue) * t, from * (1 - t));
  }
  setView(kShareZoom, engine::Vec3{0, 0, 0});
  if (engine::ui::CanvasGroup* group = m_mainCanvasGroup.get()) group->alpha = 0;
  // The flash has reached full alpha by now and would cover the picture, so its object is off
  // during the capture; setFlash(0) turns it on again afterwards, fully transparent.
  if (engine::ui::Graphic* flash = m_flashImage.get()) flash->object().set_active(false);
  const int32_t w = engine::Screen::width();
  const int32_t h = engine::Screen::height();
  std::shared_ptr<engine::Texture2D> shot;
  // The callback fills shot by reference. That holds because the sequence waits here, and its
  // locals stay alive while it does.
  co_await Utils::CoScreenCapture(
      w, h, 0, 0, {0, 0, static_cast<float>(w), static_cast<float>(h)},
      [&shot](std::unique_ptr<engine::Texture2D> texture) { shot = std::move(texture); });
  TouchEffectWindow::HandlerTouchEffectView(true);
  if (engine::ui::CanvasGroup* group = m_mainCanvasGroup.get()) group->alpha = 1;
  setFlash(0);
  while (t > 0) {
    co_await engine::next_frame();
    t = std::max(0.0f, t - kSharePace * object().world().time().delta());
    setView(m_zoomValue + (kShareZoom - m_zoomValue) * t, std::nullopt);
  }
  // The view stays at the centre it was moved to.
  setView(m_zoomValue, std::nullopt);
  m_shareTexture = std::move(shot);
  // Leaves out a tenth of the height at each end: a 1080 by 2000 screen gives (0, 200, 1080,
  // 1600).
  m_shareRect = {0, 0.1f * static_cast<float>(h), static_cast<float>(w),
                 0.8f * static_cast<float>(h)};
  m_sharePivot = {0.5f, 0.5f};
  SharePopup::Open(m_shareTexture, m_shareRect, m_sharePivot);
}
