// The formation editor over a 2,000-hero picking list: one placement and one removal by a tap on
// a row, each re-evaluating the troop settings, re-marking the built rows and recomputing the
// ally power and faction buffs, under 2 ms each.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "BenchRosters.h"
#include "content/heroes/HeroManager.h"
#include "core/Singleton.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "screens/heroes/troops/HeroInventoryPage_Composition_New.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/helpers/Helper_FactionBuff.h"

namespace {

constexpr int32_t kHeroes = 2000;
constexpr int32_t kTypes = 60;

// Hero types of the six factions, a same-faction and a dark faction-buff row, and a roster
// cycling through the types.
bool BuildRoster() {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddHeroTypes(*group, 500, kTypes);
  registrytest::AddTwoFactionBuffRows(*group);
  if (!TableManager::Init(group).ok()) return false;
  Helper_FactionBuff::Reset();
  HeroManager::Instance()->SetHeroList(benchroster::CyclingRoster(kHeroes, 500, kTypes, false));
  return true;
}

void BM_TroopEditorPlacement(benchmark::State& state) {
  engine::World world{std::make_unique<engine::ManualTimeSource>()};
  if (!BuildRoster()) {
    state.SkipWithError("the roster does not build");
    return;
  }
  HeroSlotTemplates::RegisterTemplates();
  engine::SceneObject* canvas = world.create_object("Front");
  canvas->add_component<engine::ui::Canvas>();
  engine::ui::rect_of(*canvas).stretch();
  // Built inactive, as a template is.
  engine::SceneObject* root = world.create_object("HeroTroopPopup_New", canvas);
  root->set_active(false);
  TroopTemplates::BuildEditor(*root);
  root->set_active(true);
  world.tick();
  auto* editor = root->get_component<HeroTroopPopup_New>();
  editor->InitializePopup(Battle::GameModeType::ARENA, false);
  world.tick();
  // Four heroes stand; the fifth place is tapped in and out.
  HeroInventoryPage_Composition_New& page = *editor->m_HeroInventoryPage;
  std::vector<HeroSlotInventory*> picked;  // five rows of five unit types
  for (HeroSlotInventory* row : page.GetInventorySlotList()) {
    bool seen = false;
    for (HeroSlotInventory* p : picked) seen = seen || p->TableID == row->TableID;
    if (!seen && picked.size() < 5) picked.push_back(row);
  }
  if (picked.size() < 5) {
    state.SkipWithError("too few rows built");
    return;
  }
  for (size_t i = 0; i < 4; ++i) picked[i]->OnClick();
  HeroSlotInventory* fifth = picked[4];
  fifth->OnClick();
  if (editor->m_CurHeroIDList[4] != fifth->HeroID) {
    state.SkipWithError("the fifth hero was not placed");
    return;
  }
  fifth->OnClick();
  for (auto _ : state) {
    fifth->OnClick();  // placed
    fifth->OnClick();  // removed
  }
  benchmark::DoNotOptimize(editor->m_nCurTotalPowerAlly);
  state.SetItemsProcessed(state.iterations() * 2);
  HeroTroopPopup_New::CurGameMode = Battle::GameModeType::NONE;
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}
BENCHMARK(BM_TroopEditorPlacement)->Unit(benchmark::kMicrosecond);

}  // namespace
