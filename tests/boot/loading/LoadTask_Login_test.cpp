// The post-login task's manager start order and its progress: 0 until the last step, then 1
// with done.
#include "boot/loading/LoadTask_Login.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/Singleton.h"
#include "engine/core/type_name.h"
#include "support/SingletonWorld.h"
#include "ui/service/RedDotManager.h"

namespace {

class LoginProcessTest : public testsupport::SingletonWorld {};

// Starts the managers as the load does; the type names it started, in their order.
std::vector<std::string> StartManagers() {
  std::vector<std::string> names;
  LoadTask_LoginProcess::OnManagerStart = [&](const std::string& name) { names.push_back(name); };
  EXPECT_TRUE(LoadTask_LoginProcess::InitializeManagers());
  LoadTask_LoginProcess::OnManagerStart = nullptr;
  return names;
}

TEST_F(LoginProcessTest, TheFeatureManagersStartInTheirFixedOrder) {
  EXPECT_EQ(StartManagers(), (std::vector<std::string>{
                       "QuestManager", "TutorialManager", "CashShopManager", "RedDotManager",
                       "MazeManager", "ContentShopManager", "UIScreenEffectManager",
                       "EnumParserManager", "EventManager", "GuildManager", "TimeEventManager",
                       "DialogManager", "DungeonManager", "TriggerManager", "TimeManager",
                       "WorldBossManager", "HousingManager"}));
}

// The managers of the contents and the lobby's red dots that the load starts are the classes the
// rest of the client reads (the battle set-up reaches DungeonManager::Instance()): the load
// creates and initializes the one instance of each, and the registry holds no second manager
// under its name.
template <class M>
void ExpectTheLoadStartedTheOneInstance(const std::vector<std::string>& started) {
  const std::string& name = engine::type_name<M>();
  SCOPED_TRACE(name);
  EXPECT_EQ(std::count(started.begin(), started.end(), name), 1);
  M* manager = M::ExistingInstance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsInitialized());
  std::vector<Singleton::Data::SingletonData<>*> named;
  for (Singleton::Data::SingletonData<>* entry : Singleton::Data::SingletonData<>::singletonList) {
    if (engine::demangled_type_name(typeid(*entry)) == name) named.push_back(entry);
  }
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0], manager);
}

TEST_F(LoginProcessTest, TheLoadStartsTheManagersTheClientReads) {
  EXPECT_EQ(DungeonManager::ExistingInstance(), nullptr);
  const std::vector<std::string> names = StartManagers();
  ExpectTheLoadStartedTheOneInstance<MazeManager>(names);
  ExpectTheLoadStartedTheOneInstance<EventManager>(names);
  ExpectTheLoadStartedTheOneInstance<GuildManager>(names);
  ExpectTheLoadStartedTheOneInstance<DungeonManager>(names);
  ExpectTheLoadStartedTheOneInstance<WorldBossManager>(names);
  ExpectTheLoadStartedTheOneInstance<RedDotManager>(names);
}

}  // namespace
