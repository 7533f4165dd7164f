/*
 * Plays skeleton animations inside the harness world and checks what the components report: clip
 * time, events, completions, and the size and names taken from their data. Each test builds its
 * data in memory and assigns it to the component before a clip starts. Time then moves either
 * through explicit advance calls, which give exact steps, or through frames of the world, which
 * act on a skeleton only while auto advance is on. Handlers write into local lists and counters,
 * so both the order and the number of calls can be compared.
 */
#include "engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace engine::anim {
namespace {

class SkeletonTest : public engine::testing::Harness {};

TEST_F(SkeletonTest, EventsAndCompletionFollowTheAdvances) {
  auto data = std::make_shared<SkeletonData>();
  // mid and mid2 share the time 0.5, so the expected lists also fix the order of events at one
  // time: the order they have in the data.
  data->animations.push_back({"wipe", 1.0f, {{"start", 0.0f}, {"mid", 0.5f}, {"mid2", 0.5f}}});
  struct Case {
    const char* what;
    bool loop;
    // Seconds, with one advance call for each entry.
    std::vector<float> steps;
    std::vector<std::string> calls;
  };
  // In the second case the steps reach 0.5 (start, mid, mid2), then 1.1, past the duration of 1.0
  // (complete), then 2.1, which adds nothing because the clip does not loop. In the loop case 1.2
  // wraps once and stops at 0.2 with start fired again; 0.4 more reaches 0.6 and passes both
  // events at 0.5.
  const Case cases[] = {
      {"an event at 0 fires on the first advance, even of 0", false, {0.0f}, {"start"}},
      {"two events at one time, then the completion once",
       false,
       {0.5f, 0.6f, 1.0f},
       {"start", "mid", "mid2", "complete"}},
      {"one long advance fires the same", false, {3.0f}, {"start", "mid", "mid2", "complete"}},
      {"a loop completes at each wrap and fires its events again",
       true,
       {1.2f, 0.4f},
       {"start", "mid", "mid2", "complete", "start", "mid", "mid2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* o = world().create_object("s");
    auto* s = o->add_component<UiSkeleton>();
    s->data = data;
    // Only the steps of the case may move the clip, so the frames are kept out of it.
    s->set_auto_advance(false);
    std::vector<std::string> calls;
    // Both handlers append to one list, so the comparison also covers the order between events and
    // completions.
    s->on_event.add([&](const EventData& e) { calls.push_back(e.name); });
    s->on_complete.add([&] { calls.push_back("complete"); });
    ASSERT_TRUE(s->set_animation("wipe", c.loop));
    for (float dt : c.steps) s->advance(dt);
    EXPECT_EQ(calls, c.calls);
  }
}

// Initializing again starts over as a new state would: only the starting clip, from its start,
// the state's settings back to a new one's, the events and completions still relayed. A state
// someone else listens to is replaced instead: their handler stays with the old one.
TEST_F(SkeletonTest, InitializingAgainStartsOverAsANewState) {
  auto data = std::make_shared<SkeletonData>();
  data->animations.push_back({"in", 0.5f, {{"hit", 0.25f}}});
  data->animations.push_back({"idle", 1.0f, {}});
  auto* s = world().create_object("s")->add_component<UiSkeleton>();
  s->data = data;
  s->set_auto_advance(false);
  std::vector<std::string> calls;
  s->on_event.add([&](const EventData& e) { calls.push_back(e.name); });
  s->on_complete.add([&] { calls.push_back("complete"); });
  s->starting_animation = "in";
  s->initialize(true);
  // The doubled speed and the extra track are changes that the next initialize has to undo.
  s->state()->time_scale = 2.0f;
  s->state()->set_animation(1, "idle", true);
  // At time scale 2 this moves the clip by 0.2, still short of the event at 0.25.
  s->advance(0.1f);
  ASSERT_TRUE(calls.empty());

  s->initialize(true);
  AnimationState* again = s->state();
  EXPECT_EQ(again->track_count(), 1);
  EXPECT_EQ(again->time_scale, 1.0f);
  EXPECT_EQ(again->current(0)->animation_time(), 0.0f);
  // At scale 1 again, 0.6 covers the whole clip of 0.5. One hit and one complete also show that
  // the relays were not attached twice.
  s->advance(0.6f);
  EXPECT_EQ(calls, (std::vector<std::string>{"hit", "complete"}));

  int theirs = 0;
  // This handler listens to the state itself, not to the component, and that is what makes the
  // next initialize replace the state.
  again->on_complete.add([&](TrackEntry*) { ++theirs; });
  s->initialize(true);
  s->advance(0.6f);
  EXPECT_EQ(calls, (std::vector<std::string>{"hit", "complete", "hit", "complete"}));
  EXPECT_EQ(theirs, 0);
}

TEST_F(SkeletonTest, AutoAdvanceRunsOnGameTime) {
  auto data = std::make_shared<SkeletonData>();
  data->animations.push_back({"a", 0.5f, {}});
  SceneObject* o = world().create_object("s");
  auto* s = o->add_component<UiSkeleton>();
  s->data = data;
  s->starting_animation = "a";
  s->initialize(true);
  int completed = 0;
  s->on_complete.add([&] { ++completed; });
  // At scale 0 a full second of frames passes no game time, so the clip of 0.5 cannot end. The 0.6
  // seconds at scale 1 are enough. Auto advance is never switched on here: it is on by default.
  world().time().set_time_scale(0.0f);
  world().run_seconds(1.0);
  EXPECT_EQ(completed, 0);
  world().time().set_time_scale(1.0f);
  world().run_seconds(0.6);
  EXPECT_EQ(completed, 1);
}

// Turned off, the frames leave the skeleton alone (they no longer visit it); turned on again,
// they advance it from the next frame, a world skeleton and a canvas one alike.
template <class View>
void ExpectFramesFollowAutoAdvance(World& world) {
  auto data = std::make_shared<SkeletonData>();
  data->animations.push_back({"a", 10.0f, {}});
  auto* s = world.create_object("s")->add_component<View>();
  s->data = data;
  s->starting_animation = "a";
  s->initialize(true);
  s->set_auto_advance(false);
  world.run_frames(3);
  EXPECT_EQ(s->animation_time(), 0.0f);
  s->set_auto_advance(true);
  EXPECT_TRUE(s->auto_advance());
  world.run_frames(1);
  // The times are only compared as greater or smaller, so the test does not depend on the length
  // of a frame.
  const float once = s->animation_time();
  EXPECT_GT(once, 0.0f);
  world.run_frames(1);
  EXPECT_GT(s->animation_time(), once);
}

TEST_F(SkeletonTest, FramesAdvanceOnlyWhileAutoAdvanceIsOn) {
  ExpectFramesFollowAutoAdvance<SkeletonView>(world());
  ExpectFramesFollowAutoAdvance<UiSkeleton>(world());
}

// The canvas skeleton's data asset name, freeze and fit to the skeleton's bounds.
TEST_F(SkeletonTest, CanvasSkeletonFreezesAndFitsItsRectangle) {
  auto parsed = parse_skeleton(R"({"name": "box", "bones": [{"name": "root"}],
      "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
      "skins": [{"name": "default", "attachments": [{"slot": "s", "name": "a", "width": 2, "height": 5}]}],
      "animations": [{"name": "idle", "duration": 2}]})");
  ASSERT_TRUE(parsed.ok());
  // The component is given the address of this local, and the null at the end detaches it again,
  // clearing both the data and its name.
  SkeletonDataAsset asset("box_asset", std::make_shared<SkeletonData>(std::move(parsed).value()));
  auto* s = world().create_object("s")->add_component<UiSkeleton>();
  EXPECT_EQ(s->data_name(), "");
  s->set_data_asset(&asset);
  EXPECT_EQ(s->data_name(), "box_asset");
  EXPECT_EQ(s->data, asset.data());
  s->starting_animation = "idle";
  s->initialize(false);
  s->match_rect_to_bounds();
  // The only attachment is 2 wide and 5 high, so the bounds and the rectangle take that size.
  EXPECT_EQ(ui::rect_of(s->object()).size_delta, (ui::Vec2{2, 5}));
  s->freeze = true;
  tick(3);
  EXPECT_EQ(s->animation_time(), 0.0f);  // the frames hold the pose
  s->advance(0.5f);
  EXPECT_EQ(s->animation_time(), 0.5f);  // an explicit advance still plays
  s->freeze = false;
  tick();
  EXPECT_GT(s->animation_time(), 0.5f);
  s->set_data_asset(nullptr);
  EXPECT_EQ(s->data, nullptr);
  EXPECT_EQ(s->data_name(), "");
}

}  // namespace
}  // namespace engine::anim
