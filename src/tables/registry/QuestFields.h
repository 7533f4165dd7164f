#pragma once
// The quest indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Quest.h read them; tests reach them here. Each is defined
// once, in tables/registry/Quest.cpp.

#include "tables/registry/Index.h"
#include "tables/registry/Quest.h"

namespace TableManager {

extern RowMap<int32_t, TableData::TableData_Quest> mQuestIndex;
// The Index of every quest of the daily (weekly) list: Content "Quest", Group "DAILY" ("WEEKLY"),
// and no "GetItem" in its group id; table order.
extern std::vector<int32_t> mDailyQuestIndices;
extern std::vector<int32_t> mWeeklyQuestIndices;
// Grouped by the Content text first, each text then parsed (None when it names no kind), so two
// texts of one kind are a repeated key.
extern GroupMap<QuestContentType, TableData::TableData_Quest> mQuestContentType;
// Grouped by (Content, Group) parsed first; unparsable texts share the None group.
extern GroupMap<QuestContentGroupKey, TableData::TableData_Quest> mQuestContentTypeQuestGroupType;
extern RowMap<std::string, TableData::TableData_Quest> mQuestQuestGroupID;
extern GroupMap<std::string, TableData::TableData_Questgroup> mQuestGroupId;

#define ZK_REGISTRY_QUEST_FIELD_(field, table, finder) \
  extern RowMap<std::string, TableData::table##Table::Row> field;
ZK_REGISTRY_QUEST_CONDITIONS(ZK_REGISTRY_QUEST_FIELD_)
#undef ZK_REGISTRY_QUEST_FIELD_

}  // namespace TableManager
