#pragma once
// The lobby tests' world: the UI world with the lobby's windows registered, the page wipe ready
// and the log of the not-yet-landed popups emptied before and after each test; and the top
// menu's rows the lobby's server tests read.

#include <tuple>

#include "screens/lobby/MainUserWindow.h"
#include "support/TableGroups.h"
#include "tables/rows/ClientConfigTables.h"
#include "ui/UiWorld.h"
#include "ui/windows/UIScreenEffect.h"

namespace uitest {

// The top menu's rows of the lobby's server tests: the shop, the post with the mail dot and the
// friends with theirs, in this order.
template <class Group>
void AddTopMenuRows(Group& group) {
  int32_t setting = 1;
  for (auto [key, component, dot] : {std::tuple{"SHOP", "TopMenuShop", ""},
                                     {"POST", "TopMenuPost", "RedDotMail"},
                                     {"FRIEND", "TopMenuFriend", "RedDotFriend"}}) {
    auto row = registrytest::AddRow(group.MenuSettingBaseTable);
    row->Index = setting++;
    row->Key = key;
    row->Component = component;
    row->RedDotComponent = dot;
  }
}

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
