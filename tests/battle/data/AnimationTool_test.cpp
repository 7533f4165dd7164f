/*
 * Drives AnimationTool, which plays a cycle of animations on a linked UI skeleton, and checks
 * which animations start, what is played when one is missing and that unlinking ends the cycle.
 * LinkCharacter takes a skeleton and a unit id, and the skill rows made in SetUp decide which
 * slots it enables. The tests then advance the skeleton by hand: each completed animation lets the
 * tool count a loop or choose the next type. The tool's state is static and shared by the tests,
 * so the link is cut after each one.
 */
#include "battle/data/AnimationTool.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "support/SingletonWorld.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

namespace {

using engine::anim::SkeletonData;
using ShowType = AnimationTool::AnimationShowType;

std::shared_ptr<const SkeletonData> HeroData(const std::vector<std::string>& animations) {
  auto d = std::make_shared<SkeletonData>();
  // Each animation lasts 0.5 seconds, so advance(0.5f) completes exactly one and advance(0.25f)
  // goes half-way.
  for (const std::string& a : animations) d->animations.push_back({a, 0.5f, {}});
  return d;
}

class AnimationToolTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    registrytest::AddRow(group->UnitGradeLVTable);
    registrytest::AddRow(group->UnitBaseTable)->ID = 7;
    struct Skill {
      int32_t id, slot;
      const char* type;
    };
    // Slots 0 and 1 are active skills; slot 2 is a passive, slot 6 is no slot of the window.
    for (const Skill& s : {Skill{71, 0, "ACTIVE"}, Skill{72, 1, "ACTIVE"}, Skill{73, 2, "PASSIVE"},
                           Skill{74, 6, "ACTIVE"}}) {
      auto row = registrytest::AddRow(group->SkillBaseTable);
      row->ID = s.id;
      // The skills belong to unit 7, the id the tests link. With another caster the slots would
      // not be enabled for it.
      row->CasterID = 7;
      row->SkillSlot = s.slot;
      row->ActiveType = s.type;
    }
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    // A fixed seed makes the random picks, and so the whole recorded sequence, repeatable.
    world().random().reseed(1234);
  }
  void TearDown() override {
    // Comes before the world is torn down, because the static tool would otherwise keep its link
    // to a skeleton that is gone.
    AnimationTool::CutLink();
    SingletonWorld::TearDown();
  }

  // A window's hero playing idle, with every animation started recorded.
  engine::anim::UiSkeleton* MakeHero(const std::vector<std::string>& animations) {
    auto* s = world().create_object("hero")->add_component<engine::anim::UiSkeleton>();
    s->data = HeroData(animations);
    // Time then passes only through the tests' own advance calls.
    s->set_auto_advance(false);
    s->starting_animation = "idle";
    s->initialize(true);
    // Added after initialize, so the idle started there is not recorded. The tests count on this
    // when they expect an empty list after linking.
    s->state()->on_start.add(
        [this](engine::anim::TrackEntry* e) { started.push_back(e->animation().name); });
    return s;
  }

  std::vector<std::string> started;
};

// Includes the animations of the disabled slots, so when they never play it is because of the
// slots and not because they are missing.
const std::vector<std::string> kAll = {"idle", "run",   "win",   "atk_01", "atk_02",
                                       "ult",  "sp_01", "sp_02", "sp_03"};

TEST_F(AnimationToolTest, TheCycleIsThreeIdlesThenOneRandomTypeOfTheEnabledSlots) {
  engine::anim::UiSkeleton* hero = MakeHero(kAll);
  AnimationTool::LinkCharacter(hero, 7);
  EXPECT_EQ(AnimationTool::m_arrSkillEnable,
            (std::array<bool, 5>{true, true, false, false, false}));
  EXPECT_TRUE(started.empty());  // idle already plays: linking does not restart it
  // 400 steps of 0.25 seconds are 100 seconds, time for about 200 plays.
  for (int i = 0; i < 400; ++i) hero->advance(0.25f);

  // Runs of the same animation: idle three times (six when the pick was idle again), run
  // twice, every other one once; never an animation of a disabled slot.
  std::vector<std::pair<std::string, int>> runs;
  std::string previous = "idle";
  int count = 1;  // the idle playing when linked
  for (const std::string& a : started) {
    if (a == previous) {
      ++count;
      continue;
    }
    // A run is stored only once another animation begins. The last one, which the end of the loop
    // may have cut short, is therefore never checked.
    runs.emplace_back(previous, count);
    previous = a;
    count = 1;
  }
  ASSERT_GT(runs.size(), 20u);
  std::set<std::string> seen;
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto& [name, n] = runs[i];
    seen.insert(name);
    SCOPED_TRACE(name + " run " + std::to_string(i));
    if (name == "idle") {
      // Two rounds of idle in a row merge into one run of six, so the length is tested as a
      // multiple of three.
      EXPECT_EQ(n % 3, 0);
    } else {
      EXPECT_EQ(n, name == "run" ? 2 : 1);
      if (i > 0) {  // one random type between idles
        EXPECT_EQ(runs[i - 1].first, "idle");
      }
    }
  }
  for (const char* never : {"sp_01", "sp_02", "sp_03"}) EXPECT_EQ(seen.count(never), 0u) << never;
  for (const char* shown : {"run", "win", "atk_01", "atk_02", "ult"}) {
    EXPECT_EQ(seen.count(shown), 1u) << shown;
  }

  // The same seed gives the same cycle.
  const std::vector<std::string> first = started;
  AnimationTool::CutLink();
  started.clear();
  // Reseeding before the second hero is linked puts the generator back where it stood at the first
  // linking.
  world().random().reseed(1234);
  engine::anim::UiSkeleton* again = MakeHero(kAll);
  AnimationTool::LinkCharacter(again, 7);
  for (int i = 0; i < 400; ++i) again->advance(0.25f);
  EXPECT_EQ(started, first);
}

TEST_F(AnimationToolTest, FailingTypesFallBackInOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> animations;
    ShowType asked;
    bool ok;
    ShowType playing;
  };
  // In the second row WIN is asked for but the skeleton has only the two attacks. The fallback
  // tries idle, run and win in vain and then plays slot 0, so the call still succeeds. In the
  // third row nothing it may fall back to exists, and the call fails.
  const Case cases[] = {
      {"a disabled slot falls back to the first type that plays", kAll, ShowType::SKILL_SLOT2, true,
       ShowType::IDLE},
      {"no win: idle, run, win missing, then slot 0",
       {"atk_01", "atk_02"},
       ShowType::WIN,
       true,
       ShowType::SKILL_SLOT0},
      {"slot 4 is never a fallback", {"sp_03"}, ShowType::MOVE, false, ShowType::IDLE},
      {"an enabled slot plays", kAll, ShowType::SKILL_SLOT1, true, ShowType::SKILL_SLOT1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built without MakeHero, because some of these skeletons have no idle to start with and the
    // starts are not recorded here.
    auto* hero = world().create_object("hero")->add_component<engine::anim::UiSkeleton>();
    hero->data = HeroData(c.animations);
    hero->set_auto_advance(false);
    AnimationTool::LinkCharacter(hero, 7);
    EXPECT_EQ(AnimationTool::SetAnimation(c.asked, false, -1), c.ok);
    EXPECT_EQ(AnimationTool::m_eCurAnimation, c.playing);
  }
  AnimationTool::CutLink();
  EXPECT_FALSE(AnimationTool::SetAnimation(ShowType::IDLE, true, -1));  // nothing linked
}

TEST_F(AnimationToolTest, TheSameTypeIsIgnoredUnlessAskedAndUnlinkingStopsTheCycle) {
  engine::anim::UiSkeleton* hero = MakeHero(kAll);
  AnimationTool::LinkCharacter(hero, 7);
  // Exactly one animation length, so one idle is finished and counted and the next has begun.
  hero->advance(0.5f);  // the first idle completes; the second starts
  EXPECT_EQ(started, std::vector<std::string>{"idle"});
  EXPECT_EQ(AnimationTool::m_nCurAnimLoopCount, 1);

  // Asking for the type already playing without forcing it answers false and starts nothing. With
  // the second argument true it restarts.
  EXPECT_FALSE(AnimationTool::SetAnimation(ShowType::IDLE, false, -1));
  EXPECT_EQ(started.size(), 1u);
  EXPECT_TRUE(AnimationTool::SetAnimation(ShowType::IDLE, true, -1));
  EXPECT_EQ(started.size(), 2u);
  EXPECT_EQ(AnimationTool::m_nCurAnimLoopCount, 1);  // plays already done stay counted
  EXPECT_EQ(AnimationTool::m_nAnimLoopCount, 3);

  EXPECT_TRUE(AnimationTool::SetAnimation(ShowType::MOVE, false, 4));
  // A count given by the caller replaces the type's own, which is two for run. With -1 above, idle
  // kept its usual three.
  EXPECT_EQ(AnimationTool::m_nAnimLoopCount, 4);
  AnimationTool::CutLink();
  started.clear();
  // Two seconds are four animation lengths, enough for a cycle still linked to start something.
  hero->advance(2.0f);
  EXPECT_TRUE(started.empty());
}

}  // namespace
