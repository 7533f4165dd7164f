/*
 * Turns the event tables of a Group into lookup indexes held in namespace-level variables, then
 * answers queries from them. Build::Events fills every index except the event log list, which
 * Build::FBEventLog fills on its own; the finders under Event only read. A table may be indexed in
 * more than one shape: the full list, a map from a key to one row, or a map from a key to the rows
 * that share it. The build has to run before the finders have data to return, and no locking is
 * done here, so a build must not overlap with lookups.
 */
#include "tables/registry/Event.h"

#include "engine/base/strings.h"
#include "tables/registry/Build.h"
#include "tables/registry/EventFields.h"
#include "tables/registry/Lookup.h"

namespace TableManager {

ListRef<TableData::TableData_Event> mEvent;
ListRef<TableData::TableData_Eventattendance> mEventAttendacne;
ListRef<TableData::TableData_Eventpass> mEventPass;
ListRef<TableData::TableData_Eventpassreward> mEventPassReward;
ListRef<TableData::TableData_Eventmission> mEventMission;
// The currency table is held in three shapes: this map answers by row index, mEventCurrencyLocal
// keeps the whole list, and mEventBonusMap groups the rows by trigger.
RowMap<int32_t, TableData::TableData_Eventcurrencylocal> mEventCurrencyLocalMap;
// Holds event ids rather than rows, so a caller that wants the pass row itself has to look in
// mEventPass.
Map<std::string, int32_t> mEventPassMap3;
Map<std::string, int32_t> mEventPassMap4;
GroupMap<int32_t, TableData::TableData_Eventpage> mEventPage;
RowMap<int32_t, TableData::TableData_Eventhottime> mEventHotTime;
ListRef<TableData::TableData_Eventcurrencylocal> mEventCurrencyLocal;
Map<std::string, std::vector<EventBonusEntry>> mEventBonusMap;
RowMap<int32_t, TableData::TableData_Eventpreset> mEventPreset;
GroupMap<int32_t, TableData::TableData_Eventmissionpoint> mEventMissionPoint;
GroupMap<int32_t, TableData::TableData_Eventexchange> mEventExchange;
RowMap<int32_t, TableData::TableData_Eventbuyinapp> mEventBuyInApp;
GroupMap<int32_t, TableData::TableData_Eventquest> mEventQuestMap;
GroupMap<std::string, TableData::TableData_Eventquestgroup> mEventQuestGroupMap;
RowMap<int32_t, TableData::TableData_Eventquestgroup> mEventQuestGroup;
// Keyed by EventID, so the roulette rows of one event come back together.
GroupMap<int32_t, TableData::TableData_Eventroulette> mEventRoulette;
// The same rows under two keys: EventBossID here, the row's index in mEventBossIndex. Both keys
// are int32_t, so passing one where the other is meant compiles and finds a different row or none.
RowMap<int32_t, TableData::TableData_Eventboss> mEventBoss;
RowMap<int32_t, TableData::TableData_Eventboss> mEventBossIndex;
GroupMap<int32_t, TableData::TableData_Eventbossreward> mEventBossReward;
GroupMap<int32_t, TableData::TableData_Eventcomplete> mEventComplete;
GroupMap<int32_t, TableData::TableData_Eventcompletemission> mEventCompleteMission;
ListRef<TableData::TableData_Fbeventlog> mFBEventLog;

namespace Build {

// On a repeated build the indexes are replaced one statement at a time, not in one swap at the
// end, so a lookup made midway could see new and old content side by side.
engine::Result<void> Events(Group& group) {
  using namespace TableData;
  mEvent = Index::ListOf(group.EventTable);
  mEventAttendacne = Index::ListOf(group.EventAttendanceTable);
  mEventPass = Index::ListOf(group.EventPassTable);
  mEventPassReward = Index::ListOf(group.EventPassRewardTable);
  mEventMission = Index::ListOf(group.EventMissionTable);

  // Bound once because two steps read it: the map by index here and the trigger grouping further
  // down.
  const Rows<TableData_Eventcurrencylocal>& currencies =
      Index::RowsOf(group.EventCurrencyLocalTable);
  ZK_BUILD(Index::RowsBy(currencies, "EventCurrencyLocal", ZK_FIELD(mEventCurrencyLocalMap),
                         [](const TableData_Eventcurrencylocal& row) { return row.index; }));

  // Each pass's reset point type and name are unique ignoring letter case.
  const Rows<TableData_Eventpass>& passes = Index::RowsOf(group.EventPassTable);
  // Keys are stored upper-cased and FindEventIDByPointName folds its argument with the same
  // function; changing one side alone would make lookups miss. Types written "Daily" and "daily"
  // both become "DAILY", which makes them one repeated key.
  ZK_BUILD(Index::MapOf(
      passes, "EventPass", ZK_FIELD(mEventPassMap3),
      [](const TableData_Eventpass& r) { return engine::to_upper_ascii(r.ResetPointType); },
      [](const Shared<const TableData_Eventpass>& r) { return r->EventID; }));
  // Kept apart from the reset point map, so a pass name equal to another pass's reset point type
  // does not clash with it.
  ZK_BUILD(Index::MapOf(
      passes, "EventPass", ZK_FIELD(mEventPassMap4),
      [](const TableData_Eventpass& r) { return engine::to_upper_ascii(r.PassName); },
      [](const Shared<const TableData_Eventpass>& r) { return r->EventID; }));

  // Repeated ids are expected here: rows sharing an EventPageID form one group, so this step
  // yields a plain map and has no error to pass on.
  mEventPage = Index::GroupBy<int32_t>(Index::RowsOf(group.EventPageTable),
                                       [](const TableData_Eventpage& r) { return r.EventPageID; });
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.EventHotTimeTable), "EventHotTime",
                         ZK_FIELD(mEventHotTime),
                         [](const TableData_Eventhottime& row) { return row.HotTimeID; }));
  mEventCurrencyLocal = Index::ListOf(group.EventCurrencyLocalTable);

  // The Trigger fields as written: split at every ";", empty fields kept, nothing trimmed. The
  // first field (the whole text without a ";") is the group.
  Map<std::string, std::vector<EventBonusEntry>> bonus;
  // Groups into a local map that is moved over after the loop, so mEventBonusMap keeps its former
  // content until the grouping is complete. Entries of one trigger stay in table order.
  for (const auto& row : currencies) {
    // Trigger is read through the row pointer, so a null row has to be passed over first.
    if (!row) continue;
    // A Trigger of "a;b;;c" gives the fields a, b, an empty one and c, and is filed under a. The
    // front() call below relies on at least one field coming back.
    std::vector<std::string> fields = engine::split(row->Trigger, ';');
    // Taken as a copy because the vector it comes from is moved into the entry while the key is
    // still needed.
    const std::string first = fields.front();
    // With the triggers "a;1", "b;2" and "a;3" in that order, the third row finds the list of a
    // and is appended: a ends with two entries, b with one.
    if (auto* entries = bonus.find(first)) {
      entries->emplace_back(row, std::move(fields));
    } else {
      // The first row of a trigger creates its list. The entry keeps the trigger itself as field
      // 0, so what follows the first ";" starts at field 1.
      bonus.try_add(first, {EventBonusEntry{row, std::move(fields)}});
    }
  }
  mEventBonusMap = std::move(bonus);

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.EventPresetTable), "EventPreset",
                         ZK_FIELD(mEventPreset),
                         [](const TableData_Eventpreset& row) { return row.index; }));
  mEventMissionPoint = Index::GroupBy<int32_t>(
      Index::RowsOf(group.EventMissionPointTable),
      [](const TableData_Eventmissionpoint& r) { return r.EventMissionID; });
  mEventExchange =
      Index::GroupBy<int32_t>(Index::RowsOf(group.EventExchangeTable),
                              [](const TableData_Eventexchange& r) { return r.EventExchageID; });
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.EventBuyInAppTable), "EventBuyInApp",
                         ZK_FIELD(mEventBuyInApp),
                         [](const TableData_Eventbuyinapp& row) { return row.EventBuyInAppID; }));
  mEventQuestMap =
      Index::GroupBy<int32_t>(Index::RowsOf(group.EventQuestTable),
                              [](const TableData_Eventquest& r) { return r.EventQuestID; });

  // One set of rows, two indexes: by the group text exactly as written, giving several rows, and
  // by index, giving a single row.
  const Rows<TableData_Eventquestgroup>& questGroups = Index::RowsOf(group.EventQuestGroupTable);
  mEventQuestGroupMap = Index::GroupBy<std::string>(
      questGroups, [](const TableData_Eventquestgroup& r) { return r.EventQuestGroup; });
  ZK_BUILD(Index::RowsBy(questGroups, "EventQuestGroup", ZK_FIELD(mEventQuestGroup),
                         [](const TableData_Eventquestgroup& row) { return row.index; }));
  mEventRoulette =
      Index::GroupBy<int32_t>(Index::RowsOf(group.EventRouletteTable),
                              [](const TableData_Eventroulette& r) { return r.EventID; });

  const Rows<TableData_Eventboss>& bosses = Index::RowsOf(group.EventBossTable);
  ZK_BUILD(Index::RowsBy(bosses, "EventBoss", ZK_FIELD(mEventBoss),
                         [](const TableData_Eventboss& row) { return row.EventBossID; }));
  ZK_BUILD(Index::RowsBy(bosses, "EventBoss", ZK_FIELD(mEventBossIndex),
                         [](const TableData_Eventboss& row) { return row.index; }));
  mEventBossReward = Index::GroupBy<int32_t>(
      Index::RowsOf(group.EventBossRewardTable),
      [](const TableData_Eventbossreward& r) { return r.EventBossRewardID; });
  mEventComplete =
      Index::GroupBy<int32_t>(Index::RowsOf(group.EventCompleteTable),
                              [](const TableData_Eventcomplete& r) { return r.EventCompleteID; });
  mEventCompleteMission = Index::GroupBy<int32_t>(
      Index::RowsOf(group.EventCompleteMissionTable),
      [](const TableData_Eventcompletemission& r) { return r.EventCompleteMissionID; });
  return engine::ok();
}

// A build step separate from Events, so running one leaves the other's indexes untouched. It has
// no key to check and therefore reports success each time.
engine::Result<void> FBEventLog(Group& group) {
  mFBEventLog = Index::ListOf(group.FBEventLogTable);
  return engine::ok();
}

}  // namespace Build

namespace Event {

const Rows<TableData::TableData_Event>& FindAll() { return ListOrEmpty(mEvent); }

namespace Attendance {
const Rows<TableData::TableData_Eventattendance>& FindAll() {
  return ListOrEmpty(mEventAttendacne);
}
}  // namespace Attendance

namespace Pass {
const Rows<TableData::TableData_Eventpass>& FindAll() { return ListOrEmpty(mEventPass); }
// A miss gives -1 rather than an error, so test for it before using the result as an event id.
int32_t FindEventIDByPointName(const std::string& resetPointType) {
  const int32_t* id = mEventPassMap3.find(engine::to_upper_ascii(resetPointType));
  return id ? *id : -1;
}
int32_t FindEventIDByEventName(const std::string& passName) {
  const int32_t* id = mEventPassMap4.find(engine::to_upper_ascii(passName));
  return id ? *id : -1;
}
namespace Reward {
const Rows<TableData::TableData_Eventpassreward>& FindAll() {
  return ListOrEmpty(mEventPassReward);
}
}  // namespace Reward
}  // namespace Pass

namespace CurrencyLocal {
const Rows<TableData::TableData_Eventcurrencylocal>& FindAll() {
  return ListOrEmpty(mEventCurrencyLocal);
}
const TableData::TableData_Eventcurrencylocal* Find(int32_t index) {
  return Index::RowOrNull(mEventCurrencyLocalMap, index);
}
}  // namespace CurrencyLocal

namespace EventMission {
const Rows<TableData::TableData_Eventmission>& FindAll() { return ListOrEmpty(mEventMission); }
namespace Point {
// The pointer leads into the index itself: it is null for an unknown id and must not be kept
// across another Events run, which replaces the groups. The same holds for the other finders here
// that return a Rows pointer.
const Rows<TableData::TableData_Eventmissionpoint>* Find(int32_t eventMissionId) {
  return mEventMissionPoint.find(eventMissionId);
}
}  // namespace Point
}  // namespace EventMission

namespace EventPage {
const Rows<TableData::TableData_Eventpage>* FindMany(int32_t eventPageId) {
  return mEventPage.find(eventPageId);
}
}  // namespace EventPage

namespace EventPreset {
const TableData::TableData_Eventpreset* Find(int32_t index) {
  return Index::RowOrNull(mEventPreset, index);
}
}  // namespace EventPreset

namespace EventExchange {
const Rows<TableData::TableData_Eventexchange>* FindMany(int32_t exchangeId) {
  return mEventExchange.find(exchangeId);
}
}  // namespace EventExchange

namespace EventBuyInApp {
const TableData::TableData_Eventbuyinapp* Find(int32_t buyInAppId) {
  return Index::RowOrNull(mEventBuyInApp, buyInAppId);
}
}  // namespace EventBuyInApp

namespace HotTime {
const TableData::TableData_Eventhottime* Find(int32_t hotTimeId) {
  return Index::RowOrNull(mEventHotTime, hotTimeId);
}
}  // namespace HotTime

namespace Bonus {
// The match is exact, with no trimming or case folding, and only against the first field: a row
// with Trigger "a;b" is found by "a" but not by "a;b".
const std::vector<EventBonusEntry>& FindMany(const std::string& trigger) {
  // Static because a reference is returned: a miss must refer to a list that outlives the call.
  static const std::vector<EventBonusEntry> kNone;
  const auto* entries = mEventBonusMap.find(trigger);
  return entries ? *entries : kNone;
}
}  // namespace Bonus

namespace Quest {
const Rows<TableData::TableData_Eventquest>* FindMany(int32_t eventQuestId) {
  return mEventQuestMap.find(eventQuestId);
}
}  // namespace Quest

namespace QuestGroup {
// Compares the group text as written; unlike the pass lookups, a difference in letter case is a
// miss.
const Rows<TableData::TableData_Eventquestgroup>* FindMany(const std::string& questGroup) {
  return mEventQuestGroupMap.find(questGroup);
}
const TableData::TableData_Eventquestgroup* Find(int32_t index) {
  return Index::RowOrNull(mEventQuestGroup, index);
}
}  // namespace QuestGroup

namespace Roulette {
const Rows<TableData::TableData_Eventroulette>* FindMany(int32_t eventId) {
  return mEventRoulette.find(eventId);
}
}  // namespace Roulette

namespace Boss {
const TableData::TableData_Eventboss* Find(int32_t eventBossId) {
  return Index::RowOrNull(mEventBoss, eventBossId);
}
// Takes the row's index, not the EventBossID that Find expects.
const TableData::TableData_Eventboss* FindIndex(int32_t index) {
  return Index::RowOrNull(mEventBossIndex, index);
}
namespace Reward {
// Expects an EventBossRewardID; the boss's own id is a different key.
const Rows<TableData::TableData_Eventbossreward>* FindMany(int32_t bossRewardId) {
  return mEventBossReward.find(bossRewardId);
}
}  // namespace Reward
}  // namespace Boss

namespace Complete {
const Rows<TableData::TableData_Eventcomplete>* FindMany(int32_t eventCompleteId) {
  return mEventComplete.find(eventCompleteId);
}
namespace Mission {
// Matched against EventCompleteMissionID, which is a separate key from the EventCompleteID used by
// the finder above.
const Rows<TableData::TableData_Eventcompletemission>* FindMany(int32_t missionId) {
  return mEventCompleteMission.find(missionId);
}
}  // namespace Mission
}  // namespace Complete

}  // namespace Event

}  // namespace TableManager
