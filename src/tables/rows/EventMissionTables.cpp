/*
 * Works out how long a mission event lasts and whether a pass step is open, and presents a pass as
 * an ordinary event row. The length comes from scanning the missions that share the event's type
 * ID, while the pass conversion copies columns into a newly made row.
 */
#include "tables/rows/EventMissionTables.h"

#include <algorithm>
#include <memory>

#include "tables/TableLoaderImpl.h"

namespace TableData {

int64_t GetMissionEventDays(std::span<const Shared<const TableData_Eventmission>> missions,
                            const TableData_Event& event) {
  int32_t highest = 0;
  bool any = false;
  for (const Shared<const TableData_Eventmission>& mission : missions) {
    if (!mission || mission->EventMissionID != event.TypeEventID) continue;
    // The first match replaces the starting 0 instead of being compared with it, so a negative
    // step would survive. Steps 1, 3, 2 with a bonus of 2 days give 5.
    highest = any ? std::max(highest, mission->EventMissionStep) : mission->EventMissionStep;
    any = true;
  }
  // Summed in 64 bits: both numbers come from the tables.
  return static_cast<int64_t>(highest) + event.MissionEventBonusDay;
}

bool IsPassStepOpen(const TableData_Eventpassreward& step, int64_t passPoints) {
  return passPoints >= step.PassStepCount;
}

// The loaders of this group's tables.
ZK_TABLES_EventMission(ZK_TABLE_DEFINE)

}  // namespace TableData

namespace DefineEvent {

Shared<TableData::TableData_Event> ConvertTableDataEventByPass(
    const TableData::TableData_Eventpass* dataPass) {
  if (!dataPass) return nullptr;
  auto row = std::make_shared<TableData::TableData_Event>();
  row->EventID = dataPass->EventID;
  // Both IDs take the pass's EventID, so a lookup by either one leads to the same pass.
  row->TypeEventID = dataPass->EventID;
  row->EventName = dataPass->PassName;
  row->EventType = "PASS";
  row->EventStartDate.clear();
  row->EventEndDate.clear();
  row->EventTimeSectionID = 0;
  row->EventPreset = dataPass->EventPreset;
  row->CategoryType = dataPass->CategoryType;
  row->EventListShow = dataPass->EventListShow;
  row->SubMenuShow = dataPass->SubMenuShow;
  row->SubMenuEventKey = dataPass->SubMenuEventTitle;
  row->ContentsID = dataPass->ContentsID;
  return row;
}

}  // namespace DefineEvent
