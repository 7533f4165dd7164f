#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/Quest.h"
#include "tables/registry/QuestFields.h"

namespace {

using registrytest::AddRow;
using registrytest::RegistryTest;
using ZKShare::Define::QuestType;

using RegistryQuest = RegistryTest;

Shared<TableData::TableData_Quest> AddQuest(TableData::TableGroup& group, int32_t index,
                                            std::string content, std::string groupName,
                                            std::string groupId) {
  auto row = AddRow(group.QuestTable);
  row->Index = index;
  row->Content = std::move(content);
  row->Group = std::move(groupName);
  row->QuestGroupID = std::move(groupId);
  return row;
}

TEST_F(RegistryQuest, DailyAndWeeklyListsTakeOnlyPlainQuestsOfTheirGroup) {
  AddQuest(*group, 1, "Quest", "DAILY", "D.Login");
  AddQuest(*group, 2, "Quest", "DAILY", "D.GetItem.Gold");  // gathered items: never listed
  AddQuest(*group, 3, "Quest", "daily", "D.Lower");         // the group name is exact
  AddQuest(*group, 4, "RankingBoard", "DAILY", "R.Daily");
  AddQuest(*group, 5, "Quest", "WEEKLY", "W.Arena");
  AddQuest(*group, 6, "Quest", "DAILY", "D.Stage");
  InitOk();
  EXPECT_EQ(TableManager::Quest::FindIndices(QuestType::DAILY), (std::vector<int32_t>{1, 6}));
  EXPECT_EQ(TableManager::Quest::FindIndices(QuestType::WEEKLY), (std::vector<int32_t>{5}));
  // Every type but DAILY answers the weekly list.
  EXPECT_EQ(&TableManager::Quest::FindIndices(QuestType::MAIN),
            &TableManager::Quest::FindIndices(QuestType::WEEKLY));
  ASSERT_NE(TableManager::Quest::Find(2), nullptr);  // listed nowhere, still found
  EXPECT_EQ(TableManager::Quest::Find(2)->QuestGroupID, "D.GetItem.Gold");
  EXPECT_EQ(TableManager::Quest::Find(99), nullptr);
}

TEST_F(RegistryQuest, ContentGroupsAreKeyedByTextThenParsed) {
  auto quest = AddQuest(*group, 1, "Quest", "DAILY", "A");
  auto ranking = AddQuest(*group, 2, "RankingBoard", "STAGE", "B");
  auto odd = AddQuest(*group, 3, "Mystery", "Nothing", "C");
  auto quest2 = AddQuest(*group, 4, "Quest", "MAIN", "E");
  InitOk();
  std::vector<QuestContentType> keys;
  for (const auto& [key, rows] : TableManager::mQuestContentType) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<QuestContentType>{QuestContentType::Quest, QuestContentType::RankingBoard,
                                           QuestContentType::None}));
  const auto& quests = TableManager::Quest::FindMany(QuestContentType::Quest);
  ASSERT_EQ(quests.size(), 2u);
  EXPECT_EQ(quests[0], quest);
  EXPECT_EQ(quests[1], quest2);
  ASSERT_EQ(TableManager::Quest::FindMany(QuestContentType::None).size(), 1u);
  EXPECT_EQ(TableManager::Quest::FindMany(QuestContentType::None)[0], odd);
  EXPECT_TRUE(TableManager::Quest::FindMany(QuestContentType::End).empty());

  const auto& pair =
      TableManager::Quest::FindMany(QuestContentType::RankingBoard, QuestGroupType::STAGE);
  ASSERT_EQ(pair.size(), 1u);
  EXPECT_EQ(pair[0], ranking);
  ASSERT_EQ(TableManager::Quest::FindMany(QuestContentType::None, QuestGroupType::None).size(), 1u);
  EXPECT_TRUE(
      TableManager::Quest::FindMany(QuestContentType::Quest, QuestGroupType::TOWER).empty());
}

TEST_F(RegistryQuest, TwoContentTextsOfOneKindFailButPairsOfUnparsableTextsShareAGroup) {
  // Texts naming no kind: the grouping by pair parses first, so both share (None, None) ...
  AddQuest(*group, 1, "Mystery", "X", "A");
  AddQuest(*group, 2, "Mystery", "Y", "B");
  InitOk();
  EXPECT_EQ(TableManager::Quest::FindMany(QuestContentType::None, QuestGroupType::None).size(), 2u);

  // ... while the grouping by content text meets None twice.
  AddQuest(*group, 3, "Riddle", "Z", "C");
  const std::string message = InitFails();
  EXPECT_NE(message.find("mQuestContentType"), std::string::npos) << message;
  EXPECT_NE(message.find("None"), std::string::npos) << message;

  // Two spellings of one kind collide the same way.
  group = registrytest::MakeMinimalGroup();
  AddQuest(*group, 1, "Quest", "DAILY", "A");
  AddQuest(*group, 2, " Quest", "DAILY", "B");
  EXPECT_NE(InitFails().find("mQuestContentType"), std::string::npos);
}

TEST_F(RegistryQuest, RepeatedKeysFail) {
  struct Case {
    const char* index;
    void (*fill)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"mQuestIndex",
       [](TableData::TableGroup& g) {
         AddQuest(g, 1, "Quest", "DAILY", "A");
         AddQuest(g, 1, "Quest", "DAILY", "B");
       }},
      {"mQuestQuestGroupID",
       [](TableData::TableGroup& g) {
         AddQuest(g, 1, "Quest", "DAILY", "A");
         AddQuest(g, 2, "Quest", "DAILY", "A");
       }},
      {"mQuestStageClear",
       [](TableData::TableGroup& g) {
         AddRow(g.QuestStageClearTable)->QuestID = "S1";
         AddRow(g.QuestStageClearTable)->QuestID = "S1";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_NE(FailsAfter(c.fill).find(c.index), std::string::npos);
  }
}

TEST_F(RegistryQuest, GroupStepsAndTheQuestOfAGroup) {
  auto quest = AddQuest(*group, 1, "Quest", "DAILY", "G.Two");
  for (auto [id, step] : {std::pair{"G.Two", 1}, {"G.One", 1}, {"G.Two", 2}}) {
    auto row = AddRow(group->QuestGroupTable);
    row->QuestGroupID = id;
    row->QuestStep = step;
  }
  InitOk();
  EXPECT_EQ(TableManager::Quest::Group::FindAllKeys(),
            (std::vector<std::string>{"G.Two", "G.One"}));
  const auto& steps = TableManager::Quest::Group::FindMany("G.Two");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1]->QuestStep, 2);
  EXPECT_TRUE(TableManager::Quest::Group::FindMany("G.None").empty());
  ASSERT_NE(TableManager::Quest::Group::Find("G.Two"), nullptr);
  EXPECT_EQ(TableManager::Quest::Group::Find("G.Two"), steps[0].get());
  EXPECT_EQ(TableManager::Quest::Group::Find("G.None"), nullptr);

  EXPECT_EQ(TableManager::Quest::Find(*steps[0]), quest.get());
  // A step whose group has no quest gets a default quest row, not nothing.
  const auto* fallback = TableManager::Quest::Find(*TableManager::Quest::Group::Find("G.One"));
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->Index, 0);
  EXPECT_TRUE(fallback->QuestGroupID.empty());
}

TEST_F(RegistryQuest, EveryConditionTableIsFoundByItsQuestId) {
#define REGISTRYTEST_CONDITION_(field, table, finder)    \
  {                                                      \
    auto row = AddRow(group->table##Table);              \
    row->QuestID = #finder ".1";                         \
    AddRow(group->table##Table)->QuestID = #finder ".2"; \
  }
  ZK_REGISTRY_QUEST_CONDITIONS(REGISTRYTEST_CONDITION_)
#undef REGISTRYTEST_CONDITION_
  InitOk();
#define REGISTRYTEST_CONDITION_(field, table, finder)                    \
  {                                                                      \
    SCOPED_TRACE(#table);                                                \
    const auto* hit = TableManager::Quest::finder::Find(#finder ".1");   \
    EXPECT_EQ(hit, group->table##Table->List[0].get());                  \
    EXPECT_EQ(TableManager::Quest::finder::Find(#finder ".3"), nullptr); \
    EXPECT_EQ(TableManager::Quest::finder::Find("Other.1"), nullptr);    \
  }
  ZK_REGISTRY_QUEST_CONDITIONS(REGISTRYTEST_CONDITION_)
#undef REGISTRYTEST_CONDITION_
}

TEST_F(RegistryQuest, EveryConditionTableRefusesARepeatedQuestIdOfItsOwn) {
  // One quest id in every condition table at once is fine: each kind has its own map.
#define REGISTRYTEST_CONDITION_(field, table, finder) AddRow(group->table##Table)->QuestID = "Q";
  ZK_REGISTRY_QUEST_CONDITIONS(REGISTRYTEST_CONDITION_)
#undef REGISTRYTEST_CONDITION_
  InitOk();

  struct Case {
    const char* index;
    const char* file;
    void (*fill)(TableData::TableGroup&);
  };
#define REGISTRYTEST_CONDITION_(field, table, finder)    \
  {#field, #table ".csv", [](TableData::TableGroup& g) { \
     AddRow(g.table##Table)->QuestID = "Q";              \
     AddRow(g.table##Table)->QuestID = "Q";              \
   }},
  const Case cases[] = {ZK_REGISTRY_QUEST_CONDITIONS(REGISTRYTEST_CONDITION_)};
#undef REGISTRYTEST_CONDITION_
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const std::string message = FailsAfter(c.fill);
    EXPECT_NE(message.find(std::string(c.index) + ","), std::string::npos) << message;
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    EXPECT_NE(message.find("\"Q\""), std::string::npos) << message;
  }
}

TEST_F(RegistryQuest, ASecondInitReplacesEveryQuestIndex) {
  AddQuest(*group, 1, "Quest", "DAILY", "Old.Daily");
  AddQuest(*group, 2, "Quest", "WEEKLY", "Old.Weekly");
  AddRow(group->QuestGroupTable)->QuestGroupID = "Old.Daily";
  AddRow(group->QuestLevelTable)->QuestID = "L.Old";
  InitOk();

  group = registrytest::MakeMinimalGroup();
  auto daily = AddQuest(*group, 3, "Quest", "DAILY", "New.Daily");
  AddRow(group->QuestGroupTable)->QuestGroupID = "New.Daily";
  InitOk();
  EXPECT_EQ(TableManager::Quest::FindIndices(QuestType::DAILY), (std::vector<int32_t>{3}));
  EXPECT_TRUE(TableManager::Quest::FindIndices(QuestType::WEEKLY).empty());
  EXPECT_EQ(TableManager::Quest::Find(1), nullptr);
  ASSERT_EQ(TableManager::Quest::FindMany(QuestContentType::Quest).size(), 1u);
  EXPECT_EQ(TableManager::Quest::FindMany(QuestContentType::Quest)[0], daily);
  EXPECT_EQ(TableManager::Quest::Group::FindAllKeys(), (std::vector<std::string>{"New.Daily"}));
  EXPECT_EQ(TableManager::Quest::Level::Find("L.Old"), nullptr);
}

TEST_F(RegistryQuest, AFailedInitKeepsTheIndexesItDidNotReach) {
  AddQuest(*group, 1, "Quest", "DAILY", "Old");
  AddRow(group->QuestGroupTable)->QuestGroupID = "Old";
  AddRow(group->QuestMoveTable)->QuestID = "M.Old";
  InitOk();

  // The new group fails at the map by group id: the indexes before it are new, the later ones
  // keep the first build.
  group = registrytest::MakeMinimalGroup();
  AddQuest(*group, 5, "Quest", "DAILY", "Same");
  AddQuest(*group, 6, "Quest", "DAILY", "Same");
  AddRow(group->QuestGroupTable)->QuestGroupID = "New";
  EXPECT_NE(InitFails().find("mQuestQuestGroupID"), std::string::npos);
  EXPECT_EQ(TableManager::Quest::FindIndices(QuestType::DAILY), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(TableManager::Quest::Find(1), nullptr);
  EXPECT_NE(TableManager::mQuestQuestGroupID.find("Old"), nullptr);
  EXPECT_EQ(TableManager::Quest::Group::FindAllKeys(), (std::vector<std::string>{"Old"}));
  EXPECT_NE(TableManager::Quest::Move::Find("M.Old"), nullptr);
}

}  // namespace
