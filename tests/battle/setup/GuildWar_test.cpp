// Guild-war line-ups: the entry from the choice reply, decks and owners, the 27-cell grid of a
// tactic, supporters, nicknames by attacker, unit counts, the recorded battle's statistics and
// the MVP (ties and a side without spawned HP).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "battle/InGameController.h"
#include "net/protocol/GuildWarRecords.h"

namespace setuptest {
namespace {

using Graphs = std::vector<Shared<Battle::BattleGraphValue>>;

// The hero id repeats the table id and the skin id is ten times it, so an expected value shows
// which field was read: skin 1030 can come from record 103 and from no other record here.
Shared<D::SGuildWarHero> DeckHero(int32_t tableid, int32_t deckid, int64_t playerid) {
  auto hero = std::make_shared<D::SGuildWarHero>();
  hero->tableid = tableid;
  hero->heroid = tableid;
  hero->playerid = playerid;
  hero->deckid = deckid;
  hero->skinid = tableid * 10;
  return hero;
}

// The list is built fresh for each call, so a deck handed to the manager shares no vector with an
// earlier one.
BattleStageManager::GuildWarHeroList Deck(std::initializer_list<Shared<D::SGuildWarHero>> heroes) {
  return std::make_shared<std::vector<Shared<D::SGuildWarHero>>>(heroes);
}

// Sets the unit and the four measures that the MVP score and the maxima read. The other fields
// keep their defaults.
Shared<Battle::BattleGraphValue> Graph(int32_t unit, double damage, double hit, double heal,
                                       int32_t kills) {
  auto g = std::make_shared<Battle::BattleGraphValue>();
  g->unitID = unit;
  g->TotalDamage = damage;
  g->TotalHit = hit;
  g->TotalHeal = heal;
  g->Kills = kills;
  return g;
}

// Reduces a sorted list to its unit ids, so that one comparison checks both order and length. Each
// entry is dereferenced, so the list must hold no null.
std::vector<int32_t> GraphUnits(const Graphs& graphs) {
  std::vector<int32_t> ids;
  for (const auto& g : graphs) ids.push_back(g->unitID);
  return ids;
}

// The reply lists slot 1 before slot 0 and gives tactic 0 and seed 0, so the sort and the seed's
// replacement both have something to do. Its heroes carry neither player id nor faction; what the
// deck holds for those has to be filled in on entry.
TEST_F(SetupTest, TheGuildWarEntryStoresOwnersDecksAndSeedThenChangesScene) {
  const auto reply = std::make_shared<ServerProtocol::ResGuildWarChoice>(
      testsupport::Decode<ServerProtocol::ResGuildWarChoice>(R"({"result":0,"randomseed":0,
        "attack":{"tableid":5,"tacticid":0,"heroes":[
          {"tableid":101,"slot":1,"nickname":"Me","uniqueid":"u1","statbonus":{"traininglv":7}},
          {"tableid":102,"slot":0,"nickname":"Ann","uniqueid":"u2"}]},
        "defense":{"tableid":9,"tacticid":4,"heroes":[{"tableid":103,"slot":0,"nickname":"Foe"}]}})"));
  // The null reply goes first, while the log is still empty. After the valid call an extra scene
  // change could no longer be told from the expected one.
  Stage().GoToBattleSceneForGuildWar(nullptr);
  EXPECT_TRUE(log.empty());
  Stage().GoToBattleSceneForGuildWar(reply);
  BattleStageManager& s = Stage();
  // The entry stores tactic id 0 just as it came. The change from 0 to 1 belongs to SetFormation,
  // which the next test calls directly.
  EXPECT_EQ(std::tuple(s.CurrentFormationID_Ally, s.CurrentFormationID_Enemy,
                       s.CurrentGuildWarDefenseCaptainID),
            std::tuple(0, 4, 9));
  EXPECT_GE(s.CurrentRandomSeed, 1);  // 0 replaced
  // Record 101 bears the nickname "Me", the same as the player whom the fixture logs in.
  EXPECT_EQ(s.CurrentGuildWarMyUnitID, 101);
  EXPECT_EQ(s.FindGuildWarStatBonusWithUnitID(101, true)->traininglv, 7);
  // An unknown unit still gets an object, so a caller may read its fields without a null check.
  EXPECT_EQ(s.FindGuildWarStatBonusWithUnitID(104, true)->traininglv, 0);  // a new empty bonus
  EXPECT_EQ(s.FindGuildWarNicknameWithUnitID(103, false), "Foe");
  EXPECT_EQ(s.FindGuildWarNicknameWithUnitID(104, false), "");
  // The deck sorted by place, the table id as hero and player id.
  ASSERT_EQ(s.CurrentSGuildWarHero_Ally->size(), 2u);
  // Unit 102 was second in the reply but has slot 0, so it comes first here. Its faction 2 is not
  // in the reply; it matches the faction that the fixture's unit row gives 102.
  const auto& first = *(*s.CurrentSGuildWarHero_Ally)[0];
  EXPECT_EQ(std::tuple(first.tableid, first.heroid, first.playerid, first.deckid, first.uniqueid,
                       first.factionid),
            std::tuple(102, 102, int64_t{102}, 0, std::string("u2"), 2));
  // The lookup needs the table id and the player id to agree. 77 is the logged-in player's id, yet
  // it finds nothing, because the record holds 101 as its player id.
  EXPECT_NE(s.FindGuildWarHero(101, 101, true), nullptr);
  EXPECT_EQ(s.FindGuildWarHero(101, 77, true), nullptr);
  EXPECT_FALSE(Controller().IsGuildWarTest);
  EXPECT_EQ(std::tuple(s.CurrentGameMode, s.CurrentBattleState),
            std::tuple(GameModeType::GUILD_WAR, BattleStateType::NORMAL));
  // One entry proves that the valid reply changed the scene once and the null reply not at all.
  EXPECT_EQ(log, (Log{"scene"}));
}

// Follows a deck through its steps: SetGuildWarHeroList sorts it by place, SetFormation turns the
// tactic into cells, and SetSpawnUnitListWithGuildWarHeros joins the two on the grid.
TEST_F(SetupTest, DecksSortStablyAndTheKthFormationCellHoldsDeckPositionK) {
  BattleStageManager& s = Stage();
  // Equal places keep their order.
  s.SetGuildWarHeroList(
      Deck({DeckHero(103, 2, 1), DeckHero(101, 0, 1), DeckHero(102, 1, 2), DeckHero(104, 1, 3)}),
      true);
  // The places are 2, 0, 1, 1 as given. Units 102 and 104 share place 1, and 102 stays ahead
  // because it was listed first; an unstable sort could swap them.
  std::vector<int32_t> order;
  for (const auto& h : *s.CurrentSGuildWarHero_Ally) order.push_back(h->tableid);
  EXPECT_EQ(order, (std::vector<int32_t>{101, 102, 104, 103}));

  struct Case {
    int32_t tactic;
    int32_t storedID;
    std::vector<int32_t> cells;
  };
  // Positions in a tactic row count from 1 and cells from 0, so "9,3,5" becomes 8, 2, 4 in the
  // row's own order. Tactic 0 is read and stored as tactic 1. Tactic 4's text "2, x,28,,1" yields
  // 1 and 0: the letter, the empty part and 28, which is past the 27th cell, are dropped.
  for (const Case& c : {Case{1, 1, {8, 2, 4}}, Case{0, 1, {8, 2, 4}}, Case{4, 4, {1, 0}}}) {
    SCOPED_TRACE(c.tactic);
    s.SetFormation(c.tactic, true);
    EXPECT_EQ(s.CurrentFormationID_Ally, c.storedID);
    EXPECT_EQ(s.CurrentFormationList_My, c.cells);
  }
  // The side still holds tactic 4 from the loop's last case, so that is the value an unknown
  // tactic must leave standing.
  s.SetFormation(33, true);  // no row: nothing changes
  EXPECT_EQ(s.CurrentFormationID_Ally, 4);
  // This overload takes cells that already count from 0: 5 and 6 are stored without subtracting
  // one. The id still follows the rule that 0 becomes 1.
  s.SetFormation(std::vector<int32_t>{5, 6}, 0, false);
  EXPECT_EQ(std::tuple(s.CurrentFormationID_Enemy, s.CurrentFormationList_VS),
            std::tuple(1, std::vector<int32_t>{5, 6}));

  // Tactic 1 lists cells 9, 3 and 5: place 0 stands on cell 2, place 1 on cell 4, place 2 on 8.
  s.SetFormation(1, true);
  // Each place needs a cell of its own, so the three-cell tactic is set again before this deck of
  // three. The call also replaces the four-hero deck from the start of the test.
  s.SetGuildWarHeroList(Deck({DeckHero(101, 0, 1), DeckHero(102, 1, 1), DeckHero(103, 2, 1)}),
                        true);
  // Uses the formation and the deck stored just before, so both must be set for the same side
  // first.
  s.SetSpawnUnitListWithGuildWarHeros(true);
  const auto& grid = *s.CurrentSpawnInfo_Ally;
  ASSERT_EQ(grid.size(), 27u);
  std::vector<std::pair<int32_t, int32_t>> placed;
  // Collects the occupied cells with their units. Comparing the whole list also proves that the
  // other 24 cells are null.
  for (int32_t c = 0; c < 27; ++c) {
    if (grid[static_cast<size_t>(c)]) placed.emplace_back(c, grid[static_cast<size_t>(c)]->unitID);
  }
  EXPECT_EQ(placed, (std::vector<std::pair<int32_t, int32_t>>{{2, 101}, {4, 102}, {8, 103}}));
  // A record missing from the deck map leaves its cell empty; its place still counts.
  s.SetUnitSpawnInfoList(Deck({DeckHero(101, 0, 9), DeckHero(102, 1, 1)}), true);
  // The record names player 9, while the stored deck has unit 101 under player 1, so the lookup
  // fails. Cell 2 stays null and 102 keeps cell 4; if the missing hero gave up its place, 102
  // would move to cell 2.
  EXPECT_EQ((*s.CurrentSpawnInfo_Ally)[2], nullptr);
  EXPECT_EQ((*s.CurrentSpawnInfo_Ally)[4]->unitID, 102);
}

// The deck mixes the kinds of place: 0 stands on the grid, 10 and 12 are supporters, and -1 is not
// placed. The ally deck further down adds place 9, which is neither on this tactic's grid nor a
// supporter.
TEST_F(SetupTest, SupportersTheirSlotFlagsSkinAndTheUnitCounts) {
  BattleStageManager& s = Stage();
  s.SetFormation(1, false);
  s.SetGuildWarHeroList(
      Deck({DeckHero(101, 0, 1), DeckHero(102, 12, 1), DeckHero(103, 10, 2), DeckHero(201, -1, 3)}),
      false);
  s.SetSpawnUnitListWithGuildWarHeros(false);
  // Supporters in deck order (10 before 12); the not placed record is left out.
  EXPECT_EQ(Units(s.CurrentSupportSpawnInfo_Enemy), (std::vector<int32_t>{103, 102}));
  // The flag's index is the deck place minus 10, so place 10 sets flag 0 and place 12 sets flag 2.
  std::vector<bool> used(10, false);
  used[0] = used[2] = true;
  EXPECT_EQ(s.CurrentSupportSlotUseInfo_Enemy, used);
  // Equal powers: the first record keeps the strictly highest one.
  EXPECT_EQ(s.CurrentMaxCPSupportUnitSkinID_Enemy, 1030);

  // Place 9 lies just below the first supporter place, so it must set no flag and give no
  // supporter skin; the skin id is then 0.
  s.SetGuildWarHeroList(Deck({DeckHero(101, 0, 1), DeckHero(102, 9, 1)}), true);
  s.SetFormation(1, true);
  s.SetSpawnUnitListWithGuildWarHeros(true);
  EXPECT_EQ(s.CurrentSupportSlotUseInfo_Ally, std::vector<bool>(10, false));
  EXPECT_EQ(s.CurrentMaxCPSupportUnitSkinID_Ally, 0);

  // The enemy count is 3: unit 101 on the grid and the supporters 103 and 102, without the record
  // at -1. The ally count is 1, for unit 101.
  s.SetGuildBattleUnitCount();
  EXPECT_EQ(
      std::tuple(s.GetCurrentGuildBattleUnitCount(true), s.GetCurrentGuildBattleUnitCount(false)),
      std::tuple(1, 3));  // deck place 9 has no cell in a three-cell tactic
  // The call returns the count after taking one off, 3 to 2.
  EXPECT_EQ(s.DiscountGuildBattleUnitCount(false), 2);

  // Property 0 means no filter and gives back the stored list itself, not a copy of it.
  EXPECT_EQ(s.FindGuildWarHeroListWithProperty(0), s.CurrentSGuildWarHero_Ally);
  // The filter reads the faction held in the record. Unit 101 has faction 1 in its table row, yet
  // it is the single match for 3 once its record says 3.
  s.CurrentSGuildWarHero_Ally->front()->factionid = 3;
  EXPECT_EQ(s.FindGuildWarHeroListWithProperty(3)->size(), 1u);
}

TEST_F(SetupTest, NicknameMapsSwapWhenTheAllyIsNotTheAttacker) {
  BattleStageManager& s = Stage();
  // The same unit is in both maps under different names, so the name that comes back tells which
  // map was read.
  s.CurrentGuildWarNicknameDic_Ally = {{101, "Ally"}};
  s.CurrentGuildWarNicknameDic_Enemy = {{101, "Enemy"}};
  GuildManager::Instance()->m_playerGuild = std::make_shared<D::SGuild>();
  GuildManager::Instance()->m_playerGuild->name = "Mine";
  struct Case {
    const char* allyBanner;
    bool attacker;
    const char* allyName;
  };
  // An empty banner name counts as the attacker, as does the player's own guild name. Another
  // guild's name makes the ally the defender, and both lookups then answer from the opposite map.
  for (const Case& c :
       {Case{"", true, "Ally"}, Case{"Mine", true, "Ally"}, Case{"Other", false, "Enemy"}}) {
    SCOPED_TRACE(c.allyBanner);
    s.SetGuildWarGuildInfos(3, 4, 5, c.allyBanner, true);
    EXPECT_EQ(s.GuildWar_AllyIsAttacker(), c.attacker);
    EXPECT_EQ(s.FindGuildWarNicknameWithUnitID(101, true), c.allyName);
    EXPECT_EQ(s.FindGuildWarNicknameWithUnitID(101, false),
              std::string(c.attacker ? "Enemy" : "Ally"));
  }
  EXPECT_EQ(s.CurrentGuildWarGuildInfo_Ally.emblemID, 3);
}

// The text holds kills, damage, hits taken and healing for one hero after another. The ally side
// starts at part 0 and the enemy side at part 80, which leaves room for 80 / 4 = 20 ally heroes.
TEST_F(SetupTest, TheRecordedBattlesStatisticsGiveFourPartsPerHeroSortedBySlot) {
  // 84 parts are 80 for the ally side and four for the first enemy. The unused ones stay "0", so a
  // wrong offset reads zeros and fails the checks below.
  std::vector<std::string> parts(84, "0");
  const std::vector<std::string> slot0 = {"2", "300.5", "10", "5"}, slot1 = {"1", "100", "20", "0"},
                                 enemy = {"3", "50", "60", "70"};
  // The first four parts belong to slot 0, which is unit 102, although the record lists 101 first.
  std::copy(slot0.begin(), slot0.end(), parts.begin());
  std::copy(slot1.begin(), slot1.end(), parts.begin() + 4);
  std::copy(enemy.begin(), enemy.end(), parts.begin() + 80);
  std::string statistics;
  // The separator goes before each part but the first. A leading one would shift the numbers by
  // one part.
  for (size_t i = 0; i < parts.size(); ++i) statistics += (i ? ";" : "") + parts[i];
  auto history = std::make_shared<D::SGuildWarHistory>(testsupport::Decode<D::SGuildWarHistory>(
      R"({"lside":{"tableid":5,"heroes":[{"tableid":101,"slot":1,"nickname":"Me","level":4,"grade":2},
                                       {"tableid":102,"slot":0,"nickname":"Ann"}]},
          "rside":{"tableid":9,"heroes":[{"tableid":103,"slot":0,"nickname":"Foe"}]},
          "output":"1500.5;2000;x"})"));
  history->statistics = statistics;
  Stage().SetGuildWarReplayDatasWithHistory(history);
  BattleStageManager& s = Stage();
  // The ids 5 and 9 are the table ids of the left and right side. 101 is the hero whose nickname
  // is the player's.
  EXPECT_EQ(std::tuple(s.CurrentGuildWarMyProfileUnitID, s.CurrentGuildWarDefenseCaptainID,
                       s.CurrentGuildWarMyUnitID),
            std::tuple(5, 9, 101));
  // The first two parts of the output are the spawned HP of ally and enemy. The third, "x",
  // disturbs neither.
  EXPECT_DOUBLE_EQ(Controller().SpawnedUnitTotalHP_Ally, 1500.5);
  EXPECT_DOUBLE_EQ(Controller().SpawnedUnitTotalHP_Enemy, 2000.0);
  // Returns a bare pointer into the list. It must not be used once the lists are built again, so
  // the checks after the second call search anew.
  auto find = [](const Graphs& graphs, int32_t unit) -> const Battle::BattleGraphValue* {
    for (const auto& g : graphs) {
      if (g->unitID == unit) return g.get();
    }
    return nullptr;
  };
  const auto* ann = find(s.GW_CurrentGraphList_Ally, 102);
  const auto* me = find(s.GW_CurrentGraphList_Ally, 101);
  const auto* foe = find(s.GW_CurrentGraphList_Enemy, 103);
  ASSERT_TRUE(ann && me && foe);
  EXPECT_EQ(std::tuple(ann->Kills, ann->TotalDamage, ann->TotalHit, ann->TotalHeal),
            std::tuple(2, 300.5, 10.0, 5.0));
  // Level and grade come from the record, faction and skin name from the fixture's unit row for
  // 101.
  EXPECT_EQ(
      std::tuple(me->Kills, me->TotalDamage, me->level, me->grade, me->factionID, me->skinName),
      std::tuple(1, 100.0, 4, 2, 1, std::string("skel_101")));
  EXPECT_EQ(std::tuple(foe->Kills, foe->TotalHeal), std::tuple(3, 70.0));
  // The maximum covers both sides: the highest damage, 300.5, is the ally's 102, and the highest
  // hit value, 60, is the enemy's 103.
  EXPECT_DOUBLE_EQ(s.GW_CurrentMaxValueDamage(), 300.5);
  EXPECT_DOUBLE_EQ(s.GW_CurrentMaxValueHit(), 60.0);

  // A short statistics text gives zeros; a short output keeps the spawned HP.
  history->statistics = "1;2";
  // One part is not enough for two sides, so the earlier 1500.5 must stay and not become 7.
  history->output = "7";
  Stage().SetGuildWarReplayDatasWithHistory(history);
  // Two entries after a second call show that the list is rebuilt; appending would give four.
  ASSERT_EQ(s.GW_CurrentGraphList_Ally.size(), 2u);
  EXPECT_EQ(find(s.GW_CurrentGraphList_Ally, 101)->TotalDamage, 0.0);
  // "1;2" covers the first two parts of slot 0, so 102 gets one kill and 2.0 damage, and what
  // follows reads as zero.
  EXPECT_EQ(find(s.GW_CurrentGraphList_Ally, 102)->Kills, 1);
  EXPECT_EQ(find(s.GW_CurrentGraphList_Ally, 102)->TotalDamage, 2.0);
  EXPECT_EQ(find(s.GW_CurrentGraphList_Enemy, 103)->Kills, 0);
  EXPECT_DOUBLE_EQ(Controller().SpawnedUnitTotalHP_Ally, 1500.5);
}

// The left side becomes the ally and the right side the enemy. Each brings its own tactic, so the
// same kind of record lands on different cells.
TEST_F(SetupTest, TheReplayOfARecordedBattleBuildsBothSidesFromTheReply) {
  const auto reply = std::make_shared<ServerProtocol::ResGuildWarReplay>(
      testsupport::Decode<ServerProtocol::ResGuildWarReplay>(
          R"({"result":0,"replay":{"randomseed":6,
        "left":{"tacticid":1,"heroes":[{"tableid":101,"slot":0},{"tableid":102,"slot":11}]},
        "right":{"tacticid":4,"heroes":[{"tableid":103,"slot":1}]}}})"));
  // A null reply must be passed over without a crash; the checks below then rest on the second
  // call alone.
  Stage().SetGuildWarReplayDatas(nullptr);
  Stage().SetGuildWarReplayDatas(reply);
  BattleStageManager& s = Stage();
  EXPECT_EQ(s.CurrentRandomSeed, 6);
  EXPECT_EQ(s.CurrentFormationList_VS, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ((*s.CurrentSpawnInfo_Ally)[2]->unitID, 101);  // place 0 on tactic 1's first cell
  // Slot 11 is in the supporter range, so 102 is listed here and takes no cell.
  EXPECT_EQ(Units(s.CurrentSupportSpawnInfo_Ally), (std::vector<int32_t>{102}));
  // Tactic 4 names cells 1 and 0: place 1 stands on the second cell in ascending order.
  EXPECT_EQ((*s.CurrentSpawnInfo_Enemy)[0], nullptr);
  // In ascending order the cells are 0 and 1, so place 1 gets cell 1. In the order listed, 1 and
  // 0, it would get cell 0.
  EXPECT_EQ((*s.CurrentSpawnInfo_Enemy)[1]->unitID, 103);
}

// The share of damage weighs 1, that of hits 0.5 and that of kills 0, as the fixture's factors
// say. Units 101 and 102 have the same numbers, so their order comes from the list alone.
TEST_F(SetupTest, TheMvpScoreSortsHighestFirstKeepsTiesAndSurvivesNoSpawnedHP) {
  BattleStageManager& s = Stage();
  Controller().SpawnedUnitTotalHP_Ally = 0.0;
  const Graphs graphs = {Graph(101, 100, 0, 0, 1), Graph(102, 100, 0, 0, 1),
                         Graph(103, 200, 50, 30, 0)};
  // The MVP is looked up among the side's spawned units, so the three heroes must be in the spawn
  // list before the sort selects one.
  auto heroes = std::make_shared<std::vector<Shared<D::SHero>>>();
  for (int32_t id : {101, 102, 103}) {
    auto hero = std::make_shared<D::SHero>();
    hero->tableid = id;
    heroes->push_back(hero);
  }
  s.CurrentGameMode = GameModeType::GUILD_WAR;
  s.SetUnitSpawnInfoList(heroes, true);
  s.CurrentGuildWarNicknameDic_Ally = {{103, "Cy"}};
  s.SortBattleGraphValueAndSelectMVP(true, &graphs, true);
  // Without spawned HP the heal share is 0: scores 100, 25 and 25, the tie in list order.
  EXPECT_EQ(GraphUnits(s.GW_CurrentGraphList_Ally), (std::vector<int32_t>{103, 101, 102}));
  // 200 of 400 damage gives 50 and 50 of 50 hits at factor 0.5 gives 25 + 25, together 100. With
  // no spawned HP the healing of 30 adds nothing instead of dividing by zero.
  EXPECT_DOUBLE_EQ(BattleStageManager::GuildWarMVPScore(*graphs[2], 400, 50, 2, 0), 100.0);
  EXPECT_NEAR(BattleStageManager::GuildWarMVPScore(*graphs[2], 400, 50, 2, 1000), 103.6, 1e-9);
  // 100 of 400 damage gives 25. One kill of two adds nothing, because the kill factor "x" reads as
  // 0.
  EXPECT_DOUBLE_EQ(BattleStageManager::GuildWarMVPScore(*graphs[0], 400, 50, 2, 1000), 25.0);
  // All three totals are 0 here, and each share must then count as 0 rather than become infinite
  // or NaN.
  EXPECT_DOUBLE_EQ(BattleStageManager::GuildWarMVPScore(*graphs[0], 0, 0, 0, 1000), 0.0);
  ASSERT_NE(s.CurrentGuildWarMVPInfo.sHero, nullptr);
  EXPECT_EQ(s.CurrentGuildWarMVPInfo.sHero->tableid, 103);
  EXPECT_EQ(s.CurrentGuildWarMVPInfo.nickname, "Cy");
  EXPECT_EQ(s.CurrentGuildWarMVPInfo.skinID, 103);
  // Each maximum comes from unit 103, and each is a raw value of the list, not a share or a score.
  EXPECT_EQ(std::tuple(s.GW_CurrentMaxValueDamage_Ally, s.GW_CurrentMaxValueHit_Ally,
                       s.GW_CurrentMaxValueHeal_Ally),
            std::tuple(200.0, 50.0, 30.0));

  // The reversed list keeps its own tie order; without the flag the MVP stays.
  const Graphs reversed = {graphs[1], graphs[0], graphs[2]};
  // Now 102 stands before 101 in the input and so also in the result. A sort that broke ties by
  // unit id would give the earlier order again.
  s.SortBattleGraphValueAndSelectMVP(true, &reversed, false);
  EXPECT_EQ(GraphUnits(s.GW_CurrentGraphList_Ally), (std::vector<int32_t>{103, 102, 101}));
  // An MVP found in no list leaves the MVP unchanged.
  const Graphs stranger = {Graph(999, 10, 0, 0, 0)};
  // Unit 999 is alone in the list and so has the top score, but no hero belongs to it. The
  // previous MVP, 103, remains.
  s.SortBattleGraphValueAndSelectMVP(true, &stranger, true);
  EXPECT_EQ(s.CurrentGuildWarMVPInfo.sHero->tableid, 103);
  // A null list leaves the side's list empty, even with the MVP flag set.
  s.SortBattleGraphValueAndSelectMVP(false, nullptr, true);
  EXPECT_TRUE(s.GW_CurrentGraphList_Enemy.empty());
}

// One prepared answer serves both deck requests, so the two sides get equal decks. What differs
// afterwards, such as the stat bonus, comes from how the manager treats each side.
TEST_F(SetupTest, TheDeveloperTestBattleRequestsBothDecksInTurn) {
  GuildManager& guild = *GuildManager::Instance();
  guild.m_playerGuild = std::make_shared<D::SGuild>();
  guild.m_playerGuild->name = "Mine";
  auto bonus = std::make_shared<D::SStatBonusHero>();
  // Player 41 is also the player of the deck's hero, which ties this bonus to unit 101.
  bonus->playerid = 41;
  bonus->bonus = std::make_shared<D::SStatBonus>();
  bonus->bonus->traininglv = 8;
  guild.currentDefenseMostHeroList = std::make_shared<std::vector<Shared<D::SStatBonusHero>>>(
      std::vector<Shared<D::SStatBonusHero>>{bonus});
  Stage().GuildWarTest_IsAttackCaptain = false;
  Answer(
      Area::GuildWar, Action::Deck,
      R"("tacticid":4,"heroes":[{"tableid":101,"heroid":1,"playerid":41,"deckid":0,"nickname":"Me"}])");
  Stage().GoToBattleSceneForGuildWarTest();
  // The decks arrive as network replies, so the requests and the stage may be read only after the
  // calls have settled.
  Done();
  const auto got = Requests();
  // Stops the test on a wrong count, since the next lines index both entries.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].fields.front(), (std::pair<std::string, std::string>{"type", "1"}));
  EXPECT_EQ(got[1].fields.front(), (std::pair<std::string, std::string>{"type", "0"}));
  BattleStageManager& s = Stage();
  EXPECT_TRUE(Controller().IsGuildWarTest);
  EXPECT_GE(s.CurrentRandomSeed, 1);
  EXPECT_EQ(s.CurrentGuildWarGuildInfo_Enemy.guildName, "Mine");
  EXPECT_EQ(std::tuple(s.CurrentFormationID_Ally, s.CurrentFormationID_Enemy), std::tuple(4, 4));
  // The ally's unit 101 gets the bonus of 8, while the same unit on the enemy side has an empty
  // one.
  EXPECT_EQ(s.FindGuildWarStatBonusWithUnitID(101, true)->traininglv, 8);
  EXPECT_EQ(s.FindGuildWarStatBonusWithUnitID(101, false)->traininglv, 0);
  EXPECT_EQ(s.CurrentGuildWarMyUnitID, 101);
  EXPECT_EQ(log, (Log{"scene"}));
  EXPECT_EQ(s.CurrentGameMode, GameModeType::GUILD_WAR);
}

}  // namespace
}  // namespace setuptest
