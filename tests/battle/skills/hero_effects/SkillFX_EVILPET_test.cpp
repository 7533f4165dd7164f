// The world boss's attacks on a small battle with a scripted seed: the needle volley's patterns
// and battle draws, its explosion order and cadence, the countdown's end, a restart mid-volley and
// the display switch; the slam's two bands, its exclusion and its kill and fall buffs; the
// downward knock.

#include "battle/skills/hero_effects/SkillFX_EVILPET.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../SkeletonClips.h"
#include "../../TemplateInGamePools.h"
#include "../KindProbe.h"
#include "../SkillFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleRandom.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/Utils_Unit.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"

namespace {

namespace C = Battle::Constants;
using skilltest::CountingUnit;
using StatType = Battle::CharacterStat::StatType;
using UnitList = SkillFX_Base::UnitList;
using Vec2 = engine::ui::Vec2;

// These ids tie the rows a test adds to the id it passes to Init, so both sides have to use the
// same constant.
constexpr int32_t kVolleyFX = 30030111;
constexpr int32_t kSlamFX = 30030211;
constexpr int32_t kKnockFX = 30030411;
// Tests set the battle generator back to this seed before a run, so a second generator built from
// it repeats the same draws and two runs can be compared exactly.
constexpr int32_t kSeed = 424242;
// The needle's clips.
constexpr float kInSeconds = 0.5f;
constexpr float kOutSeconds = 0.3f;

// A volley that notes where, and at which step, each needle exploded.
class WatchedVolley : public SkillFX_EVILPET_1_FX1 {
 public:
  // Both logs grow together, one entry per explosion, so index i of one belongs to index i of the
  // other. They survive a restart of the effect: two explosions before it and five after it make
  // seven.
  std::vector<Vec2> exploded;
  std::vector<int> steps;
  // Points at the fixture's step counter. While it is null the volley still works and logs -1 as
  // the step.
  const int* step = nullptr;
  // The volley asks for its collision list when a needle explodes, with m_vCurrentNiddlePOS
  // already set to that needle's point, which makes this call a place to observe explosions. The
  // base result is passed on unchanged, so hits and damage stay those of the real effect.
  const UnitList& GetCollisionList() override {
    exploded.push_back(m_vCurrentNiddlePOS);
    steps.push_back(step != nullptr ? *step : -1);
    return SkillFX_EVILPET_1_FX1::GetCollisionList();
  }
};

// The points stand in launch order, near ones before far ones. The order matters because each
// needle takes its battle draws in turn, so swapping two points would pair them with the wrong
// draws.
const std::vector<Vec2> kPatternLV1 = {
    C::WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV1_1, C::WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV1_2,
    C::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV1_1, C::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV1_2,
    C::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV1_3};
const std::vector<Vec2> kPatternLV2 = {
    C::WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV2_1, C::WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV2_2,
    C::WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV2_3, C::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_1,
    C::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_2,  C::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_3,
    C::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_4};

// Runs the boss's effects against template-built needles and a boss unit whose step event the test
// raises by hand. Needles live in the controller's Particles_Sync list, while the volley's
// countdown listens to the boss's OnAlways; Step drives both. Rows are added before Build, and
// heroes are placed after it.
class WorldBossFXTest : public skilltest::SkillFixture {
 protected:
  void SetUp() override {
    SkillFixture::SetUp();
    InGamePools::Installed = &made;
    made.reuse = true;
    InGameController::GameSpeedPerFrame_Origin = 0.8f;
    InGameController::m_RandomClass = Battle::BattleRandom(kSeed);
    clips = MakeClips();
    const Battle::BattleNameGroup names{};
    // The lambda reads the clips when a needle is built, not when it is registered. At level 2 the
    // last needle explodes about 0.5 + 1 + 6 * 0.5 = 4.5 s after launch and leaves 0.3 s later,
    // far within the 30 s given here.
    made.builders[names.EVILPET_ULT_NIDDLE] = [this](engine::SceneObject& o) {
      // Long-lived: its clips, not its lifetime, end it.
      Effect(o, 30.0f)->UseSkeleton = true;
      engine::World::current()
          ->create_object("Skeleton", &o)
          ->add_component<engine::anim::SkeletonView>()
          ->data = clips;
    };
    made.builders[names.EVILPET_ULT_EXP] = [](engine::SceneObject& o) { Effect(o, 0.5f); };
    // The boss stands on the enemy side, and the heroes below are created on the other one. Its
    // attack is fixed so that equal hits take equal health, which the damage comparisons rely on.
    boss = UnitOf<CountingUnit>(false, C::WORLDBOSS_POSITION);
    GiveStat(boss, StatType::ATK, 100);
  }

  // The component's duration and that of its child particle system are kept equal, so neither
  // outlives the other. The component is returned so that a builder can go on to mark it as a
  // skeleton effect.
  static ParticleBase* Effect(engine::SceneObject& o, float seconds) {
    auto* p = o.add_component<ParticleBase>();
    p->Duration = seconds;
    engine::World::current()
        ->create_object("Main", &o)
        ->add_component<engine::ParticleSystem>()
        ->duration = seconds;
    return p;
  }
  static std::shared_ptr<const engine::anim::SkeletonData> MakeClips() {
    return battletest::SkeletonClips({{"idle", 1.0f}, {"in", kInSeconds}, {"out", kOutSeconds}});
  }

  // Magical: no unit dodges it, so every hit lands.
  static SkillFXTrigger Record(CharacterBase* owner, int32_t level) {
    // The level here is the source's, which is separate from the row level given to Init; the
    // pattern test sets the two apart.
    return SkillFXTrigger(owner, 0, level, Battle::AttackType::MAGICAL, Battle::ColliderData{},
                          SkillFXTrigger::SkillTriggerType::NONE, "", {});
  }
  // A unit of the players' side where the boss's attacks look for it, with a circle hit collider.
  CountingUnit* Hero(Vec2 at, float radius = 0.0f) {
    // A radius of 0 makes the unit a bare point, so its position alone decides which area it is
    // in. A larger radius lets one unit reach into two areas at once.
    CountingUnit* u = UnitOf<CountingUnit>(true, at);
    u->HitCollider = Battle::ColliderData{Battle::ColliderType::CIRCLE, radius, 0.0f};
    InGameController& c = Controller();
    c.Units_All_Current.push_back(u);
    c.Units_Allies_Current.push_back(u);
    c.Units_Allies_Main.push_back(u);
    return u;
  }
  // The row of an effect at levels 1 and 2: hits the players' side around its centre.
  Shared<TableData::TableData_Skillfx> Rows(int32_t id, float radius) {
    // The level 1 row is the one returned, so a column changed through the result leaves level 2
    // as it was. The tests that change columns therefore run at level 1.
    Shared<TableData::TableData_Skillfx> first;
    for (int32_t level : {1, 2}) {
      auto row = FX(id, 0, level);
      row->RangePOSType = "SELF";
      row->RangeColliderType = "CIRCLE";
      row->RangeX = radius;
      row->TargetType3 = "NEAR";
      if (!first) first = row;
    }
    return first;
  }
  void Start(SkillFX_Base& fx, int32_t id, int32_t level = 1) {
    // Row level and source level are the same here; a test that needs them to differ calls Init
    // itself. A failed ASSERT leaves this helper but not the calling test.
    ASSERT_TRUE(fx.Init(id, level, Record(boss, level)));
    fx.IsStart = true;
    fx.StartFX();
  }
  // One battle step as far as the volley sees it: the boss's step event, then the step-updated
  // effects.
  void Step() {
    // The counter goes up before the event is raised, so an explosion during the event is logged
    // under the current step, the first being 1. The countdown runs before the needles' clips
    // advance, so a needle whose clip ends in this step is first seen by the countdown in the next
    // one.
    ++step;
    boss->OnAlways.raise();
    Controller().UpdateParticlesSync();
  }
  // The condition is tested before each step, so none is taken if it already holds. The limit
  // keeps a condition that never comes true from hanging the test, which is why callers check the
  // outcome again afterwards.
  void StepUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit && !done(); ++i) Step();
  }
  // Needles are told from explosion effects by UseSkeleton, which only the needle's builder sets.
  // Empty references in the list are skipped.
  size_t Needles() const {
    return static_cast<size_t>(std::count_if(Controller().Particles_Sync.begin(),
                                             Controller().Particles_Sync.end(), [](const auto& r) {
                                               const ParticleBase* p = r.get();
                                               return p != nullptr && p->UseSkeleton;
                                             }));
  }
  // Rounds up because a clip ends on the first step that reaches its length: with steps of 0.2 s,
  // 0.5 s would take three. Deriving counts from the step length keeps the tests independent of
  // the game speed set above.
  static int StepsOf(float seconds) {
    return static_cast<int>(std::ceil(seconds / InGameController::DeltaTimeReal()));
  }

  TemplateInGamePools made;
  std::shared_ptr<const engine::anim::SkeletonData> clips;
  CountingUnit* boss = nullptr;
  int step = 0;
};

// ---- The needle volley -------------------------------------------------------------------------

TEST_F(WorldBossFXTest, TheVolleysPatternFollowsTheSourcesLevelWithTwoBattleDrawsPerNeedle) {
  Rows(kVolleyFX, 0.5f);
  Build();
  struct Case {
    int32_t rowLevel, sourceLevel;
    const std::vector<Vec2>* pattern;
  };
  // The last two cases separate the levels. Row 1 with source 3 gives the second pattern, so
  // source levels above 2 share it, and row 2 with source 1 still gives the first.
  const Case cases[] = {
      {1, 1, &kPatternLV1}, {2, 2, &kPatternLV2}, {1, 3, &kPatternLV2}, {2, 1, &kPatternLV1}};
  for (const Case& c : cases) {
    // Needles of the case before would otherwise still be in Particles_Sync and shift the index
    // that pairs each needle with its pattern point.
    Controller().RemoveEffectObjectsAll();
    InGameController::m_RandomClass = Battle::BattleRandom(kSeed);
    SkillFX_EVILPET_1_FX1 fx;
    ASSERT_TRUE(fx.Init(kVolleyFX, c.rowLevel, Record(boss, c.sourceLevel)));
    fx.IsStart = true;
    fx.StartFX();
    EXPECT_EQ(fx.m_lisNiddlePOS, *c.pattern) << c.sourceLevel;
    // The needles in pattern order, each at its point plus the battle's two draws: the angle, then
    // the radius within 0.5.
    Battle::BattleRandom reference(kSeed);
    std::vector<ParticleBase*> needles;
    for (const auto& r : Controller().Particles_Sync) needles.push_back(r.get());
    ASSERT_EQ(needles.size(), c.pattern->size()) << c.sourceLevel;
    for (size_t i = 0; i < needles.size(); ++i) {
      // The two draws must be taken in this order. The square root spreads the points evenly over
      // the disc instead of crowding them at the centre: draws of 0.25 and 0.25 give a quarter
      // turn and a radius of 0.5 * 0.5 = 0.25.
      const float angle = static_cast<float>(reference.NextDouble()) * 3.1415927f * 2.0f;
      const float radius = std::sqrt(static_cast<float>(reference.NextDouble())) * 0.5f;
      const Vec2 at = needles[i]->CenterPosition();
      const Vec2 point = (*c.pattern)[i];
      EXPECT_NEAR(at.x - point.x, std::cos(angle) * radius, 1e-4f) << c.sourceLevel << " " << i;
      EXPECT_NEAR(at.y - point.y, std::sin(angle) * radius, 1e-4f) << c.sourceLevel << " " << i;
    }
    // No other battle draw: the next one is the reference's next.
    EXPECT_EQ(InGameController::m_RandomClass.Next(), reference.Next()) << c.sourceLevel;
    // The first delay is loaded but not running yet: no needle waits and the flag is off. One
    // listener on the boss shows that the volleys of earlier cases left none behind.
    EXPECT_EQ(fx.m_fCurDelay, 1.0f);
    EXPECT_FALSE(fx.m_bCheckNiddleDelay);
    EXPECT_TRUE(fx.m_lisNiddleInfo.empty());
    EXPECT_EQ(boss->OnAlways.count(), 1);
    for (ParticleBase* n : needles) {
      ASSERT_NE(n->SkeletalAnimation(), nullptr);
      ASSERT_NE(n->SkeletalAnimation()->current(), nullptr);
      EXPECT_EQ(n->SkeletalAnimation()->current()->name, "in");
      // The skin may be any of the three. Its choice takes nothing from the battle generator, or
      // the comparison of the next draw above would fail.
      const std::string skin = n->SkeletalAnimation()->initial_skin;
      EXPECT_TRUE(skin == "01" || skin == "02" || skin == "03") << skin;
    }
  }
}

TEST_F(WorldBossFXTest,
       NeedlesWaitForTheirInClipThenExplodeNearestFirstAfterOneSecondThenEveryHalf) {
  Rows(kVolleyFX, 0.5f);
  Build();
  // The whole sequence runs with the display on and then off from the same seed, so the timing has
  // to hold without anything being shown.
  for (bool displayOff : {false, true}) {
    services.allCameraDisabled = displayOff;
    InGameController::m_RandomClass = Battle::BattleRandom(kSeed);
    Controller().RemoveEffectObjectsAll();
    step = 0;
    WatchedVolley fx;
    fx.step = &step;
    Start(fx, kVolleyFX, 2);
    // Before the needles have sprouted the countdown stands still.
    for (int i = 0; i < StepsOf(kInSeconds) - 2; ++i) Step();
    EXPECT_FALSE(fx.m_bCheckNiddleDelay);
    EXPECT_FLOAT_EQ(fx.m_fCurDelay, 1.0f);
    StepUntil([&] { return fx.m_bCheckNiddleDelay; });
    const int sprouted = step;
    EXPECT_NEAR(sprouted, StepsOf(kInSeconds), 1);
    // All seven needles start together and play the same clip, so they are all waiting by the step
    // in which the flag is first seen.
    EXPECT_EQ(fx.m_lisNiddleInfo.size(), 7u);
    StepUntil([&] { return fx.exploded.size() == 7; });
    ASSERT_EQ(fx.exploded.size(), 7u) << displayOff;
    // The first about a second after sprouting, then one every half second.
    EXPECT_NEAR(fx.steps[0] - sprouted, StepsOf(1.0f), 1) << displayOff;
    for (size_t i = 1; i < fx.steps.size(); ++i)
      EXPECT_NEAR(fx.steps[i] - fx.steps[i - 1], StepsOf(0.5f), 1);
    // Nearest to the players' area centre first.
    for (size_t i = 1; i < fx.exploded.size(); ++i) {
      // Compares the scattered points where the needles really stood, not the pattern's points.
      // Equal distances are allowed, since the order among those is a matter for the tie test.
      EXPECT_LE(Utils::Distance(fx.exploded[i - 1], C::WORLDBOSS_PLAYER_AREA_CENTER_POSITION),
                Utils::Distance(fx.exploded[i], C::WORLDBOSS_PLAYER_AREA_CENTER_POSITION))
          << i;
    }
    // Each explosion starts the needle's way out; once its clip is done nothing is left.
    StepUntil([&] { return Needles() == 0; });
    EXPECT_EQ(Needles(), 0u);
    // The countdown left the boss's step at the first step without a waiting needle.
    EXPECT_EQ(boss->OnAlways.count(), 0);
    const int end = step;
    // One step beyond the end shows that the finished volley explodes nothing more.
    Step();
    EXPECT_EQ(fx.exploded.size(), 7u);
    EXPECT_EQ(step, end + 1);
  }
  services.allCameraDisabled = false;
}

TEST_F(WorldBossFXTest, TheDisplaySwitchChangesNoExplosionNorItsSound) {
  Rows(kVolleyFX, 0.5f);
  Build();
  auto run = [&](bool displayOff) {
    services.allCameraDisabled = displayOff;
    // Starts the sound requests afresh so that the count below belongs to this run alone.
    services.asked.clear();
    InGameController::m_RandomClass = Battle::BattleRandom(kSeed);
    step = 0;
    WatchedVolley fx;
    fx.step = &step;
    Start(fx, kVolleyFX, 1);
    StepUntil([&] { return fx.exploded.size() == 5 && Needles() == 0; });
    int sounds = 0;
    for (const std::string& s : services.asked)
      sounds += s.find("Hit_Expls") != std::string::npos ? 1 : 0;
    // The level 1 pattern has five needles, and each explosion asks for its sound while the
    // display is on. With it off no such sound is asked for, though the explosions themselves go
    // on.
    EXPECT_EQ(sounds, displayOff ? 0 : 5);
    return std::pair{fx.exploded, fx.steps};
  };
  const auto on = run(false);
  const auto off = run(true);
  // Exact equality is intended, also for the float positions: the same seed must give the same
  // points at the same steps, so any battle draw that depended on the display would show up here.
  EXPECT_EQ(on.first, off.first);
  EXPECT_EQ(on.second, off.second);
  services.allCameraDisabled = false;
}

TEST_F(WorldBossFXTest, TheWaitingNeedleNearestTheAreaCentreGoesFirstAndOfEqualOnesTheLater) {
  Rows(kVolleyFX, 0.5f);
  Build();
  struct Case {
    std::vector<Vec2> waiting;
    std::vector<Vec2> order;
  };
  // The area centre lies at (0, -1.5). In the last case the distances are about 2.24, 1.3, 0.1 and
  // 1.3, so the needle at 0.1 goes first, then the later of the two at 1.3, then the earlier, and
  // the farthest goes last.
  const Case cases[] = {
      {{{0, -2.5f}, {0, -1}}, {{0, -1}, {0, -2.5f}}},
      {{{0, -1}, {0, -2.5f}}, {{0, -1}, {0, -2.5f}}},
      // Both half a unit away: the later entry first.
      {{{0, -1}, {0, -2}}, {{0, -2}, {0, -1}}},
      {{{0, -2}, {0, -1}}, {{0, -1}, {0, -2}}},
      {{{2, -2.5f}, {-1.2f, -1}, {0, -1.4f}, {1.2f, -1}},
       {{0, -1.4f}, {1.2f, -1}, {-1.2f, -1}, {2, -2.5f}}},
  };
  for (const Case& c : cases) {
    SkillFX_EVILPET_1_FX1 fx;
    ASSERT_TRUE(fx.Init(kVolleyFX, 1, Record(boss, 1)));
    std::vector<Vec2> order;
    // Each entry pairs a point with the action to run when its turn comes. The point is captured
    // by value because the loop variable is gone by the time the action runs.
    for (Vec2 p : c.waiting) fx.m_lisNiddleInfo.push_back({p, [&order, p] { order.push_back(p); }});
    // Setting the flag and a delay of zero by hand skips sprouting and waiting, so the very next
    // call is due.
    fx.m_bCheckNiddleDelay = true;
    fx.m_fCurDelay = 0.0f;
    while (!fx.m_lisNiddleInfo.empty()) {
      // Each due call has to take a needle off the list, or this loop would not end, and it
      // reloads the half-second delay. Zeroing the delay again makes the next call due at once.
      fx.HandleCheckNiddleDelay();
      EXPECT_FLOAT_EQ(fx.m_fCurDelay, 0.5f);
      fx.m_fCurDelay = 0.0f;
    }
    EXPECT_EQ(order, c.order);
  }
}

TEST_F(WorldBossFXTest, ARestartMidVolleyReturnsTheWaitingNeedlesUnexploded) {
  // A radius of 20 makes every needle reach the hero wherever it lands, so lost health counts
  // explosions. The large health pool keeps the hero alive through all of them.
  Rows(kVolleyFX, 20.0f);
  Build();
  CountingUnit* hero = Hero({0, -1.5f});
  hero->CurHP = 1e6f;
  WatchedVolley fx;
  fx.step = &step;
  Start(fx, kVolleyFX, 1);
  StepUntil([&] { return fx.exploded.size() == 2; });
  ASSERT_EQ(fx.m_lisNiddleInfo.size(), 3u);
  // Counts the three waiting needles and also any exploded one still playing its way out, which
  // the restart leaves alone.
  const size_t before = Needles();
  const float afterTwo = hero->CurHP;
  const float perHit = (1e6f - afterTwo) / 2.0f;
  EXPECT_GT(perHit, 0.0f);
  // The three waiting needles go back without exploding; the new volley's five replace them.
  fx.StartFX();
  EXPECT_EQ(Needles(), before - 3 + 5);
  EXPECT_TRUE(fx.m_lisNiddleInfo.empty());
  EXPECT_EQ(hero->CurHP, afterTwo);
  StepUntil([&] { return fx.exploded.size() == 7 && Needles() == 0; });
  EXPECT_EQ(fx.exploded.size(), 7u);
  EXPECT_EQ(Needles(), 0u);
  // Two hits before the restart and five after make seven; had the three returned needles exploded
  // too, it would be ten. The tolerance covers float rounding at a health of a million.
  EXPECT_NEAR(hero->CurHP, 1e6f - 7 * perHit, 1.0f);
  EXPECT_EQ(boss->OnAlways.count(), 0);
}

TEST_F(WorldBossFXTest, ANeedlePushesTheUnitsItHitsAwayFromItself) {
  auto row = Rows(kVolleyFX, 0.5f);
  struct Case {
    Vec2 unit;
    float knockBack;
    Vec2 push;  // the whole push over 0.2 s
  };
  // The push is the unit direction from the needle to the unit, times KnockBack. In the third case
  // the offset from (0, -1) is (0.3, -0.4) with length 0.5, giving (0.6, -0.8), so distance does
  // not change the strength.
  const Case cases[] = {
      {{1, -1}, 2, {2, 0}}, {{0, 0}, 1, {0, 1}}, {{0.3f, -1.4f}, 1, {0.6f, -0.8f}},
      {{0, -1}, 2, {0, 0}},  // on the needle: no direction
      {{1, -1}, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    row->KnockBack = c.knockBack;
    Build();
    CharacterBase* u = Unit(true, c.unit);
    SkillFX_EVILPET_1_FX1 fx;
    ASSERT_TRUE(fx.Init(kVolleyFX, 1, Record(boss, 1)));
    // No needle is launched here, so the point the push starts from is set directly.
    fx.m_vCurrentNiddlePOS = {0, -1};
    fx.KnockBackProcess(UnitList{u});
    // The stored amount is one step's share of a push spread over 0.2 s, hence the whole push
    // times this fraction.
    const float perStep = InGameController::DeltaTime() / 0.2f;
    const bool moved = c.push.x != 0 || c.push.y != 0;
    EXPECT_EQ(u->m_bCheckKnockBack, moved);
    if (!moved) continue;
    EXPECT_FLOAT_EQ(u->m_fCurKnockBackTime, 0.2f);
    EXPECT_NEAR(u->m_vecKnockBackMoveAmount.x, c.push.x * perStep, 1e-6f);
    EXPECT_NEAR(u->m_vecKnockBackMoveAmount.y, c.push.y * perStep, 1e-6f);
  }
}

// ---- The slam ----------------------------------------------------------------------------------

TEST_F(WorldBossFXTest, TheSlamHitsTheNearBandThenTheFarOneAndAUnitInBothOnce) {
  Rows(kSlamFX, 1.0f);
  Build();
  CountingUnit* nearOnly = Hero({0, 0});
  CountingUnit* farOnly = Hero({0, -3.5f});
  // Placed after the far unit yet expected before it, which proves that the near band is worked
  // through first. Its radius of 1.5 reaches into both bands.
  CountingUnit* both = Hero({0, -2.0f}, 1.5f);
  CountingUnit* outside = Hero({0, -9.0f});
  std::vector<CharacterBase*> order;
  boss->OnAttack_Target_FXID_Damage.add(
      [&](CharacterBase* u, int32_t, float) { order.push_back(u); });
  SkillFX_EVILPET_2_FX1 fx;
  Start(fx, kSlamFX);
  EXPECT_EQ(order, (std::vector<CharacterBase*>{nearOnly, both, farOnly}));
  EXPECT_LT(nearOnly->CurHP, 1000.0f);
  // Equal health after the slam shows that the unit in both bands was damaged once, not once per
  // band.
  EXPECT_EQ(both->CurHP, nearOnly->CurHP);
  EXPECT_EQ(farOnly->CurHP, nearOnly->CurHP);
  EXPECT_EQ(outside->CurHP, 1000.0f);
  // The exclusion lasts one execution: the next slam hits the unit in both bands again, once.
  order.clear();
  fx.StartFX();
  EXPECT_EQ(order, (std::vector<CharacterBase*>{nearOnly, both, farOnly}));
}

TEST_F(WorldBossFXTest, TheBossGainsTheKillBuffOncePerEnemyTheSlamKilled) {
  auto row = Rows(kSlamFX, 1.0f);
  row->FParam2 = 801.9f;  // truncated
  Build();
  struct Case {
    int killed;
    bool oneDeadBefore;
  };
  for (Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{2, true}}) {
    // Units of the case before leave the allies' lists, so this case's three are the ones that can
    // be killed. The boss is shared between cases, so its log of given buffs is emptied as well.
    Controller().Units_Allies_Current.clear();
    Controller().Units_Allies_Main.clear();
    boss->given.clear();
    for (int i = 0; i < 3; ++i) {
      CountingUnit* u = Hero({static_cast<float>(i), 0});
      // One point of health means that a single hit kills, which fixes the number of kills in
      // advance.
      if (i < c.killed) u->CurHP = 1;
    }
    if (c.oneDeadBefore) {
      CountingUnit* dead = Hero({5, 0});
      // A unit that was dead before the slam must not count as killed by it: the last case still
      // expects two buffs, not three.
      dead->SetFlag(Battle::CharacterFlag::DEATH, true);
    }
    SkillFX_EVILPET_2_FX1 fx;
    Start(fx, kSlamFX);
    int kills = 0;
    for (const auto& [id, params] : boss->given) kills += id == 801 ? 1 : 0;
    EXPECT_EQ(kills, c.killed) << c.killed << c.oneDeadBefore;
  }
}

TEST_F(WorldBossFXTest, TheFallBuffReadsItsOwnChanceWhileTheRowBuffReadsTheRows) {
  auto row = Rows(kSlamFX, 1.0f);
  row->BuffID = 701;
  row->BuffCOND = "CHANCE";
  row->BuffTargetType = "HIT";
  // A chance of 1 gives the row's buff to every unit hit. If the fall buff read this column
  // instead of its own, all 400 units would carry it too.
  row->BParam1 = 1.0f;
  row->FParam3 = 0.3f;
  row->FParam4 = 702.0f;
  row->COEFType = "NONE";
  Build();
  constexpr int kUnits = 400;
  std::vector<CountingUnit*> heroes;
  for (int i = 0; i < kUnits; ++i)
    heroes.push_back(Hero({static_cast<float>(i % 40) * 0.1f - 2.0f, -0.5f}));
  SkillFX_EVILPET_2_FX1 fx;
  Start(fx, kSlamFX);
  EXPECT_EQ(fx.m_nAddBuffID_Fall, 702);
  EXPECT_FLOAT_EQ(fx.m_fFallPercentage, 0.3f);
  int rowBuffs = 0, fallBuffs = 0;
  for (CountingUnit* u : heroes) {
    for (const auto& [id, params] : u->given) {
      rowBuffs += id == 701 ? 1 : 0;
      fallBuffs += id == 702 ? 1 : 0;
    }
  }
  EXPECT_EQ(rowBuffs, kUnits);
  // 400 units at 0.3 give 120 on average with a standard deviation of about 9, so the margin of 40
  // is wide, yet far from the 0 or 400 that a wrong chance would give.
  EXPECT_GT(fallBuffs, kUnits * 0.3 - 40);
  EXPECT_LT(fallBuffs, kUnits * 0.3 + 40);
}

// ---- The downward knock ------------------------------------------------------------------------

TEST_F(WorldBossFXTest, TheKnockDrivesUnitsStraightDownWhateverTheFacing) {
  auto row = FX(kKnockFX, 0, 1);
  struct Case {
    float knockBack;
    bool bossFacesLeft;
  };
  for (Case c : {Case{1.5f, false}, Case{1.5f, true}, Case{0.0f, false}}) {
    row->KnockBack = c.knockBack;
    Build();
    // Both signs of the scale are tried with the same strength. A push that followed the facing
    // would change with it, whereas this one has to stay at (0, -1.5) over its 0.2 s.
    boss->m_fAnimScaleX = c.bossFacesLeft ? 1.0f : -1.0f;
    CharacterBase* u = Unit(true, {0.5f, -1});
    SkillFX_EVILPET_4_FX1 fx;
    ASSERT_TRUE(fx.Init(kKnockFX, 1, Record(boss, 1)));
    fx.KnockBackProcess(UnitList{u});
    EXPECT_EQ(u->m_bCheckKnockBack, c.knockBack != 0.0f);
    // With no strength no knock starts, so there is no amount to compare.
    if (c.knockBack == 0.0f) continue;
    const float perStep = InGameController::DeltaTime() / 0.2f;
    EXPECT_FLOAT_EQ(u->m_vecKnockBackMoveAmount.x, 0.0f);
    EXPECT_FLOAT_EQ(u->m_vecKnockBackMoveAmount.y, -c.knockBack * perStep);
  }
}

}  // namespace
