#pragma once
// The tooltip tests' world: the item slot world with the tooltip views' templates in the tooltip
// bundle, the object pools built, the item slots opening their real tooltips, texts of keys as
// "key[params]" (the fixture's own keys as `texts` gives them), and frames run one by one at
// 1/60 s with the pointer pressed and released through the input.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/ui/driver.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "ui/widgets/ItemSlotWorld.h"
#include "ui/widgets/tooltips/TooltipKinds.h"
#include "ui/widgets/tooltips/TooltipTargetUI.h"
#include "ui/widgets/tooltips/TooltipTemplates.h"

namespace uitest {

inline constexpr TooltipType kTooltipKinds[] = {
    TooltipType::Description, TooltipType::TitleDescription,
    TooltipType::Actor,       TooltipType::Equip,
    TooltipType::Item,        TooltipType::Skill,
    TooltipType::SkillClose,  TooltipType::Faction,
    TooltipType::FactionHelp, TooltipType::IconDescription,
    TooltipType::Guild,       TooltipType::UnitList,
    TooltipType::Percent};

// Every view's template in the shipped tooltip bundle, the pools built and the item slots
// opening their tooltips through the framework.
inline void PrepareTooltips(const engine::Paths& paths) {
  TooltipTemplates::Register();
  std::vector<engine::BundleFile> entries;
  for (TooltipType kind : kTooltipKinds) {
    const std::string name(TooltipPool::TemplateName(kind));
    entries.push_back({name, "template", "prefab", name});
  }
  const auto path =
      paths.shipped / "AssetBundle" /
      AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_Tooltip, {"prefab"});
  ASSERT_TRUE(engine::pack_bundle(path, entries).ok());
  ObjectPoolManager::Instance()->Init();
  TooltipTargetUI::InstallItemSlotTooltips();
}

// How many views of the kind the pool has made.
inline size_t MadeTooltipViews(TooltipType kind) {
  ObjectPool* pool =
      ObjectPoolManager::Instance()->m_dicObjectPool[AssetBundleType::Prefab_UI_Tooltip].get();
  auto* record = pool ? pool->FindTemplate(TooltipPool::TemplateName(kind)) : nullptr;
  return record ? record->UnusedObjectStack.size() + record->UsedObjectList.size() : 0;
}

class TooltipWorld : public ItemSlotWorld {
 protected:
  void SetUp() override {
    ItemSlotWorld::SetUp();
    PrepareTooltips(temp.paths());
    Localize::SetLookup(
        [this](std::string_view key,
               const std::vector<std::string>& params) -> std::optional<std::string> {
          auto it = texts.find(std::string(key));
          if (it != texts.end()) return it->second;
          if (key.empty() || key.find(' ') != std::string_view::npos ||
              key.find('<') != std::string_view::npos)
            return std::nullopt;
          std::string s = std::string(key) + "[";
          for (size_t i = 0; i < params.size(); ++i) s += (i ? "," : "") + params[i];
          return s + "]";
        });
  }
  void TearDown() override {
    TooltipTargetUI::HideTooltipUI();
    ItemBoxCache::OpenTooltip = nullptr;
    ItemSlotWorld::TearDown();
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world().tick();
  }
  // A press in the next frame and a release in the one after, both run.
  void Tap(engine::ui::Vec2 at) {
    engine::ui::InputSim::press(at);
    Tick();
    engine::ui::InputSim::release(at);
    Tick();
  }
  void Tap(const engine::SceneObject& o) { Tap(engine::ui::driver::world_rect(&o).center()); }

  // A pressable control on the front canvas carrying a target and the data D.
  template <class D>
  D* MakeTarget(const char* name, engine::ui::Vec2 pos = {0, 0}) {
    engine::SceneObject* o =
        PopupTemplates::Child(gui->FrontCanvas()->object(), name, pos, {100, 100});
    o->add_component<engine::ui::Image>();
    D* data = o->add_component<D>();
    o->add_component<TooltipTargetUI>();
    return data;
  }
  static TooltipTargetUI* TargetOf(engine::Component* c) {
    return c->object().get_component<TooltipTargetUI>();
  }
  static TooltipUIBase* Shown() { return TooltipTargetUI::CurrentTooltipUI(); }
  static float Alpha(TooltipUIBase* view) { return view ? view->canvasGroup->alpha : -1.0f; }
  static size_t Made(TooltipType kind) { return MadeTooltipViews(kind); }
  // Opens the target's tooltip at p and runs the reveal.
  TooltipUIBase* Open(engine::Component* data, engine::ui::Vec2 p = {540, 960}) {
    TargetOf(data)->OpenTooltip(p);
    Tick(7);
    return Shown();
  }

  std::map<std::string, std::string> texts;
};

}  // namespace uitest
