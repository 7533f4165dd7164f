// The message box with a picture, the two-button and input boxes, the tip bubbles and the loading
// spinner, and the templates they are made from.
#include <algorithm>

#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "ui/popups/ClickMessagePopup.h"
#include "ui/popups/ConfirmButtonPopup.h"
#include "ui/popups/ImageConfirmPopup.h"
#include "ui/popups/InputConfirmPopup.h"
#include "ui/popups/LoadingScript.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

using PopupTemplates::PlayUiSound;

// ---- ImageConfirmPopup ----

float ImageConfirmPopup::FitScale(engine::ui::Vec2 size, engine::ui::Vec2 limit) {
  // The tighter axis decides, because both sides share one factor. A 1200x500 picture with a
  // 600x400 limit gives 0.5 for the width and 0.8 for the height, so it is drawn at 0.5. A 300x200
  // picture fits already and keeps 1. The checks against 0 keep an empty size from becoming a
  // divisor.
  float s = size.x > limit.x && size.x > 0 ? limit.x / size.x : 1.0f;
  if (size.y > limit.y && size.y > 0) s = std::min(s, limit.y / size.y);
  return s;
}

// The frame is switched off explicitly because the other overload may have switched it on for an
// earlier message in the same box.
void ImageConfirmPopup::Init(AtlasType atlasType, std::string imagePath,
                             std::function<void(bool)> _onAction, bool isYesNo, bool isBgExit) {
  SetPicture(atlasType, std::move(imagePath));
  if (AtlasImage* frame = m_frame.get()) frame->object().set_active(false);
  Finish(std::move(_onAction), isYesNo, isBgExit);
}

void ImageConfirmPopup::Init(AtlasType imageAtlas, std::string imagePath, AtlasType frameAtlas,
                             std::string framePath, std::function<void(bool)> _onAction,
                             bool isYesNo, bool isBgExit) {
  SetPicture(imageAtlas, std::move(imagePath));
  if (AtlasImage* frame = m_frame.get()) {
    // Undoes the hiding done by the overload without a frame, so the two can follow each other on
    // one box in either order.
    frame->object().set_active(true);
    frame->SetImage(frameAtlas, std::move(framePath));
  }
  Finish(std::move(_onAction), isYesNo, isBgExit);
}

void ImageConfirmPopup::SetPicture(AtlasType atlasType, std::string imagePath) {
  AtlasImage* image = m_image.get();
  if (!image) return;
  image->SetImage(atlasType, std::move(imagePath));
  // The native size has to be set before size_delta is read, since the factor is worked out from
  // the picture's own size and not from the size the template gave it.
  image->SetNativeSize();
  float s = FitScale(engine::ui::rect_of(image->object()).size_delta, m_imageLimitSize);
  // Written on each call, even when the factor is 1, so a small picture does not inherit the
  // reduction of a larger one shown before it.
  image->transform().set_local_scale({s, s, 1});
}

void ImageConfirmPopup::Finish(std::function<void(bool)> _onAction, bool isYesNo, bool isBgExit) {
  // Uses FillTexts and not ConfirmPopup::Init, so the message keeps the size it has in the scroll
  // view and m_Dot, which the template for this box does not set, plays no part. The text keys
  // must already be in the window's parameters.
  FillTexts(std::move(_onAction), isYesNo, isBgExit);
  // The message's size is known once the frame has laid it out.
  m_scrollToTop.start(*this, CoScrollToTop(), "CoScrollToTop");
  PlayUiSound(ButtonSound::Effect_Popup_Open);
}

engine::Sequence ImageConfirmPopup::CoScrollToTop() {
  co_await engine::next_frame();
  if (engine::ui::ScrollRect* scroll = m_scrollRect.get())
    scroll->set_vertical_normalized_position(1);
}

// ---- ConfirmButtonPopup ----
// Each answer is taken from the box before it closes, so an answer that opens the box again keeps
// the new callback.

void ConfirmButtonPopup::InitPopup(std::string confirm, std::string cancel,
                                   std::function<void(bool)> callBack) {
  // Both labels are text keys, not finished texts. A callback left from an earlier use is replaced
  // without being called.
  if (LocalizeString* c = m_confirm.get()) c->SetLocaleKey(std::move(confirm));
  if (LocalizeString* c = m_cancel.get()) c->SetLocaleKey(std::move(cancel));
  m_callBack = std::move(callBack);
}

void ConfirmButtonPopup::OnClickConfirm() {
  // Emptying m_callBack first is what keeps the answer single: if OnExit runs later, it finds
  // nothing to call. The callback runs after the box is hidden, so it may open this box again
  // through InitPopup, and the new callback is not cleared afterwards.
  auto callBack = std::exchange(m_callBack, nullptr);
  GuiBase::OnExit();
  if (callBack) callBack(true);
  PlayUiSound(ButtonSound::Btn_Normal);
}

void ConfirmButtonPopup::OnClickCancel() {
  auto callBack = std::exchange(m_callBack, nullptr);
  GuiBase::OnExit();
  if (callBack) callBack(false);
  PlayUiSound(ButtonSound::Effect_Back);
}

void ConfirmButtonPopup::OnExit() {
  // Covers closing without a button. After a button has answered, m_callBack is empty and only the
  // hiding is left, unless the answer has set a new callback.
  auto callBack = std::exchange(m_callBack, nullptr);
  GuiBase::OnExit();
  if (callBack) callBack(false);
}

// ---- InputConfirmPopup ----

void InputConfirmPopup::InitPopup(std::string title, std::string cancel, std::string confirm,
                                  std::string defaultStr, std::string emptyMessage,
                                  std::function<void(bool, std::string)> callBack) {
  PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (LocalizeString* t = m_title.get()) t->SetLocaleKey(std::move(title));
  if (LocalizeString* c = m_cancel.get()) c->SetLocaleKey(std::move(cancel));
  if (LocalizeString* c = m_confirm.get()) c->SetLocaleKey(std::move(confirm));
  // The placeholder has two cases: a given emptyMessage is a text key, while an empty one is never
  // passed on as a key and sets a custom text instead.
  if (LocalizeString* e = m_empty.get()) {
    if (emptyMessage.empty()) {
      e->SetCustomText("");
    } else {
      e->SetLocaleKey(std::move(emptyMessage));
    }
  }
  // Kept apart from the field because the user can change the field's text, while cancel and the
  // back key must still answer with the starting text.
  m_defaultString = std::move(defaultStr);
  if (engine::ui::InputField* field = m_inputField.get()) field->set_text(m_defaultString);
  m_callBack = std::move(callBack);
}

void InputConfirmPopup::OnClickConfirm() {
  engine::ui::InputField* field = m_inputField.get();
  // The text is read before the box closes and before the callback can refill the field. Without a
  // field the starting text counts as typed, so confirm still has a value to give.
  std::string typed = field ? field->text() : m_defaultString;
  auto callBack = std::exchange(m_callBack, nullptr);
  GuiBase::OnExit();
  if (callBack) callBack(true, std::move(typed));
  PlayUiSound(ButtonSound::Btn_Normal);
}

void InputConfirmPopup::OnClickCancel() {
  auto callBack = std::exchange(m_callBack, nullptr);
  GuiBase::OnExit();
  // The callback takes its string by value, so it receives its own copy. If it opens the box again
  // and InitPopup overwrites m_defaultString, the text it was given does not change.
  if (callBack) callBack(false, m_defaultString);
  PlayUiSound(ButtonSound::Effect_Back);
}

void InputConfirmPopup::OnExit() {
  auto callBack = std::exchange(m_callBack, nullptr);
  GuiBase::OnExit();
  if (callBack) callBack(false, m_defaultString);
}

// ---- ClickMessagePopup ----

void ClickMessagePopup::Initialize(std::string sText, engine::Vec3 vPosition) {
  // Leaves before m_bInitialized is set, so a call with an empty text neither moves nor arms the
  // bubble.
  if (sText.empty()) return;
  if (LocalizeString* t = m_Text.get()) t->SetCustomText(std::move(sText));
  if (engine::ui::RectTransform* frame = m_RectParent.get())
    frame->transform().set_position(vPosition);
  m_bInitialized = true;
}

void ClickMessagePopup::OnExit() {
  // Disarmed before hiding, so on_update does not ask for a second exit while the pointer stays
  // down.
  m_bInitialized = false;
  GuiBase::OnExit();
}

void ClickMessagePopup::on_update() {
  // Checks whether the pointer is down in this frame, not where it is, so the place of the touch
  // does not matter.
  if (m_bInitialized && engine::ui::Input::pointer_held()) OnExit();
}

// ---- LoadingScript ----

void LoadingScript::on_start() { startTime = object().world().time().time(); }

void LoadingScript::on_update() {
  float now = object().world().time().time();
  // The image turns in steps, not smoothly: nothing moves until timeStep seconds have passed since
  // the last step.
  if (now - startTime < timeStep) return;
  if (engine::ui::RectTransform* rt = image.get()) {
    engine::Vec3 e = rt->transform().local_euler_angles();
    rt->transform().set_local_euler_angles({e.x, e.y, e.z + oneStepAngle});
  }
  // Restarts from the current time and does not add timeStep, so a long frame causes one step and
  // no catching up. With a timeStep of 0.1, a pause of 0.5 seconds turns the image once, not five
  // times.
  startTime = now;
}

// ---- Templates ----

namespace PopupTemplates {
namespace {

// The dimming background that closes nothing; the boxes answer only through their buttons.
engine::SceneObject* Dimmer(engine::SceneObject& root) {
  engine::SceneObject* bg = Stretched(root, "Background");
  bg->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  return bg;
}

// Builds the button row shared by the three boxes below and returns the confirm button; the cancel
// button and both labels come back through the pointers, which must not be null. The centres are
// 340 apart and each button is 260 wide, which leaves a gap of 80.
engine::ui::Button* TwoButtons(engine::SceneObject& frame, float y, LocalizeString** confirm,
                               LocalizeString** cancel, engine::ui::Button** cancelButton) {
  engine::ui::Button* ok = ButtonWithLabel(frame, "Confirm", {170, y}, confirm);
  *cancelButton = ButtonWithLabel(frame, "Cancel", {-170, y}, cancel);
  return ok;
}

void BuildImageConfirmPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<ImageConfirmPopup>();
  engine::SceneObject* bg = Dimmer(root);
  // This box adds a button to the background, unlike the other two. OnExitBackground checks the
  // isBgExit value given to Init, so a click is ignored when that is false.
  bg->add_component<engine::ui::Button>()->on_click.add(popup, &ConfirmPopup::OnExitBackground);
  popup->m_background = bg;
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {860, 1100});
  frame->add_component<engine::ui::Image>();
  popup->m_TitleText = Label(*frame, "Title", {0, 470}, {760, 90});
  engine::SceneObject* picture = Child(*frame, "Picture", {0, 180}, {600, 400});
  picture->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_image = picture->add_component<AtlasImage>();
  engine::SceneObject* pictureFrame = Child(*frame, "PictureFrame", {0, 180}, {620, 420});
  pictureFrame->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_frame = pictureFrame->add_component<AtlasImage>();
  // Equal to the size of the picture object above; SetPicture later replaces that size with the
  // native one and uses this limit to scale it.
  popup->m_imageLimitSize = {600, 400};
  engine::SceneObject* view = Child(*frame, "Scroll", {0, -150}, {700, 200});
  auto* scroll = view->add_component<engine::ui::ScrollRect>();
  popup->m_ConfirmMessage = Label(*view, "Message", {0, 0}, {700, 200});
  // The label's own rectangle is the scrolled content, so CoScrollToTop acts directly on the
  // message.
  scroll->content = &engine::ui::rect_of(popup->m_ConfirmMessage->object());
  popup->m_scrollRect = scroll;
  LocalizeString* confirm = nullptr;
  LocalizeString* cancel = nullptr;
  engine::ui::Button* cancelButton = nullptr;
  TwoButtons(*frame, -440, &confirm, &cancel, &cancelButton)
      ->on_click.add(popup, &ConfirmPopup::OnConfirm);
  // The handlers are those of ConfirmPopup, so the picture box takes over its answers and its
  // single use of the callback without code of its own.
  cancelButton->on_click.add(popup, &ConfirmPopup::OnCancel);
  popup->m_ConfirmBtnText = confirm;
  popup->m_CancelBtnText = cancel;
  popup->m_ButtonCancel = cancelButton;
}

void BuildConfirmButtonPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<ConfirmButtonPopup>();
  popup->m_background = Dimmer(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {760, 360});
  frame->add_component<engine::ui::Image>();
  LocalizeString* confirm = nullptr;
  LocalizeString* cancel = nullptr;
  engine::ui::Button* cancelButton = nullptr;
  TwoButtons(*frame, -80, &confirm, &cancel, &cancelButton)
      ->on_click.add(popup, &ConfirmButtonPopup::OnClickConfirm);
  cancelButton->on_click.add(popup, &ConfirmButtonPopup::OnClickCancel);
  popup->m_confirm = confirm;
  popup->m_cancel = cancel;
}

void BuildInputConfirmPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<InputConfirmPopup>();
  popup->m_background = Dimmer(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {760, 520});
  frame->add_component<engine::ui::Image>();
  popup->m_title = Label(*frame, "Title", {0, 190}, {660, 80});
  engine::ui::InputField* field = InputBox(*frame, "Input", {0, 40}, {600, 100});
  popup->m_empty = Label(field->object(), "Placeholder", {0, 0}, {580, 80});
  // Label puts the Text and the LocalizeString on one object, so the text that InitPopup sets
  // through m_empty is the one the field uses as its placeholder.
  field->placeholder = popup->m_empty->object().get_component<engine::ui::Text>();
  popup->m_inputField = field;
  LocalizeString* confirm = nullptr;
  LocalizeString* cancel = nullptr;
  engine::ui::Button* cancelButton = nullptr;
  TwoButtons(*frame, -170, &confirm, &cancel, &cancelButton)
      ->on_click.add(popup, &InputConfirmPopup::OnClickConfirm);
  cancelButton->on_click.add(popup, &InputConfirmPopup::OnClickCancel);
  popup->m_confirm = confirm;
  popup->m_cancel = cancel;
}

// The bubble takes no touch itself: any touch anywhere closes it.
template <class T>
void BuildBubble(engine::SceneObject& root, engine::ui::Vec2 size) {
  // T must have m_RectParent and m_Text, as ClickMessagePopup and the types derived from it do.
  // The root fills its parent, and only the frame inside it is moved by Initialize.
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<T>();
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, size);
  frame->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_RectParent = &engine::ui::rect_of(*frame);
  // The text is 20 smaller than the frame in both directions: a 360x100 bubble gets a 340x80 text.
  popup->m_Text = Label(*frame, "Text", {0, 0}, {size.x - 20, size.y - 20});
}

}  // namespace

// Called at the end of RegisterCommonPopups. A new box needs both entries here: its template under
// a name and its window type.
void RegisterAnswerPopups() {
  engine::TemplateRegistry::add("UI/Popup/ImageConfirmPopup", BuildImageConfirmPopup);
  engine::TemplateRegistry::add("UI/Popup/ConfirmButtonPopup", BuildConfirmButtonPopup);
  engine::TemplateRegistry::add("UI/Popup/InputConfirmPopup", BuildInputConfirmPopup);
  engine::TemplateRegistry::add("UI/Popup/ClickMessagePopup", [](engine::SceneObject& root) {
    BuildBubble<ClickMessagePopup>(root, {360, 100});
  });
  // Three lines of a unit's battle totals.
  engine::TemplateRegistry::add("UI/Popup/ClickMessagePopup_GuildWarScore",
                                [](engine::SceneObject& root) {
                                  BuildBubble<ClickMessagePopup_GuildWarScore>(root, {420, 200});
                                });
  GuiManager::RegisterWindow<ImageConfirmPopup>();
  GuiManager::RegisterWindow<ConfirmButtonPopup>();
  GuiManager::RegisterWindow<InputConfirmPopup>();
  GuiManager::RegisterWindow<ClickMessagePopup>();
  GuiManager::RegisterWindow<ClickMessagePopup_GuildWarScore>();
}

}  // namespace PopupTemplates
