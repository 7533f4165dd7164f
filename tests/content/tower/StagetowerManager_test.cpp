// The tower against its tables and the loopback game server: open weekdays, the daily limit and
// its reset, the login's counts, the faction check of a troop, the other players on the floors,
// the floors of the account, and the five Tower calls with their replies applied in order.

#include "content/tower/StagetowerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "content/heroes/HeroManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "content/tower/TowerTexts.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "net/NetTestSupport.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/TowerTables.h"

namespace {

using gametest::Action;
using gametest::Area;
namespace D = ZKShare::Define;
using Trace = std::vector<std::string>;

// 2024-03-04 is a Monday.
engine::DateTime Day(int dayOfMonth) {
  char text[32];
  std::snprintf(text, sizeof text, "2024-03-%02dT12:00:00", dayOfMonth);
  return *engine::DateTime::parse(text);
}

class TowerTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    Tables("[MON,WED]", 3);
    // Floors: general tower 4, fire 2, wind 1.
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(contenttest::kDigest);
    game_.set_table_digest(contenttest::kDigest);
    AccountManager::Instance()->SetUserDataInfo(testsupport::Decode<
                                                ServerProtocol::ResAccountLogin_Normal>(
        R"({"result":0,"token":")" + std::string(nettest::kToken) +
        R"(","now":"2024-03-04T12:00:00","currency":{"gold":500},"towerfloors":[4,2,1],"basic":{"playerid":7}})"));
    Today(4);
  }
  void TearDown() override {
    AccountEnvironment::LogTowerFloor = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    RequestTestOn::TearDown();
  }
  static void Today(int dayOfMonth) { TimeManager::Instance()->SetBaseTime(Day(dayOfMonth)); }
  // The general tower (always open, by default without a limit) and the fire tower with these
  // days and limit; floors 1 to 5 of the general tower (battle 1000 + floor).
  static void Tables(const std::string& fireDays, int32_t fireLimit, int32_t generalLimit = 0) {
    auto group = registrytest::MakeMinimalGroup();
    group->TowerTable = std::make_shared<TableData::TowerTable>();
    auto general = registrytest::AddRow(group->TowerTable);
    general->TowerId = "NORMALTOWER";
    general->EnterDay = "ALL";
    general->UseFaction = 0;
    general->ContentId = "StageTower";
    general->DailyChallengeFloor = generalLimit;
    auto fire = registrytest::AddRow(group->TowerTable);
    fire->TowerId = "FIRETOWER";
    fire->EnterDay = fireDays;
    fire->UseFaction = 1;
    fire->DailyChallengeFloor = fireLimit;
    fire->ContentId = "FactionTower";
    group->TowerNormalTable = std::make_shared<TableData::TowerNormalTable>();
    for (int32_t floor = 1; floor <= 5; ++floor) {
      auto row = registrytest::AddRow(group->TowerNormalTable);
      row->FloorID = floor;
      row->BattleID = 1000 + floor;
      row->Enable = true;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  static StagetowerManager& tower() { return *StagetowerManager::Instance(); }
  static std::vector<int32_t> Floors() {
    const auto& floors = AccountManager::Instance()->GetUserData().towerFloors;
    return floors ? *floors : std::vector<int32_t>{};
  }
};

TEST_F(TowerTest, OpenWeekdaysFollowTheServersDay) {
  struct Case {
    const char* days;
    int dayOfMonth;  // 3 Sunday, 4 Monday, 5 Tuesday, 6 Wednesday
    bool open;
  };
  const Case cases[] = {
      {"[MON,WED]", 4, true},
      {"[MON,WED]", 6, true},
      {"[MON,WED]", 5, false},
      {"[MON,WED]", 3, false},
      {"ALL", 5, true},
      {"all", 3, true},
      {"", 4, false},
      {"  ", 4, false},
      // Written by hand: blanks around a piece and its letter case do not matter.
      {"[MON, WED]", 6, true},
      {"[MON, WED]", 3, false},
      {"[ mon ,Wed ]", 4, true},
      {"[ mon ,Wed ]", 6, true},
      {" All ", 5, true},
      // A piece that names no day opens no day: not Sunday.
      {"[MON,XYZ]", 3, false},
      {"[MON,XYZ]", 4, true},
      {"[,MON]", 3, false},
      {"[SUNDAY]", 3, false},
  };
  for (const Case& c : cases) {
    Today(c.dayOfMonth);
    EXPECT_EQ(StagetowerManager::IsUnlockDay(c.days), c.open)
        << c.days << " on day " << c.dayOfMonth;
  }
  // One data-fault line for a text with pieces naming no day, none for a sound one.
  auto faults = [] {
    size_t n = 0;
    for (const auto& line : engine::log::recent())
      if (line.text.find("data fault: tower open days") != std::string::npos) ++n;
    return n;
  };
  engine::log::clear_recent();
  EXPECT_EQ(DefineStageTower::ReadOpenDays("[MON,XYZ,,]"), (std::vector<int32_t>{1}));
  EXPECT_EQ(faults(), 1u);
  EXPECT_EQ(DefineStageTower::ReadOpenDays("[sat, ALL]"), (std::vector<int32_t>{6, -1}));
  EXPECT_EQ(faults(), 1u);
  // A faction without a tower row is open; the fire tower by its row.
  Today(5);
  EXPECT_TRUE(StagetowerManager::IsUnlockDay(4));
  EXPECT_FALSE(StagetowerManager::IsUnlockDay(1));
}

TEST_F(TowerTest, TheDailyLimitAndItsResetOnOpenAndClosedDays) {
  tower().SetFactionType(1);
  for (int32_t count : {0, 1, 2, 3}) {
    tower().m_challengeCountDic[1] = count;
    EXPECT_EQ(tower().IsChallengeCurTower(), count < 3) << count;
  }
  Today(4);  // open
  tower().ResetChallengeCount();
  EXPECT_EQ(tower().GetChallengeCount(1), 0);
  Today(5);  // closed: the limit, so no battle for the rest of the day
  tower().ResetChallengeCount();
  EXPECT_EQ(tower().GetChallengeCount(1), 3);
  EXPECT_FALSE(tower().IsChallengeCurTower());
  // Without a limit battles are always allowed, on closed days too.
  Tables("[MON]", 0);
  tower().ResetChallengeCount();
  EXPECT_EQ(tower().GetChallengeCount(1), 0);
  tower().m_challengeCountDic[1] = 50;
  EXPECT_TRUE(tower().IsChallengeCurTower());
  // The general tower never counts down.
  EXPECT_EQ(tower().GetChallengeCount(0), std::numeric_limits<int32_t>::max());
}

TEST_F(TowerTest, AGeneralTowerWithADailyLimitIsClimbedUntilTheDaysFloorsReachIt) {
  Tables("ALL", 0, 2);
  tower().SetFactionType(0);
  tower().ResetChallengeCount();
  // Its count still reads the largest int on the screens, but the climbs are counted by the day.
  EXPECT_EQ(tower().GetChallengeCount(0), std::numeric_limits<int32_t>::max());
  for (int32_t count : {0, 1, 2, 3}) {
    tower().m_challengeCountDic[0] = count;
    EXPECT_EQ(tower().IsChallengeCurTower(), count < 2) << count;
  }
  // The next day's reset lets it be climbed again.
  tower().ResetChallengeCount();
  EXPECT_EQ(tower().m_challengeCountDic[0], 0);
  EXPECT_TRUE(tower().IsChallengeCurTower());
}

TEST_F(TowerTest, TheLoginsCountsStartAtTheFirstFactionAndTheFloorsFallBackToOne) {
  tower().m_challengeCountDic[0] = 9;
  tower().SetChallengeCount(MakeSharedList<int32_t>({2, 0, 1, 0}));
  EXPECT_EQ(tower().m_challengeCountDic,
            (std::map<int32_t, int32_t>{{0, 9}, {1, 2}, {2, 0}, {3, 1}, {4, 0}, {5, 0}, {6, 0}}));
  EXPECT_EQ(StagetowerManager::GetFactionFloor(0), 4);
  EXPECT_EQ(StagetowerManager::GetFactionFloor(4), 1);  // the list has 3 entries
  tower().SetFactionType(4);
  EXPECT_EQ(tower().GetCurFloor(), 1);
  tower().SetFactionType(0);
  EXPECT_EQ(tower().GetCurStageTower()->BattleID, 1004);
  EXPECT_EQ(tower().FindLast()->FloorID, 5);
  EXPECT_EQ(tower().GetCurContentType(), ContentType::StageTower);
  tower().SetFactionType(1);
  EXPECT_EQ(tower().GetCurContentType(), ContentType::FactionTower);
  EXPECT_EQ(DefineStageTower::ParseTowerType("firetower"), DefineStageTower::TOWER_TYPE::FIRETOWER);
  EXPECT_EQ(DefineStageTower::ParseTowerType("null_"), DefineStageTower::TOWER_TYPE::NULL_);
  EXPECT_EQ(DefineStageTower::ParseTowerType("ICETOWER"), DefineStageTower::TOWER_TYPE::NULL_);
}

TEST_F(TowerTest, AFactionTowerTakesOwnOrRentedHeroesOfItsFactionOnly) {
  auto hero = [](int32_t id, int32_t faction) {
    auto h = std::make_shared<D::SHero>();
    h->heroid = id;
    h->tableid = 100 + id;
    h->factionid = faction;
    return h;
  };
  HeroManager::Instance()->SetHeroList(
      MakeSharedList<Shared<D::SHero>>({hero(1, 1), hero(2, 1), hero(3, 2)}));
  auto rent = std::make_shared<D::SMercenaryRent>();
  rent->heroid = 50;
  rent->factionid = 1;
  MercenaryManager::Instance()->m_curRentList->push_back(rent);
  struct Case {
    int32_t faction;
    std::vector<int32_t> troop;
    bool accepted;
  };
  const Case cases[] = {
      {1, {1, 2, 50}, true},  {1, {1, 0, 2, -1, 50}, true},  // empty slots are skipped
      {1, {1, 50, 3}, false},  // an own wind hero after the rented fire hero
      {1, {1, 99}, false},     // neither owned nor rented
      {0, {3, 99}, true},      // any troop in the general tower
  };
  for (const Case& c : cases) {
    tower().SetFactionType(c.faction);
    EXPECT_EQ(tower().IsAccurateFactionHeros(c.troop), c.accepted) << c.troop.size();
  }
}

TEST_F(TowerTest, TheOthersReplyRefillsEveryKnownFloor) {
  Answer(Area::Tower, Action::Others,
         R"("users":[{"playerid":1,"floor":3},{"playerid":2,"floor":5},{"playerid":3,"floor":3}])");
  std::vector<int64_t> called;
  tower().Send_StageTowerOthers([&](StagetowerManager::Users users) {
    for (const auto& u : *users) called.push_back(u->playerid);
  });
  Done();
  EXPECT_EQ(called, (std::vector<int64_t>{1, 2, 3}));
  ASSERT_EQ(tower().OtherTowerUsers[3].size(), 2u);
  EXPECT_EQ(tower().OtherTowerUsers[3][1]->playerid, 3);
  tower().OtherTowerUsers[7].push_back(std::make_shared<D::STowerUser>());
  // A reply without users empties every floor and keeps the floors known.
  Answer(Area::Tower, Action::Others, "");
  tower().Send_StageTowerOthers(nullptr);
  Done();
  EXPECT_EQ(tower().OtherTowerUsers.size(), 3u);
  for (const auto& [floor, users] : tower().OtherTowerUsers) EXPECT_TRUE(users.empty()) << floor;
}

TEST_F(TowerTest, EachInfoReplyReachesTheCallbackOfItsOwnRequest) {
  Answer(Area::Tower, Action::Info, R"("infos":[{"playerid":4,"cp":10}])");
  Trace trace;
  tower().Send_StageTowerInfo(3, [&](StagetowerManager::Records) { trace.push_back("first"); });
  tower().Send_StageTowerInfo(4, [&](StagetowerManager::Records r) {
    trace.push_back("second " + std::to_string(r ? r->size() : 0));
  });
  Done();
  std::sort(trace.begin(), trace.end());
  EXPECT_EQ(trace, (Trace{"first", "second 1"}));
  // The two requests may reach the server in either order.
  std::vector<gametest::Fields> fields;
  for (const auto& r : game_.requests()) fields.push_back(r.fields);
  std::sort(fields.begin(), fields.end());
  const std::string token(nettest::kToken);
  EXPECT_EQ(fields, (std::vector<gametest::Fields>{
                        {{"floor", "3"}, {"factionid", "0"}, {"token", token}},
                        {{"floor", "4"}, {"factionid", "0"}, {"token", token}}}));
}

TEST_F(TowerTest, BeginAndFinishApplyTheirRepliesInOrder) {
  Trace trace;
  AccountEnvironment::LogTowerFloor = [&](int32_t floor, bool start) {
    trace.push_back(std::string(start ? "log start " : "log end ") + std::to_string(floor));
  };
  RewardEnvironment::UpdateSAsset = [&](Shared<D::SCurrency> c) {
    trace.push_back("currency " + std::to_string(c ? c->gold : -1) + ", floor " +
                    std::to_string(Floors()[0]));
    AccountManager::Instance()->UpdateSAsset(std::move(c));
  };
  tower().SetFactionType(0);
  Answer(Area::Tower, Action::Begin, R"("randomseed":77,"towerfloor":4,"currency":{"gold":400})");
  tower().Send_BeginStageTower("1;2;;;", [&](Shared<ServerProtocol::ResTowerBegin> res) {
    trace.push_back("begin seed " + std::to_string(res->randomseed));
  });
  Done();
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->gold, 400);
  Answer(
      Area::Tower, Action::Finish,
      R"("towerfloor":5,"currency":{"gold":900},"gain":{"currency":{"gold":500}},"usemercenary":{"tower":2})");
  tower().Send_StageTowerEnd("replay", "1;2;3", 1234, "100;0", [&](Shared<D::SProperty> gain) {
    trace.push_back(std::string("callback ") + (gain ? "with gain" : "without") + ", count " +
                    std::to_string(tower().m_challengeCountDic[0]) + ", effect " +
                    (tower().GetIsShowClearEffect() ? "on" : "off"));
  });
  Done();
  EXPECT_EQ(trace, (Trace{"log start 4", "begin seed 77", "log end 4", "currency 900, floor 5",
                          "callback with gain, count 1, effect off"}));
  EXPECT_TRUE(tower().GetIsShowClearEffect());
  EXPECT_EQ(Floors(), (std::vector<int32_t>{5, 2, 1}));
  // (The lending manager, started by the finish, fetches its lists too.)
  std::vector<gametest::ServerRequest> requests;
  for (const auto& r : game_.requests())
    if (r.path.rfind("/Tower/", 0) == 0) requests.push_back(r);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].fields, (gametest::Fields{{"heroids", "1;2;;;"},
                                                  {"factionid", "0"},
                                                  {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(requests[1].path, "/Tower/Finish");

  // A refused finish changes nothing and reaches the failure handler only.
  trace.clear();
  tower().SetFactionType(1);
  game_.answer_result(Area::Tower, Action::Finish, 5);
  int32_t failed = 0;
  tower().Send_StageTowerEnd(
      "", "", 0, "", [&](Shared<D::SProperty>) { trace.push_back("callback"); },
      [&](int32_t code) { failed = code; });
  Done();
  EXPECT_EQ(failed, 5);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(Floors(), (std::vector<int32_t>{5, 2, 1}));
  EXPECT_EQ(tower().m_challengeCountDic[1], 0);
  // A begin for a tower the account's list lacks grows the list instead of losing the floor.
  tower().SetFactionType(4);
  Answer(Area::Tower, Action::Begin, R"("randomseed":1,"towerfloor":3)");
  tower().Send_BeginStageTower("1;;;;", nullptr);
  Done();
  EXPECT_EQ(Floors(), (std::vector<int32_t>{5, 2, 1, 1, 3}));
}

TEST_F(TowerTest, TheRankingReachesTheSubscribersOfItsSending) {
  Answer(Area::Tower, Action::Ranking, R"("myrank":3,"myfloor":9)");
  std::vector<int32_t> early, late;
  StagetowerManager::OnChangeTowerRanking.add(
      [&](const ServerProtocol::ResTowerRanking& r) { early.push_back(r.myrank); });
  tower().Send_StageTowerRank();
  StagetowerManager::OnChangeTowerRanking.add(
      [&](const ServerProtocol::ResTowerRanking& r) { late.push_back(r.myrank); });
  Done();
  EXPECT_EQ(early, (std::vector<int32_t>{3}));
  EXPECT_TRUE(late.empty());
}

TEST_F(TowerTest, TheTowerScreensOpenByTheFactionTowersUnlock) {
  std::vector<bool> opened;
  TowerHooks::OpenTowerScreen = [&](bool floorScreen) { opened.push_back(floorScreen); };
  tower().SetFactionType(2);
  tower().OpenTowerPopup(false);  // locked: the general tower's floor screen
  EXPECT_EQ(tower().m_factionType, 0);
  TowerHooks::IsUnlockContent = [](ContentType type) { return type == ContentType::FactionTower; };
  tower().SetFactionType(2);
  tower().OpenTowerPopup(false);  // the tower list
  tower().OpenTowerPopup(true);   // the selected tower's floor screen
  EXPECT_EQ(tower().m_factionType, 2);
  EXPECT_EQ(opened, (std::vector<bool>{true, false, true}));
  TowerHooks::OpenTowerScreen = nullptr;
  TowerHooks::IsUnlockContent = nullptr;
}

}  // namespace
