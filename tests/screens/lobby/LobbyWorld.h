#pragma once
// The lobby tests' world: the UI world with the lobby's windows registered, the page wipe ready
// and the log of the not-yet-landed popups emptied before and after each test; the top menu's
// rows the lobby's server tests read; and stand-ins for the popups' openers.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/hook.h"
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

// Stand-ins for popup openers (LobbySources::Open...): each writes its label to `opened`. The
// openers they stand in for are back when it goes.
class Openers {
 public:
  using Hook = engine::Hook<void()>;
  Openers(std::vector<std::pair<Hook*, std::string>> standIns, std::vector<std::string>& opened) {
    for (auto& [hook, label] : standIns) {
      saved_.emplace_back(hook, hook->function());
      *hook = [&opened, label = std::move(label)] { opened.push_back(label); };
    }
  }
  ~Openers() {
    for (auto& [hook, saved] : saved_) *hook = saved;
  }
  Openers(const Openers&) = delete;
  Openers& operator=(const Openers&) = delete;

 private:
  std::vector<std::pair<Hook*, std::function<void()>>> saved_;
};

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
