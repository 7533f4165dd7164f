// The race's hooks as start-up installs them: the account's news reply reaches the race manager's
// new-race flag and the mini-game dot, the race replies refresh the mini-game and race-reward dots,
// the quests' move to the race sends Race/Enter, and the replay screen with its pooled runner and
// tile templates is built by the client. A hook start-up forgets fails here.

#include <gtest/gtest.h>

#include <string>

#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "boot/ClientServerWorld.h"
#include "content/minigames/RaceManager.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/minigames/race/RaceGamePopup.h"
#include "screens/quest/QuestMove.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/AtlasImage.h"

namespace {

using gametest::Action;
using gametest::Area;

class ClientRace : public boottest::ClientServerWorld {
 protected:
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

}  // namespace
