// The developer server-select scene: the server list by server mode, the stored entry, the
// guest-id field and the start button.
#include "boot/ServerSelect.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "boot/GameSceneManager.h"
#include "boot/Scenes.h"
#include "engine/io/fs.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/DefineScene.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"

namespace {

using DefineManager::SERVER_MODE;

// The server mode, the two base addresses and the device-id function are static state that
// outlives a test. The fixture saves the first three before a test can change them and puts them
// back afterwards; the function is simply cleared.
class ServerSelectTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    // Must come before PrefsManager::Init, which opens its store in these folders. The optional
    // lets the fixture choose when the folders appear and when they go.
    temp_.emplace();
    DataStorage::PrefsManager::Init();  // the store of this test's folders
    mode_ = DefineManager::ServerMode;
    set_ = GameServer::curSetBaseAddress;
    live_ = GameServer::curLiveAddress;
    Scenes::Register(world().scene_registry());
  }
  void TearDown() override {
    DefineManager::ServerMode = mode_;
    GameServer::curSetBaseAddress = set_;
    GameServer::curLiveAddress = live_;
    ServerSelectWindow::DeviceUniqueIdentifier = nullptr;
    SingletonWorld::TearDown();
    // Last, so that the folders are still there while the world is torn down.
    temp_.reset();
  }
  // Call it before Open, as the window reads the list while it opens. A failed assertion here only
  // leaves this helper, not the test that called it.
  void ServerList(const std::string& text) {
    ASSERT_TRUE(
        engine::fs::write_all(temp_->paths().resources / "Config" / "ServerList.txt", text).ok());
  }
  // The load happens outside a frame, so the window can be looked up without a tick. The result
  // may be null, hence the check after each call.
  ServerSelectWindow* Open() {
    world().load_scene(DefineScene::SERVERSELECT_SCENE);
    return engine::find_object_of_type<ServerSelectWindow>();
  }

  std::optional<testsupport::TempPaths> temp_;
  SERVER_MODE mode_{};
  std::string set_, live_;
};

// One "name,address" pair a line, with CRLF between the lines and none after the last, so the
// reader has to cope with both endings.
constexpr const char* kList =
    "Dev,http://dev.example:1\r\nQA,http://qa.example:2\r\nLive,http://live.example:3";

TEST_F(ServerSelectTest, SelectModeListsEveryLineAndUsesTheStoredEntry) {
  struct Case {
    int stored;
    int index;
    const char* address;
  };
  // With three entries the valid indexes are 0 to 2. A stored 1 picks QA, while 7 and -1 lie
  // outside and fall back to entry 0.
  const Case cases[] = {{1, 1, "http://qa.example:2"},
                        {7, 0, "http://dev.example:1"},
                        {-1, 0, "http://dev.example:1"}};
  ServerList(kList);
  DefineManager::ServerMode = SERVER_MODE::OPEN_SELECT_POPUP;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    DataStorage::PrefsManager::SetInt(ServerSelectWindow::PLAYERPREFS_SELECTED_SERVER_INDEX,
                                      c.stored);
    ServerSelectWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->m_DropDown->interactable);
    ASSERT_EQ(w->m_DropDown->options.size(), 3u);
    // The option shows name and address on two lines, so the comma of the file does not reach the
    // screen.
    EXPECT_EQ(w->m_DropDown->options[1], "QA\r\nhttp://qa.example:2");
    EXPECT_EQ(w->m_DropDown->value, c.index);
    EXPECT_EQ(GameServer::curBaseAddress(), c.address);
    // The stored value stays until the tester changes the entry.
    EXPECT_EQ(
        DataStorage::PrefsManager::GetInt(ServerSelectWindow::PLAYERPREFS_SELECTED_SERVER_INDEX),
        c.stored);
  }
  // This is the window of the last pass, where -1 is stored and entry 0 is shown. Changing the
  // entry both switches the address and overwrites the stored index.
  ServerSelectWindow* w = engine::find_object_of_type<ServerSelectWindow>();
  w->m_DropDown->SetValue(2);
  EXPECT_EQ(GameServer::curBaseAddress(), "http://live.example:3");
  EXPECT_EQ(
      DataStorage::PrefsManager::GetInt(ServerSelectWindow::PLAYERPREFS_SELECTED_SERVER_INDEX), 2);
}

TEST_F(ServerSelectTest, AnEmptyListLeavesTheBaseAddress) {
  ServerList("");
  DefineManager::ServerMode = SERVER_MODE::OPEN_SELECT_POPUP;
  // In this mode the base address comes from curSetBaseAddress. It is given a recognisable value
  // before the window opens, so that any overwriting would show.
  GameServer::curSetBaseAddress = "http://kept.example";
  ServerSelectWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->m_DropDown->options.empty());
  EXPECT_TRUE(w->m_Addresses.empty());
  EXPECT_EQ(GameServer::curBaseAddress(), "http://kept.example");
}

TEST_F(ServerSelectTest, FixedModeListsOnlyTheCurrentBaseAddress) {
  ServerList(kList);
  DefineManager::ServerMode = SERVER_MODE::USE_URL_LIVE;
  // One address is in the list and one is not. Both stay the base address and the sole item of
  // m_Addresses, but only the listed one has a name to show.
  for (const char* base : {"http://qa.example:2", "http://nowhere.example"}) {
    SCOPED_TRACE(base);
    GameServer::curLiveAddress = base;
    ServerSelectWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->m_DropDown->interactable);
    EXPECT_EQ(w->m_Addresses, (std::vector<std::string>{base}));
    // Gives 1 for the QA address and 0 for the unlisted one, so options can be shorter than
    // m_Addresses.
    EXPECT_EQ(w->m_DropDown->options.size(),
              std::string(base).find("qa") != std::string::npos ? 1u : 0u);
    EXPECT_EQ(GameServer::curBaseAddress(), base);
  }
}

TEST_F(ServerSelectTest, GuestIdFieldAndStartButton) {
  ServerList(kList);
  // Set before the window opens, because the field takes its first text from it.
  GameServer::GuestID(engine::Secret("guest-1"));
  ServerSelectWindow::DeviceUniqueIdentifier = [] { return std::string("device-9"); };
  ServerSelectWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_inputTextField->text(), "guest-1");
  w->m_inputTextField->set_text("tester");
  EXPECT_EQ(GameServer::GuestID().reveal(), "tester");
  // An emptied field does not leave an empty guest id: the device's identifier takes its place.
  w->m_inputTextField->set_text("");
  EXPECT_EQ(GameServer::GuestID().reveal(), "device-9");
  auto* init = engine::find_object_of_type<ServerSelectSceneInitializer>();
  ASSERT_NE(init, nullptr);
  // Raising the click stands for a press. The button leads to the restart scene rather than
  // straight to the first one.
  init->m_StartButton->on_click.raise();
  EXPECT_EQ(GameSceneManager::GetSceneName(), "ReStart");
}

}  // namespace
