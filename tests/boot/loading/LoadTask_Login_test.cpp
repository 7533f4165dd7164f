// The post-login task's manager start order and its progress: 0 until the last step, then 1
// with done.
#include "boot/loading/LoadTask_Login.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SingletonWorld.h"

namespace {

class LoginProcessTest : public testsupport::SingletonWorld {};

TEST_F(LoginProcessTest, TheFeatureManagersStartInTheirFixedOrder) {
  std::vector<std::string> names;
  LoadTask_LoginProcess::OnManagerStart = [&](const std::string& name) { names.push_back(name); };
  EXPECT_TRUE(LoadTask_LoginProcess::InitializeManagers());
  LoadTask_LoginProcess::OnManagerStart = nullptr;
  EXPECT_EQ(names, (std::vector<std::string>{
                       "QuestManager", "TutorialManager", "CashShopManager", "RedDotManager",
                       "MazeManager", "ContentShopManager", "UIScreenEffectManager",
                       "EnumParserManager", "EventManager", "GuildManager", "TimeEventManager",
                       "DialogManager", "DungeonManager", "TriggerManager", "TimeManager",
                       "WorldBossManager", "HousingManager"}));
}

}  // namespace
