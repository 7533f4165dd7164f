/*
 * These tests build the registry's indexes for events, arenas, profiles and guilds from small
 * in-memory tables and check hits, misses and refused duplicates. A test adds rows to `group`,
 * runs InitOk or InitFails, and then queries finders or searches the error text; a changed table
 * is built again before it is queried. The indexes are global state that a new build replaces. Two
 * kinds of index recur: keyed maps, where a repeated key makes the build fail, and groupings,
 * which collect rows with the same key in table order. Settings tables add a third pattern, where
 * text is looked up by name and parsed on request.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Event.h"
#include "tables/registry/EventFields.h"
#include "tables/registry/Guild.h"
#include "tables/registry/GuildFields.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using registrytest::RegistryTest;

// ---- Events ----

using RegistryEvent = RegistryTest;

// A trigger is split at semicolons and its first field becomes the group key, while the entry
// keeps the row together with all fields, the first included.
TEST_F(RegistryEvent, BonusTriggersAreGroupedByTheirFirstFieldWithEveryField) {
  struct Case {
    const char* trigger;
    const char* group;
    std::vector<std::string> fields;
  };
  // "A;;C;" yields four fields, because the empty one in the middle and the one after the last
  // semicolon both count. An empty trigger still yields one empty field, so that row is grouped
  // under the empty text.
  const Case cases[] = {
      {"A;B;C", "A", {"A", "B", "C"}},    {"A", "A", {"A"}}, {"", "", {""}},
      {"A;;C;", "A", {"A", "", "C", ""}},  // empty fields kept
      {" A ;B", " A ", {" A ", "B"}},      // nothing trimmed
  };
  int32_t index = 0;
  for (const Case& c : cases) {
    auto row = AddRow(group->EventCurrencyLocalTable);
    // Indexes run from 1 to 5 in the order of the cases, so a row's index is its list position
    // plus one.
    row->index = ++index;
    row->Trigger = c.trigger;
  }
  InitOk();
  const auto& a = TableManager::Event::Bonus::FindMany("A");
  ASSERT_EQ(a.size(), 3u);
  std::vector<int32_t> rowsOfA;
  for (const auto& [row, fields] : a) rowsOfA.push_back(row->index);
  // Rows 1, 2 and 4 start with exactly "A". Row 3 has an empty first field, and the spaces in row
  // 5 put it in a group of its own.
  EXPECT_EQ(rowsOfA, (std::vector<int32_t>{1, 2, 4}));
  index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    const auto& entries = TableManager::Event::Bonus::FindMany(c.group);
    // Cases and rows were added in the same order, so counting from 0 again finds the row that
    // belongs to each case.
    const auto* row = group->EventCurrencyLocalTable->List[static_cast<size_t>(index++)].get();
    bool found = false;
    for (const auto& [entryRow, fields] : entries) {
      // Group "A" holds three entries, so the row is recognised by pointer before its fields are
      // compared. The `found` flag is needed because a missing row would otherwise pass without a
      // single comparison.
      if (entryRow.get() != row) continue;
      found = true;
      EXPECT_EQ(fields, c.fields);
    }
    EXPECT_TRUE(found);
  }
  // "B" occurs only as a later field, which creates no group; the miss is an empty list.
  EXPECT_TRUE(TableManager::Event::Bonus::FindMany("B").empty());
  EXPECT_EQ(TableManager::Event::CurrencyLocal::Find(2),
            group->EventCurrencyLocalTable->List[1].get());
  EXPECT_EQ(TableManager::Event::CurrencyLocal::Find(9), nullptr);
  EXPECT_EQ(&TableManager::Event::CurrencyLocal::FindAll(), &group->EventCurrencyLocalTable->List);
}

TEST_F(RegistryEvent, PassIdsByPointAndNameIgnoreLetterCase) {
  for (auto [id, name, point] :
       {std::tuple{7, "RoyalPass", "RoyalExp"}, {8, "Battle", "BattleExp"}}) {
    auto row = AddRow(group->EventPassTable);
    row->EventID = id;
    row->PassName = name;
    row->ResetPointType = point;
  }
  InitOk();
  using namespace TableManager::Event::Pass;
  EXPECT_EQ(FindEventIDByEventName("royalpass"), 7);
  EXPECT_EQ(FindEventIDByEventName("ROYALPASS"), 7);
  // Letter case is ignored, but the whole name must match, so a prefix is a miss and gives -1.
  EXPECT_EQ(FindEventIDByEventName("Royal"), -1);
  EXPECT_EQ(FindEventIDByPointName("battleexp"), 8);
  EXPECT_EQ(FindEventIDByPointName("NONE"), -1);
  EXPECT_EQ(&FindAll(), &group->EventPassTable->List);

  // Two passes whose reset point types differ only in letter case collide.
  auto again = AddRow(group->EventPassTable);
  again->EventID = 9;
  again->PassName = "Other";
  again->ResetPointType = "royalexp";
  EXPECT_NE(InitFails().find("mEventPassMap3"), std::string::npos);
  // The shared row is edited in place. Making the point type unique again leaves only "BATTLE"
  // against "Battle" to collide, now in the map by name.
  again->ResetPointType = "Fresh";
  again->PassName = "BATTLE";
  EXPECT_NE(InitFails().find("mEventPassMap4"), std::string::npos);
}

// The key fields set here take numbers from 11 to 24, and most misses ask for a number used by a
// neighbouring table. A finder that read the wrong table or field would then return a row where
// null is expected.
TEST_F(RegistryEvent, EveryEventFinderOnAHitAndAMiss) {
  AddRow(group->EventTable)->EventID = 1;
  AddRow(group->EventAttendanceTable);
  AddRow(group->EventPassRewardTable);
  AddRow(group->EventMissionTable);
  AddRow(group->EventMissionPointTable)->EventMissionID = 11;
  AddRow(group->EventPageTable)->EventPageID = 12;
  AddRow(group->EventPresetTable)->index = 13;
  AddRow(group->EventExchangeTable)->EventExchageID = 14;
  AddRow(group->EventBuyInAppTable)->EventBuyInAppID = 15;
  AddRow(group->EventHotTimeTable)->HotTimeID = 16;
  AddRow(group->EventQuestTable)->EventQuestID = 17;
  auto questGroup = AddRow(group->EventQuestGroupTable);
  questGroup->index = 18;
  questGroup->EventQuestGroup = "QG";
  AddRow(group->EventRouletteTable)->EventID = 19;
  // Index 20 and id 21 differ on purpose: each boss finder must miss on the number that the other
  // one accepts.
  auto boss = AddRow(group->EventBossTable);
  boss->index = 20;
  boss->EventBossID = 21;
  AddRow(group->EventBossRewardTable)->EventBossRewardID = 22;
  AddRow(group->EventCompleteTable)->EventCompleteID = 23;
  AddRow(group->EventCompleteMissionTable)->EventCompleteMissionID = 24;
  AddRow(group->FBEventLogTable)->type = "Login";
  InitOk();

  namespace E = TableManager::Event;
  EXPECT_EQ(&E::FindAll(), &group->EventTable->List);
  EXPECT_EQ(&E::Attendance::FindAll(), &group->EventAttendanceTable->List);
  EXPECT_EQ(&E::Pass::Reward::FindAll(), &group->EventPassRewardTable->List);
  EXPECT_EQ(&E::EventMission::FindAll(), &group->EventMissionTable->List);
  // Dereferencing and taking the address again gives the plain address of the list, which must be
  // the loader's own.
  EXPECT_EQ(&*TableManager::mFBEventLog, &group->FBEventLogTable->List);
  struct Case {
    const char* finder;
    // Some finders return a row and others a list. Pointers of both kinds convert to `const
    // void*`, so one table of cases can hold them all.
    const void* hit;
    const void* miss;
  };
  // The finders run while this array is initialised, so it has to stand after InitOk.
  const Case cases[] = {
      {"Point", E::EventMission::Point::Find(11), E::EventMission::Point::Find(12)},
      {"EventPage", E::EventPage::FindMany(12), E::EventPage::FindMany(11)},
      {"EventPreset", E::EventPreset::Find(13), E::EventPreset::Find(14)},
      {"EventExchange", E::EventExchange::FindMany(14), E::EventExchange::FindMany(13)},
      {"EventBuyInApp", E::EventBuyInApp::Find(15), E::EventBuyInApp::Find(16)},
      {"HotTime", E::HotTime::Find(16), E::HotTime::Find(15)},
      {"Quest", E::Quest::FindMany(17), E::Quest::FindMany(18)},
      {"QuestGroup::FindMany", E::QuestGroup::FindMany("QG"), E::QuestGroup::FindMany("qg")},
      {"QuestGroup::Find", E::QuestGroup::Find(18), E::QuestGroup::Find(17)},
      {"Roulette", E::Roulette::FindMany(19), E::Roulette::FindMany(20)},
      {"Boss::FindIndex", E::Boss::FindIndex(20), E::Boss::FindIndex(21)},
      {"Boss::Find", E::Boss::Find(21), E::Boss::Find(20)},
      {"Boss::Reward", E::Boss::Reward::FindMany(22), E::Boss::Reward::FindMany(21)},
      {"Complete", E::Complete::FindMany(23), E::Complete::FindMany(24)},
      {"Complete::Mission", E::Complete::Mission::FindMany(24), E::Complete::Mission::FindMany(23)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finder);
    EXPECT_NE(c.hit, nullptr);
    EXPECT_EQ(c.miss, nullptr);
  }
  // The loop only shows that something was found; these two checks show that it is the right row.
  EXPECT_EQ(E::Boss::Find(21), boss.get());
  EXPECT_EQ(E::QuestGroup::FindMany("QG")->front(), questGroup);
}

// A boss row has two unique keys. The first build repeats id 5 under indexes 1 and 2, the second
// repeats index 1 with ids 5 and 6, so just one key collides each time.
TEST_F(RegistryEvent, RepeatedBossKeysFail) {
  for (auto [index, id] : {std::pair{1, 5}, {2, 5}}) {
    auto row = AddRow(group->EventBossTable);
    row->index = index;
    row->EventBossID = id;
  }
  // The comma that follows the index name in the message is part of the search. Without it,
  // "mEventBossIndex" would match as well.
  EXPECT_NE(InitFails().find("mEventBoss,"), std::string::npos);
  group = MakeMinimalGroup();
  for (auto [index, id] : {std::pair{1, 5}, {1, 6}}) {
    auto row = AddRow(group->EventBossTable);
    row->index = index;
    row->EventBossID = id;
  }
  EXPECT_NE(InitFails().find("mEventBossIndex"), std::string::npos);
}

// Every keyed event map refuses a second row with its key, naming the table, the index and the
// key; the groupings over the same tables accept any number.
TEST_F(RegistryEvent, RepeatedKeysFailTheBuild) {
  struct Case {
    // Part of the error text, in the form table, index, key. Shorter entries check only which
    // index is named.
    const char* expected;
    void (*fill)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"Table: EventCurrencyLocal.csv, index: mEventCurrencyLocalMap, key: 3",
       [](TableData::TableGroup& g) {
         // The triggers differ, so the repeated index 3 is the only thing the two rows have in
         // common here.
         for (const char* trigger : {"A", "B"}) {
           auto row = AddRow(g.EventCurrencyLocalTable);
           row->index = 3;
           row->Trigger = trigger;
         }
       }},
      {"Table: EventHotTime.csv, index: mEventHotTime, key: 4",
       [](TableData::TableGroup& g) {
         for (int32_t i = 0; i < 2; ++i) AddRow(g.EventHotTimeTable)->HotTimeID = 4;
       }},
      {"Table: EventPreset.csv, index: mEventPreset, key: 5",
       [](TableData::TableGroup& g) {
         for (int32_t i = 0; i < 2; ++i) AddRow(g.EventPresetTable)->index = 5;
       }},
      {"Table: EventBuyInApp.csv, index: mEventBuyInApp, key: 6",
       [](TableData::TableGroup& g) {
         for (int32_t i = 0; i < 2; ++i) AddRow(g.EventBuyInAppTable)->EventBuyInAppID = 6;
       }},
      {"Table: EventQuestGroup.csv, index: mEventQuestGroup, key: 7",
       [](TableData::TableGroup& g) {
         for (int32_t i = 0; i < 2; ++i) AddRow(g.EventQuestGroupTable)->index = 7;
       }},
      {"Table: EventPass.csv, index: mEventPassMap3, key: \"DAILY\"",
       [](TableData::TableGroup& g) {
         // Keys are upper-cased before they are compared, so "Daily" and "DAILY" collide and the
         // message shows "DAILY". The names "One" and "Two" keep the map by name free of a
         // collision.
         for (auto [name, point] : {std::pair{"One", "Daily"}, {"Two", "DAILY"}}) {
           auto row = AddRow(g.EventPassTable);
           row->PassName = name;
           row->ResetPointType = point;
         }
       }},
      {"Table: EventPass.csv, index: mEventPassMap4, key: \"ROYAL\"",
       [](TableData::TableGroup& g) {
         // The mirror case: names collide as "ROYAL" while the point types "P1" and "P2" stay
         // distinct.
         for (auto [name, point] : {std::pair{"Royal", "P1"}, {"royal", "P2"}}) {
           auto row = AddRow(g.EventPassTable);
           row->PassName = name;
           row->ResetPointType = point;
         }
       }},
      // The currency map is built before the pass maps, the boss id map before the index map.
      {"index: mEventCurrencyLocalMap",
       [](TableData::TableGroup& g) {
         // Both tables hold a duplicate: index 1 twice and two passes with untouched fields. Only
         // the first failure is reported, which shows the build order.
         for (int32_t i = 0; i < 2; ++i) {
           AddRow(g.EventCurrencyLocalTable)->index = 1;
           AddRow(g.EventPassTable);
         }
       }},
      {"index: mEventBoss,",
       [](TableData::TableGroup& g) {
         // Index and id both repeat, so the name in the message tells which map was built first.
         for (int32_t i = 0; i < 2; ++i) {
           auto row = AddRow(g.EventBossTable);
           row->index = 1;
           row->EventBossID = 1;
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The text is kept in a variable so that a failed check can print the whole message.
    const std::string message = FailsAfter(c.fill);
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }

  // From here on the opposite is shown: two rows with the same key are accepted by the groupings.
  // A new group is used so that these rows are the only event rows involved.
  group = MakeMinimalGroup();
  for (int32_t i = 0; i < 2; ++i) {
    AddRow(group->EventPageTable)->EventPageID = 1;
    AddRow(group->EventMissionPointTable)->EventMissionID = 1;
    AddRow(group->EventExchangeTable)->EventExchageID = 1;
    AddRow(group->EventQuestTable)->EventQuestID = 1;
    auto questGroup = AddRow(group->EventQuestGroupTable);
    // Quest groups are indexed twice. The index must be unique, hence 0 and 1, while both rows
    // share the group name "G".
    questGroup->index = i;
    questGroup->EventQuestGroup = "G";
    AddRow(group->EventRouletteTable)->EventID = 1;
    AddRow(group->EventBossRewardTable)->EventBossRewardID = 1;
    AddRow(group->EventCompleteTable)->EventCompleteID = 1;
    AddRow(group->EventCompleteMissionTable)->EventCompleteMissionID = 1;
  }
  InitOk();
  namespace E = TableManager::Event;
  const std::vector<std::pair<const char*, size_t>> sizes = {
      {"EventPage", E::EventPage::FindMany(1)->size()},
      {"Point", E::EventMission::Point::Find(1)->size()},
      {"EventExchange", E::EventExchange::FindMany(1)->size()},
      {"Quest", E::Quest::FindMany(1)->size()},
      {"QuestGroup", E::QuestGroup::FindMany("G")->size()},
      {"Roulette", E::Roulette::FindMany(1)->size()},
      {"Boss::Reward", E::Boss::Reward::FindMany(1)->size()},
      {"Complete", E::Complete::FindMany(1)->size()},
      {"Complete::Mission", E::Complete::Mission::FindMany(1)->size()},
  };
  for (const auto& [finder, size] : sizes) {
    SCOPED_TRACE(finder);
    EXPECT_EQ(size, 2u);
  }
  // Group lists keep table order and hold the loaders' rows.
  EXPECT_EQ(E::EventPage::FindMany(1)->at(1), group->EventPageTable->List[1]);
}

// A new build replaces what the previous one indexed.
TEST_F(RegistryEvent, ASecondBuildReplacesTheIndexes) {
  auto pass = AddRow(group->EventPassTable);
  pass->EventID = 3;
  pass->PassName = "Royal";
  AddRow(group->EventCurrencyLocalTable)->Trigger = "A;B";
  AddRow(group->EventBossTable)->EventBossID = 2;
  InitOk();
  // This confirms that the first build did index the pass. Otherwise the misses after the second
  // build would prove nothing.
  ASSERT_EQ(TableManager::Event::Pass::FindEventIDByEventName("Royal"), 3);
  group = MakeMinimalGroup();
  InitOk();
  EXPECT_EQ(TableManager::Event::Pass::FindEventIDByEventName("Royal"), -1);
  EXPECT_TRUE(TableManager::Event::Bonus::FindMany("A").empty());
  EXPECT_EQ(TableManager::Event::Boss::Find(2), nullptr);
  // The list finder follows the new group too, whose pass table is empty.
  EXPECT_TRUE(TableManager::Event::Pass::FindAll().empty());
}

// ---- Arena, profile and world arena ----

using RegistryArena = RegistryTest;

// The build itself edits the loader's table: rows whose Use is false are erased from the list, not
// merely skipped by the finders.
TEST_F(RegistryArena, ProfileSkinsNotInUseLeaveTheTable) {
  for (auto [type, index, use] :
       {std::tuple{"icon", 1, true}, {"ICON", 2, false}, {"Icon", 3, true}, {"PROFILE", 1, true}}) {
    auto row = AddRow(group->ProfileSkinTable);
    row->ProfileSkinType = type;
    row->index = index;
    row->Use = use;
  }
  InitOk();
  // Four rows were added and the unused icon 2 is gone.
  ASSERT_EQ(group->ProfileSkinTable->List.size(), 3u);
  EXPECT_EQ(&TableManager::Profile::FindAll(), &group->ProfileSkinTable->List);
  const auto icons = TableManager::Profile::FindSelectAll(ProfileSkinType::ICON);
  ASSERT_EQ(icons.size(), 2u);
  // "icon" and "Icon" both count as ICON, so types are matched without regard to case, and the
  // table order is kept.
  EXPECT_EQ(icons[0]->index, 1);
  EXPECT_EQ(icons[1]->index, 3);
  EXPECT_TRUE(TableManager::Profile::FindSelectAll(ProfileSkinType::GUILD).empty());
  EXPECT_EQ(TableManager::Profile::Find(ProfileSkinType::ICON, 3), icons[1].get());
  EXPECT_EQ(TableManager::Profile::Find(ProfileSkinType::ICON, 2), nullptr);  // not in use
  // Index 1 exists for ICON and for PROFILE, so the lookup key has to be type and index together.
  EXPECT_EQ(TableManager::Profile::Find(ProfileSkinType::PROFILE, 1)->ProfileSkinType, "PROFILE");
  EXPECT_EQ(TableManager::Profile::Find(ProfileSkinType::BACKGROUND, 1), nullptr);
}

TEST_F(RegistryArena, RanksEmoticonsTiersAndTraining) {
  AddRow(group->ArenaRankTable)->Index = 3;
  for (const char* chat : {":)", ":("}) AddRow(group->EmoticonTable)->Chat = chat;
  AddRow(group->WorldArenaChampRewardTable);
  for (int32_t step : {1, 2}) AddRow(group->WorldArenaTier2Table)->TierStep = step;
  // Stats and currencies share this one table. "atk" appears at positions 0 and 3 to show which of
  // two rows wins, and the mixed spelling shows that case does not matter.
  for (const char* contents : {"atk", "HP", "Gold", "atk"}) {
    AddRow(group->TrainingRoomTable)->Contents = contents;
  }
  InitOk();
  using Stat = Battle::CharacterStatEnums::StatType;
  using ZKShare::Define::Currency;
  namespace WA = TableManager::WorldArena;
  EXPECT_EQ(TableManager::ArenaRank::Find(3), group->ArenaRankTable->List[0].get());
  EXPECT_EQ(TableManager::ArenaRank::Find(4), nullptr);
  // An emoticon is found by its exact chat text.
  EXPECT_EQ(TableManager::Emoticon::Find(":("), group->EmoticonTable->List[1].get());
  EXPECT_EQ(TableManager::Emoticon::Find(":|"), nullptr);
  EXPECT_EQ(&TableManager::Emoticon::FindAll(), &group->EmoticonTable->List);
  EXPECT_EQ(&WA::CampRewardAll(), &group->WorldArenaChampRewardTable->List);
  EXPECT_EQ(WA::TierCount(), 2);
  EXPECT_EQ(WA::GetTier(2), group->WorldArenaTier2Table->List[1].get());
  EXPECT_EQ(WA::GetTier(3), nullptr);
  // Both functions give access to the same list, the loader's own.
  EXPECT_EQ(&WA::TrainingAll(), &group->TrainingRoomTable->List);
  EXPECT_EQ(&WA::Training::FindAll(), &group->TrainingRoomTable->List);
  const auto& training = group->TrainingRoomTable->List;
  EXPECT_EQ(WA::GetTrainingIndex(Stat::ATK), 0);  // the first of two, upper-cased
  EXPECT_EQ(WA::GetTraining(Stat::ATK), training[0].get());
  EXPECT_EQ(WA::GetTrainingIndex(Stat::HP), 1);
  // A stat without a row gives -1 as its index and null as its row; currencies behave the same way
  // below.
  EXPECT_EQ(WA::GetTrainingIndex(Stat::DEF), -1);
  EXPECT_EQ(WA::GetTraining(Stat::DEF), nullptr);
  // The index is the position in the whole table, counting the stat rows before it, and not the
  // position among currencies.
  EXPECT_EQ(WA::GetTrainingIndex(Currency::GOLD), 2);
  EXPECT_EQ(WA::GetTraining(Currency::GOLD), training[2].get());
  EXPECT_EQ(WA::GetTrainingIndex(Currency::STAR), -1);
  EXPECT_EQ(WA::GetTraining(Currency::STAR), nullptr);
}

TEST_F(RegistryArena, WorldArenaSettingsParseTheirValues) {
  // The values cover one readable integer, float and date, and one text that parses as none of
  // them. The last name differs from the first only in case and carries another value, so a loose
  // match would show up.
  for (auto [name, value] : {std::pair{"DailyFreeTicket", "5"},
                             {"AttackerWinF1", "1.5"},
                             {"WorldArenaSeasonStart", "2024-05-01 10:00:00"},
                             {"DailyBreakTime", "soon"},
                             {"dailyfreeticket", "9"}}) {
    auto row = AddRow(group->ArenaConfigTable);
    row->Name = name;
    row->Value = value;
  }
  const engine::DateTime serverNow = *engine::DateTime::from_fields(2030, 1, 2, 3, 4, 5);
  // The clock is replaced by a fixed time, so the fallback for dates can be compared exactly. The
  // lambda holds its own copy of the value.
  TableManager::Now = [serverNow] { return serverNow; };
  InitOk();
  using Key = TableManager::WorldArena::WorldArenaConfigKey;
  namespace WA = TableManager::WorldArena;
  EXPECT_EQ(WA::GetConfig(Key::DailyFreeTicket), "5");  // the name is matched exactly
  // A setting without a row reads as empty text here, while the guild war settings return nullopt.
  EXPECT_EQ(WA::GetConfig(Key::RankApplyTier), "");
  EXPECT_EQ(WA::GetConfigInt(Key::DailyFreeTicket), 5);
  EXPECT_EQ(WA::GetConfigInt(Key::AttackerWinF1), 0);  // not an integer
  EXPECT_EQ(WA::GetConfigInt(Key::RankApplyTier), 0);  // absent
  EXPECT_FLOAT_EQ(WA::GetConfigFloat(Key::AttackerWinF1), 1.5f);
  // "soon" is no number and reads as 0, the same as an absent setting.
  EXPECT_FLOAT_EQ(WA::GetConfigFloat(Key::DailyBreakTime), 0.0f);
  EXPECT_FLOAT_EQ(WA::GetConfigFloat(Key::RankApplyTier), 0.0f);
  EXPECT_EQ(WA::GetConfigDateTime(Key::WorldArenaSeasonStart),
            *engine::DateTime::from_fields(2024, 5, 1, 10, 0, 0));
  // An unreadable or absent date reads as the server's now.
  EXPECT_EQ(WA::GetConfigDateTime(Key::DailyBreakTime), serverNow);
  EXPECT_EQ(WA::GetConfigDateTime(Key::RankApplyTier), serverNow);
  // The clock hook outlives this test, so it is cleared to keep the fixed time out of later ones.
  TableManager::Now = nullptr;
}

TEST_F(RegistryArena, TierRewardSearchGoesUpToTheNextRewardedTier) {
  // Seven tiers, with reward text only on 3 and 6, leave gaps to search across and a last tier
  // without a reward.
  for (int32_t step = 1; step <= 7; ++step) {
    auto row = AddRow(group->WorldArenaTier2Table);
    row->TierStep = step;
    if (step == 3 || step == 6) row->TierReward = "reward of " + std::to_string(step);
  }
  InitOk();
  struct Case {
    int32_t tier;
    bool reachedTop;
    int32_t next;
    std::string text;
  };
  // The search starts above the given tier, so tier 3 answers 6 and not itself. From 6 only tier 7
  // is left and it has no reward: the top is reported with the last tier's number and its empty
  // text. Tier 9 lies beyond the table and ends the same way.
  const Case cases[] = {
      {0, false, 3, "reward of 3"},
      {2, false, 3, "reward of 3"},
      {3, false, 6, "reward of 6"},
      {5, false, 6, "reward of 6"},
      {6, true, 7, ""},
      {9, true, 7, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    const auto step = TableManager::WorldArena::GetTierRewardStep(c.tier);
    EXPECT_EQ(step.reachedTop, c.reachedTop);
    EXPECT_EQ(step.tier, c.next);
    EXPECT_EQ(step.rewardText, c.text);
  }
  // With the reward on the last tier, the top answers it.
  group->WorldArenaTier2Table->List.pop_back();
  InitOk();
  const auto top = TableManager::WorldArena::GetTierRewardStep(6);
  // Nothing lies above tier 6, so the top is reported, but this time the last tier has a reward
  // text to return.
  EXPECT_TRUE(top.reachedTop);
  EXPECT_EQ(top.tier, 6);
  EXPECT_EQ(top.rewardText, "reward of 6");
  // Without tiers: the top at tier 0, no reward.
  group->WorldArenaTier2Table->List.clear();
  InitOk();
  const auto none = TableManager::WorldArena::GetTierRewardStep(1);
  EXPECT_TRUE(none.reachedTop);
  EXPECT_EQ(none.tier, 0);
  EXPECT_EQ(none.rewardText, "");
}

// ---- Guild ----

using RegistryGuild = RegistryTest;

TEST_F(RegistryGuild, LevelsBossesHuntingAndTactics) {
  AddRow(group->GuildLevelTable)->GuildLV = 2;
  AddRow(group->GuildBossTable);
  // Rewards are grouped by id: two rows for 5, one for 6, and null for an id without rows.
  for (int32_t id : {5, 5, 6}) AddRow(group->GuildHuntingRewardTable)->HuntingRewardID = id;
  AddRow(group->GuildWarPointTable);
  AddRow(group->GuildWarTacticTable)->TacticID = 3;
  AddRow(group->GuildWarRankRewardTable)->GuildArenaRankRewardGroup = "RG1";
  InitOk();
  namespace G = TableManager::Guild;
  // This test adds no row to GuildTable; the group it starts from already has one, and the first
  // row serves as the guild's configuration.
  EXPECT_EQ(G::GuildConfig(), group->GuildTable->List[0].get());
  EXPECT_EQ(G::GuildLevel::Find(2), group->GuildLevelTable->List[0].get());
  EXPECT_EQ(G::GuildLevel::Find(3), nullptr);
  EXPECT_EQ(&G::GuildBoss::FindAll(), &group->GuildBossTable->List);
  ASSERT_NE(G::GuildHuntingReward::FindMany(5), nullptr);
  EXPECT_EQ(G::GuildHuntingReward::FindMany(5)->size(), 2u);
  EXPECT_EQ(G::GuildHuntingReward::FindMany(7), nullptr);
  EXPECT_EQ(&*TableManager::mGuildWarPoint, &group->GuildWarPointTable->List);
  EXPECT_EQ(G::GuildTactic::Find(3), group->GuildWarTacticTable->List[0].get());
  EXPECT_EQ(G::GuildTactic::Find(4), nullptr);
  EXPECT_EQ(G::GuildWar::FindGuildRankRewards("RG1"),
            group->GuildWarRankRewardTable->List[0].get());
  EXPECT_EQ(G::GuildWar::FindGuildRankRewards("rg1"), nullptr);
}

// "SearchAPtRange" and "searchaptrange" can stand side by side because names are compared exactly,
// so the value is "30" and not "99".
TEST_F(RegistryGuild, GuildWarSettingsAreCaseSensitive) {
  for (auto [name, value] : {std::pair{"SearchAPtRange", "30"},
                             {"searchaptrange", "99"},
                             {"GuildArenaReset", "Monday"}}) {
    auto row = AddRow(group->GuildWarTable);
    row->Name = name;
    row->Value = value;
  }
  InitOk();
  using Type = TableManager::Guild::GuildWar::GuildWarConfigType;
  namespace GW = TableManager::Guild::GuildWar;
  EXPECT_EQ(GW::GetConfig(Type::SearchAPtRange), std::optional<std::string>("30"));
  // Nullopt separates an absent setting from one that is present with some text.
  EXPECT_EQ(GW::GetConfig(Type::ParticipationBonus), std::nullopt);
  EXPECT_EQ(GW::GetConfigInteger(Type::SearchAPtRange), 30);
  // "Monday" is not an integer and gives 0, just like the absent setting below. Only GetConfig can
  // tell those two apart.
  EXPECT_EQ(GW::GetConfigInteger(Type::GuildArenaReset), 0);
  EXPECT_EQ(GW::GetConfigInteger(Type::ParticipationBonus), 0);

  // With the same spelling the name is a true duplicate, and the build fails.
  AddRow(group->GuildWarTable)->Name = "SearchAPtRange";
  EXPECT_NE(InitFails().find("mGuildWarConfig"), std::string::npos);
}

TEST_F(RegistryGuild, PositionsAndRanks) {
  // "General" appears twice to form a list of two. "Nobody" and the empty text name no position,
  // and both go to None.
  for (const char* position : {"General", "Nobody", "", "General"}) {
    AddRow(group->GuildWarOrganizeTable)->Position = position;
  }
  // Rank rows are grouped by key: two rows under 0, which also serves as the fallback, and one
  // under 3.
  for (int32_t key : {0, 0, 3}) AddRow(group->GuildWarRankTable)->RewardGroupKey = key;
  InitOk();
  using ZKShare::Define::GuildWarPosition;
  namespace GW = TableManager::Guild::GuildWar;
  ASSERT_NE(GW::FindGuildWarOrganize(GuildWarPosition::General), nullptr);
  EXPECT_EQ(GW::FindGuildWarOrganize(GuildWarPosition::General)->size(), 2u);
  // Positions that name no position are grouped together under None.
  ASSERT_NE(GW::FindGuildWarOrganize(GuildWarPosition::None), nullptr);
  EXPECT_EQ(GW::FindGuildWarOrganize(GuildWarPosition::None)->size(), 2u);
  // Defender is a valid position without rows, so it gives null; there is no fallback to the None
  // list.
  EXPECT_EQ(GW::FindGuildWarOrganize(GuildWarPosition::Defender), nullptr);

  ASSERT_NE(GW::FindGuildRanks(3), nullptr);
  EXPECT_EQ(GW::FindGuildRanks(3)->size(), 1u);
  EXPECT_EQ(GW::FindGuildRanks(8), GW::FindGuildRanks(0));  // no list of its own: key 0
  EXPECT_EQ(GW::FindGuildRanks(8)->size(), 2u);

  // Without key 0 a season without its own list has none.
  group->GuildWarRankTable->List.erase(group->GuildWarRankTable->List.begin(),
                                       group->GuildWarRankTable->List.begin() + 2);
  // The two erased rows were the ones with key 0, since rows were added in the order 0, 0, 3. This
  // build drops the fallback list, so key 8 now finds nothing while key 3 keeps its own list.
  InitOk();
  EXPECT_EQ(GW::FindGuildRanks(8), nullptr);
  EXPECT_NE(GW::FindGuildRanks(3), nullptr);
}

}  // namespace
