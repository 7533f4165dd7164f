/*
 * Builds the console's widgets in code, opens and closes its panel, and carries typed lines to
 * ConsoleCheatManager and result texts back to the log pages. Install fills in the window's
 * references while the console object is inactive and activates it last, because on_enable uses
 * them. The administrator flag is read again whenever the panel is opened or a line is sent, so a
 * change of account takes effect without reinstalling. The per-frame update handles what is left
 * over: the scene log, a postponed scroll and the toggle key.
 */
#include "screens/devtools/CheatKeyWindow.h"

#include <algorithm>

#include "account/AccountManager.h"
#include "core/Debug.h"
#include "core/TimeManager.h"
#include "engine/base/device_clock.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/devtools/DebugDisplay.h"
#include "screens/devtools/LogScript.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace {

constexpr engine::ui::Vec2 kButtonSize{120, 120};

// The one installed console: Install returns its window instead of building a second one, and
// Uninstall resets it.
engine::Ref<engine::SceneObject> g_console;

// Pads each part to two digits, so 9, 5 and 7 become "09:05:07".
std::string Clock(engine::DateTime t) {
  auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
  return two(t.hour()) + ":" + two(t.minute()) + ":" + two(t.second());
}

bool IsAdmin() { return AccountManager::Instance()->GetUserData().admin; }

}  // namespace

// ---- CheatMoveButton ----

void CheatMoveButton::on_pointer_down(engine::ui::Vec2) {
  // The drag before ended with its release: a press in the same frame is a press of its own.
  m_bIsDrag = false;
  // Left set, it would make the next on_update clear m_bIsDrag in the middle of the new drag.
  m_releasePending = false;
}

void CheatMoveButton::on_pointer_click(engine::ui::Vec2) {
  // A release leaves m_bIsDrag set until the next on_update, so a click that comes with the
  // release of a drag still finds it set and is dropped.
  if (m_bIsDrag) return;
  if (OnClickEvent) OnClickEvent();
}

void CheatMoveButton::on_drag(const engine::ui::PointerEvent& e) {
  engine::ui::RectTransform* button = _transform.get();
  engine::ui::RectTransform* canvas = _canvasTransform.get();
  if (!button || !canvas || !e.dragging) return;
  m_bIsDrag = true;
  const engine::ui::Rect area = canvas->world_rect();
  const float canvasW = canvas->rect().width, canvasH = canvas->rect().height;
  // Turns the pointer's height into a fraction of the canvas, then into units below its top edge.
  // On a canvas 1000 high, a pointer at 750 gives 0.75 and a y of 750 - 1000 = -250. The range is
  // not limited here; on_update does that once the drag is over.
  const float viewportY = area.height > 0 ? (e.position.y - area.y) / area.height : 0.f;
  button->anchored_position = {canvasW - button->size_delta.x, viewportY * canvasH - canvasH};
}

void CheatMoveButton::on_update() {
  // The drag ends here and not in on_pointer_up, which leaves the click handler time to see it.
  if (m_releasePending) {
    m_releasePending = false;
    m_bIsDrag = false;
  }
  if (m_bIsDrag) return;
  engine::ui::RectTransform* button = _transform.get();
  engine::ui::RectTransform* canvas = _canvasTransform.get();
  if (!button || !canvas) return;
  const float canvasW = canvas->rect().width, canvasH = canvas->rect().height;
  // The lowest y that keeps the whole button visible, given its pivot at the top: a button 120
  // high on a canvas 1600 high may go down to -1480.
  const float low = button->size_delta.y - canvasH;
  // Waits for a canvas with a height. Placing the button earlier would compute the bottom from
  // zero and then never correct it, as this runs once.
  if (!m_bPlaced && canvasH > 0) {
    m_bPlaced = true;
    button->anchored_position.y = low;
  }
  float y = button->anchored_position.y;
  if (y >= 0)
    y = 0;
  else if (y <= low)
    y = low;
  // The x is set again on each update without a drag, so the button keeps to the right edge when
  // the canvas changes its width.
  button->anchored_position = {canvasW - button->size_delta.x, y};
}

// ---- CheatKeyWindow ----

CheatKeyWindow* CheatKeyWindow::Install() {
  if (engine::SceneObject* existing = g_console.get())
    return existing->get_component<CheatKeyWindow>();
  engine::ui::Canvas* canvas = GuiManager::Instance()->TopMostCanvas();
  if (!canvas) return nullptr;
  engine::SceneObject& root = canvas->object();
  engine::SceneObject* console = PopupTemplates::Stretched(root, "CheatKeyWindow");
  // Kept inactive until all references are set; see the activation at the end.
  console->set_active(false);
  auto* window = console->add_component<CheatKeyWindow>();

  engine::SceneObject* panel = PopupTemplates::Stretched(*console, "Window");
  panel->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.7f};
  window->m_WindowParent = panel;
  window->m_InputField = PopupTemplates::InputBox(*panel, "Input", {0, -600}, {1400, 110});
  window->m_ScrollRect = PopupTemplates::ScrollView(*panel, "Log", {0, 80}, {1400, 1200});
  engine::ui::RectTransform* content = window->m_ScrollRect.get()->content.get();
  LocalizeString* page =
      PopupTemplates::Label(content->object(), "Page0", {700, -600}, {1400, 1200});
  window->m_liCheatString.push_back(page);
  PopupTemplates::ButtonWithLabel(*panel, "Close", {760, 700}, window, &CheatKeyWindow::OnExit);
  // The scene log under the command line: its scroll view shown with the panel.
  engine::ui::ScrollRect* sceneView =
      PopupTemplates::ScrollView(*panel, "SceneLog", {0, -780}, {1400, 200});
  // A plain text (no localized label, which would put its own text back when shown again).
  engine::SceneObject* sceneText =
      PopupTemplates::Child(sceneView->content.get()->object(), "Text", {700, -100}, {1400, 200});
  auto* sceneLog = console->add_component<LogScript>();
  sceneLog->scrollLog = &sceneView->object();
  sceneLog->logView = sceneText;
  // Lines logged before its start are kept: the text is taken now, as its start takes it.
  sceneLog->logText = sceneText->add_component<engine::ui::Text>();
  sceneLog->isShowing = true;
  window->m_SceneLog = sceneLog;

  engine::SceneObject* buttonObj = engine::create_object("CheatButton", console);
  buttonObj->add_component<engine::ui::Image>();
  engine::ui::RectTransform& brt = engine::ui::rect_of(*buttonObj);
  // CheatMoveButton's arithmetic relies on this top-left anchor and pivot: x counts from the left
  // edge, and y is zero at the top and negative below it.
  brt.anchor_min = brt.anchor_max = brt.pivot = {0, 1};
  brt.size_delta = kButtonSize;
  auto* button = buttonObj->add_component<CheatMoveButton>();
  button->_transform = &brt;
  button->_canvasTransform = &engine::ui::rect_of(root);
  window->m_ButtonParent = button;

  // Creation: the last page label is the current page, cleared; the button opens the console;
  // the line's end of editing may send it.
  window->m_nCount = static_cast<int32_t>(window->m_liCheatString.size()) - 1;
  window->m_liCheatString.back().get()->SetCustomText("");
  // The callbacks here and below keep a bare window pointer. The button and the input box both sit
  // under the console object, so they go when the window goes.
  button->OnClickEvent = [window] { window->InitializePopup(); };
  window->m_InputField.get()->on_end_edit.add(
      [window](const std::string& msg) { window->HandleSubmitMessage(msg); });
  // The debug overlay comes with the console, whose debug command chooses its mode; its backdrop
  // lies on the console's canvas, under the console, and lets taps through to the game.
  engine::SceneObject* backdrop = PopupTemplates::Stretched(root, "DebugBackdrop");
  backdrop->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.5f};
  backdrop->add_component<engine::ui::CanvasGroup>()->blocks_raycasts = false;
  backdrop->set_active(false);
  backdrop->set_first_sibling();
  DebugDisplay* overlay = DebugDisplay::Instance();
  overlay->isEnable = true;
  overlay->m_Background = backdrop;
  g_console = console;
  // Runs on_enable, which needs the panel and the button references set above.
  console->set_active(true);
  return window;
}

void CheatKeyWindow::Uninstall() {
  if (engine::SceneObject* console = g_console.get()) engine::destroy(console);
  g_console = nullptr;
  if (DebugDisplay* overlay = DebugDisplay::ExistingInstance()) {
    // The backdrop is a sibling of the console, not its child, so destroying the console does not
    // remove it.
    if (engine::SceneObject* backdrop = overlay->m_Background.get()) engine::destroy(backdrop);
    overlay->isEnable = false;
    overlay->m_Background = nullptr;
  }
}

bool CheatKeyWindow::IsOpen() const {
  const engine::SceneObject* panel = m_WindowParent.get();
  return panel && panel->active_self();
}

void CheatKeyWindow::InitializePopup() {
  if (!IsAdmin()) return;
  if (engine::SceneObject* panel = m_WindowParent.get()) panel->set_active(true);
  if (engine::ui::InputField* field = m_InputField.get()) field->focused = true;
}

void CheatKeyWindow::OnExit() {
  if (engine::SceneObject* panel = m_WindowParent.get()) panel->set_active(false);
}

// Checks and acts: for an account that is no administrator it also closes the panel, so callers
// only need to return on false.
bool CheatKeyWindow::IsAdminNotExit() {
  const bool admin = IsAdmin();
  if (!admin) OnExit();
  return admin;
}

void CheatKeyWindow::OnConfirm() {
  engine::ui::InputField* field = m_InputField.get();
  if (!field || !IsAdminNotExit()) return;
  const std::string line = field->text();
  // A blank line returns before the box is emptied and sends nothing. This also makes a second
  // OnConfirm for the same line harmless, as the first has already cleared the text.
  if (line.find_first_not_of(' ') == std::string::npos) return;
  field->set_text("");
  ConsoleCheatManager::Instance()->Send_ConsoleCheat(line);
}

// The end of editing alone does not send, since losing the focus may end it too: Enter must have
// gone down in this frame or the touch keyboard must report that it is done. The argument is
// ignored because OnConfirm reads the box itself.
void CheatKeyWindow::HandleSubmitMessage(const std::string&) {
  using engine::ui::Input;
  using engine::ui::Key;
  if (Input::key_down(Key::Return) || Input::key_down(Key::KeypadEnter)) OnConfirm();
  const engine::ui::TouchKeyboard* keyboard = Input::touch_keyboard();
  if (keyboard && keyboard->status == engine::ui::KeyboardStatus::Done) OnConfirm();
}

void CheatKeyWindow::HandlerResultCheat(const std::string& result) {
  if (!GuiManager::IsQuitting()) GuiManager::Instance()->ShowToastMessage(result, 1.0f);
  LocalizeString* page = m_liCheatString.empty() ? nullptr : m_liCheatString.back().get();
  if (!page) return;
  const std::string current = page->GetText();
  std::string content =
      current + Clock(TimeManager::Instance()->GetServerNow()) + " - " + result + "\n";
  // The line that would reach the limit moves whole to the new page, and the old page keeps its
  // text without it: 14,990 bytes plus a line of 30 starts a new page.
  if (content.size() >= kPageLimit) {
    // A new page, its first line in the device's time.
    content = Clock(engine::DeviceClock::local_now()) + " - " + result + "\n";
    // The new page joins the previous one under the same parent, so both scroll in the same view.
    engine::SceneObject& parent = *page->object().parent();
    const std::string name = "Page" + std::to_string(m_liCheatString.size());
    page = PopupTemplates::Label(parent, name.c_str(), {700, -600}, {1400, 1200});
    m_liCheatString.push_back(page);
    m_nCount = static_cast<int32_t>(m_liCheatString.size()) - 1;
  }
  page->SetCustomText(std::move(content));
  if (engine::ui::InputField* field = m_InputField.get()) field->focused = true;
  // The next on_update moves the view to the end, once, however many results arrive in a frame.
  m_bScrollPending = true;
}

// Runs on each account change. The key watch is only switched on here; for an account that later
// loses its rights, the check in on_update closes the panel, and on_disable ends the watch.
void CheatKeyWindow::HandlerLoginSuccessChecker() {
  const bool admin = IsAdmin();
  if (CheatMoveButton* button = m_ButtonParent.get()) button->object().set_active(admin);
  if (admin) m_bWatchKeys = true;
}

std::vector<std::string> CheatKeyWindow::Pages() const {
  std::vector<std::string> out;
  for (const auto& p : m_liCheatString)
    if (const LocalizeString* label = p.get()) out.push_back(label->GetText());
  return out;
}

void CheatKeyWindow::on_enable() {
  // Starts from a closed panel and a hidden button; the account check at the end shows the button
  // again for an administrator.
  OnExit();
  if (CheatMoveButton* button = m_ButtonParent.get()) button->object().set_active(false);
  ConsoleCheatManager::OnCallReturnMessage.remove(this, &CheatKeyWindow::HandlerResultCheat);
  ConsoleCheatManager::OnCallReturnMessage.add(this, &CheatKeyWindow::HandlerResultCheat);
  AccountManager::OnChangeUserInfo.remove(this, &CheatKeyWindow::HandlerLoginSuccessChecker);
  AccountManager::OnChangeUserInfo.add(this, &CheatKeyWindow::HandlerLoginSuccessChecker);
  ConsoleCheatManager::Instance()->SetCheatKeyWindow(this);
  // An account already logged in counts as an account change.
  HandlerLoginSuccessChecker();
}

void CheatKeyWindow::on_disable() {
  ConsoleCheatManager::OnCallReturnMessage.remove(this, &CheatKeyWindow::HandlerResultCheat);
  AccountManager::OnChangeUserInfo.remove(this, &CheatKeyWindow::HandlerLoginSuccessChecker);
  m_bWatchKeys = false;
  ConsoleCheatManager::Instance()->SetCheatKeyWindow(nullptr);
}

void CheatKeyWindow::LogSceneChange() {
  LogScript* log = m_SceneLog.get();
  // Without the scene name hook no scene lines are written.
  if (!log || !ConsoleCheatHooks::SceneName) return;
  std::string scene = ConsoleCheatHooks::SceneName();
  // The name is polled each frame, so only a difference is logged. The remembered name starts
  // empty, which makes the first named scene count as a change.
  if (scene == m_loggedScene) return;
  log->Log("scene", scene);
  // A normal record too, which the debug overlay's Normal mode shows.
  Debug::Log("[scene]: " + scene);
  m_loggedScene = std::move(scene);
}

void CheatKeyWindow::on_update() {
  // Stands before the checks below, so scene changes are recorded whatever the account is.
  LogSceneChange();
  if (m_bScrollPending) {
    m_bScrollPending = false;
    if (engine::ui::ScrollRect* view = m_ScrollRect.get())
      view->set_vertical_normalized_position(0);
  }
  if (!m_bWatchKeys) return;
  // Comes before the key test, so that a back-quote typed into the chat does not toggle the
  // console.
  if (GuiManager::Instance()->GetCurrentGUIName() == "ChatMainWindow") return;
  // Tested before the key, so an open panel closes as soon as the rights are gone and not only at
  // the next key press.
  if (!IsAdminNotExit()) return;
  if (!engine::ui::Input::key_down(engine::ui::Key::BackQuote)) return;
  if (IsOpen())
    OnExit();
  else
    InitializePopup();
}
