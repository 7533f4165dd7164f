/*
 * Builds the event list: category tabs over a scrolling column of banners, each banner leading to
 * its event's page. Rows come from EventManager, are filtered by the current category, sorted, and
 * kept as plain pointers that the scroll list's callback hands to banners by index. Tabs and list
 * are joined by the static OnChangeCategory signal, so a tab click ends in Refresh, which rebuilds
 * data, tabs and rows in that order. Work that waits for a reply or a wipe holds an engine::Ref
 * and tests it before use. Both templates must be registered before the list can be shown.
 */
#include "screens/events/EventListPopup.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/color.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "screens/events/EventEntity.h"
#include "screens/events/EventTimeLabel.h"
#include "tables/registry/Event.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

using DefineEvent::EVENT_TYPE;

namespace {

// Compared with the page template found for an exchange event, to tell a star shop from an
// ordinary exchange page.
constexpr const char* kEventListShopPage = "EventExchangePopup_Shop";
constexpr const char* kEventListEndFull = "ui_localize_event_end_time_full";
constexpr const char* kEventListEndSec = "ui_localize_event_end_time_sec";

void EventListWipe(std::function<void()> then) {
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      std::move(then), DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

// The rank of a kind in the first category: completion, boss, exchange, quest, then the rest.
int EventListKindRank(const TableData::TableData_Event& row) {
  switch (TableData::GetEventType(row)) {
    case EVENT_TYPE::COMPLETE:
      return 0;
    case EVENT_TYPE::BOSS:
      return 1;
    case EVENT_TYPE::EXCHANGE:
      return 2;
    case EVENT_TYPE::QUEST:
      return 3;
    default:
      return 4;
  }
}

// A start that is empty, blank or no date sorts after every dated row.
std::optional<engine::DateTime> EventListStart(const TableData::TableData_Event& row) {
  const std::string_view text = engine::trim(row.EventStartDate);
  if (text.empty()) return std::nullopt;
  return engine::DateTime::parse(text);
}

}  // namespace

// ---- A category button ----

void EventListButton::SetReddot(bool enable) {
  // An unset dot is skipped, so a tab without one still works.
  if (engine::SceneObject* dot = m_reddot.get()) dot->set_active(enable);
}

void EventListButton::SetSelectIcoc(bool enable) {
  if (AtlasImage* image = m_menuImage.get())
    image->SetImage(AtlasType::UIICON, enable ? m_activeSprite : m_unactiveSprite);
}

// The tab holds no pointer to the list. It raises the signal with its category, and whichever list
// is bound reacts in HandleChangeCategory.
void EventListButton::OnClick() { EventListPopup::OnChangeCategory.raise(m_categoryType); }

// ---- A banner ----

void EventBannerEntity::InitEntity(const TableData::TableData_Event* eventData) {
  // The dot goes off before anything else because rows are filled again for other events. Without
  // a preset SetReddot is not reached, and the previous event's dot would stay lit.
  if (engine::SceneObject* dot = m_reddot.get()) dot->set_active(false);
  if (!eventData) return;
  m_eventData = eventData;
  m_eventPreset = TableManager::Event::EventPreset::Find(eventData->EventPreset);
  if (m_eventPreset) {
    SetBannerImage();
    SetBannerTitle();
    SetBannerInfo();
    SetBannerColor();
    SetReddot();
  }
  // Outside the preset check, since the time depends on the event row alone.
  UpdateLeftTime();
}

void EventBannerEntity::SetBannerImage() {
  engine::ui::Image* image = m_bannerImage.get();
  if (!image || !m_eventPreset || m_eventPreset->EventBannerImage.empty()) return;
  SetEventTexture(*image, m_eventPreset->EventBannerImage);
}

void EventBannerEntity::SetBannerTitle() {
  LocalizeString* text = m_bannerTitleText.get();
  if (text && m_eventPreset && !m_eventPreset->EventBannerTitleText.empty())
    text->SetLocaleKey(m_eventPreset->EventBannerTitleText);
}

void EventBannerEntity::SetBannerInfo() {
  LocalizeString* text = m_bannerInfoText.get();
  if (text && m_eventPreset && !m_eventPreset->EventBannerInfoText.empty())
    text->SetLocaleKey(m_eventPreset->EventBannerInfoText);
}

void EventBannerEntity::SetBannerColor() {
  if (!m_eventPreset) return;
  if (LocalizeString* title = m_bannerTitleText.get()) {
    // A title colour that does not parse leaves the present colour in place, while the info text
    // below falls back to white.
    if (auto color = engine::parse_html_color(m_eventPreset->BannerTitleColorInline))
      title->SetColor(*color);
    if (title->localizeOutline) {
      if (auto color = engine::parse_html_color(m_eventPreset->BannerTitleColorOutline))
        title->SetOutlineColor(*color);
    }
  }
  if (LocalizeString* info = m_bannerInfoText.get()) {
    info->SetColor(engine::parse_html_color(m_eventPreset->BannerinfoColor)
                       .value_or(engine::Color{1, 1, 1, 1}));
  }
}

void EventBannerEntity::SetReddot() {
  engine::SceneObject* dot = m_reddot.get();
  if (dot && m_eventData) dot->set_active(EventManager::Instance()->IsReddot(*m_eventData));
}

// Picks the time source by event kind: a mission runs from the player's own start, a pass from its
// own expiry, and the rest go through EventTimeLabel. It runs on InitEntity and again on each
// frame of CoUpdateLeftTime, so it must stay cheap and repeatable.
void EventBannerEntity::UpdateLeftTime() {
  LocalizeString* text = m_leftTimeText.get();
  if (!text || !m_eventData) return;
  const TableData::TableData_Event& row = *m_eventData;
  EventManager& events = *EventManager::Instance();
  const EVENT_TYPE type = TableData::GetEventType(row);
  switch (type) {
    case EVENT_TYPE::EXCHANGE:
      if (EventManager::FindPageTemplate(row) == kEventListShopPage) {
        EventTimeLabel::SetEventTime(*text, "event_exchange_starshop_reflash",
                                     "event_exchange_starshop_reflashsec", row.TypeEventID, type);
      } else {
        EventTimeLabel::SetEventTime(*text, row.TypeEventID, type);
      }
      return;
    case EVENT_TYPE::MISSION: {
      const Shared<ZKShare::Define::SMission> mission = events.FindMissionPacket(row.TypeEventID);
      // With no mission record there is no start to count from, so the label keeps its present
      // text.
      if (!mission) return;
      int32_t days = 0;
      // The length is the highest step among this mission's rows, not their number, plus the bonus
      // days. Steps 1, 2 and 7 with a bonus of 3 give 10 days, so a mission begun on 1 May at
      // 08:00 ends on 11 May at 08:00.
      for (const auto& step : events.GetEventMissionData()) {
        if (step && step->EventMissionID == row.TypeEventID)
          days = std::max(days, step->EventMissionStep);
      }
      days += row.MissionEventBonusDay;
      TimeManager& clock = *TimeManager::Instance();
      const engine::DateTime end = mission->begin + engine::TimeSpan::from_days(days);
      // Measured against the server's clock, so a wrong device clock does not shift the time left.
      text->SetCustomText(
          clock.GetLeftTime(kEventListEndFull, kEventListEndSec, end - clock.GetServerNow(), true));
      return;
    }
    case EVENT_TYPE::PASS: {
      // The pass record of the event's own id.
      const Shared<ZKShare::Define::SPass> pass = events.FindPassPacket(row.EventID);
      if (!pass) return;
      text->SetCustomText(TimeManager::Instance()->GetLeftStringByExpire(
          kEventListEndFull, kEventListEndSec, pass->expire));
      return;
    }
    default:
      EventTimeLabel::SetEventTime(*text, row.TypeEventID, type);
      return;
  }
}

void EventBannerEntity::OnClickBanner() {
  // A banner whose preset was not found ignores clicks, even though it has an event row.
  if (!m_eventPreset || !m_eventData) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The reply may arrive after the banner is gone, so the callback keeps a Ref and does nothing
  // when it is empty.
  const engine::Ref<EventBannerEntity> self(this);
  switch (TableData::GetEventType(*m_eventData)) {
    case EVENT_TYPE::COMPLETE:
      // The completion state first; the wipe and the page follow its reply.
      EventManager::Instance()->Send_CompleteEnter([self] {
        if (EventBannerEntity* banner = self.get()) banner->ShowPopup();
      });
      return;
    case EVENT_TYPE::QUEST:
      // Quests open their page directly, without the wipe the other kinds play.
      ShowEventPopup();
      return;
    default:
      ShowPopup();
      return;
  }
}

void EventBannerEntity::ShowPopup() {
  const engine::Ref<EventBannerEntity> self(this);
  EventListWipe([self] {
    if (EventBannerEntity* banner = self.get()) banner->ShowEventPopup();
  });
}

void EventBannerEntity::ShowEventPopup() {
  if (!m_eventData) return;
  EventParentPopup::OpenEventPage(EventManager::FindPageTemplate(*m_eventData), *m_eventData);
}

void EventBannerEntity::PlayLeftTimerSequence() {
  // Stopping first keeps a repeated call from leaving two loops updating the same label.
  m_leftTimerSequence.stop();
  m_leftTimerSequence.start(*this, CoUpdateLeftTime(), "event banner time");
}

// Has no end of its own and runs until the sequence is stopped. It waits before its first update,
// so the text set by InitEntity stands for the first frame.
engine::Sequence EventBannerEntity::CoUpdateLeftTime() {
  for (;;) {
    co_await engine::next_frame();
    UpdateLeftTime();
  }
}

// ---- The list ----

void EventListPopup::InitEventList() {
  // The category is settled first because SetData filters by it and SetButtons highlights it. The
  // priority category wins while it has events in progress.
  m_currCategoryType = EventManager::Instance()->IsProgressCategoryType(m_priorityCategory)
                           ? m_priorityCategory
                           : m_defaultCategory;
  SetData();
  BindEvent();
  SetButtons();
  SetScrollContent();
}

void EventListPopup::SetData() {
  m_eventDataList.clear();
  for (const auto& row : EventManager::Instance()->GetEventDataList()) {
    // This filter must match the one in IsReddot, or a tab could show a dot with no banner behind
    // it.
    if (row && row->EventListShow && row->CategoryType == m_currCategoryType)
      m_eventDataList.push_back(row.get());
  }
  SortEventList();
}

void EventListPopup::SortEventList() {
  SortRows(m_eventDataList, m_currCategoryType == DefineEvent::CATEGORY_1ST_KEY);
}

void EventListPopup::SortRows(std::vector<const TableData::TableData_Event*>& rows, bool priority) {
  if (priority) {
    // The sort is stable, so events of one kind keep the manager's order. Quest, boss, exchange,
    // boss rank 3, 1, 2, 1 and come out as boss, boss, exchange, quest.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
      return EventListKindRank(*a) < EventListKindRank(*b);
    });
    return;
  }
  // Latest start first, then the higher EventID. Events 5 and 9 starting on 1 May, 3 on 1 June and
  // 7 without a date come out as 3, 9, 5, 7.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    const std::optional<engine::DateTime> sa = EventListStart(*a);
    const std::optional<engine::DateTime> sb = EventListStart(*b);
    // Two undated rows must compare false both ways, as the sort requires a strict ordering; they
    // then keep their incoming order.
    if (!sa || !sb) return sa.has_value() && !sb.has_value();
    if (*sa != *sb) return *sa > *sb;
    return a->EventID > b->EventID;
  });
}

void EventListPopup::SetButtons() {
  EventManager& events = *EventManager::Instance();
  for (const auto& ref : m_buttons) {
    EventListButton* button = ref.get();
    if (!button) continue;
    const std::string& category = button->GetCategoryType();
    // The default category's button is never hidden.
    if (category != m_defaultCategory)
      button->object().set_active(events.IsProgressCategoryType(category));
    // Set on every tab, not just the new one, so the tab selected before loses its active sprite.
    button->SetSelectIcoc(category == m_currCategoryType);
    button->SetReddot(IsReddot(category));
  }
}

void EventListPopup::SetScrollContent() {
  ScrollContent_EventBannerEntity* list = m_scrollContent.get();
  if (!list) return;
  // Reset comes before the new count, and index 0 is selected again, so no position from the
  // previous category carries over. The count must match m_eventDataList, which is why SetData
  // runs earlier.
  list->Reset();
  list->TryListUpdate(static_cast<int32_t>(m_eventDataList.size()));
  list->SelectedItemIndex(0);
}

// Looks at the manager's full list rather than m_eventDataList, which holds the current category
// alone, so tabs that are not selected get their dots too.
bool EventListPopup::IsReddot(const std::string& categoryType) {
  EventManager& events = *EventManager::Instance();
  for (const auto& row : events.GetEventDataList()) {
    if (row && row->EventListShow && row->CategoryType == categoryType && events.IsReddot(*row))
      return true;
  }
  return false;
}

void EventListPopup::Refresh() {
  SetData();
  SetButtons();
  SetScrollContent();
}

void EventListPopup::HandleScrollContent(int32_t index, EventBannerEntity* row) {
  // The negative test precedes the cast, which would turn -1 into a huge size. With 3 events,
  // indexes 0 to 2 fill a row and 3 is ignored.
  if (!row || index < 0 || static_cast<size_t>(index) >= m_eventDataList.size()) return;
  row->InitEntity(m_eventDataList[static_cast<size_t>(index)]);
}

void EventListPopup::HandleChangeCategory(const std::string& category) {
  // Switching category works from the events already held; HandleRefresh goes through
  // Send_EventEnter before rebuilding.
  m_currCategoryType = category;
  Refresh();
}

void EventListPopup::HandleRefresh() {
  const engine::Ref<EventListPopup> self(this);
  EventManager::Instance()->Send_EventEnter([self] {
    if (EventListPopup* list = self.get()) list->Refresh();
  });
}

void EventListPopup::BindEvent() {
  // Clearing first lets InitEventList run again on the same popup without adding its handlers
  // twice.
  RemoveEvent();
  if (ScrollContent_EventBannerEntity* list = m_scrollContent.get()) {
    // This callback holds a plain this pointer, unlike the Ref callbacks elsewhere, so RemoveEvent
    // has to clear it before the popup is destroyed.
    list->eventItemUpdate = [this](int32_t i, EventBannerEntity* row) {
      HandleScrollContent(i, row);
    };
  }
  OnRefresh.add(this, &EventListPopup::HandleRefresh);
  OnChangeCategory.add(this, &EventListPopup::HandleChangeCategory);
  EventManager::OnExpireEvent.add(this, &EventListPopup::HandleExpireEvent);
  m_bound = true;
}

void EventListPopup::RemoveEvent() {
  if (ScrollContent_EventBannerEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
  // m_bound pairs each removal with an earlier add, so calling this before any bind, as the first
  // BindEvent does, leaves the signals alone.
  if (!m_bound) return;
  OnRefresh.remove(this, &EventListPopup::HandleRefresh);
  OnChangeCategory.remove(this, &EventListPopup::HandleChangeCategory);
  EventManager::OnExpireEvent.remove(this, &EventListPopup::HandleExpireEvent);
  m_bound = false;
}

void EventListPopup::OnExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  const engine::Ref<EventListPopup> self(this);
  EventListWipe([self] {
    // The qualified call runs the base close itself. A plain OnExit() would dispatch back to this
    // override and start another wipe each time.
    if (EventListPopup* list = self.get()) list->GuiBase::OnExit();
  });
}

// The order is event data, wipe, window, then InitEventList, so the list is built from data
// already received and appears under the wipe.
void EventListPopup::OpenFromLobby() {
  EventManager::Instance()->Send_EventEnter([] {
    EventListWipe([] {
      if (auto* list =
              GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true))
        list->InitEventList();
    });
  });
}

// ---- The templates ----

namespace {

// Names the row template both for its registration and for the scroll list that creates rows from
// it; the two must agree.
constexpr const char* kEventBannerRow = "UI/Slot/EventBannerEntity";

void BuildEventBannerRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 220};
  auto* banner = root.add_component<EventBannerEntity>();
  banner->m_bannerImage =
      PopupTemplates::Stretched(root, "Banner")->add_component<engine::ui::Image>();
  // The click target is the banner picture's own object, so m_bannerImage has to be assigned
  // first.
  banner->m_bannerImage->object().add_component<engine::ui::Button>()->on_click.add(
      banner, &EventBannerEntity::OnClickBanner);
  banner->m_bannerTitleText = PopupTemplates::Label(root, "Title", {-150, 60}, {500, 60});
  banner->m_bannerInfoText = PopupTemplates::Label(root, "Info", {-150, 0}, {500, 50});
  banner->m_leftTimeText = PopupTemplates::Label(root, "Time", {-150, -60}, {500, 50});
  banner->m_reddot = PopupTemplates::Child(root, "Reddot", {420, 90}, {40, 40});
}

void BuildEventListPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<EventListPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1500});
  const struct {
    const char* name;
    std::string_view category;
    float x;
  } buttons[] = {{"Category1st", DefineEvent::CATEGORY_1ST_KEY, -300},
                 {"CategoryNormal", "Normal", 0}};
  for (const auto& b : buttons) {
    engine::SceneObject* obj = PopupTemplates::Child(*frame, b.name, {b.x, 650}, {260, 90});
    auto* button = obj->add_component<EventListButton>();
    // Compared as an exact string with each row's CategoryType, so a new tab needs the spelling
    // used in the event table.
    button->m_categoryType = std::string(b.category);
    obj->add_component<engine::ui::Image>();
    button->m_menuImage = obj->add_component<AtlasImage>();
    button->m_activeSprite = "Event_Tab_On";
    button->m_unactiveSprite = "Event_Tab_Off";
    button->m_reddot = PopupTemplates::Child(*obj, "Reddot", {110, 30}, {30, 30});
    obj->add_component<engine::ui::Button>()->on_click.add(button, &EventListButton::OnClick);
    popup->m_buttons.emplace_back(button);
  }
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_EventBannerEntity>(
      *frame, "Banners", {0, -60}, {920, 1300}, kEventBannerRow, 1);
  // The member pointer names GuiBase, but the virtual call still lands in EventListPopup::OnExit,
  // so closing plays the back sound and the wipe.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 700}, static_cast<GuiBase*>(popup),
                                  &GuiBase::OnExit);
}

}  // namespace

void EventListPopup::Register() {
  engine::TemplateRegistry::add(kEventBannerRow, BuildEventBannerRow);
  engine::TemplateRegistry::add("UI/Popup/EventListPopup", BuildEventListPopup);
  GuiManager::RegisterWindow<EventListPopup>().method("InitEventList",
                                                      &EventListPopup::InitEventList);
}
