// The world boss screens' start-up installs: the return from a world boss battle reopens the boss
// screen rather than logging it, and the manager's open hooks reach the screen and the missions.

#include <gtest/gtest.h>

#include <functional>

#include "account/AccountRequestHooks.h"
#include "boot/ClientServicesWorld.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/worldboss/WorldBossManager.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/worldboss/WorldBossMissionPopup.h"
#include "screens/worldboss/WorldBossPopup.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

using ClientWorldBossServices = boottest::ClientServicesWorld;

TEST_F(ClientWorldBossServices, TheReturnFromABossBattleReopensTheBossScreen) {
  const auto installed = WorldBossHooks::IsUnlockContent.function();
  WorldBossHooks::IsUnlockContent = [](ContentType type) { return type == ContentType::WorldBoss; };
  // A day the boss is out.
  WorldBossManager::Instance()->m_bossData.Compute(
      *engine::DateTime::from_fields(2021, 11, 2, 0, 0, 0));
  SceneChangeServices::OpenedLog.clear();
  SceneChangeServices::Get().Open("WorldBossPopup::InitPopup");
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<WorldBossPopup>());
  EXPECT_TRUE(SceneChangeServices::OpenedLog.empty()) << "the line is handled";

  // The account news names the bosses whose missions have a reward waiting; the shown boss's
  // lights the mission button's badge at the re-check that follows the news, and goes out with
  // the next news without it.
  auto* boss = GuiManager::Instance()->Find<WorldBossPopup>();
  ASSERT_NE(boss, nullptr);
  const auto missionBadge = [boss] { return boss->m_reddot && boss->m_reddot->IsDotShown(); };
  EXPECT_FALSE(missionBadge());
  ASSERT_TRUE(AccountRequestHooks::WorldBossMissionReddot);
  const int32_t shown = WorldBossManager::Instance()->GetCurrBossIndex();
  AccountRequestHooks::WorldBossMissionReddot(MakeSharedList<int32_t>({shown + 1}));
  RedDotManager::AllRefresh();
  EXPECT_FALSE(missionBadge()) << "another boss's missions";
  AccountRequestHooks::WorldBossMissionReddot(MakeSharedList<int32_t>({shown}));
  RedDotManager::AllRefresh();
  EXPECT_TRUE(missionBadge());
  AccountRequestHooks::WorldBossMissionReddot(nullptr);
  RedDotManager::AllRefresh();
  EXPECT_FALSE(missionBadge());

  ASSERT_TRUE(WorldBossHooks::OpenMissionPopup);
  WorldBossHooks::OpenMissionPopup(5);
  auto* missions = GuiManager::Instance()->Find<WorldBossMissionPopup>();
  ASSERT_NE(missions, nullptr);
  EXPECT_EQ(missions->m_bossIndex, 5);
  ASSERT_TRUE(WorldBossHooks::OpenBossPopup);

  WorldBossHooks::IsUnlockContent = installed;
  GuiManager::Instance()->HideGuiBaseAll(true);
  SceneChangeServices::Reset();
}

}  // namespace
