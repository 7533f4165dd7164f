#include "ui/widgets/ScreenOverlays.h"

#include "core/Localize.h"
#include "core/Utils_Transform.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "model/DataStorage/Option_Game.h"
#include "ui/helpers/RichText.h"
#include "ui/windows/GuiManager.h"

// ---- Touch effect ----

void TouchEffectWindow::on_create() { m_isTouchView = DataStorage::Option_Game::LoadTouchEffect(); }

void TouchEffectWindow::on_start() {
  m_curTransform = &engine::ui::rect_of(object());
  if (GuiManager* gui = GuiManager::Instance()) m_cCurCam = gui->TopMostCamera();
  if (ParticleBase* p = m_cParticle.get()) p->StopParticle();
}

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
  if (particle && !particle->object().active_self()) particle->object().set_active(true);
  if (engine::ui::RectTransform* holder = m_rectTransform.get())
    holder->object().transform().set_local_position({m_localCursor.x, m_localCursor.y, 0});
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
  InitNotice(Localize::TextOrKey(kSummonNoticeKey, {RichText::Escape(nickname), "#" + gradeColorHex,
                                                    gradeName, heroName}),
             kSummonNoticeSpeed, false, false);
}

void WorldNoticeWindow::InitAdminNotice(const std::string& text) {
  InitNotice("<color=yellow><b>" + text + "</b></color>", kAdminNoticeSpeed, true, true);
}

bool WorldNoticeWindow::IsNotViewCondition(bool bIgnore) const {
  if (bIgnore) return true;
  const engine::Scene* scene = object().world().active_scene();
  if (scene && scene->name() == "Battle") return false;
  if (IsLoadRunning && IsLoadRunning()) return false;
  if (!DataStorage::Option_Game::LoadGachaNotice()) return false;
  if (GuiManager* gui = GuiManager::Instance()) {
    for (const std::string& key : HidingWindows) {
      if (gui->IsShowExistGUI(key)) return false;
    }
  }
  return true;
}

void WorldNoticeWindow::on_create() {
  if (!m_DescRectTransform && m_Desc) m_DescRectTransform = &engine::ui::rect_of(m_Desc->object());
  start(CoTicker(), "CoTicker");
}

engine::Sequence WorldNoticeWindow::CoTicker() {
  co_await engine::next_frame();
  for (;;) {
    if (qAdminNoticeList.empty() && qUserNoticeList.empty()) {
      if (engine::SceneObject* bar = m_Parent.get()) bar->set_active(false);
      co_await engine::next_frame();
      continue;
    }
    if (engine::SceneObject* bar = m_Parent.get()) bar->set_active(true);
    std::deque<WorldNotice>& queue = qAdminNoticeList.empty() ? qUserNoticeList : qAdminNoticeList;
    const WorldNotice notice = queue.front();
    if (LocalizeString* desc = m_Desc.get()) desc->SetCustomText(notice.text);
    engine::ui::RectTransform* text = m_DescRectTransform.get();
    engine::ui::RectTransform* mask = m_Mask.get();
    if (text && mask) {
      text->anchored_position = {mask->rect().width, 0};
      while (text && mask &&
             text->anchored_position.x > mask->anchored_position.x - text->rect().width) {
        text->anchored_position.x -= notice.speed * object().world().time().delta();
        if (engine::SceneObject* bar = m_Parent.get())
          bar->set_active(IsNotViewCondition(notice.ignorecontidion));
        co_await engine::next_frame();
        text = m_DescRectTransform.get();
        mask = m_Mask.get();
      }
    }
    if (!queue.empty()) queue.pop_front();
    co_await engine::next_frame();
  }
}

// ---- Letter box ----

void LetterBox::on_start() {
  // Every outer edge moves out by -defailtWiden: the left and bottom offsets become defailtWiden,
  // the right and top offsets -defailtWiden (the insets below are their negations).
  if (engine::ui::RectTransform* l = left.get()) Utils::SetLeft(*l, defailtWiden);
  if (engine::ui::RectTransform* r = right.get()) Utils::SetRight(*r, defailtWiden);
  if (engine::ui::RectTransform* t = top.get()) Utils::SetTop(*t, defailtWiden);
  if (engine::ui::RectTransform* b = bottom.get()) Utils::SetBottom(*b, defailtWiden);
  engine::destroy(this);
}
