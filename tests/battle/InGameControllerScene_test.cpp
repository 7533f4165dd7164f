// The controller's hold on the battle scene's own objects, the statistics slots, the kill cut-scene
// queue and the start of the tween library.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleSceneManager.h"
#include "battle/setup/BattleSystemInit.h"
#include "engine/tween/tween.h"

namespace controllerscenetest {

using Battle::BattleGraphType;
using Battle::GameModeType;

// Shared log of the Start calls, in call order. It lives at namespace scope and so outlasts each
// test, which is why SetUp empties it.
std::vector<std::string> started;

// Writes to the log in place of the base class's Start, so the tests see only that the call came
// and when.
class RecordingSceneManager : public BattleSceneManager {
 public:
  void Start() override { started.push_back("scene manager"); }
};
class RecordingSystemInit : public BattleSystemInit {
 public:
  void Start() override { started.push_back("system init"); }
};

class ControllerScene : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    started.clear();
  }
};

// Checks which of the registered scripts the controller starts, and in what order, as scripts are
// registered, destroyed and released.
TEST_F(ControllerScene, LocalScriptsStartManagerFirstAndOnlyWhilePresent) {
  auto* manager =
      world().create_object("BattleSceneManager")->add_component<RecordingSceneManager>();
  auto* init = world().create_object("BattleSystemInit")->add_component<RecordingSystemInit>();
  world().tick();  // their own start
  // The tick above already logged one Start per component. Without this clear those entries would
  // pass for calls made by the controller.
  started.clear();
  Controller().StartBattleSceneLocalScripts();  // none registered
  EXPECT_TRUE(started.empty());
  // Registered in the reverse of the expected start order, so "scene manager" coming first cannot
  // be a result of registration order.
  Controller().SetBattleSystemInit(init);
  Controller().SetBattleSceneManager(manager);
  Controller().StartBattleSceneLocalScripts();
  EXPECT_EQ(started, (std::vector<std::string>{"scene manager", "system init"}));
  // The controller is not told of the destruction. Its reference has to notice that the object is
  // gone and skip it, while the other script still starts.
  engine::destroy(&manager->object());
  world().tick();
  started.clear();
  Controller().StartBattleSceneLocalScripts();
  EXPECT_EQ(started, (std::vector<std::string>{"system init"}));
  // The init component is still alive here, so an empty log shows that the controller dropped its
  // references and not that the object vanished.
  Controller().SetNullBattleSceneLocalScripts();
  started.clear();
  Controller().StartBattleSceneLocalScripts();
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(Controller().CurrentBattleSystemInit.present());
}

TEST_F(ControllerScene, StatisticsAddByKindInTheirSlot) {
  Controller().Init(false, false, 3);  // ten slots
  std::vector<std::string> raised;
  Controller().OnAddBattleGraph.add([&](BattleGraphType t, int32_t p) {
    raised.push_back(engine::enum_name(t) + " " + std::to_string(p));
  });
  struct Case {
    BattleGraphType type;
    int32_t position;
    float value;
  };
  // Positions -1 and 10 lie just outside slots 0 to 9 and must change nothing. The other values
  // are exact in binary, so sums such as 10.5 + 2.0 = 12.5 can be compared with EXPECT_EQ. The
  // exception is 1.9, which is cut to 1 kill.
  const Case cases[] = {{BattleGraphType::DAMAGE, 0, 10.5f}, {BattleGraphType::DAMAGE, 0, 2.0f},
                        {BattleGraphType::HEAL, 9, 3.25f},   {BattleGraphType::HIT, 1, 7.0f},
                        {BattleGraphType::KILL, 1, 1.9f},    {BattleGraphType::NONE, 2, 5.0f},
                        {BattleGraphType::DAMAGE, -1, 5.0f}, {BattleGraphType::DAMAGE, 10, 5.0f}};
  for (const Case& c : cases) Controller().AddBattleGraphValue(c.type, c.position, c.value);
  const auto& slots = Controller().m_lisGraphValue;
  EXPECT_EQ(slots[0]->TotalDamage, 12.5);
  EXPECT_EQ(slots[9]->TotalHeal, 3.25);
  EXPECT_EQ(slots[1]->TotalHit, 7.0);
  EXPECT_EQ(slots[1]->Kills, 1);  // truncated
  EXPECT_EQ(slots[2]->TotalDamage + slots[2]->TotalHeal + slots[2]->TotalHit, 0.0);
  // Six of the eight calls raise the event. NONE does so although it adds to no total; the two
  // positions out of range stay silent.
  EXPECT_EQ(raised, (std::vector<std::string>{"DAMAGE 0", "DAMAGE 0", "HEAL 9", "HIT 1", "KILL 1",
                                              "NONE 2"}));

  // Slot 0 held 12.5 before this Init, so the 0.0 below also shows that Init starts the totals
  // afresh.
  Controller().Init(false, true, 3);  // the idle battle keeps no statistics
  Controller().AddBattleGraphValue(BattleGraphType::DAMAGE, 0, 1.0f);
  EXPECT_EQ(Controller().m_lisGraphValue[0]->TotalDamage, 0.0);
}

TEST_F(ControllerScene, KillCutscenesQueueWithDisplayAndEmptyAtTheGuildWarStart) {
  Stage().CurrentGameMode = GameModeType::GUILD_WAR;
  Controller().Init(false, false, 3);
  Controller().SetKillCutscene(1, 2, true, 2);
  // With all cameras disabled the request is dropped, not stored for later, so only the first call
  // is left in the queue.
  services.allCameraDisabled = true;
  Controller().SetKillCutscene(3, 4, false, 3);
  services.allCameraDisabled = false;
  ASSERT_EQ(Controller().m_lisKillCutscene.size(), 1u);
  EXPECT_EQ(Controller().m_lisKillCutscene[0].deathUnitSkinID, 2);
  // A second Init in the same mode must not carry over the entry queued in the battle before.
  Controller().Init(false, false, 3);
  EXPECT_TRUE(Controller().m_lisKillCutscene.empty());
}

TEST_F(ControllerScene, EveryBattleStartsTheTweenLibrary) {
  // Set to a different ease first, so that OutQuad can only come from the Init below.
  engine::tween::settings().default_ease = engine::tween::Ease::Linear;
  Controller().Init(false, false, 3);
  EXPECT_EQ(engine::tween::settings().default_ease, engine::tween::Ease::OutQuad);
  size_t runners = 0;
  for (engine::SceneObject* root : world().root_objects(world().persistent_scene()))
    if (root->name() == "[Tweens]") ++runners;
  EXPECT_EQ(runners, 1u);
}

}  // namespace controllerscenetest
