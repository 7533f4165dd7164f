// The unit's bones, facing and size, its first-target and collision records, the signature and
// per-slot cool-time helpers, the skeleton-only advance, the repeated event and the world boss's
// voices.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../BattleFixture.h"
#include "battle/BattleConstants.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/character/CharacterState.h"
#include "battle/data/AnimSyncData.h"
#include "engine/anim/skeleton_data.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

namespace unithelperstest {

using Battle::BonePositionType;
using Battle::CharacterFlag;
using Battle::Direction;
using Battle::StateAndSkillID;
using Vec2 = CharacterBase::Vec2;

constexpr int32_t kUnit = 101;
// The state factory gives a unit with this id the world boss idle state, which the voice test at
// the end relies on.
constexpr int32_t kEvilPet = 3003;

// Each test gets fresh tables and one hand-made skeleton, so expected positions can be worked out
// from the bone numbers in SetUp. Tests spawn units through Spawn and set the time step through
// StepSeconds before they update anything.
class CharacterHelpersTest : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    group = registrytest::MakeMinimalGroup();
    Unit(kUnit, "slime");
    Unit(kEvilPet, "evilpet");
    // One active skill per slot, 0 to 2, all cast by kUnit. The cool-time test finds the skills
    // again by slot, so the slot numbers matter there, not the ids.
    for (auto [id, slot] : {std::pair{10101, 0}, std::pair{10111, 1}, std::pair{10121, 2}}) {
      auto skill = registrytest::AddRow(group->SkillBaseTable);
      skill->ID = id;
      skill->CasterID = kUnit;
      skill->SkillSlot = slot;
      skill->ActiveType = "ACTIVE";
    }
    // Slots 1 and 2 reach skill level 1 at the tier of their number (slot 0 always has it).
    for (int32_t slot : {1, 2}) {
      auto lv = registrytest::AddRow(group->SkillLVTable);
      lv->Index = static_cast<int32_t>(group->SkillLVTable->List.size());
      lv->SkillSlot = slot;
      lv->SkillLV1 = slot;
    }
    // The extra row for the signature test: id 7 exists and id 8 does not, so a lookup can fail
    // either by level or by a missing row.
    auto extra = registrytest::AddRow(group->SkillExtraTable);
    extra->ID = 7;
    extra->Param1 = 0.5f;
    {
      // Init runs after the rows above are in the group. A test that adds a row later has to call
      // it again, as the damage anchor test does.
      auto built = TableManager::Init(group);
      ASSERT_TRUE(built.ok()) << built.error().message;
    }

    // Bones in skeleton units: the body at (2, 10), the head above it, the fire point ahead.
    skeleton = std::make_shared<engine::anim::SkeletonData>();
    skeleton->name = "slime";
    // Offsets are relative to the parent bone, so they add up along the chain: the head ends at
    // (2, 10 + 10) = (2, 20) from the root and the fire point at (2 - 6, 10) = (-4, 10). These
    // sums are the factors in the bone position test.
    auto bone = [&](const char* name, const char* parent, float x, float y) {
      engine::anim::BoneData b;
      b.name = name;
      b.parent = parent;
      b.x = x;
      b.y = y;
      skeleton->bones.push_back(b);
    };
    bone("root", "", 0, 0);
    bone("body_01", "root", 2, 10);
    bone("head", "body_01", 0, 10);
    bone("fire_point", "body_01", -6, 0);
    for (const char* name : {"idle", "run", "ult", "dead_01", "dead_02", "dead_03"}) {
      engine::anim::AnimationData a;
      a.name = name;
      a.duration = 1.0f;
      skeleton->animations.push_back(a);
    }
    ASSERT_TRUE(engine::anim::validate_skeleton(*skeleton).ok());
    // The cache is static and outlives a test, so it is emptied here and again in TearDown.
    // Otherwise an event table stored under a unit id by one test would reach units of the next.
    ActorAnimSyncData::_cacheAnimSyncDic().clear();
  }
  // PresentAnimEvent is static and may hold a lambda that captures a test's local vector by
  // reference. It is dropped here so that no later event calls into a vector that is gone.
  void TearDown() override {
    CharacterBase::PresentAnimEvent = nullptr;
    ActorAnimSyncData::_cacheAnimSyncDic().clear();
    BattleFixture::TearDown();
  }
  // Adds a row to the group without rebuilding the tables, so a TableManager::Init has to follow
  // before a unit can be spawned with this id.
  void Unit(int32_t id, const char* skeletonName) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->Index = row->ID = id;
    row->UnitType = "MONSTER";
    row->SkeletonDataName = skeletonName;
    row->Name = skeletonName;
  }
  // The skeleton is assigned before Init, so that Init can place the centre on the body bone.
  // Without one, the bone helpers fall back to the centre. Init is checked with EXPECT because
  // ASSERT cannot be used in a function that returns a value.
  CharacterBase* Spawn(int32_t id = kUnit, bool withSkeleton = true, int32_t tier = 1) {
    CharacterBase* u = world().create_object("Unit")->add_component<CharacterBase>();
    if (withSkeleton) u->SkeletonData = skeleton;
    EXPECT_TRUE(u->Init(id, 0, 1, 1, tier, -1, false, false, false, false));
    return u;
  }
  // Chooses the multiplier so that multiplier times DELTA_TIME_SYNC gives s again. It is a static
  // of the controller, so it applies to units spawned before and after the call alike.
  static void StepSeconds(float s) {
    InGameController::DeltaTimeMult = s / Battle::Constants::DELTA_TIME_SYNC;
  }

  Shared<TableData::TableGroup> group;
  std::shared_ptr<engine::anim::SkeletonData> skeleton;
};

constexpr float kArt = 0.065f;  // the art scale of every unit but the world boss

// The art faces left, so LEFT keeps the x offsets and RIGHT mirrors them. The fire point, at x =
// -4 bone units, lies 4 x 0.065 = 0.26 left of the root when facing left and 0.26 right of it when
// facing right. Heights do not depend on the facing.
TEST_F(CharacterHelpersTest, BonePositionsFollowFacingSizeAndPlace) {
  struct Case {
    const char* name;
    Direction facing;
    float size;
  };
  const Case cases[] = {{"left, size 1", Direction::LEFT, 1.0f},
                        {"right, size 1", Direction::RIGHT, 1.0f},
                        {"left, size 2", Direction::LEFT, 2.0f}};
  for (const Case& c : cases) {
    CharacterBase* u = Spawn();
    u->SetUnitPosition({1.0f, -1.0f}, false);
    u->SetDirection(c.facing);
    u->SetUnitSize(c.size);
    const float flip = c.facing == Direction::LEFT ? 1.0f : -1.0f;
    // Read after the size is set, because resizing changes the distance between centre and root. A
    // root taken earlier would be wrong for the size 2 case.
    const Vec2 root = u->RootPosition();
    const float k = kArt * c.size;
    const Vec2 head = u->HeadPosition(), fire = u->FirePosition(), body = u->BodyPosition();
    EXPECT_FLOAT_EQ(head.x, root.x + 2 * k * flip) << c.name;
    EXPECT_FLOAT_EQ(head.y, root.y + 20 * k) << c.name;
    EXPECT_FLOAT_EQ(fire.x, root.x - 4 * k * flip) << c.name;
    EXPECT_FLOAT_EQ(fire.y, root.y + 10 * k) << c.name;
    EXPECT_FLOAT_EQ(body.y, root.y + 10 * k) << c.name;
    EXPECT_FLOAT_EQ(u->BodyLocalPosition().y, 10 * k) << c.name;
    // The lookup by type has to agree exactly with the direct helpers, hence EXPECT_EQ rather than
    // a float tolerance.
    EXPECT_EQ(u->GetBonePosition(BonePositionType::HEAD).x, head.x) << c.name;
    EXPECT_EQ(u->GetBonePosition(BonePositionType::FIREPOINT).y, fire.y) << c.name;
    EXPECT_EQ(u->GetBonePosition(BonePositionType::ROOT).x, root.x) << c.name;
    EXPECT_EQ(u->GetBonePosition(BonePositionType::CENTER).x, u->CenterPosition().x) << c.name;
  }
}

TEST_F(CharacterHelpersTest, CentreSitsOnTheBodyBoneAndFollowsTheSize) {
  CharacterBase* u = Spawn();
  // Spawned at the origin facing left: the centre is the body bone at the art scale.
  EXPECT_FLOAT_EQ(u->CenterPosition().x, 2 * kArt);
  EXPECT_FLOAT_EQ(u->CenterPosition().y, 10 * kArt);
  EXPECT_FLOAT_EQ(u->CenterToRootDistance.y, -10 * kArt);
  // Moving to y = 1 puts the centre there, so the root lands at 1 - 0.65 = 0.35.
  u->SetUnitPosition({1.0f, 1.0f}, false);
  EXPECT_FLOAT_EQ(u->RootPosition().y, 1.0f - 10 * kArt);
  u->SetUnitSize(2.0f);
  EXPECT_EQ(u->transform().local_scale().y, 2.0f);
  EXPECT_FLOAT_EQ(u->CenterToRootDistance.y, -20 * kArt);
  const Vec2 root = u->RootPosition();
  EXPECT_FLOAT_EQ(u->CenterPosition().y, root.y + 20 * kArt);
  // An unchanged size changes nothing, not even a moved centre.
  u->m_vecCenterPosition = {9.0f, 9.0f};
  u->SetUnitSize(2.0f);
  EXPECT_EQ(u->CenterPosition().x, 9.0f);
}

// Two units share the skeleton but differ in how far the marker sits above the centre. With the
// body at 10 x 0.065 = 0.65, the anchor is expected at 0.85 for kUnit and at 1.25 for 3002.
TEST_F(CharacterHelpersTest, DamageAnchorAboveTheCentreAndCanvasAtTheArtScale) {
  Unit(3002, "jackrabbit");
  ASSERT_TRUE(TableManager::Init(group).ok());
  for (auto [id, above] : {std::pair{kUnit, 0.2f}, std::pair{3002, 0.6f}}) {
    // Spawn is not used here, because the marker and the canvas must be attached to the unit
    // before Init places and scales them.
    engine::SceneObject* root = world().create_object("Unit");
    root->transform().set_position({1.0f, 0.0f, -1.0f});
    CharacterBase* u = root->add_component<CharacterBase>();
    engine::SceneObject* anchor = world().create_object("DamageMarker", root);
    engine::SceneObject* canvas = world().create_object("WorldUICanvas", root);
    u->m_DamageMarkerTrans = anchor;
    u->m_WorldUICanvas = canvas;
    u->SkeletonData = skeleton;
    ASSERT_TRUE(u->Init(id, 0, 1, 1, 1, -1, false, false, false, false));
    EXPECT_FLOAT_EQ(anchor->transform().position().y, 10 * kArt + above) << id;
    // The marker is a child of the unit, but its world position is checked: the unit's x of 1 plus
    // the body offset 2 x 0.065 gives 1.13.
    EXPECT_FLOAT_EQ(anchor->transform().position().x, 1.0f + 2 * kArt) << id;
    EXPECT_EQ(canvas->transform().local_scale().x,
              Battle::Constants::DefaultCharacterWorldUICanvasScale.x)
        << id;
  }
}

// With no skeleton there are no offsets to add, so head, fire point and centre all give the
// position that was set, and the local body offset is 0.
TEST_F(CharacterHelpersTest, WithoutSkeletonBonesAreTheCentre) {
  CharacterBase* u = Spawn(kUnit, false);
  u->SetUnitPosition({0.5f, 0.25f}, false);
  for (BonePositionType t :
       {BonePositionType::HEAD, BonePositionType::FIREPOINT, BonePositionType::CENTER}) {
    EXPECT_EQ(u->GetBonePosition(t).x, 0.5f);
    EXPECT_EQ(u->GetBonePosition(t).y, 0.25f);
  }
  EXPECT_EQ(u->BodyLocalPosition().x, 0.0f);
}

// The facing is the sign of m_fAnimScaleX: positive is left, negative is right. In the point cases
// the unit stands at x = 0.5, so a point at -3 turns it left, one at 3 turns it right, and one at
// exactly 0.5 leaves the facing as it was.
TEST_F(CharacterHelpersTest, FacingBySideAndByPoint) {
  struct Case {
    const char* name;
    float scaleBefore;
    Direction direction;  // SetDirection, or NONE to face the point instead
    float pointX;
    float scaleAfter;
  };
  const Case cases[] = {
      {"left stays left", 1, Direction::LEFT, 0, 1},
      {"right from left", 1, Direction::RIGHT, 0, -1},
      {"left from right", -1, Direction::LEFT, 0, 1},
      {"side does nothing", -1, Direction::SIDE, 0, -1},
      {"point left", -1, Direction::NONE, -3, 1},
      {"point right", 1, Direction::NONE, 3, -1},
      {"point level", 1, Direction::NONE, 0.5f, 1},
  };
  for (const Case& c : cases) {
    CharacterBase* u = Spawn(kUnit, false);
    u->SetUnitPosition({0.5f, 0.0f}, false);
    // Set directly, so that each case starts from a known facing and a turn cannot be mistaken for
    // the facing after Init.
    u->m_fAnimScaleX = c.scaleBefore;
    if (c.direction == Direction::NONE) {
      // The point's height of 7 is far from the unit's 0 and must not influence the result, since
      // x alone decides.
      u->FlipCharacterPOS({c.pointX, 7.0f});
    } else {
      u->SetDirection(c.direction);
    }
    EXPECT_EQ(u->m_fAnimScaleX, c.scaleAfter) << c.name;
    EXPECT_EQ(u->GetDirection(), c.scaleAfter > 0 ? Direction::LEFT : Direction::RIGHT) << c.name;
  }
}

// RIGHT pushes toward positive x, LEFT toward negative x, and NONE counts as left. The step length
// is set first because the move amount is checked straight after SetKnockBack, with no update in
// between.
TEST_F(CharacterHelpersTest, KnockbackTowardASide) {
  StepSeconds(0.1f);
  for (auto [side, sign] : {std::pair{Direction::RIGHT, 1.0f}, std::pair{Direction::LEFT, -1.0f},
                            std::pair{Direction::NONE, -1.0f}}) {
    CharacterBase* u = Spawn(kUnit, false);
    u->SetKnockBack(side, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(u->m_vecKnockBackMoveAmount.x, sign * 0.1f);
    EXPECT_EQ(u->m_vecKnockBackMoveAmount.y, 0.0f);
    EXPECT_TRUE(u->FlagEquals(CharacterFlag::KNOCKBACK));
  }
}

// The cases show the limits: x within 2 and y within 2.5 of the origin in a normal battle, x
// within 5 and y unlimited in an idle one. A unit with MAIN_IDLE also keeps the height it had, so
// a move from y = 0.5 to y = 4 stays at 0.5.
TEST_F(CharacterHelpersTest, AreaCheckClampsIntoTheBattleArea) {
  struct Case {
    const char* name;
    bool idleBattle, idleUnit;
    Vec2 from, to, expect;
  };
  const Case cases[] = {
      {"inside", false, false, {0, 0}, {1.5f, -2.0f}, {1.5f, -2.0f}},
      {"past both limits", false, false, {0, 0}, {3.0f, 4.0f}, {2.0f, 2.5f}},
      {"below and left", false, false, {0, 0}, {-9.0f, -9.0f}, {-2.0f, -2.5f}},
      {"idle battle: x only", true, false, {0, 0}, {7.0f, 4.0f}, {5.0f, 4.0f}},
      {"idle unit keeps its height", true, true, {0, 0.5f}, {-7.0f, 4.0f}, {-5.0f, 0.5f}},
  };
  for (const Case& c : cases) {
    Controller().IsIdle = c.idleBattle;
    CharacterBase* u = Spawn(kUnit, false);
    u->SetFlag(CharacterFlag::MAIN_IDLE, c.idleUnit);
    // The start is placed with the check off and the move is made with it on, so any clamping seen
    // below comes from the second call.
    u->SetUnitPosition(c.from, false);
    u->SetUnitPosition(c.to, true);
    EXPECT_EQ(u->CenterPosition().x, c.expect.x) << c.name;
    EXPECT_EQ(u->CenterPosition().y, c.expect.y) << c.name;
  }
  // The switch belongs to the controller, not to a unit, so it is put back after the last case.
  // The loop uses EXPECT, which does not return early, so this line is reached even when a case
  // fails.
  Controller().IsIdle = false;
}

TEST_F(CharacterHelpersTest, FirstTargetAndCollisionRecords) {
  CharacterBase* u = Spawn(kUnit, false);
  CharacterBase* target = Spawn(kUnit, false);
  u->SetUnitPosition({-1.0f, 0.5f}, false);
  target->SetUnitPosition({1.5f, -0.5f}, false);
  u->SetFirstTargetPostiion(target);
  EXPECT_EQ(u->GetFirstTargertPosition().x, 1.5f);
  // The record also takes the depth from the target's transform, not just its place on the plane.
  EXPECT_EQ(u->m_vFirstTargetPosition.z, target->transform().position().z);
  // A null target records the unit's own position, so the old target's place does not linger.
  u->SetFirstTargetPostiion(nullptr);
  EXPECT_EQ(u->GetFirstTargertPosition().x, -1.0f);
  EXPECT_EQ(u->GetFirstTargertPosition().y, 0.5f);

  int raised = 0;
  u->OnSetAttackCollisionList.add([&] { ++raised; });
  // An empty list raises no event but still stores the centre, as the next two checks show. The
  // event is raised once for the filled list, not once per unit in it.
  u->SetCurCollisionList({}, {3.0f, 4.0f});
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(u->GetCurCollisionCenterPOS().x, 3.0f);
  u->SetCurCollisionList({target, u}, {1.0f, 2.0f});
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(u->GetCurCollisionList(), (std::vector<CharacterBase*>{target, u}));
  EXPECT_EQ(u->GetCurCollisionCenterPOS().y, 2.0f);

  u->SetOwner(target);
  EXPECT_EQ(u->m_Owner, target);
  // Running Init again on the same unit must drop the owner set above and make the unit its own
  // owner.
  u->Init(kUnit, 0, 1, 1, 1, -1, false, false, false, false);
  EXPECT_EQ(u->m_Owner, u);
}

// A signature is enabled when the asked level is not above the unit's level. So -1 is an ordinary
// value in the comparison: a unit at -1 passes when -1 is asked and fails when 0 is asked.
TEST_F(CharacterHelpersTest, SignatureLevelGatesItsExtraRow) {
  struct Case {
    int32_t unitLevel, asked;
    bool enabled;
  };
  const Case cases[] = {
      {-1, 0, false}, {-1, -1, true}, {0, 0, true}, {5, 6, false}, {40, 40, true}};
  for (const Case& c : cases) {
    CharacterBase* u = Spawn(kUnit, false);
    u->SetSignature(c.unitLevel);
    EXPECT_EQ(u->CheckSignatureEnable(c.asked), c.enabled) << c.unitLevel << " " << c.asked;
    const auto* row = u->GetSignatureData(c.asked, static_cast<Battle::SkillExtraID>(7));
    EXPECT_EQ(row != nullptr, c.enabled) << c.unitLevel << " " << c.asked;
    // Id 8 has no row, so the result is null even in the cases where the level is high enough.
    EXPECT_EQ(u->GetSignatureData(c.asked, static_cast<Battle::SkillExtraID>(8)), nullptr);
  }
}

TEST_F(CharacterHelpersTest, CoolTimesBySkillSlot) {
  CharacterBase* u = Spawn(kUnit, false, 2);  // tier 2: both skill slots unlocked
  CharacterSkill_Active* ult = u->FindActiveSkillWithSlot(1);
  CharacterSkill_Active* sp = u->FindActiveSkillWithSlot(2);
  ASSERT_NE(ult, nullptr);
  ASSERT_NE(sp, nullptr);
  // Slot 1 goes from 4 to 4 + 1.5 = 5.5. The later -7 would give -1.5 and stops at 0. The call for
  // slot 3 must neither fail nor touch the other two skills.
  u->SetSkillCooltime(1, 4.0f);
  u->AddSkillCooltime(1, 1.5f);
  u->AddSkillCooltime(2, -3.0f);  // never below 0
  u->SetSkillCooltime(3, 9.0f);   // no skill in that slot
  EXPECT_EQ(ult->CurCD(), 5.5f);
  EXPECT_EQ(sp->CurCD(), 0.0f);
  u->AddSkillCooltime(1, -7.0f);
  EXPECT_EQ(ult->CurCD(), 0.0f);
}

TEST_F(CharacterHelpersTest, AnimationOnlyAdvancesTheSkeletonWithoutEvents) {
  auto table = std::make_shared<ActorAnimSyncData>();
  AnimEventSaveInfo info;
  info.sAnimState = "idle";
  // The event is due at time 0, the very start of the animation, so the first real update has to
  // show it, whatever the step length.
  info.timeHit = 0.0f;
  info.sEventType = "SOUND";
  info.sEffectName = "bell";
  AnimSyncIntegratedDataLoader::SetEventInfo(info, table->eventInfoDic, table->totalEventCount);
  // The cache key is the unit id as text. The table is stored before the unit is spawned, so the
  // unit finds it there.
  ActorAnimSyncData::_cacheAnimSyncDic()[std::to_string(kUnit)] = table;
  std::vector<std::string> shown;
  CharacterBase::PresentAnimEvent = [&](CharacterBase&, const AnimEvent& e, bool) {
    shown.push_back(e.info.sEffectName);
  };
  StepSeconds(0.1f);
  CharacterBase* u = Spawn();
  u->InvokeRecentAnimEvent();  // nothing ran yet
  EXPECT_TRUE(shown.empty());
  // Moves the skeleton's track by one step of 0.1 s but leaves the unit's own animation clock at
  // 0. Because that clock has not moved, the event at time 0 is still due for the UpdateObject
  // that follows.
  u->UpdateAnimationOnly();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(u->m_fAnimElapseTime, 0.0f);
  EXPECT_FLOAT_EQ(u->Anim->current(0)->track_time(), 0.1f);
  u->UpdateObject();
  EXPECT_EQ(shown, (std::vector<std::string>{"bell"}));
  // Shows the last event that ran once more, without any time passing, which gives the second
  // "bell".
  u->InvokeRecentAnimEvent();
  EXPECT_EQ(shown, (std::vector<std::string>{"bell", "bell"}));
}

// Events are handed straight to the states, so no skeleton animation is needed. Five "voice1"
// events and one "step" go in after the victory flag is set, and two voices are expected: one win
// and one defeat.
TEST_F(CharacterHelpersTest, WorldBossVoicesOnTheirSkeletonEvent) {
  // Victory: the idle state of the world boss's kind waits for "voice1" once.
  CharacterBase* pet = Spawn(kEvilPet, false);
  ASSERT_NE(dynamic_cast<CharacterState_Idle_WorldBoss*>(pet->CurState), nullptr);
  pet->CurState->OnSkeletonEvent("voice1", 0.0f);  // no victory yet
  pet->SetFlag(CharacterFlag::VICTORY, true);
  pet->UpdateObject();
  // "step" must not use up the single voice, the first "voice1" plays it, and the second finds
  // nothing left to play.
  for (const char* ev : {"step", "voice1", "voice1"}) pet->CurState->OnSkeletonEvent(ev, 0.0f);

  // Defeat: the death state of a world boss waits for it once per start.
  CharacterBase* boss = Spawn(kUnit, false);
  // Set by hand on an ordinary unit, and before GetStateClass, which picks the world boss death
  // state by it.
  boss->IsWorldBoss = true;
  auto death = boss->GetStateClass(StateAndSkillID::DEATH, true);
  ASSERT_NE(dynamic_cast<CharacterState_Death_WorldBoss*>(death.get()), nullptr);
  ASSERT_TRUE(death->InitState(boss, static_cast<int32_t>(StateAndSkillID::DEATH)));
  death->StartState();
  death->OnSkeletonEvent("voice1", 0.0f);
  death->OnSkeletonEvent("voice1", 0.0f);

  services.allCameraDisabled = true;  // no voice without display
  // Starting again would allow another voice, so the silence that follows is due to the disabled
  // cameras and not to the once-per-start rule.
  death->StartState();
  death->OnSkeletonEvent("voice1", 0.0f);

  std::vector<std::string> voices;
  for (const auto& a : services.asked)
    if (a.rfind("PlayForIngameVoice", 0) == 0) voices.push_back(a);
  EXPECT_EQ(voices, (std::vector<std::string>{
                        "PlayForIngameVoice Voice_UnitGeneral WORLDBOSS_1_WIN_1",
                        "PlayForIngameVoice Voice_UnitGeneral WORLDBOSS_1_DEFEAT_1"}));
}

}  // namespace unithelperstest
