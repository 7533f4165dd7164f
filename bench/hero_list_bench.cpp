// The main hero list over a 2,000-hero roster: a rebuild of the list (the faction's list sorted in
// roster order, the rows laid out and the visible ones bound, the first five checking the
// better-equipment red dot), under 2 ms; and a faction filter tap while two list pages are shown,
// which rebuilds both, under 4 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchRosters.h"
#include "content/heroes/HeroManager.h"
#include "core/Singleton.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"

namespace {

constexpr int32_t kHeroes = 2000;
constexpr int32_t kTypes = 60;

// Hero types of the six factions, then a roster cycling through them with every hero wearing one
// piece, so the red dot's check reads the worn list and the unworn pieces of each part.
bool BuildRoster() {
  auto group = registrytest::MakeMinimalGroup();
  for (int32_t t = 0; t < kTypes; ++t) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->Index = row->ID = 500 + t;
    row->UnitType = "HERO";
    row->Enable = true;
    row->FactionID = 1 + t % 6;
    row->INITGrade = 1 + t % 5;
    row->SkeletonDataName = "Hero" + std::to_string(t);
  }
  if (!TableManager::Init(group).ok()) return false;
  HeroManager::Instance()->SetHeroList(benchroster::CyclingRoster(kHeroes, 500, kTypes, true));
  return true;
}

// A page with its list 300 × 1200 (eight rows of slots shown), built inactive as a template is.
HeroInventoryPage_Inven* BuildPage(engine::SceneObject& canvas, const char* name, float x) {
  engine::SceneObject* o = engine::create_object(name, &canvas);
  o->set_active(false);
  engine::ui::rect_of(*o).anchored_position = {x, 0};
  auto* page = o->add_component<HeroInventoryPage_Inven>();
  page->m_cScrollContentHeroSlot =
      HeroInventoryTemplates::BuildList(*o, "Scroll", {0, 0}, {300, 1200}, 1);
  return page;
}

struct ListBench {
  engine::World world{std::make_unique<engine::ManualTimeSource>()};
  engine::SceneObject* canvas = nullptr;

  ListBench() {
    HeroSlotTemplates::RegisterTemplates();
    canvas = world.create_object("Front");
    canvas->add_component<engine::ui::Canvas>();
    engine::ui::rect_of(*canvas).stretch();
  }
  ~ListBench() {
    HeroPropertySlot::OnChangeCallBackProperty.clear();
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
  }
};

void BM_HeroListInitInventory(benchmark::State& state) {
  ListBench bench;
  if (!BuildRoster()) {
    state.SkipWithError("the roster does not build");
    return;
  }
  HeroInventoryPage_Inven* page = BuildPage(*bench.canvas, "Page", 0);
  page->object().set_active(true);
  bench.world.tick();
  for (auto _ : state) page->InitInventory();
  state.SetItemsProcessed(state.iterations() * kHeroes);
}
BENCHMARK(BM_HeroListInitInventory)->Unit(benchmark::kMicrosecond);

void BM_HeroListFilterTapTwoPages(benchmark::State& state) {
  ListBench bench;
  if (!BuildRoster()) {
    state.SkipWithError("the roster does not build");
    return;
  }
  HeroInventoryPage_Inven* left = BuildPage(*bench.canvas, "Left", -300);
  HeroInventoryPage_Inven* right = BuildPage(*bench.canvas, "Right", 300);
  left->object().set_active(true);
  right->object().set_active(true);
  bench.world.tick();
  // All factions and one faction in turn: each tap rebuilds both pages.
  int32_t faction = 0;
  for (auto _ : state) {
    faction = faction == 0 ? 2 : 0;
    HeroPropertySlot::OnChangeCallBackProperty.raise(faction);
  }
  benchmark::DoNotOptimize(left->m_eCurPropertyType);
  benchmark::DoNotOptimize(right->m_eCurPropertyType);
}
BENCHMARK(BM_HeroListFilterTapTwoPages)->Unit(benchmark::kMicrosecond);

}  // namespace
