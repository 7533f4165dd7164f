/*
 * Checks the static Debug functions, which pass a message to the engine log and, when it comes
 * without a context, also record it in a list for its severity. Lists, current mode, log and
 * device clock are shared by the whole process, so the fixture resets them around a test and fixes
 * the clock. Further tests cover the bound on the lists, the refusal of secret values at compile
 * time, and the lines and breaks handed to the engine's debug drawing.
 */
#include "core/Debug.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/device_clock.h"
#include "engine/base/log.h"
#include "engine/ui/immediate_gui.h"

namespace {

using DT = Debug::DebugType;

class DebugFacade : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::ResetForTests();
    engine::log::clear_recent();
    engine::log::set_echo(false);
    // Records take their time from this clock, so the hour 9 and second 3 can be compared exactly.
    engine::DeviceClock::set_local_now(*engine::DateTime::from_fields(2026, 3, 4, 9, 5, 3));
  }
  void TearDown() override {
    Debug::ResetForTests();
    engine::log::set_echo(true);
    engine::DeviceClock::use_system();
  }
};

// Each severity writes its engine log level and records into its own list only; the context
// forms write the log and record nothing.
TEST_F(DebugFacade, EachSeverityLogsAndRecordsInItsOwnList) {
  struct Case {
    // The pointer type selects the overload with one argument; the context forms share the same
    // names.
    void (*log)(std::string_view);
    DT list;
    engine::log::Level level;
  };
  const Case cases[] = {{&Debug::Log, DT::Normal, engine::log::Level::Info},
                        {&Debug::LogWarning, DT::Warning, engine::log::Level::Warning},
                        {&Debug::LogError, DT::Error, engine::log::Level::Error}};
  for (const Case& c : cases) {
    Debug::ResetForTests();
    engine::log::clear_recent();
    c.log("hello");
    ASSERT_EQ(engine::log::recent().size(), 1u);
    EXPECT_EQ(engine::log::recent().back().level, c.level);
    EXPECT_EQ(engine::log::recent().back().text, "hello");
    for (DT t : {DT::Normal, DT::Warning, DT::Error}) {
      const Debug::DebugInfoList* list = Debug::GetDebugInfoList(t);
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->size(), t == c.list ? 1u : 0u) << static_cast<int>(t);
    }
    const Debug::DebugInfo& info = Debug::GetDebugInfoList(c.list)->front();
    EXPECT_EQ(info.text, "hello");
    EXPECT_EQ(info.time.hour(), 9);
    EXPECT_EQ(info.time.second(), 3);
  }

  Debug::ResetForTests();
  engine::log::clear_recent();
  Debug::Log("a", "ctx");
  Debug::LogWarning("b", "ctx");
  Debug::LogError("c", "ctx");
  // One of the three context lines depends on IsEnable, so 3 or 2 are written; the warning has to
  // be there either way.
  EXPECT_EQ(engine::log::recent().size(), Debug::IsEnable() ? 3u : 2u);
  EXPECT_TRUE(engine::log::recent_contains("ctx: b"));
  for (DT t : {DT::Normal, DT::Warning, DT::Error})
    EXPECT_TRUE(Debug::GetDebugInfoList(t)->empty());
}

TEST_F(DebugFacade, ModesWithoutAListHaveNoneAndCleaningThemDoesNothing) {
  Debug::Log("kept");
  for (DT t : {DT::None, DT::Frame, DT::Memory, DT::End}) {
    Debug::CurrentDebugType = t;
    EXPECT_EQ(Debug::GetCurrentDebugInfoList(), nullptr) << static_cast<int>(t);
    Debug::CleanDebugList(t);
  }
  Debug::CurrentDebugType = DT::Normal;
  ASSERT_NE(Debug::GetCurrentDebugInfoList(), nullptr);
  // The record made before the loop survived cleaning the four modes that have no list.
  EXPECT_EQ(Debug::GetCurrentDebugInfoList()->size(), 1u);
  Debug::LogWarning("w");
  Debug::CleanDebugList(DT::Normal);
  EXPECT_TRUE(Debug::GetDebugInfoList(DT::Normal)->empty());
  EXPECT_EQ(Debug::GetDebugInfoList(DT::Warning)->size(), 1u);
}

// The lists live for the whole run: each keeps its newest records, the oldest dropped.
TEST_F(DebugFacade, RecordListsAreBounded) {
  // Writes three more than the limit, so records 0, 1 and 2 drop off the front and "3" becomes the
  // oldest.
  for (size_t i = 0; i < Debug::kMaxRecords + 3; ++i) Debug::LogError(std::to_string(i));
  const Debug::DebugInfoList& list = *Debug::GetDebugInfoList(DT::Error);
  ASSERT_EQ(list.size(), Debug::kMaxRecords);
  EXPECT_EQ(list.front().text, "3");
  EXPECT_EQ(list.back().text, std::to_string(Debug::kMaxRecords + 2));
}

// A token or a guest id never reaches a record: the facade refuses secrets at compile time.
template <class T>
concept Recordable = requires(const T& v) {
  // The concept holds only if all three calls compile; a refused argument type makes it false and
  // does not break the build.
  Debug::Log(v);
  Debug::LogWarning(v);
  Debug::LogError(v);
};
template <class T>
concept RecordableWithContext = requires(const T& v) {
  Debug::LogError(v, "ctx");
};

TEST_F(DebugFacade, SecretsDoNotCompileIntoTheFacade) {
  // The positive check matters: without it, a concept that failed for every type would pass the
  // next line too.
  static_assert(Recordable<std::string> && RecordableWithContext<std::string>);
  static_assert(!Recordable<engine::Secret> && !RecordableWithContext<engine::Secret>);
}

TEST_F(DebugFacade, LinesAndBreaksAreRecorded) {
  // The fixture does not reset the drawing state, so the test clears it before and after.
  engine::DebugDraw::clear();
  Debug::DrawLine({0, 0, 0}, {1, 2, 3}, {1, 0, 0, 1}, 2.0f, false);
  Debug::Break();
  ASSERT_EQ(engine::DebugDraw::lines().size(), 1u);
  EXPECT_EQ(engine::DebugDraw::lines()[0].end, (engine::Vec3{1, 2, 3}));
  EXPECT_FALSE(engine::DebugDraw::lines()[0].depth_test);
  EXPECT_EQ(engine::DebugDraw::pauses(), 1);
  engine::DebugDraw::clear();
}

}  // namespace
