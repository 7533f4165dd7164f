/*
 * Answers pool requests by adding a line of text to one list that a test can compare; the objects
 * passed in are not recorded.
 */
#pragma once
// The stand-in for the object pools: it pools nothing and keeps every request in order.

#include <string>
#include <vector>

#include "battle/InGamePools.h"
#include "engine/base/enum.h"

class RecordingInGamePools final : public InGamePools {
 public:
  // "DeleteAllPoolItems Prefab_UNIT", "ReturnAllPoolItems Prefab_Particle", ...
  std::vector<std::string> asked;

  void DeleteAllItems() override { asked.push_back("DeleteAllItems"); }
  void DeleteAllPoolItems(AssetBundleType type) override {
    asked.push_back("DeleteAllPoolItems " + engine::enum_name(type));
  }
  engine::SceneObject* GetItem(std::string_view name, AssetBundleType type) override {
    asked.push_back("GetItem " + std::string(name) + " " + engine::enum_name(type));
    // Callers get no object, so code under test has to cope with null here.
    return nullptr;
  }
  void ReturnAllPoolItems(AssetBundleType type) override {
    asked.push_back("ReturnAllPoolItems " + engine::enum_name(type));
  }
  void ReturnItem(engine::SceneObject*, AssetBundleType type, bool disable) override {
    asked.push_back("ReturnItem " + engine::enum_name(type) + (disable ? " disable" : ""));
  }
  void ReturnItemDisableToUnused(engine::SceneObject*, AssetBundleType type) override {
    // This entry holds the type's number, while the others write its name, so an expected string
    // must use the number.
    asked.push_back("ReturnItemDisableToUnused " + std::to_string(engine::to_underlying(type)));
  }
};
