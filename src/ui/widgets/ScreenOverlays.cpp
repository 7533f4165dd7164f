/*
 * Runs the screen-wide overlays and builds them in code. The touch effect moves a holder to the
 * pressed point, restarts its particle there and raises two static signals. Notices go into two
 * static queues, filled from anywhere, which a coroutine empties one at a time by scrolling each
 * text through a mask. The letter box pushes its bars outward once and removes itself. Build puts
 * all three under an inactive canvas, and their hooks rely on the references set during that
 * build.
 */
#include "ui/widgets/ScreenOverlays.h"

#include "core/Localize.h"
#include "core/Utils_Transform.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "model/DataStorage/Option_Game.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

// ---- Touch effect ----

void TouchEffectWindow::on_create() { m_isTouchView = DataStorage::Option_Game::LoadTouchEffect(); }

void TouchEffectWindow::on_start() {
  m_curTransform = &engine::ui::rect_of(object());
  // The window manager's camera when it is up already: the start-up scene's overlay starts
  // before any manager and makes none.
  if (GuiManager* gui = engine::find_object_of_type<GuiManager>(true))
    m_cCurCam = gui->TopMostCamera();
  if (ParticleBase* p = m_cParticle.get()) p->StopParticle();
}

// The signals are static, so this drops every listener, whichever object connected it; a listener
// has to connect again to hear a later window.
void TouchEffectWindow::on_destroy() {
  OnTouchWorldPositionEvent.clear();
  OnTouchLocalPositionEvent.clear();
}

void TouchEffectWindow::on_update() {
  ParticleBase* particle = m_cParticle.get();
  if (!m_isTouchView) {
    if (particle && particle->object().active_self()) particle->object().set_active(false);
    return;
  }
  if (!engine::ui::Input::pointer_down()) return;
  engine::ui::RectTransform* own = m_curTransform.get();
  if (!own) return;
  const engine::ui::Vec2 screen = engine::ui::Input::pointer_position();
  m_localCursor = own->screen_to_local(screen);
  // Turning the option off deactivated the particle, so the first touch after it is on again must
  // wake it. The holder is moved before the particle starts, or the effect would begin at the
  // previous touch.
  if (particle && !particle->object().active_self()) particle->object().set_active(true);
  // The holder's rectangle is what places it on the canvas; its transform keeps the point at z 0.
  if (engine::ui::RectTransform* holder = m_rectTransform.get()) {
    holder->set_local_position(m_localCursor);
    holder->object().transform().set_local_position({m_localCursor.x, m_localCursor.y, 0});
  }
  if (particle) particle->InitParticleForUI(nullptr, 1.0f);
  OnTouchWorldPositionEvent.raise({screen.x, screen.y, 0});
  OnTouchLocalPositionEvent.raise({m_localCursor.x, m_localCursor.y, 0});
}

// ---- World notice ----

void WorldNoticeWindow::InitNotice(std::string desc, float fFlowSpeed, bool bIgnoreCondition,
                                   bool bIsAdminNotice) {
  (bIsAdminNotice ? qAdminNoticeList : qUserNoticeList)
      .push_back({fFlowSpeed, std::move(desc), bIgnoreCondition});
}

void WorldNoticeWindow::ClearNotice() {
  qUserNoticeList.clear();
  qAdminNoticeList.clear();
}

void WorldNoticeWindow::InitLuckyDrawNotice(const std::string& nickname,
                                            const std::string& gradeColorHex,
                                            const std::string& gradeName,
                                            const std::string& heroName) {
  // The colour is passed without its sign, so FFAA00 goes in as #FFAA00. The values must keep the
  // order the localized text expects.
  InitNotice(Localize::TextOrKey(kSummonNoticeKey, {RichText::Escape(nickname), "#" + gradeColorHex,
                                                    gradeName, heroName}),
             kSummonNoticeSpeed, false, false);
}

void WorldNoticeWindow::InitAdminNotice(const std::string& text) {
  // The text is not escaped, so markup inside it takes effect too.
  InitNotice("<color=yellow><b>" + text + "</b></color>", kAdminNoticeSpeed, true, true);
}

bool WorldNoticeWindow::IsNotViewCondition(bool bIgnore) const {
  if (bIgnore) return true;
  const engine::Scene* scene = object().world().active_scene();
  if (scene && scene->name() == "Battle") return false;
  // The hook is tested before it is called, because it may not be installed; that counts as no
  // load running.
  if (IsLoadRunning && IsLoadRunning()) return false;
  if (!DataStorage::Option_Game::LoadGachaNotice()) return false;
  if (!GuiManager::IsQuitting()) {
    for (const std::string& key : HidingWindows) {
      if (GuiManager::Instance()->IsShowExistGUI(key)) return false;
    }
  }
  return true;
}

void WorldNoticeWindow::on_create() {
  if (!m_DescRectTransform && m_Desc) m_DescRectTransform = &engine::ui::rect_of(m_Desc->object());
  start(CoTicker(), "CoTicker");
}

// Shows one notice at a time for as long as the window lives. A text starts at the mask's width
// and leaves at minus its own width: with a 1080 mask and a 600 wide text it travels 1680 units,
// 8.4 seconds at speed 200 and 16.8 at 100.
engine::Sequence WorldNoticeWindow::CoTicker() {
  co_await engine::next_frame();
  for (;;) {
    if (qAdminNoticeList.empty() && qUserNoticeList.empty()) {
      if (engine::SceneObject* bar = m_Parent.get()) bar->set_active(false);
      // The idle branch must wait too, or the loop would spin without ever giving the frame back.
      co_await engine::next_frame();
      continue;
    }
    if (engine::SceneObject* bar = m_Parent.get()) bar->set_active(true);
    // Operator notices go first, but one arriving now waits until the running text has left. The
    // reference keeps the choice, so the later pop hits the queue the notice came from.
    std::deque<WorldNotice>& queue = qAdminNoticeList.empty() ? qUserNoticeList : qAdminNoticeList;
    // A copy, because ClearNotice may empty the queue while the text is scrolling.
    const WorldNotice notice = queue.front();
    if (LocalizeString* desc = m_Desc.get()) desc->SetCustomText(notice.text);
    engine::ui::RectTransform* text = m_DescRectTransform.get();
    engine::ui::RectTransform* mask = m_Mask.get();
    if (text && mask) {
      text->anchored_position = {mask->rect().width, 0};
      while (text && mask &&
             text->anchored_position.x > mask->anchored_position.x - text->rect().width) {
        text->anchored_position.x -= notice.speed * object().world().time().delta();
        // Checked on every frame, so the bar can vanish and return in mid-text. The text moves on
        // while hidden, and a notice may pass unseen.
        if (engine::SceneObject* bar = m_Parent.get())
          bar->set_active(IsNotViewCondition(notice.ignorecontidion));
        co_await engine::next_frame();
        // Read again after each wait, since either object may have been destroyed meanwhile.
        text = m_DescRectTransform.get();
        mask = m_Mask.get();
      }
    }
    // Empty here when ClearNotice ran during the scroll; popping an empty deque is undefined.
    if (!queue.empty()) queue.pop_front();
    co_await engine::next_frame();
  }
}

// ---- Letter box ----

void LetterBox::on_start() {
  // Every outer edge moves out by -defailtWiden: the left and bottom offsets become defailtWiden,
  // the right and top offsets -defailtWiden (the insets below are their negations).
  if (engine::ui::RectTransform* l = left.get()) Utils::SetLeft(*l, defailtWiden);
  // With the default of -100, a bar built 0 wide on the right edge ends up 100 wide, all of it
  // beyond the edge.
  if (engine::ui::RectTransform* r = right.get()) Utils::SetRight(*r, defailtWiden);
  if (engine::ui::RectTransform* t = top.get()) Utils::SetTop(*t, defailtWiden);
  if (engine::ui::RectTransform* b = bottom.get()) Utils::SetBottom(*b, defailtWiden);
  // Only the component goes; the bars keep their new offsets.
  engine::destroy(this);
}

// ---- The overlays of a scene ----

namespace ScreenOverlays {

namespace {

using engine::ui::Vec2;

// A bar of the letter box on one edge of the screen: anchored along the edge, no thicker than
// nothing until the box pushes its outer edge out.
engine::ui::RectTransform* EdgeBar(engine::SceneObject& parent, const char* name, Vec2 anchorMin,
                                   Vec2 anchorMax) {
  engine::SceneObject* bar = engine::create_object(name, &parent);
  engine::ui::RectTransform& rt = engine::ui::rect_of(*bar);
  rt.anchor_min = anchorMin;
  rt.anchor_max = anchorMax;
  rt.pivot = {0.5f, 0.5f};
  // The two anchors share one coordinate across the edge, so zero offsets make the bar 0 thick
  // there and as long as its parent along it.
  rt.set_offset_min({0, 0});
  rt.set_offset_max({0, 0});
  bar->add_component<engine::ui::Image>()->color = {0, 0, 0, 1};
  return &rt;
}

TouchEffectWindow* BuildTouchEffect(engine::SceneObject& root) {
  engine::SceneObject* o = PopupTemplates::Stretched(root, "TouchEffect");
  auto* touch = o->add_component<TouchEffectWindow>();
  engine::SceneObject* holder = PopupTemplates::Child(*o, "Holder", {0, 0}, {0, 0});
  touch->m_rectTransform = &engine::ui::rect_of(*holder);
  engine::SceneObject* effect = PopupTemplates::Child(*holder, "Effect", {0, 0}, {160, 160});
  touch->m_cParticle = effect->add_component<ParticleBase>();
  engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 0.5f;
  return touch;
}

WorldNoticeWindow* BuildWorldNotice(engine::SceneObject& root) {
  engine::SceneObject* o = PopupTemplates::Child(root, "WorldNotice", {0, 820}, {1080, 72});
  auto* notice = o->add_component<WorldNoticeWindow>();
  engine::SceneObject* bar = PopupTemplates::Stretched(*o, "Bar");
  bar->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  // The bar is a child of the object carrying the component, so hiding it does not stop the ticker
  // that must show it again.
  notice->m_Parent = bar;
  // The visible strip along the whole bar, at x 0: a text enters at its width and has left it
  // once its right end passes the strip's left edge.
  engine::SceneObject* mask = PopupTemplates::Child(*bar, "Mask", {0, 0}, {1080, 60});
  engine::ui::RectTransform& m = engine::ui::rect_of(*mask);
  m.anchor_min = m.anchor_max = m.pivot = {0, 0.5f};
  notice->m_Mask = &m;
  LocalizeString* desc = PopupTemplates::Label(*mask, "Text", {0, 0}, {0, 60});
  engine::ui::RectTransform& t = engine::ui::rect_of(desc->object());
  // With the pivot on the left, the anchored x is the text's left edge, which is what CoTicker's
  // start and end positions assume.
  t.anchor_min = t.anchor_max = t.pivot = {0, 0.5f};
  // Gives the rectangle the width of its text. Left at 0, the scroll would end as soon as the
  // text's left edge reached the strip's left edge.
  desc->object().add_component<engine::ui::ContentSizeFitter>()->horizontal_fit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  notice->m_Desc = desc;
  return notice;
}

LetterBox* BuildLetterBox(engine::SceneObject& root) {
  engine::SceneObject* o = PopupTemplates::Stretched(root, "LetterBox");
  auto* box = o->add_component<LetterBox>();
  box->left = EdgeBar(*o, "Left", {0, 0}, {0, 1});
  box->right = EdgeBar(*o, "Right", {1, 0}, {1, 1});
  box->top = EdgeBar(*o, "Top", {0, 1}, {1, 1});
  box->bottom = EdgeBar(*o, "Bottom", {0, 0}, {1, 0});
  return box;
}

}  // namespace

Overlays Build(engine::World& world) {
  Overlays built;
  engine::SceneObject* root = world.create_object(kCanvasName);
  // Inactive before any component is added, so no hook runs half-built: WorldNoticeWindow's
  // on_create, for one, needs m_Desc to be set.
  root->set_active(false);
  engine::ui::rect_of(*root).stretch();
  root->add_component<engine::ui::Canvas>()->sorting_order = kSortingOrder;
  // Touches go through to the windows below.
  auto* group = root->add_component<engine::ui::CanvasGroup>();
  group->blocks_raycasts = false;
  group->interactable = false;
  built.root = root;
  built.letterBox = BuildLetterBox(*root);
  built.notice = BuildWorldNotice(*root);
  built.touch = BuildTouchEffect(*root);
  return built;
}

}  // namespace ScreenOverlays
