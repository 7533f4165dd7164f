#pragma once
// The event list and the tables of the simpler event kinds: the events themselves, the pages and
// banners that present them, the time sections, single, group and select rewards, first-purchase
// offers, exchanges, attendance, hot time and the event currency that ordinary play yields while
// an event runs. Every event row names its kind and the id of its entry in that kind's table.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/datetime.h"
#include "engine/core/math.h"
#include "model/content/events/DefineEvent.h"
#include "tables/TableLoader.h"

// One row per event.
// clang-format off
#define ZK_TABLE_Event(C, A)                                                                       \
  C(Int, EventID) C(Text, EventName) C(Text, CategoryType) C(Text, EventType)                      \
  C(Int, TypeEventID) C(Text, EventStartDate) C(Text, EventEndDate) C(Int, MissionEventBonusDay)   \
  C(Int, EventTimeSectionID) C(Int, EventPreset) C(Text, EventMissionStepCondition)                \
  C(Text, EventExchangeRefund) C(Text, LogID) C(Text, MailTitle) C(Text, MailDesc)                 \
  C(Bool, EventListShow) C(Bool, SubMenuShow) C(Text, SubMenuEventKey) C(Text, ContentsID)         \
  C(Text, TapBottonTitle)
// clang-format on

// Elements of an event's popup, by page group.
// clang-format off
#define ZK_TABLE_EventPage(C, A)                                                                   \
  C(Int, index) C(Int, EventPageID) C(Text, EventPagePrefab) C(Text, EventEntityName)              \
  C(Text, EventPageText) C(Text, EventPageImage) C(Text, EventPageFormPos)                         \
  C(Text, EventPageEffect) C(Text, TextInlineColor) C(Text, TextOutlineColor)
// clang-format on

// Banner and page of an event.
// clang-format off
#define ZK_TABLE_EventPreset(C, A)                                                                 \
  C(Int, index) C(Int, EventPageID) C(Text, EventBannerImage) C(Text, EventBannerTitleText)        \
  C(Text, BannerTitleColorInline) C(Text, BannerTitleColorOutline) C(Text, EventBannerInfoText)    \
  C(Text, BannerinfoColor)
// clang-format on

// clang-format off
#define ZK_TABLE_EventTimeSection(C, A)                                                            \
  C(Int, index) C(Int, EventID) C(Text, EventTimeWeek) C(Int, EventTimeDay)                        \
  C(Text, EventTimeSectionStart) C(Text, EventeTimeSectionEnd)
// clang-format on

#define ZK_TABLE_EventSingle(C, A) C(Int, index) C(Int, EventSingleID) C(Text, EventSingleReward)

// The group table writes its reward under the single table's column name.
#define ZK_TABLE_EventGroup(C, A) C(Int, index) C(Int, EventGroupID) C(Text, EventSingleReward)

// clang-format off
#define ZK_TABLE_EventSelect(C, A)                                                                 \
  C(Int, index) C(Int, EventSelectID) C(Text, EventSelectCount) C(Text, EventSelectReward)
// clang-format on

// First-purchase offers.
// clang-format off
#define ZK_TABLE_EventBuyInApp(C, A)                                                               \
  C(Int, index) C(Int, EventBuyInAppID) C(Text, Trigger) C(Text, BuyInAppReward)
// clang-format on

// Exchange offers of exchange events.
// clang-format off
#define ZK_TABLE_EventExchange(C, A)                                                               \
  C(Int, index) C(Int, EventExchageID) C(Text, EventCurrency) C(Text, EventExchageReward)          \
  C(Int, EventExchangeLimit) C(Bool, Reddot)
// clang-format on

// Attendance rewards.
// clang-format off
#define ZK_TABLE_EventAttendance(C, A)                                                             \
  C(Int, index) C(Int, EventCheckID) C(Int, AttendanceGroup) C(Int, AttendanceGroupStart)          \
  C(Text, EventCheckType) C(Int, EventCheckDay) C(Text, EventCheckReward) C(Text, Log)
// clang-format on

// clang-format off
#define ZK_TABLE_EventHotTime(C, A)                                                                \
  C(Int, index) C(Int, HotTimeID) C(Int, HotTimeIncrease) C(Text, HotTimeLocation)                 \
  C(Text, HotTimeTargetCurrency) C(Int, HotTimeTargetItem)
// clang-format on

// Extra rewards that ordinary play yields while an event of the row's kind and id runs.
// clang-format off
#define ZK_TABLE_EventCurrencyLocal(C, A)                                                          \
  C(Int, index) C(Text, Type) C(Int, EventID) C(Text, Trigger) C(Text, Reward)
// clang-format on

namespace TableData {

ZK_TABLE(Event, Event, ZK_TABLE_Event)
ZK_TABLE(EventPage, Eventpage, ZK_TABLE_EventPage)
ZK_TABLE(EventPreset, Eventpreset, ZK_TABLE_EventPreset)
ZK_TABLE(EventTimeSection, Eventtimesection, ZK_TABLE_EventTimeSection)
ZK_TABLE(EventSingle, Eventsingle, ZK_TABLE_EventSingle)
ZK_TABLE(EventGroup, Eventgroup, ZK_TABLE_EventGroup)
ZK_TABLE(EventSelect, Eventselect, ZK_TABLE_EventSelect)
ZK_TABLE(EventBuyInApp, Eventbuyinapp, ZK_TABLE_EventBuyInApp)
ZK_TABLE(EventExchange, Eventexchange, ZK_TABLE_EventExchange)
ZK_TABLE(EventAttendance, Eventattendance, ZK_TABLE_EventAttendance)
ZK_TABLE(EventHotTime, Eventhottime, ZK_TABLE_EventHotTime)
ZK_TABLE(EventCurrencyLocal, Eventcurrencylocal, ZK_TABLE_EventCurrencyLocal)

// ---- Reader rules ------------------------------------------------------------------------------

// The event's kind: `EventType` upper-cased, NULL for a text that names no kind.
DefineEvent::EVENT_TYPE GetEventType(const TableData_Event& row);

// How a mission event's steps open: `EventMissionStepCondition` upper-cased, NONE otherwise.
DefineEvent::EVENT_MISSION_TYPE GetEventMissionStepCondition(const TableData_Event& row);

// The event runs while start <= now <= end, in server time; an empty start has no lower bound and
// an empty end never comes. A date that is written but cannot be read keeps the event from
// running, so a mistyped row is never shown as open-ended.
bool IsEventRunning(const TableData_Event& row, engine::DateTime now);

// The end has passed: false for an event without end, true once now is later than the end (and
// for an end that cannot be read).
bool IsEventExpired(const TableData_Event& row, engine::DateTime now);

// The offset an `EventPageFormPos` cell adds to an element's default position: two decimal
// numbers separated by ",", x then y (a part that is no number counts 0). Empty, "DEFAULT" in any
// letter case, or fewer than two parts keep the default position: nullopt.
std::optional<engine::Vec3> GetEventPageOffset(std::string_view formPos);

// An attendance row serves every player when its group is 0, else only the players whose
// attendance record has that group.
bool IsAttendanceForGroup(const TableData_Eventattendance& row, int32_t attendanceGroup);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Event(X)                                                                         \
  X(Event) X(EventPage) X(EventPreset) X(EventTimeSection) X(EventSingle) X(EventGroup)            \
  X(EventSelect) X(EventBuyInApp) X(EventExchange) X(EventAttendance) X(EventHotTime)              \
  X(EventCurrencyLocal)
// clang-format on
