// The battle HUD's work per frame: the sample set's 5-against-5 endurance battle (bulwarks and
// menders that stand until the time limit), one fixed step per frame, run three ways:
//   0  display off: the battle alone, as a simulated battle runs;
//   1  display on: the battle's sounds and particles asked for, no window;
//   2  display on with the battle HUD shown and the ten units' world status bars live, the five
//      allies' linked to the HUD's slots.
// The HUD's work is case 2 less case 1. Counters: wall microseconds per frame (the timed loop's
// battles), heap allocations per frame of play (two runs stopped in play at different step
// counts, outside the timing: their difference leaves out the set-up, the game over and the
// release) and, with the HUD, the slots it linked to units.
//
// The damage numbers' work per frame: 100 live markers over one anchor, stepped one frame at a
// time (their countdown held open, so all stay shown and rising); and the heap allocations of
// showing a marker the pool hands out again (only its tweens are built anew).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "AllocationCounter.h"
#include "SampleBattles.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/InGamePools.h"
#include "battle/UnitTemplates.h"
#include "battle/setup/BattleStageManager.h"
#include "core/Singleton.h"
#include "engine/assets/templates.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/battle/world/BattleWorldObjects.h"
#include "screens/battle/world/DamageMarker.h"
#include "screens/battle/world/UnitStatusBar.h"
#include "support/SingletonWorld.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/TemplatePools.h"
#include "ui/windows/GuiManager.h"

namespace {

enum Display : int64_t { kOff = 0, kOn = 1, kOnWithHud = 2 };

// The HUD's status slots the last shown HUD linked to units (5: one per ally).
int32_t g_shownSlots = 0;

// Shows the HUD over the directly spawned battle. Its entry would start the set-up's battle of
// the scene: the mode is NONE while it shows, so the entry starts none. The window then takes the
// in-game initialization the controller raised before it was shown and links its slots to the
// allies spawned before it.
void ShowHud(InGameController&) {
  BattleStageManager& stage = *BattleStageManager::Instance();
  const Battle::GameModeType mode = stage.CurrentGameMode;
  stage.CurrentGameMode = Battle::GameModeType::NONE;
  BattleHudTemplates::Register();
  BattleMainWindow* hud =
      GuiManager::Instance()->Show<BattleMainWindow>(GuiManager::ELayerType::Front, true);
  stage.CurrentGameMode = mode;
  if (hud == nullptr) return;
  hud->HandleInitInGameUI();
  hud->HandleInitStatusSlot();
  g_shownSlots = 0;
  for (int32_t i = 0; i < 5; ++i) {
    const UnitBattleStatusSlot* slot = hud->GetUnitStatusSlot(i);
    if (slot != nullptr && slot->object().active_self()) ++g_shownSlots;
  }
}

void BM_EnduranceBattleWithHud(benchmark::State& state) {
  std::shared_ptr<const headless::BattleSamples> samples = benchbattle::LoadSamples(state);
  if (!samples) return;
  const auto display = static_cast<Display>(state.range(0));
  headless::BattleOptions options = benchbattle::Endurance(samples);
  options.keepHashes = false;
  options.stepsPerFrame = 1.0f;
  options.presentation = display != kOff;
  if (display == kOnWithHud) {
    options.display = ShowHud;
    UnitStatusBar::InstallOnUnitTemplates();
  }

  headless::HeadlessBattle battle;
  // At one step per frame, a step of play is a frame.
  const double allocationsPerFrame = benchbattle::AllocationsPerStep(battle, options);
  double frames = 0.0, microseconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const headless::BattleOutcome out = battle.Run(options);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(out.digest);
    if (!out.timeOut) {
      state.SkipWithError("the battle ended before its time limit");
      break;
    }
    frames += out.frames;
    microseconds += std::chrono::duration<double, std::micro>(end - start).count();
  }
  UnitTemplates::AddStatusBar = nullptr;
  if (frames > 0.0) state.counters["us_per_frame"] = microseconds / frames;
  state.counters["allocs_per_frame"] = allocationsPerFrame;
  if (display == kOnWithHud) state.counters["hud_slots"] = g_shownSlots;
}
BENCHMARK(BM_EnduranceBattleWithHud)
    ->ArgName("display")
    ->Arg(kOff)
    ->Arg(kOn)
    ->Arg(kOnWithHud)
    ->Unit(benchmark::kMillisecond);

void BM_LiveDamageMarkers(benchmark::State& state) {
  namespace Constants = Battle::Constants;
  Singleton::AbleInstance::isAble = true;
  auto world =
      std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>(1.0 / 60.0));
  headless::TemplatePools pools;
  // The client's own pools are installed by default: they are put back at the end, so that the
  // benchmarks after this one play their battles with them.
  InGamePools* const clientPools = InGamePools::Installed;
  InGamePools::Installed = &pools;
  BattleWorldObjects::Register();
  InGameController* controller = InGameController::Instance();
  engine::SceneObject* anchor = world->create_object("Anchor");
  auto take = [&] {
    engine::SceneObject* o =
        pools.GetItem(Constants::DAMAGE_MARKER_NAME, Constants::WORLD_UI_POOL_NAME);
    auto* marker = o->get_component<DamageMarker>();
    controller->DamageMarkers.push_back(marker);
    return marker;
  };
  // Re-use: a shown marker goes back and is shown again; the second round counts.
  long reuseAllocations = 0;
  for (int round = 0; round < 2; ++round) {
    DamageMarker* m = take();
    m->Init(&anchor->transform(), 1.0f, 100.0f, false, false);
    m->DeleteMarker(false);
    DamageMarker* again = take();
    benchalloc::CountAllocations counting;
    again->Init(&anchor->transform(), 1.0f, 250.0f, true, false);
    reuseAllocations = counting.count();
    again->DeleteMarker(false);
  }
  for (int i = 0; i < 100; ++i) {
    DamageMarker* m = take();
    m->Init(&anchor->transform(), 1.0f, static_cast<float>(i + 1), i % 5 == 0, false);
    m->m_fCurTime = 1.0e9f;
  }
  world->run_frames(30);  // past the pop and settle
  for (auto _ : state) world->run_frames(1);
  state.counters["live_markers"] = static_cast<double>(controller->DamageMarkers.size());
  state.counters["reuse_allocs"] = static_cast<double>(reuseAllocations);
  state.SetItemsProcessed(state.iterations());
  for (std::string_view name : {Constants::DAMAGE_MARKER_NAME, Constants::BUFF_ICON_NAME,
                                Constants::DROP_COIN_NAME, Constants::BOSS_DROP_ITEM_NAME})
    engine::TemplateRegistry::remove(name);
  InGamePools::Installed = clientPools;
  pools.Clear();
  testsupport::SingletonWorld::ReleaseWorld(world);
}
BENCHMARK(BM_LiveDamageMarkers)->Unit(benchmark::kMicrosecond);

}  // namespace
