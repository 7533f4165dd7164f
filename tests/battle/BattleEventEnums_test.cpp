/*
 * Pins how the texts of animation and effect data turn into enum values and back. Two matching
 * rules are in use: some converters look for a known name anywhere inside the text, so the order
 * of their tests decides the result, while others accept only an exact name. Both fall back to a
 * fixed default instead of reporting an error. Each test runs a table of texts through the
 * converters, so a new name or a changed order is covered by adding a row.
 */
#include "battle/BattleEventEnums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AnimStateTest, ClipsFromNamesAreContainsTestsLongerNamesFirst) {
  struct Case {
    const char* name;
    ANIMATION_CLIP clip;
  };
  // Several rows hold more than one known name and so fix the order of the tests. "win" also
  // contains "in" but must give WIN, "idle_in" must give IDLE, and "idle_Bdragon_sp_03" contains
  // both "idle" and "sp_03". "spin" shows that a match inside an unrelated word counts too.
  const Case cases[] = {
      {"idle_Bdragon_sp_03", ANIMATION_CLIP::IDLE_BDRAGON_SP_03},
      {"idle", ANIMATION_CLIP::IDLE},
      {"Idle", ANIMATION_CLIP::IDLE},  // no test matches: the default
      {"", ANIMATION_CLIP::IDLE},
      {"idle_unarmed", ANIMATION_CLIP::IDLE_UNARM},
      {"cc_terror_unarmed", ANIMATION_CLIP::HORROR_UNARM},
      {"cc_terror", ANIMATION_CLIP::HORROR},
      {"cc_stun_unarmed", ANIMATION_CLIP::STUN_UNARM},
      {"cc_fall_unarmed", ANIMATION_CLIP::FALL_UNARM},
      {"run_unarmed", ANIMATION_CLIP::MOVE_UNARM},
      {"hero_run_fast", ANIMATION_CLIP::MOVE},
      {"dead_03", ANIMATION_CLIP::DEATH_03},
      {"dead_unarmed", ANIMATION_CLIP::DEATH_UNARM},
      {"atk_02", ANIMATION_CLIP::ATK_02},
      {"ult", ANIMATION_CLIP::ULT_01},
      {"sp_03", ANIMATION_CLIP::SP_03},
      {"ult_sp_01", ANIMATION_CLIP::SP_01},  // "sp_01" is tested before "ult"
      {"win", ANIMATION_CLIP::WIN},
      {"lose", ANIMATION_CLIP::LOSE},
      {"in", ANIMATION_CLIP::IN},
      {"spin", ANIMATION_CLIP::IN},
      {"idle_in", ANIMATION_CLIP::IDLE},
  };
  for (const Case& c : cases) EXPECT_EQ(AnimState::StateToEnum(c.name), c.clip) << c.name;
}

TEST(AnimStateTest, EveryClipNamesItsAnimationAndReadsBack) {
  EXPECT_EQ(AnimState::StateToString(ANIMATION_CLIP::NONE), "");
  EXPECT_EQ(AnimState::StateToString(ANIMATION_CLIP::END), "");
  EXPECT_EQ(AnimState::StateToString(ANIMATION_CLIP::MOVE), "run");
  EXPECT_EQ(AnimState::StateToString(ANIMATION_CLIP::HORROR), "cc_terror");
  EXPECT_EQ(AnimState::StateToString(ANIMATION_CLIP::DEATH_01), "dead_01");
  // The round trip fails if a clip's own name is caught by an earlier, shorter test, as
  // "cc_terror_unarmed" would be if "cc_terror" came first. A clip numbered above 29 is not
  // covered until this bound is raised.
  for (int32_t v = 1; v <= 29; ++v) {
    const auto clip = static_cast<ANIMATION_CLIP>(v);
    EXPECT_EQ(AnimState::StateToEnum(AnimState::StateToString(clip)), clip) << v;
  }
}

TEST(AnimEventTypeTest, AttackAndScreenEffectEvents) {
  // Walks the enum's member table, so an event type added there is checked without an edit here
  // and is expected to be neither an attack nor a screen effect.
  for (const auto& m : engine::enum_table<ANIMEVENT_TYPE>().members()) {
    const bool attack =
        m.value == ANIMEVENT_TYPE::SKILL_FX || m.value == ANIMEVENT_TYPE::PROJECTILE;
    EXPECT_EQ(AnimEventType::IsAttackSync(m.value), attack) << m.name;
    EXPECT_EQ(AnimEventType::IsScreenEffectSync(m.value), m.value == ANIMEVENT_TYPE::CAMERA_SHAKE);
  }
}

TEST(EventConvertersTest, NamesParseExactlyElseTheDefault) {
  using namespace Battle;
  // One text goes through all five converters, and each column holds the number expected from one
  // of them. Plain integers are used because the five results are of different enum types.
  struct Case {
    const char* text;
    int32_t bone, target, owner, shader, teleport;
  };
  // Defaults: CENTER 0, SELF 0, CASTER 1, ORIGINAL 0, ToOriginalPosition 1.
  const Case cases[] = {
      {"HEAD", 2, 0, 1, 0, 1},
      {"FIREPOINT", 3, 0, 1, 0, 1},
      {"TARGET", 0, 1, 2, 0, 1},
      {"CENTER", 0, 3, 1, 0, 1},
      {"NONE", 0, 0, 0, 0, 1},
      {"DISSOLVE", 0, 0, 1, 1, 1},
      {"ToForwardOfTarget", 0, 0, 1, 0, 2},
      {"BeginTeleportHit", 0, 0, 1, 0, 0},
      {"head", 0, 0, 1, 0, 1},  // case matters
      {"2", 0, 0, 1, 0, 1},     // numbers are no names
      {"HEAD,ROOT", 0, 0, 1, 0, 1},
      {"", 0, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    // The five checks below share this text, and the trace adds it to the message of whichever
    // fails.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::to_underlying(ProjectileBoneType::TypeToEnum(c.text)), c.bone);
    EXPECT_EQ(engine::to_underlying(EffectTargetTypeConverter::TypeToEnum(c.text)), c.target);
    EXPECT_EQ(engine::to_underlying(EffectOwnerTypeConverter::TypeToEnum(c.text)), c.owner);
    EXPECT_EQ(engine::to_underlying(UnitShaderInfo::TypeToEunm(c.text)), c.shader);
    EXPECT_EQ(engine::to_underlying(TeleportHitType::TypeToEnum(c.text)), c.teleport);
  }
  EXPECT_EQ(ProjectileBoneType::TypeToString(BonePositionType::FIREPOINT), "FIREPOINT");
  EXPECT_EQ(EffectTargetTypeConverter::TypeToString(EffectTargetType::COLLISION), "COLLISION");
  EXPECT_EQ(EffectOwnerTypeConverter::TypeToString(EffectOwnerType::NONE), "NONE");
  EXPECT_EQ(UnitShaderInfo::TypeToString(UnitShaderType::LAST), "LAST");
  EXPECT_EQ(TeleportHitType::TypeToString(TELEPORT_HIT_TYPE::DontMoveOnlyAttack),
            "DontMoveOnlyAttack");
}

TEST(EventConvertersTest, AttachForwardAndBoneTypesAreContainsTests) {
  struct Case {
    const char* text;
    EFFECT_ATTACH_TYPE attach;
    EFFECT_FORWARD_TYPE forward;
    BONE_TYPE bone;
  };
  // "ATTACH_UPDATE" contains two known names and ATTACH wins. "Bip001_HeadTop" must be tested
  // before "Bip001_Head", which it contains. Where nothing matches, the results are ONCE_POSITION,
  // ACTOR and Bip001_Footsteps.
  const Case cases[] = {
      {"ATTACH_UPDATE", EFFECT_ATTACH_TYPE::ATTACH, EFFECT_FORWARD_TYPE::ACTOR,
       BONE_TYPE::Bip001_Footsteps},
      {"x UPDATE", EFFECT_ATTACH_TYPE::UPDATE, EFFECT_FORWARD_TYPE::ACTOR,
       BONE_TYPE::Bip001_Footsteps},
      {"TEAM_PARENT", EFFECT_ATTACH_TYPE::ONCE_POSITION, EFFECT_FORWARD_TYPE::PARENT,
       BONE_TYPE::Bip001_Footsteps},
      {"Bip001_HeadTop", EFFECT_ATTACH_TYPE::ONCE_POSITION, EFFECT_FORWARD_TYPE::ACTOR,
       BONE_TYPE::Bip001_HeadTop},
      {"Bip001_Head", EFFECT_ATTACH_TYPE::ONCE_POSITION, EFFECT_FORWARD_TYPE::ACTOR,
       BONE_TYPE::Bip001_Head},
      {"Weapon_Enchant_2", EFFECT_ATTACH_TYPE::ONCE_POSITION, EFFECT_FORWARD_TYPE::ACTOR,
       BONE_TYPE::Weapon_Enchant},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EffectAttachType::TypeToEnum(c.text), c.attach) << c.text;
    EXPECT_EQ(EffectForwardType::TypeToEnum(c.text), c.forward) << c.text;
    EXPECT_EQ(BoneType::TypeToEnum(c.text), c.bone) << c.text;
  }
  // The bone-search form writes spaces where the enum's names have underscores, so it needs its
  // own pair of conversions.
  EXPECT_EQ(BoneType::TypeToString_ForFindBone(BONE_TYPE::Bip001_L_Hand), "Bip001 L Hand");
  EXPECT_EQ(BoneType::TypeToEnum_ForFindBone("Bip001 R Hand"), BONE_TYPE::Bip001_R_Hand);
  EXPECT_EQ(BoneType::TypeToEnum_ForFindBone("R Weapon Tail"), BONE_TYPE::R_Weapon_Tail);
}

}  // namespace
