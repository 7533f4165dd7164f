// The developer console through the client's installation: an administrator account's login
// builds it only in a development build (DefineManager::DebuggingMode, which the
// ZK_DEVELOPMENT_BUILD option sets); a player's build neither builds it nor sends its calls. The
// console brings the debug overlay, whose mode its debug command chooses.

#include <gtest/gtest.h>

#include "account/AccountManager.h"
#include "boot/ClientServerWorld.h"
#include "core/Debug.h"
#include "engine/core/world.h"
#include "engine/ui/driver.h"
#include "engine/ui/immediate_gui.h"
#include "net/DefineManager.h"
#include "net/protocol/AccountRecords.h"
#include "screens/devtools/CheatKeyWindow.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/devtools/DebugDisplay.h"
#include "support/DecodeJson.h"

namespace {

namespace drv = engine::ui::driver;
using Mode = DefineManager::DEBUGGING_MODE;

class ClientDevTools : public boottest::ClientServerWorld {
 protected:
  void TearDown() override {
    CheatKeyWindow::Uninstall();
    Debug::ResetForTests();
    engine::ImmediateGui::clear();
    ClientServerWorld::TearDown();
  }
  static void LogIn(bool admin) {
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            std::string(R"({"result":0,"token":"tok","now":"2024-03-01T12:00:00","admin":)") +
            (admin ? "true" : "false") + R"(,"basic":{"playerid":7,"nickname":"Me"}})"));
  }
  // The mode as the test found it, put back when the test ends.
  nettest::DebuggingModeScope mode_;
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

// The console brings the debug overlay: its debug command chooses the mode, and the overlay's
// label shows the newest records of it over its backdrop.
TEST_F(ClientDevTools, TheConsolesDebugCommandShowsTheOverlaysRecords) {
  DefineManager::DebuggingMode = Mode::INCLUDE_DEBUGGING;
  LogIn(true);
  AccountManager::Instance()->Send_AccountFirst(nullptr);
  Done();
  ASSERT_NE(engine::find_object_of_type<CheatKeyWindow>(true), nullptr);
  engine::ImmediateGui::clear();
  Debug::Log("the first record");
  Debug::Log("the second record");
  ConsoleCheatManager::Instance()->Send_ConsoleCheat("debug;1;1");
  RunSeconds(0.1);
  const auto& labels = engine::ImmediateGui::labels();
  ASSERT_FALSE(labels.empty()) << "the overlay draws its label";
  EXPECT_NE(labels.back().text.find("Debug Mode : Normal"), std::string::npos);
  EXPECT_NE(labels.back().text.find("the second record"), std::string::npos);
  EXPECT_EQ(labels.back().text.find("the first record"), std::string::npos) << "one line";
  const DebugDisplay* overlay = DebugDisplay::ExistingInstance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(drv::visible(overlay->m_Background.get())) << "its backdrop";
}

}  // namespace
