/*
 * SetUp fills the tables, texts and account that the popups read, after which a test opens a popup
 * with Show and inspects its widgets through drv. Replies are staged with Answer before a click,
 * and what was sent is read back with RequestsTo and Field. Scene changes do not take place: hooks
 * write their names to exits_. TearDown removes the hooks before the windows are cleared.
 */
#pragma once
// The statistics popups' world: the window manager with the popups' templates and the bubbles,
// the logged-in player, the loopback game server, and a registry with the units and stage
// battles the cases name. Units 11, 12 and 21 are named "Knight", "Archer" and "Slime"; 2000,
// 2025 and 2050 lie inside the prefixed band and 1999 and 2051 just outside it, all named
// "Sun". Stage battles: 701 a plain battle, 702 a boss at position 3, 703 a boss at position 9,
// 704 a guild boss at position 2.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/BattleValues.h"
#include "battle/setup/BattleStageManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace statstest {

namespace drv = engine::ui::driver;
using Battle::BattleGraphValue;
using Battle::GameModeType;
using BattleGraphs::GraphList;
using gametest::Action;
using gametest::Area;

// One digest is used for the stored tables, the server and each staged reply, so the three stay
// equal.
inline constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";

// A unit's statistics (unit id 0: an empty position).
inline Shared<BattleGraphValue> Value(int32_t unitID, double damage = 0, double hit = 0,
                                      double heal = 0, int32_t kills = 0) {
  auto v = std::make_shared<BattleGraphValue>();
  // Value and the unit rows build the skin name the same way, so tests can compare portraits as
  // "skin_" plus the id. Level 30 and grade 13 are fixed, and tests rely on both.
  v->Init(damage, hit, heal, unitID > 0 ? "skin_" + std::to_string(unitID) : "", unitID, 2, 30, 13);
  v->Kills = kills;
  return v;
}

class StatisticsFixture : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto unit = [&](int32_t id, const char* name) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = id;
      row->ID = id;
      // Only 11 and 12 fall below 20 and become heroes; 21 and the ids around 2000 are monsters.
      row->UnitType = id < 20 ? "HERO" : "MONSTER";
      row->Enable = true;
      row->SkeletonDataName = "skin_" + std::to_string(id);
      row->FactionID = 2;
      row->Name = name;
    };
    unit(11, "name_knight");
    unit(12, "name_archer");
    unit(21, "name_slime");
    for (int32_t id : {1999, 2000, 2025, 2050, 2051}) unit(id, "name_sun");
    auto stage = [&](int32_t index, const char* type, int32_t bossPos) {
      auto row = registrytest::AddRow(group->BattleCampaignTable);
      row->Index = index;
      // Index 701 gives the name "1-1", which reaches the screen in the tower title.
      row->StageName = "1-" + std::to_string(index - 700);
      row->BattleType = type;
      row->BossPOS = bossPos;
      // Five entries go into each list to keep the three in step: unit 21 at level 30 and grade 1
      // first, then zeros for empty positions.
      for (int32_t k = 0; k < 5; ++k) {
        row->EnemyN_ID.push_back(k == 0 ? 21 : 0);
        row->EnemyN_LV.push_back(k == 0 ? 30 : 0);
        row->EnemyN_Grade.push_back(k == 0 ? 1 : 0);
      }
    };
    stage(701, "NORMAL", 0);
    stage(702, "BOSS", 3);
    stage(703, "BOSS", 9);
    stage(704, "GUILDBOSS", 2);
    // The rows must all be in the group by now, since this call hands it to the table manager.
    ASSERT_TRUE(TableManager::Init(group).ok());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    // The hero slot's level key is left out, and a test expects the key itself as the label. The
    // "<%1%>" mark is where the floor name goes.
    texts_ = {{"name_knight", "Knight"},
              {"name_archer", "Archer"},
              {"name_slime", "Slime"},
              {"name_sun", "Sun"},
              {"unit_name_H", "Hero"},
              {"ui_localize_statistics_title", "Statistics"},
              {"ui_localize_unlock_StageClear", "Stage Clear"},
              {"ui_localize_stagetower_floor", "Floor <%1%>"}};
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    PopupTemplates::RegisterAnswerPopups();
    BattleGraphTemplates::Register();
    // The nickname "Me" is what arena histories show for the player, and the token is the one
    // expected in replay requests.
    AccountManager::Instance()->SetUserDataInfo(testsupport::Decode<
                                                ServerProtocol::ResAccountLogin_Normal>(
        R"({"result":0,"token":")" + std::string(nettest::kToken) +
        R"(","now":"2024-03-01T12:00:00","basic":{"playerid":7,"nickname":"Me","level":3,"profileids":"11;0;0"}})"));
    stage_ = BattleStageManager::Instance();
    // The hooks capture this fixture, which GoogleTest destroys after each test, so TearDown has
    // to reset them.
    BattleSceneExits::GotoMainScene = [this] { exits_.push_back("main"); };
    BattleSceneExits::GotoMazeScene = [this] { exits_.push_back("maze"); };
    BattleSceneExits::GotoDungeonScene = [this](int32_t id) {
      exits_.push_back("dungeon " + std::to_string(id));
    };
  }
  void TearDown() override {
    BattleSceneExits::GotoMainScene = nullptr;
    BattleSceneExits::GotoMazeScene = nullptr;
    BattleSceneExits::GotoDungeonScene = nullptr;
    BattleGraphs::Services::IsLoading = nullptr;
    GuiManager::ClearAll();
    NetTest::TearDown();
  }

  template <class P>
  P* Show() {
    // The Front layer is the first part of every widget path the tests use. One tick follows
    // before the popup is returned.
    P* popup = GuiManager::Instance()->Show<P>(GuiManager::ELayerType::Front, true);
    tick();
    return popup;
  }
  // The members are JSON pairs without outer braces. They follow a comma, so an empty string would
  // make the reply invalid.
  void Answer(Area area, Action action, const std::string& members) {
    game_.answer(area, action,
                 gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"," +
                                          members + "}"));
  }
  std::vector<gametest::ServerRequest> RequestsTo(const std::string& path) const {
    std::vector<gametest::ServerRequest> out;
    for (auto& r : game_.requests()) {
      if (r.path == path) out.push_back(r);
    }
    return out;
  }
  // A missing field gives "(none)", which a test can tell apart from a field sent empty.
  static std::string Field(const gametest::ServerRequest& request, const std::string& name) {
    for (const auto& [k, v] : request.fields) {
      if (k == name) return v;
    }
    return "(none)";
  }

  // It is built on the base class's server_, which exists before the members of this class do.
  gametest::LoopbackGameServer game_{server_};
  BattleStageManager* stage_ = nullptr;
  std::vector<std::string> exits_;
};

}  // namespace statstest
