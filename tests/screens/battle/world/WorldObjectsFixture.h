#pragma once
// A fixture for the battle's shown world objects: a fresh world on a 0.05 s clock, a headless pool
// that builds the registered templates, and the controller that lists and removes the objects.
// The templates go again at the end, so later tests see the stand-ins' absence as before.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/SkeletonClips.h"
#include "engine/anim/skeleton_data.h"
#include "screens/battle/world/BattleWorldObjects.h"
#include "support/SingletonWorld.h"
#include "tools/battle/TemplatePools.h"

namespace worldobjectstest {

// Skeleton data of one root bone and the named clips with their lengths.
inline std::shared_ptr<const engine::anim::SkeletonData> Clips(
    std::initializer_list<std::pair<const char*, float>> clips) {
  return battletest::SkeletonClips(clips);
}

class WorldObjectsFixture : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    static_cast<engine::ManualTimeSource&>(world().time_source()).set_step(0.05);
    InGamePools::Installed = &pools;
    BattleWorldObjects::Register();
    controller = InGameController::Instance();
  }
  void TearDown() override {
    InGamePools::Installed = nullptr;
    pools.Clear();
    SingletonWorld::TearDown();
  }

  // The object of that template from the pool, its component of type T.
  template <class T>
  T* FromPool(std::string_view name) {
    engine::SceneObject* o = pools.GetItem(name, Battle::Constants::WORLD_UI_POOL_NAME);
    return o != nullptr ? o->get_component<T>() : nullptr;
  }
  // Whether the controller's list holds the object.
  template <class L, class T>
  static bool Listed(const L& list, const T* item) {
    for (const auto& r : list)
      if (r.get() == item) return true;
    return false;
  }

  headless::TemplatePools pools;
  InGameController* controller = nullptr;
};

}  // namespace worldobjectstest
