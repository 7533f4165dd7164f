/*
 * Takes buff icons, coins and reward boxes from the pool and follows each through its states by
 * running world frames of 0.05 s and reading its fields between them. Coin and Box initialise an
 * object and put it on the controller's list by hand, because leaving that list is what the tests
 * read as removal. The order matters: clips go in before Init, and the object is listed before
 * frames run. Durations below turn into frame counts at 20 frames a second.
 */
#include "screens/battle/world/BattleWorldObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "battle/BattleConstants.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/transform.h"
#include "screens/battle/world/WorldObjectsFixture.h"
#include "ui/widgets/AtlasType.h"

namespace {

namespace Constants = Battle::Constants;
using CoinState = DropCoin::CoinState;
using ItemState = BossDropItem::ItemState;

// The coin's skeleton has "in" (0.2 s) and "idle" (0.3 s).
class BattleWorldObjectsTest : public worldobjectstest::WorldObjectsFixture {
 protected:
  // The clips go in before Init, since Init starts "in" and the tests read the playing clip
  // straight afterwards. Returns null, with nothing listed, when the pool gives no coin, so
  // callers assert on the result first.
  DropCoin* Coin(engine::Vec3 at) {
    auto* coin = FromPool<DropCoin>(Constants::DROP_COIN_NAME);
    if (coin == nullptr) return nullptr;
    coin->m_Anim->data = worldobjectstest::Clips({{"in", 0.2f}, {"idle", 0.3f}});
    coin->Init();
    coin->transform().set_position(at);
    controller->DropCoins.push_back(coin);
    return coin;
  }
  bool CoinListed(const DropCoin* c) const { return Listed(controller->DropCoins, c); }
  // The step picks the sprite and stays readable in m_nRewardStep. No position is set here; a test
  // that measures the drop places the box itself after this call.
  BossDropItem* Box(int32_t step) {
    auto* box = FromPool<BossDropItem>(Constants::BOSS_DROP_ITEM_NAME);
    if (box == nullptr) return nullptr;
    box->Init(step);
    controller->BossDropItems.push_back(box);
    return box;
  }
  bool BoxListed(const BossDropItem* b) const { return Listed(controller->BossDropItems, b); }
  // Frames until the predicate holds (at most max); the number run.
  int FramesUntil(const std::function<bool()>& done, int max) {
    // The predicate is asked before the first frame, so a condition that already holds runs no
    // frame and gives 0. Reaching max is not reported as a failure, which is why callers check the
    // state again afterwards.
    int n = 0;
    while (!done() && n < max) {
      world().run_frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(BattleWorldObjectsTest, ABuffIconShowsItsBattleSpriteAndCountsFromTwo) {
  BuffIcon* icon = FromPool<BuffIcon>(Constants::BUFF_ICON_NAME);
  ASSERT_NE(icon, nullptr);
  // Leaves a count on the icon before Init, as an earlier use would, so that a label surviving
  // Init would show.
  icon->SetCount(5);
  icon->Init("Icon_Stun", 7);
  EXPECT_EQ(icon->BuffID, 7);
  EXPECT_EQ(icon->m_Atlas->GetAtlasType(), AtlasType::UIBATTLE);
  EXPECT_EQ(icon->m_Atlas->GetImageName(), "Icon_Stun");
  EXPECT_EQ(icon->m_CountText->text(), "");  // Init's SetCount(1) cleared the 5
  struct Case {
    int32_t count;
    const char* label;
    int32_t kept;  // the count the unit reads back
  };
  // A count of 1 gives no label and reads back as 0, the same as a count of 0. The blank cases
  // follow 2 and 9, so a label that was not cleared would still be there to see.
  for (const Case c : {Case{2, "2", 2}, Case{1, "", 0}, Case{9, "9", 9}, Case{0, "", 0}}) {
    icon->SetCount(c.count);
    EXPECT_EQ(icon->m_CountText->text(), c.label) << c.count;
    EXPECT_EQ(icon->Count, c.kept) << c.count;
  }
}

TEST_F(BattleWorldObjectsTest, ACoinFallsRestsOneIdleLoopThenFliesHomeAndIsRemoved) {
  DropCoin* coin = Coin({1.0f, 0.0f, 0.5f});
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->m_CoinState, CoinState::FALLEN);
  EXPECT_EQ(coin->transform().local_scale(), (engine::Vec3{0.35f, 0.35f, 0.35f}));
  // The side is drawn at random, so either unit direction passes; the speed below is checked as a
  // range for the same reason.
  EXPECT_TRUE(coin->m_Dir == (engine::ui::Vec2{1.0f, 0.0f}) ||
              coin->m_Dir == (engine::ui::Vec2{-1.0f, 0.0f}));
  EXPECT_GE(coin->m_fFallenSpeed, 0.5f);
  EXPECT_LE(coin->m_fFallenSpeed, 1.5f);
  EXPECT_EQ(coin->m_Anim->current()->name, "in");
  // Falling sideways by direction x speed x frame time.
  world().run_frames(2);
  // Two frames are 0.1 s: with direction -1 and speed 0.8 the coin would be at 1 - 0.8 x 0.1 =
  // 0.92.
  EXPECT_NEAR(coin->transform().position().x, 1.0f + coin->m_Dir.x * coin->m_fFallenSpeed * 0.1f,
              1e-4f);
  // The first event of "in": resting, looping "idle"; a second event changes nothing.
  coin->m_Anim->on_event.raise(engine::anim::EventData{});
  EXPECT_EQ(coin->m_CoinState, CoinState::IDLE);
  EXPECT_EQ(coin->m_Anim->current()->name, "idle");
  const engine::Vec3 rest = coin->transform().position();
  // These 0.1 s stay inside the 0.3 s idle loop, so the coin must still be resting at exactly the
  // same point.
  world().run_frames(2);
  EXPECT_EQ(coin->transform().position(), rest);
  // The end of the first idle loop (0.3 s): flying to the destination + (0, -1.5).
  FramesUntil([&] { return coin->m_CoinState == CoinState::FLYING; }, 10);
  ASSERT_EQ(coin->m_CoinState, CoinState::FLYING);
  world().run_frames(1);
  const engine::Vec3 p = coin->transform().position();
  EXPECT_LT(std::fabs(p.z), 0.5f);  // z toward 0
  // Distance to (0, -1.5) before and after one frame of flight; from (1, 0), for example, it
  // starts at hypot(1, 1.5) = 1.80 and has to shrink.
  EXPECT_LT(std::hypot(p.x, p.y + 1.5f), std::hypot(rest.x, rest.y + 1.5f));
  // 400 frames are 20 s, longer than the ten-second limit, so a coin that timed out would leave
  // the list as well. The check of m_fTotalTime below tells the two endings apart.
  FramesUntil([&] { return !CoinListed(coin); }, 400);
  EXPECT_FALSE(CoinListed(coin));
  EXPECT_LT(coin->m_fTotalTime, 10.0f);  // arrived, not timed out
  EXPECT_LT(std::hypot(coin->transform().position().x, coin->transform().position().y + 1.5f),
            0.1f);
}

TEST_F(BattleWorldObjectsTest, ACoinWithoutItsEventStaysFallenAndGoesAfterTenSeconds) {
  DropCoin* coin = Coin({0.0f, 0.0f, 0.0f});
  ASSERT_NE(coin, nullptr);
  // No event is raised here. The 0.2 s "in" clip has long run out by now, yet the coin stays
  // FALLEN: the event moves it on, not the clip's end.
  world().run_frames(199);  // 9.95 s
  EXPECT_TRUE(CoinListed(coin));
  EXPECT_EQ(coin->m_CoinState, CoinState::FALLEN);
  // Frame 201 stands at 10.05 s, clear of the limit even if the summed frame times fall slightly
  // short of 10 at frame 200.
  world().run_frames(2);
  EXPECT_FALSE(CoinListed(coin));
  EXPECT_TRUE(coin->m_bSetCoinDest);
  // A re-used coin keeps the destination its first use took.
  coin->m_vCoinDest = {5.0f, 5.0f};
  coin->Init();
  EXPECT_EQ(coin->m_vCoinDest, (engine::ui::Vec2{5.0f, 5.0f}));
  EXPECT_EQ(coin->m_CoinState, CoinState::FALLEN);
  EXPECT_EQ(coin->m_fTotalTime, 0.0f);
}

TEST_F(BattleWorldObjectsTest, TheBoxSpriteFollowsTheRewardStep) {
  struct Case {
    int32_t step;
    const char* sprite;
  };
  // The table holds the edges of each range: 0 to 2, 3 to 5 and 6 to 10 take the first three
  // sprites. A step outside them, below 0 as well as above 10, takes the fourth.
  const Case cases[] = {{-1, "GuildReward_4"}, {0, "GuildReward_1"}, {2, "GuildReward_1"},
                        {3, "GuildReward_2"},  {5, "GuildReward_2"}, {6, "GuildReward_3"},
                        {10, "GuildReward_3"}, {11, "GuildReward_4"}};
  for (const Case& c : cases) {
    EXPECT_EQ(BossDropItem::RewardBoxSpriteName(c.step), c.sprite) << c.step;
    BossDropItem* box = Box(c.step);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_RewardBoxSprite->GetAtlasType(), AtlasType::UIICON) << c.step;
    EXPECT_EQ(box->m_RewardBoxSprite->GetImageName(), c.sprite) << c.step;
    controller->RemoveBossDropItem(box);
  }
}

TEST_F(BattleWorldObjectsTest, ABoxDropsToItsRestPointWaitsThenRisesFadesAndIsRemoved) {
  BossDropItem* box = Box(4);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->CurrentItemState, ItemState::DROP);
  EXPECT_EQ(box->m_nRewardStep, 4);
  // Without a boss the rest point lies in 0..2 by -2.5..0.
  const engine::Vec3 target = box->m_vTargetPosition;
  EXPECT_GE(target.x, 0.0f);
  EXPECT_LE(target.x, 2.0f);
  EXPECT_GE(target.y, -2.5f);
  EXPECT_LE(target.y, 0.0f);
  EXPECT_EQ(target.z, 0.0f);
  // The nearest possible rest point, (0, 0), is 4.24 away from here, so the first step of 5 x 0.05
  // = 0.25 cannot reach it and its full length can be measured. The farthest, (2, -2.5), is about
  // 7.43 away, some 30 frames, well within the 100 allowed below.
  box->transform().set_position({-3.0f, 3.0f, 0.0f});
  world().run_frames(1);
  const engine::Vec3 p = box->transform().position();
  EXPECT_NEAR(std::hypot(p.x + 3.0f, p.y - 3.0f), 5.0f * 0.05f, 1e-4f);  // 5 per second
  FramesUntil([&] { return box->CurrentItemState == ItemState::WAIT; }, 100);
  ASSERT_EQ(box->CurrentItemState, ItemState::WAIT);
  EXPECT_LT(std::hypot(box->GetPosition().x - target.x, box->GetPosition().y - target.y), 0.5f);
  const engine::Vec3 rest = box->transform().position();
  world().run_frames(5);
  EXPECT_EQ(box->transform().position(), rest);
  // Collected: one frame of GET, then the 0.5 s rise by 1 and fade, then removal.
  box->ChangeToGetRewardState();
  world().run_frames(1);
  EXPECT_EQ(box->CurrentItemState, ItemState::NONE);
  // The state is already NONE while the box is still rising, so the state does not tell that the
  // box is gone; the list does.
  EXPECT_TRUE(BoxListed(box));
  FramesUntil([&] { return !BoxListed(box); }, 40);
  EXPECT_FALSE(BoxListed(box));
  EXPECT_NEAR(box->transform().position().y, rest.y + 1.0f, 1e-4f);
  // The fade is read on the sprite's parent, not on the sprite itself.
  EXPECT_EQ(box->m_RewardBoxSprite->Parent()->color.a, 0.0f);
}

TEST_F(BattleWorldObjectsTest, TheObjectsDrawFromThePresentationGeneratorAlone) {
  // The same seed of the world's generator gives the same coin and box; the battle's is not read.
  struct Draw {
    engine::ui::Vec2 dir;
    float speed;
    engine::Vec3 target;
  };
  auto draw = [&] {
    // Reseeding at the start of each draw, with the coin always taken before the box, makes both
    // rounds use the same numbers in the same order. The battle's generator is not reset in
    // between. Swapping the two calls in one round would change the values.
    world().random().reseed(42);
    DropCoin* coin = Coin({0.0f, 0.0f, 0.0f});
    BossDropItem* box = Box(1);
    Draw d{coin->m_Dir, coin->m_fFallenSpeed, box->m_vTargetPosition};
    controller->RemoveDropCoin(coin);
    controller->RemoveBossDropItem(box);
    return d;
  };
  const Draw a = draw();
  const Draw b = draw();
  EXPECT_EQ(a.dir, b.dir);
  EXPECT_EQ(a.speed, b.speed);
  EXPECT_EQ(a.target, b.target);
}

}  // namespace
