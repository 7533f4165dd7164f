// The running list: its rebuild in the fixed order, the add rules, the first-purchase offers, the
// expiry sequence, the remaining times, the red-dot dispatch and the attendance chapter lock.

#include "content/events/EventManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/ContentRequests.h"
#include "content/campaign/StageManager.h"
#include "content/quest/QuestManager.h"
#include "content/shop/CashShopManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "tables/registry/Config.h"
#include "tables/registry/Event.h"
#include "tables/registry/Shop.h"
#include "tables/rewards/RewardEnvironment.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets
using DefineEvent::EVENT_TYPE;

namespace {

// Keeps m_eventDataList, the rows of the events on show, and answers questions about it. Login
// data fills the packet lists first; RefreshInit or Send_EventEnter then has RebuildEventList
// empty the running list and fill it again from packets and table rows. New rows enter through
// AddEventData, which also notes their ids in m_showEventIDList, and that list outlives a rebuild.
// After an enter, one sequence waits for the soonest end, removes that row, raises OnExpireEvent
// and starts over. Times are measured against the server's clock.
engine::DateTime EventNow() { return TimeManager::Instance()->GetServerNow(); }

bool EventChapterLockOn() {
  return TableManager::Config::FindInt(EventManager::kChapterLockConfig) == 1;
}

template <class Rows>
bool EventCatalogueHolds(const Rows& rows, const std::string& packageID) {
  // Null rows in a catalogue are passed over.
  return std::any_of(rows.begin(), rows.end(),
                     [&packageID](const auto& row) { return row && row->PackageId == packageID; });
}

// A written date that is no date keeps the event from running; the data fault is logged.
void EventReportDates(const TableData::TableData_Event& row) {
  // Blank text is not reported, since a date may be left out: a blank end date means an endless
  // event in SetEventTime and ExpireTimeOf.
  for (const TableData::TableText* date : {&row.EventStartDate, &row.EventEndDate}) {
    if (!engine::trim(*date).empty() && !engine::DateTime::parse(*date)) {
      engine::log::warning("data fault: event " + std::to_string(row.EventID) + " date \"" + *date +
                           "\" is no date");
    }
  }
}

}  // namespace

namespace {
// At namespace scope, so that its hooks are in the registry from the program's start.
EventHooks g_eventHooks;
}  // namespace

EventHooks& EventManager::Hooks() { return g_eventHooks; }

// ---- Lifecycle ----------------------------------------------------------------------------------

void EventManager::InstallHooks() {
  // This hook only stores the packets and EventRefresh builds the list from them, so it has to run
  // first. Each hook asks for Instance() when it is called, not when it is installed.
  AccountRequestHooks::Events = [](const Proto::ResAccountFirst& res) {
    EventManager* events = Instance();
    events->SetPassRewardPacketList(res.passrewards);
    events->SetExchangePacketList(res.exchanges);
    events->SetBuyInAppFirst(res.firsts, res.stores);
    events->SetEventBossData(res.evtbosses);
  };
  AccountRequestHooks::EventRefresh = [](const Proto::ResAccountFirst& res) {
    Instance()->RefreshInit();
    Instance()->SetRouletteFreeCount(res.evrolettefree);
  };
  AccountRequestHooks::UpdateAttendData = [](const Proto::ResAccountUpdateAttend& res) {
    Instance()->UpdateAttendData(res.attends, res.attendrewards);
  };
  DailyChangeHooks::UpdateDailyChangeAttend = [] { Instance()->UpdateDailyChangeAttend(); };
  DailyChangeHooks::UpdateDailyChangeEventBoss = [] { Instance()->UpdateDailyChangeEventBoss(); };
  RewardEnvironment::IncreasePassPoint =
      [](const SharedList<Shared<ZKShare::Define::SPassPoint>>& points) {
        Instance()->IncreasePassPoint(points);
      };
}

bool EventManager::InitInstance() {
  m_eventDataList.clear();
  m_passEventRows.clear();
  InitBattlePassData();
  InitAttendanceData();
  AddEventData_DateTime(EVENT_TYPE::EXCHANGE);
  InitTrigger();
  // Cleared last, because adding the exchange events above has already noted their ids as shown.
  m_showEventIDList.clear();
  return true;
}

void EventManager::ReleaseInstance() {
  m_refreshSequence.stop();
  m_attendSequence.stop();
  m_chapterLockSequence.stop();
  OnRefreshBuyInapp.clear();
  OnExpireEvent.clear();
  OnShowUnlockAttendEvent.clear();
  // The purchase signal belongs to the shop and may have other listeners, so only this manager's
  // own connection is removed.
  CashShopManager::OnPurchaseEvent.remove(m_purchaseConnection);
}

// ---- Rebuild ------------------------------------------------------------------------------------

bool EventManager::RebuildEventList(bool withQuests) {
  InitEvnetMission();
  // Only the rows are dropped. m_showEventIDList stays, which lets AddEventData list an attendance
  // event again without a new check.
  m_eventDataList.clear();
  AddEventAttendance();
  AddEventMission();
  AddEventPass();
  AddEventData_DateTime(EVENT_TYPE::BOSS);
  AddEventData_DateTime(EVENT_TYPE::COMPLETE);
  AddEventData_DateTime(EVENT_TYPE::ROULETTE);
  InitEventExchange();
  InitBuyInApp();
  // True only when a quest event was really added, which tells Send_EventEnter to load the quests.
  // Without withQuests the quest rows are not even looked at.
  return withQuests && AddEventData_DateTime(EVENT_TYPE::QUEST);
}

void EventManager::Send_EventEnter(std::function<void()> callBack) {
  CheckBattlePassExpire(nullptr);
  Send_EventMissionEnter([this, callBack = std::move(callBack)] {
    // The quest data is fetched before the callback, so the caller finds it loaded. On both paths
    // the expiry wait starts before the callback runs.
    if (RebuildEventList(true)) {
      QuestManager::Instance()->Send_EnterQuest([this, callBack] {
        PlayExpireSequence();
        Call(callBack);
      });
      return;
    }
    PlayExpireSequence();
    Call(callBack);
  });
}

void EventManager::RefreshInit() {
  CheckBattlePassExpire(nullptr);
  // Quest events are left out here; they join the list at the next Send_EventEnter.
  RebuildEventList(false);
  InitTrigger();
  // Emptied after the rebuild, so the next one checks each attendance event anew.
  m_showEventIDList.clear();
  // The old connection goes first: with a second refresh both would stay, and one purchase would
  // be recorded twice.
  CashShopManager::OnPurchaseEvent.remove(m_purchaseConnection);
  m_purchaseConnection =
      CashShopManager::OnPurchaseEvent.add([this](std::string key) { AddPurchaseHistory(key); });
  if (EventChapterLockOn()) BindEventAttendance();
}

void EventManager::AddEventData(int32_t typeEventID, EVENT_TYPE eventType) {
  // A pass is found by its EventID in the pass table and not by a TypeEventID in the event table,
  // so it takes its own path.
  if (eventType == EVENT_TYPE::PASS) {
    AddEventDataByPass(typeEventID);
    return;
  }
  RowRef found;
  for (const RowRef& row : TableManager::Event::FindAll()) {
    // Both values are needed, as a TypeEventID is only looked up within its event type. The first
    // match in table order is taken.
    if (row && row->TypeEventID == typeEventID && TableData::GetEventType(*row) == eventType) {
      found = row;
      break;
    }
  }
  if (!found) return;
  if (eventType == EVENT_TYPE::ATTENDANCE) {
    // With the lock on, the one configured attendance event stays out of the list below chapter 2.
    // HandleNextChapter brings it in when chapter 2 is reached.
    if (EventChapterLockOn() &&
        typeEventID == TableManager::Config::FindInt(kChapterLockTypeConfig) &&
        StageManager::Instance()->GetCurrentChapterNumber() < 2) {
      return;
    }
    if (!engine::trim(found->EventEndDate).empty()) {
      const std::optional<engine::DateTime> end = engine::DateTime::parse(found->EventEndDate);
      // An end date that cannot be read is treated like one that has passed: the event is not
      // listed and its packet is dropped.
      if (!end || (*end - EventNow()).total_seconds() <= 0) {
        (void)start(CoLateCallFunc([this, typeEventID] {
                      std::erase_if(*m_attendancePacketList, [typeEventID](const auto& a) {
                        return a && a->eventid == typeEventID;
                      });
                    }),
                    "CoLateCallFunc");
        return;
      }
    }
  }
  const bool shown = std::find(m_showEventIDList.begin(), m_showEventIDList.end(),
                               found->EventID) != m_showEventIDList.end();
  // An attendance event already noted as shown skips CheckShowAttendanceEvent and stays listed
  // through later rebuilds. The other types need no check at all.
  if (shown || eventType != EVENT_TYPE::ATTENDANCE || CheckShowAttendanceEvent(*found)) {
    AddEventData(found);
  }
}

void EventManager::AddEventData(RowRef addEvent) {
  if (!addEvent) return;
  // Read before the row is moved into the list, after which addEvent is empty.
  const int32_t id = addEvent->EventID;
  m_eventDataList.push_back(std::move(addEvent));
  MarkEventShown(id);
}

void EventManager::MarkEventShown(int32_t eventId) {
  // Keeps the ids unique, since the same event is added again at each rebuild.
  if (std::find(m_showEventIDList.begin(), m_showEventIDList.end(), eventId) ==
      m_showEventIDList.end())
    m_showEventIDList.push_back(eventId);
}

EventManager::RowRef EventManager::PassEventRow(
    const Shared<const TableData::TableData_Eventpass>& pass) {
  // A pass is converted once and its row reused, matched by the pass object itself. A rebuild
  // therefore lists the same pointer again, and CoUpdateExpireEvent, which compares pointers,
  // still finds the row after its wait.
  for (const auto& [made, row] : m_passEventRows) {
    if (made == pass) return row;
  }
  RowRef row = DefineEvent::ConvertTableDataEventByPass(pass.get());
  m_passEventRows.emplace_back(pass, row);
  return row;
}

void EventManager::AddEventDataByPass(int32_t typeEventId) {
  for (const auto& pass : TableManager::Event::Pass::FindAll()) {
    // The first pass with this id is used; both ways out below end the loop.
    if (!pass || pass->EventID != typeEventId) continue;
    RowRef row = PassEventRow(pass);
    // A pass renewed after the list was built (the expiry refresh of the login, a campaign
    // reply's new pass) takes its own row's place: a second row would show the pass twice.
    const auto listed = std::find_if(
        m_eventDataList.begin(), m_eventDataList.end(), [typeEventId](const RowRef& r) {
          return r && r->EventID == typeEventId && TableData::GetEventType(*r) == EVENT_TYPE::PASS;
        });
    if (listed == m_eventDataList.end()) {
      AddEventData(std::move(row));
      return;
    }
    *listed = std::move(row);
    // The replaced row did not go through AddEventData, so its id is noted here.
    MarkEventShown(typeEventId);
    return;
  }
}

bool EventManager::AddEventData_DateTime(EVENT_TYPE eventType) {
  // The call only adds rows, so comparing sizes shows whether any came in: 5 before and 5 after
  // gives false, even if a row was running but held back.
  const size_t before = m_eventDataList.size();
  const engine::DateTime now = EventNow();
  for (const RowRef& row : TableManager::Event::FindAll()) {
    if (!row || TableData::GetEventType(*row) != eventType) continue;
    // Reported before the running test, because a row with a bad date would fail that test and
    // leave no trace.
    EventReportDates(*row);
    if (TableData::IsEventRunning(*row, now)) AddEventData(row->TypeEventID, eventType);
  }
  return m_eventDataList.size() > before;
}

void EventManager::AddEventAttendance() {
  // A second owner of the list: it stays alive for the loop even if the member is given a new one
  // meanwhile. It is no copy, so removals would still be felt here.
  const auto records = m_attendancePacketList;
  for (const auto& attend : *records) {
    if (attend) AddEventData(attend->eventid, EVENT_TYPE::ATTENDANCE);
  }
}

void EventManager::AddEventMission() {
  const auto records = m_missionList;
  for (const auto& mission : *records) {
    if (mission) AddEventData(mission->eventid, EVENT_TYPE::MISSION);
  }
}

void EventManager::AddEventPass() {
  const auto records = m_passPacketList;
  for (const auto& pass : *records) {
    if (pass) AddEventData(pass->eventid, EVENT_TYPE::PASS);
  }
}

bool EventManager::IsExpire(const Row& eventTable) const {
  return TableData::IsEventExpired(eventTable, EventNow());
}

// ---- First-purchase offers ----------------------------------------------------------------------

void EventManager::SetBuyInAppFirst(SharedList<std::string> firsts,
                                    SharedList<std::string> stores) {
  // A missing list becomes an empty one, because InitBuyInApp and AddPurchaseHistory use both
  // histories without a null check.
  m_buyHistory = firsts ? std::move(firsts) : MakeSharedList<std::string>();
  m_buyStoreHistory = stores ? std::move(stores) : MakeSharedList<std::string>();
}

// Answers from the shop tables alone: whether the package is in that tab's catalogue. The caller
// brings the bought keys. A tab without a catalogue here gives false and so never counts as
// bought.
bool EventManager::IsBuyHistory(const std::string& packageID, DefineCashShop::CashShopTabType tab) {
  namespace Shop = TableManager::CashShop;
  using T = DefineCashShop::CashShopTabType;
  switch (tab) {
    case T::Daily:
      return EventCatalogueHolds(Shop::Daily::FindAll(), packageID);
    case T::Weekly:
      return EventCatalogueHolds(Shop::Weekly::FindAll(), packageID);
    case T::Monthly:
      return EventCatalogueHolds(Shop::Monthly::FindAll(), packageID);
    case T::Cash:
      return EventCatalogueHolds(Shop::Star::FindAll(), packageID);
    case T::Limited:
      return EventCatalogueHolds(Shop::Limit::FindAll(), packageID);
    case T::Subscription:
      return EventCatalogueHolds(Shop::Subscription::FindAll(), packageID);
    case T::Hero:
      return EventCatalogueHolds(Shop::Hero::FindAll(), packageID);
    case T::Beginner:
      return EventCatalogueHolds(Shop::Beginner::FindAll(), packageID);
    case T::Skein:
      return EventCatalogueHolds(Shop::Skein::FindAll(), packageID);
    case T::Skin:
      return EventCatalogueHolds(Shop::Skin::FindAll(), packageID);
    default:
      return false;
  }
}

void EventManager::InitBuyInApp() {
  for (const RowRef& row : TableManager::Event::FindAll()) {
    if (!row || TableData::GetEventType(*row) != EVENT_TYPE::BUYINAPP) continue;
    const TableData::TableData_Eventbuyinapp* offer =
        TableManager::Event::EventBuyInApp::Find(row->TypeEventID);
    if (!offer) continue;
    const DefineEvent::TriggerData trigger(offer->Trigger, "", 0, offer->index, {});
    const std::string target(trigger.Part(1));
    bool shown = true;
    // For ANY a single purchase of whatever kind ends the offer. Another target names a shop tab
    // and ends only with a purchase from it: a bought package of the Daily catalogue hides a Daily
    // offer and leaves a Weekly one, unless that catalogue holds the package too.
    if (target == "ANY") {
      shown = m_buyHistory->empty();
    } else {
      // An unknown tab name becomes Null, for which IsBuyHistory is false, so only the store
      // history can hide such an offer.
      const auto tab = Utils::ParseEnum<DefineCashShop::CashShopTabType>(
          target, DefineCashShop::CashShopTabType::Null);
      const bool stored = std::find(m_buyStoreHistory->begin(), m_buyStoreHistory->end(), target) !=
                          m_buyStoreHistory->end();
      const bool bought =
          std::any_of(m_buyHistory->begin(), m_buyHistory->end(),
                      [tab](const std::string& key) { return IsBuyHistory(key, tab); });
      shown = !stored && !bought;
    }
    if (shown) AddEventData(row->TypeEventID, EVENT_TYPE::BUYINAPP);
  }
}

void EventManager::AddPurchaseHistory(const std::string& key) {
  // Recorded before InitBuyInApp runs, which reads the history to decide which offers remain.
  m_buyHistory->push_back(key);
  // All offers are taken out first, because InitBuyInApp only appends and would list the open ones
  // twice. Those that remain move to the end of the list.
  std::erase_if(m_eventDataList, [](const RowRef& row) {
    return row && TableData::GetEventType(*row) == EVENT_TYPE::BUYINAPP;
  });
  InitBuyInApp();
  OnRefreshBuyInapp.raise();
}

// ---- Expiry -------------------------------------------------------------------------------------

std::optional<engine::DateTime> EventManager::ExpireTimeOf(const Row& row) const {
  switch (TableData::GetEventType(row)) {
    case EVENT_TYPE::MISSION: {
      // A mission event runs from the player's own start and not by a table date: begun on the 1st
      // at 10:00 with 7 days, it ends on the 8th at 10:00. Without a record there is no end time.
      // Missions are looked up by TypeEventID, passes by EventID.
      const Shared<ZKShare::Define::SMission> record = FindMissionPacket(row.TypeEventID);
      if (!record) return std::nullopt;
      const int64_t days = TableData::GetMissionEventDays(m_eventMissionDataList, row);
      return record->begin + engine::TimeSpan::from_days(days);
    }
    case EVENT_TYPE::PASS: {
      const Shared<ZKShare::Define::SPass> record = FindPassPacket(row.EventID);
      if (!record) return std::nullopt;
      return record->expire;
    }
    default:
      // No end time, whether blank or unreadable, means that the row is never picked by
      // NextExpiry.
      if (engine::trim(row.EventEndDate).empty()) return std::nullopt;
      return engine::DateTime::parse(row.EventEndDate);
  }
}

void EventManager::PlayExpireSequence() {
  // One wait at a time: a rebuilt list may have another soonest end, so the old wait is dropped.
  m_refreshSequence.stop();
  m_refreshSequence.start(*this, CoUpdateExpireEvent(), "CoUpdateExpireEvent");
}

std::optional<std::pair<EventManager::RowRef, double>> EventManager::NextExpiry(
    engine::DateTime now) const {
  // Starts at the largest float because the wait is passed on as a float; a longer time could not
  // be held.
  double best = std::numeric_limits<float>::max();
  RowRef candidate;
  for (const RowRef& row : m_eventDataList) {
    if (!row) continue;
    const std::optional<engine::DateTime> end = ExpireTimeOf(*row);
    if (!end) continue;
    const double remaining = (*end - now).total_seconds();
    // Rows already past their end are skipped. With 0, 90 and 3600 seconds left, the row with 90
    // is chosen.
    if (remaining <= 0 || remaining >= best) continue;
    best = remaining;
    candidate = row;
  }
  if (!candidate) return std::nullopt;
  return std::pair{candidate, best};
}

engine::Sequence EventManager::CoUpdateExpireEvent() {
  const auto next = NextExpiry(EventNow());
  if (!next) co_return;
  // Holds the row through the wait, during which the list may be rebuilt without it.
  const RowRef candidate = next->first;
  // The wait is held in single precision, as its real-time wait takes it.
  co_await engine::real_seconds(static_cast<float>(next->second));
  // One more second puts the wake-up after the end and not right on it: with 90 seconds left, the
  // row goes after 91.
  co_await engine::real_seconds(1.0f);
  // Searched anew by pointer, as positions may have changed during the wait. The event below is
  // raised even if the row has already left the list.
  const auto found = std::find(m_eventDataList.begin(), m_eventDataList.end(), candidate);
  if (found != m_eventDataList.end()) m_eventDataList.erase(found);
  OnExpireEvent.raise(*candidate);
  // Stays the last step, since it stops the slot this sequence runs in. The new sequence picks the
  // next soonest end, or finishes at once when there is none.
  PlayExpireSequence();
}

engine::Sequence EventManager::CoLateCallFunc(std::function<void()> callBack) {
  co_await engine::next_frame();
  Call(callBack);
}

// ---- Remaining times and categories -------------------------------------------------------------

std::optional<EventManager::EventTime> EventManager::SetEventTime(int32_t typeEventID,
                                                                  EVENT_TYPE eventType) {
  return SetEventTime("ui_localize_event_end_time_full", "ui_localize_event_end_time_sec",
                      typeEventID, eventType);
}

std::optional<EventManager::EventTime> EventManager::SetEventTime(std::string_view normalKey,
                                                                  std::string_view secKey,
                                                                  int32_t typeEventID,
                                                                  EVENT_TYPE eventType) {
  // The row's type text is put in upper case to match the enum's name, so its spelling in the
  // table may vary in case.
  const std::string kind(engine::enum_name(eventType));
  for (const RowRef& row : m_eventDataList) {
    if (!row || row->TypeEventID != typeEventID || engine::to_upper_ascii(row->EventType) != kind)
      continue;
    if (engine::trim(row->EventEndDate).empty()) return EventTime{kEndlessKey, true};
    const std::optional<engine::DateTime> end = engine::DateTime::parse(row->EventEndDate);
    // An unreadable end date is replaced by the current time, so the text shows no time left. The
    // false marks an event that does end.
    return EventTime{
        TimeManager::Instance()->GetLeftStringByExpire(normalKey, secKey, end.value_or(EventNow())),
        false};
  }
  return std::nullopt;
}

bool EventManager::IsProgressCategoryType(std::string_view category) const {
  const std::string wanted = engine::to_upper_ascii(category);
  return std::any_of(m_eventDataList.begin(), m_eventDataList.end(), [&wanted](const RowRef& row) {
    return row && engine::to_upper_ascii(row->CategoryType) == wanted;
  });
}

// ---- Red dots -----------------------------------------------------------------------------------

bool EventManager::IsReddot() {
  return std::any_of(m_eventDataList.begin(), m_eventDataList.end(),
                     [this](const RowRef& row) { return row && IsReddot(*row); });
}

bool EventManager::IsReddot(const Row& tableDataEvent) {
  switch (TableData::GetEventType(tableDataEvent)) {
    case EVENT_TYPE::EXCHANGE:
      return CheckReddotExchange(tableDataEvent);
    case EVENT_TYPE::ATTENDANCE:
      return CheckReddotAttendance(tableDataEvent);
    case EVENT_TYPE::MISSION:
      return CheckReddotMission(tableDataEvent);
    case EVENT_TYPE::QUEST:
      return CheckReddotQuest(tableDataEvent);
    case EVENT_TYPE::PASS:
      return CheckReddotPass(tableDataEvent);
    case EVENT_TYPE::BOSS:
      return CheckReddotEventBoss(tableDataEvent);
    case EVENT_TYPE::ROULETTE:
      return CheckReddotRoullet(tableDataEvent);
    // Types without a check of their own, such as BUYINAPP and COMPLETE, never show a red dot.
    default:
      return false;
  }
}

// ---- Attendance chapter lock --------------------------------------------------------------------

void EventManager::BindEventAttendance() {
  // Cleared first because each RefreshInit binds again; otherwise one new chapter would run the
  // handler several times. Handlers added by others go as well.
  OnShowUnlockAttendEvent.clear();
  OnShowUnlockAttendEvent.add(this, &EventManager::HandleNextChapter);
}

void EventManager::RemoveEventAttendance() { OnShowUnlockAttendEvent.clear(); }

void EventManager::HandleNextChapter() {
  // Exactly 2, the first chapter at which AddEventData lets the locked event through; from chapter
  // 3 on the popup does not open by itself.
  if (StageManager::Instance()->GetCurrentChapterNumber() != 2) return;
  // The enter rebuilds the list first, so the event just unlocked can be found in it when the
  // popup sequence looks.
  Send_EventEnter([this] {
    m_chapterLockSequence.start(*this, CoOpenAttendancePopup(), "CoOpenAttendancePopup");
  });
}

engine::Sequence EventManager::CoOpenAttendancePopup() {
  co_await engine::seconds(0.5f);
  if (Hooks().openEventList) Hooks().openEventList();
  const int32_t lockedType = TableManager::Config::FindInt(kChapterLockTypeConfig);
  const auto found =
      std::find_if(m_eventDataList.begin(), m_eventDataList.end(), [lockedType](const RowRef& row) {
        return row && row->TypeEventID == lockedType &&
               engine::to_upper_ascii(row->EventType) == "ATTENDANCE";
      });
  if (found == m_eventDataList.end()) co_return;
  // A copy of the pointer, so the row stays valid if the opened page changes the list.
  const RowRef row = *found;
  const std::string page = FindPageTemplate(*row);
  // Only these two attendance pages open by themselves; with another page the player is left at
  // the event list.
  if ((page == "AttendancePopup7Day" || page == "AttendanceMonthlyPopup") && Hooks().openEventPage)
    Hooks().openEventPage(page, *row);
}

std::string EventManager::FindPageTemplate(const Row& eventData) {
  const TableData::TableData_Eventpreset* preset =
      TableManager::Event::EventPreset::Find(eventData.EventPreset);
  const auto* pages =
      preset ? TableManager::Event::EventPage::FindMany(preset->EventPageID) : nullptr;
  if (!pages) return {};
  for (const auto& page : *pages) {
    // The first page with a prefab name wins. A missing preset, no pages or only blank names give
    // an empty text.
    if (page && !page->EventPagePrefab.empty()) return page->EventPagePrefab;
  }
  return {};
}

// ---- The pages the host opens for the boss and the roulettes ----------------------------------

EventManager::RowRef EventManager::FindPlayingEventBossBaseTable() const {
  for (const RowRef& row : m_eventDataList) {
    if (row && TableData::GetEventType(*row) == EVENT_TYPE::BOSS) return row;
  }
  return nullptr;
}

bool EventManager::IsExpireEventBoss() {
  // Looked up only while no row is held, so a row once found is kept even when the list is
  // rebuilt. No running boss event counts as expired.
  if (!m_eventBossTableBase) m_eventBossTableBase = FindPlayingEventBossBaseTable();
  return !m_eventBossTableBase || IsExpire(*m_eventBossTableBase);
}

void EventManager::OpenEventBossPopup() {
  const RowRef row = FindPlayingEventBossBaseTable();
  if (!row || !Hooks().openEventHost) return;
  Hooks().openEventHost(FindPageTemplate(*row), *row);
}

void EventManager::OpenEventRoulettePopup() {
  // A copy: a page may change the running list while it opens.
  const std::vector<RowRef> running = m_eventDataList;
  for (const RowRef& row : running) {
    // Rows with EventListShow set are passed over; each other running roulette is opened in turn.
    if (!row || row->EventListShow || TableData::GetEventType(*row) != EVENT_TYPE::ROULETTE)
      continue;
    if (Hooks().openEventHost) Hooks().openEventHost(FindPageTemplate(*row), *row);
  }
}
