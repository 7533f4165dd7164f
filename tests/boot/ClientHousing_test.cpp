// The house through the client's own installation against the loopback game server: the lobby's
// house side button, the camp's house and a quest's move each enter the house (Housing/Enter) and
// open the house popup filled by its initialiser (the manager holds its camera, grids and layers
// and the popup shows the currencies), and a visit begun outside the house opens the visited house
// in the same popup with its heroes walking on its floor, which the back key closes; the popup's
// opener is the client's, not a test's. The housing shop and its neighbouring popups open by key.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "boot/ClientServerWorld.h"
#include "content/housing/HousingManager.h"
#include "engine/core/type_registry.h"
#include "engine/ui/driver.h"
#include "model/content/quest/DefineQuest.h"
#include "screens/housing/HousingCharacter.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingFloorButton.h"
#include "screens/housing/HousingFloorOpenPopup.h"
#include "screens/housing/HousingPopup.h"
#include "screens/housing/HousingShopPopup.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/quest/QuestMove.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using DH = DefineHousing;

// The driver finds objects by these name paths, so a renamed object breaks the tests. The side
// button belongs to the lobby window that SetUp shows; the camp's house hangs in the Back layer's
// camp window, so the camp menu is chosen before it is clicked.
constexpr const char* kSideHouse = "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/House";
constexpr const char* kCampHouse = "Back/CampMainWindow/Town/House";

// Each test starts on the lobby's campaign menu with housing unlocked and two floors in the
// tables. Tests give the server's answer first, enter the house, let it settle, then take the
// popup from OpenedHouse.
class ClientHousing : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    registrytest::AddContentUnlock(*group, "Housing", 1, "Gacha");
    // Two floors: the second opens in 60 minutes for 100 stars.
    group->HousingFloorTable->List.clear();
    // Both floors get the same time and price. The two rows are what the floor list's two buttons
    // and the price of 100 in the floor test rest on.
    for (int32_t floor : {1, 2}) {
      auto row = registrytest::AddRow(group->HousingFloorTable);
      row->Floor = floor;
      row->OpenTimeUnlock = 60;
      row->Floor_OpenFastCost = 100;
    }
    return group;
  }
  void SetUp() override {
    // The base set-up goes first, since the managers used below belong to the world it builds. A
    // failed assertion in SetUp keeps the test body from running, so tests may use lobby
    // unchecked.
    ClientServerWorld::SetUp();
    testsupport::PrepareUiSounds();
    RedDotManager::Instance()->Initialize();
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    Done();
  }
  void SettleThroughWipes() {
    // Settling and time alternate because a finished request can start a timed transition, whose
    // end can start more work. Three rounds run 2.1 simulated seconds, and the last Done settles
    // what the final stretch began.
    for (int step = 0; step < 3; ++step) {
      Done();
      world().run_seconds(0.7);
    }
    Done();
  }
  // The house popup shown and built: the manager holds its camera and the field's grids.
  HousingPopup* OpenedHouse() const {
    auto* popup = GuiManager::Instance()->Find<HousingPopup>();
    if (!popup || !drv::visible(&popup->object())) return nullptr;
    HousingManager& housing = *HousingManager::Instance();
    // Compared by identity, so a camera held from any other popup does not count. Each failed
    // check gives null, which the tests assert on.
    if (housing.GetCamera() != popup->m_camera.get()) return nullptr;
    if (housing.GetSpaceList(static_cast<int32_t>(DH::LAYER::HOUSING_OBJECT)).empty())
      return nullptr;
    if (!housing.FindLayer(static_cast<int32_t>(DH::LAYER::ETC))) return nullptr;
    return popup;
  }
  // Closes the house as well, so the next entry cannot pass on a popup left open. The lobby
  // pointer is taken anew, and the campaign menu undoes the camp menu one entry selects.
  void BackToLobby() {
    GuiManager::Instance()->HideGuiBaseAll(true);
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  }

 public:
  // Public because the entry lambdas reach it through a ClientHousing reference: a TEST_F body is
  // a derived class, and C++ gives it protected members only through its own type.
  MainUserWindow* lobby = nullptr;
};

TEST_F(ClientHousing, TheLobbysEntriesEnterTheHouseAndOpenTheHousePopupInitialised) {
  ASSERT_TRUE(LobbySources::OpenHousingPopup);
  const struct {
    const char* name;
    std::function<void(ClientHousing&)> go;
  } entries[] = {
      {"the side button", [](ClientHousing&) { ASSERT_TRUE(drv::click(kSideHouse)); }},
      {"the camp's house",
       [](ClientHousing& t) {
         t.lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampMainWindow), false);
         ASSERT_TRUE(drv::click(kCampHouse));
       }},
      {"a quest's move",
       [](ClientHousing&) { QuestMove::MoveContent(DefineQuest::MoveContentsType::Housing); }},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(e.name);
    // Given anew in each round and before the entry runs, so that the reply is ready when the
    // request goes out.
    Answer(Area::Housing, Action::Enter, R"("todaylikerecv":1,"acclikerecv":2)");
    // Counted just before the entry, so the comparison below sees its requests alone; a second
    // Enter or any other call fails it.
    const size_t before = game_.requests().size();
    engine::AudioLog::clear();
    e.go(*this);
    SettleThroughWipes();
    EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Housing/Enter"});
    HousingPopup* popup = OpenedHouse();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(HousingManager::Instance()->IsNormalMode());
    EXPECT_EQ(HousingManager::Instance()->GetFloor(), 1);
    EXPECT_EQ(popup->m_goldAmount->m_amount->GetText(), "500");
    const std::vector<std::string> heard = testsupport::HeardClips();
    // Exactly one: both a silent opening and a doubled one fail. The log was cleared before the
    // entry, so the lobby's own sounds do not count.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Effect_Popup_Open"), 1);
    EXPECT_TRUE(MainUserWindow::OpenedLog.empty());
    BackToLobby();
  }
}

TEST_F(ClientHousing, TheHousesFloorListOpensTheNextFloorsPopupFromTheClientsTemplates) {
  Answer(Area::Housing, Action::Enter, R"("todaylikerecv":1,"acclikerecv":2)");
  ASSERT_TRUE(drv::click(kSideHouse));
  SettleThroughWipes();
  HousingPopup* popup = OpenedHouse();
  ASSERT_NE(popup, nullptr);
  // With one floor open, floor 2 is the next to open, so clicking it brings up the opening popup.
  HousingManager::Instance()->m_housingOpenFloor = 1;
  HousingEditWindow* window = popup->m_editWindow.get();
  ASSERT_EQ(window->m_floorButtons.size(), 2u);
  ASSERT_TRUE(drv::click("Front/HousingPopup/EditWindow/Main/Floors/Floor2"));
  auto* open = GuiManager::Instance()->Find<HousingFloorOpenPopup>();
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(drv::visible(&open->object()));
  EXPECT_EQ(open->m_floor, 2);
  EXPECT_EQ(open->m_fastOpen->m_amount->GetText(), "100");
}

TEST_F(ClientHousing, AVisitFromOutsideTheHouseOpensTheVisitedHouseAndTheBackKeyClosesIt) {
  Answer(Area::Housing, Action::Visit,
         R"("toplayer":{"playerid":20},"curfloor":1,"openfloor":1,"housingobjs":[],)"
         R"("heroes":[{"tableid":11},{"tableid":12,"skinid":13}])");
  // The callback opens the popup, as the visit starts from the lobby. It reads the opener hook
  // only when it runs.
  HousingManager::Instance()->Send_Visit(20, 1, DH::VISIT_TYPE::ETC,
                                         [] { LobbySources::OpenHousingPopup(); });
  Done();
  HousingPopup* popup = OpenedHouse();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(HousingManager::Instance()->IsVisit());
  std::vector<int32_t> walking;
  // Entries may be null or inactive; only active walkers count as heroes on the floor.
  for (const auto& walker : popup->m_mainField->m_characterList) {
    if (walker && walker->object().active_self()) walking.push_back(walker->m_oldTableId);
  }
  // The hero without a skin walks under its table id, 11; the one with table id 12 and skin 13
  // walks under the skin's id.
  EXPECT_EQ(walking, (std::vector<int32_t>{11, 13}));
  // True means the key was consumed. Closing the popup must also end the visit mode, or the
  // manager would still report a visit in the lobby.
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_FALSE(HousingManager::Instance()->IsVisit());
  EXPECT_EQ(GuiManager::Instance()->Find<HousingPopup>(), nullptr);
}

TEST_F(ClientHousing, TheClientRegistersTheHousingShopAndItsNeighboursByKey) {
  // The furniture summon and the hero wagon open the shop by its key and initialiser.
  GuiBase* shop = GuiManager::Instance()->ShowByKey(
      "HousingShopPopup", GuiManager::ELayerType::Front, true, std::nullopt);
  ASSERT_NE(shop, nullptr);
  // The initialiser is called by its registered name with no arguments, so renaming it breaks this
  // call at run time, not at compile time.
  engine::TypeRegistry::invoke(*shop, "InitPopup", {});
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HousingShopPopup>());
  // These are only checked to open. EXPECT with the key in its message lets one failing key be
  // named while the rest are still tried.
  for (const char* key : {"HousingHistoryPopup", "HousingInfoPopup", "SharePopup",
                          "HousingSellNotifyPopup", "HousingSetPurchasePopup", "HousingWastePopup",
                          "HousingSweepPopup", "HousingUpgradePopup"}) {
    EXPECT_NE(
        GuiManager::Instance()->ShowByKey(key, GuiManager::ELayerType::Front, true, std::nullopt),
        nullptr)
        << key;
  }
}

}  // namespace
