// The guild war's opening on a manual clock: the emblem fade, the hold and the touch that ends it
// only after its first half second, and the finish that runs once.

#include "screens/battle/hud/GuildWarStartAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/skeleton.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "ui/UiWorld.h"

namespace {

using OpeningPhase = GuildWarStartAnimation::Phase;

class GuildWarOpeningTest : public uitest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    engine::SceneObject* root = world().create_object("Opening");
    opening = root->add_component<GuildWarStartAnimation>();
    opening->m_AllyEmblemCanvas =
        engine::create_object("AllyEmblem", root)->add_component<engine::ui::CanvasGroup>();
    opening->m_EnemyEmblemCanvas =
        engine::create_object("EnemyEmblem", root)->add_component<engine::ui::CanvasGroup>();
    engine::SceneObject* name = engine::create_object("AllyName", root);
    name->add_component<engine::ui::Text>();
    opening->m_AllyGuildName = name->add_component<LocalizeString>();
    opening->InitAnimation({100, "Northwind", 1}, {200, "Southgate", 1}, [this] { ++finished; });
  }
  // The ally unit's current animation completes; the opening takes it on at its next frame.
  void CompleteAllyAnimation() {
    opening->HandleAllyAnimationComplete();
    world().run_frames(1);
  }

  GuildWarStartAnimation* opening = nullptr;
  int finished = 0;
};

TEST_F(GuildWarOpeningTest, EmblemsFadeInAtTwiceTheFrameTime) {
  EXPECT_EQ(opening->phase(), OpeningPhase::In);
  EXPECT_EQ(opening->m_AllyGuildName->GetText(), "Northwind");
  EXPECT_EQ(opening->m_AllyEmblemCanvas->alpha, 0.0f);
  world().run_seconds(0.25);
  EXPECT_NEAR(opening->m_AllyEmblemCanvas->alpha, 0.5f, 0.05f);
  EXPECT_EQ(opening->m_EnemyEmblemCanvas->alpha, opening->m_AllyEmblemCanvas->alpha);
  world().run_seconds(1.0);
  const float full = opening->m_AllyEmblemCanvas->alpha;
  EXPECT_GE(full, 1.0f);
  world().run_seconds(0.5);
  EXPECT_EQ(opening->m_AllyEmblemCanvas->alpha, full);  // the fade stopped past 1
}

TEST_F(GuildWarOpeningTest, ATouchEndsTheHoldOnlyAfterItsFirstHalfSecond) {
  const struct {
    double touchAt;
    bool ends;
  } cases[] = {{0.1, false}, {0.4, false}, {0.6, true}, {1.5, true}};
  for (const auto& c : cases) {
    opening->object().set_active(true);
    opening->InitAnimation({100, "A", 1}, {200, "B", 1}, [this] { ++finished; });
    CompleteAllyAnimation();
    ASSERT_EQ(opening->phase(), OpeningPhase::Hold) << c.touchAt;
    world().run_seconds(c.touchAt);
    engine::ui::InputSim::tap({10, 10});
    world().run_frames(2);
    EXPECT_EQ(opening->phase(), c.ends ? OpeningPhase::Out : OpeningPhase::Hold) << c.touchAt;
    // Untouched, the hold ends by itself once its 2 s have passed.
    world().run_seconds(2.0);
    EXPECT_EQ(opening->phase(), OpeningPhase::Out) << c.touchAt;
  }
  EXPECT_EQ(finished, 0);
}

TEST_F(GuildWarOpeningTest, TheFinishRunsOnceAndSwitchesTheOpeningOff) {
  CompleteAllyAnimation();
  world().run_seconds(2.1);
  ASSERT_EQ(opening->phase(), OpeningPhase::Out);
  world().run_seconds(0.25);
  EXPECT_GT(opening->m_AllyEmblemCanvas->alpha, 0.0f);  // fading out
  EXPECT_LT(opening->m_AllyEmblemCanvas->alpha, 1.0f);
  CompleteAllyAnimation();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(opening->phase(), OpeningPhase::Done);
  EXPECT_FALSE(opening->object().active_self());
  opening->HandleAllyAnimationComplete();
  opening->object().set_active(true);
  world().run_frames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(opening->onFinishCallback);
}

// The ally unit's graphic without its skeleton data plays nothing: its "in" and "out" count as
// played after 1.5 s each, so the opening holds, goes out and finishes by its own clock.
TEST_F(GuildWarOpeningTest, AUnitGraphicWithoutDataLetsTheOpeningFinishByItsClock) {
  opening->m_AllyUnitGraphic = engine::create_object("AllyUnit", &opening->object())
                                   ->add_component<engine::anim::UiSkeleton>();
  opening->InitAnimation({100, "A", 1}, {200, "B", 1}, [this] { ++finished; });
  world().run_seconds(1.4);
  EXPECT_EQ(opening->phase(), OpeningPhase::In);
  world().run_seconds(0.2);
  EXPECT_EQ(opening->phase(), OpeningPhase::Hold);
  world().run_seconds(2.1);
  EXPECT_EQ(opening->phase(), OpeningPhase::Out);
  world().run_seconds(1.6);
  EXPECT_EQ(opening->phase(), OpeningPhase::Done);
  EXPECT_EQ(finished, 1);
}

}  // namespace
