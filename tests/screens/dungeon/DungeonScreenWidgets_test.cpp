// The dungeon screen's small widgets: the bomb counter's shake by the steps left and its
// showing, and the touch surface's taps, drags and disabled state on game time.

#include <gtest/gtest.h>

#include <vector>

#include "DungeonWalkFixture.h"
#include "screens/dungeon/DungeonBombUI.h"
#include "screens/dungeon/DungeonButton.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "ui/popups/PopupTemplates.h"

namespace dungeontest {
namespace {

TEST(DungeonBombShake, TheShakeGrowsFasterAndWiderAsTheStepsRunOut) {
  struct Case {
    int32_t count;
    float time, min1, max1;
  };
  for (const Case& c : {Case{15, 0.2f, 0, 0}, Case{10, 0.2f, 0, 0}, Case{9, 0.185f, 1, 1.5f},
                        Case{1, 0.065f, 9, 13.5f}}) {
    const DungeonBombUI::Shake first = DungeonBombUI::GetShake(c.count, false);
    const DungeonBombUI::Shake second = DungeonBombUI::GetShake(c.count, true);
    EXPECT_FLOAT_EQ(first.time, c.time) << c.count;
    EXPECT_FLOAT_EQ(second.time, c.time) << c.count;
    EXPECT_FLOAT_EQ(first.minAngle, c.min1) << c.count;
    EXPECT_FLOAT_EQ(first.maxAngle, c.max1) << c.count;
    EXPECT_FLOAT_EQ(second.minAngle, -c.max1) << c.count;
    EXPECT_FLOAT_EQ(second.maxAngle, -c.min1) << c.count;
  }
}

TEST(DungeonTouchTap, AClickIsATapOnlySoonAfterThePress) {
  struct Case {
    float held;
    bool dragged, tap;
  };
  for (const Case& c : {Case{0.1f, true, true}, Case{0.2f, true, false}, Case{0.2f, false, true},
                        Case{0.25f, false, true}, Case{0.3f, false, false}})
    EXPECT_EQ(DungeonButton::IsTap(c.held, c.dragged), c.tap) << c.held << " " << c.dragged;
}

class DungeonWidgetsTest : public DungeonWalkTest {};

TEST_F(DungeonWidgetsTest, TheBombCounterShowsTheStepsLeftAndHidesWithoutABomb) {
  Build();
  engine::SceneObject* root = world().create_object("Bomb");
  auto* bomb = root->add_component<DungeonBombUI>();
  engine::SceneObject* parent = world().create_object("Parent", root);
  bomb->m_parent = parent->add_component<engine::ui::CanvasGroup>();
  bomb->m_bg = world().create_object("Bg", parent);
  bomb->m_countText = PopupTemplates::Label(*parent, "Count", {0, 0}, {100, 50});
  bomb->InitUI();
  EXPECT_FALSE(parent->active_self());  // no bomb runs
  dungeon().SetBombCount(3);
  EXPECT_TRUE(parent->active_self());
  EXPECT_EQ(bomb->m_countText->GetText(), "3");
  EXPECT_TRUE(bomb->m_bombEffectCoroutine);
  world().run_seconds(0.5);
  const float angle = bomb->m_bg->transform().local_euler_angles().z;
  EXPECT_NE(angle, 0.0f);
  EXPECT_LE(std::abs(angle), 1.5f * 7 * 1.2f);  // out-back overshoots a little
  dungeon().ClientMoveByBomb();
  EXPECT_EQ(bomb->m_countText->GetText(), "2");
  dungeon().SetBombCount(0);
  EXPECT_FALSE(parent->active_self());
  // Hiding the counter does not stop the shake; disabling the widget does.
  EXPECT_TRUE(bomb->m_bombEffectCoroutine);
  bomb->FadeOut(0.6f);
  EXPECT_TRUE(parent->active_self());
  world().run_seconds(0.7);
  EXPECT_FLOAT_EQ(bomb->m_parent->alpha, 0.0f);
  root->set_active(false);
  EXPECT_FALSE(bomb->m_bombEffectCoroutine);
}

TEST_F(DungeonWidgetsTest, TheTouchSurfaceTapsAtThePressAndDragsTheMap) {
  Build();
  engine::SceneObject* screenObject = world().create_object("Screen");
  auto* screen = screenObject->add_component<DungeonMainPopup>();
  screen->m_dungeonMap = map;
  auto* button = world().create_object("Touch")->add_component<DungeonButton>();
  button->m_dungeonMainPopup = screen;
  int actions = 0;
  button->AddEvent([&] { ++actions; });
  engine::Vec3 camera = map->m_camera->transform().local_position();
  // A drag moves the map by the pointer's travel.
  button->on_pointer_down({100, 100});
  button->on_drag({{110, 100}, {10, 0}, {100, 100}, true});
  const engine::Vec3 dragged = map->m_camera->transform().local_position();
  EXPECT_NE(dragged.x, camera.x);
  // A click within the time is a tap; without a scene camera the map refuses it, so only the
  // button's own action is seen here.
  world().run_seconds(0.1);
  button->on_pointer_click({300, 300});
  EXPECT_EQ(actions, 1);
  // A disabled surface ignores all.
  button->SetEnabled(false);
  button->on_pointer_down({0, 0});
  button->on_drag({{50, 0}, {50, 0}, {0, 0}, true});
  button->on_pointer_click({50, 0});
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(map->m_camera->transform().local_position(), dragged);
  EXPECT_EQ(button->m_downPosition, (engine::ui::Vec2{100, 100}));
}

}  // namespace
}  // namespace dungeontest
