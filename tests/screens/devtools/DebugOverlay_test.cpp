// The debug overlay's label per mode (records newest first up to the line count, the frame time,
// the memory figures), its backdrop, and the scene log's timed lines.
#include <gtest/gtest.h>

#include <string>

#include "core/Debug.h"
#include "engine/base/device_clock.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text.h"
#include "screens/devtools/DebugDisplay.h"
#include "screens/devtools/LogScript.h"
#include "support/SingletonWorld.h"

namespace {

using DT = Debug::DebugType;
using engine::DateTime;

// Draws the debug overlay by hand and reads back the label it leaves in the immediate GUI, one
// debug mode at a time, then checks the scene log's text separately. Debug's mode, line count and
// records, the GUI's label list and the device clock are shared by the whole process, so the
// fixture resets them around each test. A test logs through LogAt, sets the mode, then calls Draw.
// The backdrop starts inactive, so finding it active shows that a draw switched it on.
class DebugOverlayTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    engine::log::set_echo(false);
    Debug::ResetForTests();
    engine::ImmediateGui::clear();
    display = DebugDisplay::Instance();
    display->isEnable = true;
    back = world().create_object("Backdrop");
    back->set_active(false);
    display->m_Background = back;
  }
  void TearDown() override {
    Debug::ResetForTests();
    engine::ImmediateGui::clear();
    engine::DeviceClock::use_system();
    SingletonWorld::TearDown();
    engine::log::set_echo(true);
  }
  // The clock stays at the given time after the call, so a later record logged directly carries
  // the same stamp, as "warned" does with 23:59:59.
  void LogAt(int h, int m, int s, const std::string& text) {
    engine::DeviceClock::set_local_now(*DateTime::from_fields(2026, 1, 2, h, m, s));
    Debug::Log(text);
  }
  // The label the interface pass draws, or none.
  const engine::ImmediateGui::Label* Draw() {
    // Clearing first makes an empty list mean that this pass drew nothing. The returned pointer
    // refers to the GUI's own list, so it must not be used after the next Draw.
    engine::ImmediateGui::clear();
    display->OnGUI();
    const auto& labels = engine::ImmediateGui::labels();
    return labels.empty() ? nullptr : &labels.back();
  }

  DebugDisplay* display = nullptr;
  engine::SceneObject* back = nullptr;
};

TEST_F(DebugOverlayTest, RecordModesShowTheNewestRecordsUpToTheLineCount) {
  LogAt(9, 5, 3, "first");
  LogAt(10, 0, 0, "second");
  LogAt(23, 59, 59, "third");
  Debug::LogWarning("warned");
  struct Case {
    DT mode;
    int lines;
    const char* text;
  };
  // Hours, minutes and seconds are not padded: 9:05:03 reads "9:5:3". Each mode lists its own
  // records only, and with a count of 0 or no records the heading still appears over the backdrop.
  const Case cases[] = {
      {DT::Normal, 10, "Debug Mode : Normal\n[23:59:59] third\n[10:0:0] second\n[9:5:3] first"},
      {DT::Normal, 1, "Debug Mode : Normal\n[23:59:59] third"},
      {DT::Normal, 0, "Debug Mode : Normal"},
      {DT::Warning, 10, "Debug Mode : Warning\n[23:59:59] warned"},
      {DT::Error, 10, "Debug Mode : Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Debug::CurrentDebugType = c.mode;
    Debug::DebugModeMaxTextLine = c.lines;
    const engine::ImmediateGui::Label* label = Draw();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, c.text);
    EXPECT_TRUE(back->active_self());
    EXPECT_EQ(label->style.text_color, c.mode == DT::Normal    ? DebugDisplay::COLOR_NORMAL
                                       : c.mode == DT::Warning ? DebugDisplay::COLOR_WARNING
                                                               : DebugDisplay::COLOR_ERROR);
  }
}

TEST_F(DebugOverlayTest, FrameAndMemoryModesHideTheBackdropAndShowTheirFigures) {
  const engine::ImmediateGui::Label* label = nullptr;
  // Normal mode switches the backdrop on first; otherwise the later inactive checks would pass
  // without the overlay hiding anything.
  Debug::CurrentDebugType = DT::Normal;
  ASSERT_NE(Draw(), nullptr);
  ASSERT_TRUE(back->active_self());

  // The smoothed time moves a tenth of the way each frame: 0 → 0.016 → 0.0304.
  Debug::CurrentDebugType = DT::Frame;
  display->deltaTime = 0.0f;
  display->UpdateFrameTime(0.16f);
  display->UpdateFrameTime(0.16f);
  EXPECT_FLOAT_EQ(display->deltaTime, 0.0304f);
  label = Draw();
  ASSERT_NE(label, nullptr);
  // 0.0304 s is 30.40 ms, and 1 / 0.0304 gives 32.9 frames per second.
  EXPECT_EQ(label->text, "30.40 ms (32.9 fps)");
  EXPECT_EQ(label->style.text_color, DebugDisplay::COLOR_FRAME);
  EXPECT_FALSE(back->active_self());

  // Megabytes are cut, not rounded: one byte short of 6 MB shows as 5mb, one byte over as 6mb.
  EXPECT_EQ(DebugDisplay::MemoryText({5 * 1048576 + 1048575, 12 * 1048576, 6 * 1048576 + 1}),
            "할당메모리 : 5mb\n예약메모리 : 12mb\n미사용메모리 : 6mb");
  Debug::CurrentDebugType = DT::Memory;
  label = Draw();
  ASSERT_NE(label, nullptr);
  // Copied because the next Draw clears the labels, and End mode is compared with this text below.
  // The live figures vary, so just the fixed wording is checked.
  const std::string memory = label->text;
  EXPECT_EQ(memory.rfind("할당메모리 : ", 0), 0u) << memory;
  EXPECT_NE(memory.find("mb\n예약메모리 : "), std::string::npos) << memory;
  EXPECT_EQ(label->style.text_color, DebugDisplay::COLOR_MEMORY);
  EXPECT_FALSE(back->active_self());

  // End keeps the previous text in white; the font follows the screen's height.
  Debug::CurrentDebugType = DT::End;
  label = Draw();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, memory);
  EXPECT_EQ(label->style.text_color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(label->style.font_size, static_cast<int>(display->h * 0.02f));
  EXPECT_EQ(label->rect.width, static_cast<float>(display->w));
  EXPECT_TRUE(back->active_self());

  // The process's own figures.
  const DebugDisplay::MemoryFigures own = DebugDisplay::ProcessMemory();
  EXPECT_GT(own.allocated, 0);
  EXPECT_EQ(own.unusedReserved, own.reserved - own.allocated);
}

TEST_F(DebugOverlayTest, NoneOrTheOverlayOffDrawsNothingAndLeavesTheBackdrop) {
  LogAt(1, 2, 3, "x");
  Debug::CurrentDebugType = DT::Normal;
  ASSERT_NE(Draw(), nullptr);
  Debug::CurrentDebugType = DT::None;
  EXPECT_EQ(Draw(), nullptr);
  EXPECT_TRUE(back->active_self());
  // Memory mode hides the backdrop when it draws, so a backdrop still active here shows that a
  // disabled overlay stops before touching it.
  Debug::CurrentDebugType = DT::Memory;
  display->isEnable = false;
  EXPECT_EQ(Draw(), nullptr);
  EXPECT_TRUE(back->active_self());
}

TEST_F(DebugOverlayTest, TheSceneLogAppendsTimedLinesOnTheTwelveHourClock) {
  engine::SceneObject* scroll = world().create_object("ScrollLog");
  engine::SceneObject* view = world().create_object("LogView", scroll);
  view->add_component<engine::ui::Text>();
  engine::SceneObject* holder = world().create_object("Log");
  auto* log = holder->add_component<LogScript>();
  // Both objects are assigned before the first tick, after which logText must be set.
  log->scrollLog = scroll;
  log->logView = view;
  world().tick();
  ASSERT_NE(log->logText.get(), nullptr);
  EXPECT_TRUE(log->isShowing);

  struct Case {
    int h, m, s;
    const char* tag;
    const char* message;
    const char* line;
  };
  // Here fields are padded to two digits: 14 becomes 02, while hours 0 and 12 both read 12. An
  // empty tag drops its brackets and colon.
  const Case cases[] = {{14, 7, 9, "A", "b", "\n[02:07:09]::[A]: b"},
                        {0, 0, 1, "", "plain", "\n[12:00:01]::plain"},
                        {12, 30, 0, "", "noon", "\n[12:30:00]::noon"}};
  std::string expected;
  for (const Case& c : cases) {
    engine::DeviceClock::set_local_now(*DateTime::from_fields(2026, 1, 2, c.h, c.m, c.s));
    log->Log(c.tag, c.message);
    // The expected text grows with each case, so a line that replaced the earlier ones would fail.
    expected += c.line;
    EXPECT_EQ(log->logText->text(), expected);
  }
  log->AddEnter();
  EXPECT_EQ(log->logText->text(), expected + "\n");
  log->ClearLog();
  EXPECT_EQ(log->logText->text(), "");
  log->ShowHideLog();
  EXPECT_FALSE(log->isShowing);
  EXPECT_FALSE(scroll->active_self());
}

}  // namespace
