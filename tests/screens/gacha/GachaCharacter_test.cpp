// The lucky hero's figure: where a walk goes (a point of its area or 200 above a box marker) and
// which way it faces, the run and the rest after it, the tap animations and the walk again after
// them, the same animation never restarted, and a hidden or disabled figure.

#include "screens/gacha/GachaCharacter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/random.h"
#include "engine/core/world.h"
#include "screens/gacha/AtticScreensFixture.h"

namespace gachatest {
namespace {

class GachaCharacterTest : public AtticScreensTest {
 protected:
  void SetUp() override {
    AtticScreensTest::SetUp();
    Start();
    engine::SceneObject* room =
        engine::create_object("Room", &GuiManager::Instance()->FrontCanvas()->object());
    engine::ui::rect_of(*room).size_delta = {1000, 1000};
    figure = GachaCharacter::Build(*room, {0, 0});
    figure->m_singleDest = PopupTemplates::Child(*room, "SingleBox", {-250, -500}, {10, 10});
    figure->m_multiDest = PopupTemplates::Child(*room, "MultiBox", {250, -500}, {10, 10});
    figure->m_speed = 100.0f;
    figure->m_defaultScale = {2, 3, 1};
    ASSERT_EQ(&figure->object().world(), &world());
  }
  // Steps the world's presentation generator on until the draws that a copy of it makes next
  // pass `wanted`: the figure's next draws are then those.
  void SteerDraws(const std::function<bool(engine::Random&)>& wanted) {
    engine::Random& random = world().random();
    for (engine::Random twin = random; !wanted(twin); twin = random) random.next_u32();
  }
  engine::Vec3 At() const { return figure->LocalPosition(); }
  std::string Playing() const {
    const auto* anim = figure->m_character->current();
    return anim ? anim->name : "";
  }

  GachaCharacter* figure = nullptr;
};

TEST_F(GachaCharacterTest, AWalkGoesToAPointOfTheAreaOrAboveABoxFacingWhereItRuns) {
  struct Case {
    const char* what;
    engine::Vec3 dist, center;
    int32_t box;        // 0 none, else HandleOnMoveBox(single = box == 1)
    float scaleX;       // 2 when running leftwards, -2 rightwards
    engine::Vec3 dest;  // a box's; a point of the area is the one drawn
  };
  const Case cases[] = {
      {"a point of the area, leftwards", {100, 50, 0}, {10, 20, 0}, 0, 2, {}},
      {"a point of the area, rightwards", {100, 50, 0}, {10, 20, 0}, 0, -2, {}},
      {"the one-draw box", {100, 50, 0}, {0, 0, 0}, 1, 2, {-250, -300, 0}},
      {"the multi-draw box", {100, 50, 0}, {0, 0, 0}, 2, -2, {250, -300, 0}},
      {"no distance faces right", {0, 0, 0}, {0, 0, 0}, 0, -2, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::ui::rect_of(figure->object()).set_local_position({0, 0});
    figure->m_moveDist = c.dist;
    figure->m_center = c.center;
    // The point is drawn from the world's generator: x, then y, each within the distance of the
    // centre; the generator is stepped to a draw on the case's side.
    engine::Vec3 dest = c.dest;
    if (c.box == 0) {
      SteerDraws([&](engine::Random& twin) {
        const float x = twin.range(-c.dist.x, c.dist.x);
        const float y = twin.range(-c.dist.y, c.dist.y);
        dest = engine::Vec3{x, y, 0} + c.center;
        return (dest.x < 0) == (c.scaleX > 0);
      });
    }
    figure->InitCharacter(kHero);
    if (c.box != 0) GachaCharacter::OnMoveDest.raise(c.box == 1);
    EXPECT_EQ(figure->object().transform().local_scale().x, c.scaleX);
    EXPECT_EQ(figure->object().transform().local_scale().y, 3.0f);
    if (engine::length(dest) > 0) EXPECT_EQ(Playing(), GachaCharacter::kRun);
    // Arrived within one step: idle for a second.
    const float distance = engine::length(dest);
    Run(distance / 100.0f + 0.05);
    EXPECT_NEAR(At().x, dest.x, 1.5f);
    EXPECT_NEAR(At().y, dest.y, 1.5f);
    EXPECT_EQ(Playing(), GachaCharacter::kIdle);
    EXPECT_EQ(figure->m_moveDest, GachaCharacter::kRandomDest);
    figure->m_moveDist = {};
    figure->m_center = dest;
    Run(0.9);
    EXPECT_EQ(Playing(), GachaCharacter::kIdle);
  }
}

TEST_F(GachaCharacterTest, ATapPlaysItsDrawnAnimationOnceThenTheFigureWalksAgain) {
  struct Case {
    int32_t draw;
    const char* anim;
  };
  const Case cases[] = {{0, "cc_sleep"}, {1, "cc_sleep"},          {2, "win"},
                        {3, "win"},      {4, "cc_terror_unarmed"}, {5, "cc_terror_unarmed"}};
  figure->m_moveDist = {300, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    // A tap draws an int in [0, 6) from the world's generator.
    const auto drawn = [&c](engine::Random& twin) { return twin.range(0, 6) == c.draw; };
    figure->InitCharacter(kHero);
    SteerDraws(drawn);
    ASSERT_TRUE(engine::ui::driver::click(&figure->object()));
    EXPECT_EQ(Playing(), c.anim);
    EXPECT_FALSE(figure->IsMoving());
    // The same animation drawn again changes nothing; the walk resumes when it ends.
    SteerDraws(drawn);
    figure->OnClick();
    EXPECT_EQ(Playing(), c.anim);
    Run(0.6);
    EXPECT_TRUE(figure->IsMoving());
    EXPECT_EQ(Playing(), GachaCharacter::kRun);
  }
  // The name playing is never restarted, and its completion action stays.
  int ran = 0;
  figure->SetAnimation("win", false, [&ran] { ++ran; });
  figure->SetAnimation("win", false, [&ran] { ran += 100; });
  Run(0.6);
  EXPECT_EQ(ran, 1);
}

TEST_F(GachaCharacterTest, AFigureWithoutAHeroIgnoresBuyTapsAndTapsAndDisablingClearsTheBuyTaps) {
  figure->InitCharacter(0);
  EXPECT_FALSE(figure->object().active_self());
  GachaCharacter::OnMoveDest.raise(true);
  figure->OnClick();
  EXPECT_FALSE(figure->IsMoving());
  EXPECT_EQ(figure->m_moveDest, GachaCharacter::kRandomDest);

  figure->InitCharacter(kHero);
  EXPECT_TRUE(figure->IsMoving());
  figure->object().set_active(false);
  EXPECT_FALSE(figure->IsMoving());
  EXPECT_TRUE(GachaCharacter::OnMoveDest.empty());
}

}  // namespace
}  // namespace gachatest
