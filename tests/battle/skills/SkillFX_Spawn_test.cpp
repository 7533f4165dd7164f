// Summoning through a skill effect: the controller's summoner spawn beside the owner, then the
// row's buff, the summoner flag, the owner link and the hidden mana bar.

#include <gtest/gtest.h>

#include <cstdint>

#include "../SpawnFixture.h"
#include "KindProbe.h"
#include "SkillFixture.h"
#include "battle/skills/effects/SkillFX_Kinds.h"

namespace {

// Drives SkillFX_Spawn against a real battle and checks the unit it summons. The table row is
// filled in before Build loads it; Init then reads the unit id from that row, and StartFX leaves
// the summon in m_SpawnUnit. The whole sequence runs once for each side.
class SkillFXSpawnTest : public battletest::SpawnFixture {};

TEST_F(SkillFXSpawnTest, SummonsTheRowsUnitOnTheOwnersSideWithItsBuff) {
  auto row = skilltest::AddFXRow(*group, 1010, 100, 1, "SPAWN");
  row->RangePOSType = "SELF";
  // The fraction is 0.7 so that rounding would give kMonster + 1 and fail the check of
  // m_nSpawnUnitID.
  row->FParam1 = static_cast<float>(kMonster) + 0.7f;  // truncated
  row->FParam2 = 1.0f;
  row->BuffID = 7;
  Build();
  for (bool player : {true, false}) {
    CharacterBase* owner = Controller().SpawnCharacterAllOptions(
        kMonster, 0, 30, 1, 0, -1, player, {2.0f, 1.0f}, nullptr, nullptr, 1.0f,
        InGameController::SpawnModeType::NORMAL, InGameController::SpawnUnitType::MAIN);
    ASSERT_NE(owner, nullptr);
    skilltest::Probed<SkillFX_Spawn> fx;
    ASSERT_TRUE(
        fx.Init(1010, 1,
                SkillFXTrigger(owner, 0, 1, Battle::AttackType::PHYSICAL, Battle::ColliderData{},
                               SkillFXTrigger::SkillTriggerType::NONE, "", {})));
    EXPECT_EQ(fx.m_nSpawnUnitID, kMonster);
    fx.StartFX();
    CharacterBase* summon = fx.m_SpawnUnit.get();
    ASSERT_NE(summon, nullptr) << player;
    // Owner and summon share the same unit id and level, so only the pointers tell them apart.
    EXPECT_NE(summon, owner);
    EXPECT_EQ(summon->UnitID, kMonster);
    EXPECT_EQ(summon->UnitLV, 30);
    EXPECT_EQ(summon->IsPlayer(), player);
    EXPECT_TRUE(summon->IsSummoner());
    EXPECT_EQ(summon->m_Owner, owner);
    EXPECT_NE(summon->FindBuffWithBuffID(7), nullptr);
  }
}

}  // namespace
