// The formation editor over a 2,000-hero picking list: one placement and one removal by a tap on
// a row, each re-evaluating the troop settings, re-marking the built rows and recomputing the
// ally power and faction buffs, under 2 ms each.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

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
  for (int32_t t = 0; t < kTypes; ++t) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->Index = row->ID = 500 + t;
    row->UnitType = "HERO";
    row->Enable = true;
    row->FactionID = 1 + t % 6;
  }
  auto same = registrytest::AddRow(group->FactionBuffTable);
  same->CondType = "SAMEFACTION";
  same->CondNum1 = 2;
  same->Buff1_Stat = "ATK";
  same->Buff1_ID = 84;
  auto dark = registrytest::AddRow(group->FactionBuffTable);
  dark->CondType = "DARKFACTION";
  dark->CondNum1 = 1;
  dark->Buff1_Stat = "DEF";
  dark->Buff1_ID = 88;
  if (!TableManager::Init(group).ok()) return false;
  Helper_FactionBuff::Reset();
  auto roster = MakeSharedList<Shared<ZKShare::Define::SHero>>();
  for (int32_t i = 0; i < kHeroes; ++i) {
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->heroid = i + 1;
    hero->tableid = 500 + (i * 7) % kTypes;
    hero->grade = 1 + (i * 13) % 25;
    hero->level = 1 + (i * 31) % 300;
    roster->push_back(std::move(hero));
  }
  HeroManager::Instance()->SetHeroList(roster);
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
  engine::SceneObject* root = world.create_object("HeroTroopPopup_New", canvas);
  TroopTemplates::BuildEditor(*root);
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
