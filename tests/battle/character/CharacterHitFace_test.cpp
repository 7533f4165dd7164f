// The unit's hit reactions on its skeleton: the skin it wears, the hit face, the head turn and
// the body tilt, run after each pose update by the row's switches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../BattleFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/character/CharacterBase.h"
#include "battle/data/AnimSyncData.h"
#include "engine/anim/skeleton_data.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"

namespace unithitfacetest {

constexpr int32_t kUnit = 101;
constexpr int32_t kDualcross = 32;
constexpr int32_t kHeroMonster = 2100;

// Every unit here wears the same small skeleton with all three hit reactions switched on, and
// tests turn reactions off on the unit itself. Time moves in steps of 0.05 s, one for each
// UpdateObject.
class CharacterHitFaceTest : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    group = registrytest::MakeMinimalGroup();
    Unit(kUnit, "slime", "blue");
    Unit(kDualcross, "dualcross", "blue");
    Unit(kHeroMonster, "slime", "blue");
    ASSERT_TRUE(TableManager::Init(group).ok());
    auto settings = std::make_shared<Battle::BattleConstantsGroup>();
    // Two steps of 0.05 s. The settings object is reached through a static pointer, so TearDown
    // resets it.
    settings->HitFaceDuration = 0.1f;
    Battle::Constants::BattleConstants = settings;

    skeleton = std::make_shared<engine::anim::SkeletonData>();
    skeleton->name = "slime";
    for (auto [name, parent] : {std::pair{"root", ""}, std::pair{"body_01", "root"},
                                std::pair{"body_02", "body_01"}, std::pair{"head", "body_02"}}) {
      engine::anim::BoneData b;
      b.name = name;
      b.parent = parent;
      // The non-zero rest angle of body_02 shows whether the tilt is added to the pose or replaces
      // it: a tilt of 30 must give 10 - 30 = -20, not -30.
      b.rotation = std::string(name) == "body_02" ? 10.0f : 0.0f;
      skeleton->bones.push_back(b);
    }
    // Each face part has a normal slot that shows something and a hit slot that is empty at rest.
    // The hit images are registered in the skin under the hit slots, while the tests expect their
    // names to appear on the normal slots.
    for (auto [slot, attachment] :
         {std::pair{"eye_in_01", "eye_in"}, std::pair{"eye_in_hit", ""},
          std::pair{"eye_out_01", "eye_out"}, std::pair{"eye_out_hit", ""},
          std::pair{"mouth_01", "mouth"}, std::pair{"mouth_hit", ""}}) {
      engine::anim::SlotData s;
      s.name = slot;
      s.bone = "head";
      s.attachment = attachment;
      skeleton->slots.push_back(s);
    }
    engine::anim::SkinData blue;
    blue.name = "blue";
    for (auto [slot, name] :
         {std::pair{"eye_in_01", "eye_in"}, std::pair{"eye_in_hit", "eye_in_hit"},
          std::pair{"eye_out_01", "eye_out"}, std::pair{"eye_out_hit", "eye_out_hit"},
          std::pair{"mouth_01", "mouth"}, std::pair{"mouth_hit", "mouth_hit"}}) {
      engine::anim::AttachmentData a;
      a.slot = slot;
      a.name = name;
      blue.attachments.push_back(a);
    }
    skeleton->skins.push_back(blue);
    engine::anim::AnimationData idle;
    idle.name = "idle";
    idle.duration = 1.0f;
    skeleton->animations.push_back(idle);
    ASSERT_TRUE(engine::anim::validate_skeleton(*skeleton).ok());
    ActorAnimSyncData::_cacheAnimSyncDic().clear();
    InGameController::DeltaTimeMult = 0.05f / Battle::Constants::DELTA_TIME_SYNC;  // 0.05 s steps
  }
  void TearDown() override {
    Battle::Constants::BattleConstants.reset();
    ActorAnimSyncData::_cacheAnimSyncDic().clear();
    BattleFixture::TearDown();
  }
  void Unit(int32_t id, const char* skeletonName, const char* skin) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->Index = row->ID = id;
    row->UnitType = "MONSTER";
    row->SkeletonDataName = skeletonName;
    row->SkeletonSkinName = skin;
    row->SkeletonHitFaceChange = true;
    row->SkeletonHitHeadTurn = true;
    row->SkeletonHitBodyDegree = 30.0f;
  }
  CharacterBase* Spawn(int32_t id = kUnit, int32_t grade = 1) {
    // The skeleton is set before Init, because Init also chooses the skin and applies it to the
    // unit's skeleton.
    CharacterBase* u = world().create_object("Unit")->add_component<CharacterBase>();
    u->SkeletonData = skeleton;
    EXPECT_TRUE(u->Init(id, 0, 1, grade, 1, -1, false, false, false, false));
    return u;
  }
  // Joins the attachment names of the three normal slots, so that one string comparison covers the
  // whole face.
  static std::string Face(CharacterBase* u) {
    std::string out;
    for (const char* slot : {"eye_in_01", "eye_out_01", "mouth_01"}) {
      if (!out.empty()) out += " ";
      out += u->m_Skeleton->find_slot(slot)->attachment;
    }
    return out;
  }

  Shared<TableData::TableGroup> group;
  std::shared_ptr<engine::anim::SkeletonData> skeleton;
};

// An ordinary unit takes the skin named in its row. The hero monster's row says "blue" as well,
// but its skin name comes from the grade, here 3. The skeleton has no skin "3", so just the chosen
// name is checked for it.
TEST_F(CharacterHitFaceTest, SkinByRowOrByGradeForHeroMonsters) {
  CharacterBase* u = Spawn();
  EXPECT_EQ(u->SkinName, "blue");
  EXPECT_EQ(u->m_Skeleton->skin_name(), "blue");
  CharacterBase* m = Spawn(kHeroMonster, 3);
  EXPECT_EQ(m->SkinName, "3");
}

// kDualcross swaps the eyes but keeps its normal mouth, while kUnit swaps all three parts. The
// update before the hit shows the normal face first, so the change can be traced to HitEffect.
TEST_F(CharacterHitFaceTest, HitFaceShowsWhileHitAndReturnsAfter) {
  struct Case {
    int32_t unit;
    const char* hitFace;
  };
  for (const Case& c : {Case{kUnit, "eye_in_hit eye_out_hit mouth_hit"},
                        Case{kDualcross, "eye_in_hit eye_out_hit mouth"}}) {
    CharacterBase* u = Spawn(c.unit);
    u->UpdateObject();
    EXPECT_EQ(Face(u), "eye_in eye_out mouth") << c.unit;
    u->HitEffect(true);
    u->UpdateObject();
    EXPECT_EQ(Face(u), c.hitFace) << c.unit;
    // The name alone is not enough: the skin lists "eye_in_hit" under another slot, so the normal
    // slot must still resolve to a real attachment or the eye would not be drawn.
    EXPECT_NE(u->m_Skeleton->attachment_of(*u->m_Skeleton->find_slot("eye_in_01")), nullptr)
        << c.unit;
    // With the update above, that makes four steps or 0.2 s since the hit, well past the duration.
    for (int i = 0; i < 3; ++i) u->UpdateObject();  // the hit face lasts 0.1 s
    EXPECT_FALSE(u->m_bHit) << c.unit;
    EXPECT_EQ(Face(u), "eye_in eye_out mouth") << c.unit;
  }
}

// A swing runs from 0 to 30 degrees and back to 0. The step factor 0.05 x 25 = 1.25 is cut to 1,
// so each half takes exactly one update and the angles can be checked without rounding along the
// way.
TEST_F(CharacterHitFaceTest, HeadTurnsAndBodyTiltsWhileHit) {
  CharacterBase* u = Spawn();
  u->UpdateObject();
  EXPECT_EQ(u->m_Skeleton->find_bone("head")->scale_x(), 1.0f);
  EXPECT_EQ(u->m_Skeleton->find_bone("body_02")->rotation(), 10.0f);
  u->HitEffect(true);
  u->UpdateObject();
  EXPECT_EQ(u->m_Skeleton->find_bone("head")->scale_x(), -1.0f);
  // One swing step: k = 0.05 x 25 = 1 (clamped), so the tilt reaches 30 and turns back.
  EXPECT_FLOAT_EQ(u->m_fCurHitAnimRotationDgrees, 30.0f);
  // Reaching 30 sets the target to 0 in the same update, which is what makes the next update swing
  // back.
  EXPECT_EQ(u->m_fHitAnimRotationDegreesTarget, 0.0f);
  EXPECT_FLOAT_EQ(u->m_Skeleton->find_bone("body_02")->rotation(), 10.0f - 30.0f);
  u->UpdateObject();
  EXPECT_FLOAT_EQ(u->m_fCurHitAnimRotationDgrees, 0.0f);
  EXPECT_FLOAT_EQ(u->m_Skeleton->find_bone("body_02")->rotation(), 10.0f);
  // Back at 0 the swing is over; the next hit tilts the body again.
  EXPECT_FALSE(u->m_bIncHitAnimRotationDgrees);
  u->HitEffect(true);
  u->UpdateObject();
  EXPECT_FLOAT_EQ(u->m_fCurHitAnimRotationDgrees, 30.0f);
  EXPECT_FLOAT_EQ(u->m_Skeleton->find_bone("body_02")->rotation(), 10.0f - 30.0f);
}

TEST_F(CharacterHitFaceTest, RowSwitchesOffKeepTheSkeletonAsPosed) {
  CharacterBase* u = Spawn();
  // Changed after Spawn, since the unit carries its own copy of the switches and its row has all
  // of them on.
  u->m_PoseHandlers.change_face = u->m_PoseHandlers.head_turn = u->m_PoseHandlers.body_rotate =
      false;
  u->HitEffect(true);
  u->UpdateObject();
  EXPECT_EQ(Face(u), "eye_in eye_out mouth");
  EXPECT_EQ(u->m_Skeleton->find_bone("head")->scale_x(), 1.0f);
  EXPECT_EQ(u->m_Skeleton->find_bone("body_02")->rotation(), 10.0f);
  // The end poses put the own face back at once.
  u->m_PoseHandlers.change_face = true;
  u->HitEffect(true);
  u->UpdateObject();
  EXPECT_EQ(Face(u), "eye_in_hit eye_out_hit mouth_hit");
  // The hit face is showing at this point, so the check after the next update proves that victory
  // replaces it.
  u->SetFlag(Battle::CharacterFlag::VICTORY, true);
  u->UpdateObject();
  EXPECT_EQ(Face(u), "eye_in eye_out mouth");
}

}  // namespace unithitfacetest
