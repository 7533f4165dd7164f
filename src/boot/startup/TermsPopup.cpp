/*
 * Keeps each consent in two places, the on-screen toggle and the entry's isOn, and decides from
 * isOn alone whether the player may go on. InitializePopup copies the toggles' states into isOn
 * and then attaches the handlers, which from there on keep the entries, the accept-all switch and
 * the confirm button in step. Confirming closes the popup, saves the consent, runs the caller's
 * callback and passes the push choices to the publisher. The template builder at the end makes the
 * objects these methods work on, and the login provider buttons are wired here too.
 */
#include "boot/startup/TermsPopup.h"

#include <cstdio>

#include "battle/presentation/AudioManager.h"
#include "boot/startup/PopupShell.h"
#include "boot/startup/StartupPublisher.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/device_clock.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "model/DataStorage/Option_Game.h"
#include "net/GameServer.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

// The states are read before SetToggle attaches the handlers, so OnToggleOne compares the first
// tap with what the toggle really showed. A missing toggle counts as off.
void TermsPopup::InitializePopup(std::function<void()> cbAgree) {
  OnAgreeCallback = std::move(cbAgree);
  for (auto* list : {&m_liTermToggle, &m_liPushToggle}) {
    for (TermToggle& t : *list) t.isOn = t.toggle && t.toggle->is_on();
  }
  SetToggle();
  RefreshButtonEnable();
}

// Push consents are left out on purpose: they never hold the button back. With no mandatory entry
// the button is enabled.
void TermsPopup::RefreshButtonEnable() {
  bool allMandatory = true;
  for (const TermToggle& t : m_liTermToggle) allMandatory = allMandatory && t.isOn;
  if (engine::ui::Button* b = m_ConfirmButton.get()) b->interactable = allMandatory;
}

bool TermsPopup::AllOn() const {
  for (auto* list : {&m_liTermToggle, &m_liPushToggle}) {
    for (const TermToggle& t : *list) {
      if (!t.isOn) return false;
    }
  }
  return true;
}

// Clearing first lets the popup be initialized again without a handler running twice. The handlers
// keep pointers into the two lists, so neither list may grow or shrink afterwards.
void TermsPopup::SetToggle() {
  if (engine::ui::Toggle* all = m_ToggleAll.get()) {
    all->on_value_changed.clear();
    all->on_value_changed.add([this](bool on) { OnToggleAll(on); });
  }
  for (auto* list : {&m_liTermToggle, &m_liPushToggle}) {
    for (TermToggle& t : *list) {
      if (engine::ui::Toggle* toggle = t.toggle.get()) {
        toggle->on_value_changed.clear();
        TermToggle* entry = &t;
        toggle->on_value_changed.add([this, entry](bool on) { OnToggleOne(entry, on); });
      }
    }
  }
}

// When OnToggleOne moved the switch, the flag is set and the entries are left alone; otherwise the
// player tapped it and its value goes to every toggle.
void TermsPopup::OnToggleAll(bool on) {
  if (bIsAllToggleCheck) {
    bIsAllToggleCheck = false;
  } else {
    for (auto* list : {&m_liTermToggle, &m_liPushToggle}) {
      for (TermToggle& t : *list) {
        if (engine::ui::Toggle* toggle = t.toggle.get()) toggle->set_is_on(on);
      }
    }
  }
  RefreshButtonEnable();
}

void TermsPopup::OnToggleOne(TermToggle* entry, bool on) {
  if (on != entry->isOn) {
    // Marks the switch's coming change as a consequence of this entry. With three of four consents
    // on and the fourth tapped, AllOn turns true and the switch follows without setting all four
    // again.
    bIsAllToggleCheck = true;
    entry->isOn = on;
    if (engine::ui::Toggle* all = m_ToggleAll.get()) {
      // Only a change raises the switch's handler, which then clears the flag itself.
      if (all->is_on() != AllOn()) all->set_is_on(AllOn());
    }
    // Needed when the switch did not have to change: a flag left set would make the player's next
    // tap on it do nothing.
    bIsAllToggleCheck = false;
  }
  RefreshButtonEnable();
}

void TermsPopup::OpenPage(size_t which) {
  const std::string url = GameServer::URL[which];
  const bool absolute = engine::starts_with(url, "http://") || engine::starts_with(url, "https://");
  if (!absolute || url.find_first_of(" \t\r\n") != std::string::npos) {
    engine::log::warning("terms popup: the page address is no absolute http(s) address");
    return;
  }
  if (engine::World* w = engine::World::current()) w->application().open_url(url);
}

void TermsPopup::OnClick_Privacy() { OpenPage(GameServer::URL_PRIVACY); }
void TermsPopup::OnClick_Terms() { OpenPage(GameServer::URL_TERMS); }

void TermsPopup::OnClick_Confirm() {
  for (const TermToggle& t : m_liTermToggle) {
    if (!t.isOn) return;
  }
  // The callback and both choices are copied while the popup is still open, so nothing after the
  // close reads its members.
  std::function<void()> agree = OnAgreeCallback;
  const bool push = !m_liPushToggle.empty() && m_liPushToggle[0].isOn;
  const bool night = m_liPushToggle.size() > 1 && m_liPushToggle[1].isOn;
  // Named with its class because this popup's own OnExit is empty and would leave it open.
  GuiBase::OnExit();
  StartupPublisher* publisher = StartupPublisher::Get();
  if (publisher) publisher->Log_Terms();
  if (!AudioManager::IsQuitting()) {
    AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX,
                                   ButtonSound::Btn_Normal, false, false, 1.0f);
  }
  DataStorage::Option_Game::SavePrivacyAgree(true);
  if (agree) agree();
  if (publisher) {
    publisher->RequestAppTracking();
    publisher->SetGenericPush(push, night);
    publisher->SetAdvertisePush(true);
  }
}

std::string TermsPopup::GetAgreePush(bool isNight, bool isAgree) {
  const char* key =
      isNight ? (isAgree ? "App_Push_Receive_Agree_Night" : "App_Push_Receive_Rejection_Night")
              : (isAgree ? "App_Push_Receive_Agree" : "App_Push_Receive_Rejection");
  const engine::DateTime now = engine::DeviceClock::local_now();
  // Ten characters and the terminator fit: 5 March 2030 gives "03-05-2030" or "2030-03-05".
  char date[16];
  if (Localize::IsEnglish()) {
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.month(), now.day(), now.year());
  } else {
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year(), now.month(), now.day());
  }
  return Localize::TextOrKey(key, {date});
}

namespace {

engine::ui::Toggle* MakeToggle(engine::SceneObject& parent, const char* name,
                               engine::ui::Vec2 pos) {
  engine::SceneObject* obj = PopupTemplates::Child(parent, name, pos, {60, 60});
  obj->add_component<engine::ui::Image>();
  return obj->add_component<engine::ui::Toggle>();
}

void BuildTermsPopup(engine::SceneObject& root) {
  engine::SceneObject* frame = nullptr;
  auto* popup = StartupPopups::BuildShell<TermsPopup>(root, {900, 700}, &frame);
  popup->m_ToggleAll = MakeToggle(*frame, "All", {-350, 250});
  popup->m_liTermToggle.push_back({MakeToggle(*frame, "Terms", {-350, 150}), false});
  popup->m_liTermToggle.push_back({MakeToggle(*frame, "Privacy", {-350, 50}), false});
  // The order matters: OnClick_Confirm reads entry 0 as the general push and entry 1 as the night
  // push.
  popup->m_liPushToggle.push_back({MakeToggle(*frame, "Push", {-350, -50}), false});
  popup->m_liPushToggle.push_back({MakeToggle(*frame, "NightPush", {-350, -150}), false});
  LocalizeString* label = nullptr;
  auto* terms = PopupTemplates::ButtonWithLabel(*frame, "TermsLink", {250, 150}, &label);
  terms->on_click.add(popup, &TermsPopup::OnClick_Terms);
  auto* privacy = PopupTemplates::ButtonWithLabel(*frame, "PrivacyLink", {250, 50}, &label);
  privacy->on_click.add(popup, &TermsPopup::OnClick_Privacy);
  auto* confirm = PopupTemplates::ButtonWithLabel(*frame, "Confirm", {0, -280}, &label);
  // Each ButtonWithLabel call overwrites label, so this must directly follow the confirm button's.
  label->SetLocaleKey("ui_localize_Check");
  confirm->on_click.add(popup, &TermsPopup::OnClick_Confirm);
  popup->m_ConfirmButton = confirm;
}

}  // namespace

void TermsPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/TermsPopup", BuildTermsPopup);
  GuiManager::RegisterWindow<TermsPopup>();
}

void LoginPlatformView::InitializePlatform() {
  for (PlatformButton& entry : m_liPlatformButton) {
    if (entry.platform == static_cast<int32_t>(StartupLoginType::Apple)) {
      if (engine::ui::Button* b = entry.button.get()) b->object().set_active(false);
      break;
    }
  }
  for (PlatformButton& entry : m_liPlatformButton) {
    engine::ui::Button* b = entry.button.get();
    if (!b) continue;
    // Drops earlier handlers, so a second call does not make one tap log in twice.
    b->on_click.clear();
    const auto type = static_cast<StartupLoginType>(entry.platform);
    b->on_click.add([type] {
      if (StartupPublisher* p = StartupPublisher::Get()) p->RequestLogin(type, false, true, false);
    });
  }
}
