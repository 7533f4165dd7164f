#pragma once
// The developer console on screen: a command line, a paged log of results and a floating button
// at the right edge of the screen that opens it. Only administrator accounts see the button or
// can open the console (the back-quote key toggles it, except over the chat window); typed lines
// go to ConsoleCheatManager, whose result texts are appended to the log with their time. Under the
// log the panel shows the scene log (LogScript), which gets a line each time the scene changes.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

class LocalizeString;
class LogScript;

// The floating button: it stays at the right edge, dragged up and down along it; a click while a
// drag is under way opens nothing, and a new press starts without the last drag. It starts at the
// bottom of the edge, clear of the close buttons in the windows' top corners and of the lobby's
// bottom row.
class CheatMoveButton : public engine::Component,
                        public engine::ui::PointerDownHandler,
                        public engine::ui::PointerClickHandler,
                        public engine::ui::PointerDragHandler,
                        public engine::ui::PointerUpHandler {
 public:
  engine::Ref<engine::ui::RectTransform> _transform;
  engine::Ref<engine::ui::RectTransform> _canvasTransform;
  bool m_bIsDrag = false;
  std::function<void()> OnClickEvent;

  void on_pointer_down(engine::ui::Vec2) override;
  void on_pointer_click(engine::ui::Vec2) override;
  void on_drag(const engine::ui::PointerEvent& e) override;
  void on_pointer_up(engine::ui::Vec2) override { m_releasePending = true; }
  void on_update() override;

 private:
  bool m_releasePending = false;
  bool m_bPlaced = false;  // put at its start once the canvas has its size
};

class CheatKeyWindow : public engine::Component {
 public:
  // A page holds fewer than this many characters.
  static constexpr size_t kPageLimit = 15000;

  engine::Ref<engine::ui::InputField> m_InputField;
  engine::Ref<engine::SceneObject> m_WindowParent;
  engine::Ref<CheatMoveButton> m_ButtonParent;
  std::vector<engine::Ref<LocalizeString>> m_liCheatString;  // one label per page, newest last
  engine::Ref<engine::ui::ScrollRect> m_ScrollRect;
  engine::Ref<LogScript> m_SceneLog;
  int32_t m_nCount = 0;

  // Builds the console on the top-most canvas of the window manager (once; start-up calls it).
  static CheatKeyWindow* Install();
  static void Uninstall();

  void InitializePopup();
  void OnExit();
  bool IsAdminNotExit();
  void OnConfirm();
  void HandleSubmitMessage(const std::string& msg);
  void HandlerResultCheat(const std::string& result);
  void HandlerLoginSuccessChecker();
  bool IsOpen() const;
  // The pages' texts, oldest first.
  std::vector<std::string> Pages() const;

  void on_enable() override;
  void on_disable() override;
  void on_update() override;

 private:
  // The scene log's line when the scene's name differs from the one it logged last.
  void LogSceneChange();

  bool m_bWatchKeys = false;
  bool m_bScrollPending = false;
  std::string m_loggedScene;
};
