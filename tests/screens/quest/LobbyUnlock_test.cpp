// The lock overlays of the lobby's own house buttons in a logged-in lobby against the loopback game
// server: locked by the normal campaign's progress, shown as locked by the row's ViewType, the
// lock box a tap opens, and a won stage's Campaign/Finish reply that opens the housing: the
// contents it opened are announced one name per close after the delay, and the lobby shown again
// plays the unlock animation on the first overlay of the housing only.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyServerWorld.h"
#include "account/AccountManager.h"
#include "content/campaign/StageManager.h"
#include "content/quest/QuestManager.h"
#include "content/quest/UnlockManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "engine/ui/driver.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/quest/ContentUnlockMessagePopup.h"
#include "screens/quest/UnlockComponent.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

constexpr const char* kSideHouse = "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/House";
constexpr const char* kHubHouse = "Back/CampMainWindow/Town/House";

class LobbyUnlockTest : public uitest::LobbyServerTest {
 protected:
  // Frames of 1/60 s, so that the delays and animations run in a few hundred frames.
  void SetUp() override {
    LobbyServerTest::SetUp();
    if (time_) time_->set_step(1.0 / 60.0);
    ContentUnlockMessagePopup::Register();
    RedDotSources::IsUnlockContent = [](ContentType c) {
      return UnlockManager::Instance()->IsUnlockContent(c);
    };
    TutorialManager::SetUi(std::make_shared<QuestScreensTutorialUi>());
    LobbySources::QuestGroupTitle = [](const std::string& group) {
      const auto& packages = QuestManager::Instance()->FindCacheQuestGroupID(group);
      return packages.empty() ? std::string() : packages.front().GetTitle();
    };
  }
  void TearDown() override {
    RedDotSources::IsUnlockContent = nullptr;
    LobbySources::QuestGroupTitle = nullptr;
    TutorialManager::SetUi(nullptr);
    LobbyServerTest::TearDown();
  }
  // The housing (shown as locked when `viewType`), the training and the guild open once stage 5
  // of the normal campaign is cleared; the player stands at stage 5.
  void Start(bool viewType) {
    StartLobby([viewType](TableData::TableGroup& g) {
      for (int32_t s = 1; s <= 8; ++s) {
        auto row = registrytest::AddRow(g.StageTable);
        row->Index = s;
        row->ChapterID = 1;
        row->StageID = s;
        row->MappiontName = "1-" + std::to_string(s);
      }
      int32_t index = 0;
      for (const char* content : {"Housing", "Training", "Guild"}) {
        auto unlock = registrytest::AddRow(g.ContentUnlockTable);
        unlock->Index = ++index;
        unlock->ContentId = content;
        unlock->ViewType = viewType;
        unlock->QuestGroupId = "QG_Stage5";
        unlock->ContentTitle = std::string(content) + "_title";
        unlock->ContentDescription = std::string(content) + "_desc";
      }
      auto step = registrytest::AddRow(g.QuestGroupTable);
      step->Index = 1;
      step->TYPE = "StageClear";
      step->QuestGroupID = "QG_Stage5";
      step->QuestID = "S5";
      auto clear = registrytest::AddRow(g.QuestStageClearTable);
      clear->QuestID = "S5";
      clear->BattleID = 5;
      clear->QuestName = "quest_clear_stage";
    });
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    PopupTemplates::RegisterCommonPopups();
    AccountManager::Instance()->UpdateCampaign(0, "1-5");
    // The tutorials start with the first data and listen to the toast check from then on.
    ASSERT_TRUE(TutorialManager::Instance()->InitTutorial());
    ShowLobby(MainMenuType::CampainMainWindow);
  }
  void ShowLobby(MainMenuType menu) {
    auto* lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(menu), false);
  }
  static UnlockComponent* Overlay(const char* path) {
    engine::SceneObject* o = drv::find(path);
    return o ? o->get_component<UnlockComponent>() : nullptr;
  }
  static bool Shown(const std::string& path) {
    engine::SceneObject* o = drv::find(path);
    return o && o->active_in_hierarchy();
  }
  void CheckLocked(bool viewType);
  // What the won battle's end does: the finish reply applied, then the toast check.
  void WinStage(const std::string& reached) {
    Answer(Area::Campaign, Action::Finish, R"("campaign":")" + reached + R"(")");
    StageManager::Instance()->Send_CampaignFinish(
        "", "", 0, "",
        [](Shared<ZKShare::Define::SProperty>) { TutorialManager::OnCheckToastPopup.raise(); });
    Done();
  }
};

// A locked house shows its lock by the row's ViewType, and either way a tap explains the condition:
// the chain's box, or the button's own.
void LobbyUnlockTest::CheckLocked(bool viewType) {
  Start(viewType);
  UnlockComponent* overlay = Overlay(kSideHouse);
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->isUnLock);
  EXPECT_EQ(Shown(std::string(kSideHouse) + "/Lock/Chain"), viewType);
  EXPECT_EQ(Shown(std::string(kSideHouse) + "/Lock/Icon"), viewType);
  EXPECT_FALSE(Shown(std::string(kSideHouse) + "/Lock/Unlock"));
  ASSERT_TRUE(drv::click(kSideHouse));
  auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(overlay->m_tQuestPackage);
  EXPECT_EQ(box->m_TitleText->key, "Housing_title");
  EXPECT_EQ(box->m_ConfirmMessage->key, "<size=18><color=#AB735E>" +
                                            overlay->m_tQuestPackage->GetTitle() +
                                            "</color></size>\n\nHousing_desc");
  EXPECT_TRUE(box->m_IsExitBackground);
  EXPECT_FALSE(box->m_EnableCancel);
}

TEST_F(LobbyUnlockTest, ALockedHouseShownAsLockedShowsItsChainAndIcon) { CheckLocked(true); }

TEST_F(LobbyUnlockTest, ALockedHouseNotShownAsLockedShowsNeither) { CheckLocked(false); }

TEST_F(LobbyUnlockTest, AWonStageOpensTheHouseAnnouncesItAndPlaysTheUnlockOnce) {
  Start(true);
  ASSERT_TRUE(Shown(std::string(kSideHouse) + "/Lock/Chain"));
  // The battle: the lobby is gone while the stage is played and won.
  GuiManager::Instance()->HideGuiBaseAll(false);
  const size_t before = game_.requests().size();
  WinStage("1-6");
  ASSERT_FALSE(PathsSince(before).empty());
  EXPECT_EQ(PathsSince(before).front(), "/Campaign/Finish");
  EXPECT_TRUE(UnlockManager::Instance()->IsUnlockContent(ContentType::Housing));
  for (ContentType c : {ContentType::Housing, ContentType::Training, ContentType::Guild})
    EXPECT_TRUE(UnlockManager::Instance()->IsRecentlyUnlock(c));
  // The announcement, in content order: nothing during its delay, then one name per close.
  auto* popup = GuiManager::Instance()->Find<ContentUnlockMessagePopup>();
  ASSERT_NE(popup, nullptr);
  GuiManager::Instance()->OnEscape();
  world().run_seconds(1.6, 1000);
  ASSERT_TRUE(drv::visible(popup->m_parent.get()));
  for (const char* name : {"Training_title", "Guild_title", "Housing_title"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(popup->m_contentText->paramList);
    EXPECT_EQ(*popup->m_contentText->paramList, std::vector<std::string>{name});
    EXPECT_TRUE(popup->object().active_self());
    ASSERT_TRUE(drv::click("Front/ContentUnlockMessagePopup/Main/Close"));
  }
  EXPECT_FALSE(popup->object().active_self());

  // Back in the lobby: the house button plays the unlock and the housing leaves the recent list.
  ShowLobby(MainMenuType::CampainMainWindow);
  UnlockComponent* overlay = Overlay(kSideHouse);
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->isUnLock);
  EXPECT_TRUE(Shown(std::string(kSideHouse) + "/Lock/Unlock"));
  EXPECT_FALSE(Shown(std::string(kSideHouse) + "/Lock/Icon"));
  EXPECT_FALSE(UnlockManager::Instance()->IsRecentlyUnlock(ContentType::Housing));
  // The camp's house, a second overlay of the housing, shows it open without playing.
  ShowLobby(MainMenuType::CampMainWindow);
  UnlockComponent* hub = Overlay(kHubHouse);
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->isUnLock);
  EXPECT_FALSE(Shown(std::string(kHubHouse) + "/Lock/Unlock"));
  EXPECT_FALSE(Shown(std::string(kHubHouse) + "/Lock/Chain"));
  // The side button's animation, then its dissolve, end with the lock gone.
  world().run_seconds(1.1, 1000);
  EXPECT_FALSE(Shown(std::string(kSideHouse) + "/Lock/Unlock"));
  world().run_seconds(1.5, 2000);
  EXPECT_FALSE(overlay->m_unlockSequence.running());
  EXPECT_FALSE(Shown(std::string(kSideHouse) + "/Lock/Chain"));
  EXPECT_FALSE(Shown(std::string(kSideHouse) + "/Lock/LockSkel"));
  // Shown again, it stays open without playing.
  ShowLobby(MainMenuType::CampainMainWindow);
  EXPECT_FALSE(Shown(std::string(kSideHouse) + "/Lock/Unlock"));
}

TEST_F(LobbyUnlockTest, ARefusedFinishOpensNothing) {
  Start(true);
  GuiManager::Instance()->HideGuiBaseAll(false);
  game_.answer_result(Area::Campaign, Action::Finish, 5);
  StageManager::Instance()->Send_CampaignFinish(
      "", "", 0, "",
      [](Shared<ZKShare::Define::SProperty>) { TutorialManager::OnCheckToastPopup.raise(); });
  Done();
  EXPECT_FALSE(UnlockManager::Instance()->IsUnlockContent(ContentType::Housing));
  EXPECT_EQ(GuiManager::Instance()->Find<ContentUnlockMessagePopup>(), nullptr);
  ShowLobby(MainMenuType::CampainMainWindow);
  EXPECT_TRUE(Shown(std::string(kSideHouse) + "/Lock/Chain"));
}

}  // namespace
