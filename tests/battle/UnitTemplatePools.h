#pragma once
// A stand-in for the object pools that makes real copies of the battle's code-built templates
// ("Unit" and "Unit_Boss_Big" from their builders, registered when it is made): free copies are
// handed out again, parked ones are not, and every request is kept in order as a short text.

#include <map>
#include <string>
#include <vector>

#include "battle/InGamePools.h"
#include "battle/UnitTemplates.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/core/scene_object.h"

class UnitTemplatePools final : public InGamePools {
 public:
  std::vector<std::string> asked;
  std::map<std::string, std::vector<engine::SceneObject*>> free;
  std::vector<engine::SceneObject*> parked;
  int made = 0;

  UnitTemplatePools() { UnitTemplates::Register(); }

  void DeleteAllItems() override { asked.push_back("DeleteAllItems"); }
  void DeleteAllPoolItems(AssetBundleType type) override {
    asked.push_back("DeleteAllPoolItems " + engine::enum_name(type));
  }
  engine::SceneObject* GetItem(std::string_view name, AssetBundleType type) override {
    asked.push_back("GetItem " + std::string(name) + " " + engine::enum_name(type));
    auto& stock = free[std::string(name)];
    if (!stock.empty()) {
      engine::SceneObject* o = stock.back();
      stock.pop_back();
      return o;
    }
    const engine::TemplateBuilder* b = engine::TemplateRegistry::find(name);
    if (b == nullptr) return nullptr;
    ++made;
    return engine::instantiate_named(*b, std::string(name), nullptr, engine::Placement::World);
  }
  void ReturnAllPoolItems(AssetBundleType type) override {
    asked.push_back("ReturnAllPoolItems " + engine::enum_name(type));
  }
  void ReturnItem(engine::SceneObject* item, AssetBundleType type, bool disable) override {
    asked.push_back("ReturnItem " + engine::enum_name(type) + (disable ? " disable" : ""));
    if (disable) {
      parked.push_back(item);
    } else {
      free[item->name()].push_back(item);
    }
  }
  void ReturnItemDisableToUnused(engine::SceneObject*, AssetBundleType type) override {
    asked.push_back("ReturnItemDisableToUnused " + std::to_string(engine::to_underlying(type)));
  }
};
