/*
 * Builds the game's lookup tables from rows set up in memory and checks what the arena, guild,
 * mini-game, world-boss and PvE readers answer. A test adds rows to the fixture's group, runs
 * InitOk to build the indexes, and then asks the TableManager readers, whose answers are compared
 * with the group's own rows, often by address. The group and the built indexes are shared state,
 * so rows must be in place before InitOk, and changed rows are followed by another InitOk. Broken
 * input goes through FailsAfter instead, which hands back the build's error message. Reward
 * results are compared as short texts made by the two Describe helpers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/Arena.h"
#include "tables/registry/ArenaFields.h"
#include "tables/registry/Guild.h"
#include "tables/registry/GuildFields.h"
#include "tables/registry/MiniGame.h"
#include "tables/registry/MiniGameFields.h"
#include "tables/rewards/Rewards.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using registrytest::RegistryTest;

// ---- Arena, profile, world arena, guild ----

using RegistryGuildArena = RegistryTest;

// Two rows with one key in a map of these indexes stop the build; the message names the table,
// the index and the key.
TEST_F(RegistryGuildArena, RepeatedKeysFail) {
  // A plain function pointer holds the filler, so the lambdas below cannot capture anything and
  // get the group to fill as their argument.
  struct Case {
    const char* expected;  // "Table: ..., index: ..., key: ..."
    void (*twice)(TableData::TableGroup&);
  };
  // The repeated key is 7 in the number-keyed tables and G7 in the text-keyed one. The message
  // shows a text key in quotes and a number bare, so the expected text of the rank rewards carries
  // escaped quotes.
  const Case cases[] = {
      {"Table: ArenaRank.csv, index: mArenaRank, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.ArenaRankTable)->Index = 7;
       }},
      {"Table: WorldArenaTier2.csv, index: mWorldArenaTier, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.WorldArenaTier2Table)->TierStep = 7;
       }},
      {"Table: GuildLevel.csv, index: mGuildLevel, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.GuildLevelTable)->GuildLV = 7;
       }},
      {"Table: GuildWarRankReward.csv, index: mGuildWarRankReward, key: \"G7\"",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i)
           AddRow(g.GuildWarRankRewardTable)->GuildArenaRankRewardGroup = "G7";
       }},
      {"Table: GuildWarTactic.csv, index: mGuildTactic, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.GuildWarTacticTable)->TacticID = 7;
       }},
      {"Table: RunLife.csv, index: mRunLife, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.RunLifeTable)->Unit_ID = 7;
       }},
      {"Table: RunReward.csv, index: mRunReward, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.RunRewardTable)->UserLV = 7;
       }},
      {"Table: WorldBossStep.csv, index: mWorldBossStepMap, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.WorldBossStepTable)->StepID = 7;
       }},
      {"Table: PveNoblity.csv, index: mPveNoblityMap, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.PveNoblityTable)->idx = 7;
       }},
      {"Table: PveClearReward.csv, index: mPveClearRewardMap, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.PveClearRewardTable)->ClearCount = 7;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The expected text is searched for inside the message rather than compared with the whole of
    // it, so the message may carry more words around it.
    const std::string message = FailsAfter(c.twice);
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
  // Text keys compare exactly: reward groups that differ in letter case are two entries.
  group = MakeMinimalGroup();
  // A map that folded letter case would see these two names as one repeated key and fail the
  // build. Finding "g7" must give the second row, List[1], which also shows that the first row did
  // not take its place.
  for (const char* name : {"G7", "g7"}) {
    AddRow(group->GuildWarRankRewardTable)->GuildArenaRankRewardGroup = name;
  }
  InitOk();
  EXPECT_EQ(TableManager::Guild::GuildWar::FindGuildRankRewards("g7"),
            group->GuildWarRankRewardTable->List[1].get());
}

// The world-arena settings as the typed readers see them: integers and floats with blanks
// around and a sign, nothing for out-of-range or mistyped values, the usual date forms, and the
// server's now for a date that does not read.
TEST_F(RegistryGuildArena, WorldArenaSettingReadersParseOrFallBack) {
  using Key = TableManager::WorldArena::WorldArenaConfigKey;
  // One stored text is read in three ways: as it stands, as an integer and as a float. The numeric
  // readers have no error result here, so an unreadable value shows as 0.
  struct Case {
    Key key;
    const char* value;
    int32_t asInt;
    float asFloat;
  };
  // The value 2147483648 is one above the largest int32_t, so the integer reader gives 0, while a
  // float holds it exactly as a power of two. Likewise "7.5" is no integer and gives 0 rather than
  // 7, yet reads as 7.5. Empty text and a reward text give 0 in both readers.
  const Case cases[] = {
      {Key::WorldArenaListResetCost, " 12 ", 12, 12.0f},
      {Key::WorldArenaFreeListResetCD, "-3", -3, -3.0f},
      {Key::WorldArenaUnitHideTier, "2147483648", 0, 2147483648.0f},
      {Key::WorldArenaMatchingRangeN, "7.5", 0, 7.5f},
      {Key::DailyFreeTicket, "", 0, 0.0f},
      {Key::WorldArenaEntryItem, "CURRENCY,gold,5", 0, 0.0f},
  };
  for (const Case& c : cases) {
    auto row = AddRow(group->ArenaConfigTable);
    // The row's name is made from the enum value, so the name that is stored and the key that is
    // asked for cannot drift apart.
    row->Name = engine::enum_name(c.key);
    row->Value = c.value;
  }
  // Only the first element spells out std::pair; the braces after it take their type from that
  // one. These settings stay out of the cases above because they are read as dates, not numbers.
  for (auto [key, value] : {std::pair{Key::WorldArenaSeasonStart, "2024/05/01 10:00"},
                            {Key::WorldArenaSeasonRotation, "2024-05-01"},
                            {Key::DailyBreakTime, "every monday"}}) {
    auto row = AddRow(group->ArenaConfigTable);
    row->Name = engine::enum_name(key);
    row->Value = value;
  }
  // This moment differs from the dates stored above, so a fallback to the server's time cannot be
  // mistaken for a date that was parsed.
  const engine::DateTime serverNow = *engine::DateTime::from_fields(2031, 7, 8, 9, 10, 11);
  // The clock hook takes its own copy of the moment. It is replaced by a fixed answer so that the
  // fallback can be compared exactly instead of moving with real time.
  TableManager::Now = [serverNow] { return serverNow; };
  InitOk();
  namespace WA = TableManager::WorldArena;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The plain reader must give the text as stored, so " 12 " keeps its blanks here although the
    // numeric readers skip them.
    EXPECT_EQ(WA::GetConfig(c.key), c.value);
    EXPECT_EQ(WA::GetConfigInt(c.key), c.asInt);
    EXPECT_FLOAT_EQ(WA::GetConfigFloat(c.key), c.asFloat);
  }
  // Seconds that the text leaves out read as 0.
  EXPECT_EQ(WA::GetConfigDateTime(Key::WorldArenaSeasonStart),
            *engine::DateTime::from_fields(2024, 5, 1, 10, 0, 0));
  // A date without a time of day reads as midnight, and dashes serve as well as slashes.
  EXPECT_EQ(WA::GetConfigDateTime(Key::WorldArenaSeasonRotation),
            *engine::DateTime::from_fields(2024, 5, 1, 0, 0, 0));
  EXPECT_EQ(WA::GetConfigDateTime(Key::DailyBreakTime), serverNow);
  EXPECT_EQ(WA::GetConfigDateTime(Key::SeasonReward), serverNow);  // absent
  // The hook lives outside the fixture's group, so it is cleared here to keep the fixed time from
  // reaching tests that run later in the same process.
  TableManager::Now = nullptr;
}

// ---- World-arena rewards ----

// A reward as a short text: "GOLDx5", "ITEM1001x2" ("ITEM?x2" without its row), else the kind.
std::string Describe(const Rewards& r) {
  // The kind decides which member is read, Currency or Item. Kinds that reach the default give
  // only their name, so two such rewards with different amounts would look the same in a
  // comparison.
  switch (r.wealth) {
    case ZKShare::Define::Wealth::CURRENCY:
      return engine::enum_name(r.Currency.CurrencyType) + "x" + std::to_string(r.Currency.Amount);
    case ZKShare::Define::Wealth::ITEM:
      // The item row can be null, so it is tested before its index is read; the amount is shown
      // either way.
      return "ITEM" + (r.Item.tItem ? std::to_string(r.Item.tItem->Index) : std::string("?")) +
             "x" + std::to_string(r.Item.Amount);
    default:
      return engine::enum_name(r.wealth);
  }
}

// A reward list as its rewards' texts joined by blanks; nothing stays nothing.
std::optional<std::string> Describe(const std::optional<RewardList>& list) {
  // Passing nothing on as nothing, rather than as empty text, lets a test tell a missing list from
  // a list that is there but holds no rewards.
  if (!list) return std::nullopt;
  std::string out;
  // The call inside picks the overload for a single reward. A blank goes in front only once there
  // is some text, so two rewards read "GOLDx3 CRYSTALx4" with no blank at either end.
  for (const Rewards& r : *list) out += (out.empty() ? "" : " ") + Describe(r);
  return out;
}

// The currency name in a setting may be in lower case: "worldcoin" comes back as WORLDCOIN. The
// three ways of having no reward are kept apart, as "[]" yields a list while empty text and a
// missing setting yield none.
TEST_F(RegistryGuildArena, ConfigRewardsReadTheSettingsRewardString) {
  using Key = TableManager::WorldArena::WorldArenaConfigKey;
  for (auto [key, value] : {std::pair{Key::WorldArenaEntryItem, "CURRENCY,worldcoin,5"},
                            {Key::SeasonReward, ""},
                            {Key::DailyFreeTicket, "[]"}}) {
    auto row = AddRow(group->ArenaConfigTable);
    row->Name = engine::enum_name(key);
    row->Value = value;
  }
  InitOk();
  namespace WA = TableManager::WorldArena;
  EXPECT_EQ(Describe(WA::GetConfigRewards(Key::WorldArenaEntryItem)), "WORLDCOINx5");
  EXPECT_EQ(Describe(WA::GetConfigRewards(Key::SeasonReward)), std::nullopt);      // empty text
  EXPECT_EQ(Describe(WA::GetConfigRewards(Key::SeasonRankReward)), std::nullopt);  // absent
  EXPECT_EQ(Describe(WA::GetConfigRewards(Key::DailyFreeTicket)), "");  // a list with no reward
}

// A training step costs its basic cost, plus its rotation cost once per rotation group, merged
// by kind and in display order (items before currencies).
TEST_F(RegistryGuildArena, TrainingCostGrowsWithTheRotationGroup) {
  // With this row present the item reward can be tied to it, so Describe prints 1001 and not a
  // question mark.
  AddRow(group->ItemTable)->Index = 1001;
  // The four rows stand at positions 0 to 3 and cover the combinations: both costs, only the
  // rotation cost, only the basic cost, and neither.
  for (auto [basic, raise] :
       {std::pair{"CURRENCY,GOLD,100,ITEM,1001,1", "CURRENCY,GOLD,30,CURRENCY,CRYSTAL,2"},
        {"", "CURRENCY,GOLD,30"},
        {"CURRENCY,GOLD,10", ""},
        {"", ""}}) {
    auto row = AddRow(group->TrainingRoomTable);
    row->BasicCost = basic;
    row->RoationRaiseCost = raise;
  }
  InitOk();
  // The cost is optional because a missing cost list must be told from one that is present; both
  // sides of the comparison go through the same optional type.
  struct Case {
    int32_t groupIndex;
    int32_t position;
    std::optional<std::string> cost;
  };
  // At position 0, group 2 pays 100 + 2 x 30 = 160 gold and 2 x 2 = 4 crystal, while the item
  // comes only from the basic cost and stays at 1. At position 1 there is no basic cost, so group
  // 3 pays 3 x 30 = 90 gold and group 0 pays nothing. At position 2 nothing is raised, so groups 0
  // and 2 pay the same 10 gold. Merging also puts the item first, which the unmerged list of group
  // 0 does not do.
  const Case cases[] = {
      // Group 0 (or below) pays the basic cost as written.
      {0, 0, "GOLDx100 ITEM1001x1"},
      {-1, 0, "GOLDx100 ITEM1001x1"},
      {1, 0, "ITEM1001x1 GOLDx130 CRYSTALx2"},
      {2, 0, "ITEM1001x1 GOLDx160 CRYSTALx4"},
      // A step with only one of its costs answers that one.
      {0, 1, std::nullopt},
      {3, 1, "GOLDx90"},
      {0, 2, "GOLDx10"},
      {2, 2, "GOLDx10"},
      {2, 3, std::nullopt},
      // Positions outside the list answer nothing.
      {0, 4, std::nullopt},
      {0, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.groupIndex) + " at " + std::to_string(c.position));
    EXPECT_EQ(Describe(TableManager::WorldArena::GetTrainingReward(c.groupIndex, c.position)),
              c.cost);
  }
}

// No item row is added here, so the item in the raise reward has no row to point at and is
// described with a question mark; the reward itself is still kept in the list.
TEST_F(RegistryGuildArena, TierRewardTextsReadAsRewardLists) {
  // The daily reward text is left unset, which makes it the one reader that answers nothing for a
  // tier that exists.
  auto tier = AddRow(group->WorldArenaTier2Table);
  tier->TierStep = 1;
  tier->BattleWinReward = "CURRENCY,WORLDCOIN,1";
  tier->RaiseReward = "ITEM,1001,2,CURRENCY,GOLD,3";
  tier->SeasonReward = "CURRENCY,CRYSTAL,4";
  InitOk();
  namespace WA = TableManager::WorldArena;
  EXPECT_EQ(Describe(WA::GetTierBattleWinReward(1)), "WORLDCOINx1");
  EXPECT_EQ(Describe(WA::GetTierRaiseReward(1)), "ITEM?x2 GOLDx3");  // as written, not merged
  EXPECT_EQ(Describe(WA::GetTierDailyReward(1)), std::nullopt);      // empty text
  EXPECT_EQ(Describe(WA::GetTierSeasonReward(1)), "CRYSTALx4");
  // An absent tier has none of them.
  EXPECT_EQ(Describe(WA::GetTierBattleWinReward(2)), std::nullopt);
  // Steps 0 and -1 are looked up like other steps without a row: they answer nothing and do not
  // fall back to tier 1.
  EXPECT_EQ(Describe(WA::GetTierRaiseReward(0)), std::nullopt);
  EXPECT_EQ(Describe(WA::GetTierDailyReward(2)), std::nullopt);
  EXPECT_EQ(Describe(WA::GetTierSeasonReward(-1)), std::nullopt);
}

// The next tier that carries a tier reward, with the first reward of its text.
TEST_F(RegistryGuildArena, TierRewardIsTheFirstRewardOfTheNextRewardingTier) {
  AddRow(group->ItemTable)->Index = 1001;
  // The pointer outlives the loop and ends on the row of step 7, whose reward text is changed
  // later in the test.
  Shared<TableData::TableData_Worldarenatier2> lastTier;
  // Of the seven tiers only 3 and 6 carry a reward text, so there are gaps to skip and a last tier
  // with nothing to give.
  for (int32_t step = 1; step <= 7; ++step) {
    lastTier = AddRow(group->WorldArenaTier2Table);
    lastTier->TierStep = step;
    if (step == 3) lastTier->TierReward = "ITEM,1001,2,CURRENCY,GOLD,5";
    if (step == 6) lastTier->TierReward = "CURRENCY,CRYSTAL,10";
  }
  InitOk();
  // The reward is plain text and not optional, since an answer carries a reward even when there is
  // none to give. Describe prints such an empty reward as "GOLDx0".
  struct Case {
    int32_t tier;
    bool reachedTop;
    int32_t next;
    std::string reward;
  };
  // The search begins above the tier asked for: tier 2 finds 3, but tier 3 passes over its own
  // reward and finds 6. From tier 6 only tier 7 is left and it has no text, so the answer is the
  // last tier with reachedTop set.
  const Case cases[] = {
      {2, false, 3, "ITEM1001x2"},
      {3, false, 6, "CRYSTALx10"},
      {6, true, 7, "GOLDx0"},  // the last tier has no tier reward: an empty reward
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    const auto found = TableManager::WorldArena::GetTierReward(c.tier);
    EXPECT_EQ(found.reachedTop, c.reachedTop);
    EXPECT_EQ(found.tier, c.next);
    EXPECT_EQ(Describe(found.reward), c.reward);
  }
  // A tier reward text that holds no reward still counts as a tier reward, with an empty reward.
  lastTier->TierReward = "[]";
  InitOk();
  // Tier 6 now gets the same tier and the same empty reward as before, but reachedTop is false.
  // That flag is the only thing that tells a tier with an empty reward list from the end of the
  // ladder.
  const auto last = TableManager::WorldArena::GetTierReward(6);
  EXPECT_FALSE(last.reachedTop);
  EXPECT_EQ(last.tier, 7);
  EXPECT_EQ(Describe(last.reward), "GOLDx0");
  // Without tiers: the top at tier 0 and an empty reward.
  group->WorldArenaTier2Table->List.clear();
  InitOk();
  const auto none = TableManager::WorldArena::GetTierReward(1);
  EXPECT_TRUE(none.reachedTop);
  EXPECT_EQ(none.tier, 0);
  EXPECT_EQ(Describe(none.reward), "GOLDx0");
}

// Positions are parsed in exact letter case (or as a number); anything else is None.
TEST_F(RegistryGuildArena, GuildWarPositionsParseInExactCaseOrAsNumbers) {
  // The text "general" differs from the enum name only in its first letter and so lands under
  // None, while "3" is read as the number of Attacker.
  for (const char* position : {"general", "3", "Defender", "9"}) {
    AddRow(group->GuildWarOrganizeTable)->Position = position;
  }
  InitOk();
  using ZKShare::Define::GuildWarPosition;
  namespace GW = TableManager::Guild::GuildWar;
  const auto& rows = group->GuildWarOrganizeTable->List;
  // The lookup gives a null pointer when a position has no rows, so each one is asserted before
  // front() is read through it.
  ASSERT_NE(GW::FindGuildWarOrganize(GuildWarPosition::None), nullptr);
  EXPECT_EQ(GW::FindGuildWarOrganize(GuildWarPosition::None)->front(), rows[0]);
  ASSERT_NE(GW::FindGuildWarOrganize(GuildWarPosition::Attacker), nullptr);
  EXPECT_EQ(GW::FindGuildWarOrganize(GuildWarPosition::Attacker)->front(), rows[1]);
  ASSERT_NE(GW::FindGuildWarOrganize(GuildWarPosition::Defender), nullptr);
  EXPECT_EQ(GW::FindGuildWarOrganize(GuildWarPosition::Defender)->front(), rows[2]);
  // This is the other half of the check on "general": the row went to None, and nothing stands
  // under the properly spelled position.
  EXPECT_EQ(GW::FindGuildWarOrganize(GuildWarPosition::General), nullptr);
}

// A second build from a new group answers only that group's rows: nothing of the first is kept.
TEST_F(RegistryGuildArena, ASecondInitOnANewGroupKeepsNothingOfTheFirst) {
  // From here on, the tables that the probes below ask about get a row each, with the key that the
  // probe looks up. Where a probe only asks whether a list has entries, a row with default values
  // is enough.
  AddRow(group->ArenaRankTable)->Index = 1;
  {
    auto skin = AddRow(group->ProfileSkinTable);
    skin->ProfileSkinType = "ICON";
    skin->index = 1;
    skin->Use = true;
  }
  AddRow(group->EmoticonTable)->Chat = "hi";
  AddRow(group->WorldArenaChampRewardTable);
  AddRow(group->WorldArenaTier2Table)->TierStep = 1;
  AddRow(group->TrainingRoomTable)->Contents = "ATK";
  AddRow(group->GuildLevelTable)->GuildLV = 1;
  AddRow(group->GuildBossTable);
  AddRow(group->GuildHuntingRewardTable)->HuntingRewardID = 1;
  {
    auto setting = AddRow(group->GuildWarTable);
    setting->Name = "SeasonStartPoint";
    setting->Value = "1000";
  }
  AddRow(group->GuildWarOrganizeTable)->Position = "General";
  AddRow(group->GuildWarRankTable)->RewardGroupKey = 0;
  AddRow(group->GuildWarRankRewardTable)->GuildArenaRankRewardGroup = "G";
  AddRow(group->GuildWarTacticTable)->TacticID = 1;
  AddRow(group->RaceTileTable)->TileType = "START";
  AddRow(group->RunLifeTable)->Unit_ID = 1;
  AddRow(group->RunRewardTable)->UserLV = 10;
  AddRow(group->WorldBossStepTable)->StepID = 1;
  AddRow(group->WorldBossMissionTable)->StepID = 1;
  AddRow(group->PveNoblityTable)->idx = 1;
  AddRow(group->PveChallengeTable)->Challenge_ID = 1;
  AddRow(group->PveClearRewardTable)->ClearCount = 1;

  using ZKShare::Define::GuildWarPosition;
  using Stat = Battle::CharacterStatEnums::StatType;
  namespace WA = TableManager::WorldArena;
  namespace G = TableManager::Guild;
  namespace P = TableManager::PVE_Ranking;
  // A probe captures nothing and asks TableManager anew on each call, so one and the same list can
  // be run against both builds.
  struct Probe {
    const char* name;
    bool (*found)();
  };
  // Most probes turn a lookup into found or not found. Training compares a position instead: ATK
  // is at index 0 in the first build, and after the second build the same call must give something
  // other than 0.
  const Probe probes[] = {
      {"ArenaRank", [] { return TableManager::ArenaRank::Find(1) != nullptr; }},
      {"Profile", [] { return TableManager::Profile::Find(ProfileSkinType::ICON, 1) != nullptr; }},
      {"Emoticon", [] { return TableManager::Emoticon::Find("hi") != nullptr; }},
      {"CampReward", [] { return !WA::CampRewardAll().empty(); }},
      {"Tier", [] { return WA::GetTier(1) != nullptr && WA::TierCount() == 1; }},
      {"Training", [] { return WA::GetTrainingIndex(Stat::ATK) == 0; }},
      {"GuildLevel", [] { return G::GuildLevel::Find(1) != nullptr; }},
      {"GuildBoss", [] { return !G::GuildBoss::FindAll().empty(); }},
      {"GuildHunting", [] { return G::GuildHuntingReward::FindMany(1) != nullptr; }},
      {"GuildWarConfig",
       [] {
         return G::GuildWar::GetConfig(G::GuildWar::GuildWarConfigType::SeasonStartPoint)
             .has_value();
       }},
      {"GuildWarOrganize",
       [] { return G::GuildWar::FindGuildWarOrganize(GuildWarPosition::General) != nullptr; }},
      {"GuildRanks", [] { return G::GuildWar::FindGuildRanks(5) != nullptr; }},
      {"GuildRankRewards", [] { return G::GuildWar::FindGuildRankRewards("G") != nullptr; }},
      {"GuildTactic", [] { return G::GuildTactic::Find(1) != nullptr; }},
      {"RaceTile", [] { return TableManager::Race::FindTile(RaceTileType::START) != nullptr; }},
      {"RunLife", [] { return TableManager::Run::FindLife(1) != nullptr; }},
      {"RunReward", [] { return TableManager::Run::FindReward(10) != nullptr; }},
      {"WorldBossStep", [] { return TableManager::WorldBoss::Step::Find(1) != nullptr; }},
      {"WorldBossMission", [] { return TableManager::WorldBoss::Mission::FindMany(1) != nullptr; }},
      {"Noblity", [] { return P::Noblity::Find(1) != nullptr; }},
      {"Challenge", [] { return P::Challenge::FindAll(1) != nullptr; }},
      {"ClearReward", [] { return P::ClearReward::Find(1) != nullptr; }},
  };
  InitOk();
  // This pass proves that the probes can succeed. Without it, a probe with a wrong key would also
  // satisfy the second pass, where nothing may be found.
  for (const Probe& p : probes) EXPECT_TRUE(p.found()) << p.name;

  // The fixture's group is replaced, not emptied, so an index that still held rows of the first
  // build would show up in the probes.
  group = MakeMinimalGroup();
  InitOk();
  for (const Probe& p : probes) EXPECT_FALSE(p.found()) << p.name;
  // The guild settings are the first row of their table. No row was added for them in this test,
  // so the minimal group has to bring one along.
  EXPECT_EQ(G::GuildConfig(), group->GuildTable->List[0].get());
  // Comparing addresses shows that these readers refer to the new group's own lists; a list left
  // over from the first group, or a copy, would have another address.
  EXPECT_EQ(&TableManager::Profile::FindAll(), &group->ProfileSkinTable->List);
  EXPECT_EQ(&WA::TrainingAll(), &group->TrainingRoomTable->List);
  EXPECT_EQ(&TableManager::Race::TileAll(), &group->RaceTileTable->List);
  EXPECT_EQ(&P::Noblity::FindAll(), &group->PveNoblityTable->List);
}

// ---- Mini games, world boss, PvE ranking ----

using RegistryMiniGame = RegistryTest;

TEST_F(RegistryMiniGame, RaceTilesAndRunLives) {
  // The lower-case "ice" comes first, so a lookup that ignored letter case would find List[0] or
  // meet a repeated key.
  for (const char* tile : {"ice", "ICE", "START"}) AddRow(group->RaceTileTable)->TileType = tile;
  // These two rows need no values, because their tables are only read as whole lists.
  AddRow(group->RaceAccelTable);
  AddRow(group->RaceRewardTable);
  AddRow(group->RunLifeTable)->Unit_ID = 1001;
  InitOk();
  namespace R = TableManager::Race;
  EXPECT_EQ(R::FindTile(RaceTileType::ICE), group->RaceTileTable->List[1].get());  // exact name
  EXPECT_EQ(R::FindTile(RaceTileType::START), group->RaceTileTable->List[2].get());
  EXPECT_EQ(R::FindTile(RaceTileType::JUMP), nullptr);
  EXPECT_EQ(&R::TileAll(), &group->RaceTileTable->List);
  EXPECT_EQ(&R::AccelAll(), &group->RaceAccelTable->List);
  EXPECT_EQ(&R::RewardAll(), &group->RaceRewardTable->List);
  EXPECT_EQ(TableManager::Run::FindLife(1001), group->RunLifeTable->List[0].get());
  EXPECT_EQ(TableManager::Run::FindLife(1002), nullptr);
}

TEST_F(RegistryMiniGame, RunRewardsByLevelBand) {
  // Without rows every level has none.
  InitOk();
  EXPECT_EQ(TableManager::Run::FindReward(10), nullptr);

  // The bands come unsorted, so the lowest and the highest must be found by value and not taken
  // from the first and last rows.
  for (int32_t level : {20, 10, 30}) AddRow(group->RunRewardTable)->UserLV = level;
  InitOk();
  struct Case {
    int32_t level;
    int32_t band;
  };
  // Level 37 is cut to 30; 5 is cut to 0 and raised to the lowest band, 10; 99 is cut to 90 and
  // lowered to the highest, 30. Negative levels end at 10 too, and both ends of the int32_t range
  // are covered. The smallest one is written as a subtraction because 2147483648 does not fit an
  // int literal.
  const Case cases[] = {{37, 30}, {5, 10},          {99, 30},
                        {10, 10}, {29, 20},         {-15, 10},
                        {0, 10},  {2147483647, 30}, {-2147483647 - 1, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const auto* row = TableManager::Run::FindReward(c.level);
    // This stops the test before the row's level is read through a null pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->UserLV, c.band);
  }
  // A band between the lowest and the highest level without its own row has none.
  group->RunRewardTable->List.erase(group->RunRewardTable->List.begin());
  InitOk();
  // The erased row was the band of 20. Level 25 is cut to 20, which lies between 10 and 30 and so
  // is not moved, and no row answers for it; the reader does not slip to a neighbouring band.
  EXPECT_EQ(TableManager::Run::FindReward(25), nullptr);
  EXPECT_EQ(TableManager::Run::FindReward(31)->UserLV, 30);
  // Bands need not be multiples of ten: a level is cut to its ten and then held in range, so a
  // lone band of 15 answers every level.
  group = MakeMinimalGroup();
  // With a single row, the lowest and highest band are both 15, so whatever a level is cut to ends
  // there.
  AddRow(group->RunRewardTable)->UserLV = 15;
  InitOk();
  // Level 1 is cut to 0 and raised to 15, level 15 is cut to 10 and raised again, and level 40 is
  // lowered.
  for (int32_t level : {1, 15, 40}) {
    ASSERT_NE(TableManager::Run::FindReward(level), nullptr) << level;
    EXPECT_EQ(TableManager::Run::FindReward(level)->UserLV, 15);
  }
}

TEST_F(RegistryMiniGame, WorldBossAndPveRanking) {
  AddRow(group->WorldBossStepTable)->StepID = 1;
  // Two missions may share a step: they are grouped under it, whereas a repeated key in the step
  // table itself stops the build.
  for (int32_t step : {1, 1}) AddRow(group->WorldBossMissionTable)->StepID = step;
  AddRow(group->PveNoblityTable)->idx = 4;
  AddRow(group->PveClearRewardTable)->ClearCount = 10;
  // Challenge 7 gets levels 1 to 3 and challenge 8 only level 1, so a lookup has to match both the
  // challenge and the level.
  for (auto [id, level] : {std::pair{7, 1}, {7, 2}, {7, 3}, {8, 1}}) {
    auto row = AddRow(group->PveChallengeTable);
    row->Challenge_ID = id;
    row->Challenge_Lv = level;
  }
  InitOk();
  EXPECT_EQ(TableManager::WorldBoss::Step::Find(1), group->WorldBossStepTable->List[0].get());
  EXPECT_EQ(TableManager::WorldBoss::Step::Find(2), nullptr);
  ASSERT_NE(TableManager::WorldBoss::Mission::FindMany(1), nullptr);
  EXPECT_EQ(TableManager::WorldBoss::Mission::FindMany(1)->size(), 2u);
  EXPECT_EQ(TableManager::WorldBoss::Mission::FindMany(2), nullptr);

  namespace P = TableManager::PVE_Ranking;
  EXPECT_EQ(P::Noblity::Find(4), group->PveNoblityTable->List[0].get());
  EXPECT_EQ(P::Noblity::Find(5), nullptr);
  EXPECT_EQ(&P::Noblity::FindAll(), &group->PveNoblityTable->List);
  EXPECT_EQ(P::ClearReward::Find(10), group->PveClearRewardTable->List[0].get());
  EXPECT_EQ(P::ClearReward::Find(11), nullptr);
  EXPECT_EQ(&P::ClearReward::FindAll(), &group->PveClearRewardTable->List);
  ASSERT_NE(P::Challenge::FindAll(7), nullptr);
  EXPECT_EQ(P::Challenge::FindAll(7)->size(), 3u);
  EXPECT_EQ(P::Challenge::FindAll(9), nullptr);
  // List[1] holds challenge 7 at level 2. The two lookups after it miss in different ways: a known
  // challenge without that level, and a challenge without rows.
  EXPECT_EQ(P::Challenge::Find(7, 2), group->PveChallengeTable->List[1].get());
  EXPECT_EQ(P::Challenge::Find(7, 4), nullptr);
  EXPECT_EQ(P::Challenge::Find(9, 1), nullptr);  // no challenge: nothing, not a crash
  EXPECT_EQ(P::Challenge::FindMaxChallengeLv(7), 3);
  EXPECT_EQ(P::Challenge::FindMaxChallengeLv(8), 1);
  // A challenge without rows gives -1, which callers must tell apart from a real level.
  EXPECT_EQ(P::Challenge::FindMaxChallengeLv(9), -1);
}

// The highest level of a challenge is its last row's, whatever order the levels come in.
TEST_F(RegistryMiniGame, HighestChallengeLevelIsTheLastRows) {
  // The largest level stands in the middle, so the largest value and the last row give different
  // answers.
  for (int32_t level : {2, 5, 3}) {
    auto row = AddRow(group->PveChallengeTable);
    row->Challenge_ID = 1;
    row->Challenge_Lv = level;
  }
  InitOk();
  // The answer is 3 and not 5, so the order of the rows in the table decides the result.
  EXPECT_EQ(TableManager::PVE_Ranking::Challenge::FindMaxChallengeLv(1), 3);
}

}  // namespace
