#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/anim_log.h"
#include "engine/anim/animation_state.h"

namespace engine::anim {
namespace {

// "a" (1 s): events at 0, 0.5 and 1; "b" (0.5 s): an event at 0.25; "z": no length.
std::shared_ptr<const SkeletonData> MakeData() {
  auto d = std::make_shared<SkeletonData>();
  d->bones.push_back({"root"});
  d->bones.push_back({"arm", "root", 1.0f, 0.0f});
  AnimationData a{"a", 1.0f, {{"a0", 0.0f}, {"a5", 0.5f}, {"a10", 1.0f}}};
  a.bones.push_back({"arm", {{0.0f, 0.0f}, {1.0f, 2.0f}}});  // x offset 0 -> 2 over the second
  d->animations.push_back(a);
  d->animations.push_back({"b", 0.5f, {{"b25", 0.25f}}});
  d->animations.push_back({"z", 0.0f, {{"z0", 0.0f}}});
  EXPECT_TRUE(validate_skeleton(*d).ok());
  return d;
}

// Records the state's callbacks as "start a", "event a a5", "complete a", ...
struct Recorder {
  explicit Recorder(AnimationState& s) {
    auto name = [](TrackEntry* e) { return e->animation().name; };
    s.on_start.add([this, name](TrackEntry* e) { calls.push_back("start " + name(e)); });
    s.on_interrupt.add([this, name](TrackEntry* e) { calls.push_back("interrupt " + name(e)); });
    s.on_end.add([this, name](TrackEntry* e) { calls.push_back("end " + name(e)); });
    s.on_complete.add([this, name](TrackEntry* e) { calls.push_back("complete " + name(e)); });
    s.on_event.add([this](TrackEntry* e, const EventData& ev) {
      calls.push_back("event " + e->animation().name + " " + ev.name);
    });
  }
  std::vector<std::string> take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
};

// One state over one skeleton, with its callbacks recorded.
class AnimationStateRig : public ::testing::Test {
 protected:
  std::shared_ptr<const SkeletonData> data = MakeData();
  AnimationState s{data};
  Skeleton sk{data};
  Recorder r{s};
};

void Step(AnimationState& s, Skeleton& sk, const std::vector<float>& steps) {
  for (float dt : steps) s.advance(dt, sk);
}

TEST(AnimationStateTest, TrackTimeGrowsByTheStateAndEntryScales) {
  struct Case {
    float state_scale, entry_scale, dt, track_time;
  };
  const Case cases[] = {{1, 1, 0.25f, 0.25f},       {2, 1, 0.25f, 0.5f}, {2, 0.5f, 0.25f, 0.25f},
                        {0.5f, 0.5f, 0.5f, 0.125f}, {0, 1, 0.5f, 0},     {1, 0, 0.5f, 0}};
  auto data = MakeData();
  for (const Case& c : cases) {
    AnimationState s(data);
    Skeleton sk(data);
    s.time_scale = c.state_scale;
    TrackEntry* e = s.set_animation(0, "a", true);
    ASSERT_NE(e, nullptr);
    e->time_scale = c.entry_scale;
    s.advance(c.dt, sk);
    EXPECT_FLOAT_EQ(e->track_time(), c.track_time) << c.state_scale << " x " << c.entry_scale;
  }
}

TEST(AnimationStateTest, EventsCompletionsAndWrapsFollowTheAdvances) {
  struct Case {
    const char* what;
    const char* anim;
    bool loop;
    std::vector<float> steps;
    std::vector<std::string> calls;
    float animation_time;
  };
  const Case cases[] = {
      {"an event at 0 fires on a first advance of 0", "a", false, {0}, {"event a a0"}, 0},
      {"time scale 0 holds the first frame: nothing after the event at 0",
       "a",
       false,
       {0, 0, 0},
       {"event a a0"},
       0},
      {"last < t <= now: an event at 0.5 fires in the advance reaching 0.5",
       "a",
       false,
       {0.25f, 0.25f, 0.25f},
       {"event a a0", "event a a5"},
       0.75f},
      {"a non-looping entry completes once and holds",
       "a",
       false,
       {0.75f, 0.5f, 1.0f},
       {"event a a0", "event a a5", "event a a10", "complete a"},
       1.0f},
      {"a loop: events before the end, the completion, the events after the wrap",
       "a",
       true,
       {0.75f, 0.5f},
       {"event a a0", "event a a5", "event a a10", "complete a", "event a a0"},
       0.25f},
      {"a loop completes at each wrap, also several in one advance",
       "a",
       true,
       {2.25f},
       {"event a a0", "event a a5", "event a a10", "complete a", "event a a0", "event a a5",
        "event a a10", "complete a", "event a a0"},
       0.25f},
      {"a zero-length animation fires its events and completes once",
       "z",
       true,
       {0.1f, 0.1f},
       {"event z z0", "complete z"},
       0},
  };
  auto data = MakeData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationState s(data);
    Skeleton sk(data);
    Recorder r(s);
    TrackEntry* e = s.set_animation(0, c.anim, c.loop);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(r.take(), std::vector<std::string>{std::string("start ") + c.anim});
    Step(s, sk, c.steps);
    EXPECT_EQ(r.take(), c.calls);
    EXPECT_FLOAT_EQ(e->animation_time(), c.animation_time);
  }
}

TEST(AnimationStateTest, OneAdvanceAndManySummingToItFireTheSame) {
  struct Case {
    const char* what;
    std::function<void(AnimationState&)> setup;
    float total;
  };
  const Case cases[] = {
      {"a loop", [](AnimationState& s) { s.set_animation(0, "a", true); }, 3.5f},
      {"a queue",
       [](AnimationState& s) {
         s.set_animation(0, "a", false);
         s.add_animation(0, "b", true, 0);
         s.add_animation(0, "a", false, 0.75f);
       },
       3.0f},
      {"a faster entry", [](AnimationState& s) { s.set_animation(0, "b", true)->time_scale = 2; },
       2.0f},
  };
  auto data = MakeData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<std::string>> runs;
    for (int parts : {1, 2, 8, 56}) {
      AnimationState s(data);
      Skeleton sk(data);
      Recorder r(s);
      c.setup(s);
      for (int i = 0; i < parts; ++i) s.advance(c.total / static_cast<float>(parts), sk);
      runs.push_back(r.take());
    }
    for (size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i], runs[0]) << "run " << i;
  }
}

TEST_F(AnimationStateRig, TracksRunInIndexOrderWithinAnAdvance) {
  s.set_animation(1, "b", false);
  s.set_animation(0, "a", false);
  r.take();
  s.advance(0.5f, sk);
  EXPECT_EQ(r.take(),
            (std::vector<std::string>{"event a a0", "event a a5", "event b b25", "complete b"}));
}

TEST_F(AnimationStateRig, TracksPastTheFirstKeepTheirEntriesAndTheIndexOrder) {
  // Tracks 4 and 2 set before track 0, tracks 1 and 3 left empty.
  s.set_animation(4, "b", false);
  s.set_animation(2, "z", false);
  s.set_animation(0, "a", false);
  EXPECT_EQ(s.track_count(), 5);
  EXPECT_EQ(s.current(1), nullptr);
  EXPECT_EQ(s.current(3), nullptr);
  ASSERT_NE(s.current(4), nullptr);
  EXPECT_EQ(s.current(4)->animation().name, "b");
  r.take();
  s.advance(0.5f, sk);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"event a a0", "event a a5", "event z z0",
                                                "complete z", "event b b25", "complete b"}));
  s.clear_track(4);
  EXPECT_EQ(s.current(4), nullptr);
  EXPECT_EQ(s.track_count(), 5);
  EXPECT_EQ(r.take(), std::vector<std::string>{"end b"});
}

TEST(AnimationStateTest, QueuedEntriesStartAtTheirDelay) {
  struct Case {
    const char* what;
    bool first_loop;
    float advance_first;  // before the queueing
    float mix;
    float delay;
    float expected_delay;
  };
  const Case cases[] = {
      {"delay 0: the end of a non-looping entry", false, 0, 0, 0, 1.0f},
      {"delay 0 minus the mix", false, 0, 0.25f, 0, 0.75f},
      {"a looping entry: the end of the loop in which it is queued", true, 1.25f, 0, 0, 2.0f},
      {"a positive delay is kept", false, 0, 0, 0.3f, 0.3f},
  };
  auto data = MakeData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationState s(data);
    Skeleton sk(data);
    s.default_mix = c.mix;
    s.set_animation(0, "a", c.first_loop);
    s.advance(c.advance_first, sk);
    TrackEntry* b = s.add_animation(0, "b", false, c.delay);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->delay, c.expected_delay);
    EXPECT_EQ(s.current(0)->animation().name, "a");
    s.advance(c.expected_delay - s.current(0)->track_time() - 0.01f, sk);
    EXPECT_EQ(s.current(0)->animation().name, "a");
    s.advance(0.02f, sk);
    EXPECT_EQ(s.current(0), b);
    EXPECT_NEAR(b->track_time(), 0.01f, 1e-5f);
  }

  // Queued on an empty track, an entry starts at once.
  AnimationState s(data);
  Recorder r(s);
  TrackEntry* e = s.add_animation(2, "b", false, 5.0f);
  EXPECT_EQ(s.current(2), e);
  EXPECT_EQ(r.take(), std::vector<std::string>{"start b"});
}

TEST_F(AnimationStateRig, SettingAnimationsRaisesAtOnceAndAppliesFromTheNextAdvance) {
  s.set_animation(0, "a", false);
  EXPECT_EQ(s.set_animation(0, "missing", false), nullptr);
  s.advance(0.6f, sk);
  r.take();
  s.set_animation(0, "b", false);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"interrupt a", "end a", "start b"}));

  // Set from the event callback at 0.25 of "b": "a" starts at once but advances from the next
  // advance, so its event at 0 fires there, not in the advance that ran the callback.
  bool once = false;
  s.on_event.add([&](TrackEntry*, const EventData& ev) {
    if (ev.name == "b25" && !once) {
      once = true;
      s.set_animation(0, "a", false);
    }
  });
  s.advance(0.4f, sk);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"event b b25", "interrupt b", "end b", "start a"}));
  EXPECT_FLOAT_EQ(s.current(0)->track_time(), 0);
  s.advance(0, sk);
  EXPECT_EQ(r.take(), std::vector<std::string>{"event a a0"});
}

TEST(AnimationStateTest, ANewEntryStartsFromItsDefaultsInAReusedBlock) {
  // Entries are made in blocks that ended entries gave back; a new one must not keep what the
  // last entry in its block had.
  AnimationState s{MakeData()};
  Recorder r{s};
  TrackEntry* used = s.set_animation(0, "a", true);
  used->time_scale = 3.0f;
  used->delay = 0.5f;
  used->mix_duration = 0.25f;
  // An ended entry's block is given back once the callbacks queued for it are raised.
  s.update(1.2f);  // wraps: complete, with its times past zero
  s.raise_pending();
  TrackEntry* next = s.set_animation(0, "b", true);
  next->time_scale = 2.0f;
  next->delay = 0.5f;
  s.update(0.3f);  // "b" wraps; the mix of "b" over "a" ends: the block of "a" is given back
  s.raise_pending();
  s.set_animation(0, "z", false);
  s.update(0.1f);  // "b" is given back in its turn: the next entry takes one of these blocks
  s.raise_pending();
  const TrackEntry* fresh = s.set_animation(0, "a", false);
  ASSERT_TRUE(fresh == used || fresh == next);
  EXPECT_FALSE(fresh->loop);
  EXPECT_EQ(fresh->delay, 0.0f);
  EXPECT_EQ(fresh->time_scale, 1.0f);
  EXPECT_EQ(fresh->mix_duration, s.default_mix);
  EXPECT_EQ(fresh->track_time(), 0.0f);
  EXPECT_EQ(fresh->animation_time(), 0.0f);
  EXPECT_EQ(fresh->mix_time(), 0.0f);
  EXPECT_FALSE(fresh->is_complete());
  EXPECT_EQ(fresh->next(), nullptr);
  EXPECT_FALSE(fresh->on_start.listed() || fresh->on_interrupt.listed() || fresh->on_end.listed() ||
               fresh->on_complete.listed() || fresh->on_event.listed());
  // Its event at 0 fires on its first update, as a new entry's does.
  r.take();
  s.update(0.0f);
  s.raise_pending();
  EXPECT_EQ(r.take(), std::vector<std::string>{"event a a0"});
}

TEST(AnimationStateTest, ASetRaisesEachOfItsCallbacksWhereverItAloneIsListenedTo) {
  // A set raises the old entry's interrupt and end and the new entry's start at once. Each is
  // raised when only its own signal is listened to, the entry's as the state's, and also when
  // its listener was added by an earlier callback of the same set.
  using Calls = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void(AnimationState&, TrackEntry&, Calls&)> listen;
    Calls heard;
  };
  auto note = [](Calls& calls, const char* kind) {
    return [&calls, kind](TrackEntry* e) { calls.push_back(kind + (" " + e->animation().name)); };
  };
  const Case cases[] = {
      {"the state's start",
       [&](AnimationState& s, TrackEntry&, Calls& c) { s.on_start.add(note(c, "start")); },
       {"start b"}},
      {"the state's interrupt",
       [&](AnimationState& s, TrackEntry&, Calls& c) { s.on_interrupt.add(note(c, "interrupt")); },
       {"interrupt a"}},
      {"the state's end",
       [&](AnimationState& s, TrackEntry&, Calls& c) { s.on_end.add(note(c, "end")); },
       {"end a"}},
      {"the old entry's interrupt",
       [&](AnimationState&, TrackEntry& a, Calls& c) { a.on_interrupt.add(note(c, "interrupt")); },
       {"interrupt a"}},
      {"the old entry's end",
       [&](AnimationState&, TrackEntry& a, Calls& c) { a.on_end.add(note(c, "end")); },
       {"end a"}},
      {"the state's end, listened to from the interrupt",
       [&](AnimationState& s, TrackEntry&, Calls& c) {
         s.on_interrupt.add([&s, &c, note](TrackEntry*) { s.on_end.add(note(c, "end")); });
       },
       {"end a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationState s{MakeData()};
    TrackEntry* a = s.set_animation(0, "a", false);
    Calls calls;
    c.listen(s, *a, calls);
    s.set_animation(0, "b", false);
    EXPECT_EQ(calls, c.heard);
  }
}

TEST_F(AnimationStateRig, AnEntryMixingOutFiresNothingAndBlendsThePose) {
  s.set_animation(0, "a", true);
  s.advance(0.5f, sk);  // "arm" at x = 1 + 1
  EXPECT_FLOAT_EQ(sk.find_bone("arm")->x(), 2.0f);
  TrackEntry* b = s.set_animation(0, "b", true);
  b->mix_duration = 0.4f;
  r.take();
  s.advance(0.2f, sk);  // "a" at 0.7 (x 2.4) blends halfway into "b" (setup x 1)
  EXPECT_TRUE(r.take().empty());
  EXPECT_NE(b->mixing_from(), nullptr);
  EXPECT_NEAR(sk.find_bone("arm")->x(), 1.7f, 1e-5f);
  s.advance(0.6f, sk);  // "a" would pass its end and its event at 1; it is mixed out
  EXPECT_EQ(r.take(), (std::vector<std::string>{"event b b25", "complete b", "event b b25"}));
  EXPECT_EQ(b->mixing_from(), nullptr);
  EXPECT_FLOAT_EQ(sk.find_bone("arm")->x(), 1.0f);
}

TEST(AnimationStateTest, PosingUsesTheResolvedIndexesAndFindsUnresolvedOnesByName) {
  // "hand" is the second bone and the second slot, so a wrong index would move "arm" or "body".
  SkeletonData base;
  base.bones = {{"root"}, {"hand", "root", 1.0f}, {"arm", "root", 3.0f}};
  base.slots = {{"body", "root", "torso"}, {"hand", "hand", "open"}};
  AnimationData a{"grab", 1.0f};
  a.bones.push_back({"hand", {{0.0f, 2.0f}}});
  a.slots.push_back({"hand", {{0.0f, std::string("fist")}}});
  base.animations.push_back(a);
  ASSERT_TRUE(validate_skeleton(base).ok());
  EXPECT_EQ(base.animations[0].bones[0].bone_index, 1);
  EXPECT_EQ(base.animations[0].slots[0].slot_index, 1);

  SkeletonData unresolved = base;  // as data built in code and never validated
  unresolved.animations[0].bones[0].bone_index = -1;
  unresolved.animations[0].slots[0].slot_index = -1;
  for (const SkeletonData* d : {&base, &unresolved}) {
    auto data = std::make_shared<const SkeletonData>(*d);
    AnimationState s{data};
    Skeleton sk{data};
    s.set_animation(0, "grab", false);
    s.advance(0.5f, sk);
    EXPECT_FLOAT_EQ(sk.find_bone("hand")->x(), 3.0f);
    EXPECT_FLOAT_EQ(sk.find_bone("arm")->x(), 3.0f);
    EXPECT_EQ(sk.find_slot("hand")->attachment, "fist");
    EXPECT_EQ(sk.find_slot("body")->attachment, "torso");
  }
}

// "p" (1 s, keys "arm") and "q" (0.5 s) without events, or, for `late_events`, each with an event
// past its end, which never fires.
std::shared_ptr<const SkeletonData> MakeEventlessData(bool late_events) {
  auto d = std::make_shared<SkeletonData>();
  d->bones.push_back({"root"});
  d->bones.push_back({"arm", "root", 1.0f, 0.0f});
  AnimationData p{"p", 1.0f};
  p.bones.push_back({"arm", {{0.0f, 0.0f}, {1.0f, 2.0f}}});
  AnimationData q{"q", 0.5f};
  q.bones.push_back({"arm", {{0.0f, 1.0f}, {0.5f, -1.0f}}});
  if (late_events) {
    p.events.push_back({"late", 2.0f});
    q.events.push_back({"late", 2.0f});
  }
  d->animations = {p, q};
  EXPECT_TRUE(validate_skeleton(*d).ok());
  return d;
}

// A state over one skeleton that writes down, after each advance, every track's times, its mix
// and the pose, as bits, next to its callbacks.
struct BitsRig {
  // How each step is taken: advance; quiet_advance first (a particle's step); quiet_update first,
  // then the pose (a unit's step).
  enum class Road { FULL, QUIET_ADVANCE, QUIET_UPDATE };
  explicit BitsRig(std::shared_ptr<const SkeletonData> data, Road way = Road::FULL)
      : s(data), sk(data), r(s), road(way) {}
  static std::string Bits(float v) { return std::to_string(std::bit_cast<uint32_t>(v)); }
  void Step(float dt) {
    switch (road) {
      case Road::QUIET_ADVANCE:
        if (s.quiet_advance(dt, sk)) return;
        break;
      case Road::QUIET_UPDATE:
        if (s.quiet_update(dt)) {
          s.apply_and_take(sk);
          return;
        }
        break;
      default:
        break;
    }
    s.advance(dt, sk);
  }
  void Steps(int n, float dt) {
    for (int i = 0; i < n; ++i) {
      Step(dt);
      for (std::string& call : r.take()) out.push_back(call);
      for (int t = 0; t < s.track_count(); ++t) {
        if (const TrackEntry* e = s.current(t))
          out.push_back(e->animation().name + " " + Bits(e->track_time()) + " " +
                        Bits(e->animation_time()) + " mix " + Bits(e->mix_time()) +
                        (e->mixing_from() != nullptr ? " from " + e->mixing_from()->animation().name
                                                     : std::string()));
      }
      const Bone& arm = *sk.find_bone("arm");
      out.push_back("arm " + Bits(arm.x()) + " " + Bits(arm.world_x()));
    }
  }
  AnimationState s;
  Skeleton sk;
  Recorder r;
  Road road;
  std::vector<std::string> out;
};

TEST(AnimationStateTest, EntriesWithoutEventsStepAsEntriesWhoseEventsNeverFire) {
  // An entry of no events steps by its times alone while nothing is queued, mixing or on another
  // track; each change of the tracks must send it back to the full step where that matters. The
  // same script runs over both data sets and gives the same callbacks, times and pose bits, also
  // with each step tried first as the quiet one of a particle's step (quiet_advance) or of a
  // unit's (quiet_update, which also takes the first step of an entry set with no mix).
  struct Case {
    const char* what;
    std::function<void(BitsRig&)> script;
  };
  const Case cases[] = {
      {"a non-looping entry completes once and holds",
       [](BitsRig& g) {
         g.s.set_animation(0, "p", false);
         g.Steps(40, 0.03f);
       }},
      {"a faster loop wraps",
       [](BitsRig& g) {
         g.s.set_animation(0, "q", true)->time_scale = 1.5f;
         g.Steps(40, 0.03f);
       }},
      {"an entry queued on a stepping one hands over at its delay",
       [](BitsRig& g) {
         g.s.set_animation(0, "p", true);
         g.Steps(5, 0.03f);
         g.s.add_animation(0, "q", false, 0.4f);
         g.Steps(30, 0.03f);
       }},
      {"a mix into the entry, then its own steps",
       [](BitsRig& g) {
         g.s.set_animation(0, "p", true);
         g.Steps(5, 0.03f);
         g.s.set_animation(0, "q", true)->mix_duration = 0.1f;
         g.Steps(30, 0.03f);
       }},
      {"the only track cleared and set again",
       [](BitsRig& g) {
         g.s.set_animation(0, "p", true);
         g.Steps(5, 0.03f);
         g.s.clear_track(0);
         g.Steps(3, 0.03f);
         g.s.set_animation(0, "q", false);
         g.Steps(10, 0.03f);
       }},
      {"a second track set and cleared, then track 0 cleared and set",
       [](BitsRig& g) {
         g.s.set_animation(0, "p", true);
         g.Steps(5, 0.03f);
         g.s.set_animation(1, "q", false);
         g.Steps(10, 0.03f);
         g.s.clear_track(1);
         g.Steps(10, 0.03f);
         g.s.clear_track(0);
         g.Steps(3, 0.03f);
         g.s.set_animation(0, "q", false);
         g.Steps(10, 0.03f);
       }},
      {"an entry set from a completion",
       [](BitsRig& g) {
         g.s.on_complete.add([&g](TrackEntry* e) {
           if (e->animation().name == "q") g.s.set_animation(0, "p", false);
         });
         g.s.set_animation(0, "q", false);
         g.Steps(40, 0.03f);
       }},
      {"entries set with no mix over stepping ones, at their own scales",
       [](BitsRig& g) {
         g.s.set_animation(0, "p", true);
         g.Steps(5, 0.03f);
         g.s.set_animation(0, "q", false)->time_scale = 1.5f;
         g.Steps(3, 0.03f);
         g.s.set_animation(0, "p", false)->time_scale = 0.0f;
         g.Steps(2, 0.03f);
         g.s.set_animation(0, "q", true);
         g.Steps(20, 0.03f);
       }},
      {"an entry set with no mix over one that completed and holds",
       [](BitsRig& g) {
         g.s.set_animation(0, "q", false);
         g.Steps(20, 0.03f);
         g.s.set_animation(0, "p", true);
         g.Steps(3, 0.03f);
       }},
      {"an entry set with no mix whose first step completes it",
       [](BitsRig& g) {
         g.s.set_animation(0, "p", true);
         g.Steps(2, 0.03f);
         g.s.set_animation(0, "q", false);
         g.Steps(1, 0.6f);
         g.s.set_animation(0, "q", true);
         g.Steps(1, 0.5f);
         g.Steps(3, 0.03f);
       }},
      {"an entry set with no mix over another while a second track plays",
       [](BitsRig& g) {
         g.s.set_animation(0, "p", true);
         g.s.set_animation(1, "q", true);
         g.Steps(3, 0.03f);
         g.s.set_animation(0, "q", false);
         g.Steps(3, 0.03f);
       }},
      {"an entry set with no mix and a queued one behind it",
       [](BitsRig& g) {
         g.s.set_animation(0, "p", true);
         g.Steps(3, 0.03f);
         g.s.set_animation(0, "q", false);
         g.s.add_animation(0, "p", false, 0.01f);
         g.Steps(5, 0.03f);
       }},
  };
  using Road = BitsRig::Road;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BitsRig eventless(MakeEventlessData(false));
    BitsRig particle(MakeEventlessData(false), Road::QUIET_ADVANCE);
    BitsRig unit(MakeEventlessData(false), Road::QUIET_UPDATE);
    BitsRig late(MakeEventlessData(true));
    for (BitsRig* g : {&eventless, &particle, &unit, &late}) c.script(*g);
    EXPECT_EQ(eventless.out, late.out);
    EXPECT_EQ(particle.out, late.out);
    EXPECT_EQ(unit.out, late.out);
    EXPECT_FALSE(eventless.out.empty());
  }
}

TEST(AnimationStateTest, AUnitsQuietStepTakesTheFirstStepOfAnEntrySetWithNoMix) {
  // The first step of an entry set over another ends a mix of no length at once; a quiet update
  // takes it as update would (the comparisons above check its times and pose), and leaves a mix
  // with a length, or a step that completes the entry, to update, having changed nothing.
  struct Case {
    const char* what;
    float mix;
    float dt;
    bool quiet;
  };
  const Case cases[] = {
      {"no mix", 0.0f, 0.03f, true},
      {"a mix with a length", 0.1f, 0.03f, false},
      {"a mix that is not a number", std::numeric_limits<float>::quiet_NaN(), 0.03f, false},
      {"no mix, and the step completes the entry", 0.0f, 0.6f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationState s{MakeEventlessData(false)};
    s.set_animation(0, "p", true);
    s.update(0.03f);
    TrackEntry* q = s.set_animation(0, "q", false);
    q->mix_duration = c.mix;
    EXPECT_EQ(s.quiet_update(c.dt), c.quiet);
    EXPECT_EQ(q->mixing_from() == nullptr, c.quiet);
    EXPECT_FLOAT_EQ(q->track_time(), c.quiet ? c.dt : 0.0f);
    EXPECT_FLOAT_EQ(q->mix_time(), c.quiet ? c.dt : 0.0f);
  }
}

// The log records while one of these lives (it is off otherwise).
struct LogRecording {
  LogRecording() { AnimLog::set_enabled(true); }
  ~LogRecording() { AnimLog::set_enabled(false); }
};

TEST(AnimationStateTest, TheLogRecordsCallsAndCallbacksWhileEnabled) {
  auto data = MakeData();
  std::optional<LogRecording> on(std::in_place);
  AnimLog::clear();
  AnimationState s(data);
  s.log_name = "hero";
  Skeleton sk(data);
  s.set_animation(0, "b", false);
  s.advance(1.0f, sk);
  s.clear_track(0);
  EXPECT_EQ(AnimLog::calls(), (std::vector<std::string>{"set_animation b", "start b", "event b b25",
                                                        "complete b", "clear b", "end b"}));
  EXPECT_EQ(AnimLog::entries().front().object, "hero");
  // Off, the calls and callbacks leave the record as it was.
  on.reset();
  s.set_animation(0, "b", false);
  s.advance(1.0f, sk);
  EXPECT_EQ(AnimLog::calls().size(), 6u);
}

}  // namespace
}  // namespace engine::anim

namespace engine::anim {
namespace {

TEST(AnimationStateTest, TheLogKeepsItsNewestRecordsInOrderWhenFull) {
  // Full, the log drops its oldest quarter at once: 5000 records leave the last 3976 (one drop
  // of 1024 at the 4097th), oldest first.
  const LogRecording on;
  AnimLog::clear();
  for (int i = 0; i < 5000; ++i) AnimLog::record("unit", "event", std::to_string(i));
  const std::vector<AnimLogEntry>& kept = AnimLog::entries();
  ASSERT_EQ(kept.size(), 5000u - AnimLog::kMaxEntries / 4);
  EXPECT_EQ(kept.front().animation, std::to_string(5000 - kept.size()));
  EXPECT_EQ(kept.back().animation, "4999");
  for (size_t i = 1; i < kept.size(); ++i)
    ASSERT_EQ(std::stoi(kept[i].animation), std::stoi(kept[i - 1].animation) + 1);
  AnimLog::clear();
  AnimLog::record("unit", "start", "idle");
  EXPECT_EQ(AnimLog::calls(), std::vector<std::string>{"start idle"});

  // Records short and long (past what a slot holds in place) written over the same slots, round
  // after round, read back whole and with their empty texts kept.
  const std::string long_name(70, 'n');
  const AnimLogEntry records[] = {
      {0, "unit", "event", "atk_01", "hit"},
      {0, long_name, "start", "idle", ""},
      {0, "", "", "", ""},
      {0, "u", "event", long_name, long_name + "!"},
      {0, "unit", "complete", "", "x"},
  };
  AnimLog::clear();
  for (size_t round = 0; round < 2 * AnimLog::kMaxEntries; ++round) {
    const AnimLogEntry& r = records[round % std::size(records)];
    AnimLog::record(r.object, r.call, r.animation, r.event);
  }
  const std::vector<AnimLogEntry>& back = AnimLog::entries();
  ASSERT_GE(back.size(), std::size(records));
  for (size_t i = back.size() - std::size(records); i < back.size(); ++i) {
    const size_t round = 2 * AnimLog::kMaxEntries - back.size() + i;
    const AnimLogEntry& r = records[round % std::size(records)];
    EXPECT_EQ(back[i].object, r.object) << i;
    EXPECT_EQ(back[i].call, r.call) << i;
    EXPECT_EQ(back[i].animation, r.animation) << i;
    EXPECT_EQ(back[i].event, r.event) << i;
  }
}

}  // namespace
}  // namespace engine::anim
