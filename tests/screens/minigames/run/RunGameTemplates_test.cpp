// The run game's own templates and the sample's bundles that name them (the runner and the pickup
// effect among them): each template prepares into a set of 3 tiles per step plus 3 with its
// start, destination, rows, fork tiles and pickups where the track needs them, and a track built
// through the pool from the sample's settings and bundle lays every set one step beyond the last
// and shows two.

#include "screens/minigames/run/RunGameTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/skills/fx/ParticleBase.h"
#include "content/minigames/Define_RunGame.h"
#include "core/AssetBundleType.h"
#include "core/ResourceManager.h"
#include "engine/assets/templates.h"
#include "engine/base/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameTileSet.h"
#include "screens/minigames/run/RunGameUnit.h"
#include "screens/minigames/run/RunTrack.h"
#include "support/RunGameSample.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"

namespace {

using Vec2 = engine::ui::Vec2;
using P = RunPatternType;
using Cell = std::pair<int32_t, int32_t>;

const std::string kSample = ZK_SAMPLE_DIR;
const std::string kRunBundle = testsupport::RunGameSampleFolder(kSample);

std::string ReadFile(const std::string& path) { return testsupport::ReadSampleFile(path); }
std::vector<std::string> SampleNames() { return testsupport::RunGameSampleNames(kSample); }

// The sample's run game bundle and its settings asset, packed as the client ships them.
class RunGameTemplatesTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    temp_.emplace();
    RunGameTemplates::Register();
    ASSERT_TRUE(testsupport::PackRunGameSample(*temp_, kSample));
    Define_RunGame::Reset();
  }
  void TearDown() override {
    Define_RunGame::Reset();
    ResourceManager::Instance()->ReleaseData();
    SingletonWorld::TearDown();
    temp_.reset();
  }
  static Cell CellOf(const engine::Ref<RunGameTile>& tile) {
    if (!tile) return {-1, -1};
    return {static_cast<int32_t>(tile->m_vArrayPosition.x),
            static_cast<int32_t>(tile->m_vArrayPosition.y)};
  }
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(RunGameTemplatesTest, TheSamplesBundleNamesEveryTemplateByItsBuilder) {
  std::vector<std::string> names;
  for (const auto& t : RunGameTemplates::TileSets()) names.emplace_back(t.name);
  names.emplace_back(Define_RunGame::RUNGAME_UNIT_NAME);
  std::ranges::sort(names);
  EXPECT_EQ(SampleNames(), names);
  for (const std::string& name : names) {
    EXPECT_EQ(ReadFile(kRunBundle + "/" + name + ".prefab"), RunGameTemplates::BuilderName(name));
  }
  // The UI effects' bundle names the pickup effect, which lasts its time.
  EXPECT_EQ(ReadFile(kSample + "/Bundles/arts/effect/effect_ui/" +
                     RunGameTemplates::kRewardEffectName + ".prefab"),
            RunGameTemplates::BuilderName(RunGameTemplates::kRewardEffectName));
  engine::SceneObject* eat = engine::instantiate(
      RunGameTemplates::BuilderName(RunGameTemplates::kRewardEffectName), nullptr);
  ASSERT_NE(eat, nullptr);
  ASSERT_NE(eat->get_component<ParticleBase>(), nullptr);
  EXPECT_EQ(eat->get_component<ParticleBase>()->Duration, RunGameTemplates::kRewardEffectTime);
  // The runner is made from its template.
  const engine::Ref<engine::TemplateAsset> unit =
      ResourceManager::Instance()->LoadAsset<engine::TemplateAsset>(
          AssetBundleType::Prefab_UI_Rungame, Define_RunGame::RUNGAME_UNIT_NAME, {"prefab"});
  ASSERT_TRUE(unit);
  engine::SceneObject* made = engine::instantiate(unit->builder(), nullptr);
  ASSERT_NE(made, nullptr);
  auto* runner = made->get_component<RunGameUnit>();
  ASSERT_NE(runner, nullptr);
  EXPECT_NE(runner->m_Anim, nullptr);
  // Every name the sample's settings can draw is in the bundle.
  const RunGameSettings& s = Define_RunGame::Settings();
  const std::pair<std::string, int32_t> kinds[] = {{s.StartpointName, s.StartpointCount},
                                                   {s.StraightlineName, s.StraightlineCount},
                                                   {s.CrosslineName, s.CrosslineCount},
                                                   {s.DestinationName, s.DestinationCount}};
  for (const auto& [prefix, count] : kinds) {
    EXPECT_GE(count, 1) << prefix;
    for (int32_t r = 1; r <= count; ++r)
      EXPECT_TRUE(std::ranges::count(names, prefix + std::to_string(r))) << prefix << r;
  }
}

TEST_F(RunGameTemplatesTest, EachTemplatePreparesWithItsEndsRowsForkTilesAndPickups) {
  const int32_t cross = Define_RunGame::Settings().CrossSelectCount;
  ASSERT_EQ(cross, 4);
  for (const RunGameTemplates::TileSetTemplate& t : RunGameTemplates::TileSets()) {
    SCOPED_TRACE(t.name);
    auto* set = ResourceManager::Instance()->GetObjectFromPool<RunGameTileSet>(
        AssetBundleType::Prefab_UI_Rungame, t.name, true, 1);
    ASSERT_NE(set, nullptr);
    set->Initialize(cross);
    const int32_t q = t.steps;
    EXPECT_EQ(set->runPatternType, t.kind);
    EXPECT_EQ(set->TileList.size(), static_cast<size_t>(3 * q + 3));
    EXPECT_EQ(set->StepCount(), q);
    EXPECT_EQ(CellOf(set->StartpointTile), (Cell{0, 1}));
    EXPECT_EQ(CellOf(set->DestinationTile), (Cell{q, 1}));
    EXPECT_EQ(set->RightLowerTileGap, (Vec2{100, -50}));
    EXPECT_EQ(set->StartpointTile->TransformPosition(), (Vec2{0, 0}));
    const RunTileLineType rows[] = {RunTileLineType::BOTTOM, RunTileLineType::MIDDLE,
                                    RunTileLineType::TOP};
    size_t track = 0;
    for (const auto& tile : set->TileList) {
      const Cell c = CellOf(tile);
      EXPECT_EQ(tile->LineType, rows[c.second]);
      const bool isTrack = RunGameTemplates::IsTrack(t.kind, q, c.first, c.second);
      EXPECT_EQ(tile->runTileType == RunTileType::TRACK, isTrack) << c.first << "," << c.second;
      track += isTrack;
      // A pickup shows on its tile; the runner can reach every pickup and obstacle.
      EXPECT_EQ(tile->m_RewardObject != nullptr, tile->rewardType != RunRewardType::NONE);
      if (tile->rewardType != RunRewardType::NONE || tile->obstacleType != RunObstacleType::NONE)
        EXPECT_TRUE(isTrack) << c.first << "," << c.second;
    }
    EXPECT_EQ(set->TrackTileList.size(), track);
    EXPECT_EQ(set->SeperatorTileList.size(), set->TileList.size() - track);
    if (t.kind == P::CROSSLINE) {
      EXPECT_EQ(set->CrossStartTile, nullptr);
      EXPECT_EQ(CellOf(set->CrossEndTopTile), (Cell{q - 3, 2}));
      EXPECT_EQ(CellOf(set->CrossEndBottomTile), (Cell{q - 3, 0}));
    } else {
      // The branch choice opens CrossSelectCount - 1 steps before the destination.
      EXPECT_EQ(CellOf(set->CrossStartTile), (Cell{q - cross + 1, 1}));
    }
  }
}

TEST_F(RunGameTemplatesTest, TheBranchChoiceOpensWithinTheSetWhateverTheCountSays) {
  // Counts below 2 open it at the destination tile; counts beyond the set at its first step.
  for (const int32_t cross : {-3, 0, 1, 2, 100, 1 << 30}) {
    SCOPED_TRACE(cross);
    for (const RunGameTemplates::TileSetTemplate& t : RunGameTemplates::TileSets()) {
      if (t.kind == P::CROSSLINE) continue;
      SCOPED_TRACE(t.name);
      auto* set = ResourceManager::Instance()->GetObjectFromPool<RunGameTileSet>(
          AssetBundleType::Prefab_UI_Rungame, t.name, true, 1);
      ASSERT_NE(set, nullptr);
      set->Initialize(cross);
      const int32_t back = std::clamp(cross - 1, 0, t.steps);
      EXPECT_EQ(CellOf(set->CrossStartTile), (Cell{t.steps - back, 1}));
    }
  }
}

TEST_F(RunGameTemplatesTest, ATrackFromTheSampleLaysEverySetOneStepBeyondTheLastAndShowsTwo) {
  engine::SceneObject* popup = world().create_object("RunGamePopup");
  world().create_object("Background", popup);
  const RunGameSettings& settings = Define_RunGame::Settings();
  engine::Random random(11);
  const auto track = RunTrack::Build(*popup, settings, 6, random, RunTrack::PoolSets());
  ASSERT_TRUE(track);
  ASSERT_EQ(track->sets.size(), 8u);
  EXPECT_EQ(track->sets.front()->runPatternType, P::STARTPOINT);
  EXPECT_EQ(track->sets.back()->runPatternType, P::DESTINATION);
  int crosses = 0;
  for (size_t i = 1; i < track->sets.size(); ++i) {
    SCOPED_TRACE(i);
    const RunGameTileSet& previous = *track->sets[i - 1];
    const RunGameTileSet& set = *track->sets[i];
    const Vec2 gap =
        set.StartpointTile->TransformPosition() - previous.DestinationTile->TransformPosition();
    EXPECT_NEAR(gap.x, 100, 1e-3);
    EXPECT_NEAR(gap.y, -50, 1e-3);
    EXPECT_EQ(set.object().active_self(), i < 2);
    if (set.runPatternType != P::CROSSLINE) continue;
    ++crosses;
    // The set before a fork opens the branch choice, and no fork follows a fork.
    EXPECT_NE(previous.CrossStartTile, nullptr);
    EXPECT_NE(track->sets[i + 1]->runPatternType, P::CROSSLINE);
  }
  EXPECT_GT(crosses, 0) << "the seed draws a cross line";
  EXPECT_TRUE(track->sets.front()->object().active_self());
  EXPECT_EQ(track->directions.right, (Vec2{-1, 0}));
  EXPECT_EQ(track->directions.bottom, (Vec2{0, 1}));
}

}  // namespace
