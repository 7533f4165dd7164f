/*
 * Sets up the run game without a screen and drives it by hand, on a packed sample bundle, small
 * tables and a HUD that records its calls. SetUp provides the tables, popup and HUD that Open
 * relies on. A test then opens a track, picks a hero, starts the run and moves time with Step or
 * StepUntil, while Set and Tile look into the track. The track follows from the seed given to the
 * world's random numbers, so a test meets the same one each time.
 */
#include "screens/minigames/run/RunGameFixture.h"

#include <utility>

#include "../../../battle/SkeletonClips.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/minigames/Define_RunGame.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RunGameTemplates.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameTileSet.h"
#include "screens/minigames/run/RunGameUnit.h"
#include "support/PoolBundle.h"
#include "support/RunGameSample.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/RaceRelationRunTables.h"

namespace runtest {

namespace {

const std::string kFixtureSample = ZK_SAMPLE_DIR;

std::string RunnerBuilder() {
  return RunGameTemplates::BuilderName(std::string(Define_RunGame::RUNGAME_UNIT_NAME));
}

}  // namespace

void RunGameTest::SetUp() {
  RequestTestOn::SetUp();
  contenttest::LogIn(game_);
  temp_.emplace();

  // The run game's templates, the runner's with clips of fixed lengths.
  RunGameTemplates::Register();
  // Copied out of the registry because the wrapper below takes the same name. The copy must run
  // first, as it adds the RunGameUnit whose clips are then replaced.
  const engine::TemplateBuilder runner = *engine::TemplateRegistry::find(RunnerBuilder());
  engine::TemplateRegistry::add(RunnerBuilder(), [runner](engine::SceneObject& root) {
    runner(root);
    root.get_component<RunGameUnit>()->m_Anim->data = battletest::SkeletonClips(RunnerClips());
  });
  engine::TemplateRegistry::add("run_eat", [](engine::SceneObject& root) {
    root.add_component<ParticleBase>()->Duration = 0.5f;
  });

  // The sample's run game bundle and settings, packed as the client ships them.
  ASSERT_TRUE(testsupport::PackRunGameSample(*temp_, kFixtureSample));
  ASSERT_TRUE(
      testsupport::StartTemplatePool(*temp_, AssetBundleType::Prefab_Particle_UI, {"run_eat"}));
  Define_RunGame::Reset();
  Tables(1);

  popup_ = world().create_object("RunGamePopup");
  world().create_object("Background", popup_);
  hud_ = std::make_unique<RecordingRunGameHud>(*popup_);
  RunGameWindows::ShowRewardPopup = [this](bool win) { resultPopups.push_back(win); };
  RunGameWindows::Restart = [this] { ++restarts; };
}

void RunGameTest::TearDown() {
  // Both callbacks capture this fixture and would outlive it if left set.
  RunGameWindows::ShowRewardPopup = nullptr;
  RunGameWindows::Restart = nullptr;
  engine::TemplateRegistry::remove("run_eat");
  RunGameTemplates::Register();
  Define_RunGame::Reset();
  ResourceManager::Instance()->ReleaseData();
  hud_.reset();
  RequestTestOn::TearDown();
  // Goes last, since the bundles packed in SetUp live in this directory.
  temp_.reset();
}

void RunGameTest::Tables(int32_t patterns) {
  auto group = registrytest::MakeMinimalGroup();
  for (int32_t id : {kHero, kShortJumper, kOneLife}) {
    auto life = registrytest::AddRow(group->RunLifeTable);
    life->Unit_ID = id;
    const bool one = id == kOneLife;
    life->A_Life = one ? 1 : 3;
    life->S_Life = one ? 1 : 4;
    life->SS_Life = one ? 1 : 5;
    life->SSS_Life = one ? 1 : 6;
    life->Mov_Spd = kSpeed;
    life->MovAni_Spd = 1;
    // Speed 4 plays the jump clip in a quarter of its time, so the short jumper covers a quarter
    // of the usual distance.
    life->JumpAni_Spd = id == kShortJumper ? 4 : 1;
    life->Inv_Time = 1;
  }
  registrytest::AddConfigRows(
      *group, {{"Run.MapPattern", std::to_string(patterns)}, {"Run.HeroInitTime", "3600"}});
  AddRows(*group);
  ASSERT_TRUE(TableManager::Init(group).ok());
}

void RunGameTest::Open(uint64_t seed) {
  // Must come before Initialize, which draws the track from these random numbers.
  world().random().reseed(seed);
  game().Initialize(hud_.get());
  game().SetState(RunGameState::READY);
}

// Tries seeds 1 to 400 in order and leaves the first match open in READY. A rejected track is
// exited and ticked away before the next seed; on false no game is open.
bool RunGameTest::OpenWithTrack(const std::vector<std::string>& names) {
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    Open(seed);
    if (SetNames() == names) return true;
    game().ExitRun();
    tick();
  }
  return false;
}

std::vector<std::string> RunGameTest::SetNames() const {
  std::vector<std::string> names;
  for (const auto& set : game().m_lisTrackTileset) names.push_back(set ? set->object().name() : "");
  return names;
}

void RunGameTest::Pick(int32_t tableId, int32_t grade, int32_t skinId) {
  auto hero = std::make_shared<ZKShare::Define::SHero>();
  hero->heroid = tableId * 10;
  hero->tableid = tableId;
  hero->skinid = skinId;
  hero->grade = grade;
  // SetUnit goes first because InitUnit takes no hero and works from the one already chosen.
  game().SetUnit(hero);
  game().InitUnit();
}

void RunGameTest::PickAndStart(int32_t grade) {
  Pick(kHero, grade);
  game().SetActiveRunGameUnit(true);  // as the popup's start does
  game().StartRun();
}

void RunGameTest::Step(int n) {
  // Each frame is exactly one game step long, so Step(30) runs 30 steps, or 0.498 s of play.
  for (int i = 0; i < n; ++i) game().UpdateFrame(Define_RunGame::TARGET_DELTA_TIME);
}

// Checks before each step, so a condition that already holds costs none. The last check sees the
// final step: a limit of 2 allows two steps and three checks.
bool RunGameTest::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

// In a tile's array position x is the step along the set and y the lane: 0 bottom, 1 middle, 2
// top. Null if the set or the tile does not exist.
RunGameTile* RunGameTest::Tile(size_t set, int32_t step, int32_t lane) const {
  const RunGameTileSet* s = Set(set);
  if (!s) return nullptr;
  for (const auto& tile : s->TileList) {
    if (tile && static_cast<int32_t>(tile->m_vArrayPosition.x) == step &&
        static_cast<int32_t>(tile->m_vArrayPosition.y) == lane)
      return tile.get();
  }
  return nullptr;
}

RunGameTileSet* RunGameTest::Set(size_t index) const {
  const auto& sets = game().m_lisTrackTileset;
  return index < sets.size() ? sets[index].get() : nullptr;
}

std::vector<std::pair<std::string, float>> RunGameTest::RunnerClips() {
  return {{"idle_unarmed", 1.0f},
          {"run_unarmed", 0.5f},
          {"jump_unarmed", kJumpClip},
          {"cc_fall_unarmed", 0.5f},
          {"cc_terror_unarmed", 0.5f},
          {"dead_01", 0.6f},
          {"win", 1.0f}};
}

// The members are used only for a successful answer.
void RunGameTest::AnswerReport(bool fails, const std::string& members) {
  if (fails)
    game_.answer_result(gametest::Area::RunGame, gametest::Action::Reward, 171);
  else
    Answer(gametest::Area::RunGame, gametest::Action::Reward, members);
}

std::vector<gametest::ServerRequest> RunGameTest::Reports() const {
  std::vector<gametest::ServerRequest> out;
  for (auto& r : game_.requests())
    if (r.path == "/RunGame/Reward") out.push_back(std::move(r));
  return out;
}

}  // namespace runtest
