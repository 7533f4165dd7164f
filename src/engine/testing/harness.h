#pragma once
// A test fixture for anything built on the world: a fresh engine::World per test on a manual
// clock (1/60 s per frame unless the test changes the step), a Trace that components write their
// hook calls to, and a teardown that destroys the world so nothing outlives its test.
//
//   class MyTest : public engine::testing::Harness {};
//   TEST_F(MyTest, StartsNextFrame) {
//     auto* a = world().create_object("a")->add_component<engine::testing::Recorder>(trace(), "A");
//     world().tick();
//     EXPECT_EQ(trace().take(), (std::vector<std::string>{"A.on_create", ...}));
//   }
//
// Header-only: this folder is compiled into the engine library, which does not link GoogleTest.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine::testing {

// Calls recorded in order, as short strings ("A.on_enable").
class Trace {
 public:
  void add(std::string event) { events_.push_back(std::move(event)); }
  const std::vector<std::string>& events() const { return events_; }
  // The events so far, leaving the trace empty: lets a test check one step at a time.
  std::vector<std::string> take() { return std::exchange(events_, {}); }
  void clear() { events_.clear(); }
  bool contains(const std::string& event) const {
    return std::find(events_.begin(), events_.end(), event) != events_.end();
  }
  int count(const std::string& event) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), event));
  }
  // Position of the first occurrence, or -1.
  int index_of(const std::string& event) const {
    auto it = std::find(events_.begin(), events_.end(), event);
    return it == events_.end() ? -1 : static_cast<int>(it - events_.begin());
  }

 private:
  std::vector<std::string> events_;
};

// A component that writes every lifecycle hook to a trace as "<label>.<hook>". Derive from it
// to add behaviour; call the base hook to keep the record.
class Recorder : public Component {
 public:
  Recorder(Trace& trace, std::string label) : trace_(&trace), label_(std::move(label)) {}

  const std::string& label() const { return label_; }
  Trace& trace() const { return *trace_; }

  // Hooks are protected on Component; these let a test drive a recorder's hooks directly.
  void record(const char* what) const { trace_->add(label_ + "." + what); }

 protected:
  void on_create() override { record("on_create"); }
  void on_enable() override { record("on_enable"); }
  void on_start() override { record("on_start"); }
  void on_fixed_update() override { record("on_fixed_update"); }
  void on_update() override { record("on_update"); }
  void on_late_update() override { record("on_late_update"); }
  void on_disable() override { record("on_disable"); }
  void on_destroy() override { record("on_destroy"); }

 private:
  Trace* trace_;
  std::string label_;
};

class Harness : public ::testing::Test {
 protected:
  static constexpr double kFrameStep = 1.0 / 60.0;

  void SetUp() override {
    auto source = std::make_unique<ManualTimeSource>(kFrameStep);
    manual_time_ = source.get();
    world_ = std::make_unique<World>(std::move(source));
    log::clear_recent();  // recent_contains then sees only this test's lines
  }

  void TearDown() override {
    world_.reset();
    manual_time_ = nullptr;
  }

  World& world() { return *world_; }
  ManualTimeSource& manual_time() { return *manual_time_; }
  Trace& trace() { return trace_; }

  void tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_->tick();
  }
  int64_t frame() const { return world_->time().frame_count(); }

 private:
  Trace trace_;  // declared before the world: components may write to it while it is destroyed
  std::unique_ptr<World> world_;
  ManualTimeSource* manual_time_ = nullptr;  // owned by the world
};

}  // namespace engine::testing
