// The unit's skeleton and sync-data events on battle time: a skeleton made in code, events added
// to the unit's sync table as the loader adds them.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../BattleFixture.h"
#include "../data/SyncFileWriter.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/character/CharacterState.h"
#include "battle/data/AnimSyncData.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "battle/skills/fx/ShaderChanger.h"
#include "engine/anim/skeleton_data.h"
#include "engine/media/material.h"
#include "engine/media/render.h"
#include "support/BundleWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

namespace {

using Battle::CharacterFlag;
using Battle::StateAndSkillID;
using Battle::StateRecursiveType;

constexpr int32_t kUnit = 101;

struct Ev {
  const char* clip;
  float time;
  const char* type;
  std::string name = "fx";
};

class CharacterAnimationTest : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    group = registrytest::MakeMinimalGroup();
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->Index = row->ID = kUnit;
    row->UnitType = "MONSTER";
    row->Name = "slime";
    row->SPD = 2.0f;
    auto ult = registrytest::AddRow(group->SkillBaseTable);
    ult->ID = 10111;
    ult->CasterID = kUnit;
    ult->SkillSlot = 1;
    ult->ActiveType = "ACTIVE";
    ult->UseIdle = true;
    ult->SkillType = "SPECIAL";
    auto fx = registrytest::AddRow(group->SkillFXTable);
    fx->Index = 1;
    fx->ID = 1011111;
    fx->SkillBaseID = 10111;
    fx->SkillLV = 1;
    fx->SkillFXType = "ATTACK";
    fx->TargetType1 = "ENEMY";
    fx->TargetType3 = "NEAR";
    // The ultimate is unlocked at tier 1.
    auto lv = registrytest::AddRow(group->SkillLVTable);
    lv->Index = 1;
    lv->SkillSlot = 1;
    lv->SkillLV1 = 1;
    ASSERT_TRUE(TableManager::Init(group).ok());
    skeleton = std::make_shared<engine::anim::SkeletonData>();
    skeleton->name = "slime";
    skeleton->bones = {engine::anim::BoneData{}};
    skeleton->bones[0].name = "root";
    for (auto [name, duration] : std::vector<std::pair<const char*, float>>{{"idle", 1.0f},
                                                                            {"run", 1.0f},
                                                                            {"cc_counter", 0.1f},
                                                                            {"dead_01", 0.5f},
                                                                            {"dead_02", 0.5f},
                                                                            {"dead_03", 0.5f},
                                                                            {"ult", 1.0f}}) {
      engine::anim::AnimationData a;
      a.name = name;
      a.duration = duration;
      if (std::string(name).rfind("dead", 0) == 0) {
        engine::anim::EventData dissolve;
        dissolve.name = "dissolve";
        dissolve.time = dissolveAt;
        a.events.push_back(dissolve);
      }
      if (std::string(name) == "ult") {
        engine::anim::EventData effect;
        effect.name = "effect";
        effect.time = 0.1f;
        a.events.push_back(effect);
      }
      skeleton->animations.push_back(a);
    }
    ASSERT_TRUE(engine::anim::validate_skeleton(*skeleton).ok());
    ActorAnimSyncData::_cacheAnimSyncDic().clear();
    CharacterBase::PresentAnimEvent = [this](CharacterBase&, const AnimEvent& e, bool) {
      shown.push_back(e.info.sEffectName.empty() ? e.info.sEventType : e.info.sEffectName);
    };
    CharacterBase::FireProjectile = [this](CharacterBase&, const AnimEvent&) {
      shown.push_back("projectile");
    };
  }
  void TearDown() override {
    CharacterBase::PauseForSpecialSkill = nullptr;
    Battle::Constants::BattleConstants.reset();
    CharacterBase::PresentAnimEvent = nullptr;
    CharacterBase::FireProjectile = nullptr;
    ActorAnimSyncData::_cacheAnimSyncDic().clear();
    BattleFixture::TearDown();
  }

  void Events(const std::vector<Ev>& events) {
    auto table = std::make_shared<ActorAnimSyncData>();
    for (const Ev& e : events) {
      AnimEventSaveInfo info;
      info.sAnimState = e.clip;
      info.timeHit = e.time;
      info.sEventType = e.type;
      info.sEffectName = e.name;
      AnimSyncIntegratedDataLoader::SetEventInfo(info, table->eventInfoDic, table->totalEventCount);
    }
    ActorAnimSyncData::_cacheAnimSyncDic()[std::to_string(kUnit)] = table;
  }
  CharacterBase* Spawn() {
    auto* obj = world().create_object("Unit");
    obj->add_component<engine::MeshRenderer>()->material = std::make_shared<engine::Material>();
    obj->add_component<ShaderChanger_Original>()->ShaderType = Battle::UnitShaderType::ORIGINAL;
    obj->add_component<ShaderChanger_Dissolve>()->ShaderType = Battle::UnitShaderType::DISSOLVE;
    CharacterBase* u = obj->add_component<CharacterBase>();
    u->SkeletonData = skeleton;
    EXPECT_TRUE(u->Init(kUnit, 0, 1, 1, 1, -1, false, false, false, false));
    return u;
  }
  static void StepSeconds(float s) {
    InGameController::DeltaTimeMult = s / Battle::Constants::DELTA_TIME_SYNC;
  }
  // What a new unit shows over steps of these lengths.
  std::vector<std::string> ShownOverSteps(const std::vector<float>& steps) {
    CharacterBase* u = Spawn();
    shown.clear();
    for (float s : steps) {
      StepSeconds(s);
      u->UpdateObject();
    }
    return shown;
  }

  float dissolveAt = 0.25f;
  Shared<TableData::TableGroup> group;
  std::shared_ptr<engine::anim::SkeletonData> skeleton;
  std::vector<std::string> shown;
};

TEST_F(CharacterAnimationTest, EventsFireInTheirStepWindowInListOrder) {
  Events({{"idle", 0.0f, "EFFECT", "a"},
          {"idle", 0.1f, "EFFECT", "b"},
          {"idle", 0.1f, "EFFECT", "c"},
          {"idle", 0.3f, "EFFECT", "d"}});
  struct Case {
    std::vector<float> steps;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{0.05f}, {"a"}},                 // 0 <= 0 < 0.05
      {{0.1f}, {"a"}},                  // 0.1 is not below 0.1: next step
      {{0.1f, 0.1f}, {"a", "b", "c"}},  // then both at 0.1, in list order
      {{0.5f}, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownOverSteps(c.steps), c.expected);
}

// A step whose window lies before a clip's first event or after its last touches none of its
// events; the first and last are by time, whatever the list's order, and a time that is not a
// number never fires.
TEST_F(CharacterAnimationTest, EventsAtTheEdgesOfAnUnorderedListFire) {
  // Times and steps in eighths of a second: every sum and difference of the clock is exact.
  Events({{"idle", 0.25f, "EFFECT", "late"},
          {"idle", std::nanf(""), "EFFECT", "never"},
          {"idle", 0.125f, "EFFECT", "early"}});
  struct Case {
    std::vector<float> steps;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{0.125f}, {}},                                 // the window ends at the first time
      {{0.125f, 0.125f}, {"early"}},                  // and the next starts there
      {{0.125f, 0.125f, 0.125f}, {"early", "late"}},  // a window starting at the last time
      {{0.375f}, {"late", "early"}},                  // both in one window: in list order
      {{0.375f, 0.125f, 0.125f}, {"late", "early"}},  // nothing after the last
  };
  for (const Case& c : cases) EXPECT_EQ(ShownOverSteps(c.steps), c.expected);
}

// A step's window starts at its end minus its length, rounded: not always at the last step's
// end. One unit in the last place below it, an event just below that end fires in both steps;
// above it, an event at that end fires in neither. Over uneven steps the unit fires what a walk
// of the whole list in every step fires, window by window as the clock rounds.
TEST_F(CharacterAnimationTest, EventsFireByEachStepsOwnRoundedWindow) {
  struct Window {
    float start, end;
  };
  // The windows of steps of these lengths, computed as the unit's idle step computes them.
  const float hast = Spawn()->GetTotalStat(Battle::CharacterStat::StatType::HAST);
  auto windows = [&](const std::vector<float>& steps) {
    std::vector<Window> out;
    float elapsed = 0.0f;
    for (float s : steps) {
      StepSeconds(s);
      const float d = InGameController::DeltaTime() * hast;
      elapsed += d;
      out.push_back({elapsed - d, elapsed});
    }
    return out;
  };
  // What a walk of the whole list fires in each window, in the list's order.
  auto walked = [](const std::vector<Ev>& events, const std::vector<Window>& ws) {
    std::vector<std::string> out;
    for (const Window& w : ws)
      for (const Ev& e : events)
        if (w.start <= e.time && e.time < w.end) out.push_back(e.name);
    return out;
  };

  const std::vector<float> below = {0.001f, 0.002f};
  const std::vector<Window> wb = windows(below);
  ASSERT_LT(wb[1].start, wb[0].end);  // the second window starts below the first one's end
  const std::vector<Ev> twice = {{"idle", wb[1].start, "EFFECT", "twice"},
                                 {"idle", wb[0].end, "EFFECT", "end"}};
  Events(twice);
  EXPECT_EQ(ShownOverSteps(below), (std::vector<std::string>{"twice", "twice", "end"}));

  const std::vector<float> above = {0.001f, 0.003f, 0.003f};
  const std::vector<Window> wa = windows(above);
  ASSERT_GT(wa[1].start, wa[0].end);  // the second window starts above the first one's end
  Events({{"idle", wa[0].end, "EFFECT", "never"}, {"idle", wa[1].start, "EFFECT", "second"}});
  EXPECT_EQ(ShownOverSteps(above), (std::vector<std::string>{"second"}));

  // Forty uneven steps (under the idle clip's second) and events on their windows' edges, one
  // unit in the last place either side of them, in no order, with a repeated time, one before
  // the clock's start and one that is not a number.
  std::vector<float> steps;
  uint32_t x = 4;
  for (int i = 0; i < 40; ++i) {
    x = x * 1103515245u + 12345u;
    steps.push_back(static_cast<float>(1 + (x >> 16) % 24) / 1000.0f);
  }
  const std::vector<Window> ws = windows(steps);
  std::vector<Ev> events = {{"idle", 0.3f, "EFFECT", "a"},
                            {"idle", std::nanf(""), "EFFECT", "nan"},
                            {"idle", -0.5f, "EFFECT", "before"},
                            {"idle", 0.0f, "EFFECT", "zero"},
                            {"idle", 0.3f, "EFFECT", "b"}};
  for (size_t i = ws.size(); i-- > 0;) {
    if (i % 3 != 0) continue;
    const float t = i % 2 == 0 ? ws[i].start : ws[i].end;
    const std::string n = std::to_string(i);
    events.push_back({"idle", std::nextafter(t, -1.0f), "EFFECT", n + "-"});
    events.push_back({"idle", t, "EFFECT", n});
    events.push_back({"idle", std::nextafter(t, 2.0f), "EFFECT", n + "+"});
  }
  Events(events);
  const std::vector<std::string> expected = walked(events, ws);
  EXPECT_EQ(ShownOverSteps(steps), expected);
  // Most of the list fired, and the clock rounded both ways within these steps.
  EXPECT_GT(expected.size(), events.size() / 2);
  int roundedBelow = 0, roundedAbove = 0;
  for (size_t i = 1; i < ws.size(); ++i) {
    roundedBelow += ws[i].start < ws[i - 1].end;
    roundedAbove += ws[i].start > ws[i - 1].end;
  }
  EXPECT_GT(roundedBelow, 0);
  EXPECT_GT(roundedAbove, 0);
}

TEST_F(CharacterAnimationTest, APoseLeftOwedReadsAsThePoseOfEveryStep) {
  // Two units given the same calls: one has its bones read after every call, so that each step's
  // pose is recorded at once; the other is read only where a case reads it. Every bone position
  // read, in bits, is the same, and so are the local poses at the end, for each kind of change
  // between quiet steps: a clip set (read before the next step too), a clip that ends (its
  // completion, raised by the step, reads the bones), a step of the clip state alone and a
  // colour written.
  using engine::anim::BoneData;
  using engine::anim::BoneKey;
  auto bone = [](const char* name, const char* parent, float x, float y) {
    BoneData b;
    b.name = name;
    b.parent = parent;
    b.x = x;
    b.y = y;
    return b;
  };
  skeleton->bones = {bone("root", "", 0, 0), bone("body_01", "root", 0.5f, 1),
                     bone("body_02", "body_01", 0, 0.5f), bone("head", "body_02", 0, 1),
                     bone("fire_point", "body_02", 1, 0)};
  auto key = [](float time, float x, float rotation) {
    BoneKey k;
    k.time = time;
    k.x = x;
    k.rotation = rotation;
    return k;
  };
  for (engine::anim::AnimationData& a : skeleton->animations) {
    const float sign = a.name == "run" ? -1.0f : 1.0f;
    a.bones.push_back({"body_01", {key(0, 0, 0), key(a.duration, 0.3f, 40.0f * sign)}});
    a.bones.push_back({"head", {key(0, 0.1f, 5), key(a.duration, -0.2f, -25.0f * sign)}});
  }
  ASSERT_TRUE(engine::anim::validate_skeleton(*skeleton).ok());
  Events({});
  struct Rig {
    CharacterBase* unit = nullptr;
    bool eager = false;          // the bones read after every step and call
    std::vector<uint32_t> seen;  // the positions the calls read, in order
  };
  using Call = std::function<void(Rig&)>;
  auto positions = [](const CharacterBase& u, std::vector<uint32_t>& out) {
    for (const CharacterBase::Vec2 p : {u.HeadPosition(), u.FirePosition(), u.BodyPosition()}) {
      out.push_back(std::bit_cast<uint32_t>(p.x));
      out.push_back(std::bit_cast<uint32_t>(p.y));
    }
  };
  auto steps = [positions](int n) {
    return [n, positions](Rig& r) {
      for (int i = 0; i < n; ++i) {
        r.unit->UpdateObject();
        std::vector<uint32_t> ignored;
        if (r.eager) positions(*r.unit, ignored);
      }
    };
  };
  const Call read = [positions](Rig& r) { positions(*r.unit, r.seen); };
  const Call run = [](Rig& r) { r.unit->SetAnimation(ANIMATION_CLIP::MOVE, true, true); };
  const Call idle = [](Rig& r) { r.unit->SetAnimation(ANIMATION_CLIP::IDLE, true, true); };
  const Call ult = [](Rig& r) { r.unit->SetAnimation(ANIMATION_CLIP::ULT_01, false, true); };
  const Call once = [](Rig& r) { r.unit->SetAnimation(ANIMATION_CLIP::IDLE, false, true); };
  const Call alone = [](Rig& r) { r.unit->UpdateAnimationOnly(); };
  const Call colour = [](Rig& r) {
    r.unit->SetColor(engine::Color{1, 0.5f, 0.5f, 1}, false, false);
  };
  struct Case {
    const char* what;
    std::vector<Call> calls;
  };
  const Case cases[] = {
      {"quiet steps", {steps(7), read, steps(5)}},
      {"a clip set after quiet steps, read before the next step", {steps(6), run, read, steps(4)}},
      {"a clip set after quiet steps, read after the next step", {steps(6), run, steps(1), read}},
      {"clips set twice between steps", {steps(3), run, idle, steps(2), read, run, read}},
      {"a clip that ends after quiet steps", {steps(3), once, steps(60), read}},
      {"a clip with events, played to its end", {steps(4), ult, steps(70), read, steps(3)}},
      {"the clip state stepped alone", {steps(5), alone, read, steps(2), alone, steps(2)}},
      {"a colour written", {steps(5), colour, read, steps(3)}},
  };
  for (const Case& c : cases) {
    Rig eager, lazy;
    eager.eager = true;
    for (Rig* r : {&eager, &lazy}) {
      r->unit = Spawn();
      r->unit->CurStateEnum = StateAndSkillID::IDLE;
      r->unit->CurState = nullptr;  // the clip alone: no state changes it
      r->unit->m_lisState.clear();
      r->unit->m_dicState.clear();
      // A completion reads the bones while the step raises it, before its world transform.
      r->unit->Anim->on_complete.add([r, &read](engine::anim::TrackEntry*) { read(*r); });
    }
    bool owed = false;
    StepSeconds(0.021f);
    for (const Call& call : c.calls) {
      call(eager);
      call(lazy);
      owed = owed || lazy.unit->m_bPoseOwed;
      std::vector<uint32_t> ignored;
      positions(*eager.unit, ignored);  // every call's pose recorded at once
      EXPECT_FALSE(eager.unit->m_bPoseOwed) << c.what;
    }
    EXPECT_TRUE(owed) << c.what << ": no step left its pose owed";
    EXPECT_EQ(lazy.seen, eager.seen) << c.what;
    read(eager);
    read(lazy);
    EXPECT_EQ(lazy.seen, eager.seen) << c.what;
    std::vector<float> local[2];
    for (int i = 0; i < 2; ++i) {
      CharacterBase* u = (i == 0 ? eager : lazy).unit;
      u->PayOwedPose();  // a direct reader pays first
      for (const engine::anim::Bone& b : u->m_Skeleton->bones())
        for (float v : {b.x(), b.y(), b.rotation(), b.world_x(), b.world_y(), b.a(), b.d()})
          local[i].push_back(v);
    }
    EXPECT_EQ(local[1], local[0]) << c.what;
    EXPECT_FALSE(local[0].empty());
  }
}

TEST_F(CharacterAnimationTest, PlayingClipContinuesUnlessForced) {
  Events({{"idle", 0.0f, "EFFECT", "a"}});
  CharacterBase* u = Spawn();
  StepSeconds(0.2f);
  u->UpdateObject();
  u->SetAnimation(ANIMATION_CLIP::IDLE, true, false);
  EXPECT_FLOAT_EQ(u->m_fAnimElapseTime, 0.2f);
  u->SetAnimation(ANIMATION_CLIP::IDLE, true, true);
  EXPECT_FLOAT_EQ(u->m_fAnimElapseTime, 0.0f);
}

TEST_F(CharacterAnimationTest, ClipChangedByAnEventStopsTheOldList) {
  // The launch clip ends within the step: its completion returns the unit to idle, whose events
  // start on idle's own clock.
  Events({{"cc_counter", 0.0f, "EFFECT", "launch"},
          {"cc_counter", 0.05f, "EFFECT", "late"},
          {"idle", 0.0f, "EFFECT", "idle"}});
  CharacterBase* u = Spawn();
  u->AddNewState(StateAndSkillID::LAUNCH, true, {StateAndSkillID::IDLE});
  ASSERT_TRUE(u->ChangeState(StateAndSkillID::LAUNCH, StateRecursiveType::ENABLE, false));
  shown.clear();
  StepSeconds(0.2f);
  u->UpdateObject();
  EXPECT_EQ(u->CurStateEnum, StateAndSkillID::IDLE);
  EXPECT_EQ(u->CurAnimID, ANIMATION_CLIP::IDLE);
  EXPECT_EQ(shown, (std::vector<std::string>{"idle"}));
  // Invoked directly, an event that changes the clip leaves the rest of the old list unrun.
  u->ChangeState(StateAndSkillID::LAUNCH, StateRecursiveType::ENABLE, false);
  shown.clear();
  u->PresentAnimEvent = [&](CharacterBase& unit, const AnimEvent& e, bool) {
    shown.push_back(e.info.sEffectName);
    unit.SetAnimation(ANIMATION_CLIP::MOVE, true, true);
  };
  u->Anim.reset();  // no completion this time
  StepSeconds(0.2f);
  u->UpdateObject();
  EXPECT_EQ(shown, (std::vector<std::string>{"launch"}));
}

TEST_F(CharacterAnimationTest, DisplayOffSkipsPresentationButFiresProjectiles) {
  Events({{"idle", 0.0f, "EFFECT", "fx"},
          {"idle", 0.0f, "SOUND", ""},
          {"idle", 0.0f, "PROJECTILE", ""},
          {"idle", 0.0f, "CAMERA_SHAKE", ""}});
  for (bool off : {false, true}) {
    services.allCameraDisabled = off;
    CharacterBase* u = Spawn();
    shown.clear();
    u->UpdateObject();
    const std::vector<std::string> expected =
        off ? std::vector<std::string>{"projectile"}
            : std::vector<std::string>{"fx", "SOUND", "projectile", "CAMERA_SHAKE"};
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(CharacterAnimationTest, AnimationTimeByState) {
  Events({});
  struct Case {
    const char* name;
    StateAndSkillID state;
    float defaultSpeed;  // the row speed, as a multiple of the unit's total SPD
    bool start;
    float hast;
    float expected;  // per second of step
  };
  const Case cases[] = {
      {"idle by hast", StateAndSkillID::IDLE, 1.0f, true, 50.0f, 1.5f},
      {"move by speed", StateAndSkillID::MOVE, 2.0f, true, 50.0f, 0.5f},
      {"move, row speed 0, start", StateAndSkillID::MOVE, 0.0f, true, 0.0f, 0.0f},
      {"move, row speed 0, dashing", StateAndSkillID::MOVE, 0.0f, false, 0.0f, 1.0f},
      {"death by the step", StateAndSkillID::DEATH, 1.0f, true, 50.0f, 1.0f},
  };
  for (const Case& c : cases) {
    CharacterBase* u = Spawn();
    auto extra = std::make_shared<Battle::CharacterStat>();
    extra->HAST = c.hast;
    extra->SPD = 2.0f;
    u->AddStat(extra);
    u->DefaultMoveSpeed = c.defaultSpeed * u->GetTotalStat(Battle::CharacterStat::StatType::SPD);
    u->SetFlag(CharacterFlag::START, c.start);
    u->CurStateEnum = c.state;  // the clock reads the state id only
    u->m_fAnimElapseTime = 0.0f;
    StepSeconds(0.1f);
    const float before = u->m_fAnimElapseTime;
    u->CurState = nullptr;
    u->m_lisState.clear();  // no state work: the clock alone
    u->m_dicState.clear();
    u->UpdateObject();
    EXPECT_NEAR(u->m_fAnimElapseTime - before, 0.1f * c.expected, 1e-6f) << c.name;
  }
}

TEST_F(CharacterAnimationTest, DeathDissolvesEnemiesAndEndsAtTheClipEnd) {
  Events({});
  struct Case {
    float dissolveAt;
    float stepAfterEvent, expected;
  };
  // The clip lasts 0.5 s. s = event / duration; v = 1 - (t / duration - s) / (1 - s).
  const Case cases[] = {{0.25f, 0.1f, 0.6f}, {0.5f, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    dissolveAt = c.dissolveAt;
    for (auto& a : skeleton->animations)
      if (!a.events.empty()) a.events[0].time = c.dissolveAt;
    CharacterBase* u = Spawn();
    u->SetFlag(CharacterFlag::DEATH, true);
    ASSERT_TRUE(u->ChangeState(StateAndSkillID::DEATH, StateRecursiveType::ENABLE, false));
    // The clip's completion removes only a unit flagged dead (and releases its states): this
    // case reads the state at the clip's end, so the unit stays.
    u->SetFlag(CharacterFlag::DEATH, false);
    auto* death = static_cast<CharacterState_Death*>(u->CurState);
    EXPECT_FLOAT_EQ(death->m_fAnimDuation, 0.5f);
    StepSeconds(c.dissolveAt);
    u->UpdateObject();
    ASSERT_TRUE(death->m_bStartDissolve) << c.dissolveAt;
    EXPECT_FLOAT_EQ(death->DissolveValue(c.dissolveAt + c.stepAfterEvent), c.expected)
        << c.dissolveAt;
  }
}

TEST_F(CharacterAnimationTest, DeathClipCompletionRemovesTheUnit) {
  Events({});
  CharacterBase* u = Spawn();
  u->SetFlag(CharacterFlag::DEATH, true);
  ASSERT_TRUE(u->ChangeState(StateAndSkillID::DEATH, StateRecursiveType::ENABLE, false));
  CharacterState* death = u->CurState;
  int stepTails = 0;
  u->OnAlways_NoAffectGame.add([&] { ++stepTails; });
  StepSeconds(0.4f);
  u->UpdateObject();
  EXPECT_FALSE(u->FlagEquals(CharacterFlag::DEATH_REMOVE));
  EXPECT_EQ(stepTails, 1);
  const float cooltimeClock = u->m_fCurDOTDeltaTime;
  u->UpdateObject();
  EXPECT_TRUE(u->FlagEquals(CharacterFlag::DEATH_REMOVE));
  // The removal came from the death state's own callback: the rest of the step does not run on
  // the removed unit, and the state is kept alive until the unit's next state update.
  EXPECT_EQ(stepTails, 1);
  EXPECT_FLOAT_EQ(u->m_fCurDOTDeltaTime, cooltimeClock);
  EXPECT_TRUE(u->m_lisState.empty());
  bool kept = false;
  for (const auto& s : u->m_lisRemovedState) kept = kept || s.get() == death;
  EXPECT_TRUE(kept);
  u->UpdateState();
  EXPECT_TRUE(u->m_lisRemovedState.empty());
}

TEST_F(CharacterAnimationTest, ShaderFadeRunsOverItsDuration) {
  Events({});
  CharacterBase* u = Spawn();
  ASSERT_NE(u->m_CurShaderChanger, nullptr);
  EXPECT_EQ(u->m_CurShaderType, Battle::UnitShaderType::ORIGINAL);
  u->SetShaderFloatProperty(Battle::UnitShaderType::DISSOLVE, 1.0f, 0.0f, 2.0f);
  EXPECT_EQ(u->m_CurShaderType, Battle::UnitShaderType::DISSOLVE);
  EXPECT_FLOAT_EQ(u->m_fShaderFloatPropertyDuration, 2.0f);
  StepSeconds(0.5f);
  u->UpdateObject();
  // 1.5 of 2 seconds left: t = 0.75, start + (end - start) x t.
  const engine::MaterialPtr look = u->m_CurShaderChanger->CurrentMaterial();
  ASSERT_NE(look, nullptr);
  EXPECT_FLOAT_EQ(look->get_float("_DissolvePower").value_or(-1.0f), 0.25f);
  StepSeconds(2.0f);
  u->UpdateObject();
  EXPECT_FLOAT_EQ(look->get_float("_DissolvePower").value_or(-1.0f), 1.0f);
}

TEST_F(CharacterAnimationTest, SpecialSkillPausesTheBattleAtItsEffectEvent) {
  Events({});
  auto settings = std::make_shared<Battle::BattleConstantsGroup>();
  settings->SkillPauseDuration = 3.0f;
  settings->SkillCasterPauseDuration = 1.0f;
  Battle::Constants::BattleConstants = settings;
  struct Case {
    Battle::GameModeType mode;
    bool player, idle;
    bool ult;        // SKILL_ULT set at the start
    float duration;  // the pause; 0 none
    bool cutScene;
  };
  using M = Battle::GameModeType;
  const Case cases[] = {
      {M::CAMPAIN, true, false, true, 3.0f, true},
      {M::CAMPAIN, false, false, false, 0.0f, false},
      {M::ARENA, false, false, true, 2.0f, false},
      {M::ARENA_HIGH, true, false, true, 3.0f, true},
      {M::GUILD_WAR, true, false, false, 0.0f, false},
      {M::WORLDBOSS, true, false, false, 0.0f, false},
      {M::CAMPAIN, true, true, true, 0.0f, false},
  };
  // The battle started, with a unit of each side for the ultimate to find in sight.
  Controller().IsGameStart = true;
  for (bool player : {true, false}) {
    CharacterBase* t = world().create_object("Unit")->add_component<CharacterBase>();
    ASSERT_TRUE(t->Init(kUnit, 0, 1, 1, 1, -1, player, false, false, false));
    (player ? Controller().Units_Allies_Current : Controller().Units_Enemies_Current).push_back(t);
  }
  for (const Case& c : cases) {
    Stage().CurrentGameMode = c.mode;
    Controller().IsAuto = true;
    float paused = 0.0f;
    bool cut = false;
    CharacterBase::PauseForSpecialSkill = [&](CharacterBase&, float d, bool cutScene) {
      paused = d;
      cut = cutScene;
    };
    CharacterBase* u = world().create_object("Unit")->add_component<CharacterBase>();
    u->SkeletonData = skeleton;
    ASSERT_TRUE(u->Init(kUnit, 0, 1, 1, 1, -1, c.player, c.idle, false, false));
    ASSERT_TRUE(
        u->ChangeState(static_cast<StateAndSkillID>(10111), StateRecursiveType::ENABLE, false));
    u->StartStateSettings(true, ANIMATION_CLIP::ULT_01, false, true);
    EXPECT_EQ(u->FlagEquals(CharacterFlag::SKILL_ULT), c.ult)
        << engine::enum_name(c.mode) << c.player;
    // The skeleton alone (the placeholder skill state would end at its first update).
    u->Anim->update(0.2f);
    u->Anim->raise_pending();
    EXPECT_FLOAT_EQ(paused, c.duration) << engine::enum_name(c.mode) << c.player;
    EXPECT_EQ(cut, c.cutScene) << engine::enum_name(c.mode) << c.player;
    u->ExitStateSettings(true);
    EXPECT_EQ(u->FlagEquals(CharacterFlag::SKILL_ULT), c.ult && !c.player);
  }
}

// An attack effect of the test's own: it finds its target and hits what its range holds.
class TestAttack : public SkillFX_Base {
 public:
  void StartFXChild() override {
    if (FindTarget(static_cast<CharacterBase*>(nullptr))) CheckAttackCollision();
  }
};

// A unit whose events come from its written sync file in the shipped bundle.
class CharacterSyncFileTest : public battletest::BattleFixtureOn<testsupport::BundleWorld> {
 protected:
  // Ships the unit's sync file and gives a table group with the unit's row.
  Shared<TableData::TableGroup> ShipUnit(const synctest::SyncFile& file) {
    ShipBundle("arts/animation/synctool.pak",
               {{std::to_string(kUnit), "text", "bytes", file.bytes}});
    auto group = registrytest::MakeMinimalGroup();
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->Index = row->ID = kUnit;
    row->UnitType = "MONSTER";
    row->Name = "slime";
    return group;
  }
};

TEST_F(CharacterSyncFileTest, EventsOfTheWrittenFileFireOnTheirStep) {
  // Two version-8 EFFECT records at 0.25 s of the idle clip (the writer's hit time).
  synctest::SyncFile file;
  file.Int(8).Int(2).Record(8, "idle", "EFFECT").Record(8, "idle", "SOUND").PadTo(64);
  auto group = ShipUnit(file);
  ASSERT_TRUE(TableManager::Init(group).ok());
  ActorAnimSyncData::_cacheAnimSyncDic().clear();
  std::vector<ANIMEVENT_TYPE> shown;
  CharacterBase::PresentAnimEvent = [&](CharacterBase&, const AnimEvent& e, bool) {
    shown.push_back(e.eEventType);
  };
  CharacterBase* u = world().create_object("Unit")->add_component<CharacterBase>();
  ASSERT_TRUE(u->Init(kUnit, 0, 1, 1, 1, -1, false, false, false, false));
  ASSERT_NE(u->m_lisCurEvent, nullptr);
  EXPECT_EQ(u->m_lisCurEvent->size(), 2u);
  InGameController::DeltaTimeMult = 0.2f / Battle::Constants::DELTA_TIME_SYNC;
  u->UpdateObject();  // [0, 0.2)
  EXPECT_TRUE(shown.empty());
  u->UpdateObject();  // [0.2, 0.4)
  EXPECT_EQ(shown, (std::vector<ANIMEVENT_TYPE>{ANIMEVENT_TYPE::EFFECT, ANIMEVENT_TYPE::SOUND}));
  // The same pooled object as another unit without a file has no events.
  CharacterBase::PresentAnimEvent = nullptr;
  ActorAnimSyncData::_cacheAnimSyncDic().clear();
}

TEST_F(CharacterSyncFileTest, BasicAttackHitsTheEnemyAtItsFilesEffectEventAndEndsWithItsClip) {
  // Both basic-attack clips carry a version-8 EFFECT record at 0.25 s naming CRUSADER_1_FX3.
  synctest::SyncFile file;
  file.Int(8).Int(2).Record(8, "atk_01", "EFFECT").Record(8, "atk_02", "EFFECT").PadTo(64);
  auto group = ShipUnit(file);
  // The unit's basic attack: in sight within 5, its effect on the nearest enemy, 2 x ATK.
  auto atk = registrytest::AddRow(group->SkillBaseTable);
  atk->Index = 1;
  atk->ID = 10101;
  atk->CasterID = kUnit;
  atk->SkillSlot = 0;
  atk->SkillType = "DEFAULT";
  atk->ActiveType = "ACTIVE";
  atk->SightX = 5.0f;
  auto fx = registrytest::AddRow(group->SkillFXTable);
  fx->Index = 1;
  fx->ID = static_cast<int32_t>(Battle::SkillFXID::CRUSADER_1_FX3);
  fx->SkillBaseID = 10101;
  fx->SkillLV = 1;
  fx->COEFType = "ATK";
  fx->COEFNum = 2.0f;
  fx->TargetType1 = "ENEMY";
  fx->TargetType3 = "NEAR";
  fx->RangePOSType = "TARGET";
  ASSERT_TRUE(TableManager::Init(group).ok());
  ActorAnimSyncData::_cacheAnimSyncDic().clear();

  // A skeleton whose attack clips end at 0.5 s.
  auto skeleton = std::make_shared<engine::anim::SkeletonData>();
  skeleton->name = "slime";
  skeleton->bones = {engine::anim::BoneData{}};
  skeleton->bones[0].name = "root";
  for (auto [name, duration] : std::vector<std::pair<const char*, float>>{
           {"idle", 1.0f}, {"atk_01", 0.5f}, {"atk_02", 0.5f}}) {
    engine::anim::AnimationData a;
    a.name = name;
    a.duration = duration;
    skeleton->animations.push_back(a);
  }
  ASSERT_TRUE(engine::anim::validate_skeleton(*skeleton).ok());

  Controller().IsGameStart = true;
  CharacterBase* u = world().create_object("Unit")->add_component<CharacterBase>();
  u->SkeletonData = skeleton;
  ASSERT_TRUE(u->Init(kUnit, 0, 1, 1, 1, -1, false, false, false, false));
  u->SetFlag(CharacterFlag::START, true);
  int attacks = 0;
  u->OnAttack.add([&] { ++attacks; });
  auto stat = std::make_shared<Battle::CharacterStat>();
  stat->ATK = 30.0f;
  stat->HAST = 1.0f;
  u->AddStat(stat);
  CharacterBase* target = world().create_object("Unit")->add_component<CharacterBase>();
  ASSERT_TRUE(target->Init(kUnit, 0, 1, 1, 1, -1, true, false, false, false));
  auto hp = std::make_shared<Battle::CharacterStat>();
  hp->HP = 500.0f;
  target->AddStat(hp);
  target->CurHP = 500.0f;
  target->SetUnitPosition({2.0f, 0.0f}, false);
  Controller().Units_Allies_Current.push_back(target);
  // The row's effect, replaced by the test's attack kind.
  CharacterSkill_Active* state = u->FindActiveSkillWithSlot(0);
  ASSERT_NE(state, nullptr);
  state->m_SkillFXTrigger.RemoveSkillFXAll(true);
  state->m_SkillFXTrigger.AddSkillFX(std::make_unique<TestAttack>(), fx->ID, 1);

  InGameController::DeltaTimeMult = 0.2f / Battle::Constants::DELTA_TIME_SYNC;
  u->UpdateObject();  // idle tries its follow-ups: the basic attack, its target in sight
  ASSERT_EQ(u->CurStateEnum, static_cast<StateAndSkillID>(10101));
  EXPECT_EQ(u->m_CurTarget, target);
  EXPECT_EQ(target->CurHP, 500.0f);
  for (int i = 0; i < 3 && target->CurHP == 500.0f; ++i) u->UpdateObject();  // the event at 0.25 s
  EXPECT_LT(target->CurHP, 500.0f);
  EXPECT_EQ(u->m_lisCurCollision, (std::vector<CharacterBase*>{target}));
  // The clip's end leaves the state for idle, whose follow-ups attack again.
  bool idled = false;
  for (int i = 0; i < 6 && attacks < 2; ++i) {
    u->UpdateObject();
    idled = idled || u->CurStateEnum == StateAndSkillID::IDLE;
  }
  EXPECT_TRUE(idled);
  EXPECT_EQ(attacks, 2);
  ActorAnimSyncData::_cacheAnimSyncDic().clear();
}

}  // namespace
