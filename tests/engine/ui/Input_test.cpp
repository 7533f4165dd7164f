// The keys and the on-screen keyboard as the frames see them: a simulated key goes down in the
// next frame and up in the one after, and a keyboard's done status lasts one frame; a world's
// queued input stays its own.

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

// A world that ends with a back key, a tap or a held key queued for its next frame leaves none
// of them to the next world, whose frame numbers start again and reach that frame later.
TEST(InputKeys, WhatAnEndedWorldQueuedIsNotTheNextWorlds) {
  constexpr int kFrames = 5;
  {
    World ended;
    InputSim::reset();
    for (int k = 0; k < kFrames; ++k) ended.tick();
    InputSim::back();
    InputSim::tap({10, 20});
    InputSim::key(Key::Return);
  }
  World next;
  for (int k = 0; k <= kFrames + 2; ++k) {
    next.tick();
    EXPECT_FALSE(Input::back_pressed()) << next.time().frame_count();
    EXPECT_FALSE(Input::pointer_down() || Input::pointer_held() || Input::pointer_up())
        << next.time().frame_count();
    EXPECT_FALSE(Input::key_down(Key::Return) || Input::key(Key::Return))
        << next.time().frame_count();
  }
  // The new world's own input counts as before.
  InputSim::back();
  next.tick();
  EXPECT_TRUE(Input::back_pressed());
  InputSim::reset();
}

}  // namespace
}  // namespace engine::ui
