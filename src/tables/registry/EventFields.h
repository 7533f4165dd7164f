#pragma once
// The event indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Event.h read them; tests reach them here. Each is defined
// once, in tables/registry/Event.cpp.

#include "tables/registry/Event.h"
#include "tables/registry/Index.h"

namespace TableManager {

extern ListRef<TableData::TableData_Event> mEvent;
extern ListRef<TableData::TableData_Eventattendance> mEventAttendacne;
extern ListRef<TableData::TableData_Eventpass> mEventPass;
extern ListRef<TableData::TableData_Eventpassreward> mEventPassReward;
extern ListRef<TableData::TableData_Eventmission> mEventMission;
extern RowMap<int32_t, TableData::TableData_Eventcurrencylocal> mEventCurrencyLocalMap;
// The pass's EventID by its ResetPointType (PassName) upper-cased.
extern Map<std::string, int32_t> mEventPassMap3;
extern Map<std::string, int32_t> mEventPassMap4;
extern GroupMap<int32_t, TableData::TableData_Eventpage> mEventPage;
extern RowMap<int32_t, TableData::TableData_Eventhottime> mEventHotTime;
extern ListRef<TableData::TableData_Eventcurrencylocal> mEventCurrencyLocal;
// By the first field of Trigger (the whole text when it has no ";").
extern Map<std::string, std::vector<EventBonusEntry>> mEventBonusMap;
extern RowMap<int32_t, TableData::TableData_Eventpreset> mEventPreset;
extern GroupMap<int32_t, TableData::TableData_Eventmissionpoint> mEventMissionPoint;
extern GroupMap<int32_t, TableData::TableData_Eventexchange> mEventExchange;
extern RowMap<int32_t, TableData::TableData_Eventbuyinapp> mEventBuyInApp;
extern GroupMap<int32_t, TableData::TableData_Eventquest> mEventQuestMap;
extern GroupMap<std::string, TableData::TableData_Eventquestgroup> mEventQuestGroupMap;
extern RowMap<int32_t, TableData::TableData_Eventquestgroup> mEventQuestGroup;
extern GroupMap<int32_t, TableData::TableData_Eventroulette> mEventRoulette;
extern RowMap<int32_t, TableData::TableData_Eventboss> mEventBoss;
extern RowMap<int32_t, TableData::TableData_Eventboss> mEventBossIndex;
extern GroupMap<int32_t, TableData::TableData_Eventbossreward> mEventBossReward;
extern GroupMap<int32_t, TableData::TableData_Eventcomplete> mEventComplete;
extern GroupMap<int32_t, TableData::TableData_Eventcompletemission> mEventCompleteMission;

extern ListRef<TableData::TableData_Fbeventlog> mFBEventLog;

}  // namespace TableManager
