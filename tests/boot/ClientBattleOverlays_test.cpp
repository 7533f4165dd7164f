// The battle scene as start-up registers it carries the screen overlays: a touch plays its
// effect, an operator notice arriving mid-battle shows, and a player's lucky-draw notice arriving
// then scrolls by hidden and is used up there rather than later in the lobby.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/ClientServicesWorld.h"
#include "boot/Scenes.h"
#include "engine/core/signal.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DefineScene.h"
#include "ui/widgets/ScreenOverlays.h"

namespace {

namespace drv = engine::ui::driver;

class ClientBattleOverlays : public boottest::ClientServicesWorld {
 protected:
  void TearDown() override {
    WorldNoticeWindow::ClearNotice();
    ClientServicesWorld::TearDown();
  }
  static bool BarShown() { return drv::visible("ScreenOverlay/WorldNotice/Bar"); }
};

TEST_F(ClientBattleOverlays, TouchesPlayOperatorNoticesShowAndLuckyDrawsScrollByHidden) {
  Scenes::RegisterLobby(world().scene_registry());
  world().load_scene(std::string(DefineScene::BATTLE_SCENE));
  world().tick();
  ASSERT_EQ(world().active_scene()->name(), DefineScene::BATTLE_SCENE);
  ASSERT_NE(engine::find_object_of_type<WorldNoticeWindow>(), nullptr);

  std::vector<engine::Vec3> touches;
  const engine::ScopedConnection onTouch = TouchEffectWindow::OnTouchWorldPositionEvent.add_scoped(
      [&](engine::Vec3 p) { touches.push_back(p); });
  engine::ui::InputSim::tap({300, 400});
  world().tick();
  world().tick();
  EXPECT_EQ(touches.size(), 1u) << "a touch in battle plays the effect";

  WorldNoticeWindow::InitLuckyDrawNotice("Bob", "FFAA00", "S", "Hero");
  world().run_seconds(0.5);
  EXPECT_FALSE(BarShown()) << "a player's notice does not show in battle";
  // It scrolls on hidden and, past the strip, is gone: nothing is left to scroll in the lobby.
  world().run_seconds(15.0);
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(WorldNoticeWindow::qUserNoticeList.empty());

  WorldNoticeWindow::InitAdminNotice("maintenance");
  world().run_seconds(0.2);
  EXPECT_TRUE(BarShown()) << "an operator notice shows in battle";
  EXPECT_EQ(drv::text_of("ScreenOverlay/WorldNotice/Bar/Mask/Text"), "maintenance");
}

}  // namespace
