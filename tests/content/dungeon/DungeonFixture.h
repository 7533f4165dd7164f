#pragma once
// The dungeon manager's test fixture: a logged-in player against the loopback game server, the
// dungeon tables below, three roster heroes (levels 30, 10 and 9), and helpers that answer a call
// with a named reply kind, start a run of dungeon 1 and list the party.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "content/dungeon/DungeonManager.h"
#include "content/heroes/HeroManager.h"
#include "labyrinth/MazeHeroes.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/SystemTables.h"

namespace dungeontest {

using DefineDungeon::GridPoint;
using gametest::Action;
using gametest::Area;
using mazetest::Hero;
using T = DefineDungeon::TILETYPE;
namespace D = ZKShare::Define;

// Dungeon 1's map: (0,0) normal, (1,0) battle, (2,0) boss battle of group 1, (3,0) condition
// reward, (4,0) a random tile, (5,0) mate, (6,0) coin reward with two rewards. Dungeon 2 has no
// map. Heroes enter from level 10. Dungeon 1 caps its coins at 100, its daily gold at 1000 and
// hero experience at 500; its battle gives 5 gold and 30 coins, its boss 30 coins. Its dialogue
// groups: 1 on the first entry (two lines), 2 on 0 percent explored (met at once), 3 on 50
// percent. Mates of grade 3 have equipment. Each dungeon draws tiles 9 and 5, 2 and 3 (and "x")
// times. The dungeon has its help row.
inline void Tables() {
  auto group = registrytest::MakeMinimalGroup();
  for (int32_t id : {1, 2}) {
    auto row = registrytest::AddRow(group->DungeonTable);
    row->DungeonID = id;
    row->WallKeyUse = id == 1;
    row->DungeonCoinLimit = 100;
    row->DailyGoldLimit = 1000;
    row->DailyHeroExpLimit = 500;
    row->BattleReward = "CURRENCY,GOLD,5,CURRENCY,DUNGEONCOIN,30";
    row->BossBattleReward = "CURRENCY,DUNGEONCOIN,30";
    row->Randomtile = "[9,5]";
    row->RandomtileCount = "[2, 3,x]";
  }
  for (auto [x, reward, open] : {std::tuple{3, "CURRENCY,GOLD,1", "MAP_CLEAR;50"},
                                 {6, "CURRENCY,GOLD,2", ""},
                                 {6, "CURRENCY,GOLD,3", "x"}}) {
    auto row = registrytest::AddRow(group->DungeonRewardTable);
    row->DungeonID = 1, row->PositionX = x, row->PositionY = 0, row->Reward = reward;
    row->OpenCondition = open;
  }
  struct DialogRow {
    int32_t group;
    const char* trigger;
    bool left, title;
    const char* text;
  };
  for (const DialogRow& d : {DialogRow{1, "DUNGEONENTER;1;First", true, false, "hello"},
                             DialogRow{1, "DUNGEONPROGRESS;1;90", false, true, "title"},
                             DialogRow{2, "DUNGEONPROGRESS;1;0", false, false, "never"},
                             DialogRow{3, " ", false, false, "half-a"},
                             DialogRow{3, "DUNGEONPROGRESS;1;50", false, false, "half-b"}}) {
    auto row = registrytest::AddRow(group->DungeonDialogTable);
    row->DungeonID = 1, row->Group = d.group, row->Trigger = d.trigger;
    row->DialogIsLeft = d.left, row->direction = d.title, row->DialogText = d.text;
  }
  registrytest::AddRow(group->MazeMateEquipTable)->MazeMateGrade = 3;
  registrytest::AddRow(group->ContentHelpTable)->ContentId = "Dungeon";
  const_cast<TableData::TableData_Dungeonsetting&>(*group->DungeonSettingTable->List.front())
      .DungeonUseHeroLv = 10;
  int32_t x = 0;
  for (int32_t tile : {1, 2, 3, 4, 9, 6, 7}) {
    auto map = registrytest::AddRow(group->DungeonMapTable);
    map->DungeonID = 1, map->PositionX = x++, map->PositionY = 0, map->TileID = tile;
    map->Group = tile == 3 ? 1 : 0;
  }
  for (auto [index, type] : {std::pair{1, "Normal"},
                             {2, "Battle"},
                             {3, "BattleBoss"},
                             {4, "ConditionReward"},
                             {5, "Heal"},
                             {6, "Mate"},
                             {7, "CoinReward"},
                             {9, "Random"}}) {
    auto tile = registrytest::AddRow(group->DungeonTileTable);
    tile->Index = index, tile->TileType = type;
  }
  auto level = registrytest::AddRow(group->DungeonGroupTable);
  level->DungeonID = 1, level->DungeonLevel = 1, level->MonsterAddHP = 150,
  level->MonsterAddDMG = 120, level->BattleStage = 77;
  ASSERT_TRUE(TableManager::Init(group).ok());
}

class DungeonRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    Tables();
    RewardEnvironment::SetUi(std::make_shared<contenttest::QuietRewardUi>());
    HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<D::SHero>>>(
        std::vector<Shared<D::SHero>>{Hero(1, 30), Hero(2, 10), Hero(3, 9)}));
    dungeon().Init();
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    DungeonManager::SetUi(nullptr);
    DungeonManager::OnBombChange.clear();
    DungeonManager::OnRefreshUI.clear();
    DungeonManager::OnEscapeFreeze.clear();
    DungeonManager::OnShowSmallReward.clear();
    DungeonManager::OnChangeProgressPercent.clear();
    RequestTestOn::TearDown();
  }
  DungeonManager& dungeon() { return *DungeonManager::Instance(); }
  // Answers Dungeon/Move (or Finish) with the kind named by its header ("" for none).
  void AnswerKind(Action action, const char* kind, const std::string& members) {
    gametest::Reply reply(200, "{\"result\":0,\"table\":\"" + std::string(contenttest::kDigest) +
                                   "\"" + (members.empty() ? "" : ",") + members + "}");
    if (*kind) reply.headers.emplace_back(kind, "1");
    game_.answer(Area::Dungeon, action, reply);
  }
  // Starts a run of dungeon 1 at (0,0).
  void Start() {
    Answer(Area::Dungeon, Action::ExploreStart, R"("randomtileids":{"4_0":5})");
    dungeon().Send_DungeonExploreStart(1, nullptr);
    Done();
    dungeon().m_playerPoint = {0, 0};
  }
  // "id:hp/mp" of the party in order.
  std::vector<std::string> Party() {
    std::vector<std::string> out;
    for (const auto& e : dungeon().GetDungeonHeroList())
      out.push_back(std::to_string(e.hero->heroid) + ":" + std::to_string(e.hpPercent) + "/" +
                    std::to_string(e.mpPercent));
    return out;
  }
};

}  // namespace dungeontest
