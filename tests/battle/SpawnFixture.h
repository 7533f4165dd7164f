#pragma once
// A battle with a unit table and the code-built unit templates behind the pools: units spawn as
// real pooled copies. Units: 1 and 2001 to 2007 (the stand-ins), a monster 101, a hero 25, and
// units 501 to 507 whose skeleton names the client cannot show, one per class.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BattleFixture.h"
#include "UnitTemplatePools.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

namespace battletest {

template <class Base = testsupport::SingletonWorld>
class SpawnFixtureOn : public BattleFixtureOn<Base> {
 protected:
  static constexpr int32_t kMonster = 101;
  static constexpr int32_t kHero = 25;
  static constexpr float kFullHP = 500.0f;

  void SetUp() override {
    BattleFixtureOn<Base>::SetUp();
    InGamePools::Installed = &unitPools;
    Battle::Constants::BattleConstants = std::make_shared<Battle::BattleConstantsGroup>();
    group = registrytest::MakeMinimalGroup();
    Unit(1, "redeye", "KNIGHT");
    for (int32_t id = 2001; id <= 2007; ++id) Unit(id, "carrot_h", "KNIGHT");
    Unit(kMonster, "slime_01", "KNIGHT");
    Unit(kHero, "swordcat", "WARRIOR");
    const char* classes[] = {"KNIGHT", "MAGE", "SUPPORTER", "RANGER", "RANGER", "WARRIOR", "NONE"};
    for (int32_t k = 0; k < 7; ++k) Unit(501 + k, "no_such_unit", classes[k]);
    // 505 reaches only close by with its first basic attack: a melee ranger.
    auto skill = registrytest::AddRow(group->SkillBaseTable);
    skill->ID = 50501;
    skill->CasterID = 505;
    skill->SkillSlot = 0;
    skill->SightX = 1.0f;
    skill->SightY = 1.0f;
    // The buffs spawning gives (the demo's silence, the HP floor, the world boss's start) and the
    // ids the line-up tests hand out: plain rows, so each one lands on the unit.
    for (int32_t id : {1, 3, 7, 8, 9, 19, 44, 55}) {
      auto buff = registrytest::AddRow(group->BuffTable);
      buff->ID = id;
      buff->Time = 10.0f;
      buff->BuffType = "BUFF";
    }
    auto lv = registrytest::AddRow(group->UnitLVTable);
    lv->LV = 30;
    lv->Tier = 3;
    lv->HP = static_cast<int32_t>(kFullHP);
    lv->ATK = 40;
  }
  void TearDown() override {
    Battle::Constants::BattleConstants.reset();
    BattleFixtureOn<Base>::TearDown();
  }

  Shared<TableData::TableData_Unitbase> Unit(int32_t id, const char* skeleton,
                                             const char* unitClass) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->Index = id;
    row->ID = id;
    row->UnitType = "MONSTER";
    row->SkeletonDataName = skeleton;
    row->Class = unitClass;
    row->FactionID = 1;
    row->SPD = 2.0f;
    row->HP_CF = 1.0f;
    row->MaxGrade = 12;
    auto grade = registrytest::AddRow(group->UnitGradeTable);
    grade->ID = id;
    grade->Grade = 1;
    grade->HP = 1.0f;
    // The tier of level 30, adding no stat: a unit spawned without its tier row logs a data fault.
    auto tier = registrytest::AddRow(group->UnitTierTable);
    tier->ID = id;
    tier->Tier = 3;
    return row;
  }
  void Build() {
    auto built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  // A line-up entry at level 30, full HP and no MP.
  static Shared<UnitSpawnInfo> Entry(int32_t unitID, float hpRatio = 100.0f, bool boss = false) {
    return std::make_shared<UnitSpawnInfo>(unitID, 30, 1, 0, -1, 0, hpRatio, 0.0f, 0.0f, 0.0f, 0.0f,
                                           1.0f, boss, nullptr, nullptr);
  }

  UnitTemplatePools unitPools;
  Shared<TableData::TableGroup> group;
};

class SpawnFixture : public SpawnFixtureOn<> {};

}  // namespace battletest
