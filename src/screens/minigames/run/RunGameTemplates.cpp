/*
 * Builds the run game's object templates in code and registers them under prefixed pool names: the
 * track's tile sets, the runner and the pickup effect. TileSets describes each set by its kind,
 * its length and what lies on its tiles; BuildSet turns a description into objects, with TileOrder
 * giving the order of creation and IsTrack the tiles that belong to the track. Register also adds
 * the component copiers, which carry the template's values over to the pools' copies.
 */
#include "screens/minigames/run/RunGameTemplates.h"

#include <set>

#include "battle/skills/fx/ParticleBase.h"
#include "content/minigames/Define_RunGame.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameTileSet.h"
#include "screens/minigames/run/RunGameUnit.h"

namespace RunGameTemplates {

namespace {

using engine::SceneObject;
using O = RunObstacleType;
using P = RunPatternType;
using R = RunRewardType;

// A set of n steps has three lanes of n + 1 tiles, because steps count from 0 to n inclusive: 15
// tiles for 4 steps, 21 for 6.
void BuildSet(SceneObject& root, const TileSetTemplate& t) {
  auto* set = root.add_component<RunGameTileSet>();
  set->runPatternType = t.kind;
  for (const auto& [step, lane] : TileOrder(t.steps)) {
    SceneObject* o = root.world().create_object(
        "Tile_" + std::to_string(step) + "_" + std::to_string(lane), &root);
    // The grid is laid out diagonally: a step moves a tile by +x and -y, a lane by +x and +y, in
    // units of kStep. Step 2 of lane 1 stands at 3 * kStep.x and -1 * kStep.y.
    o->transform().set_local_position(
        {kStep.x * static_cast<float>(step + lane), kStep.y * static_cast<float>(lane - step), 0});
    auto* tile = o->add_component<RunGameTile>();
    tile->m_vArrayPosition = {static_cast<float>(step), static_cast<float>(lane)};
    tile->runTileType =
        IsTrack(t.kind, t.steps, step, lane) ? RunTileType::TRACK : RunTileType::SEPERATOR;
    // Contents are matched by step and lane, so an entry outside the grid is dropped without
    // notice. A tile without an entry keeps the component's default obstacle and reward.
    for (const Content& c : t.contents) {
      if (c.step != step || c.lane != lane) continue;
      tile->obstacleType = c.obstacle;
      tile->rewardType = c.reward;
      if (c.reward != R::NONE) {
        // The pickup is a child of its tile, one kStep.y above it, and so moves with the tile.
        SceneObject* reward = root.world().create_object(RunGameTile::kRewardObjectName, o);
        reward->transform().set_local_position({0, kStep.y, 0});
        tile->m_RewardObject = reward;
      }
    }
  }
}

// The runner: its skeleton, and its running dust at its feet, hidden until it runs.
void BuildUnit(SceneObject& root) {
  auto* unit = root.add_component<RunGameUnit>();
  SceneObject* anim = root.world().create_object("Anim", &root);
  unit->m_Anim = anim->add_component<engine::anim::UiSkeleton>();
  SceneObject* dust = root.world().create_object(RunGameUnit::kRaceParticleName, &root);
  dust->set_active(false);
  unit->m_goRaceParticle = dust;
}

// The pickup effect: nothing drawn, its lifetime only.
void BuildRewardEffect(SceneObject& root) {
  root.add_component<ParticleBase>()->Duration = kRewardEffectTime;
}

}  // namespace

// Templates are registered through this function, so a lookup by pool name has to add the same
// prefix.
std::string BuilderName(const std::string& poolName) { return kBuilderPrefix + poolName; }

// Each content entry gives step, lane, obstacle and reward. Entries should lie on tiles for which
// IsTrack is true: lane 1 in the plain sets, and in the crossline's fork lanes 0 and 2.
const std::vector<TileSetTemplate>& TileSets() {
  // Obstacles stand before the branch choice, where the runner may still jump over them.
  static const std::vector<TileSetTemplate> kSets{
      {"Startpoint_1", P::STARTPOINT, 4, {}},
      {"Straightline_1",
       P::STRAIGHTLINE,
       6,
       {{1, 1, O::NONE, R::REWARD_01}, {2, 1, O::CAT, R::NONE}, {4, 1, O::NONE, R::REWARD_02_UP}}},
      {"Straightline_2",
       P::STRAIGHTLINE,
       6,
       {{1, 1, O::NONE, R::REWARD_03},
        {2, 1, O::FEAR, R::NONE},
        {4, 1, O::NONE, R::REWARD_04_UP},
        {5, 1, O::NONE, R::REWARD_LIFE}}},
      {"crossline_1",
       P::CROSSLINE,
       6,
       {{1, 2, O::NONE, R::REWARD_01_UP},
        {2, 2, O::RABBIT, R::NONE},
        {1, 0, O::ICE, R::NONE},
        {2, 0, O::NONE, R::REWARD_02},
        {3, 0, O::NONE, R::REWARD_LIFE_UP}}},
      {"Destination_1", P::DESTINATION, 4, {{2, 1, O::NONE, R::REWARD_03}}},
  };
  return kSets;
}

// Three fixed tiles come first and three last, with the rest between them lane by lane. For 4
// steps the middle is lane 0 with steps 0 to 3, lane 1 with step 2 and lane 2 with steps 1 to 4:
// nine tiles. Steps must be at least 3, since at 2 the tile (1, 1) would be in both the head and
// the tail and be created twice.
std::vector<std::pair<int32_t, int32_t>> TileOrder(int32_t steps) {
  const std::vector<std::pair<int32_t, int32_t>> head{{0, 2}, {0, 1}, {1, 1}};
  const std::vector<std::pair<int32_t, int32_t>> tail{{steps, 1}, {steps - 1, 1}, {steps, 0}};
  std::set<std::pair<int32_t, int32_t>> placed(head.begin(), head.end());
  placed.insert(tail.begin(), tail.end());
  std::vector<std::pair<int32_t, int32_t>> order = head;
  for (int32_t lane = 0; lane < 3; ++lane) {
    for (int32_t step = 0; step <= steps; ++step) {
      if (!placed.contains({step, lane})) order.emplace_back(step, lane);
    }
  }
  order.insert(order.end(), tail.begin(), tail.end());
  return order;
}

// Outside a crossline only the middle lane is track. A crossline of 6 steps starts forked, with
// the outer lanes as track on steps 0 to 4 and the middle lane on steps 4 to 6; on step 4 all
// three lanes are track, which is where the branches join again.
bool IsTrack(RunPatternType kind, int32_t steps, int32_t step, int32_t lane) {
  if (kind != P::CROSSLINE) return lane == 1;
  return lane == 1 ? step >= steps - 2 : step <= steps - 2;
}

namespace {

// The pools copy a template's first object: the sets and tiles keep what the template set (the
// references to children are found again when a set is prepared).
void RegisterCopiers() {
  engine::ComponentCopiers::add<RunGameTileSet>([](const RunGameTileSet& from, RunGameTileSet& to) {
    to.runPatternType = from.runPatternType;
    to.DungeonID = from.DungeonID;
    to.m_GridCount = from.m_GridCount;
    to.m_GridOffset = from.m_GridOffset;
    to.m_GridSize = from.m_GridSize;
    to.m_GridAngle = from.m_GridAngle;
  });
  // A value added to the tile and set by a template has to be copied here as well, or the pooled
  // copies lose it. m_RewardObject is left out because it refers to the template's own child, not
  // to the copy's.
  engine::ComponentCopiers::add<RunGameTile>([](const RunGameTile& from, RunGameTile& to) {
    to.runTileType = from.runTileType;
    to.obstacleType = from.obstacleType;
    to.rewardType = from.rewardType;
    to.m_vSavedMousePosition = from.m_vSavedMousePosition;
    to.m_vArrayPosition = from.m_vArrayPosition;
    to.GroupID = from.GroupID;
    to.TileID = from.TileID;
    to.Params = from.Params;
    to.ParamsCustom = from.ParamsCustom;
  });
  engine::ComponentCopiers::add<RunGameUnit>();
}

}  // namespace

void Register() {
  RegisterCopiers();
  engine::TemplateRegistry::add(BuilderName(std::string(Define_RunGame::RUNGAME_UNIT_NAME)),
                                BuildUnit);
  for (const TileSetTemplate& t : TileSets()) {
    // Capturing the description by reference is fine because the list is a static that is never
    // changed, so its elements outlive this loop and are still there when the builder runs later.
    engine::TemplateRegistry::add(BuilderName(t.name),
                                  [&t](SceneObject& root) { BuildSet(root, t); });
  }
  engine::TemplateRegistry::add(BuilderName(kRewardEffectName), BuildRewardEffect);
}

}  // namespace RunGameTemplates
