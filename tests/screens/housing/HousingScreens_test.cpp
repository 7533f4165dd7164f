// The housing screens' part of the housing in a logged-in lobby against the loopback game server:
// the lobby's house button enters the house (Housing/Enter) and opens the housing popup behind the
// wipe, and leaving a visit plays the back sound and either returns to the own house's first
// floor behind the black wipe, with the visited room objects back in their pool and the guest book
// brought to the top, or closes the housing popup.

#include "screens/housing/HousingScreens.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../lobby/LobbyServerWorld.h"
#include "account/AccountManager.h"
#include "content/housing/HousingHooks.h"
#include "content/housing/HousingManager.h"
#include "content/quest/UnlockManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingViewTest.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "support/AudioClips.h"
#include "support/TempPaths.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using DH = DefineHousing;
using gametest::Action;
using gametest::Area;

// Stand-ins of the housing popup and the guest book: windows under their keys, the popup opened
// by the lobby's housing opener.
class StandInHousingPopup final : public PopupBase {};
class StandInHistoryPopup final : public PopupBase {};
class PooledPiece final : public engine::Component {};

constexpr const char* kHouse = "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/House";
constexpr const char* kVisit =
    R"("toplayer":{"playerid":55},"curfloor":1,"openfloor":2,"housingobjs":[],"acclikerecv":31)";

class HousingScreensTest : public uitest::LobbyServerTest {
 protected:
  void SetUp() override {
    LobbyServerTest::SetUp();
    temp_.emplace();
    // The housing opens once stage 5 of the normal campaign is cleared.
    StartLobby(housingview::AddHousingUnlockRows);
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    PopupTemplates::RegisterCommonPopups();
    AccountManager::Instance()->UpdateCampaign(0, "1-7");
    RedDotSources::IsUnlockContent = [](ContentType c) {
      return UnlockManager::Instance()->IsUnlockContent(c);
    };
    for (const char* key : {HousingScreens::kHousingPopup, HousingScreens::kHistoryPopup}) {
      const bool house = std::string(key) == HousingScreens::kHousingPopup;
      engine::TemplateRegistry::add(std::string("UI/Popup/") + key,
                                    [house](engine::SceneObject& root) {
                                      engine::ui::rect_of(root).stretch();
                                      if (house)
                                        root.add_component<StandInHousingPopup>();
                                      else
                                        root.add_component<StandInHistoryPopup>();
                                    });
    }
    engine::TypeRegistry::add<StandInHousingPopup>(HousingScreens::kHousingPopup);
    engine::TypeRegistry::add<StandInHistoryPopup>(HousingScreens::kHistoryPopup);
    // The lobby opens the housing popup through its opener, which the stand-in's stands for.
    LobbySources::OpenHousingPopup = [] {
      GuiManager::Instance()->ShowByKey(HousingScreens::kHousingPopup,
                                        GuiManager::ELayerType::Front, true, std::nullopt);
    };
    // A visited house's room object stands in the housing interface's pool.
    engine::TemplateRegistry::add(
        "HousingTest/Piece", [](engine::SceneObject& root) { root.add_component<PooledPiece>(); });
    const auto path =
        temp_->paths().shipped / "AssetBundle" /
        AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_Housing, {"prefab"});
    ASSERT_TRUE(
        engine::pack_bundle(path, {{"Base1x1", "template", "prefab", "HousingTest/Piece"}}).ok());
    ObjectPoolManager::Instance()->Init();
    HousingScreens::InstallHooks();
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  }
  void TearDown() override {
    housingview::TakeBackHousingHooks();
    LobbyServerTest::TearDown();
    temp_.reset();
  }
  static bool Shown(const char* key) { return GuiManager::Instance()->IsShowExistGUI(key); }
  static HousingManager& Housing() { return *HousingManager::Instance(); }
  void Wipe() { world().run_seconds(0.7); }
  // Enters the own house from the lobby's button and visits house 55 from inside it.
  void EnterAndVisit(DH::VISIT_TYPE kind) {
    Answer(Area::Housing, Action::Enter, R"("todaylikerecv":3,"acclikerecv":40)");
    ASSERT_TRUE(drv::click(kHouse));
    Done();
    Wipe();
    ASSERT_TRUE(Shown(HousingScreens::kHousingPopup));
    Answer(Area::Housing, Action::Visit, kVisit);
    Housing().Send_Visit(55, 1, kind, nullptr);
    Done();
    ASSERT_TRUE(Housing().IsVisit());
    Housing().m_floor = 2;
  }

  void LeaveInside(bool guestBook);

  std::optional<testsupport::TempPaths> temp_;
  MainUserWindow* lobby = nullptr;
};

TEST_F(HousingScreensTest, TheHouseButtonEntersTheHouseAndOpensTheHousingPopupBehindTheWipe) {
  const size_t before = game_.requests().size();
  Answer(Area::Housing, Action::Enter, R"("todaylikerecv":3,"acclikerecv":40)");
  ASSERT_TRUE(drv::click(kHouse));
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Housing/Enter"});
  EXPECT_EQ(Housing().GetTodayLikeRecvCount(), 3);
  EXPECT_EQ(Housing().GetTotalLikeCount(), 40);
  EXPECT_TRUE(Housing().IsNormalMode());
  EXPECT_FALSE(Shown(HousingScreens::kHousingPopup));  // behind the wipe
  Wipe();
  EXPECT_TRUE(Shown(HousingScreens::kHousingPopup));
  EXPECT_TRUE(MainUserWindow::OpenedLog.empty());
}

TEST_F(HousingScreensTest, ARefusedEntryOpensNothing) {
  game_.answer_result(Area::Housing, Action::Enter, 5);
  ASSERT_TRUE(drv::click(kHouse));
  Done();
  Wipe();
  EXPECT_FALSE(Shown(HousingScreens::kHousingPopup));
  EXPECT_EQ(Housing().GetTotalLikeCount(), 0);
}

// Leaving a visit begun inside the house: the back sound, the visited room objects back in their
// pool and the black wipe; behind it the housing popup shows the own first floor again, or, with
// the guest book open over it, hides while the guest book comes to the top.
void HousingScreensTest::LeaveInside(bool guestBook) {
  EnterAndVisit(DH::VISIT_TYPE::IN_HOUSE);
  GuiManager& gui = *GuiManager::Instance();
  if (guestBook) {
    gui.ShowByKey(HousingScreens::kHistoryPopup, GuiManager::ELayerType::Front, true, std::nullopt);
    // Another window over the guest book, which the way back puts below it again.
    gui.ShowByKey("MainUserWindow", GuiManager::ELayerType::Front, true, std::nullopt);
  }
  auto* piece = Housing().GetPoolObjectBase<PooledPiece>("");
  ASSERT_NE(piece, nullptr);
  engine::SceneObject* room = world().create_object("Room");
  piece->object().set_parent(room, true);
  int floorChanges = 0;
  auto floors = HousingManager::OnFloorChange.add_scoped([&] { ++floorChanges; });
  engine::AudioLog::clear();
  const size_t before = game_.requests().size();
  Housing().ExitVisitPopup();
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Back"});
  EXPECT_FALSE(Housing().IsVisit());
  EXPECT_NE(piece->object().parent(), room);  // back in the pool before the wipe
  EXPECT_TRUE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  EXPECT_EQ(Housing().GetFloor(), 2);
  Wipe();
  EXPECT_EQ(Shown(HousingScreens::kHousingPopup), !guestBook);
  EXPECT_EQ(Housing().GetFloor(), guestBook ? 2 : 1);
  EXPECT_EQ(floorChanges, guestBook ? 0 : 1);
  if (guestBook) {
    EXPECT_TRUE(Shown(HousingScreens::kHistoryPopup));
    engine::SceneObject* book = drv::find(std::string("Front/") + HousingScreens::kHistoryPopup);
    engine::SceneObject* lobbyObj = drv::find("Front/MainUserWindow");
    ASSERT_NE(book, nullptr);
    ASSERT_NE(lobbyObj, nullptr);
    EXPECT_GT(book->sibling_index(), lobbyObj->sibling_index());
  }
  EXPECT_EQ(game_.requests().size(), before);  // nothing is asked
}

TEST_F(HousingScreensTest, LeavingAVisitInsideTheHouseReturnsToTheOwnFirstFloor) {
  LeaveInside(false);
}

TEST_F(HousingScreensTest, LeavingAVisitUnderTheGuestBookHidesTheHousingPopup) {
  LeaveInside(true);
}

TEST_F(HousingScreensTest, LeavingAVisitBegunElsewhereClosesTheHousingPopup) {
  EnterAndVisit(DH::VISIT_TYPE::ETC);
  engine::AudioLog::clear();
  Housing().ExitVisitPopup();
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Back"});
  EXPECT_FALSE(Shown(HousingScreens::kHousingPopup));
  EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  EXPECT_EQ(Housing().GetFloor(), 2);
  // Closing what is not shown does nothing.
  Housing().ExitVisitPopup();
  EXPECT_FALSE(Shown(HousingScreens::kHousingPopup));
}

}  // namespace
