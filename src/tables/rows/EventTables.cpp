/*
 * Turns the text cells of event rows into typed answers: the kinds, whether an event runs or has
 * ended at a given time, and a page element's offset. Both date checks go through ReadBound, which
 * keeps a blank cell apart from unreadable text, because the first sets no bound while the second
 * closes the event. Nothing is cached, so repeated checks parse the dates again.
 */
#include "tables/rows/EventTables.h"

#include <string>
#include <vector>

#include "core/Utils.h"
#include "engine/base/strings.h"
#include "model/content/events/TriggerData.h"
#include "tables/TableLoaderImpl.h"

namespace TableData {

namespace {

// A date bound of an event row: not present for an empty cell; present with its time, or with
// none when the text is no date.
struct DateBound {
  bool present = false;
  std::optional<engine::DateTime> time;
};

DateBound ReadBound(const std::string& text) {
  if (engine::trim(text).empty()) return {};
  return {true, engine::DateTime::parse(text)};
}

}  // namespace

DefineEvent::EVENT_TYPE GetEventType(const TableData_Event& row) {
  return Utils::ParseEnum_Upper<DefineEvent::EVENT_TYPE>(row.EventType,
                                                         DefineEvent::EVENT_TYPE::NULL_);
}

DefineEvent::EVENT_MISSION_TYPE GetEventMissionStepCondition(const TableData_Event& row) {
  return Utils::ParseEnum_Upper<DefineEvent::EVENT_MISSION_TYPE>(
      row.EventMissionStepCondition, DefineEvent::EVENT_MISSION_TYPE::NONE);
}

bool IsEventRunning(const TableData_Event& row, engine::DateTime now) {
  const DateBound start = ReadBound(row.EventStartDate);
  const DateBound end = ReadBound(row.EventEndDate);
  // `present` is tested before `time`, since an empty `time` alone could mean a blank cell or
  // unreadable text.
  if (start.present && (!start.time || now < *start.time)) return false;
  if (end.present && (!end.time || now > *end.time)) return false;
  return true;
}

bool IsEventExpired(const TableData_Event& row, engine::DateTime now) {
  const DateBound end = ReadBound(row.EventEndDate);
  if (!end.present) return false;
  // Same end test as in IsEventRunning, so for one `now` an event is never both running and
  // expired; one that has yet to start is neither.
  return !end.time || now > *end.time;
}

std::optional<engine::Vec3> GetEventPageOffset(std::string_view formPos) {
  if (formPos.empty() || engine::to_upper_ascii(formPos) == "DEFAULT") return std::nullopt;
  const std::vector<std::string> parts = engine::split(formPos, ',');
  // Parts after the second are ignored: "10,20,5" gives (10, 20, 0).
  if (parts.size() < 2) return std::nullopt;
  return engine::Vec3{engine::parse_float(parts[0]).value_or(0.0f),
                      engine::parse_float(parts[1]).value_or(0.0f), 0.0f};
}

bool IsAttendanceForGroup(const TableData_Eventattendance& row, int32_t attendanceGroup) {
  return row.AttendanceGroup == 0 || row.AttendanceGroup == attendanceGroup;
}

// The loaders of this group's tables.
ZK_TABLES_Event(ZK_TABLE_DEFINE)

}  // namespace TableData

namespace DefineEvent {

TriggerData::TriggerData(const TableData::TableData_Eventcurrencylocal& currencyLocal) {
  Init(currencyLocal.Trigger, currencyLocal.Type, currencyLocal.EventID, currencyLocal.index, {});
}

}  // namespace DefineEvent
