#pragma once
// The lobby tests' world: the UI world with the lobby's windows registered, the page wipe ready
// and the log of the not-yet-landed popups emptied before and after each test; and the top
// menu's rows the lobby's server tests read.

#include <cstdint>
#include <initializer_list>

#include "screens/lobby/MainUserWindow.h"
#include "support/TableGroups.h"
#include "tables/rows/ClientConfigTables.h"
#include "ui/UiWorld.h"
#include "ui/windows/UIScreenEffect.h"

namespace uitest {

// One top-menu button's settings: its type's key, its handler class and its badge kind ("" for
// none).
struct TopMenuSetting {
  const char* key;
  const char* component;
  const char* dot;
};

// The top menu's rows of the lobby's server tests, in order: by default the shop, the post with
// the mail dot and the friends with theirs.
template <class Group>
void AddTopMenuRows(Group& group, std::initializer_list<TopMenuSetting> settings = {
                                      {"SHOP", "TopMenuShop", ""},
                                      {"POST", "TopMenuPost", "RedDotMail"},
                                      {"FRIEND", "TopMenuFriend", "RedDotFriend"}}) {
  int32_t setting = 1;
  for (const TopMenuSetting& s : settings) {
    auto row = registrytest::AddRow(group.MenuSettingBaseTable);
    row->Index = setting++;
    row->Key = s.key;
    row->Component = s.component;
    row->RedDotComponent = s.dot;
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
