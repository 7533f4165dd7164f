// One frame of the resonance screen's slot list with all 15 rows cooling down: every row's timer
// sequence wakes, reads the server clock and rewrites its hh:mm:ss text only when the second
// changed. Under 0.1 ms a frame, and no allocation after the first frame (allocs_per_frame).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "AllocationCounter.h"
#include "content/heroes/ResonanceManager.h"
#include "core/Singleton.h"
#include "core/TimeManager.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "screens/heroes/growth/HeroResonatingPopup.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"

namespace {

constexpr int32_t kSlots = 15;

void BM_ResonanceSlotsCoolingDownFrame(benchmark::State& state) {
  engine::World world{std::make_unique<engine::ManualTimeSource>(1.0 / 60.0)};
  {
    auto group = registrytest::MakeMinimalGroup();
    // The manager reads the cap of the sync row's grade when it is made.
    auto sync =
        std::make_shared<TableData::TableData_Herolvsync>(*group->HeroLvSyncTable->List.front());
    sync->AddMaxLevelGrade = 3;
    sync->SyncSlotMax = kSlots;
    group->HeroLvSyncTable->List.front() = sync;
    registrytest::AddRow(group->UnitGradeLVTable)->Grade = 3;
    if (!TableManager::Init(group).ok()) {
      state.SkipWithError("the tables do not build");
      return;
    }
    HeroResonanceScreens::RegisterAll();
    engine::SceneObject* canvas = world.create_object("Front");
    canvas->add_component<engine::ui::Canvas>();
    engine::ui::rect_of(*canvas).stretch();
    ResonanceManager* resonance = ResonanceManager::Instance();
    resonance->nResonanceSlot = kSlots;
    const engine::DateTime now = TimeManager::Instance()->GetServerNow();
    for (int32_t slot = 0; slot < kSlots; ++slot) {
      auto cooling = std::make_shared<ZKShare::Define::SResonanceSlot>();
      cooling->slot = slot;
      cooling->open = now.add_hours(30 + slot);
      resonance->liResonanceSlot.push_back(cooling);
    }
    // Three lines of five rows, all shown; built inactive, as a template is.
    engine::SceneObject* holder = engine::create_object("Screen", canvas);
    holder->set_active(false);
    auto* list = PopupTemplates::ScrollList<ScrollContent_HeroResonanceSlot>(
        *holder, "Slots", {0, 0}, {1000, 800}, HeroResonanceSlot::kTemplate, 5);
    list->eventItemUpdate = [](int32_t index, HeroResonanceSlot* row) {
      row->InitializeSlot(index, std::make_shared<ZKShare::Define::SResonanceHero>());
    };
    holder->set_active(true);
    list->TryListUpdate(kSlots);
    world.tick();
    world.tick();
    long allocations = 0;
    double frames = 0;
    for (auto _ : state) {
      benchalloc::CountAllocations counting;
      world.tick();
      allocations += counting.count();
      frames += 1;
    }
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
    // The rows counting down, each with its timer shown.
    int32_t counting = 0;
    for (const auto& row : list->GetInstnaceList()) {
      counting += row && row->object().active_self() && row->IsCleaning() &&
                  row->m_TimerPatent->active_self();
    }
    state.counters["rows_counting"] = counting;
  }
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}
BENCHMARK(BM_ResonanceSlotsCoolingDownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
