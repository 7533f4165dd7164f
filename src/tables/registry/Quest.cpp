/*
 * Builds the quest indexes and answers lookups by index, group id, content kind and condition id.
 * Build::Quests derives several views from the one quest table, then groups the quest group steps
 * and fills one map for each condition table. The condition fields, their build code and their
 * finders all expand from the same macro list, so a new condition table is added there once. The
 * finders only read the file-level indexes and need the build to have run; they differ in how they
 * report a missing key: null, an empty list or a default row.
 */
#include "tables/registry/Quest.h"

#include "core/Utils.h"
#include "tables/registry/Build.h"
#include "tables/registry/Lookup.h"
#include "tables/registry/QuestFields.h"

namespace TableManager {

RowMap<int32_t, TableData::TableData_Quest> mQuestIndex;
std::vector<int32_t> mDailyQuestIndices;
std::vector<int32_t> mWeeklyQuestIndices;
GroupMap<QuestContentType, TableData::TableData_Quest> mQuestContentType;
GroupMap<QuestContentGroupKey, TableData::TableData_Quest> mQuestContentTypeQuestGroupType;
RowMap<std::string, TableData::TableData_Quest> mQuestQuestGroupID;
GroupMap<std::string, TableData::TableData_Questgroup> mQuestGroupId;
// Each list entry defines one map whose row type is taken from the table name: the Gacha entry
// becomes a RowMap of QuestGachaTable::Row named mQuestGacha. The finder argument is not used in
// this expansion.
#define ZK_REGISTRY_QUEST_FIELD_(field, table, finder) \
  RowMap<std::string, TableData::table##Table::Row> field;
ZK_REGISTRY_QUEST_CONDITIONS(ZK_REGISTRY_QUEST_FIELD_)
#undef ZK_REGISTRY_QUEST_FIELD_

namespace Build {

engine::Result<void> Quests(Group& group) {
  using TableData::TableData_Quest;
  const Rows<TableData_Quest>& quests = Index::RowsOf(group.QuestTable);

  ZK_BUILD(Index::RowsBy(quests, "Quest", ZK_FIELD(mQuestIndex),
                         [](const TableData_Quest& r) { return r.Index; }));

  // The daily and weekly lists take only the plain quests of their group; the quests that count
  // gathered items are tracked elsewhere.
  auto listOf = [&quests](std::string_view groupName) {
    std::vector<int32_t> out;
    for (const auto& row : quests) {
      // All three texts are matched with case, and "GetItem" is searched for anywhere in
      // QuestGroupID, not just at its start. A null row is skipped before its columns are read.
      if (row && row->Content == "Quest" && row->Group == groupName &&
          row->QuestGroupID.find("GetItem") == std::string::npos) {
        out.push_back(row->Index);
      }
    }
    return out;
  };
  // The enumerator's name is the text compared with the Group column, so renaming DAILY or WEEKLY
  // without changing the table would leave that list empty.
  mDailyQuestIndices = listOf(engine::enum_name(ZKShare::Define::QuestType::DAILY));
  mWeeklyQuestIndices = listOf(engine::enum_name(ZKShare::Define::QuestType::WEEKLY));

  // Grouped by the text before parsing: two texts naming one kind (or both naming none) collide.
  GroupMap<QuestContentType, TableData_Quest> byContent;
  for (auto& [text, rows] :
       Index::GroupBy<std::string>(quests, [](const TableData_Quest& r) { return r.Content; })) {
    const QuestContentType kind = Utils::ParseEnum<QuestContentType>(text, QuestContentType::None);
    // Failing here leaves mQuestContentType as it was, but the index map and the daily and weekly
    // lists above have already been replaced, and nothing below is rebuilt.
    if (auto added = Index::Add(byContent, kind, std::move(rows), "Quest", "mQuestContentType");
        !added) {
      return added;
    }
  }
  mQuestContentType = std::move(byContent);

  // Both texts are parsed while the key is made, so rows whose different texts parse to the same
  // kinds join one group. That is why this index, unlike byContent, needs no check for a repeated
  // key.
  mQuestContentTypeQuestGroupType =
      Index::GroupBy<QuestContentGroupKey>(quests, [](const TableData_Quest& r) {
        return QuestContentGroupKey{
            Utils::ParseEnum<QuestContentType>(r.Content, QuestContentType::None),
            Utils::ParseEnum<QuestGroupType>(r.Group, QuestGroupType::None)};
      });

  ZK_BUILD(Index::RowsBy(quests, "Quest", ZK_FIELD(mQuestQuestGroupID),
                         [](const TableData_Quest& r) { return r.QuestGroupID; }));

  mQuestGroupId = Index::GroupBy<std::string>(
      Index::RowsOf(group.QuestGroupTable),
      [](const TableData::TableData_Questgroup& r) { return r.QuestGroupID; });

// The braces give each expansion its own built variable, so the macro can repeat within one
// function. An error returns at once: condition maps earlier in the list are already new, while
// the failing one and those after it keep their old content.
#define ZK_REGISTRY_QUEST_BUILD_(field, table, finder)                    \
  {                                                                       \
    auto built = Index::RowsBy<std::string>(                              \
        Index::RowsOf(group.table##Table), #table, #field,                \
        [](const TableData::table##Table::Row& r) { return r.QuestID; }); \
    if (!built) return built.error();                                     \
    field = std::move(built).value();                                     \
  }
  ZK_REGISTRY_QUEST_CONDITIONS(ZK_REGISTRY_QUEST_BUILD_)
#undef ZK_REGISTRY_QUEST_BUILD_

  return engine::ok();
}

}  // namespace Build

namespace Quest {

const TableData::TableData_Quest* Find(int32_t index) {
  return Index::RowOrNull(mQuestIndex, index);
}

// Unlike the lookup by index, a miss here yields a default row, so callers cannot detect it by
// testing for null.
const TableData::TableData_Quest* Find(const TableData::TableData_Questgroup& group) {
  return Index::RowOrDefault(mQuestQuestGroupID, group.QuestGroupID);
}

const std::vector<int32_t>& FindIndices(ZKShare::Define::QuestType type) {
  return type == ZKShare::Define::QuestType::DAILY ? mDailyQuestIndices : mWeeklyQuestIndices;
}

const Rows<TableData::TableData_Quest>& FindMany(QuestContentType content) {
  // The empty list is static because the function returns a reference, which has to outlive the
  // call.
  static const Rows<TableData::TableData_Quest> kNone;
  const auto* rows = mQuestContentType.find(content);
  return rows ? *rows : kNone;
}

const Rows<TableData::TableData_Quest>& FindMany(QuestContentType content, QuestGroupType group) {
  static const Rows<TableData::TableData_Quest> kNone;
  const auto* rows = mQuestContentTypeQuestGroupType.find(QuestContentGroupKey{content, group});
  return rows ? *rows : kNone;
}

namespace Group {

const Rows<TableData::TableData_Questgroup>& FindMany(const std::string& questGroupId) {
  static const Rows<TableData::TableData_Questgroup> kNone;
  const auto* rows = mQuestGroupId.find(questGroupId);
  return rows ? *rows : kNone;
}

std::vector<std::string> FindAllKeys() { return Lookup::KeysOf(mQuestGroupId); }

const TableData::TableData_Questgroup* Find(const std::string& questGroupId) {
  // FindMany turns an unknown group into an empty list, so one emptiness check covers that case
  // before front() is called, which would be undefined on an empty list.
  const auto& rows = FindMany(questGroupId);
  return rows.empty() ? nullptr : rows.front().get();
}

}  // namespace Group

// Each entry opens a namespace of its own, so the finders can share the name Find and one
// signature: Quest::Gacha::Find reads mQuestGacha, and Quest::Arena::Find reads mQuestArena.
#define ZK_REGISTRY_QUEST_FIND_(field, table, finder)                    \
  namespace finder {                                                     \
  const TableData::table##Table::Row* Find(const std::string& questId) { \
    return Index::RowOrNull(field, questId);                             \
  }                                                                      \
  }
ZK_REGISTRY_QUEST_CONDITIONS(ZK_REGISTRY_QUEST_FIND_)
#undef ZK_REGISTRY_QUEST_FIND_

}  // namespace Quest

}  // namespace TableManager
