// The switch of a battle simulated without display and the client's answers to the battle
// controller.
#include <gtest/gtest.h>

#include <vector>

#include "battle/InGameServices.h"
#include "boot/ClientInGameServices.h"
#include "boot/GameManager.h"
#include "engine/core/presentation.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "support/SingletonWorld.h"

namespace {

// Checks the switch for a battle without display and the camera answers ClientInGameServices gives
// the battle. One case switches the cameras off and on through GameManager and compares the flag,
// the presentation switch, the service's answer and the raised event; the other uses the service
// before and after a main camera exists. The flag and the presentation switch outlive a case, so
// TearDown resets both.
class BattleSimulationTest : public testsupport::SingletonWorld {
 protected:
  void TearDown() override {
    GameManager::ALL_CAMERA_DISENABLED = false;
    engine::presentation().set_enabled(true);
    SingletonWorld::TearDown();
  }
};

TEST_F(BattleSimulationTest, CamerasOffSetsTheFlagAndThePresentationSwitch) {
  std::vector<bool> raised;
  GameManager::Instance()->OnCemeraSetActive.add([&](bool on) { raised.push_back(on); });
  ClientInGameServices services;

  GameManager::Instance()->SetActiveAllCamerasForBattleSimulation(false, true, true);
  EXPECT_TRUE(GameManager::ALL_CAMERA_DISENABLED);
  EXPECT_FALSE(engine::presentation().enabled());
  EXPECT_TRUE(services.AllCameraDisabled());

  GameManager::Instance()->SetActiveAllCamerasForBattleSimulation(true, false, true);
  EXPECT_FALSE(GameManager::ALL_CAMERA_DISENABLED);
  EXPECT_TRUE(engine::presentation().enabled());
  EXPECT_FALSE(services.AllCameraDisabled());
  // Each switch raises the event once with its first argument: off, then on.
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(BattleSimulationTest, TheBattleReadsAndSetsTheScenesMainCamera) {
  ClientInGameServices services;
  EXPECT_FALSE(services.HasMainCamera());
  // Without a camera the size reads as 0 instead of failing.
  EXPECT_EQ(services.GetMainCameraOrthographicSize(), 0.0f);
  services.SetMainCameraOrthographicSize(3.0f);  // no camera: nothing happens

  engine::SceneObject* o = world().create_object("Main Camera");
  o->set_tag("MainCamera");
  o->transform().set_local_position({1.0f, 2.0f, -10.0f});
  auto* camera = o->add_component<engine::ui::Camera>();
  camera->ortho_size = 6.5f;
  // The service was built before the camera, so it has to look the camera up when asked.
  EXPECT_TRUE(services.HasMainCamera());
  EXPECT_EQ(services.GetMainCameraOrthographicSize(), 6.5f);
  services.SetMainCameraOrthographicSize(4.0f);
  EXPECT_EQ(camera->ortho_size, 4.0f);
  EXPECT_EQ(services.GetMainCameraPosition(), (engine::Vec3{1.0f, 2.0f, -10.0f}));
}

}  // namespace
