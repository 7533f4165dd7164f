#pragma once
// A test fixture for anything built on the world: a fresh engine::World per test on a manual
// clock (1/60 s per frame unless the test changes the step), a Trace that components write their
// hook calls to, and a teardown that destroys the world so nothing outlives its test.
//
//   class MyTest : public engine::testing::Harness {};
//   TEST_F(MyTest, StartsNextFrame) {
//     world().create_object("a")->add_component<engine::testing::Recorder>(trace(), "A");
//     trace().clear();
//     tick();
//     EXPECT_EQ(trace().take(), (std::vector<std::string>{"A.on_start", "A.on_update", ...}));
//   }
//
// Header-only: this folder is compiled into the engine library, which does not link GoogleTest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

// A component that writes every lifecycle hook to a trace as "<label>.<hook>" and then runs the
// action set for that hook, if any. Without a trace it only runs the actions. Actions set after
// add_component apply from the next hook call (on an active object, on_create and on_enable
// have already run by then).
class Recorder : public Component {
 public:
  struct Actions {
    std::function<void()> create, enable, start, fixed_update, update, late_update, disable,
        destroy;
  };

  Recorder() = default;
  Recorder(Trace& trace, std::string label) : trace_(&trace), label_(std::move(label)) {}

  const std::string& label() const { return label_; }
  // Writes "<label>.<what>", for events of a test's own (a sequence step, a handler call).
  void record(std::string_view what) const {
    if (trace_) trace_->add(label_ + "." + std::string(what));
  }

  Actions actions;

 protected:
  void on_create() override { hook("on_create", actions.create); }
  void on_enable() override { hook("on_enable", actions.enable); }
  void on_start() override { hook("on_start", actions.start); }
  void on_fixed_update() override { hook("on_fixed_update", actions.fixed_update); }
  void on_update() override { hook("on_update", actions.update); }
  void on_late_update() override { hook("on_late_update", actions.late_update); }
  void on_disable() override { hook("on_disable", actions.disable); }
  void on_destroy() override { hook("on_destroy", actions.destroy); }

 private:
  void hook(const char* name, const std::function<void()>& action) {
    record(name);
    // A copy: the action may replace itself or destroy this component.
    if (std::function<void()> fn = action) fn();
  }

  Trace* trace_ = nullptr;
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
  Trace trace_;  // outlives the world: sequence frames destroyed with it may still write here
  std::unique_ptr<World> world_;
  ManualTimeSource* manual_time_ = nullptr;  // owned by the world
};

}  // namespace engine::testing
