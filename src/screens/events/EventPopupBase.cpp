/*
 * Runs an event page from creation to close, together with the host window that holds one page at
 * a time. The host creates a page by name, destroys the previous one, then initializes the new
 * one, which fills its banner from the preset, arranges the named entities and starts the timer
 * for the remaining time. Closing works from both ends: a page's exit also exits a shown host, and
 * the host's exit destroys its page. The page keeps a plain pointer to its event row, so the row
 * must outlive it.
 */
#include "screens/events/EventPopupBase.h"

#include <string_view>

#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/assets/asset.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "model/ContentType.h"
#include "screens/events/EventEntity.h"
#include "screens/events/EventTimeLabel.h"
#include "tables/registry/Common.h"
#include "tables/registry/Event.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

// ---- The page frame ----

void EventPopupBase::InitEventPopup(const TableData::TableData_Event& eventData) {
  // A page initialized again stays subscribed once.
  if (!m_subscribed) {
    EventManager::OnExpireEvent.add(this, &EventPopupBase::HandleExpireEvent);
    m_subscribed = true;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // The address is kept and later compared in HandleExpireEvent, so callers must pass the table's
  // own row; a copy would never match.
  m_eventData = &eventData;
  m_eventPreset = TableManager::Event::EventPreset::Find(eventData.EventPreset);
  // Without a preset the banner and entities stay as they are, but the time below still runs.
  if (const TableData::TableData_Eventpreset* preset = m_eventPreset) {
    SetBanner(preset->EventBannerImage);
    SetEventTitle(preset->EventBannerTitleText);
    SetEventInfo(preset->EventBannerInfoText);
    SetEventPage();
  }
  // The timer waits a frame before its first update, so this call fills the label at once. For an
  // event with no end date the base timer ends immediately, and this is its only update.
  UpdateLeftTime();
  PlayTimer();
}

void EventPopupBase::SetBanner(const std::string& bannerImage) {
  engine::ui::Image* image = m_bannerImage.get();
  if (image && !bannerImage.empty()) SetEventTexture(*image, bannerImage);
}

void EventPopupBase::SetEventTitle(const std::string& titleKey) {
  if (LocalizeString* text = m_bannerTitleText.get()) text->SetLocaleKey(titleKey);
}

void EventPopupBase::SetEventInfo(const std::string& infoKey) {
  if (LocalizeString* text = m_bannerInfoText.get()) text->SetLocaleKey(infoKey);
}

void EventPopupBase::SetEventPage() {
  if (!m_eventPreset) return;
  const auto* rows = TableManager::Event::EventPage::FindMany(m_eventPreset->EventPageID);
  if (!rows || rows->empty()) return;
  // Every element shown now goes back to its default place first, on this page or elsewhere.
  const std::vector<EventEntity*> entities = engine::find_objects_of_type<EventEntity>();
  for (EventEntity* entity : entities) entity->SetDefault();
  // Each row goes to the first entity of its name. If two rows name the same entity, both are
  // applied in table order and the later one has the last word.
  for (const auto& row : *rows) {
    if (!row) continue;
    for (EventEntity* entity : entities) {
      if (entity->object().name() == row->EventEntityName) {
        entity->InitEntity(*row);
        break;
      }
    }
  }
}

void EventPopupBase::UpdateLeftTime() {
  LocalizeString* text = m_leftTimeText.get();
  if (!text || !m_eventData) return;
  EventTimeLabel::SetEventTime(*text, m_eventData->TypeEventID,
                               TableData::GetEventType(*m_eventData));
}

void EventPopupBase::PlayTimer() {
  StopTimer();
  // CoUpdateLeftTime is virtual, so a derived page's own loop is the one started. The stop above
  // keeps a repeated initialization from running two.
  m_timerSequence.start(*this, CoUpdateLeftTime(), "event page time");
}

void EventPopupBase::StopTimer() {
  // On an inactive page the sequence has stopped with the object.
  if (!object().active_in_hierarchy() || !m_timerSequence.running()) return;
  m_timerSequence.stop();
}

// An event without an end date never expires; any other is judged by server time, not the device
// clock.
bool EventPopupBase::IsExpire() const {
  if (!m_eventData || m_eventData->EventEndDate.empty()) return false;
  return TableData::IsEventExpired(*m_eventData, TimeManager::Instance()->GetServerNow());
}

engine::Sequence EventPopupBase::CoUpdateLeftTime() {
  if (!m_eventData || m_eventData->EventEndDate.empty()) co_return;
  // The loop has no end of its own: it runs until StopTimer or until the object stops its
  // sequences.
  for (;;) {
    co_await engine::next_frame();
    UpdateLeftTime();
  }
}

// OnExit is virtual, so an expired page leaves the way its class defines, for instance through the
// wipe.
void EventPopupBase::HandleExpireEvent(const TableData::TableData_Event& eventData) {
  // The very row, not another one of the same type id.
  if (m_eventData == &eventData) OnExit();
}

void EventPopupBase::OnClickHelp() {
  if (!m_eventData) return;
  // End doubles as the fallback for a ContentsID that names no content type, and then no help
  // opens.
  const ContentType type = Utils::ParseEnum<ContentType>(m_eventData->ContentsID, ContentType::End);
  if (type != ContentType::End) CommonStoryPopup::OpenContentHelp(type);
}

void EventPopupBase::OnExit() {
  GuiBase::OnExit();
  EventListEvents::OnRefresh.raise();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  Unsubscribe();
  StopTimer();
  GuiManager* gui = GuiManager::Instance();
  // This must stay last: the host's exit destroys the page it holds at once, which is normally
  // this object, so no member may be touched afterwards.
  if (gui->IsShowExistGUI<EventParentPopup>()) {
    if (EventParentPopup* host = gui->Find<EventParentPopup>()) host->OnExit();
  }
}

void EventPopupBase::ExitThroughWipe(std::function<void()> then) {
  // The callback may run after the page has been destroyed, so it holds a Ref and checks it.
  const engine::Ref<EventPopupBase> self(this);
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [self, then = std::move(then)] {
        // The qualified call skips the override. A virtual call would enter the derived OnExit,
        // which starts the wipe, and the page would never close.
        if (EventPopupBase* page = self.get()) page->EventPopupBase::OnExit();
        // Runs even if the page is already gone, and after its exit otherwise, so it must not rely
        // on the page.
        if (then) then();
      },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void EventPopupBase::Unsubscribe() {
  if (!m_subscribed) return;
  EventManager::OnExpireEvent.remove(this, &EventPopupBase::HandleExpireEvent);
  m_subscribed = false;
}

// Covers a page destroyed without its own OnExit, as when the host swaps pages; otherwise the
// expiry event would keep a handler on a dead object. After a normal exit the flag makes this a
// no-op.
void EventPopupBase::on_destroy() {
  Unsubscribe();
  PopupBase::on_destroy();
}

// ---- The host ----

namespace {

// The page of that name: a built-in template "UI/Popup/<name>", else the popup bundle's entry.
engine::SceneObject* EventPageCreate(const std::string& name, engine::SceneObject* parent) {
  if (!engine::is_key_name(name)) return nullptr;
  const std::string builtin = std::string(ResourcePath::UI_PATH) + name;
  // Built-in templates win over a bundle entry of the same name.
  if (engine::TemplateRegistry::has(builtin)) return engine::instantiate(builtin, parent);
  engine::Ref<engine::TemplateAsset> entry =
      ResourceManager::Instance()->LoadAsset<engine::TemplateAsset>(AssetBundleType::Prefab_Popup,
                                                                    name, {"template"});
  // The bundle entry supplies only the name of a builder, which must itself be registered; the new
  // object takes the page's name, not the builder's.
  if (entry && engine::TemplateRegistry::has(entry->builder()))
    return engine::instantiate(*engine::TemplateRegistry::find(entry->builder()), name, parent);
  return nullptr;
}

}  // namespace

void EventParentPopup::InitPopup(const std::string& eventPopupName,
                                 const TableData::TableData_Event& eventData) {
  engine::SceneObject* page = EventPageCreate(eventPopupName, &object());
  CloseEventPopup();
  EventPopupBase* current = page ? page->get_component<EventPopupBase>() : nullptr;
  if (!current) {
    // m_currEvent never held this object, so CloseEventPopup would not remove it.
    if (page) engine::destroy_immediate(page);
    OnExit();
    return;
  }
  m_currEvent = current;
  current->InitEventPopup(eventData);
}

void EventParentPopup::CloseEventPopup() {
  EventPopupBase* current = m_currEvent.get();
  // Cleared before the destruction, so a call that comes back here during teardown finds no page
  // and does not destroy it twice.
  m_currEvent = nullptr;
  // The page's OnLeave and OnDelete run now, before another page is initialized.
  if (current) engine::destroy_immediate(&current->object());
}

// The page is destroyed without its OnExit, so this path by itself neither refreshes the event
// list nor plays the back sound.
void EventParentPopup::OnExit() {
  GuiBase::OnExit();
  CloseEventPopup();
}

bool EventParentPopup::OpenEventPage(const std::string& page,
                                     const TableData::TableData_Event& eventData) {
  auto* host = GuiManager::Instance()->Show<EventParentPopup>(GuiManager::ELayerType::Front, true);
  if (!host) return false;
  host->InitPopup(page, eventData);
  // True means that the host was shown; a page name that yields no page also ends here, with the
  // host already closed by InitPopup.
  return true;
}

namespace {

void BuildEventParentPopup(engine::SceneObject& root) {
  PopupTemplates::DimmedWindow<EventParentPopup>(root);
}

}  // namespace

void EventParentPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/EventParentPopup", BuildEventParentPopup);
  GuiManager::RegisterWindow<EventParentPopup>();
}
