#pragma once
// The event kinds the player progresses through: mission events (missions by step, with points
// and point rewards), passes (a free and a paid reward track unlocked by pass points) and quest
// events (quests grouped by name, counted towards points).

#include <cstdint>
#include <span>

#include "tables/TableLoader.h"
#include "tables/rows/EventTables.h"

// Missions of mission events.
// clang-format off
#define ZK_TABLE_EventMission(C, A)                                                                \
  C(Int, index) C(Int, EventMissionID) C(Int, EventMissionStep) C(Text, Trigger)                   \
  C(Int, MissonCount) C(Int, EventMissonPoint) C(Text, EventMissionStepReward)
// clang-format on

// Rewards for accumulated mission points.
// clang-format off
#define ZK_TABLE_EventMissionPoint(C, A)                                                           \
  C(Int, index) C(Int, EventMissionID) C(Int, EventMissionPointCount) C(Text, PointReward)
// clang-format on

// One row per pass.
// clang-format off
#define ZK_TABLE_EventPass(C, A)                                                                   \
  C(Int, EventID) C(Text, PassName) C(Text, CategoryType) C(Text, Trigger)                         \
  C(Text, ResetPointType) C(Int, TermDays) C(Bool, Repeat) C(Int, EventPreset)                     \
  C(Text, PassInappID) C(Text, NotReceivedMailName) C(Text, NotReceivedMaildesc)                   \
  C(Bool, EventListShow) C(Bool, SubMenuShow) C(Text, SubMenuEventTitle) C(Text, ContentsID)       \
  C(Int, VipPoint)
// clang-format on

// The steps of the passes' reward tracks.
// clang-format off
#define ZK_TABLE_EventPassReward(C, A)                                                             \
  C(Int, index) C(Int, EventID) C(Int, PassStepCount) C(Text, PassBasicReward)                     \
  C(Text, PassPayReward)
// clang-format on

// The quests of quest events, each naming its quest group.
#define ZK_TABLE_EventQuest(C, A) C(Int, index) C(Int, EventQuestID) C(Text, EventGroup)

// Quest definitions by group.
// clang-format off
#define ZK_TABLE_EventQuestGroup(C, A)                                                             \
  C(Int, index) C(Text, EventQuestType) C(Text, EventQuestGroup) C(Text, EventQuestTrigger)        \
  C(Int, EventQuestCount) C(Text, EventQuestPoint)
// clang-format on

namespace TableData {

ZK_TABLE(EventMission, Eventmission, ZK_TABLE_EventMission)
ZK_TABLE(EventMissionPoint, Eventmissionpoint, ZK_TABLE_EventMissionPoint)
ZK_TABLE(EventPass, Eventpass, ZK_TABLE_EventPass)
ZK_TABLE(EventPassReward, Eventpassreward, ZK_TABLE_EventPassReward)
ZK_TABLE(EventQuest, Eventquest, ZK_TABLE_EventQuest)
ZK_TABLE(EventQuestGroup, Eventquestgroup, ZK_TABLE_EventQuestGroup)

// ---- Reader rules ------------------------------------------------------------------------------

// The length in days of a mission event: the highest `EventMissionStep` among the missions of
// the event (`EventMissionID` equal to its `TypeEventID`; 0 when it has none) plus the event's
// `MissionEventBonusDay`. The event ends that many days after the player's start of it.
int64_t GetMissionEventDays(std::span<const Shared<const TableData_Eventmission>> missions,
                            const TableData_Event& event);

// A pass step is open once the pass's points reach its `PassStepCount`.
bool IsPassStepOpen(const TableData_Eventpassreward& step, int64_t passPoints);

}  // namespace TableData

namespace DefineEvent {

// An event row standing for a pass: `EventID` and `TypeEventID` the pass's `EventID`, the name,
// preset, category, list and sub-menu flags, sub-menu title and content from the pass row,
// `EventType` "PASS", no dates; the other columns as in an empty row. A new row on every call;
// nothing for no pass.
Shared<TableData::TableData_Event> ConvertTableDataEventByPass(
    const TableData::TableData_Eventpass* dataPass);

}  // namespace DefineEvent

// clang-format off
#define ZK_TABLES_EventMission(X)                                                                  \
  X(EventMission) X(EventMissionPoint) X(EventPass) X(EventPassReward) X(EventQuest)               \
  X(EventQuestGroup)
// clang-format on
