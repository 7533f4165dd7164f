#pragma once
// What the dungeon screens' timed tests share: frames of 5 ms on the world's manual clock, and
// skeleton data with only a root bone and the named animations of the given lengths.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/anim/skeleton_data.h"
#include "engine/core/world.h"

namespace dungeontest {

// Frames of 5 ms for that long (rounded to whole frames).
inline void StepFrames(engine::World& world, float seconds) {
  auto& clock = static_cast<engine::ManualTimeSource&>(world.time_source());
  const double step = clock.step();
  clock.set_step(0.005);
  for (long i = std::lround(seconds / 0.005f); i > 0; --i) world.tick();
  clock.set_step(step);
}

inline std::shared_ptr<engine::anim::SkeletonData> AnimationsOnly(
    std::initializer_list<std::pair<const char*, float>> animations) {
  auto data = std::make_shared<engine::anim::SkeletonData>();
  data->bones.push_back({"root"});
  for (const auto& animation : animations)
    data->animations.push_back({animation.first, animation.second, {}});
  EXPECT_TRUE(engine::anim::validate_skeleton(*data).ok());
  return data;
}

}  // namespace dungeontest
