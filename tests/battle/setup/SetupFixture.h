/*
 * Gives each derived test a freshly built table registry, a logged-in player, two owned heroes and
 * a loopback server, along with helpers that make rows, records and replies. SetUp fills the table
 * group before TableManager::Init, then logs in, installs the service hooks and sets the heroes.
 * The hooks are shared by the whole program and write into the fixture's log, so TearDown must
 * clear them. A test usually prepares a reply with Answer, calls the manager, waits with Done and
 * then reads Requests, the log or the stage.
 */
#pragma once
// The battle set-up's tests' world: the battle fixture on the loopback game server, a logged-in
// player ("Me", id 77, token "tok-5fQ9zR"), a registry of a few stages, units, a tactic and two
// PvE challenges, and the scene changes and tutorial starts of the set-up recorded in `log`.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../BattleFixture.h"
#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroManager.h"
#include "content/tower/StagetowerManager.h"
#include "engine/base/enum.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "tables/rows/GuildWarTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/UnitTables.h"

namespace setuptest {

namespace D = ZKShare::Define;
using Battle::BattleStateType;
using Battle::GameModeType;
using Log = std::vector<std::string>;
using gametest::Action;
using gametest::Area;

// The same digest is saved on the client, set on the server and written into the replies of
// Answer(). One constant keeps the three equal.
inline constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";

// The campaign stage every stage test reads: enemies at slots 1, 2 and 5, the boss at slot 2.
inline void AddCampaignStage(TableData::TableGroup& group) {
  auto row = registrytest::AddRow(group.BattleCampaignTable);
  row->Index = 1001;
  row->BattleType = "NORMAL";
  // Counts from 1: slot 2 is index 1 of the arrays below, unit 202.
  row->BossPOS = 2;
  row->BossSizeUp = 1.5f;
  row->BossAddHP = 30;
  row->BossAddDMG = 40;
  row->MonsterAddHP = 10;
  row->MonsterAddDMG = 20;
  row->EnemyAddMP_CF = 0.5f;
  row->HeroINIT_MP = 60;
  row->HeroINIT_MP_CF = 1.25f;
  // The EnemyN columns run in parallel, with index i for slot i + 1. An id of 0 marks an empty
  // slot, here 3 and 4, and the idle battle must leave these out.
  row->EnemyN_ID = {201, 202, 0, 0, 203};
  row->EnemyN_LV = {5, 6, 0, 0, 7};
  row->EnemyN_Grade = {1, 2, 0, 0, 3};
  row->EnemyN_Tier = {0, 1, 0, 0, 2};
  row->EnemyN_MP = {10, 0, 0, 0, 30};
  row->EnemyN_INITBuff = {0, 77, 0, 0, 0};
  // Mixes item ids with 0 and a negative value, while the fifth enemy has four filled places, so
  // gaps and a full set both occur.
  row->Enemy1_EquipN = {301, 0, 302, -1};
  row->Enemy2_EquipN = {0, 0, 0, 0};
  row->Enemy3_EquipN = {0, 0, 0, 0};
  row->Enemy4_EquipN = {0, 0, 0, 0};
  row->Enemy5_EquipN = {303, 304, 305, 306};
  // Ten times the real levels, so a test can tell which of the two level columns was read.
  row->ViewEnemyN_LV = {50, 60, 0, 0, 70};
  row->CorrectionApply = true;
  row->View_Cp = 1000;
}

// Works for any battle table with these columns. The row has one enemy, unit 201 at level 3 in
// slot 1, and no boss slot.
template <class Table>
void AddBattleRow(const Shared<Table>& table, int32_t index, const char* type) {
  auto row = registrytest::AddRow(table);
  row->Index = index;
  row->BattleType = type;
  row->BossPOS = 0;
  row->EnemyN_ID = {201, 0, 0, 0, 0};
  row->EnemyN_LV = {3, 0, 0, 0, 0};
}

// Index and ID are the same number, so a lookup by either finds the row. The skeleton name is
// derived from the id, for example "skel_101", and tests expect it as the skin name.
inline void AddUnit(TableData::TableGroup& group, int32_t id, const char* type, int32_t faction) {
  auto row = registrytest::AddRow(group.UnitBaseTable);
  row->Index = id;
  row->ID = id;
  row->UnitType = type;
  row->Enable = true;
  row->FactionID = faction;
  row->MaxGrade = 9;
  row->SkeletonDataName = "skel_" + std::to_string(id);
}

// Level 20 differs from the level 30 of the owned heroes, which keeps a battle record apart from
// the player's own hero.
inline Shared<D::SBattleHero> BattleHero(int32_t tableid, int32_t slot) {
  auto hero = std::make_shared<D::SBattleHero>();
  hero->tableid = tableid;
  hero->slot = slot;
  hero->level = 20;
  return hero;
}

inline Shared<D::SConditionHero> ConditionHero(int32_t tableid, int32_t slot, int32_t hp,
                                               int32_t mp) {
  auto hero = std::make_shared<D::SConditionHero>();
  hero->tableid = tableid;
  hero->slot = slot;
  hero->hp = hp;
  hero->mp = mp;
  return hero;
}

template <class T>
SharedList<Shared<T>> ListOf(std::initializer_list<Shared<T>> items) {
  return std::make_shared<std::vector<Shared<T>>>(items);
}

class SetupTest : public battletest::BattleFixtureOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    // The base prepares the battle world and the server connection that the rest of this set-up
    // uses.
    BattleFixtureOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    AddCampaignStage(*group);
    AddBattleRow(group->BattleTutorialTable, 9001, "BOSS");
    AddBattleRow(group->BattleTutorialTable, 9002, "GUILDBOSS");
    AddBattleRow(group->BattleGuildbossTable, 5001, "GUILDBOSS");
    AddBattleRow(group->BattleGuildbossTable, 5002, "EVENTBOSS");
    // Units 101 to 103 are heroes of three different factions, 201 to 203 enemies of faction 4. Of
    // the enemies only 203 has the type BOSS.
    for (auto [id, type, faction] : {std::tuple{101, "HERO", 1},
                                     {102, "HERO", 2},
                                     {103, "HERO", 3},
                                     {201, "MONSTER", 4},
                                     {202, "MONSTER", 4},
                                     {203, "BOSS", 4}}) {
      AddUnit(*group, id, type, faction);
    }
    // Tile (0, 0) of dungeon 3 is a boss battle tile.
    auto map = registrytest::AddRow(group->DungeonMapTable);
    // TileID 50 leads to the tile row of Index 50 below; the two must change together.
    map->DungeonID = 3, map->TileID = 50;
    auto boss = registrytest::AddRow(group->DungeonTileTable);
    boss->Index = 50, boss->TileType = "BattleBoss";
    auto tactic = registrytest::AddRow(group->GuildWarTacticTable);
    tactic->TacticID = 1;
    // Out of ascending order on purpose of the checks: the stored list keeps 9, 3, 5, while deck
    // places are given out from the lowest cell up.
    tactic->Position = "9,3,5";
    auto odd = registrytest::AddRow(group->GuildWarTacticTable);
    odd->TacticID = 4;
    // Two of the five parts are usable, 2 and 1. Tests count on exactly two cells, so another
    // valid number here changes their results.
    odd->Position = "2, x,28,,1";
    auto pve = registrytest::AddRow(group->PveChallengeTable);
    pve->Challenge_ID = 7;
    pve->Challenge_Lv = 1;
    // This row writes its lists in several styles: in brackets, in quotes and bare. Each has to be
    // read as the same kind of list.
    pve->Enemy_ID = "[201, 202]";
    pve->Enemy_Formation = "5,2";
    pve->Enemy_Grade = "\"1\",2";
    pve->Enemy_LV_N = {"10,11", "20,21", "", ""};
    pve->Enemy_Tier_N = {"0,1", "2,3", "", ""};
    pve->Enemy_Eq = "301,302,303,304,305,306";
    pve->Enemy_AddHP = "[1.5, 2.5]";
    auto shortPve = registrytest::AddRow(group->PveChallengeTable);
    shortPve->Challenge_ID = 8;
    shortPve->Challenge_Lv = 1;
    shortPve->Enemy_ID = "201, 202";
    shortPve->Enemy_Formation = "1,3";
    // Two enemies but a single grade, level and tier, and no equipment text, for the case of lists
    // shorter than the enemy list.
    shortPve->Enemy_Grade = "1";
    shortPve->Enemy_LV_N = {"5", "", "", ""};
    shortPve->Enemy_Tier_N = {"0", "", "", ""};
    shortPve->Enemy_AddHP = "0";
    // Stage 1's idle battle is stage battle 1001.
    auto stage = registrytest::AddRow(group->StageTable);
    // The join runs from this Index to the idle row of the same Index and from there to battle
    // 1001. Chapter 1 and stage 1 are what the progress text "1-1" names.
    stage->Index = 1;
    stage->ChapterID = 1;
    stage->StageID = 1;
    auto idle = registrytest::AddRow(group->StageIdleTable);
    idle->Index = 1;
    idle->StageBattle = 1001;
    // The MVP factors; a value that is no number reads as 0.
    for (auto [name, value] : {std::pair{"GB.AtkDmgCf", "1"},
                               {"GB.GetDmgCf", "0.5"},
                               {"GB.HealCf", "2"},
                               {"GB.KillCf", "x"}}) {
      auto config = registrytest::AddRow(group->ConfigTable);
      config->Name = name;
      config->Value = value;
    }
    // A failure here is fatal, and GoogleTest then skips the test body, so no test runs on half a
    // registry.
    ASSERT_TRUE(TableManager::Init(group).ok());

    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    Account().SetUserDataInfo(testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
        R"({"result":0,"token":")" + std::string(nettest::kToken) +
        R"(","now":"2024-03-01T12:00:00","basic":{"playerid":77,"nickname":"Me","level":12,
            "profileids":"2;1;4"}})"));
    // The account's own training level is 3, a value the idle battle's player units are expected
    // to take over.
    Account().UpdateTrainingLv(3, false);

    // The hooks capture `this`, so they are valid only while this fixture lives.
    BattleSetupServices::GotoBattleScene = [this](bool noPage) {
      log.push_back(std::string("scene") + (noPage ? " no page" : ""));
    };
    BattleSetupServices::BeginTutorial = [this](GameModeType mode) {
      log.push_back("tutorial " + engine::enum_name(mode));
    };
    BattleSetupServices::ShowToast = [this](const std::string& key) {
      log.push_back("toast " + key);
    };
    auto heroes = std::make_shared<std::vector<Shared<D::SHero>>>();
    // Hero ids 11 and 12 differ from the table ids 101 and 102, so code that confuses the two
    // finds nothing.
    for (auto [heroid, tableid] : {std::pair{11, 101}, {12, 102}}) {
      auto hero = std::make_shared<D::SHero>();
      hero->heroid = heroid;
      hero->tableid = tableid;
      hero->level = 30;
      heroes->push_back(hero);
    }
    HeroManager::Instance()->SetHeroList(heroes);
  }

  // Clears the three hooks set above and three more that a test may install itself. A hook left
  // behind would call into a destroyed fixture during the next test.
  void TearDown() override {
    BattleSetupServices::GotoBattleScene = nullptr;
    BattleSetupServices::BeginTutorial = nullptr;
    BattleSetupServices::ShowToast = nullptr;
    BattleSetupServices::IsTroopMode = nullptr;
    BattleSetupServices::SetPveClearGrade = nullptr;
    BattleSetupServices::LoadDPSTestData = nullptr;
    BattleFixtureOn::TearDown();
  }

  static AccountManager& Account() { return *AccountManager::Instance(); }

  // Answers the call with this reply body (result 0 and the table digest added).
  void Answer(Area area, Action action, const std::string& members) {
    // `members` is the inside of a JSON object without its braces. An empty text adds no comma,
    // which would make the body invalid.
    game_.answer(area, action,
                 gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"" +
                                          (members.empty() ? "" : ",") + members + "}"));
  }
  // On failure the assertion leaves only this function; the calling test goes on with the failure
  // recorded.
  void Done() { ASSERT_TRUE(Settle()); }
  std::vector<gametest::ServerRequest> Requests() const { return game_.requests(); }

  // The unit ids of a spawn list, -1 for a null entry.
  static std::vector<int32_t> Units(const BattleStageManager::SpawnList& list) {
    // A null list gives an empty result, just as an empty list does.
    std::vector<int32_t> ids;
    if (list) {
      for (const auto& e : *list) ids.push_back(e ? e->unitID : -1);
    }
    return ids;
  }

  Log log;
  // Built on the base class's server_, which already exists when this member is initialised.
  gametest::LoopbackGameServer game_{server_};
};

}  // namespace setuptest
