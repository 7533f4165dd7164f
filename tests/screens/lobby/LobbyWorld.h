#pragma once
// The lobby tests' world: the UI world with the lobby's windows registered, the page wipe ready
// and the log of the not-yet-landed popups emptied before and after each test.

#include "screens/lobby/MainUserWindow.h"
#include "ui/UiWorld.h"
#include "ui/windows/UIScreenEffect.h"

namespace uitest {

class LobbyWorld : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    MainUserWindow::Register();
    MainUserWindow::OpenedLog.clear();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  }
  void TearDown() override {
    MainUserWindow::OpenedLog.clear();
    UiWorld::TearDown();
  }
};

}  // namespace uitest
