// A frame of the shown world arena screen during the daily settlement break: its season watch
// (the Fight tab's daily break check and the season's), the break panel's countdown and the list
// refresh button's countdown. It must stay under 20 us, and allocate nothing while the shown
// second is unchanged.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "content/arena/ArenaManager.h"
#include "core/Singleton.h"
#include "core/TimeManager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "screens/arena/WorldArenaPopup.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;

bool BuildWorldArenaTables() {
  auto group = registrytest::MakeMinimalGroup();
  for (auto [name, value] : {std::pair{"WorldArenaSeasonStart", "2024-03-04T00:00:00"},
                             {"WorldArenaSeasonRotation", "7"},
                             {"DailyBreakTime", "10"},
                             {"WorldArenaUnitHideTier", "5"}}) {
    auto row = registrytest::AddRow(group->ArenaConfigTable);
    row->Name = name;
    row->Value = value;
  }
  return TableManager::Init(group).ok();
}

// Three opponents and a free refresh due in five minutes.
void SetWorldArenaRecord() {
  auto info = std::make_shared<ServerProtocol::ResWorldArenaEnter>();
  info->currentseason = 2;
  info->mytier = 3;
  info->targets = MakeSharedList<Shared<D::SWorldArenaTarget>>();
  for (int64_t id = 1; id <= 3; ++id) {
    auto target = std::make_shared<D::SWorldArenaTarget>();
    target->playerid = id;
    target->nickname = "Player " + std::to_string(id);
    info->targets->push_back(target);
  }
  info->refreshfree = *engine::DateTime::parse("2024-03-07T00:08:00");
  ArenaManager::Instance()->currentWorldArenaInfo = info;
}

void BM_WorldArenaScreenFrameInTheDailyBreak(benchmark::State& state) {
  Singleton::AbleInstance::isAble = true;
  auto world =
      std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>(1.0 / 60.0));
  if (!BuildWorldArenaTables()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-07T00:03:00"));
  SetWorldArenaRecord();
  GuiManager::Instance();
  WorldArenaPopup::Register();
  auto* popup = GuiManager::Instance()->Show<WorldArenaPopup>(GuiManager::ELayerType::Front, true);
  if (!popup) {
    state.SkipWithError("the screen does not open");
    return;
  }
  popup->Initialize(WorldArenaTapType::Fight);
  world->run_frames(3);
  WorldArenaFightParent& fight = *popup->m_fightParent;
  WorldArenaRefreshButton& refresh = *fight.m_refreshButton;
  // The frame's work of the screen, as its season watch and the button's sequence run it.
  auto frame = [&] {
    fight.SyncListDaily_Coroutine();
    benchmark::DoNotOptimize(ArenaManager::IsWorldArenaCalculateTIme(false));
    benchmark::DoNotOptimize(refresh.UpdateFrame());
  };
  long allocations = 0;
  {
    frame();  // the second's texts are written
    benchalloc::CountAllocations counting;
    for (int i = 0; i < 30; ++i) frame();
    allocations = counting.count();
  }
  for (auto _ : state) frame();
  state.counters["panel_shown"] = fight.m_daliyParent->active_self() ? 1 : 0;
  state.counters["allocs_in_30_frames"] = static_cast<double>(allocations);
  GuiManager::ClearAll();
  ArenaHooks::ShowWorldArenaNewRecord = nullptr;
  testsupport::SingletonWorld::ReleaseWorld(world);
}
BENCHMARK(BM_WorldArenaScreenFrameInTheDailyBreak)->Unit(benchmark::kMicrosecond);

}  // namespace
