// The run game's track, on tile sets built in the test: a tile's points and inclusive box moving
// with the tile, the start and destination tiles with their ties, the rows, the fork tiles, the
// placement one step beyond the previous set, the pattern sequences under a fixed seed, and a
// whole track laid and shown two sets at a time.

#include "screens/minigames/run/RunTrack.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameTileSet.h"
#include "support/SingletonWorld.h"

namespace {

using Vec2 = engine::ui::Vec2;
using P = RunPatternType;

// The grid: column j along the track goes (100, -50), row r up (0, 100); one step g = (100, 50)
// leads from a tile to the next column's tile a row up.
Vec2 At(int j, int r) { return {100.0f * j, -50.0f * j + 100.0f * r}; }

// The fixture builds tile sets by hand, so an expected tile can be written as a grid cell (column,
// row). MakeSet records the cell of each tile it creates in names_, and Cell looks it up, which
// lets the tests check which tile the track code picked.
class RunTrackTest : public testsupport::SingletonWorld {
 protected:
  // A set of q steps: three rows of q + 1 columns, in the hierarchy order the track asks for
  // (t[0] a step from the start tile, the start at t[1], the destination at t[k - 3]).
  RunGameTileSet* MakeSet(const std::string& name, P kind, int q) {
    engine::SceneObject* o = world().create_object(name);
    auto* set = o->add_component<RunGameTileSet>();
    set->runPatternType = kind;
    // The track code reads meaning from the order of the children, so these three come first and
    // the tail comes last. With q = 5 there are 18 tiles, and the destination (5, 1) is child 18 -
    // 3 = 15. Keep q at 3 or more: at q = 2 the cell (1, 1) would stand in both the head and the
    // tail.
    std::vector<std::pair<int, int>> order{{1, 2}, {0, 1}, {1, 1}};
    std::set<std::pair<int, int>> placed(order.begin(), order.end());
    const std::vector<std::pair<int, int>> tail{{q, 1}, {q - 1, 1}, {q, 2}};
    placed.insert(tail.begin(), tail.end());
    for (int j = 0; j <= q; ++j)
      for (int r = 0; r < 3; ++r)
        if (!placed.contains({j, r})) order.push_back({j, r});
    order.insert(order.end(), tail.begin(), tail.end());
    for (const auto& [j, r] : order) {
      engine::SceneObject* t =
          world().create_object("Tile " + std::to_string(j) + "," + std::to_string(r), o);
      const Vec2 p = At(j, r);
      t->transform().set_local_position({p.x, p.y, 0});
      auto* tile = t->add_component<RunGameTile>();
      tile->m_vArrayPosition = {static_cast<float>(j), static_cast<float>(r)};
      names_[tile] = {j, r};
    }
    return set;
  }
  // An empty reference gives (-1, -1), which is no cell of the grid, so a tile that was not found
  // can't pass for a real one. A tile not made by MakeSet would read as (0, 0), because the map
  // inserts a default entry.
  std::pair<int, int> Cell(const engine::Ref<RunGameTile>& tile) {
    return tile ? names_[tile.get()] : std::pair{-1, -1};
  }
  std::map<const RunGameTile*, std::pair<int, int>> names_;
};

TEST_F(RunTrackTest, ATilesPointsAndInclusiveBoxMoveWithIt) {
  engine::SceneObject* o = world().create_object("Tile");
  o->transform().set_local_position({10, 20, 0});
  auto* tile = o->add_component<RunGameTile>();
  tile->Initialize(Vec2{100, 50});
  using D = RunDirectionType;
  // Expected points before the move: the centre lies 50 above the lower point, and the corners lie
  // half of (100, 50) from the centre, such as (10 + 50, 70 + 25) = (60, 95). RIGHT has no point
  // of its own and gives zero, which the move must not shift.
  const std::pair<D, Vec2> points[] = {{D::LOWER, {10, 20}},       {D::CENTER, {10, 70}},
                                       {D::RIGHT_LOWER, {60, 45}}, {D::RIGHT_UPPER, {60, 95}},
                                       {D::LEFT_UPPER, {-40, 95}}, {D::LEFT_LOWER, {-40, 45}},
                                       {D::RIGHT, {0, 0}}};
  o->transform().set_local_position({15, 10, 0});  // d = (5, -10)
  for (const auto& [type, p] : points) {
    const Vec2 want = type == D::RIGHT ? p : p + Vec2{5, -10};
    EXPECT_EQ(tile->GetPositionWithType(type), want) << static_cast<int>(type);
  }
  // After the move the centre is (15, 60), so the box runs from (-35, 35) to (65, 85). The first
  // two probes are corners and count as inside; the last four lie 0.01 beyond one edge each.
  const std::pair<Vec2, bool> probes[] = {
      {{-35, 35}, true},     {{65, 85}, true},      {{15, 60}, true},     {{-35.01f, 60}, false},
      {{65.01f, 60}, false}, {{15, 34.99f}, false}, {{15, 85.01f}, false}};
  for (const auto& [p, inside] : probes)
    EXPECT_EQ(tile->IsUnitInTile(p), inside) << p.x << "," << p.y;
}

TEST_F(RunTrackTest, PickupsByKindAndCollectedOnce) {
  using R = RunRewardType;
  struct Case {
    R type;
    bool up, ground;
    const char* skin;
  };
  const Case cases[] = {{R::NONE, false, false, ""},
                        {R::REWARD_01, false, true, "MazeCoin1_Big1"},
                        {R::REWARD_02_UP, true, false, "GuildCoin_Big1"},
                        {R::REWARD_03, false, true, "Icon_ArenaCoin_Big1"},
                        {R::REWARD_04_UP, true, false, "Icon_SlimeCoin_Big1"},
                        {R::REWARD_LIFE_UP, true, false, "Heart_Point_Big1"}};
  for (const Case& c : cases) {
    engine::SceneObject* o = world().create_object("Tile");
    auto* tile = o->add_component<RunGameTile>();
    tile->rewardType = c.type;
    tile->m_RewardObject = world().create_object("Reward", o);
    EXPECT_EQ(tile->isRewardTile(true), c.up);
    EXPECT_EQ(tile->isRewardTile(false), c.ground);
    EXPECT_STREQ(RunGameTile::RewardSkin(c.type), c.skin);
    tile->GetReward();
    EXPECT_FALSE(tile->isRewardTile(c.up));
    EXPECT_FALSE(tile->m_RewardObject->active_self());
  }
}

TEST_F(RunTrackTest, ASetFindsItsEndsRowsAndForkTiles) {
  RunGameTileSet* straight = MakeSet("Straightline_1", P::STRAIGHTLINE, 5);
  straight->Initialize(4);
  EXPECT_EQ(straight->TileList.size(), 18u);
  EXPECT_EQ(straight->StepCount(), 5);
  EXPECT_EQ(Cell(straight->StartpointTile), (std::pair{0, 1}));
  EXPECT_EQ(Cell(straight->DestinationTile), (std::pair{5, 1}));
  EXPECT_TRUE(straight->DestinationTile->IsDestinationTile);
  EXPECT_EQ(straight->RightLowerTileGap, (Vec2{100, -50}));
  EXPECT_EQ(straight->LeftUpperTileGap, (Vec2{-100, 50}));
  // The start tile sits at the set's origin.
  EXPECT_EQ(straight->StartpointTile->transform().local_position().x, 0);
  // MakeSet put this tile at (0, 100), so zero here shows that Initialize shifted the tiles.
  EXPECT_EQ(straight->StartpointTile->transform().local_position().y, 0);
  // Three steps back from the destination.
  EXPECT_EQ(Cell(straight->CrossStartTile), (std::pair{2, 1}));
  for (const auto& tile : straight->TileList) {
    const RunTileLineType want[] = {RunTileLineType::BOTTOM, RunTileLineType::MIDDLE,
                                    RunTileLineType::TOP};
    EXPECT_EQ(tile->LineType, want[Cell(tile).second]);
  }
  EXPECT_EQ(straight->BottomLineTrans->child_count(), 6);

  // A cross line has two fork ends and no fork start. From the destination (5, 1) the top end is
  // two columns back and one row up, the bottom end four columns back and one row down.
  RunGameTileSet* cross = MakeSet("crossline_1", P::CROSSLINE, 5);
  cross->Initialize(4);
  EXPECT_EQ(cross->CrossStartTile, nullptr);
  EXPECT_EQ(Cell(cross->CrossEndTopTile), (std::pair{3, 2}));
  EXPECT_EQ(Cell(cross->CrossEndBottomTile), (std::pair{1, 0}));
}

TEST_F(RunTrackTest, TiesGoToTheThirdAndTheThirdLastTile) {
  engine::SceneObject* o = world().create_object("Tie");
  auto* set = o->add_component<RunGameTileSet>();
  std::vector<RunGameTile*> t;
  // t[0] at (100, 50) is about 111.8 away from each of t[1] to t[4], so its distance can't tell
  // t[1] and t[2] apart, nor t[3] and t[4]. The expected winners are index 2 for the start and
  // index 6 - 3 = 3 for the destination.
  const Vec2 at[] = {{100, 50}, {0, 0}, {0, 100}, {200, 0}, {200, 100}, {300, 0}};
  for (int i = 0; i < 6; ++i) {
    engine::SceneObject* c = world().create_object("T" + std::to_string(i), o);
    c->transform().set_local_position({at[i].x, at[i].y, 0});
    t.push_back(c->add_component<RunGameTile>());
  }
  set->Initialize(4);
  EXPECT_EQ(set->StartpointTile.get(), t[2]);
  EXPECT_EQ(set->DestinationTile.get(), t[3]);
}

TEST_F(RunTrackTest, AShortSetHasNoStepAndIsNotPlaced) {
  engine::SceneObject* o = world().create_object("Short");
  auto* set = o->add_component<RunGameTileSet>();
  // Five tiles are too few for a step to be found, so the count stays 0 and a placement is
  // refused: it returns false and leaves the set where it stands, instead of moving it to (500,
  // 500).
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject* c = world().create_object("T" + std::to_string(i), o);
    c->transform().set_local_position({100.0f * i, 0, 0});
    c->add_component<RunGameTile>();
  }
  set->Initialize(4);
  EXPECT_EQ(set->StepCount(), 0);
  EXPECT_FALSE(set->SetTilesPositionWithStartpoint({500, 500}));
  EXPECT_EQ(o->transform().position().x, 0);
}

TEST_F(RunTrackTest, PatternsNeverPutTwoCrossLinesTogether) {
  // Three places with two kinds give eight sequences; the three with neighbouring cross lines (the
  // first two, the last two, or all three) are left out, which leaves these five.
  const std::set<std::vector<P>> allowed{{P::STRAIGHTLINE, P::STRAIGHTLINE, P::STRAIGHTLINE},
                                         {P::STRAIGHTLINE, P::STRAIGHTLINE, P::CROSSLINE},
                                         {P::STRAIGHTLINE, P::CROSSLINE, P::STRAIGHTLINE},
                                         {P::CROSSLINE, P::STRAIGHTLINE, P::STRAIGHTLINE},
                                         {P::CROSSLINE, P::STRAIGHTLINE, P::CROSSLINE}};
  engine::Random random(7);
  std::set<std::vector<P>> seen;
  // The seed is fixed, so the 200 draws are the same in each run. The comparison after the loop
  // also demands that each of the five sequences turned up, not just that no forbidden one did.
  for (int i = 0; i < 200; ++i) {
    const auto patterns = RunTrack::Patterns(3, random);
    EXPECT_TRUE(allowed.contains(patterns));
    seen.insert(patterns);
  }
  EXPECT_EQ(seen, allowed);
  EXPECT_TRUE(RunTrack::Patterns(0, random).empty());
  EXPECT_TRUE(RunTrack::Patterns(-1, random).empty());
  std::set<std::string> names;
  for (int i = 0; i < 100; ++i) names.insert(RunTrack::PickName("Startpoint_", 3, random));
  EXPECT_EQ(names, (std::set<std::string>{"Startpoint_1", "Startpoint_2", "Startpoint_3"}));
}

TEST_F(RunTrackTest, DirectionsAreUnitOrZero) {
  // The direction points from the second point back to the first: (-300, 400) divided by its
  // length 500 is (-0.6, 0.8). The other two keep just the horizontal or the vertical part, again
  // at length 1.
  const auto d = RunTrack::DirectionsOf({0, 0}, {300, -400});
  EXPECT_NEAR(d.straight.x, -0.6f, 1e-6);
  EXPECT_NEAR(d.straight.y, 0.8f, 1e-6);
  EXPECT_EQ(d.right, (Vec2{-1, 0}));
  EXPECT_EQ(d.bottom, (Vec2{0, 1}));
  // Equal points have length 0, so the result must be zero vectors rather than a division by zero.
  const auto flat = RunTrack::DirectionsOf({5, 3}, {5, 3});
  EXPECT_EQ(flat.straight, (Vec2{}));
  EXPECT_EQ(flat.right, (Vec2{}));
  EXPECT_EQ(flat.bottom, (Vec2{}));
}

TEST_F(RunTrackTest, ATrackLaysEverySetOneStepBeyondTheLastAndShowsTwo) {
  engine::SceneObject* popup = world().create_object("RunGamePopup");
  world().create_object("Background", popup);
  world().create_object("Hud", popup);
  RunGameSettings settings;
  settings.StartpointCount = settings.DestinationCount = settings.StraightlineCount =
      settings.CrosslineCount = 1;
  int made = 0;
  const RunTrack::TakeSet take = [&](const std::string& name) {
    ++made;
    const P kind = name.starts_with("crossline_")     ? P::CROSSLINE
                   : name.starts_with("Startpoint_")  ? P::STARTPOINT
                   : name.starts_with("Destination_") ? P::DESTINATION
                                                      : P::STRAIGHTLINE;
    return MakeSet(name, kind, 5);
  };
  engine::Random random(3);
  const auto track = RunTrack::Build(*popup, settings, 3, random, take);
  ASSERT_TRUE(track);
  EXPECT_EQ(made, 5);
  ASSERT_EQ(track->sets.size(), 5u);
  EXPECT_EQ(track->root->name(), "Tileset Parent");
  // Index 1 puts the track between Background and Hud, so Hud moves up to index 2.
  EXPECT_EQ(track->root->sibling_index(), 1);
  EXPECT_EQ(track->root->transform().local_position().x, -130);
  EXPECT_EQ(track->sets.front()->runPatternType, P::STARTPOINT);
  EXPECT_EQ(track->sets.back()->runPatternType, P::DESTINATION);
  // World positions are compared because each set has its own origin. The step (100, -50) equals
  // the distance between neighbouring columns inside a set, so the joint continues the grid
  // without a gap.
  for (size_t i = 1; i < track->sets.size(); ++i) {
    const Vec2 end = track->sets[i - 1]->DestinationTile->TransformPosition();
    const Vec2 start = track->sets[i]->StartpointTile->TransformPosition();
    EXPECT_NEAR(start.x - end.x, 100, 1e-3) << i;
    EXPECT_NEAR(start.y - end.y, -50, 1e-3) << i;
  }
  for (size_t i = 0; i < track->sets.size(); ++i)
    EXPECT_EQ(track->sets[i]->object().active_self(), i < 2) << i;
  EXPECT_EQ(track->startTile, track->sets.front()->StartpointTile.get());
  EXPECT_EQ(track->endTile, track->sets.back()->DestinationTile.get());
  // From the start set's destination back to the start tile: up and left.
  EXPECT_EQ(track->directions.right, (Vec2{-1, 0}));
  EXPECT_EQ(track->directions.bottom, (Vec2{0, 1}));

  // No pattern key: the start set and the destination set.
  engine::SceneObject* other = world().create_object("Other");
  // A length of -1 gives no patterns, so just the two end sets are laid and the build still
  // succeeds.
  const auto bare = RunTrack::Build(*other, settings, -1, random, take);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->sets.size(), 2u);
}

}  // namespace
