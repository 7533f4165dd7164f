/*
 * Presents a queue of unlock messages in one popup. Open shows the popup and passes the keys to
 * InitializePopup, which hides the content and starts CoDelay; after the wait CoDelay reveals the
 * content and calls Initialize for the first key. From then on each OnExit draws the next key
 * through Initialize, until an empty queue closes the popup. Register has to run before Open, so
 * that the template and the window class are known.
 */
#include "screens/quest/ContentUnlockMessagePopup.h"

#include <utility>

#include "battle/skills/fx/ParticleBase.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/media/particles.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

// The announcement: the title animation with its effect over the name text, and a close button.
void BuildUnlockMessagePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<ContentUnlockMessagePopup>(root);
  engine::SceneObject* main = Child(root, "Main", {0, 0}, {1000, 600});
  // Title, effect, text and button are all built under this object, so switching it off hides them
  // together.
  popup->m_parent = main;
  engine::SceneObject* title = Child(*main, "Title", {0, 150}, {800, 300});
  popup->m_title = title->add_component<engine::anim::UiSkeleton>();
  engine::SceneObject* effect = Child(*main, "Effect", {0, 150}, {800, 400});
  popup->m_titleEffect = effect->add_component<ParticleBase>();
  engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  popup->m_contentText = PopupTemplates::Label(*main, "Text", {0, -100}, {900, 120});
  PopupTemplates::ButtonWithLabel(*main, "Close", {0, -250}, popup,
                                  &ContentUnlockMessagePopup::OnExit, "ui_localize_confirm");
}

}  // namespace

void ContentUnlockMessagePopup::InitializePopup(std::deque<std::string> _result, std::string _sKey,
                                                float _fDelay) {
  qUnlockList = std::move(_result);
  strKey = std::move(_sKey);
  // Set before the wait begins, so that a close action meanwhile cannot use up a name nobody has
  // seen.
  bIsDelay = true;
  if (engine::SceneObject* content = m_parent.get()) content->set_active(false);
  m_delaySequence.start(*this, CoDelay(_fDelay), "CoDelay");
  // Plays as the delay starts, not when the first name appears.
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Reward);
}

void ContentUnlockMessagePopup::InitializePopup(std::string _result, std::string _sKey,
                                                float _fDelay) {
  InitializePopup(std::deque<std::string>{std::move(_result)}, std::move(_sKey), _fDelay);
}

engine::Sequence ContentUnlockMessagePopup::CoDelay(float delay) {
  co_await engine::seconds(delay);
  bIsDelay = false;
  if (engine::SceneObject* content = m_parent.get()) content->set_active(true);
  Initialize();
}

void ContentUnlockMessagePopup::Initialize() {
  if (qUnlockList.empty()) {
    // The base version is named explicitly: a plain OnExit would call Initialize again with the
    // queue still empty, and never end.
    PopupBase::OnExit();
    return;
  }
  // The key is moved out before pop_front destroys its element.
  const std::string key = std::move(qUnlockList.front());
  qUnlockList.pop_front();
  ShowKey(key);
}

void ContentUnlockMessagePopup::ShowKey(const std::string& key) {
  // Title and effect are started afresh for each name, so a second name does not appear over a
  // finished animation.
  if (engine::anim::UiSkeleton* title = m_title.get()) title->initialize(true);
  if (ParticleBase* fx = m_titleEffect.get()) fx->InitParticleForUI(nullptr, 1.0f);
  LocalizeString* text = m_contentText.get();
  if (!text) return;
  if (strKey.empty()) {
    text->SetLocaleKey(key);
  } else {
    // The name is localized first and then put into the text of strKey as its argument; without
    // strKey the name stands alone.
    text->SetLocaleKey(strKey, {Localize::TextOrKey(key)});
  }
}

void ContentUnlockMessagePopup::OnExit() {
  if (bIsDelay) return;
  Initialize();
}

void ContentUnlockMessagePopup::Register() {
  engine::TemplateRegistry::add(kTemplate, BuildUnlockMessagePopup);
  GuiManager::RegisterWindow<ContentUnlockMessagePopup>();
}

bool ContentUnlockMessagePopup::Open(std::deque<std::string> keys, const std::string& formatKey,
                                     float delay) {
  GuiManager* gui = GuiManager::Instance();
  auto* popup =
      gui ? gui->Show<ContentUnlockMessagePopup>(GuiManager::ELayerType::Front, true) : nullptr;
  // Without a GuiManager or a popup the keys are dropped, and the caller learns of it from the
  // result.
  if (!popup) return false;
  popup->InitializePopup(std::move(keys), formatKey, delay);
  return true;
}
