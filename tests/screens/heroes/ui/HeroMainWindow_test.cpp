// The lobby's hero menu through the UI driver over the loopback game server: entering shows the
// hero list tab, a tab press raises the tab event (the current tab again raises it without
// touching the buttons), leaving raises -1 and closing returns to the list tab and drops the
// deferred window queue. The troop tab loads the presets once, lists them with one row for a new
// preset (filled by the reply even after a tab switch) and redraws after a rename, a reorder or
// an editor save; the rename popup closes on an unchanged name, stays open on spaces and sends
// any other name as typed.

#include "screens/heroes/ui/HeroMainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../troops/TroopFixture.h"
#include "content/heroes/TroopManager.h"
#include "screens/ShownRows.h"
#include "screens/heroes/troops/TroopChangeNamePopup.h"
#include "screens/heroes/troops/TroopTeamEntity.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainButtonWindow.h"
#include "screens/lobby/MainUserWindow.h"
#include "ui/widgets/ButtonTapBase.h"
#include "ui/windows/UIScreenEffect.h"

namespace trooptest {
namespace {

using gametest::Action;
using gametest::Area;
using Menu = HeroMainWindow::HeroMenuType;

constexpr const char* kWindow = "Back/HeroMainWindow";

class HeroMainWindowTest : public TroopScreenTest {
 protected:
  void SetUp() override {
    TroopScreenTest::SetUp();
    texts_["ui_localize_team"] = "Team ";
    Roster({{1, 101}, {2, 102}});
    HeroMainWindow::Register();
    menus_ = HeroMainWindow::OnChagneCurrentMenu.add([this](int32_t m) { raised.push_back(m); });
    exits_ = HeroMainWindow::OnExitEvent.add([this] { ++exits; });
  }
  void TearDown() override {
    HeroMainWindow::OnChagneCurrentMenu.remove(menus_);
    HeroMainWindow::OnExitEvent.remove(exits_);
    TroopTeamEntity::OpenRenamePopup = nullptr;
    TroopScreenTest::TearDown();
  }

  HeroMainWindow& OpenWindow() {
    window = GuiManager::Instance()->Show<HeroMainWindow>(GuiManager::ELayerType::Back, true);
    EXPECT_NE(window, nullptr);
    tick();
    return *window;
  }
  bool Shown(const char* page) const { return drv::visible(std::string(kWindow) + "/" + page); }
  // Per tab: whether it shows the active look.
  std::vector<bool> ActiveTabs() const {
    std::vector<bool> out;
    for (const auto& tab : window->m_arrButtonTapList)
      out.push_back(tab->m_ImageButton->GetImageName() == "Button2");
    return out;
  }
  bool Tab(int i) { return drv::click(std::string(kWindow) + "/Tab" + std::to_string(i)); }
  int Requests(const char* path) const {
    int n = 0;
    for (const auto& got : game_.requests()) n += got.path == path;
    return n;
  }
  ScrollContent_TroopTeamEntity& Troops() { return *window->m_cHeroTroopPage->m_ScrollContent; }
  // The names the troop rows show, top first.
  std::vector<std::string> RowNames() {
    std::vector<std::string> out;
    for (TroopTeamEntity* row : screenstest::ShownRows(Troops()))
      out.push_back(row->m_TroopName->displayed_text());
    return out;
  }
  TroopTeamEntity* Row(int32_t index) { return Troops().GetInstance(index); }
  // The troop tab with the server's presets loaded.
  void OpenTroops(const std::string& troops) {
    OpenWindow();
    Answer(Area::Troop, Action::Load, R"("troops":[)" + troops + "]");
    ASSERT_TRUE(Tab(1));
    Done();
    tick(2);
  }

  HeroMainWindow* window = nullptr;
  std::vector<int32_t> raised;
  int exits = 0;

 private:
  engine::Connection menus_, exits_;
};

TEST_F(HeroMainWindowTest, TabsShowTheirPagesAndTheButtonsFollowOnlyANewTab) {
  OpenWindow();
  EXPECT_EQ(raised, std::vector<int32_t>{0});
  Answer(Area::Troop, Action::Load, "");
  struct Step {
    const char* name;
    int press;  // the tab pressed
    bool inventory, troop;
    std::vector<bool> tabs;
  };
  const Step steps[] = {
      {"the troop tab", 1, false, true, {false, true, false}},
      {"the troop tab again", 1, false, true, {false, true, false}},
      {"the book tab", 2, false, false, {false, false, true}},
      {"back to the hero list", 0, true, false, {true, false, false}},
  };
  EXPECT_TRUE(Shown("Inventory"));
  EXPECT_EQ(ActiveTabs(), (std::vector<bool>{true, false, false}));
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    const size_t before = raised.size();
    ASSERT_TRUE(Tab(s.press));
    Done();
    tick();
    EXPECT_EQ(raised.size(), before + 1);
    EXPECT_EQ(raised.back(), s.press);
    EXPECT_EQ(window->m_nCurrentMenuType, s.press);
    EXPECT_EQ(Shown("Inventory"), s.inventory);
    EXPECT_EQ(Shown("Troop"), s.troop);
    EXPECT_EQ(ActiveTabs(), s.tabs);
  }
  // The current tab pressed again re-raises the event but leaves the buttons alone.
  window->m_arrButtonTapList[0]->ActionButton(false);
  ASSERT_TRUE(Tab(0));
  EXPECT_EQ(raised.back(), 0);
  EXPECT_EQ(ActiveTabs(), (std::vector<bool>{false, false, false}));
  // The presets were loaded once.
  EXPECT_EQ(Requests("/Troop/Load"), 1);
}

TEST_F(HeroMainWindowTest, LeavingHidesEveryPageAndClosingReturnsToTheListTab) {
  OpenWindow();
  Answer(Area::Troop, Action::Load, "");
  ASSERT_TRUE(Tab(1));
  Done();
  GuiManager::AddKey("HeroManagePopup", GuiManager::ELayerType::Front);
  window->OnExit();
  tick();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(raised.back(), static_cast<int32_t>(Menu::NONE));
  EXPECT_EQ(window->m_nCurrentMenuType, 0);
  EXPECT_EQ(ActiveTabs(), (std::vector<bool>{true, false, false}));
  // No page takes -1: they are hidden with the window.
  EXPECT_FALSE(window->object().active_self());
  EXPECT_FALSE(Shown("Troop"));
  EXPECT_FALSE(Shown("Inventory"));
  // The deferred queue was dropped: starting it opens nothing.
  bool empty = false;
  GuiManager::Instance()->StartGUI([&empty] { empty = true; });
  EXPECT_TRUE(empty);
  // Entering again shows the hero list.
  OpenWindow();
  EXPECT_EQ(raised.back(), 0);
  EXPECT_TRUE(Shown("Inventory"));
  EXPECT_FALSE(Shown("Troop"));
  // Nothing but the test listens once the window is gone.
  Close();
  EXPECT_EQ(HeroMainWindow::OnChagneCurrentMenu.count(), 1);
}

TEST_F(HeroMainWindowTest, TheTroopTabListsThePresetsAndARowForANewOne) {
  // No preset: only the new row.
  OpenTroops("");
  EXPECT_EQ(RowNames(), std::vector<std::string>{"Team 1"});
  EXPECT_EQ(Troops().itemCount(), 1);
  Close();
  // Loaded presets are reused when the window opens again: no second request.
  auto& list = *TroopManager::Instance()->m_liCurTroop;
  for (auto [index, name] : {std::pair{10, "Boss"}, std::pair{11, ""}}) {
    auto t = std::make_shared<D::STroop>();
    t->index = index;
    t->name = name;
    list.push_back(t);
  }
  OpenWindow();
  ASSERT_TRUE(Tab(1));
  Done();
  tick(2);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Boss", "Team 2", "Team 3"}));
  EXPECT_EQ(Requests("/Troop/Load"), 1);
}

TEST_F(HeroMainWindowTest, TheLoadReplyFillsTheListAfterATabSwitch) {
  OpenWindow();
  Answer(Area::Troop, Action::Load, R"("troops":[{"index":10,"name":"Boss","heroids":"1"}])");
  ASSERT_TRUE(Tab(1));
  ASSERT_TRUE(Tab(0));  // before the reply arrives
  EXPECT_FALSE(Shown("Troop"));
  Done();
  tick();
  EXPECT_EQ(Troops().itemCount(), 2);
  // Showing the tab again sends no second load.
  ASSERT_TRUE(Tab(1));
  Done();
  tick(2);
  EXPECT_EQ(Requests("/Troop/Load"), 1);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Boss", "Team 2"}));
}

TEST_F(HeroMainWindowTest, RenameFromTheRowMenu) {
  OpenTroops(R"({"index":10,"name":"Boss","heroids":"1"})");
  auto rename = [this](const std::string& typed) {
    ASSERT_TRUE(drv::hold(&Row(0)->object(), 1.1));
    auto* renameButton = Row(0)->m_EditParent->find_child("Rename");
    ASSERT_NE(renameButton, nullptr);
    ASSERT_TRUE(drv::click(renameButton));
    tick();
    ASSERT_TRUE(drv::visible("Front/TroopChangeNamePopup"));
    auto* input = drv::find("Front/TroopChangeNamePopup/Frame/Input");
    EXPECT_EQ(input->get_component<engine::ui::InputField>()->text(),
              TroopManager::Instance()->GetTroopList()->front()->name);
    input->get_component<engine::ui::InputField>()->set_text("");
    ASSERT_TRUE(drv::type(input, typed));
    ASSERT_TRUE(drv::click("Front/TroopChangeNamePopup/Frame/Confirm"));
    tick();
  };
  struct Case {
    const char* name;
    std::string typed;
    bool sent, open;
  };
  const Case cases[] = {
      {"an unchanged name closes without a request", "Boss", false, false},
      {"spaces only keep the popup open", "   ", false, true},
      {"a name with markup and query text goes as typed", "a&index=1&token=x", true, false},
      {"inner spaces stay", "New  name", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = game_.requests().size();
    if (c.sent) {
      Answer(Area::Troop, Action::UpdateName, R"("index":10,"name":")" + c.typed + R"(")");
    }
    rename(c.typed);
    Done();
    tick(2);
    EXPECT_EQ(game_.requests().size(), before + (c.sent ? 1 : 0));
    EXPECT_EQ(drv::visible("Front/TroopChangeNamePopup"), c.open);
    if (c.sent) {
      EXPECT_EQ(game_.requests().back().path, "/Troop/UpdateName");
      EXPECT_EQ(LastField(game_, "name"), c.typed);
      EXPECT_EQ(LastField(game_, "index"), "10");
      // The reply renamed the preset and the list redrew.
      EXPECT_EQ(RowNames(), (std::vector<std::string>{c.typed, "Team 2"}));
    }
    if (c.open) GuiManager::Instance()->Find<TroopChangeNamePopup>()->OnExit();
    tick();
  }
}

TEST_F(HeroMainWindowTest, ReorderDeleteAndEditorSavesRedrawTheList) {
  OpenTroops(R"({"index":10,"name":"A","heroids":"1"},{"index":20,"name":"B","heroids":"2"})");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "B", "Team 3"}));
  ASSERT_TRUE(drv::hold(&Row(1)->object(), 1.1));
  Answer(Area::Troop, Action::UpdateOrder, R"("index":20,"newindex":21)");
  ASSERT_TRUE(drv::click(Row(1)->m_EditParent->find_child("Sort")));
  Done();
  tick(2);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"B", "A", "Team 3"}));
  ASSERT_TRUE(drv::hold(&Row(1)->object(), 1.1));
  Answer(Area::Troop, Action::Remove, R"("index":10)");
  ASSERT_TRUE(drv::click(Row(1)->m_EditParent->find_child("Delete")));
  Done();
  tick(2);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"B", "Team 2"}));

  // The new row opens the editor in preset mode; its save makes a preset.
  ASSERT_TRUE(drv::click(&Row(1)->object()));
  tick();
  editor = GuiManager::Instance()->Find<HeroTroopPopup_New>();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(HeroTroopPopup_New::IsTroopMode);
  ASSERT_TRUE(Tap(1));
  Answer(Area::Troop, Action::Make, R"("troop":{"index":30,"name":"Team 2","heroids":"1;;;;"})");
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Save"));
  Done();
  tick(2);
  EXPECT_EQ(game_.requests().back().path, "/Troop/Make");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"B", "Team 2", "Team 3"}));

  // A saved preset's row opens it; its save updates the heroes.
  ASSERT_TRUE(drv::click(&Row(0)->object()));
  tick();
  ASSERT_TRUE(Tap(1));
  Answer(Area::Troop, Action::UpdateHeroes, R"("index":21,"heroids":"2;1;;;")");
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Save"));
  Done();
  tick(2);
  EXPECT_EQ(game_.requests().back().path, "/Troop/UpdateHeroes");
  EXPECT_EQ(LastField(game_, "index"), "21");
  EXPECT_EQ(TroopManager::Instance()->GetTroopList()->front()->heroids, "2;1;;;");
}

}  // namespace
}  // namespace trooptest

namespace uitest {
namespace {

namespace drv = engine::ui::driver;

// The lobby's hero button wipes to the hero menu on the Back layer; its back key returns to the
// campaign.
class HeroMenuLobbyTest : public LobbyWorld {
 protected:
  void SetUp() override {
    LobbyWorld::SetUp();
    ASSERT_TRUE(TableManager::Init(registrytest::MakeMinimalGroup()).ok());
    HeroMainWindow::Register();
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
  }

  MainUserWindow* lobby = nullptr;
};

TEST_F(HeroMenuLobbyTest, TheHeroButtonOpensTheMenuOnItsListTabAndBackReturnsToTheCampaign) {
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  std::vector<int32_t> tabs;
  auto listen = HeroMainWindow::OnChagneCurrentMenu.add([&tabs](int32_t m) { tabs.push_back(m); });
  ASSERT_TRUE(drv::click("Front/MainUserWindow/MainButtonWindow/Bottom/Menus/HeroMainWindow"));
  world().run_seconds(0.7);
  ASSERT_TRUE(drv::visible("Back/HeroMainWindow"));
  EXPECT_EQ(lobby->GetCurrentMenuType(), MainMenuType::HeroMainWindow);
  EXPECT_EQ(tabs, std::vector<int32_t>{0});
  EXPECT_TRUE(drv::visible("Back/HeroMainWindow/Inventory"));
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_FALSE(drv::visible("Back/HeroMainWindow"));
  EXPECT_EQ(lobby->GetCurrentMenuType(), MainMenuType::CampainMainWindow);
  HeroMainWindow::OnChagneCurrentMenu.remove(listen);
}

}  // namespace
}  // namespace uitest
