// The message box, toast and loading indicator, and the templates they are made from.
#include <cmath>

#include "battle/presentation/AudioManager.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/LoadingScript.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

void PlaySound(ButtonSound sound) { PopupTemplates::PlayUiSound(sound); }

// Reads a parameter without demanding that it exists: a missing list or an index past the end
// gives an empty string. With only a title and a message, index 2 is empty.
std::string ParamAt(const GuiBase::Params& p, size_t i) {
  return p && i < p->size() ? (*p)[i] : std::string();
}

}  // namespace

// ---- ConfirmPopup ----

void ConfirmPopup::Init(std::function<void(bool)> _onAction, bool _isYesNo, bool _isBgExit) {
  // The parameters must be set before this call, because both FillTexts and the title check below
  // read them.
  FillTexts(std::move(_onAction), _isYesNo, _isBgExit);
  std::string title = ParamAt(_params, 0);
  if (LocalizeString* m = m_ConfirmMessage.get()) {
    // Without a title the message gets the taller entry, 700x400; with one it gets 700x300, which
    // leaves room for the title and the line under it.
    engine::ui::rect_of(m->object()).size_delta = m_MessageSizeList[title.empty() ? 0 : 1];
  }
  if (engine::ui::Image* dot = m_Dot.get()) dot->object().set_active(!title.empty());
  PlaySound(ButtonSound::Effect_Popup_Open);
}

void ConfirmPopup::FillTexts(std::function<void(bool)> _onAction, bool _isYesNo, bool _isBgExit) {
  m_IsExitBackground = _isBgExit;
  m_OnClickButton = std::move(_onAction);
  size_t count = _params ? _params->size() : 0;
  std::string title = ParamAt(_params, 0);
  if (LocalizeString* t = m_TitleText.get()) t->SetLocaleKey(title);
  if (LocalizeString* m = m_ConfirmMessage.get()) m->SetLocaleKey(ParamAt(_params, 1));
  if (LocalizeString* c = m_ConfirmBtnText.get()) {
    // The number of parameters decides, not their content: a third entry is used even if it is
    // empty, and the default key applies only when there are fewer than three.
    c->SetLocaleKey(count >= 3 ? ParamAt(_params, 2) : std::string("ui_localize_Check"));
  }
  // A fourth parameter brings up the cancel button even when _isYesNo is false. Two entries and
  // false give a single default confirm button; three entries and true give the caller's confirm
  // label beside the default cancel label.
  bool cancel = _isYesNo || count >= 4;
  // Set in both directions, so a box used earlier with one button gets its cancel button back.
  if (engine::ui::Button* b = m_ButtonCancel.get()) b->object().set_active(cancel);
  if (cancel) {
    if (LocalizeString* c = m_CancelBtnText.get()) {
      c->SetLocaleKey(count >= 4 ? ParamAt(_params, 3) : std::string("ui_localize_Cancellation"));
    }
  }
}

void ConfirmPopup::OnConfirm() {
  // The answer is taken before the box closes, so a box opened by the answer keeps its own.
  std::function<void(bool)> action = std::move(m_OnClickButton);
  // A moved-from std::function may still hold something, so it is emptied explicitly. Otherwise a
  // later exit could give the answer a second time.
  m_OnClickButton = nullptr;
  GuiBase::OnExit();
  if (action) {
    action(true);
  } else {
    // The closing sound is played only when there is no action; with one, any sound is left to the
    // action.
    PlaySound(ButtonSound::Effect_Back);
  }
}

void ConfirmPopup::OnCancel() {
  std::function<void(bool)> action = std::move(m_OnClickButton);
  m_OnClickButton = nullptr;
  // The base version is called on purpose: this class's OnExit calls OnCancel when m_EnableCancel
  // is false, and the two would call each other without end.
  GuiBase::OnExit();
  if (action) action(false);
}

// With m_EnableCancel set, the box closes and drops the callback without calling it. Otherwise
// leaving counts as cancel and answers false.
void ConfirmPopup::OnExit() {
  if (m_EnableCancel) {
    m_OnClickButton = nullptr;
    GuiBase::OnExit();
  } else {
    OnCancel();
  }
}

void ConfirmPopup::OnExitBackground() {
  // Goes through OnExit, so m_EnableCancel also decides whether a click on the background gives an
  // answer.
  if (m_IsExitBackground) OnExit();
}

// ---- ToastMessagePopup ----

void ToastMessagePopup::Show(std::string message, float duration) {
  Show(std::move(message), duration, {}, {});
}

void ToastMessagePopup::Show(std::string message, float duration, std::vector<std::string> params) {
  Show(std::move(message), duration, {}, std::move(params));
}

void ToastMessagePopup::Show(std::string message, float duration, engine::Vec3 addPosition,
                             std::vector<std::string> params) {
  // The text is placed before the sequence starts, because CoProcessView measures it to size the
  // frame.
  Place(addPosition, std::move(message), std::move(params));
  // Zero, negative, infinite and NaN durations fall back to the default. Elapsed time would never
  // reach an infinite or NaN duration, and the toast would stay open.
  fDuration_Time = std::isfinite(duration) && duration > 0.0f ? duration : kDefaultDuration;
  IE_ProcessView.start(*this, CoProcessView(fDuration_Time), "CoProcessView");
}

void ToastMessagePopup::Place(engine::Vec3 addPosition, std::string message,
                              std::vector<std::string> params) {
  object().set_last_sibling();
  if (engine::ui::RectTransform* frame = m_ParentTransform.get()) {
    // The offset is added to the default position, not the current one, so repeated toasts do not
    // drift. With a default y of -600 and an offset of 100, each show lands at -500. The z of
    // addPosition is not used.
    frame->anchored_position = {m_defaultAnchoredPosition.x + addPosition.x,
                                m_defaultAnchoredPosition.y + addPosition.y};
  }
  if (LocalizeString* t = m_ViewText.get()) t->SetLocaleKey(std::move(message), std::move(params));
}

engine::Sequence ToastMessagePopup::CoProcessView(float duration) {
  float elapsed = 0.0f;
  for (;;) {
    // Checked before the frame's time is added. With a duration of 2 and frames of 0.5 seconds,
    // four passes bring elapsed to 2 and the fifth closes the toast.
    if (elapsed >= duration) {
      OnExit();
      co_return;
    }
    elapsed += object().world().time().delta();
    if (engine::ui::RectTransform* frame = m_ParentTransform.get()) {
      if (LocalizeString* t = m_ViewText.get()) {
        if (auto* text = t->object().get_component<engine::ui::Text>()) {
          // Measured again each frame, so the frame follows the text if its size changes while the
          // toast is up. A text of 300x40 gives a frame of 325x65.
          frame->size_delta = {text->preferred_width() + 25.0f, text->preferred_height() + 25.0f};
        }
      }
    }
    co_await engine::next_frame();
  }
}

// ---- LoadingPopup ----

void LoadingPopup::InitializeWindow(bool enable, float fViewTime) {
  engine::ui::CanvasGroup* group = m_canvasGroup.get();
  // Shown at once when no delay is wanted or when AllCamerasDisabled is set and reports true. A
  // delay still running does no harm here, since it would only set the same alpha.
  if (fViewTime == 0.0f || (AllCamerasDisabled && AllCamerasDisabled())) {
    if (group) group->alpha = 1.0f;
    return;
  }
  if (group) group->alpha = 0.0f;
  if (enable) {
    // A wait left from an earlier call would reveal the indicator too soon: with 1 second left of
    // the old one and a new delay of 3, it would appear after 1.
    CoUpdate.stop();
    // A negative time starts no wait, so the indicator stays at alpha 0 until another call shows
    // it.
    if (fViewTime > 0.0f) CoUpdate.start(*this, CoDelay(fViewTime), "CoUpdate");
  }
}

engine::Sequence LoadingPopup::CoDelay(float fViewTime) {
  co_await engine::real_seconds(fViewTime);  // also at time scale 0
  if (engine::ui::CanvasGroup* group = m_canvasGroup.get()) group->alpha = 1.0f;
}

void LoadingPopup::SetActiveBackgroundBlack(bool bActive) {
  if (engine::SceneObject* bg = m_backgroundBlack.get()) bg->set_active(bActive);
}

// ---- Templates ----

namespace PopupTemplates {

void PlayUiSound(ButtonSound sound) {
  // Asked before Instance(), so the manager is not requested while the game is closing; the sound
  // is simply skipped.
  if (AudioManager::IsQuitting()) return;
  AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, sound, false, false,
                                 1.0f);
}

engine::SceneObject* Child(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           engine::ui::Vec2 size) {
  engine::SceneObject* o = engine::create_object(name, &parent);
  engine::ui::RectTransform& rt = engine::ui::rect_of(*o);
  rt.anchored_position = pos;
  rt.size_delta = size;
  return o;
}

engine::SceneObject* Stretched(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = engine::create_object(name, &parent);
  engine::ui::rect_of(*o).stretch();
  return o;
}

LocalizeString* Label(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                      engine::ui::Vec2 size) {
  engine::SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Text>();
  // Text and LocalizeString share one object. CoProcessView and the input box's template rely on
  // this when they fetch the Text through the label's object.
  return o->add_component<LocalizeString>();
}

// Buttons have a fixed size of 260x110 with a label 20 smaller each way. The label comes back
// through the pointer, which is written without a check and so must not be null.
engine::ui::Button* ButtonWithLabel(engine::SceneObject& parent, const char* name,
                                    engine::ui::Vec2 pos, LocalizeString** label) {
  engine::SceneObject* o = Child(parent, name, pos, {260, 110});
  o->add_component<engine::ui::Image>();
  auto* b = o->add_component<engine::ui::Button>();
  *label = Label(*o, "Text", {0, 0}, {240, 90});
  return b;
}

engine::ui::InputField* InputBox(engine::SceneObject& parent, const char* name,
                                 engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  engine::SceneObject* input = Child(parent, name, pos, size);
  input->add_component<engine::ui::Image>();
  auto* field = input->add_component<engine::ui::InputField>();
  field->text_component =
      Child(*input, "Text", {0, 0}, {size.x - 20, size.y - 20})->add_component<engine::ui::Text>();
  // Typed markup is shown as plain characters and does not format the text.
  field->text_component->rich_text = false;
  return field;
}

engine::ui::ScrollRect* ScrollView(engine::SceneObject& parent, const char* name,
                                   engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  engine::SceneObject* scrollObj = Child(parent, name, pos, size);
  auto* view = scrollObj->add_component<engine::ui::ScrollRect>();
  engine::SceneObject* viewport = Stretched(*scrollObj, "Viewport");
  viewport->add_component<engine::ui::Image>();
  engine::SceneObject* contentObj = engine::create_object("Content", viewport);
  engine::ui::RectTransform& content = engine::ui::rect_of(*contentObj);
  // Anchors and pivot all sit in the top left corner, so content that gets larger extends to the
  // right and downwards while its first entry stays in place. Its size is left to the caller.
  content.anchor_min = content.anchor_max = content.pivot = {0, 1};
  view->content = &content;
  view->viewport = &engine::ui::rect_of(*viewport);
  return view;
}

namespace {

void BuildConfirmPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<ConfirmPopup>();
  engine::SceneObject* bg = Stretched(root, "Background");
  bg->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  bg->add_component<engine::ui::Button>()->on_click.add(popup, &ConfirmPopup::OnExitBackground);
  popup->m_background = bg;
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {860, 900});
  frame->add_component<engine::ui::Image>();
  popup->m_TitleText = Label(*frame, "Title", {0, 370}, {760, 90});
  popup->m_Dot = Child(*frame, "Dot", {0, 310}, {760, 6})->add_component<engine::ui::Image>();
  popup->m_ConfirmMessage = Label(*frame, "Message", {0, 40}, {700, 300});
  // One variable serves both buttons, so the confirm label has to be stored before the second
  // ButtonWithLabel call overwrites it.
  LocalizeString* label = nullptr;
  engine::ui::Button* confirm = ButtonWithLabel(*frame, "Confirm", {170, -340}, &label);
  confirm->on_click.add(popup, &ConfirmPopup::OnConfirm);
  popup->m_ConfirmBtnText = label;
  engine::ui::Button* cancel = ButtonWithLabel(*frame, "Cancel", {-170, -340}, &label);
  cancel->on_click.add(popup, &ConfirmPopup::OnCancel);
  popup->m_CancelBtnText = label;
  popup->m_ButtonCancel = cancel;
}

void BuildToastMessagePopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<ToastMessagePopup>();
  engine::SceneObject* frame = Child(root, "Frame", {0, -600}, {400, 80});
  frame->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_ParentTransform = frame->get_component<engine::ui::RectTransform>();
  popup->m_ViewText = Label(*frame, "Text", {0, 0}, {380, 60});
  // Must match the frame's position above, because Place computes from this value and not from
  // where the frame stands.
  popup->m_defaultAnchoredPosition = {0, -600, 0};
}

void BuildLoadingPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<LoadingPopup>();
  // Sits on the root, so its alpha fades the spinner and the black background together.
  popup->m_canvasGroup = root.add_component<engine::ui::CanvasGroup>();
  // The indicator covers the screen and takes every touch while it is shown.
  engine::SceneObject* blocker = Stretched(root, "Blocker");
  blocker->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  engine::SceneObject* black = Stretched(root, "BackgroundBlack");
  black->add_component<engine::ui::Image>()->color = {0, 0, 0, 1};
  // Off until SetActiveBackgroundBlack(true) asks for it.
  black->set_active(false);
  popup->m_backgroundBlack = black;
  engine::SceneObject* spinner = Child(root, "Spinner", {0, 0}, {120, 120});
  spinner->add_component<engine::ui::Image>();
  spinner->add_component<LoadingScript>()->image = &engine::ui::rect_of(*spinner);
}

}  // namespace

// One call registers all the popups of both groups, since it ends with RegisterAnswerPopups.
void RegisterCommonPopups() {
  engine::TemplateRegistry::add("UI/Popup/ConfirmPopup", BuildConfirmPopup);
  engine::TemplateRegistry::add("UI/Popup/ToastMessagePopup", BuildToastMessagePopup);
  engine::TemplateRegistry::add("UI/Popup/LoadingPopup", BuildLoadingPopup);
  GuiManager::RegisterWindow<ConfirmPopup>();
  GuiManager::RegisterWindow<ToastMessagePopup>();
  GuiManager::RegisterWindow<LoadingPopup>();
  RegisterAnswerPopups();
}

}  // namespace PopupTemplates
