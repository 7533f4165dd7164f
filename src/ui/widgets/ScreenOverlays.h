#pragma once
// Screen-wide overlays that are not windows: the touch effect, a small particle effect played
// wherever the player touches the screen; the world notice, a ticker scrolling the chat server's
// announcements across the top of the screen (operator notices before player events); and the
// letter box, which widens the border bars once when it starts. A scene shows them on a canvas of
// their own (ScreenOverlays::Build).

#include <deque>
#include <functional>
#include <string>

#include "battle/skills/fx/ParticleBase.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/LocalizeString.h"

class TouchEffectWindow : public engine::Component {
 public:
  static inline bool m_isTouchView = true;
  // Raised on each shown touch: its screen position, and its point in the overlay (z 0).
  static inline engine::Signal<engine::Vec3> OnTouchWorldPositionEvent;
  static inline engine::Signal<engine::Vec3> OnTouchLocalPositionEvent;

  engine::Ref<ParticleBase> m_cParticle;
  engine::Ref<engine::ui::RectTransform> m_rectTransform;  // the holder moved to the touch
  engine::Ref<engine::ui::RectTransform> m_curTransform;
  engine::Ref<engine::ui::Camera> m_cCurCam;
  engine::ui::Vec2 m_localCursor;

  static void SetTouchView(bool enable) { m_isTouchView = enable; }
  // The handler of the touch-effect option's change (start-up connects it).
  static void HandlerTouchEffectView(bool isValue) { SetTouchView(isValue); }

 protected:
  void on_create() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;
};

class WorldNoticeWindow : public engine::Component {
 public:
  struct WorldNotice {
    float speed = 0;
    std::string text;
    bool ignorecontidion = false;
  };

  // The lucky-draw notice's text key and the operator notice's frame.
  static constexpr const char* kSummonNoticeKey = "ui_locailze_Scroll_Notice_Summon";
  static constexpr float kSummonNoticeSpeed = 200.0f;
  static constexpr float kAdminNoticeSpeed = 100.0f;

  static inline std::deque<WorldNotice> qUserNoticeList;
  static inline std::deque<WorldNotice> qAdminNoticeList;
  // Whether a load is running now (start-up installs the load-task manager's flag); none: no.
  static inline engine::Hook<bool()> IsLoadRunning{"WorldNoticeWindow::IsLoadRunning"};
  // The windows over which player notices hide (the gacha result and photo camera popups).
  static inline std::vector<std::string> HidingWindows = {"GachaResultPopup", "PhotoCameraPopup"};

  engine::Ref<engine::SceneObject> m_Parent;
  engine::Ref<engine::ui::RectTransform> m_Mask;
  engine::Ref<LocalizeString> m_Desc;
  engine::Ref<engine::ui::RectTransform> m_DescRectTransform;

  static void InitNotice(std::string desc, float fFlowSpeed, bool bIgnoreCondition,
                         bool bIsAdminNotice);
  static void ClearNotice();
  // A player's lucky draw: the nickname is another player's text, so its markup is escaped before
  // it goes into the rich text.
  static void InitLuckyDrawNotice(const std::string& nickname, const std::string& gradeColorHex,
                                  const std::string& gradeName, const std::string& heroName);
  // An operator notice, in yellow bold, shown whatever screen is open.
  static void InitAdminNotice(const std::string& text);
  // True when the bar may be visible now.
  bool IsNotViewCondition(bool bIgnore) const;

 protected:
  void on_create() override;
  void on_destroy() override { ClearNotice(); }

 private:
  engine::Sequence CoTicker();
};

// The four border bars around the design area, widened once at start by -defailtWiden.
class LetterBox : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> left, right, top, bottom;
  float defailtWiden = -100.0f;

 protected:
  void on_start() override;
};

namespace ScreenOverlays {

// The canvas's name and its place above the window layers' canvases.
inline constexpr const char* kCanvasName = "ScreenOverlay";
inline constexpr int kSortingOrder = 3;

struct Overlays {
  engine::SceneObject* root = nullptr;  // the canvas
  TouchEffectWindow* touch = nullptr;
  WorldNoticeWindow* notice = nullptr;
  LetterBox* letterBox = nullptr;
};

// Builds the overlays of a scene under a canvas of their own in the world's active scene, drawn
// over every window and taking no touch: the touch effect over the whole screen with its
// particle, the world notice's bar at the top (its mask and its text, which takes its text's
// width), and the letter box with its four bars on the screen's edges, each as thin as nothing
// until the box widens it. The canvas is made inactive: the scene shows it when its set-up is
// done.
Overlays Build(engine::World& world);

}  // namespace ScreenOverlays
