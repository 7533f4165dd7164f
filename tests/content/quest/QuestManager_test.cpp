// The quest manager over small table groups: the package caches by content and group kind and by
// quest group id, the quest titles of every condition kind, the claimable checks of the daily,
// weekly and main boards, and the take, exchange, take-main and new-quest requests against the
// loopback game server with what their replies change.

#include "content/quest/QuestManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../LookupFixture.h"
#include "../RequestFixture.h"
#include "account/AccountManager.h"
#include "content/campaign/StageManager.h"
#include "content/quest/QuestHooks.h"
#include "content/quest/QuestPackage.h"
#include "core/Localize.h"
#include "net/protocol/QuestRecords.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"

namespace {

using gametest::Action;
using gametest::Area;
using registrytest::AddRow;
namespace D = ZKShare::Define;

// A quest of the Quest table and its quest group's steps.
void AddQuest(TableData::TableGroup& group, int32_t index, const std::string& content,
              const std::string& board, const std::string& questGroupId, bool listView = false,
              const std::string& require = "") {
  // The view flag defaults to false, so a quest added without it is found by lookups that pass
  // false. The required group is a plain id; nothing here checks that such a group exists.
  auto row = AddRow(group.QuestTable);
  row->RequireQuestGroupId = require;
  row->Index = index;
  row->Content = content;
  row->Group = board;
  row->QuestGroupID = questGroupId;
  row->QuestListView = listView;
}

void AddStep(TableData::TableGroup& group, const std::string& questGroupId, const std::string& type,
             const std::string& questId, int32_t step = 0) {
  auto row = AddRow(group.QuestGroupTable);
  // The size is read after the row was added, so the first step gets 1, the second 2 and so on
  // across all groups. The tests compare against these numbers, so the order of the AddStep calls
  // is part of what they expect.
  row->Index = static_cast<int32_t>(group.QuestGroupTable->List.size());
  row->TYPE = type;
  row->QuestGroupID = questGroupId;
  row->QuestID = questId;
  // The step number matters for the main lines, which pick their current step by it; the other
  // tests leave it at 0.
  row->QuestStep = step;
}

// A Level condition of `count`: the simplest target.
void AddLevelCondition(TableData::TableGroup& group, const std::string& questId, int32_t count) {
  auto row = AddRow(group.QuestLevelTable);
  row->QuestID = questId;
  // The count is the target a row's score is measured against in the claimable tests.
  row->Count = count;
  row->QuestName = "title_" + questId;
}

std::vector<int32_t> Indices(const QuestManager::QuestPackageList& packages) {
  std::vector<int32_t> out;
  // This reads the index of the step row, not of the quest, so the results are the numbers AddStep
  // gave out.
  for (const QuestPackage& p : packages) out.push_back(p.QuestGroup.Index);
  return out;
}

class QuestCache : public contenttest::LookupTest {
 protected:
  void SetUp() override {
    // The base fixture is set up before the lookup and the hooks are installed, and TearDown goes
    // the other way round.
    LookupTest::SetUp();
    // Every title reads as its key with the arguments in brackets.
    Localize::SetLookup([](std::string_view key, const std::vector<std::string>& params) {
      // With the key "k" and the arguments "faction2" and "40" this gives "k[faction2|40]". A key
      // without arguments keeps its empty brackets, which is how a nested text such as
      // "item_501[]" can be recognized inside a title.
      std::string text(key);
      text += "[";
      // The bar is put before every argument but the first, so an empty first argument still
      // shows, as in "k[|1]".
      for (size_t i = 0; i < params.size(); ++i) text += (i ? "|" : "") + params[i];
      return std::optional<std::string>(text + "]");
    });
    QuestHooks::PropertyName = [](int32_t f) { return "faction" + std::to_string(f); };
    // Hero and equipment grades get different words, so a title built through the wrong one of the
    // two hooks would fail its comparison.
    QuestHooks::UnitGradeName = [](int32_t g) { return "hero grade" + std::to_string(g); };
    QuestHooks::EquipGradeName = [](int32_t g) { return "equip grade" + std::to_string(g); };
  }
  void TearDown() override {
    // The lookup and the hooks are static state; left in place they would change the titles seen
    // by later tests.
    Localize::SetLookup(nullptr);
    QuestHooks::PropertyName = nullptr;
    QuestHooks::UnitGradeName = nullptr;
    QuestHooks::EquipGradeName = nullptr;
    LookupTest::TearDown();
  }
  static QuestManager& quests() { return *QuestManager::Instance(); }
};

// D1 and D2 are in the same content and group and differ in the view flag, and the steps of D1 are
// not next to each other. Steps 1 and 3 therefore have to be gathered for true, and step 2 alone
// for false.
TEST_F(QuestCache, ContentAndGroupPairsCacheTheirStepsAndFilterByListView) {
  AddQuest(*group, 1, "Quest", "DAILY", "D1", true);
  AddQuest(*group, 2, "Quest", "DAILY", "D2", false);
  AddQuest(*group, 3, "RankingBoard", "TOWER", "T1", true);
  AddStep(*group, "D1", "Level", "x");  // step 1
  AddStep(*group, "D2", "Level", "x");  // 2
  AddStep(*group, "D1", "Level", "x");  // 3: a second step of D1
  AddStep(*group, "T1", "Level", "x");  // 4
  InitOk();
  struct Case {
    QuestContentType content;
    QuestGroupType group;
    bool listView;
    std::vector<int32_t> steps;
  };
  for (const Case& c : std::vector<Case>{
           {QuestContentType::Quest, QuestGroupType::DAILY, true, {1, 3}},
           {QuestContentType::Quest, QuestGroupType::DAILY, false, {2}},
           {QuestContentType::RankingBoard, QuestGroupType::TOWER, true, {4}},
           {QuestContentType::RankingBoard, QuestGroupType::DAILY, true, {}},
           {QuestContentType::Quest, QuestGroupType::MAIN, false, {}},
           // Pairs outside the cache: no content entry, or a group past HARDMODE.
           {QuestContentType::None, QuestGroupType::DAILY, true, {}},
           {QuestContentType::Quest, QuestGroupType::End, false, {}},
       }) {
    // Pairs without an entry must give an empty list, so callers can loop over the result without
    // checking the pair first.
    EXPECT_EQ(Indices(quests().FindCacheQuestPackage(c.content, c.group, c.listView)), c.steps)
        << engine::enum_name(c.content) << " " << engine::enum_name(c.group) << " " << c.listView;
  }
  // The copy is the caller's: changing it leaves the cache as it was.
  auto copy = quests().FindCacheQuestPackage(QuestContentType::Quest, QuestGroupType::DAILY, true);
  // The lookup by content and group returns by value, unlike the one by group id, which the next
  // test compares by address.
  copy.clear();
  EXPECT_EQ(
      quests().FindCacheQuestPackage(QuestContentType::Quest, QuestGroupType::DAILY, true).size(),
      2u);
}

TEST_F(QuestCache, GroupIdCacheSharesOneListPerGroupAndKeepsNoUnknownGroup) {
  AddQuest(*group, 1, "Quest", "DAILY", "D1");
  AddStep(*group, "D1", "Level", "x");
  AddStep(*group, "D1", "Gacha", "x");
  InitOk();
  // The result is bound as a reference on purpose: a copy would have an address of its own, and
  // the comparison below could not show that both calls return the same list.
  const auto& first = quests().FindCacheQuestGroupID("D1");
  EXPECT_EQ(Indices(first), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(&first, &quests().FindCacheQuestGroupID("D1"));
  // Step 2 was added with the text "Gacha", which the package holds as the enum value.
  EXPECT_EQ(first[1].QuestType, QuestAdvanceType::Gacha);
  const auto& unknown = quests().FindCacheQuestGroupID("nothing");
  // An unknown id gives an empty list that can still be bound as a reference, and it must not be
  // the list of a known group.
  EXPECT_TRUE(unknown.empty());
  EXPECT_NE(&unknown, &first);
  // The two caches hold their own packages of the same rows.
  const auto daily =
      quests().FindCacheQuestPackage(QuestContentType::Quest, QuestGroupType::DAILY, false);
  // The assert guards the access to position 0 that follows.
  ASSERT_EQ(daily.size(), 2u);
  EXPECT_EQ(daily[0].QuestGroup.Index, first[0].QuestGroup.Index);
  // This test adds no condition row at all; for the kind NONE the amount is then 1 and not 0.
  EXPECT_EQ(
      QuestManager::FindConditionAmountbyQuestType(QuestAdvanceType::NONE, first[0].QuestGroup), 1);
}

// The test works in three stages: it adds one condition row per variant, puts every case into a
// quest group of its own, and compares the title of that group's single package.
TEST_F(QuestCache, TitlesFillTheConditionRowsKeyByKind) {
  // The row types differ from table to table, so the helper is generic. It sets the two fields
  // they share first, and fill then adds what is particular to the kind.
  auto add = [&](auto table, const std::string& questId, auto fill) {
    auto row = AddRow(table);
    row->QuestID = questId;
    row->QuestName = "k";
    fill(*row);
  };
  add(group->QuestChapterClearTable, "chapter", [](auto& r) { r.ChapterID = 3; });
  add(group->QuestPropertyPointTable, "point", [](auto& r) {
    r.FactionID = 2;
    r.ClearPoint = 40;
  });
  // A stage clear names a battle, not a text. Battle 12 is found in the campaign table added
  // below, and its stage name "1-12" becomes the argument.
  add(group->QuestStageClearTable, "stage", [](auto& r) { r.BattleID = 12; });
  // Battle 20001 is a row of the tower table. Its stage name "30" is wrapped in the floor text, so
  // the title reads "k[quest_floor[30]]" where a campaign battle shows its name bare.
  add(group->QuestStageClearTable, "tower", [](auto& r) { r.BattleID = 20001; });
  add(group->QuestGachaTable, "gacha", [](auto& r) {
    r.FactionID = 1;
    r.Count = 10;
  });
  // A number of seven digits shows that counts are written without thousands separators.
  add(group->QuestBuyTable, "buy", [](auto& r) { r.Count = 1234567; });
  // The group decides the arguments: "All" shows the count alone, while "Grade" in the next row
  // puts the grade's name before it.
  add(group->QuestEquipUpgradeTable, "equipAll", [](auto& r) {
    r.Group = "All";
    r.Count = 4;
  });
  add(group->QuestEquipUpgradeTable, "equipGrade", [](auto& r) {
    r.Group = "Grade";
    r.Grade = 5;
    r.Count = 2;
  });
  // GroupDetail is read according to the group: as a faction here, giving "faction3", and as a
  // hero grade in the next row, giving "hero grade4".
  add(group->QuestHeroGetTable, "heroFaction", [](auto& r) {
    r.Group = "Faction";
    r.GroupDetail = 3;
    r.Count = 2;
  });
  add(group->QuestHeroGetTable, "heroGrade", [](auto& r) {
    r.Group = "Grade";
    r.GroupDetail = 4;
    r.Count = 1;
  });
  // A numeric text is not treated like the unreadable one below: it gives no title at all, whereas
  // "no such group" falls back to the count.
  add(group->QuestHeroGetTable, "heroOdd", [](auto& r) {
    r.Group = "9";
    r.Count = 1;
  });
  add(group->QuestHeroGetTable, "heroBad", [](auto& r) {
    r.Group = "no such group";
    r.Count = 6;
  });
  // The count is larger than a 32-bit integer can hold, so the title shows 5000000000 only if the
  // value stays 64 bits wide on its way into the text.
  add(group->QuestGetItemTable, "itemAll", [](auto& r) {
    r.GetGroup = "All";
    r.ItemType = "ITEM";
    r.ItemId = "501";
    r.Count = 5000000000;
  });
  // For a currency the id is a name, not a number, and it goes into the title as it is.
  add(group->QuestGetItemTable, "itemGold", [](auto& r) {
    r.GetGroup = "StageIdle";
    r.ItemType = "CURRENCY";
    r.ItemId = "GOLD";
    r.Count = 7;
  });
  add(group->QuestGetItemTable, "itemSkin", [](auto& r) {
    r.GetGroup = "All";
    r.ItemType = "SKIN";
    r.ItemId = "3";
    r.Count = 1;
  });
  // The same item as in "itemAll", but with the group "Stage" the item's name is left out and the
  // count 8 stands alone.
  add(group->QuestGetItemTable, "itemStage", [](auto& r) {
    r.GetGroup = "Stage";
    r.ItemType = "ITEM";
    r.ItemId = "501";
    r.Count = 8;
  });
  add(group->QuestLabyrinthTable, "maze", [](auto& r) {
    r.ClearFloor = 3;
    r.Count = 2;
  });
  add(group->QuestSpiritTowerClearTable, "spirit", [](auto& r) { r.Floor = 12; });
  // Battles are joined by index: the 12 here has to equal the BattleID of the "stage" condition,
  // or its title would have no stage name.
  auto campaign = AddRow(group->BattleCampaignTable);
  campaign->Index = 12;
  campaign->StageName = "1-12";
  campaign->BattleType = "NORMAL";
  auto towerBattle = AddRow(group->BattleTowerTable);
  // This index matches the BattleID of the "tower" condition.
  towerBattle->Index = 20001;
  towerBattle->StageName = "30";
  towerBattle->BattleType = "TOWER";
  auto item = AddRow(group->ItemTable);
  item->Index = 501;
  // The name is a key, not the final text. It goes through the lookup set above and arrives in the
  // title as "item_501[]".
  item->Name = "item_501";
  struct Case {
    const char* type;
    const char* questId;
    const char* title;
  };
  // The kind picks the table in which the id is looked up. That is why "chapter" serves both
  // ChapterClear and HardMode, and why "spirit", which exists as a tower condition, gives a Level
  // step nothing to show.
  const std::vector<Case> cases = {
      {"ChapterClear", "chapter", "k[3]"},
      {"HardMode", "chapter", "k[3(Hard)]"},
      {"PropertyPoint", "point", "k[faction2|40]"},
      {"StageClear", "stage", "k[1-12]"},
      {"StageClear", "tower", "k[quest_floor[30]]"},
      {"Gacha", "gacha", "k[faction1|10]"},
      {"Buy", "buy", "k[1234567]"},
      {"EquipUpgrade", "equipAll", "k[4]"},
      {"EquipUpgrade", "equipGrade", "k[equip grade5|2]"},
      {"HeroGet", "heroFaction", "k[faction3|2]"},
      {"HeroGet", "heroGrade", "k[hero grade4|1]"},
      {"HeroGet", "heroOdd", ""},
      {"HeroGet", "heroBad", "k[6]"},  // an unparsable group reads as All
      {"GetItem", "itemAll", "k[item_501[]|5000000000]"},
      {"GetItem", "itemGold", "k[GOLD|7]"},  // the currency's own name without the name hook
      {"GetItem", "itemSkin", "k[|1]"},      // a skin has no name here, the count stays
      {"GetItem", "itemStage", "k[8]"},
      {"Labyrinth", "maze", "k[3|2]"},
      {"SpiritTowerClear", "spirit", "k[quest_floor[12]]"},
      {"Level", "spirit", ""},  // no own condition row
      {"NONE", "chapter", ""},
      {"End", "chapter", ""},
  };
  // Giving case i the group "G" plus i keeps the cases apart, so a title can be matched to its
  // case by position. The steps have to be added before InitOk.
  for (size_t i = 0; i < cases.size(); ++i)
    AddStep(*group, "G" + std::to_string(i), cases[i].type, cases[i].questId);
  InitOk();
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& packages = quests().FindCacheQuestGroupID("G" + std::to_string(i));
    // This holds for the kinds NONE and End as well: such a step still gets a package, just one
    // with an empty title.
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_EQ(packages[0].GetTitle(), cases[i].title) << cases[i].type << " " << cases[i].questId;
  }
}

// M1, M2 and M3 each require a different group: one whose step counts as open, one whose step
// counts as locked, and one that has no step. "Free" has a step but no quest, and so no
// requirement to follow.
TEST_F(QuestCache, UnlockLinkFollowsTheRequiredGroupsFirstPackage) {
  AddQuest(*group, 1, "Quest", "MAIN", "M1", false, "Open");
  AddQuest(*group, 2, "Quest", "MAIN", "M2", false, "Closed");
  AddQuest(*group, 3, "Quest", "MAIN", "M3", false, "Empty");
  AddStep(*group, "M1", "Level", "x");
  AddStep(*group, "M2", "Level", "x");
  AddStep(*group, "M3", "Level", "x");
  // The two required groups differ in the kind of their step: in this set-up the Gacha step counts
  // as open and the Level step as locked.
  AddStep(*group, "Open", "Gacha", "x");
  AddStep(*group, "Closed", "Level", "x");
  AddStep(*group, "Free", "Level", "x");
  InitOk();
  const QuestPackage& open = quests().FindCacheQuestGroupID("M1")[0];
  ASSERT_NE(open.GetUnlockContent(), nullptr);
  // The link leads to a package of the required group, not to another package of M1's own.
  EXPECT_EQ(open.GetUnlockContent()->QuestGroup.QuestGroupID, "Open");
  EXPECT_TRUE(open.IsUnlocked());
  EXPECT_FALSE(quests().FindCacheQuestGroupID("M2")[0].IsUnlocked());
  // A required group without package does not hold the quest back.
  EXPECT_EQ(quests().FindCacheQuestGroupID("M3")[0].GetUnlockContent(), nullptr);
  // A null link means unlocked, so IsUnlocked has to be asked rather than derived from the link
  // being present.
  EXPECT_TRUE(quests().FindCacheQuestGroupID("M3")[0].IsUnlocked());
  EXPECT_EQ(quests().FindCacheQuestGroupID("Free")[0].GetUnlockContent(), nullptr);
  EXPECT_TRUE(quests().FindCacheQuestGroupID("Free")[0].IsUnlocked());
}

// Daily quests 101 and 102 (targets 3 and 5), weekly quest 201 (target 2), main lines 301
// (steps 1 and 2 of target 4, waiting for nothing) and 302 (target 1, waiting for a locked
// group) and 303 (target 1, waiting for an open group).
class QuestClaimable : public QuestCache {
 protected:
  void SetUp() override {
    QuestCache::SetUp();
    // The condition ids spell out their targets, which makes the steps below readable without
    // looking the numbers up.
    AddLevelCondition(*group, "three", 3);
    AddLevelCondition(*group, "five", 5);
    AddLevelCondition(*group, "two", 2);
    AddLevelCondition(*group, "four", 4);
    AddLevelCondition(*group, "one", 1);
    AddQuest(*group, 101, "Quest", "DAILY", "Q101");
    AddQuest(*group, 102, "Quest", "DAILY", "Q102");
    AddQuest(*group, 201, "Quest", "WEEKLY", "Q201");
    AddQuest(*group, 301, "Quest", "MAIN", "Q301");
    AddQuest(*group, 302, "Quest", "MAIN", "Q302", false, "Locked");
    AddQuest(*group, 303, "Quest", "MAIN", "Q303", false, "Opened");
    AddStep(*group, "Q101", "Level", "three");
    AddStep(*group, "Q102", "Level", "five");
    AddStep(*group, "Q201", "Level", "two");
    AddStep(*group, "Q301", "Level", "one", 1);
    AddStep(*group, "Q301", "Level", "four", 2);
    AddStep(*group, "Q302", "Level", "one", 1);
    AddStep(*group, "Q303", "Level", "one", 1);
    AddStep(*group, "Locked", "Level", "one");
    AddStep(*group, "Opened", "PropertyPoint", "none");
    InitOk();
  }
  // The list is created even when no rows are given, so the empty case tests an empty board; the
  // null board is tested separately.
  static Shared<D::SQuest> Board(std::vector<std::pair<int32_t, int32_t>> rows) {
    auto board = std::make_shared<D::SQuest>();
    board->list = MakeSharedList<Shared<D::SQuestRow>>();
    for (const auto& [index, score] : rows) {
      auto row = std::make_shared<D::SQuestRow>();
      row->index = index;
      row->score = score;
      board->list->push_back(std::move(row));
    }
    return board;
  }
  // The score of a main line is passed as 64 bits, while the board rows above use 32.
  static Shared<D::SMainQuest> Line(int32_t index, int32_t step, int64_t score) {
    auto line = std::make_shared<D::SMainQuest>();
    line->index = index;
    line->step = step;
    line->score = score;
    return line;
  }
};

// A row counts when its quest belongs to the board's group and its score has reached the target
// without being -1. With targets 3 and 5, the scores 2 and 4 give nothing, while 2 and 5 are
// enough because one finished row suffices.
TEST_F(QuestClaimable, BoardsCountAnAchievedUnclaimedRowOfTheirOwnGroup) {
  struct Case {
    std::vector<std::pair<int32_t, int32_t>> rows;
    bool daily;
  };
  for (const Case& c : std::vector<Case>{
           {{}, false},
           {{{101, 2}, {102, 4}}, false},
           {{{101, 2}, {102, 5}}, true},
           {{{101, 3}}, true},
           {{{101, -1}, {102, -1}}, false},  // claimed
           {{{201, 9}}, false},              // a weekly quest on the daily board
           {{{999, 9}}, false},              // no quest row
       }) {
    // The board is put straight into the manager, so no request or reply takes part in this check.
    quests().m_DailyQuest = Board(c.rows);
    EXPECT_EQ(quests().UseClearQuest_Daily(), c.daily) << c.rows.size();
  }
  quests().m_DailyQuest = nullptr;
  // No board stored reads as nothing to claim, which lets the check be called before any reply has
  // come in.
  EXPECT_FALSE(quests().UseClearQuest_Daily());
  // Quest 201 is one short of its target 2, and the 9 of quest 101 does not help, since that is a
  // daily quest on the weekly board.
  quests().m_WeeklyQuest = Board({{201, 1}, {101, 9}});
  EXPECT_FALSE(quests().UseClearQuest_Weekly());
  quests().m_WeeklyQuest = Board({{201, 2}});
  EXPECT_TRUE(quests().UseClearQuest_Weekly());
}

// A line is judged by the step it stands on, not by the highest or first step of its group. A
// score of 1 is enough for 301 in step 1, but step 2 needs 4, and step 3 has no row to be measured
// against.
TEST_F(QuestClaimable, MainLinesCountTheirCurrentStepOnlyWhenTheirRequirementIsOpen) {
  struct Case {
    int32_t index;
    int32_t step;
    int64_t score;
    bool claimable;
  };
  for (const Case& c : std::vector<Case>{
           {301, 1, 1, true},
           {301, 2, 3, false},  // the second step's target is 4
           {301, 2, 4, true},
           {301, 3, 9, false},  // no such step
           {301, 1, -1, false},
           {302, 1, 5, false},  // waits for a locked group
           {303, 1, 5, true},   // waits for an open group
       }) {
    auto lines = MakeSharedList<Shared<D::SMainQuest>>();
    lines->push_back(Line(c.index, c.step, c.score));
    // The stored lines are replaced with every case, so a claimable line from an earlier one
    // cannot carry over.
    quests().SetMainQuestStep(lines);
    EXPECT_EQ(quests().UseClearQuest_Main(), c.claimable) << c.index << " step " << c.step;
  }
  auto lines = MakeSharedList<Shared<D::SMainQuest>>();
  // The blocked line goes first on purpose: the search has to move on past it and find 301, whose
  // score of 4 meets the target of step 2.
  lines->push_back(Line(302, 1, 5));
  lines->push_back(Line(301, 2, 4));
  quests().SetMainQuestStep(lines);
  EXPECT_TRUE(quests().UseClearQuest_Main());
}

// The daily list holds quests 101 to 103; the player is logged in.
class QuestCalls : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    registrytest::AddBoardQuests(*group, "DAILY", {101, 102, 103});
    registrytest::AddBoardQuests(*group, "WEEKLY", {9});
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    // The recording UI notes what would be shown, which is how the tests count the reward bags.
    RewardEnvironment::SetUi(rewards);
    // Currency from a reply reaches the account through this hook; the gold checks below rely on
    // it being set.
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> currency) {
      AccountManager::Instance()->UpdateSAsset(std::move(currency));
    };
    // The two hooks capture the fixture, so they must be cleared before it is destroyed. They
    // write to allClear and dotRefreshes, which the tests then read.
    QuestHooks::LogQuestAllClear = [this](QuestGroupType g) { allClear.push_back(g); };
    QuestHooks::RefreshQuestRedDot = [this] { ++dotRefreshes; };
  }
  void TearDown() override {
    // All four are static and are reset before the base is torn down, so that no later test calls
    // into this fixture's members.
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::UpdateSAsset = nullptr;
    QuestHooks::LogQuestAllClear = nullptr;
    QuestHooks::RefreshQuestRedDot = nullptr;
    NetTest::TearDown();
  }
  // Quest/Enter with these members, stored.
  void Enter(const std::string& members) {
    // The reply is set before the request goes out, and Done() follows so that the boards are
    // stored when Enter returns.
    Answer(Area::Quest, Action::Enter, members);
    quests().Send_EnterQuest(nullptr);
    Done();
  }
  static std::vector<std::pair<int32_t, int32_t>> Rows(const Shared<D::SQuest>& board) {
    std::vector<std::pair<int32_t, int32_t>> out;
    // A missing board and a missing list both read as no rows; tests that care about the
    // difference check the pointer themselves.
    if (board && board->list) {
      for (const auto& row : *board->list) out.emplace_back(row->index, row->score);
    }
    return out;
  }
  static std::vector<int32_t> Opened(const Shared<D::SQuest>& board) {
    // Like Rows, this turns a null board or null list into an empty one, so the comparison fails
    // cleanly instead of crashing.
    return board && board->exchanges ? *board->exchanges : std::vector<int32_t>{};
  }
  // The value of a field of the last request.
  std::string LastField(const std::string& name) const {
    const std::vector<gametest::ServerRequest> sent = game_.requests();
    // The two placeholder texts tell a request that was not sent from one that was sent without
    // the field.
    if (sent.empty()) return "(none)";
    for (const auto& [key, value] : sent.back().fields) {
      if (key == name) return value;
    }
    return "(absent)";
  }
  size_t BagsShown() const {
    size_t n = 0;
    // The comparison adds 1 for a reward bag and 0 for anything else the UI recorded.
    for (const auto& s : rewards->shown) n += s.kind == RecordingRewardUi::Kind::RewardBag;
    return n;
  }
  static QuestManager& quests() { return *QuestManager::Instance(); }

  // The recorder exists before SetUp passes it on, and the fixture keeps its own share to read the
  // results from.
  std::shared_ptr<RecordingRewardUi> rewards = std::make_shared<RecordingRewardUi>();
  std::vector<QuestGroupType> allClear;
  int dotRefreshes = 0;
};

// The kinds of board differ when the reply lacks them: the daily board is built from the table
// with scores of 0, while the event board and the main lines have no rows but are not null.
TEST_F(QuestCalls, EnterWithoutBoardsGivesZeroRowsAndEmptyLists) {
  Enter("");
  EXPECT_EQ(Rows(quests().GetDailyQuest()),
            (std::vector<std::pair<int32_t, int32_t>>{{101, 0}, {102, 0}, {103, 0}}));
  ASSERT_NE(quests().GetDailyEventQuest(), nullptr);
  EXPECT_TRUE(Rows(quests().GetDailyEventQuest()).empty());
  ASSERT_NE(quests().GetMainStep(), nullptr);
  EXPECT_TRUE(quests().GetMainStep()->empty());
  // A second Enter replaces the rows of the first. The unknown 999 is dropped and 102, which the
  // reply leaves out, keeps its place with 0.
  Enter(
      R"("daily":{"list":[{"index":103,"score":5},{"index":999,"score":2},{"index":101,"score":1}]})");
  EXPECT_EQ(Rows(quests().GetDailyQuest()),
            (std::vector<std::pair<int32_t, int32_t>>{{101, 1}, {102, 0}, {103, 5}}));
}

// The test starts with quest 102 at score 4 and one event row, then takes rewards one after
// another on the same boards. A score of -1 marks a claimed row.
TEST_F(QuestCalls, TakeSetsThePointsAndClaimsTheRowOrAppendsAnEventRow) {
  Enter(
      R"("daily":{"point":1,"list":[{"index":102,"score":4}]},"dailyevent":{"list":[{"index":7,"score":2}]})");
  int called = 0;
  Answer(Area::Quest, Action::Take,
         R"("index":102,"gainpoint":10,"questpoint":30,"currency":{"gold":800})");
  // The last argument goes out as eventid: 0 here and 55 in the cases below.
  quests().Send_TakeQuest([&] { ++called; }, QuestGroupType::DAILY, 102, 0);
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(game_.requests().back().path, "/Quest/Take");
  EXPECT_EQ(LastField("index"), "102");
  EXPECT_EQ(LastField("eventid"), "0");
  // The points are set to questpoint, not increased by gainpoint: adding 10 to the earlier 1 would
  // give 11, not 30.
  EXPECT_EQ(quests().GetDailyQuest()->point, 30);
  EXPECT_EQ(Rows(quests().GetDailyQuest()),
            (std::vector<std::pair<int32_t, int32_t>>{{101, 0}, {102, -1}, {103, 0}}));
  EXPECT_EQ(AccountManager::Instance()->Gold(), 800);
  EXPECT_EQ(BagsShown(), 0u);  // the callers show their own popup

  // The cases build on each other, because the boards are not reset between them. Row 8, appended
  // by the second case, is thus expected in the later ones too, and their order must not be
  // changed.
  struct Case {
    QuestGroupType group;
    int32_t requested;
    int32_t replied;
    std::vector<std::pair<int32_t, int32_t>> daily;
    std::vector<std::pair<int32_t, int32_t>> event;
  };
  const std::vector<Case> cases = {
      // A daily quest the board lacks is left missing.
      {QuestGroupType::DAILY, 104, 104, {{101, 0}, {102, -1}, {103, 0}}, {{7, 2}}},
      // An event quest without row gets a claimed row with the requested index.
      {QuestGroupType::DAILYEVENT, 8, 0, {{101, 0}, {102, -1}, {103, 0}}, {{7, 2}, {8, -1}}},
      {QuestGroupType::DAILYEVENT, 7, 7, {{101, 0}, {102, -1}, {103, 0}}, {{7, -1}, {8, -1}}},
      // A group without board changes no board and still calls back.
      {QuestGroupType::MAIN, 101, 101, {{101, 0}, {102, -1}, {103, 0}}, {{7, -1}, {8, -1}}},
  };
  for (const Case& c : cases) {
    Answer(Area::Quest, Action::Take,
           R"("index":)" + std::to_string(c.replied) + R"(,"questpoint":40)");
    quests().Send_TakeQuest([&] { ++called; }, c.group, c.requested, 55);
    Done();
    // This also covers the case of the group without a board: the request is sent with its event
    // id even though no row will change.
    EXPECT_EQ(LastField("eventid"), "55");
    EXPECT_EQ(Rows(quests().GetDailyQuest()), c.daily) << engine::enum_name(c.group);
    EXPECT_EQ(Rows(quests().GetDailyEventQuest()), c.event) << engine::enum_name(c.group);
  }
  // One call came from the first take and four from the cases.
  EXPECT_EQ(called, 5);

  // A refused reply changes nothing and calls nobody.
  game_.answer_result(Area::Quest, Action::Take, 5);
  quests().Send_TakeQuest([&] { ++called; }, QuestGroupType::DAILY, 101, 0);
  Done();
  EXPECT_EQ(called, 5);
  EXPECT_EQ(Rows(quests().GetDailyQuest())[0], (std::pair<int32_t, int32_t>{101, 0}));
  // The 40 is what the successful takes above left; the refused one does not touch it.
  EXPECT_EQ(quests().GetDailyQuest()->point, 40);
}

// An open box is noted as a number in the board's exchanges. For daily and weekly boxes that
// number is the position plus 1, for event boxes the index that was sent. A board that contains 5
// afterwards triggers the all-clear log.
TEST_F(QuestCalls, ExchangeOpensTheBoxAndLogsTheAllClearWhileBoxFiveIsOpen) {
  // The daily board starts one box short of 5, while the weekly board comes without an exchanges
  // list, so opening a box there must also work when none was sent.
  Enter(R"("daily":{"exchanges":[1,2,3,4]},"weekly":{},"dailyevent":{"exchanges":[]})");
  std::vector<int32_t> positions;
  // The reply names index 1 whatever was asked for, so the numbers stored below must come from the
  // request's arguments, not from the reply.
  const auto exchange = [&](QuestGroupType group, int32_t index, int32_t position) {
    Answer(Area::Quest, Action::Exchange,
           R"("index":1,"vippoint":70,"gain":{"userexp":0},"currency":{"gold":900})");
    quests().Send_ExchangeQuest([&](int32_t p) { positions.push_back(p); }, group, index, position,
                                0);
    Done();
  };
  // Position 4 is the fifth box: 4 + 1 = 5 joins 1 to 4, and the all-clear for DAILY is logged for
  // the first time.
  exchange(QuestGroupType::DAILY, 1, 4);
  EXPECT_EQ(game_.requests().back().path, "/Quest/Exchange");
  EXPECT_EQ(LastField("index"), "1");
  EXPECT_EQ(Opened(quests().GetDailyQuest()), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(allClear, (std::vector<QuestGroupType>{QuestGroupType::DAILY}));
  EXPECT_EQ(AccountManager::Instance()->Gold(), 900);
  EXPECT_EQ(AccountManager::Instance()->GetVipPoint(), 70);
  // Unlike a take, an exchange shows the reward bag itself.
  EXPECT_EQ(BagsShown(), 1u);
  // The third weekly box appends 3; an event box appends the index sent with it.
  exchange(QuestGroupType::WEEKLY, 1, 2);
  EXPECT_EQ(Opened(quests().GetWeeklyQuest()), (std::vector<int32_t>{3}));
  // The index 5 is stored, not position 0 plus 1. As 5 is then open on the event board, this
  // exchange logs an all-clear for DAILYEVENT, which the weekly one, holding just 3, did not.
  exchange(QuestGroupType::DAILYEVENT, 5, 0);
  EXPECT_EQ(Opened(quests().GetDailyEventQuest()), (std::vector<int32_t>{5}));
  // The all-clear is logged again on later exchanges while 5 stays open.
  exchange(QuestGroupType::DAILY, 1, 5);
  EXPECT_EQ(allClear,
            (std::vector<QuestGroupType>{QuestGroupType::DAILY, QuestGroupType::DAILYEVENT,
                                         QuestGroupType::DAILY}));
  // The callback gets back the position it was called with, not the number of the box that was
  // stored.
  EXPECT_EQ(positions, (std::vector<int32_t>{4, 2, 0, 5}));

  game_.answer_result(Area::Quest, Action::Exchange, 5);
  quests().Send_ExchangeQuest([&](int32_t p) { positions.push_back(p); }, QuestGroupType::DAILY, 1,
                              1, 0);
  Done();
  EXPECT_EQ(positions.size(), 4u);
  // Position 5 added a 6 to the five daily boxes; the failed exchange at position 1 adds nothing,
  // so six remain.
  EXPECT_EQ(Opened(quests().GetDailyQuest()).size(), 6u);
}

// The line is searched by the index in the reply's info and replaced where it stands, so the order
// of the lines does not change.
TEST_F(QuestCalls, TakeMainReplacesTheLineOfTheRepliedIndex) {
  Enter(R"("main":[{"index":301,"step":1,"score":4},{"index":302,"step":2,"score":1}])");
  int called = 0;
  Answer(Area::Quest, Action::TakeMain,
         R"("info":{"index":302,"step":3,"score":0,"status":0},"gain":{},"vippoint":12)");
  quests().Send_TakeMainQuest([&] { ++called; }, 302);
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(game_.requests().back().path, "/Quest/TakeMain");
  EXPECT_EQ(LastField("index"), "302");
  ASSERT_EQ(quests().GetMainStep()->size(), 2u);
  EXPECT_EQ((*quests().GetMainStep())[0]->step, 1);
  EXPECT_EQ((*quests().GetMainStep())[1]->step, 3);
  EXPECT_EQ(AccountManager::Instance()->GetVipPoint(), 12);
  // The bag is shown by the request itself, as with an exchange.
  EXPECT_EQ(BagsShown(), 1u);
  // A line the state lacks changes nothing.
  Answer(Area::Quest, Action::TakeMain, R"("info":{"index":999,"step":1})");
  // The callback still runs, since the request succeeded; the line is neither appended nor put in
  // the place of another.
  quests().Send_TakeMainQuest([&] { ++called; }, 999);
  Done();
  EXPECT_EQ(called, 2);
  EXPECT_EQ((*quests().GetMainStep())[0]->index, 301);
  EXPECT_EQ((*quests().GetMainStep())[1]->index, 302);

  game_.answer_result(Area::Quest, Action::TakeMain, 5);
  quests().Send_TakeMainQuest([&] { ++called; }, 301);
  Done();
  EXPECT_EQ(called, 2);
  EXPECT_EQ((*quests().GetMainStep())[0]->step, 1);
}

TEST_F(QuestCalls, NewStoresTheFlagAndRefreshesTheQuestDots) {
  int called = 0;
  Answer(Area::Quest, Action::New, R"("newquest":true)");
  quests().Send_NewQuest([&] {
    ++called;
    // Checked inside the callback, this shows that the dots were refreshed before the caller is
    // told.
    EXPECT_EQ(dotRefreshes, 1);
  });
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(quests().UseActivateClearQuest);
  // After a failing result the flag keeps the value of the last successful reply, and neither the
  // callback nor the refresh of the dots runs again.
  game_.answer_result(Area::Quest, Action::New, 5);
  quests().Send_NewQuest([&] { ++called; });
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(quests().UseActivateClearQuest);
  EXPECT_EQ(dotRefreshes, 1);
}

}  // namespace
