// The developer console through the client's installation: an administrator account's login
// builds it only in a development build (DefineManager::DebuggingMode, which the
// ZK_DEVELOPMENT_BUILD option sets); a player's build neither builds it nor sends its calls.

#include <gtest/gtest.h>

#include "account/AccountManager.h"
#include "boot/ClientServerWorld.h"
#include "engine/core/world.h"
#include "net/DefineManager.h"
#include "net/protocol/AccountRecords.h"
#include "screens/devtools/CheatKeyWindow.h"
#include "support/DecodeJson.h"

namespace {

using Mode = DefineManager::DEBUGGING_MODE;

class ClientDevTools : public boottest::ClientServerWorld {
 protected:
  void SetUp() override {
    saved_ = DefineManager::DebuggingMode;
    ClientServerWorld::SetUp();
  }
  void TearDown() override {
    CheatKeyWindow::Uninstall();
    DefineManager::DebuggingMode = saved_;
    ClientServerWorld::TearDown();
  }
  static void LogIn(bool admin) {
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            std::string(R"({"result":0,"token":"tok","now":"2024-03-01T12:00:00","admin":)") +
            (admin ? "true" : "false") + R"(,"basic":{"playerid":7,"nickname":"Me"}})"));
  }
  Mode saved_ = Mode::EXCLUDE_DEBUGGING;
};

TEST_F(ClientDevTools, OnlyAnAdministratorInADevelopmentBuildGetsTheConsole) {
  const struct {
    Mode mode;
    bool admin;
    bool console;
  } cases[] = {
      {Mode::INCLUDE_DEBUGGING, true, true},
      {Mode::INCLUDE_DEBUGGING, false, false},
      {Mode::EXCLUDE_DEBUGGING, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "development " << (c.mode == Mode::INCLUDE_DEBUGGING)
                                      << ", administrator " << c.admin);
    DefineManager::DebuggingMode = c.mode;
    LogIn(c.admin);
    // The account's first data tells the screens of the account.
    AccountManager::Instance()->Send_AccountFirst(nullptr);
    Done();
    EXPECT_EQ(engine::find_object_of_type<CheatKeyWindow>(true) != nullptr, c.console);
    CheatKeyWindow::Uninstall();
  }
}

}  // namespace
