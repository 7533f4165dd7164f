// The content services start-up installs, each reached as its reader reaches it: the login's
// first data fill the item, tower, gacha and shop managers; the account's new flags reach the
// ranking board, quest and housing managers and come back through the lobby's dots; the rewards
// read the account's VIP points; the scene changes ask the ranked PvE manager for the season's
// break; the lobby's tutorial hooks reach the tutorial manager. A hook start-up forgets fails here.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "boot/ClientServicesWorld.h"
#include "boot/RecordingTutorialUi.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/gacha/GachaManager.h"
#include "content/housing/HousingManager.h"
#include "content/quest/QuestManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "content/ranking/RankBoardManager.h"
#include "content/shop/CashShopManager.h"
#include "content/tower/StagetowerManager.h"
#include "core/TimeManager.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "tables/Hooks.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/HousingTables.h"

namespace {

namespace D = ZKShare::Define;
using testsupport::At;

// The client's services with the few table values the contents below read: ten likes a day to
// take, and seven-day ranked PvE seasons that open with an hour's break.
class ClientContentServices : public boottest::ClientServicesWorld {
 protected:
  // The base set-up runs first, and the table group is installed after it, so each test starts
  // with these rows in place. The ASSERT ends the set-up at once if the group does not load.
  void SetUp() override {
    ClientServicesWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto likes = registrytest::AddRow(group->HousingTable);
    // Housing settings are rows of a name and a value, and the value is text even where it means a
    // number.
    likes->Name = "LikeYouFPMax";
    likes->Value = "10";
    registrytest::AddConfigRows(*group,
                                {{"PveRank.SeasonDays", "7"}, {"PveRank.BreakMinute", "60"}});
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
};

// Each case fills one part of the login's reply, runs the installed step on it and asks the
// manager through its own getters whether the data landed.
TEST_F(ClientContentServices, TheLoginsFirstDataFillTheContentManagers) {
  struct Case {
    const char* content;
    // Points at the hook itself, so the loop can tell one that start-up left empty from one that
    // is installed.
    AccountRequestHooks::FirstStep* step;
    std::function<void(ServerProtocol::ResAccountFirst&)> fill;
    std::function<bool()> landed;
  };
  const Case cases[] = {
      {"items", &AccountRequestHooks::Inventory,
       [](ServerProtocol::ResAccountFirst& r) {
         // Seven of item 501 go in, and the amount is read back through the rewards' hook with a
         // fallback of 0. An uninstalled hook would therefore read 0 and fail the case.
         auto stack = std::make_shared<D::SItem>();
         stack->tableid = 501;
         stack->count = 7;
         r.items = MakeSharedList<Shared<D::SItem>>({stack});
       },
       [] { return Hooks::Value(RewardEnvironment::ItemAmount, int64_t{0}, 501) == 7; }},
      {"tower", &AccountRequestHooks::Tower,
       [](ServerProtocol::ResAccountFirst& r) {
         // The list's places are tower groups counted from 1: {3, 0, 2} gives group 1 three
         // challenges and group 3 two.
         r.towergoups = MakeSharedList<int32_t>({3, 0, 2});
       },
       [] {
         const StagetowerManager& tower = *StagetowerManager::Instance();
         return tower.GetChallengeCount(1) == 3 && tower.GetChallengeCount(3) == 2;
       }},
      {"gacha", &AccountRequestHooks::Gacha,
       [](ServerProtocol::ResAccountFirst& r) {
         // The entry "101;102" must come back as one string, not split at its semicolon.
         r.wishlist = MakeSharedList<std::string>({"101;102"});
         r.autodismiss = MakeSharedList<int32_t>({3});
       },
       [] {
         const GachaManager& gacha = *GachaManager::Instance();
         return gacha.GetWishList() == std::vector<std::string>{"101;102"} &&
                gacha.GetAutoDismissList() == std::vector<int32_t>{3};
       }},
      {"shops", &AccountRequestHooks::CashShop,
       [](ServerProtocol::ResAccountFirst& r) {
         // The reply lists packs that no longer count as a first purchase. The unlisted pack_b
         // must still count as one, so a manager that answers the same for every pack fails.
         r.firsts = MakeSharedList<std::string>({"pack_a"});
       },
       [] {
         const CashShopManager& shop = *CashShopManager::Instance();
         return !shop.IsFirstPurchasePackage("pack_a") && shop.IsFirstPurchasePackage("pack_b");
       }},
  };
  for (const Case& c : cases) {
    // A missing step is recorded and skipped, so the remaining contents are still checked.
    if (!*c.step) {
      ADD_FAILURE() << c.content << ": no login step installed";
      continue;
    }
    // Without this check, data already in the manager would let the later one pass though the step
    // did nothing.
    EXPECT_FALSE(c.landed()) << c.content << " before the login";
    // A fresh reply for each case carries only that case's field.
    ServerProtocol::ResAccountFirst reply;
    c.fill(reply);
    (*c.step)(reply);
    EXPECT_TRUE(c.landed()) << c.content;
  }
}

TEST_F(ClientContentServices, TheNewFlagsReachTheManagersAndComeBackAsTheLobbysDots) {
  struct Case {
    const char* content;
    // The flag is the way in and the dot the way out; held looks at the manager between them, so a
    // failure shows which half is broken.
    engine::Hook<void(bool)>* flag;
    std::function<bool()> held;
    engine::Hook<bool()>* dot;
  };
  const Case cases[] = {
      {"rank boards", &AccountRequestHooks::RankBoardNew,
       [] { return RankBoardManager::Instance()->GetPossiableReceiveReward(); },
       &RedDotSources::RankBoardReward},
      {"quests", &AccountRequestHooks::QuestNew,
       [] { return QuestManager::Instance()->UseActivateClearQuest; }, &RedDotSources::QuestClear},
      {"housing", &AccountRequestHooks::HousingNewLike,
       [] { return HousingManager::Instance()->m_newlike; }, &RedDotSources::HousingLikeReddot},
  };
  for (const Case& c : cases) {
    if (!*c.flag || !*c.dot) {
      ADD_FAILURE() << c.content << ": the flag or its dot is not installed";
      continue;
    }
    // Setting and then clearing catches a dot that is stuck at either value.
    for (bool set : {true, false}) {
      (*c.flag)(set);
      EXPECT_EQ(c.held(), set) << c.content;
      EXPECT_EQ((*c.dot)(), set) << c.content;
    }
  }
}

TEST_F(ClientContentServices, TheRewardsReadTheAccountsVipPoints) {
  // The fallback of -1 differs from the expected 0, so a 0 can only come from an installed hook.
  EXPECT_EQ(Hooks::Value(RewardEnvironment::VipPoint, int64_t{-1}), 0);
  AccountManager::Instance()->UpdateVipPoint(25);
  EXPECT_EQ(Hooks::Value(RewardEnvironment::VipPoint, int64_t{-1}), 25);
}

TEST_F(ClientContentServices, TheSceneChangesAndTheAreaButtonAskTheRankedPveManagerForTheBreak) {
  // Seasons are counted from this moment. With seven-day seasons and a 60-minute break, January 8
  // at 00:59 is 59 minutes into the second season's break, while January 1 at 01:01 is a minute
  // past the first one's.
  TimeManager::PveRankingDefaultTime = At(2024, 1, 1, 0, 0);
  struct Case {
    engine::DateTime now;
    bool isBreak;
    double minutesIn;  // of the hour's break, for the area button's notice
  };
  const Case cases[] = {
      {At(2024, 1, 1, 0, 30), true, 30},
      {At(2024, 1, 1, 1, 1), false, 0},
      {At(2024, 1, 8, 0, 59), true, 59},
  };
  ASSERT_TRUE(AreaMainWindow::PveBreakTime);
  for (const Case& c : cases) {
    TimeManager::Instance()->SetBaseTime(c.now);
    EXPECT_EQ(SceneChangeServices::Get().PveRankingIsBreakTime(), c.isBreak) << c.now.to_iso();
    const std::optional<AreaMainWindow::BreakTime> pause = AreaMainWindow::PveBreakTime();
    // An ASSERT, because the lines below read through the optional, which must hold a value
    // exactly when there is a break.
    ASSERT_EQ(pause.has_value(), c.isBreak) << c.now.to_iso();
    if (!pause) continue;
    EXPECT_EQ(pause->length.total_minutes(), 60.0);
    EXPECT_EQ(pause->elapsed.total_minutes(), c.minutesIn) << c.now.to_iso();
  }
  // The start time is a static member and would otherwise outlast this test.
  TimeManager::PveRankingDefaultTime = engine::DateTime();
}

TEST_F(ClientContentServices, TheLobbysTutorialHooksReachTheTutorialManager) {
  auto ui = std::make_shared<boottest::RecordingTutorialUi>();
  TutorialManager::SetUi(ui);
  TutorialManager& tutorials = *TutorialManager::Instance();
  auto mainMenu = std::make_shared<TutorialData>();
  // The index and the priority differ on purpose: the ready check below is asked by priority 5,
  // while the trace must name index 7.
  mainMenu->tutorialIndex = 7;
  mainMenu->tutorialStartType = TutorialStartType::JoinMainMenu;
  mainMenu->priority = 5;
  tutorials.m_tutorialDataList = std::make_unique<std::vector<std::shared_ptr<TutorialData>>>(
      std::vector<std::shared_ptr<TutorialData>>{mainMenu});

  ASSERT_TRUE(LobbySources::MainMenuTutorialReady);
  EXPECT_TRUE(LobbySources::MainMenuTutorialReady(5));
  EXPECT_FALSE(LobbySources::MainMenuTutorialReady(6)) << "no tutorial of that priority";
  ASSERT_TRUE(LobbySources::BeginTutorial);
  // The start type is passed by its name as text, which must select the tutorial whose type is
  // JoinMainMenu.
  LobbySources::BeginTutorial("JoinMainMenu");
  // The trace fixes the order too: the window is asked for before the tutorial begins.
  EXPECT_EQ(ui->trace, (std::vector<std::string>{"window TutorialWindow", "begin 7"}));
  EXPECT_TRUE(tutorials.IsPlaying());

  // The tutorial is ended while its data and its UI are still in place; only then are both taken
  // away.
  tutorials.EndTutorial(false);
  tutorials.m_tutorialDataList.reset();
  TutorialManager::SetUi(nullptr);
}

}  // namespace
