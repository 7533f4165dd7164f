// The keys and the on-screen keyboard as the frames see them: a simulated key goes down in the
// next frame and up in the one after, and a keyboard's done status lasts one frame.

#include "engine/ui/input.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine::ui {
namespace {

struct FrameKeys {
  bool down, held, up;
  bool operator==(const FrameKeys&) const = default;
};

TEST(InputKeys, AKeyIsDownHeldAndUpInTheFramesAfterItsSimulation) {
  World world;
  InputSim::reset();
  InputSim::key(Key::Return);
  const FrameKeys expected[] = {{true, true, false}, {false, false, true}, {false, false, false}};
  for (const FrameKeys& e : expected) {
    world.tick();
    const FrameKeys got{Input::key_down(Key::Return), Input::key(Key::Return),
                        Input::key_up(Key::Return)};
    EXPECT_EQ(got, e) << world.time().frame_count();
    EXPECT_FALSE(Input::key_down(Key::KeypadEnter)) << "other keys stay up";
  }
  InputSim::reset();
}

TEST(InputKeys, TheOnScreenKeyboardReportsDoneForOneFrame) {
  World world;
  InputSim::reset();
  world.tick();
  EXPECT_EQ(Input::touch_keyboard(), nullptr) << "no keyboard is open headless";
  InputSim::keyboard_done("hello");
  world.tick();
  const TouchKeyboard* keyboard = Input::touch_keyboard();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(keyboard->status, KeyboardStatus::Done);
  EXPECT_EQ(keyboard->text, "hello");
  world.tick();
  EXPECT_EQ(Input::touch_keyboard(), nullptr);
  InputSim::reset();
}

}  // namespace
}  // namespace engine::ui
