#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "engine/testing/harness.h"

namespace engine::anim {
namespace {

// root -> body (x 1, turned 90 degrees) -> head (x 2 along the body); slots on body and head.
constexpr const char* kSkeletonJson = R"({
  "name": "hero", "default_mix": 0.2,
  "bones": [{"name": "root"},
            {"name": "body", "parent": "root", "x": 1, "rotation": 90},
            {"name": "head", "parent": "body", "x": 2, "scale_x": 2}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "head", "bone": "head", "attachment": "head",
             "color": {"r": 1, "g": 0.5, "b": 0.5, "a": 1}}],
  "skins": [{"name": "default", "attachments": [
               {"slot": "body", "name": "body", "sprite": "body", "width": 2, "height": 2},
               {"slot": "head", "name": "head", "sprite": "head", "width": 1, "height": 1}]},
            {"name": "fire", "attachments": [
               {"slot": "head", "name": "head", "sprite": "fire_head", "width": 1, "height": 1}]}],
  "animations": [{"name": "idle", "duration": 1,
                  "events": [{"name": "late", "time": 0.75}, {"name": "effect", "time": 0.5,
                              "int": 3, "float": 1.5, "string": "fx"}],
                  "bones": [{"bone": "head", "keys": [{"time": 0, "rotation": 0},
                                                      {"time": 1, "rotation": 90}]}],
                  "slots": [{"slot": "head", "keys": [{"time": 0.5, "attachment": ""}]}]}]
})";

std::shared_ptr<const SkeletonData> Parsed() {
  Result<SkeletonData> d = parse_skeleton(kSkeletonJson);
  EXPECT_TRUE(d.ok()) << (d.ok() ? "" : d.error().message);
  return std::make_shared<const SkeletonData>(d.ok() ? std::move(d).value() : SkeletonData{});
}

TEST(SkeletonDataTest, ReadsTheJsonFormAndRefusesBrokenSkeletons) {
  auto data = Parsed();
  ASSERT_EQ(data->bones.size(), 3u);
  EXPECT_FLOAT_EQ(data->default_mix, 0.2f);
  const AnimationData* idle = data->find_animation("idle");
  ASSERT_NE(idle, nullptr);
  EXPECT_FLOAT_EQ(idle->duration, 1.0f);
  ASSERT_EQ(idle->events.size(), 2u);
  EXPECT_EQ(idle->events[0].name, "effect");  // put in time order
  EXPECT_EQ(idle->events[0].int_value, 3);
  EXPECT_FLOAT_EQ(idle->events[0].float_value, 1.5f);
  EXPECT_EQ(idle->events[0].string_value, "fx");
  EXPECT_EQ(data->find_animation("Idle"), nullptr);
  EXPECT_NE(data->find_skin("fire"), nullptr);
  EXPECT_EQ(data->find_skin("water"), nullptr);

  struct Case {
    const char* what;
    const char* json;
  };
  const Case broken[] = {
      {"not JSON", "{"},
      {"an unknown parent", R"({"bones": [{"name": "a", "parent": "b"}]})"},
      {"a parent listed after its child",
       R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"},
      {"a slot on an unknown bone", R"({"slots": [{"name": "s", "bone": "x"}]})"},
      {"a negative duration", R"({"animations": [{"name": "a", "duration": -1}]})"},
      {"a key of an unknown bone",
       R"({"animations": [{"name": "a", "bones": [{"bone": "x", "keys": [{"time": 0}]}]}]})"},
  };
  for (const Case& c : broken) EXPECT_FALSE(parse_skeleton(c.json).ok()) << c.what;

  // No skins listed: the skeleton still has its "default" skin.
  Result<SkeletonData> bare = parse_skeleton(R"({"name": "bare", "skins": []})");
  ASSERT_TRUE(bare.ok());
  EXPECT_TRUE(bare.value().has_skin("default"));
}

// Local edits as game code makes them: a read of the bone's value and a write of a new one.
void Shift(Bone* b, float dx) { b->set_x(b->x() + dx); }
void Turn(Bone* b, float degrees) { b->set_rotation(b->rotation() + degrees); }

TEST(SkeletonPoseTest, WorldTransformsFollowTheParentsAndTheFlip) {
  auto data = Parsed();
  Skeleton s(data);
  struct Case {
    bool flip_x;
    float body_x, body_y, head_x, head_y, head_rotation, head_scale_x;
  };
  const Case cases[] = {{false, 1, 0, 1, 2, 90, 2}, {true, -1, 0, -1, 2, 90, 2}};
  for (const Case& c : cases) {
    s.flip_x = c.flip_x;
    s.update_world_transform();
    const Bone* body = s.find_bone("body");
    const Bone* head = s.find_bone("head");
    ASSERT_TRUE(body && head);
    EXPECT_NEAR(body->world_x(), c.body_x, 1e-5f) << c.flip_x;
    EXPECT_NEAR(body->world_y(), c.body_y, 1e-5f) << c.flip_x;
    EXPECT_NEAR(head->world_x(), c.head_x, 1e-5f) << c.flip_x;
    EXPECT_NEAR(head->world_y(), c.head_y, 1e-5f) << c.flip_x;
    EXPECT_NEAR(head->world_scale_x(), c.head_scale_x, 1e-5f) << c.flip_x;
    if (!c.flip_x) {
      EXPECT_NEAR(head->world_rotation(), c.head_rotation, 1e-4f);
    }
  }
  EXPECT_EQ(s.find_bone("tail"), nullptr);
  EXPECT_EQ(s.find_slot("tail"), nullptr);
}

TEST(SkeletonPoseTest, AWorldTransformFollowsEveryChangeOfARotation) {
  // One skeleton turned through a series of rotations, each transform checked against a fresh
  // skeleton given the same rotation once: the kept cosine and sine never go stale, also across
  // a return to an earlier angle and the two zeros.
  auto data = Parsed();
  Skeleton turned(data);
  for (float rotation : {0.0f, 30.0f, 30.0f, -0.0f, 0.0f, 90.0f, 30.0f, -45.5f}) {
    turned.find_bone("body")->set_rotation(rotation);
    turned.update_world_transform();
    Skeleton fresh(data);
    fresh.find_bone("body")->set_rotation(rotation);
    fresh.update_world_transform();
    for (const char* name : {"body", "head"}) {
      const Bone* a = turned.find_bone(name);
      const Bone* b = fresh.find_bone(name);
      EXPECT_EQ(std::bit_cast<uint32_t>(a->a()), std::bit_cast<uint32_t>(b->a()))
          << name << " " << rotation;
      EXPECT_EQ(std::bit_cast<uint32_t>(a->b()), std::bit_cast<uint32_t>(b->b()))
          << name << " " << rotation;
      EXPECT_EQ(std::bit_cast<uint32_t>(a->c()), std::bit_cast<uint32_t>(b->c()))
          << name << " " << rotation;
      EXPECT_EQ(std::bit_cast<uint32_t>(a->d()), std::bit_cast<uint32_t>(b->d()))
          << name << " " << rotation;
      EXPECT_EQ(a->world_x(), b->world_x()) << name << " " << rotation;
      EXPECT_EQ(a->world_y(), b->world_y()) << name << " " << rotation;
    }
  }
}

// Every world value of a skeleton, as bits, bone by bone.
std::vector<uint32_t> WorldBits(const Skeleton& s) {
  std::vector<uint32_t> out;
  for (const Bone& b : s.bones()) {
    for (float v : {b.a(), b.b(), b.c(), b.d(), b.world_x(), b.world_y()})
      out.push_back(std::bit_cast<uint32_t>(v));
  }
  return out;
}

TEST(SkeletonPoseTest, AWorldTransformReadLateIsThePoseTakenAtItsUpdate) {
  // Two skeletons given the same writes: one read right after each update (computed then), one
  // read only after the next write has been made. The late read gives the same bits, for each
  // kind of write, also a second update with no read between and a read of a copied bone.
  auto data = Parsed();
  AnimationState anim(data);
  anim.default_mix = 0.2f;
  anim.set_animation(0, "idle", true);
  anim.update(0.3f);
  anim.set_animation(0, "idle", false);  // mixing out of the looping entry
  anim.update(0.05f);
  struct Write {
    const char* what;
    std::function<void(Skeleton&)> apply;
  };
  const Write writes[] = {
      {"local edit", [](Skeleton& s) { Shift(s.find_bone("body"), 0.75f); }},
      {"rotation", [](Skeleton& s) { Turn(s.find_bone("head"), -33.0f); }},
      {"scale",
       [](Skeleton& s) { s.find_bone("head")->set_scale_x(-s.find_bone("head")->scale_x()); }},
      {"flip x", [](Skeleton& s) { s.flip_x = !s.flip_x; }},
      {"flip y", [](Skeleton& s) { s.flip_y = !s.flip_y; }},
      {"setup edit",
       [](Skeleton& s) {
         s.find_bone("body")->edit_setup().y = 1.5f;
         s.set_bones_to_setup_pose();
       }},
      {"pose", [&](Skeleton& s) { anim.apply(s); }},
      {"setup pose", [](Skeleton& s) { s.set_to_setup_pose(); }},
      {"edit and update",
       [](Skeleton& s) {
         Turn(s.find_bone("body"), 10.0f);
         s.update_world_transform();
       }},
      {"skin", [](Skeleton& s) { s.set_skin("fire"); }},
  };
  Skeleton eager(data), late(data);
  for (size_t round = 0; round < 2; ++round) {
    for (const Write& w : writes) {
      w.apply(eager);
      w.apply(late);
      eager.update_world_transform();
      late.update_world_transform();
      const std::vector<uint32_t> expected = WorldBits(eager);
      const Bounds bounds = eager.bounds();
      const Bone copied = *eager.find_bone("head");
      for (Skeleton* s : {&eager, &late}) {
        Shift(s->find_bone("body"), 5.0f);  // after the update: not in its world transform
        Turn(s->find_bone("head"), 7.0f);
        s->flip_x = !s->flip_x;
      }
      EXPECT_EQ(WorldBits(late), expected) << w.what << " " << round;
      EXPECT_EQ(late.bounds().min_x, bounds.min_x) << w.what;
      EXPECT_EQ(late.bounds().max_y, bounds.max_y) << w.what;
      EXPECT_EQ(std::bit_cast<uint32_t>(copied.world_y()),
                std::bit_cast<uint32_t>(late.find_bone("head")->world_y()))
          << w.what;
    }
  }
}

// The hero with a second animation keying the body, which "idle" does not key, and the head's
// scale: mixing between the two poses both kinds of bone.
std::shared_ptr<const SkeletonData> WithWalk() {
  SkeletonData d = *Parsed();
  AnimationData walk;
  walk.name = "walk";
  walk.duration = 0.5f;
  auto key = [](float time, float x, float y, float rotation, float scale_x, float scale_y,
                bool stepped) {
    BoneKey k;
    k.time = time;
    k.x = x;
    k.y = y;
    k.rotation = rotation;
    k.scale_x = scale_x;
    k.scale_y = scale_y;
    k.stepped = stepped;
    return k;
  };
  BoneTimeline body;
  body.bone = "body";
  body.keys = {key(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, false),
               key(0.5f, 0.75f, -0.5f, 20.0f, 1.5f, 0.5f, false)};
  BoneTimeline head;
  head.bone = "head";
  head.keys = {key(0.0f, 0.25f, 0.0f, 0.0f, 1.0f, 1.0f, true),
               key(0.25f, 0.0f, 0.0f, 0.0f, 0.5f, 2.0f, false)};
  walk.bones = {body, head};
  d.animations.push_back(walk);
  return std::make_shared<const SkeletonData>(std::move(d));
}

// Every local pose and setup value of a skeleton, as bits, bone by bone.
std::vector<uint32_t> LocalBits(const Skeleton& s) {
  std::vector<uint32_t> out;
  for (const Bone& b : s.bones()) {
    for (float v : {b.x(), b.y(), b.rotation(), b.scale_x(), b.scale_y(), b.setup().x}) {
      out.push_back(std::bit_cast<uint32_t>(v));
    }
  }
  return out;
}

TEST(SkeletonPoseTest, APoseComputedWhenFirstReadIsThePoseAskedFor) {
  // Two skeletons and their tracks given the same calls: one has every bone's local and world
  // values read after each call, so that each pose is computed at once; the other is read only
  // where a case reads it and at the end. Every value read, in bits, is the same, for each kind
  // of write after a pose and each order of reads. A pose taken with its world transform in one
  // call (apply_and_take) is, for the lazy one, the pose and update the eager one makes apart.
  auto data = WithWalk();
  struct Rig {
    Skeleton skeleton;
    AnimationState state;
    std::vector<uint32_t> seen;  // the values the calls read, in order
    bool in_one = false;         // pose_world as one call
    explicit Rig(const std::shared_ptr<const SkeletonData>& d) : skeleton(d), state(d) {}
  };
  using Call = std::function<void(Rig&)>;
  const Call pose = [](Rig& r) {
    r.state.update(0.1f);
    r.state.apply(r.skeleton);
  };
  const Call world = [](Rig& r) { r.skeleton.update_world_transform(); };
  const Call pose_world = [](Rig& r) {
    r.state.update(0.1f);
    if (r.in_one) {
      r.state.apply_and_take(r.skeleton);
    } else {
      r.state.apply(r.skeleton);
      r.skeleton.update_world_transform();
    }
  };
  const Call walk = [](Rig& r) { r.state.set_animation(0, "walk", true); };
  const Call edit = [](Rig& r) {
    Shift(r.skeleton.find_bone("body"), 0.5f);
    Turn(r.skeleton.find_bone("head"), -12.0f);
  };
  const Call setup_edit = [](Rig& r) { r.skeleton.find_bone("body")->edit_setup().x += 1.0f; };
  const Call copy = [](Rig& r) {
    const Bone head = *r.skeleton.find_bone("head");
    for (float v : {head.x(), head.rotation(), head.scale_x(), head.world_x(), head.a()}) {
      r.seen.push_back(std::bit_cast<uint32_t>(v));
    }
  };
  const Call assign_back = [](Rig& r) {
    const std::vector<Bone> saved = r.skeleton.bones();
    r.skeleton.bones() = saved;
  };
  const Call regrow = [](Rig& r) { r.skeleton.bones().reserve(r.skeleton.bones().capacity() + 8); };
  const Call read_world = [](Rig& r) {
    for (uint32_t v : WorldBits(r.skeleton)) r.seen.push_back(v);
  };
  struct Case {
    const char* what;
    std::vector<Call> calls;
  };
  const Case cases[] = {
      {"pose", {pose}},
      {"pose, world", {pose, world}},
      {"a clip started after the pose", {pose, walk, world, read_world, pose, world}},
      {"local edits after the pose", {pose, edit, world, edit}},
      {"a world read late, after the next pose", {pose, world, pose, read_world, pose}},
      {"two updates of one pose", {pose, world, edit, world, pose}},
      {"a setup edit after the pose", {pose, setup_edit, world, pose, world, setup_edit}},
      {"the setup pose after the pose",
       {pose, [](Rig& r) { r.skeleton.set_bones_to_setup_pose(); }, world, pose, world,
        [](Rig& r) { r.skeleton.set_to_setup_pose(); }}},
      {"one bone to its setup pose",
       {pose, [](Rig& r) { r.skeleton.find_bone("head")->set_to_setup_pose(); }, world}},
      {"copies of a bone", {pose, copy, world, copy, pose, copy}},
      {"bones assigned back", {pose, world, pose, assign_back, world, pose, world, assign_back}},
      {"mixing between two clips",
       {walk, pose, pose, world, pose, world, pose, pose, read_world, pose}},
      {"flips", {pose, [](Rig& r) { r.skeleton.flip_x = !r.skeleton.flip_x; }, world, pose}},
      {"a skin", {pose, [](Rig& r) { r.skeleton.set_skin("fire"); }, world, read_world}},
      {"poses taken with their world transform", {pose_world, pose_world, read_world, pose_world}},
      {"a pose with its world transform after a pending one",
       {pose, pose_world, read_world, pose, world, pose_world, read_world, edit, world,
        pose_world}},
      {"edits after a pose with its world transform",
       {pose_world, edit, read_world, pose_world, edit, world}},
      {"mixing, posed with the world transform",
       {walk, pose_world, pose_world, read_world, pose_world}},
      {"bones assigned back or regrown before a pose with its world transform",
       {pose_world, assign_back, pose_world, copy, regrow, pose_world, copy, read_world}},
      {"flips before a pose with its world transform",
       {pose_world, [](Rig& r) { r.skeleton.flip_y = !r.skeleton.flip_y; }, pose_world,
        read_world}},
  };
  for (const Case& c : cases) {
    Rig eager(data), lazy(data);
    lazy.in_one = true;
    for (Rig* r : {&eager, &lazy}) {
      r->state.default_mix = 0.2f;
      r->state.set_animation(0, "idle", true);
    }
    for (const Call& call : c.calls) {
      call(eager);
      call(lazy);
      (void)LocalBits(eager.skeleton);
      (void)WorldBits(eager.skeleton);
    }
    EXPECT_EQ(lazy.seen, eager.seen) << c.what;
    EXPECT_EQ(LocalBits(lazy.skeleton), LocalBits(eager.skeleton)) << c.what;
    EXPECT_EQ(WorldBits(lazy.skeleton), WorldBits(eager.skeleton)) << c.what;
  }
}

TEST(SkeletonPoseTest, BonesAssignedOrCopiedIntoARegrownVectorStayTheSkeletonsOwn) {
  // A saved pose assigned back, the bones moved by a vector that grew, or moved twice (the second
  // time often back into the storage they first had): the next update's world transform is still
  // computed for them, as for a skeleton whose bones were never touched.
  auto data = Parsed();
  const char* const kHow[] = {"assigned", "regrown", "regrown and shrunk"};
  for (int how = 0; how < 3; ++how) {
    Skeleton s(data), untouched(data);
    if (how == 0) {
      const std::vector<Bone> saved = s.bones();
      s.bones() = saved;
    } else {
      s.bones().reserve(s.bones().capacity() + 8);
      if (how == 2) s.bones().shrink_to_fit();
    }
    for (Skeleton* k : {&s, &untouched}) {
      Shift(k->find_bone("body"), 5.0f);
      Turn(k->find_bone("head"), 30.0f);
      k->update_world_transform();
    }
    EXPECT_EQ(WorldBits(s), WorldBits(untouched)) << kHow[how];
  }
}

TEST(SkeletonPoseTest, SetupEditsSkinsSlotsAndRemapsStayWithTheSkeleton) {
  auto data = Parsed();
  Skeleton s(data);
  Skeleton other(data);

  // A setup edit moves the bone after set_to_setup_pose, in this skeleton only.
  Bone* body = s.find_bone("body");
  body->edit_setup().x = 3;
  body->edit_setup().scale_x = 0.5f;
  EXPECT_FLOAT_EQ(body->x(), 1.0f);
  s.set_to_setup_pose();
  s.update_world_transform();
  EXPECT_FLOAT_EQ(body->world_x(), 3.0f);
  EXPECT_FLOAT_EQ(other.find_bone("body")->setup().x, 1.0f);

  // Skins by name; a slot's attachment comes from the chosen skin, else from "default".
  Slot* head = s.find_slot("head");
  EXPECT_EQ(head->color, (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_EQ(s.attachment_of(*head)->sprite, "head");
  EXPECT_FALSE(s.set_skin("water"));
  EXPECT_EQ(s.skin_name(), "default");
  EXPECT_TRUE(s.set_skin("fire"));
  EXPECT_EQ(s.attachment_of(*head)->sprite, "fire_head");
  EXPECT_EQ(s.attachment_of(*s.find_slot("body"))->sprite, "body");
  EXPECT_TRUE(s.set_attachment("head", ""));
  EXPECT_EQ(s.attachment_of(*head), nullptr);
  EXPECT_FALSE(s.set_attachment("tail", "x"));
  s.set_slots_to_setup_pose();
  EXPECT_EQ(head->attachment, "head");

  // A remap shows a sprite at its size, in the same slot and name, in this skeleton's skin.
  ui::Sprite sprite{"portrait", {0, 0, 300, 150}};
  SkinData* fire = s.find_skin("fire");
  ASSERT_NE(fire, nullptr);
  fire->set_attachment(remap_to_sprite(*fire->find("head", "head"), sprite));
  const AttachmentData* shown = s.attachment_of(*head);
  EXPECT_EQ(shown->sprite, "portrait");
  EXPECT_FLOAT_EQ(shown->width, 3.0f);
  EXPECT_FLOAT_EQ(shown->height, 1.5f);
  EXPECT_EQ(fire->attachments.size(), 1u);
  other.set_skin("fire");
  EXPECT_EQ(other.attachment_of(*other.find_slot("head"))->sprite, "fire_head");
}

TEST(SkeletonPoseTest, BoundsCoverTheShownAttachments) {
  auto data = Parsed();
  Skeleton s(data);
  s.update_world_transform();
  // body: 2 x 2 around (1, 0); head: 1 x 1 around (1, 2), scaled 2 along its x (world y).
  Bounds b = s.bounds();
  EXPECT_FALSE(b.empty);
  EXPECT_NEAR(b.min_x, 0, 1e-5f);
  EXPECT_NEAR(b.max_x, 2, 1e-5f);
  EXPECT_NEAR(b.min_y, -1, 1e-5f);
  EXPECT_NEAR(b.max_y, 3, 1e-5f);
  s.set_attachment("body", "");
  s.set_attachment("head", "");
  EXPECT_TRUE(s.bounds().empty);
}

class SkeletonComponentTest : public engine::testing::Harness {};

TEST_F(SkeletonComponentTest, CallbacksSeeThePoseAndTheLocalEditsBeforeTheWorldTransform) {
  auto data = Parsed();
  SceneObject* o = world().create_object("hero");
  auto* view = o->add_component<SkeletonView>();
  view->data = data;
  view->set_auto_advance(false);
  view->initial_skin = "fire";
  view->starting_animation = "idle";
  view->initialize(true);
  EXPECT_EQ(view->skin(), "fire");
  EXPECT_FLOAT_EQ(view->state()->default_mix, 0.2f);

  std::vector<std::string> calls;
  view->on_update_local.add([&](Skeleton* s) {
    calls.push_back("local");
    s->find_bone("body")->set_scale_y(3);  // edited after the pose, every advance
  });
  view->on_event.add([&](const EventData& e) {
    const Bone* head = view->skeleton()->find_bone("head");
    calls.push_back(
        e.name + " rotation " + std::to_string(static_cast<int>(head->rotation())) +
        " body scale " +
        std::to_string(static_cast<int>(view->skeleton()->find_bone("body")->scale_y())));
  });
  view->advance(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"local", "effect rotation 45 body scale 3"}));
  EXPECT_NEAR(view->skeleton()->find_bone("body")->world_scale_y(), 3.0f, 1e-5f);
  EXPECT_EQ(view->skeleton()->find_slot("head")->attachment, "");  // the key at 0.5

  // Initializing again keeps setup edits and returns to the setup pose with the initial skin.
  view->skeleton()->find_bone("body")->edit_setup().x = 4;
  view->initial_skin = "missing";
  view->initialize(true);
  EXPECT_EQ(view->skin(), "default");
  EXPECT_FLOAT_EQ(view->skeleton()->find_bone("body")->x(), 4.0f);
  EXPECT_EQ(view->skeleton()->find_slot("head")->attachment, "head");
  EXPECT_FLOAT_EQ(view->animation_time(), 0.0f);
}

// A clip without events or slot keys mostly advances on the short road (no listener, nothing to
// raise, no completion in the step); a listener on the local pose sends every advance down the
// full road. Both roads pose the same bones at the same times, wraps and completions included.
TEST_F(SkeletonComponentTest, AQuietAdvancePosesAsTheFullOne) {
  SkeletonData plain = *Parsed();
  plain.animations[0].events.clear();
  plain.animations[0].slots.clear();
  auto data = std::make_shared<const SkeletonData>(std::move(plain));
  struct Shown {
    SkeletonView* view;
    int completions = 0;
  };
  Shown quiet{world().create_object("quiet")->add_component<SkeletonView>()};
  Shown full{world().create_object("full")->add_component<SkeletonView>()};
  int localPoses = 0;
  for (Shown* s : {&quiet, &full}) {
    s->view->data = data;
    s->view->set_auto_advance(false);
    s->view->time_scale = 0.5f;
    s->view->starting_animation = "idle";
    s->view->starting_loop = true;
    s->view->initialize(true);
    s->view->on_complete.add([s] { ++s->completions; });
  }
  full.view->on_update_local.add([&](Skeleton*) { ++localPoses; });
  for (int step = 1; step <= 16; ++step) {
    SCOPED_TRACE(step);
    quiet.view->advance(0.3f);
    full.view->advance(0.3f);
    EXPECT_EQ(quiet.view->animation_time(), full.view->animation_time());
    EXPECT_EQ(quiet.completions, full.completions);
    const Bone* a = quiet.view->skeleton()->find_bone("head");
    const Bone* b = full.view->skeleton()->find_bone("head");
    EXPECT_NEAR(a->rotation(), 90.0f * quiet.view->animation_time(), 1e-3f);
    EXPECT_EQ(a->rotation(), b->rotation());
    EXPECT_EQ(a->world_rotation(), b->world_rotation());
    EXPECT_EQ(a->world_x(), b->world_x());
  }
  EXPECT_EQ(localPoses, 16);
  EXPECT_EQ(quiet.completions, 2);  // 16 steps of 0.15 s over a 1 s loop

  // A component advanced before its first use starts its animation in that advance and moves
  // it as one initialized beforehand does, on either road.
  for (bool listened : {false, true}) {
    SCOPED_TRACE(listened);
    SkeletonView* late = world().create_object("late")->add_component<SkeletonView>();
    late->data = data;
    late->set_auto_advance(false);
    late->time_scale = 0.5f;
    late->starting_animation = "idle";
    late->starting_loop = true;
    if (listened) late->on_update_local.add([](Skeleton*) {});
    ASSERT_FALSE(late->initialized());
    late->advance(0.3f);
    ASSERT_TRUE(late->initialized());
    EXPECT_FLOAT_EQ(late->animation_time(), 0.15f);
    EXPECT_NEAR(late->skeleton()->find_bone("head")->rotation(), 90.0f * 0.15f, 1e-3f);
  }
}

TEST_F(SkeletonComponentTest, SkeletonDataLoadsFromABundle) {
  const Paths saved = paths();
  const Paths temp = make_temp_paths();
  set_paths(temp);
  const auto file = temp.shipped / "skeletons.pak";
  ASSERT_TRUE(pack_bundle(file, {{"hero", "skeleton", "json", kSkeletonJson},
                                 {"broken", "skeleton", "json", "{\"bones\": 3}"}})
                  .ok());
  auto bundle = AssetBundle::load_from_file(file);
  ASSERT_NE(bundle, nullptr);
  Ref<SkeletonDataAsset> hero = bundle->load_asset<SkeletonDataAsset>("hero");
  ASSERT_TRUE(hero);
  EXPECT_FLOAT_EQ(hero->default_mix(), 0.2f);
  EXPECT_NE(hero->data()->find_animation("idle"), nullptr);
  EXPECT_FALSE(bundle->load_asset<SkeletonDataAsset>("broken"));
  bundle.reset();

  // Built-in resources: "Anim/hero" finds Anim/hero.json.
  ASSERT_TRUE(fs::write_all(temp.resources / "Anim" / "hero.json", kSkeletonJson).ok());
  Ref<SkeletonDataAsset> builtin = Resources::load<SkeletonDataAsset>("Anim/hero");
  ASSERT_TRUE(builtin);
  EXPECT_EQ(builtin->data()->name, "hero");
  Resources::unload_all();
  set_paths(saved);
  std::error_code ec;
  std::filesystem::remove_all(temp.data.parent_path(), ec);
}

}  // namespace
}  // namespace engine::anim
