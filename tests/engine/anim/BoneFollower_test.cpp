#include <gtest/gtest.h>

#include "engine/anim/bone_follower.h"
#include "engine/testing/harness.h"

namespace engine::anim {
namespace {

class BoneFollowerTest : public engine::testing::Harness {};

// A root bone with a child "body" 10 right and 20 up of it, the root moved 5 up by "jump".
std::shared_ptr<SkeletonData> Hopper() {
  auto parsed = parse_skeleton(R"({"name": "hopper",
      "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 10, "y": 20}],
      "animations": [{"name": "jump", "duration": 1,
                      "bones": [{"bone": "root", "keys": [{"time": 0, "y": 5}]}]}]})");
  EXPECT_TRUE(parsed.ok());
  return std::make_shared<SkeletonData>(std::move(parsed).value());
}

TEST_F(BoneFollowerTest, TheObjectStandsOnTheBoneScaledByTheSkeletonsObject) {
  SceneObject* figure = world().create_object("figure");
  figure->transform().set_local_position({100, 50, 0});
  figure->transform().set_local_scale({2, 2, 1});
  auto* skeleton = figure->add_component<UiSkeleton>();
  skeleton->data = Hopper();
  skeleton->set_auto_advance(false);
  skeleton->initialize(true);
  SceneObject* marker = world().create_object("marker");
  auto* follower = marker->add_component<UiBoneFollower>();

  ASSERT_TRUE(follower->set_bone(skeleton, "body"));
  EXPECT_EQ(follower->world_position(), (Vec3{120, 90, 0}));

  // The pose moves the bone; the next late update follows it.
  ASSERT_TRUE(skeleton->set_animation("jump", true));
  skeleton->advance(0.1f);
  world().tick();
  EXPECT_EQ(follower->world_position(), (Vec3{120, 100, 0}));

  // A bone the skeleton lacks: the object holds.
  EXPECT_FALSE(follower->set_bone(skeleton, "tail"));
  world().tick();
  EXPECT_EQ(follower->world_position(), (Vec3{120, 100, 0}));
  EXPECT_EQ(follower->bone_name, "tail");
}

}  // namespace
}  // namespace engine::anim
