// The run game's fixed step on a track of a start set, ten patterns and a destination set built
// from the sample's run game bundle: BM_RunGameStep runs one step of the controller per iteration
// (its "steps_per_second" counter, per wall second, must stay at 100,000 or more, about 10 us for
// the one step of a 60 fps frame), beside BM_RunGameTileScan, the tile-tracking scan alone (the
// search of the tile under a point, for each track tile's centre in turn). The runner is kept
// invincible so that the run never stops at an obstacle; a run that ends is set up again outside
// the timing.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/minigames/Define_RunGame.h"
#include "core/ResourceManager.h"
#include "core/Singleton.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RecordingRunGameHud.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/minigames/run/RunGameTemplates.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameTileSet.h"
#include "screens/minigames/run/RunGameUnit.h"
#include "support/RunGameSample.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/TableManager.h"
#include "tables/rows/RaceRelationRunTables.h"

namespace {

const std::string kRunSample = ZK_SAMPLE_DIR;

// The world, the sample's run game bundle and settings, a hero's RunLife row and a run set up
// on a popup.
class RunGameBench {
 public:
  static constexpr int32_t kHero = 101;

  RunGameBench() : world_(std::make_unique<engine::World>()) {
    Singleton::AbleInstance::isAble = true;
    temp_.emplace();
    RunGameTemplates::Register();
    const std::string builder =
        RunGameTemplates::BuilderName(std::string(Define_RunGame::RUNGAME_UNIT_NAME));
    const engine::TemplateBuilder runner = *engine::TemplateRegistry::find(builder);
    engine::TemplateRegistry::add(builder, [runner](engine::SceneObject& root) {
      runner(root);
      auto data = std::make_shared<engine::anim::SkeletonData>();
      data->bones.push_back({});
      data->bones[0].name = "root";
      for (const char* name : {"idle_unarmed", "run_unarmed", "jump_unarmed", "cc_fall_unarmed",
                               "cc_terror_unarmed", "dead_01", "win"}) {
        engine::anim::AnimationData clip;
        clip.name = name;
        clip.duration = 0.5f;
        data->animations.push_back(clip);
      }
      root.get_component<RunGameUnit>()->m_Anim->data = data;
    });
    (void)testsupport::PackRunGameSample(*temp_, kRunSample);
    Define_RunGame::Reset();
    auto group = registrytest::MakeMinimalGroup();
    auto life = registrytest::AddRow(group->RunLifeTable);
    life->Unit_ID = kHero;
    life->A_Life = life->S_Life = life->SS_Life = life->SSS_Life = 3;
    life->Mov_Spd = 400;
    life->MovAni_Spd = life->JumpAni_Spd = 1;
    life->Inv_Time = 1;
    registrytest::AddConfigRows(*group, {{"Run.MapPattern", "10"}});
    (void)TableManager::Init(group);
    popup_ = world_->create_object("RunGamePopup");
    hud_ = std::make_unique<runtest::RecordingRunGameHud>(*popup_);
    hero_ = std::make_shared<ZKShare::Define::SHero>();
    hero_->tableid = kHero;
    hero_->grade = 10;
    Restart();
  }
  ~RunGameBench() {
    game().ExitRun();
    hud_.reset();
    testsupport::SingletonWorld::ReleaseWorld(world_);
    Define_RunGame::Reset();
    temp_.reset();
  }

  static RunGameManager& game() { return *RunGameManager::Instance(); }
  bool Running() const { return game().CurrentState != RunGameState::NONE; }
  size_t Sets() const { return game().m_lisTrackTileset.size(); }

  // A new track and runner, running.
  void Restart() {
    game().ExitRun();
    world_->tick();
    world_->random().reseed(7);
    game().Initialize(hud_.get());
    game().SetState(RunGameState::READY);
    game().SetUnit(hero_);
    game().InitUnit();
    game().StartRun();
    game().m_fCurInvincibleTime = 1e9f;
  }

 private:
  std::unique_ptr<engine::World> world_;
  std::optional<testsupport::TempPaths> temp_;
  engine::SceneObject* popup_ = nullptr;
  std::unique_ptr<runtest::RecordingRunGameHud> hud_;
  Shared<ZKShare::Define::SHero> hero_;
};

void BM_RunGameStep(benchmark::State& state) {
  RunGameBench bench;
  for (auto _ : state) {
    if (!bench.Running()) {
      state.PauseTiming();
      bench.Restart();
      state.ResumeTiming();
    }
    RunGameBench::game().m_fCurrentTargetDeltaTime = Define_RunGame::TARGET_DELTA_TIME;
    RunGameBench::game().UpdateRun();
  }
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["sets"] = static_cast<double>(bench.Sets());
}
BENCHMARK(BM_RunGameStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RunGameTileScan(benchmark::State& state) {
  RunGameBench bench;
  RunGameManager& game = RunGameBench::game();
  // The centres of every track tile, searched in turn: on average the runner's place halfway
  // along the track.
  std::vector<engine::ui::Vec2> centres;
  for (const auto& set : game.m_lisTrackTileset)
    for (const auto& tile : set->TrackTileList)
      centres.push_back(tile->GetPositionWithType(RunDirectionType::CENTER));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.FindTrackTile(centres[next]));
    next = next + 1 == centres.size() ? 0 : next + 1;
  }
  state.counters["scans_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunGameTileScan)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
