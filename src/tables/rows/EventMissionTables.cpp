#include "tables/rows/EventMissionTables.h"

#include <algorithm>

#include "tables/TableLoaderImpl.h"

namespace TableData {

int64_t GetMissionEventDays(std::span<const Shared<const TableData_Eventmission>> missions,
                            const TableData_Event& event) {
  int32_t highest = 0;
  bool any = false;
  for (const Shared<const TableData_Eventmission>& mission : missions) {
    if (!mission || mission->EventMissionID != event.TypeEventID) continue;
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
