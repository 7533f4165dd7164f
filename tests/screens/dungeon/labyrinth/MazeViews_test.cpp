// The labyrinth board's views on the manual clock: a square's icon by its place and the move
// history, its sinking, rising and landing flash, the pressed square at opening; the held-dice row
// and its tap (Maze/Dice), the rolling die's speed, events, particles and end; the reward notice's
// icon and amount.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MazeBoardFixture.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/ui/driver.h"
#include "screens/dungeon/labyrinth/MazeDice.h"
#include "screens/dungeon/labyrinth/MazeItemNotify.h"
#include "screens/dungeon/labyrinth/MazeTileObject.h"

namespace mazeboardtest {
namespace {

namespace drv = engine::ui::driver;
using Outline = DefineMaze::TILE_OUTLINE_TYPE;

// The names of the particles under a square's particle holder.
std::vector<std::string> ParticlesOf(const MazeTileObject& tile) {
  std::vector<std::string> out;
  for (const engine::SceneObject* o : tile.m_particleParent->children())
    if (o->get_component<ParticleBase>()) out.push_back(o->name());
  return out;
}

TEST_F(MazeBoardTest, ARewardIconShowsUntilTakenGreyBehindTheHero) {
  // Gold at 1, 8 and 12; the hero on 10 took the reward on 8 and passed over 1.
  Enter(10, true, "[0,6,1,1,1,1,2,1,6,1,1,3,6,4,0]", 1, "[8]");
  Open();
  struct Case {
    int32_t square;
    bool shown;
    engine::Color color;
  };
  const Case cases[] = {
      {1, true, MazeTileObject::kPassedColor},
      {8, false, {}},
      {12, true, {}},
      {3, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.square);
    EXPECT_EQ(Tile(c.square)->m_iconParent->active_self(), c.shown);
    if (c.shown) {
      EXPECT_EQ(Tile(c.square)->m_iconImage->Parent()->color, c.color);
    }
  }
  // A start square told no direction keeps its sprite.
  Tile(0)->SetStartTile(DefineMaze::MOVE_TYPE::NULL_);
  EXPECT_EQ(Tile(0)->m_tileImage->GetImageName(), DefineMaze::START_UP_TILE_NAME);
}

TEST_F(MazeBoardTest, ALandedSquareSinksFlashesItsOutlineAndRisesGreyWhenLeft) {
  Enter(2);
  Open();
  MazeTileObject& tile = *Tile(5);
  const engine::Vec3 rest = At(&tile.object());
  struct Case {
    Outline outline;
    std::vector<std::string> flash;
  };
  for (const Case& c : {Case{Outline::DEST, {"maze_push_green"}},
                        Case{Outline::PASS, {"maze_push_yellow"}}, Case{Outline::NULL_, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.outline));
    tile.InitializedTile(5, DefineMaze::MOVE_TYPE::RIGHT, TILE_TYPE::NORMAL);
    tile.ShowOutLineTile(c.outline, window->m_tileParticleParent.get());
    if (c.outline != Outline::NULL_) {
      EXPECT_EQ(tile.m_particleParent->parent(), window->m_tileParticleParent.get());
      const engine::SceneObject* outline = tile.m_particleParent->children().front();
      EXPECT_EQ(outline->transform().local_scale(), (engine::Vec3{150, 150, 150}));
    }
    engine::AudioLog::clear();
    tile.RequestWlalkIn(DefineMaze::WALK_IN_TIME, DefineMaze::WALK_CENTER_TIME);
    Run(DefineMaze::WALK_IN_TIME);
    EXPECT_FLOAT_EQ(tile.GetHeight(), 0.0f);
    // 200 per second for the centre time (five frames reach 0.08 s).
    Run(5.0 / 60.0);
    EXPECT_NEAR(tile.GetHeight(), -200.0f * 5.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(At(&tile.object()).y, rest.y - 200.0f * 5.0f / 60.0f, 1e-3f);
    EXPECT_EQ(ParticlesOf(tile), c.flash);
    if (!c.flash.empty()) {
      EXPECT_EQ(tile.m_particleParent->children().front()->transform().local_scale(),
                (engine::Vec3{200, 200, 200}));
    }
    EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Maze_Tile_Light"});
    // The flash goes back to the pool after its length.
    Run(1.05);
    EXPECT_TRUE(ParticlesOf(tile).empty());
    // Left: it rises at 80 per second and turns grey at rest.
    tile.RequestWlalkOut(0.0f);
    Run(0.1);
    EXPECT_LT(tile.GetHeight(), 0.0f);
    Run(0.15);
    EXPECT_FLOAT_EQ(tile.GetHeight(), 0.0f);
    EXPECT_EQ(At(&tile.object()), rest);
    EXPECT_EQ(tile.m_tileImage->Parent()->color, MazeTileObject::kPassedColor);
    EXPECT_EQ(tile.m_particleParent->parent(), &tile.object());
  }
  // A square never pressed turns grey on the first frame.
  MazeTileObject& other = *Tile(7);
  other.RequestWlalkOut(0.0f);
  tick();
  EXPECT_EQ(other.m_tileImage->Parent()->color, MazeTileObject::kPassedColor);
}

TEST_F(MazeBoardTest, TheHerosSquareIsPressedAtOnceAtOpening) {
  // The hero on the gold square 8: pressed at once by the centre time's sinking, its icon hidden a
  // frame later.
  Enter(8);
  window = GuiManager::Instance()->Show<MazeWindow>(GuiManager::ELayerType::Front, true);
  EXPECT_FLOAT_EQ(Tile(8)->GetHeight(), -DefineMaze::WALK_CENTER_TIME * DefineMaze::HERO_WEIGHT);
  EXPECT_EQ(At(&Tile(8)->object()).y, MazeManager::Instance()->GetTilePosition(8).y -
                                          DefineMaze::WALK_CENTER_TIME * DefineMaze::HERO_WEIGHT);
  EXPECT_TRUE(Tile(8)->m_iconParent->active_self());
  tick();
  EXPECT_FALSE(Tile(8)->m_iconParent->active_self());
}

TEST_F(MazeBoardTest, TheHeldDiceRowShowsWhatFitsAndATapMovesByTheDie) {
  struct Case {
    const char* dice;
    std::vector<int32_t> faces;
  };
  for (const Case& c :
       {Case{"[6,2,5,1,3,3,4]", {1, 2, 3, 3, 4}}, Case{"[4]", {4}}, Case{"[]", {}}}) {
    SCOPED_TRACE(c.dice);
    Enter(2, true, kTiles, 1, "[]", std::string("\"dicevalues\":") + c.dice);
    Open();
    std::vector<int32_t> faces;
    for (const auto& slot : window->m_diceGroup->m_diceList) {
      if (!slot->object().active_self()) continue;
      faces.push_back(slot->m_diceNumber);
      EXPECT_EQ(slot->m_diceImage->GetImageName(), "Dice" + std::to_string(slot->m_diceNumber));
    }
    EXPECT_EQ(faces, c.faces);
    GuiManager::Instance()->Hide<MazeWindow>();
    tick();
  }
  // A tap asks to move by the held die, not while busy.
  Enter(2, true, kTiles, 1, "[]", "\"dicevalues\":[3]");
  Open();
  const size_t before = game_.requests().size();
  window->WaitDiceStart(false);
  ASSERT_TRUE(drv::click(&window->m_diceGroup->m_diceList[0]->object()));
  Done();
  EXPECT_EQ(game_.requests().size(), before);
  window->WaitDiceEnd();
  Answer(Area::Maze, Action::Dice, "");
  ASSERT_TRUE(drv::click(&window->m_diceGroup->m_diceList[0]->object()));
  Done();
  const auto sent = game_.requests();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().path, "/Maze/Dice");
}

TEST_F(MazeBoardTest, TheRollingDieRunsTwoSecondsOfAnimationTime) {
  Enter(2);
  Open();
  MazeDiceSkeletonEffect& roll = *window->m_mazeDiceSkeletonEffect;
  roll.m_diceSkeleton->data = dieData;
  struct Case {
    const char* what;
    float timeScale;
    bool held;
    double seconds;  // of game time until the roll ends
  };
  const Case cases[] = {
      {"below 1 plays at 1", 0.5f, false, 2.0},
      {"fast mode plays at 2", 2.0f, false, 1.0},
      {"a held touch plays at 2", 1.0f, true, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> calls;
    roll.PlayDice(
        3, c.timeScale, [&] { calls.push_back("landed"); }, [&] { calls.push_back("end"); });
    EXPECT_FLOAT_EQ(roll.m_defalutTimeScale, std::max(c.timeScale, 1.0f));
    EXPECT_EQ(roll.m_diceSkeleton->initial_skin, "03");
    EXPECT_EQ(roll.m_diceSkeleton->starting_animation, "root");
    EXPECT_TRUE(roll.m_diceSkeletonParent->active_self());
    if (c.held) engine::ui::InputSim::touches({{500, 500}});
    Run(c.seconds - 0.1);
    EXPECT_TRUE(roll.IsRolling());
    EXPECT_EQ(calls, std::vector<std::string>{"landed"});
    EXPECT_EQ(roll.m_poolObjects.size(), 2u);
    Run(0.15);
    EXPECT_FALSE(roll.IsRolling());
    EXPECT_EQ(calls, (std::vector<std::string>{"landed", "end"}));
    EXPECT_TRUE(roll.m_poolObjects.empty());
    EXPECT_FALSE(roll.m_diceSkeletonParent->active_self());
    engine::ui::InputSim::touches({});
    tick();
  }
}

TEST_F(MazeBoardTest, TheLandingEventCallsBackAtOnceAndItsParticleComesAFrameLater) {
  Enter(2);
  Open();
  MazeDiceSkeletonEffect& roll = *window->m_mazeDiceSkeletonEffect;
  roll.m_diceSkeleton->data = dieData;
  std::vector<std::string> seen;
  roll.PlayDice(
      5, 1.0f,
      [&] {
        std::vector<std::string> names;
        for (const auto& p : roll.m_poolObjects) names.push_back(p->object().name());
        seen = names;
      },
      nullptr);
  Run(1.02);
  // When the die landed only the first event's particle was out.
  EXPECT_EQ(seen, std::vector<std::string>{"maze_dice_01"});
  tick();
  ASSERT_EQ(roll.m_poolObjects.size(), 2u);
  EXPECT_EQ(roll.m_poolObjects[1]->object().name(), "maze_dice_02");
  // Placed on their bones: "effect" 20 right of the die, "body" 30 above it.
  const engine::Vec3 die = roll.m_diceSkeleton->object().transform().position();
  EXPECT_TRUE(
      Near(roll.m_poolObjects[0]->object().transform().position(), die + engine::Vec3{20, 0, 0}));
  EXPECT_TRUE(
      Near(roll.m_poolObjects[1]->object().transform().position(), die + engine::Vec3{0, 30, 0}));
}

TEST_F(MazeBoardTest, TheRewardNoticeShowsTheFirstCurrencyOverTheItem) {
  Enter(2);
  Open();
  struct Case {
    const char* reward;
    bool itemIcon;
    const char* amount;
  };
  const Case cases[] = {
      {R"({"items":[{"tableid":101,"count":5}]})", true, "5"},
      {R"({"items":[{"tableid":101,"count":5}],"currency":{"gold":300}})", false, "300"},
      {R"({"items":[{"tableid":101,"count":5}],"currency":{}})", true, "5"},
      {R"({"currency":{"gold":20,"star":7}})", false, "7"},
      {R"({"currency":{"heroexp":40,"mazecoin":9}})", false, "40"},
  };
  MazeItemNotify& notice = *window->m_mazeItemEffect;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    MazeManager::Instance()->m_rewardTileResponse = std::make_shared<ZKShare::Define::SProperty>(
        testsupport::Decode<ZKShare::Define::SProperty>(c.reward));
    MazeManager::OnRandomTileReward.raise();
    EXPECT_TRUE(notice.m_itemParent->active_self());
    EXPECT_EQ(notice.m_itemAmountText->GetText(), c.amount);
    for (const auto& icon : notice.m_itemIcons)
      EXPECT_EQ(icon->GetImageName() == "Potion_S", c.itemIcon);
    EXPECT_EQ(notice.m_itemAmountParent->transform().local_scale(),
              window->m_heroParent->transform().local_scale());
    Run(1.05);
    EXPECT_EQ(At(notice.m_itemAmountParent.get()), notice.m_itemAmountEndVector);
    Run(1.0);
    EXPECT_FALSE(notice.m_itemParent->active_self());
    EXPECT_FALSE(notice.m_itemAmountParent->active_self());
  }
}

}  // namespace
}  // namespace mazeboardtest
