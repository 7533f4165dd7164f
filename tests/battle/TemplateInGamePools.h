#pragma once
// A stand-in for the object pools that makes real objects: a request builds a fresh object from
// the builder registered under its name in the test (none: no object), or with `reuse` hands out
// the last object given back under that name; every request and return is kept in order.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/InGamePools.h"
#include "engine/base/enum.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

class TemplateInGamePools final : public InGamePools {
 public:
  std::map<std::string, std::function<void(engine::SceneObject&)>, std::less<>> builders;
  // "GetItem <name> <type>", "ReturnItem <name> <type>[ disable]", ...
  std::vector<std::string> asked;
  // Objects handed out, in order.
  std::vector<engine::SceneObject*> made;
  // Objects given back are handed out again, last first, as a pool does.
  bool reuse = false;

  void DeleteAllItems() override { asked.push_back("DeleteAllItems"); }
  void DeleteAllPoolItems(AssetBundleType type) override {
    asked.push_back("DeleteAllPoolItems " + std::to_string(engine::to_underlying(type)));
  }
  engine::SceneObject* GetItem(std::string_view name, AssetBundleType type) override {
    asked.push_back("GetItem " + std::string(name) + " " +
                    std::to_string(engine::to_underlying(type)));
    if (auto back = returned_.find(name);
        reuse && back != returned_.end() && !back->second.empty()) {
      engine::SceneObject* obj = back->second.back();
      back->second.pop_back();
      return obj;
    }
    auto it = builders.find(name);
    if (it == builders.end()) return nullptr;
    engine::SceneObject* obj = engine::World::current()->create_object(std::string(name));
    it->second(*obj);
    made.push_back(obj);
    return obj;
  }
  void ReturnAllPoolItems(AssetBundleType type) override {
    asked.push_back("ReturnAllPoolItems " + std::to_string(engine::to_underlying(type)));
  }
  void ReturnItem(engine::SceneObject* item, AssetBundleType type, bool disable) override {
    asked.push_back("ReturnItem " + (item ? item->name() : std::string("-")) + " " +
                    std::to_string(engine::to_underlying(type)) + (disable ? " disable" : ""));
    if (reuse && item != nullptr) returned_[item->name()].push_back(item);
  }
  void ReturnItemDisableToUnused(engine::SceneObject*, AssetBundleType type) override {
    asked.push_back("ReturnItemDisableToUnused " + std::to_string(engine::to_underlying(type)));
  }

 private:
  std::map<std::string, std::vector<engine::SceneObject*>, std::less<>> returned_;
};
