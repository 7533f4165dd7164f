// What laying out a large reward bag costs: a bag of 2,000 mixed rewards (currencies, pass
// points, heroes of many grades with repeats to merge, equipment with like pieces to group,
// items of several qualities, artifacts, frames and furniture) becomes the group's boxes in their
// order and its recycled list of item slots is refreshed and sized. It should stay under 5 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/ItemRewardGroup.h"
#include "ui/widgets/ItemSlotTemplate.h"

namespace {

using namespace ZKShare::Define;

// Builds the same bag on every call, since each field comes from the loop index. The last digit of
// the index picks the kind: 600 heroes, 400 pieces of equipment, 600 items, 200 artifacts, 100
// frames and 100 pieces of furniture, besides the experience, the currencies and two pass points.
Shared<SProperty> MixedBag() {
  auto bag = std::make_shared<SProperty>();
  bag->userexp = 500;
  bag->currency = std::make_shared<SCurrency>();
  bag->currency->gold = 123'456, bag->currency->star = 77, bag->currency->crystal = 5;
  // The loop below pushes through these pointers without a null check, so every list has to exist
  // first.
  bag->passpoints = MakeSharedList<Shared<SPassPoint>>();
  bag->heroes = MakeSharedList<Shared<SLittleHero>>();
  bag->equips = MakeSharedList<Shared<SEquip>>();
  bag->items = MakeSharedList<Shared<SItem>>();
  bag->artifacts = MakeSharedList<Shared<SArtifact>>();
  bag->frames = MakeSharedList<Shared<SFrame>>();
  bag->housingobjs = MakeSharedList<Shared<SMiniHousingObj>>();
  for (int32_t i = 0; i < 2000; ++i) {
    switch (i % 10) {
      case 0:
      case 1:
      case 2: {
        auto h = std::make_shared<SLittleHero>();
        // Type and grade repeat together every 120 indexes: 0 and 120 both give type 100 at grade
        // 1. The 600 heroes therefore hold only 36 distinct pairs.
        h->tableid = 100 + i % 40, h->grade = 1 + i % 12, h->level = 1;
        bag->heroes->push_back(h);
        break;
      }
      case 3:
      case 4: {
        auto e = std::make_shared<SEquip>();
        // Indexes 3 and 153 both give piece 303 at level 0, but equipid stays unique, so like
        // pieces remain separate entries in the bag.
        e->tableid = 300 + i % 50, e->lv = i % 3, e->equipid = i;
        bag->equips->push_back(e);
        break;
      }
      case 5:
      case 6:
      case 7: {
        auto item = std::make_shared<SItem>();
        // Ids repeat with differing counts: index 5 gives six of item 6, index 65 gives three
        // more.
        item->tableid = 1 + i % 60, item->count = 1 + i % 7;
        bag->items->push_back(item);
        break;
      }
      case 8: {
        auto a = std::make_shared<SArtifact>();
        a->artifactid = 500 + i % 5;
        bag->artifacts->push_back(a);
        break;
      }
      default: {
        // Only indexes ending in 9 get here, so the remainder is 9 or 19 and frames alternate with
        // furniture.
        if (i % 20 == 9) {
          auto f = std::make_shared<SFrame>();
          f->type = "PROFILE", f->index = i;
          bag->frames->push_back(f);
        } else {
          auto o = std::make_shared<SMiniHousingObj>();
          o->tableid = 700 + i % 9;
          bag->housingobjs->push_back(o);
        }
        auto p = std::make_shared<SPassPoint>();
        p->name = i % 2 ? "ROYALEXP" : "BATTLEEXP", p->point = i;
        // Keeps the pass points of indexes 9 and 19 only; the later ones are dropped.
        if (bag->passpoints->size() < 2) bag->passpoints->push_back(p);
      }
    }
  }
  return bag;
}

void BM_RewardGroupLayout(benchmark::State& state) {
  auto group = registrytest::MakeMinimalGroup();
  // The id ranges of these three loops cover every item, equipment and hero id that MixedBag can
  // produce; widen them together with its remainders.
  for (int32_t id = 1; id <= 60; ++id) {
    auto item = registrytest::AddRow(group->ItemTable);
    item->Index = id, item->Quality = 1 + id % 6, item->Type = "Consumable", item->UIIcon = "Icon";
  }
  for (int32_t id = 300; id < 350; ++id) {
    auto equip = registrytest::AddRow(group->EquipmentTable);
    equip->Index = id, equip->Grade = 1 + id % 11, equip->EquipSlot = "WEAPON",
    equip->IconName = "Icon";
    equip->Type = "Blade" + std::to_string(id);  // type, class and grade name one row
    equip->ClassType = equip->Type;
  }
  for (int32_t id = 100; id < 140; ++id) {
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->ID = id, unit->Enable = true, unit->UnitType = "HERO", unit->INITGrade = 3;
  }
  // Leaving here needs no cleanup, as the template is not registered yet.
  if (engine::Result<void> built = TableManager::Init(group); !built.ok()) {
    state.SkipWithError(("the tables did not build: " + built.error().message).c_str());
    return;
  }
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  // The name must match the list's itemTemplate below. The slot's parts are built before the box
  // component is added to them.
  engine::TemplateRegistry::add("Bench/RewardBox", [](engine::SceneObject& root) {
    ItemSlotTemplate::Build(root);
    root.add_component<ItemRewardBox>();
  });
  engine::SceneObject* canvas = world.create_object("Front");
  canvas->add_component<engine::ui::Canvas>();
  engine::ui::rect_of(*canvas).stretch();
  engine::SceneObject* viewObj = world.create_object("Rewards", canvas);
  engine::ui::rect_of(*viewObj).size_delta = {720, 400};
  auto* view = viewObj->add_component<engine::ui::ScrollRect>();
  engine::SceneObject* contentObj = world.create_object("Content", viewObj);
  engine::ui::RectTransform& content = engine::ui::rect_of(*contentObj);
  content.anchor_min = content.anchor_max = content.pivot = {0, 1};
  view->content = &content;
  // Inactive while its components are added and wired, so that activation finds the references
  // already set.
  viewObj->set_active(false);
  auto* list = viewObj->add_component<ScrollContent_ItemReward>();
  list->scrollRect = view;
  list->itemTemplate = "Bench/RewardBox";
  list->lineCount = 5;
  auto* rewards = viewObj->add_component<ItemRewardGroup>();
  rewards->m_cScrollContentItemReward = list;
  viewObj->set_active(true);
  // Runs one frame before the loop, outside the timing.
  world.tick();
  // One bag and one group serve all iterations, so each one after the first lays out over a group
  // already filled.
  const Shared<SProperty> bag = MixedBag();
  for (auto _ : state) {
    rewards->InitRewardGroup(bag);
    rewards->SetScrollLimit();
    benchmark::DoNotOptimize(rewards->Count());
  }
  state.counters["boxes"] = rewards->Count();
  // The registry is not local to this function, so the entry is removed by hand.
  engine::TemplateRegistry::remove("Bench/RewardBox");
}
BENCHMARK(BM_RewardGroupLayout)->Unit(benchmark::kMillisecond);

}  // namespace
