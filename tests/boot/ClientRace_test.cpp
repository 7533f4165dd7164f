// The race's hooks as start-up installs them: the account's news reply reaches the race manager's
// new-race flag and the mini-game dot, the race replies refresh the mini-game and race-reward dots,
// the quests' move to the race sends Race/Enter, and the replay screen with its pooled runner and
// tile templates is built by the client; the adventure hub's button opens the client's mini-game
// menu, whose race row and the quests' move each enter the race and open the filled selection. A
// hook start-up forgets fails here.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "boot/ClientServerWorld.h"
#include "content/minigames/RaceManager.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/driver.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/minigames/MiniGamePopup.h"
#include "screens/minigames/race/RaceGamePopup.h"
#include "screens/minigames/race/RacePastPopup.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/quest/QuestMove.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/AtlasImage.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

class ClientRace : public boottest::ClientServerWorld {
 protected:
  // Race 10 is open on the login's day (2024-03-01) from 01:00 to midnight.
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    registrytest::AddConfigRows(*group, {{"Race.BreakTimeNone", "0:00~1:00"},
                                         {"Race.StartTimeNone", "2024-02-21"},
                                         {"Race.OpenTerm", "23"}});
    return group;
  }
  void SettleThroughWipes() {
    for (int step = 0; step < 3; ++step) {
      Done();
      world().run_seconds(0.7);
    }
    Done();
  }
  // The selection shown and filled for the open race 10.
  static bool SelectionOfRaceTen() {
    auto* select = GuiManager::Instance()->Find<RaceSelectPopup>();
    return select && select->m_Title->key == "ui_localize_race_forecastwinner" &&
           select->m_Title->paramList == std::optional<std::vector<std::string>>({"10"});
  }
  template <class Kind>
  Kind* Dot() {
    engine::SceneObject* obj = engine::create_object("Dot", &gui->FrontCanvas()->object());
    obj->set_active(false);
    obj->add_component<engine::ui::Image>();
    obj->add_component<AtlasImage>();
    Kind* dot = obj->add_component<Kind>();
    if constexpr (std::is_same_v<Kind, RedDotMinigame>) dot->m_isRace = true;
    obj->set_active(true);
    return dot;
  }
  static RaceManager& race() { return *RaceManager::Instance(); }
};

TEST_F(ClientRace, TheNewsFlagAndTheRaceRepliesReachTheRaceDots) {
  ASSERT_TRUE(AccountRequestHooks::RaceNew) << "no news flag of the race installed";
  ASSERT_TRUE(RedDotSources::RaceNew && RedDotSources::RaceNewReward) << "no race dot installed";
  ASSERT_TRUE(RaceManager::RefreshRaceRedDot) << "no refresh of the race dots installed";
  ASSERT_TRUE(QuestMove::RaceEnter) << "no quest move to the race installed";
  RedDotManager::Instance()->Initialize();
  RedDotMinigame* newRace = Dot<RedDotMinigame>();
  RedDotRaceReward* reward = Dot<RedDotRaceReward>();
  EXPECT_FALSE(newRace->IsDotShown());
  EXPECT_FALSE(reward->IsDotShown());

  // The news reply: a race waits for the player's vote.
  Answer(Area::Account, Action::New, R"("newrace":true)");
  AccountManager::Instance()->Send_AccountNew(nullptr);
  Done();
  EXPECT_TRUE(race().IsEnableRedDot());
  EXPECT_TRUE(newRace->IsDotShown());

  // The quests' move to the race enters it; the reply's reward flag lights the reward dot.
  Answer(Area::Race, Action::Enter,
         R"("curseq":4,"newrecv":true,"runners":[{"tableid":1},{"tableid":2}])");
  bool entered = false;
  QuestMove::RaceEnter([&entered] { entered = true; });
  Done();
  EXPECT_TRUE(entered);
  EXPECT_EQ(game_.requests().back().path, "/Race/Enter");
  EXPECT_EQ(race().GetMyCurrentSeq(), 4);
  EXPECT_TRUE(reward->IsDotShown());

  // A vote puts the new-race dot out.
  race().Send_RaceVote(1, nullptr);
  Done();
  EXPECT_FALSE(newRace->IsDotShown());

  // A claim after a list of claimed races puts the reward dot out.
  Answer(Area::Race, Action::List, R"("races":[{"seq":3,"votetrack":2,"confirm":true}])");
  race().Send_RaceList(nullptr);
  Done();
  race().SetCurrentSeq(4);
  race().Send_RaceReward();
  Done();
  EXPECT_EQ(game_.requests().back().path, "/Race/Reward");
  EXPECT_FALSE(reward->IsDotShown());
}

TEST_F(ClientRace, TheReplayScreenAndItsPooledTemplatesAreBuiltByTheClient) {
  for (const std::string name :
       {std::string("UI/Popup/RaceGamePopup"),
        std::string(RaceGamePopup::kTemplatePrefix) + RaceCharacter::kPoolName,
        std::string(RaceGamePopup::kTemplatePrefix) + RaceTile::kPoolName}) {
    EXPECT_NE(engine::TemplateRegistry::find(name), nullptr) << name;
  }
  RaceGamePopup* popup = gui->Show<RaceGamePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_liViewEntity.size(), static_cast<size_t>(RaceGamePopup::kViewIcons));
  EXPECT_NE(popup->m_StartAnimation, nullptr);
}

TEST_F(ClientRace, TheHubsButtonAndTheQuestsMoveOpenTheClientsRaceScreens) {
  for (const std::string name :
       {"UI/Popup/MiniGamePopup", "UI/Popup/RaceSelectPopup", "UI/Popup/RacePastPopup",
        "UI/Popup/RaceResultPopup", RacePastEntity::kRowTemplate}) {
    EXPECT_NE(engine::TemplateRegistry::find(name), nullptr) << name;
  }
  ASSERT_TRUE(LobbySources::OpenMiniGamePopup) << "no opener of the mini-game menu installed";
  RedDotManager::Instance()->Initialize();
  race().SetEnableRedDot(true);
  auto* lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::AreaMainWindow), false);
  Done();
  ASSERT_TRUE(drv::click("Back/AreaMainWindow/Minigame"));
  SettleThroughWipes();
  ASSERT_TRUE(gui->IsShowExistGUI<MiniGamePopup>());
  EXPECT_TRUE(drv::visible("Front/MiniGamePopup/Frame/Race/Play/RedDot"));
  EXPECT_EQ(drv::visible("Front/MiniGamePopup/Frame/Run/Play/RedDot"),
            RunGameManager::Instance()->IsReddot());

  // The race row.
  Answer(Area::Race, Action::Enter, R"("curseq":10,"runners":[{"tableid":1},{"tableid":2}])");
  size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click("Front/MiniGamePopup/Frame/Race/Play"));
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Race/Enter"});
  EXPECT_TRUE(SelectionOfRaceTen());

  // The quests' move, from the campaign.
  gui->HideGuiBaseAll(false);
  lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  Done();
  before = game_.requests().size();
  QuestMove::MoveContent(DefineQuest::MoveContentsType::Minigame);
  SettleThroughWipes();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Race/Enter"});
  EXPECT_TRUE(SelectionOfRaceTen());
  EXPECT_TRUE(MainUserWindow::OpenedLog.empty());
}

}  // namespace
