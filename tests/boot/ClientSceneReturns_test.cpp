// The returns from battle as the client's start-up installs them: a dungeon battle's return opens
// the dungeon being played, and an event-boss hunt's return asks the game server for the quest
// state before the account's refresh, a refused quest state ending the load in its box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/ClientServicesWorld.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/scenes/LoadTask_SceneChange.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/dungeon/DungeonManager.h"
#include "content/events/EventManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

using Battle::GameModeType;
using Paths = std::vector<std::string>;

using ClientDungeonReturn = boottest::ClientServicesWorld;

TEST_F(ClientDungeonReturn, TheReturnFromADungeonBattleOpensTheDungeonBeingPlayed) {
  DungeonManager::Instance()->m_dungeonID = 7;
  SceneChangeServices::OpenedLog.clear();
  LoadTask_BattleToDungeonScene::HandlerShowDungeon();
  auto* screen = gui->Find<DungeonMainPopup>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(gui->IsShowExistGUI<DungeonMainPopup>());
  EXPECT_EQ(screen->m_dungeonID, 7);
  EXPECT_TRUE(SceneChangeServices::OpenedLog.empty());
  gui->Hide<DungeonMainPopup>();
  SceneChangeServices::Reset();
}

class Host : public engine::Component {};

class ClientEventBossReturn : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    ClientServices::Install();
    // The boxes are read from the recording stand-in, not the window manager's.
    NetworkManager::SetUi(ui_);
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    ServerProtocol::ResAccountLogin_Normal login;
    login.token = std::string(nettest::kToken);
    AccountManager::Instance()->SetUserDataInfo(login);
    EventManager::Instance()->m_eventBossBattle = true;
    BattleStageManager::Instance()->CurrentGameMode = GameModeType::GUILD_HUNT;
  }
  void TearDown() override {
    // The task ran outside a load batch: no batch's end takes its reopen handler.
    LoadTaskManager::OnEventFinishLoad.clear();
    boottest::ClientServicesWorld::TakeBackHooks();
    SceneChangeServices::Reset();
    NetTest::TearDown();
  }
  // Runs the return's transition task; false when it is not done after the wall time.
  bool ReturnToLobby() {
    engine::SceneObject* obj = world().create_object("host");
    obj->add_component<Host>()->start(task_.OnProcess());
    return Pump([this] { return task_.isDone(); }, 1.0);
  }
  Paths Requested() const {
    Paths paths;
    for (const auto& got : game_.requests()) paths.push_back(got.path);
    return paths;
  }

  static constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";
  gametest::LoopbackGameServer game_{server_};
  LoadTask_BattleToMainScene task_;
};

TEST_F(ClientEventBossReturn, TheQuestStateIsAskedBeforeTheAccountRefresh) {
  ASSERT_TRUE(ReturnToLobby());
  EXPECT_EQ(Requested(), (Paths{"/Quest/Enter", "/Account/New"}));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ClientEventBossReturn, ARefusedQuestStateEndsTheLoadInItsRestartBox) {
  // A code the error filter would only toast.
  game_.answer(gametest::Area::Quest, gametest::Action::Enter,
               gametest::Reply(200, "{\"result\":" +
                                        std::to_string(engine::to_underlying(
                                            ZKShare::Define::ErrorCode::NOT_ENOUGH_GOLD)) +
                                        ",\"table\":\"" + kDigest + "\"}"));
  EXPECT_FALSE(ReturnToLobby());
  EXPECT_EQ(Requested(), Paths{"/Quest/Enter"});
  EXPECT_TRUE(Toasts().empty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].params, (std::vector<std::string>{"ui_localize_server_error_title",
                                                         "ui_localize_common_http_error"}));
  EXPECT_TRUE(ui_->CloseMessageBox());
}

}  // namespace
