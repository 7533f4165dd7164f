#pragma once
// The event indexes: the event list, attendance, passes and their rewards with the pass ids by
// reset point and by name, missions and mission points, the local event currencies and the
// bonus triggers of ordinary play, pages, presets, hot times, exchanges, first-purchase offers,
// event quests and quest groups, roulettes, event bosses and their rewards, completion events
// and their missions; and the analytics event-log definitions.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/EventFields.h).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tables/registry/Index.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/EventMissionTables.h"
#include "tables/rows/EventTables.h"

namespace TableManager {

// A local currency row with every field of its Trigger (split at ";", empty fields kept).
using EventBonusEntry =
    std::pair<Shared<const TableData::TableData_Eventcurrencylocal>, std::vector<std::string>>;

namespace Event {

const Rows<TableData::TableData_Event>& FindAll();

namespace Attendance {
const Rows<TableData::TableData_Eventattendance>& FindAll();
}  // namespace Attendance

namespace Pass {
const Rows<TableData::TableData_Eventpass>& FindAll();
// The pass's event id by reset point type (pass name), matched ignoring letter case; -1 when
// absent.
int32_t FindEventIDByPointName(const std::string& resetPointType);
int32_t FindEventIDByEventName(const std::string& passName);
namespace Reward {
const Rows<TableData::TableData_Eventpassreward>& FindAll();
}  // namespace Reward
}  // namespace Pass

namespace CurrencyLocal {
const Rows<TableData::TableData_Eventcurrencylocal>& FindAll();
const TableData::TableData_Eventcurrencylocal* Find(int32_t index);
}  // namespace CurrencyLocal

namespace EventMission {
const Rows<TableData::TableData_Eventmission>& FindAll();
namespace Point {
const Rows<TableData::TableData_Eventmissionpoint>* Find(int32_t eventMissionId);
}  // namespace Point
}  // namespace EventMission

namespace EventPage {
const Rows<TableData::TableData_Eventpage>* FindMany(int32_t eventPageId);
}  // namespace EventPage

namespace EventPreset {
const TableData::TableData_Eventpreset* Find(int32_t index);
}  // namespace EventPreset

namespace EventExchange {
const Rows<TableData::TableData_Eventexchange>* FindMany(int32_t exchangeId);
}  // namespace EventExchange

namespace EventBuyInApp {
const TableData::TableData_Eventbuyinapp* Find(int32_t buyInAppId);
}  // namespace EventBuyInApp

namespace HotTime {
const TableData::TableData_Eventhottime* Find(int32_t hotTimeId);
}  // namespace HotTime

namespace Bonus {
// The currency rows whose Trigger starts with the field `trigger`, each with all its fields;
// an empty list when there are none.
const std::vector<EventBonusEntry>& FindMany(const std::string& trigger);
}  // namespace Bonus

namespace Quest {
const Rows<TableData::TableData_Eventquest>* FindMany(int32_t eventQuestId);
}  // namespace Quest

namespace QuestGroup {
const Rows<TableData::TableData_Eventquestgroup>* FindMany(const std::string& questGroup);
const TableData::TableData_Eventquestgroup* Find(int32_t index);
}  // namespace QuestGroup

namespace Roulette {
const Rows<TableData::TableData_Eventroulette>* FindMany(int32_t eventId);
}  // namespace Roulette

namespace Boss {
const TableData::TableData_Eventboss* Find(int32_t eventBossId);
const TableData::TableData_Eventboss* FindIndex(int32_t index);
namespace Reward {
const Rows<TableData::TableData_Eventbossreward>* FindMany(int32_t bossRewardId);
}  // namespace Reward
}  // namespace Boss

namespace Complete {
const Rows<TableData::TableData_Eventcomplete>* FindMany(int32_t eventCompleteId);
namespace Mission {
const Rows<TableData::TableData_Eventcompletemission>* FindMany(int32_t missionId);
}  // namespace Mission
}  // namespace Complete

}  // namespace Event

}  // namespace TableManager
