#pragma once
// Skeleton data for the battle's skeletal effects in tests: one root bone and the named clips of
// the given lengths, checked as the skeleton loader checks them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"

namespace battletest {

inline std::shared_ptr<const engine::anim::SkeletonData> SkeletonClips(
    const std::vector<std::pair<std::string, float>>& clips) {
  auto data = std::make_shared<engine::anim::SkeletonData>();
  data->bones.push_back({});
  data->bones[0].name = "root";
  for (const auto& [name, duration] : clips) {
    engine::anim::AnimationData a;
    a.name = name;
    a.duration = duration;
    data->animations.push_back(a);
  }
  EXPECT_TRUE(engine::anim::validate_skeleton(*data).ok());
  return data;
}

inline std::shared_ptr<const engine::anim::SkeletonData> SkeletonClips(
    std::initializer_list<std::pair<const char*, float>> clips) {
  std::vector<std::pair<std::string, float>> named;
  for (auto [name, duration] : clips) named.emplace_back(name, duration);
  return SkeletonClips(named);
}

}  // namespace battletest
