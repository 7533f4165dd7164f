#pragma once
// What the targets over singleton managers share: one world on a manual clock for the whole run
// (the replay program runs several such targets in one process), singletons allowed, the log's
// echo off, and local settings in memory.

#include <memory>

#include "core/Singleton.h"
#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/settings.h"
#include "model/DataStorage/PrefsManager.h"

namespace fuzz {

inline engine::World& SingletonWorld() {
  static engine::World* world = [] {
    auto* w = new engine::World(std::make_unique<engine::ManualTimeSource>());
    Singleton::AbleInstance::isAble = true;
    engine::log::set_echo(false);
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    return w;
  }();
  return *world;
}

}  // namespace fuzz
