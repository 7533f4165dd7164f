/*
 * Draws a hero's skeleton over the live camera picture and lets the player move, resize, animate
 * and photograph it. The opener set up in Register shows the popup and calls InitializeCam, which
 * leads through InitializeMobileCam to CoShowCharacter, where the hero appears once the camera
 * plays. From then on on_update orients the picture and hands the touches to Scaling. The flag
 * camAvailable gates that frame work, and ReleaseCamera drops cameraTexture on a camera switch, on
 * leaving and on deletion. The controls go back to their defaults at each camera start.
 */
#include "screens/heroes/ui/MobileCamPopup.h"

#include <cmath>
#include <string>
#include <tuple>

#include "battle/Utils_Skeleton.h"
#include "content/heroes/HeroManager.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "engine/media/texture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ScreenOverlays.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::ui::Vec2;
namespace services = engine::services;

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Null while the manager is quitting, so callers test the result before using it.
GuiManager* Gui() { return GuiManager::IsQuitting() ? nullptr : GuiManager::Instance(); }

engine::ui::Button* AddButton(engine::SceneObject& parent, const char* name, Vec2 pos,
                              MobileCamPopup* popup, void (MobileCamPopup::*click)()) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {160, 120});
  o->add_component<engine::ui::Image>();
  auto* button = o->add_component<engine::ui::Button>();
  button->on_click.add(popup, click);
  return button;
}

// Child order matters: picture, hero, then controls, so that the controls lie on top. The controls
// share the parent "UI", which lets a screenshot hide them in one call.
void BuildMobileCamPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<MobileCamPopup>();
  popup->m_rectArea = &engine::ui::rect_of(root);

  engine::SceneObject* picture = PopupTemplates::Stretched(root, "Background");
  popup->background = picture->add_component<engine::ui::Image>();
  // Keeps the picture out of raycasts; on_pointer_down looks for the hero's own object as the hit.
  popup->background->raycast_target = false;

  engine::SceneObject* hero = PopupTemplates::Child(root, "Character", {0, 0}, {400, 600});
  popup->m_Character = hero->add_component<engine::anim::UiSkeleton>();
  popup->m_Character->raycast_target = true;  // a press on the hero starts its drag

  engine::SceneObject* ui = PopupTemplates::Stretched(root, "UI");
  popup->m_UIParent = ui;
  // The gesture list and its backdrop lie under the buttons, which stay reachable while it is
  // open.
  engine::SceneObject* backdrop = PopupTemplates::Stretched(*ui, "BackScreen");
  backdrop->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.5f};
  popup->m_BackScreen = backdrop;
  engine::SceneObject* list = PopupTemplates::Child(*ui, "GestureList", {0, 0}, {600, 1500});
  popup->m_GastureListParent = list;
  // With 15 rows the offsets run from 700 down to -700, which fits the list's height of 1500. Row
  // i later receives arrGestureClip[i] in OnEnter, so the order of m_liGestureButton must follow
  // the order of the clips.
  for (int32_t i = 0; i < MobileCamPopup::kGestureCount; ++i) {
    const std::string name = "Gesture" + std::to_string(i);
    engine::SceneObject* row =
        PopupTemplates::Child(*list, name.c_str(), {0, 700.0f - 100.0f * float(i)}, {560, 90});
    row->add_component<engine::ui::Image>();
    auto* entity = row->add_component<GestureButtonEntity>();
    entity->m_Desc = PopupTemplates::Label(*row, "Desc", {0, 0}, {540, 80});
    row->add_component<engine::ui::Button>()->on_click.add(entity,
                                                           &GestureButtonEntity::OnClick_Button);
    popup->m_liGestureButton.push_back(entity);
  }
  AddButton(*ui, "Gesture", {-400, -860}, popup, &MobileCamPopup::OnClick_Gesture);
  AddButton(*ui, "ViewChange", {0, -860}, popup, &MobileCamPopup::OnClick_ViewChange);
  AddButton(*ui, "ScreenShot", {400, -860}, popup, &MobileCamPopup::OnClick_ScreenShot);
  for (auto [name, toggle, x] : {std::tuple{"Repeat", &popup->m_Repeat, -400.0f},
                                 std::tuple{"Mirror", &popup->m_Mirror, -200.0f}}) {
    engine::SceneObject* o = PopupTemplates::Child(*ui, name, {x, 860}, {160, 100});
    o->add_component<engine::ui::Image>();
    *toggle = o->add_component<engine::ui::Toggle>();
  }
  engine::SceneObject* speed = PopupTemplates::Child(*ui, "Speed", {250, 860}, {400, 60});
  popup->m_Speed = speed->add_component<engine::ui::Slider>();
  // InitializeSettings puts the slider at 1, the middle of this range. The value becomes the
  // skeleton's time_scale unchanged, so 0 halts the animation and 2 doubles its speed.
  popup->m_Speed->min_value = 0;
  popup->m_Speed->max_value = 2;
}

}  // namespace

// ---- GestureButtonEntity ----

void GestureButtonEntity::InitializeEntity(engine::anim::UiSkeleton* view, ANIMATION_CLIP clip,
                                           bool loop) {
  character = view;
  eAnimationClip = clip;
  bIsLoop = loop;
  if (LocalizeString* label = m_Desc.get())
    label->SetLocaleKey(kLabelPrefix + engine::enum_name(clip));
}

void GestureButtonEntity::OnClick_Button() {
  engine::anim::UiSkeleton* view = character.get();
  if (!view) return;
  // Both starting values must be set before initialize(true), which starts the view over with
  // them.
  view->starting_loop = bIsLoop;
  view->starting_animation = AnimState::StateToString(eAnimationClip);
  view->initialize(true);
}

// ---- MobileCamPopup ----

void MobileCamPopup::OnCreate() {
  if (!m_rectArea) m_rectArea = &engine::ui::rect_of(object());
}

void MobileCamPopup::OnEnter() {
  if (engine::SceneObject* list = m_GastureListParent.get()) list->set_active(false);
  if (engine::SceneObject* backdrop = m_BackScreen.get()) backdrop->set_active(false);
  // Cleared on entering, so the first camera start of an opening shows the heat notice again,
  // while later switches between front and rear do not.
  bIsInitialized = false;
  bIsCharacterTouch = false;
  const bool loop = m_Repeat && m_Repeat->is_on();
  // Bounded by both sizes, so a list with fewer rows than clips, or the reverse, stays within
  // range.
  for (size_t i = 0; i < m_liGestureButton.size() && i < arrGestureClip.size(); ++i) {
    if (GestureButtonEntity* entity = m_liGestureButton[i].get())
      entity->InitializeEntity(m_Character.get(), arrGestureClip[i], loop);
  }
}

void MobileCamPopup::InitializeCam(int32_t tableId) {
  isFront = false;
  // Must be set before the camera starts, because CoShowCharacter reads it to pick the hero.
  nUnitTableID = tableId;
  InitializeMobileCam(false);
}

// Also runs when no camera is open, as on the first start. Clearing camAvailable makes on_update
// return at once until another camera is playing.
void MobileCamPopup::ReleaseCamera() {
  if (cameraTexture) cameraTexture->stop();
  cameraTexture.reset();
  fit = 1.0f;
  camAvailable = false;
}

void MobileCamPopup::InitializeMobileCam(bool front) {
  ReleaseCamera();
  // Ends a CoShowCharacter still waiting for the previous camera, so that two of them never set up
  // the hero together. The hero then stays hidden until the new camera delivers its picture.
  stop_all_sequences();
  if (m_Character) m_Character->object().set_active(false);

  services::Services* s = services::current();
  if (!s || !s->cameras) return;
  const std::vector<services::CameraDevice> devices = s->cameras->devices();
  if (devices.empty()) return;
  // The first device facing the wanted way is opened at screen size; the rest are not tried.
  for (const services::CameraDevice& device : devices) {
    if (device.front_facing != front) continue;
    cameraTexture =
        s->cameras->open(device.name, engine::Screen::width(), engine::Screen::height());
    break;
  }
  GuiManager* gui = Gui();
  // Reached when no listed device faces the wanted way or when opening it gave nothing. The answer
  // to the message box closes the popup.
  if (!cameraTexture) {
    if (gui) {
      gui->ShowMessageBox(GuiManager::ELayerType::Front, [this](bool) { OnExit(); }, false, true,
                          {kCameraTitleKey, kEmptyCameraKey});
    }
    return;
  }
  if (!bIsInitialized && gui) {
    gui->ShowMessageBox(GuiManager::ELayerType::Front, nullptr, false, false,
                        {kCameraTitleKey, kFeverKey});
  }
  cameraTexture->play();
  camAvailable = true;
  bIsInitialized = true;
  // Started after play(), since the sequence waits for the camera to report that it is playing.
  start(CoShowCharacter(), "MobileCamPopup.Character");
}

engine::Sequence MobileCamPopup::CoShowCharacter() {
  // A switch or a hiding stops this sequence with the camera it waits for.
  co_await engine::until([this] { return cameraTexture && cameraTexture->playing(); });
  // Fetched after the wait, as the view may have gone in the meantime.
  engine::anim::UiSkeleton* view = m_Character.get();
  if (!view) co_return;
  view->object().set_active(true);
  // Size and place start afresh with each camera, so a pinch or drag made before a switch is not
  // kept.
  view->transform().set_local_scale({kStartScale, kStartScale, kStartScale});
  engine::ui::rect_of(view->object()).set_local_position({0, 0});
  // The player's first hero of the type, drawn in its skin (the type's own row without one).
  Shared<ZKShare::Define::SHero> hero = HeroManager::Instance()->FindFirstByTableID(nUnitTableID);
  const int32_t unitId = hero ? hero->GetSkinID() : nUnitTableID;
  if (const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(unitId)) {
    Utils::SetSkeletonGraphics(view, row, hero.get(), false, kIdle, row->SkeletonSkinName, true,
                               false, true);
  }
  // Comes after the skeleton graphics are set, because the raised toggle events start the view
  // over and flip its skeleton.
  InitializeSettings();
}

void MobileCamPopup::InitializeSettings() {
  engine::ui::Toggle* repeat = m_Repeat.get();
  engine::ui::Toggle* mirror = m_Mirror.get();
  engine::ui::Slider* speed = m_Speed.get();
  if (!repeat || !mirror || !speed) return;
  repeat->set_is_on_without_notify(true);
  mirror->set_is_on_without_notify(false);
  speed->set_value(1.0f);
  // This method runs at each camera start; without clearing, the listeners would pile up and one
  // tap would restart the hero several times.
  repeat->on_value_changed.clear();
  mirror->on_value_changed.clear();
  speed->on_value_changed.clear();
  repeat->on_value_changed.add([this](bool on) {
    if (engine::anim::UiSkeleton* view = m_Character.get()) {
      view->starting_loop = on;
      view->initialize(true);
    }
  });
  mirror->on_value_changed.add([this](bool on) {
    if (engine::anim::UiSkeleton* view = m_Character.get()) {
      // The restart comes first and the skeleton is fetched after it, so the flip lands on the
      // skeleton that is shown.
      view->initialize(true);
      if (engine::anim::Skeleton* skeleton = view->skeleton()) skeleton->flip_x = on;
    }
  });
  speed->on_value_changed.add([this](float value) {
    if (engine::anim::UiSkeleton* view = m_Character.get()) view->time_scale = value;
  });
  // The toggles were set without notice, so their listeners are called by hand to bring the view
  // in line: looping on, mirroring off.
  repeat->on_value_changed.raise(true);
  mirror->on_value_changed.raise(false);
}

void MobileCamPopup::OnClick_Gesture() {
  engine::SceneObject* list = m_GastureListParent.get();
  if (!list) return;
  const bool show = !list->active_self();
  list->set_active(show);
  if (engine::SceneObject* backdrop = m_BackScreen.get()) backdrop->set_active(show);
}

void MobileCamPopup::OnClick_ViewChange() {
  isFront = !isFront;
  InitializeMobileCam(isFront);
}

void MobileCamPopup::OnClick_ScreenShot() {
  // Touch effects and controls are switched off before the sequence starts, so the frame it
  // captures is drawn without them.
  TouchEffectWindow::m_isTouchView = false;
  if (engine::SceneObject* ui = m_UIParent.get()) ui->set_active(false);
  start(CoScreenShot(), "MobileCamPopup.ScreenShot");
}

engine::Sequence MobileCamPopup::CoScreenShot() {
  // Pixels are read once the frame has been drawn. If the read fails or there is no share service,
  // nothing is shared, but the sequence still goes on to bring the controls back.
  co_await engine::end_of_frame();
  engine::Texture2D shot(engine::Screen::width(), engine::Screen::height(), false);
  if (shot.read_pixels({0, 0, shot.width(), shot.height()}, 0, 0)) {
    if (services::Services* s = services::current(); s && s->share)
      s->share->share_file(kShareFileName, shot.encode_png());
  }
  // Waits through one more whole frame before touch effects and controls return.
  co_await engine::next_frame();
  co_await engine::end_of_frame();
  TouchEffectWindow::m_isTouchView = true;
  if (engine::SceneObject* ui = m_UIParent.get()) ui->set_active(true);
}

void MobileCamPopup::OnPointerDown(engine::SceneObject* hit) {
  if (hit && m_Character && hit == &m_Character->object()) bIsCharacterTouch = true;
}

void MobileCamPopup::OnPointerUp() { bIsCharacterTouch = false; }

void MobileCamPopup::on_pointer_down(Vec2 at) {
  // The hit may be null when the press meets no graphic; OnPointerDown then leaves the drag flag
  // alone.
  engine::ui::Graphic* hit = engine::ui::raycast(at);
  OnPointerDown(hit ? &hit->object() : nullptr);
}

void MobileCamPopup::on_update() {
  if (!camAvailable) return;
  if (const services::LiveCamera* camera = cameraTexture.get()) {
    // The height check avoids dividing by zero. A picture of 1280 by 720 gives about 1.78.
    if (camera->height() > 0) fit = float(camera->width()) / float(camera->height());
    if (engine::ui::Image* picture = background.get()) {
      // The picture is flipped when exactly one of "front camera" and "vertically mirrored" holds.
      // A rear camera without mirroring gives 1, a front camera without mirroring gives -1, and a
      // mirrored front camera gives 1 again.
      const float y =
          camera->vertically_mirrored() ? (isFront ? 1.0f : -1.0f) : (isFront ? -1.0f : 1.0f);
      picture->transform().set_local_scale({1, y, 1});
      // Turns the picture against the camera's reported angle: 90 becomes -90 around z.
      picture->transform().set_local_euler_angles({0, 0, -float(camera->rotation_angle())});
    }
  }
  Scaling();
}

// Two fingers take precedence: while they are down the hero is resized and the drag below is
// skipped, even if the press began on the hero.
void MobileCamPopup::Scaling() {
  engine::anim::UiSkeleton* view = m_Character.get();
  if (!view) return;
  using engine::ui::Input;
  m_bIsTouch = Input::touch_count() >= 2;
  if (m_bIsTouch) {
    m_vecFirStartPosition = Input::touch_position(0);
    m_vecSecStartPosition = Input::touch_position(1);
    // Position minus delta is where the finger was before this move, so the "End" fields hold the
    // earlier points and the "Start" fields the current ones.
    m_vecFirEndPosition = m_vecFirStartPosition - Input::touch_delta(0);
    m_vecSecEndPosition = m_vecSecStartPosition - Input::touch_delta(1);
    m_fStartDistance = Distance(m_vecFirStartPosition, m_vecSecStartPosition);
    m_fEndDistance = Distance(m_vecFirEndPosition, m_vecSecEndPosition);
    m_fFactor = m_fEndDistance - m_fStartDistance;
    // Spreading from 200 to 300 gives a factor of -100; times -0.05 and a frame of 0.02 seconds
    // that is +0.1. From 0.18 the scale would reach 0.28 and is held at 0.25.
    const float step = m_fFactor * kPinchRate * object().world().time().delta();
    engine::Vec3 scale = view->transform().local_scale();
    scale = {scale.x + step, scale.y + step, scale.z + step};
    // Testing x is enough, because the scale starts equal on all axes and each step adds the same
    // amount to all three.
    if (scale.x >= kMaxScale) {
      scale = {kMaxScale, kMaxScale, kMaxScale};
    } else if (scale.x <= kMinScale) {
      scale = {kMinScale, kMinScale, kMinScale};
    }
    view->transform().set_local_scale(scale);
    return;
  }
  if (!bIsCharacterTouch || !m_rectArea) return;
  // The hero is a direct child of the root whose rectangle m_rectArea is, so the converted point
  // can serve as its local position. The hero's origin moves straight to the pointer.
  const Vec2 at = m_rectArea->screen_to_local(Input::pointer_position());
  engine::ui::rect_of(view->object()).set_local_position(at);
}

void MobileCamPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/MobileCamPopup", BuildMobileCamPopup);
  GuiManager::RegisterWindow<MobileCamPopup>();
  // The hero management popup asks for the camera by name with the shown hero's table id.
  InfoPopups::Handle("MobileCamPopup", [](const std::string& init, const std::string& args) {
    if (init != "InitializeCam") return;
    GuiManager* gui = Gui();
    if (!gui) return;
    // InitializeCam follows Show, and is skipped if no window comes back. An argument that is not
    // a number is passed on as id 0.
    if (auto* cam = gui->Show<MobileCamPopup>(GuiManager::ELayerType::Front, true))
      cam->InitializeCam(engine::parse_int32(args).value_or(0));
  });
}
