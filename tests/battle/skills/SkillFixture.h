#pragma once
// A battle with skill and skill-effect rows of the test's own, and bare units to own effects:
// each unit owns itself, stands where the test puts it and has the stats the test gives it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../BattleFixture.h"
#include "battle/CharacterStat.h"
#include "battle/character/CharacterBase.h"
#include "support/TableGroups.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillTables.h"

namespace skilltest {

// An enemy-hitting, target-positioned attack row at a level, scaled by ATK.
inline Shared<TableData::TableData_Skillfx> AddFXRow(TableData::TableGroup& group, int32_t id,
                                                     int32_t skill, int32_t level,
                                                     const char* type = "ATTACK") {
  auto row = registrytest::AddRow(group.SkillFXTable);
  row->Index = static_cast<int32_t>(group.SkillFXTable->List.size());
  row->ID = id;
  row->SkillBaseID = skill;
  row->SkillLV = level;
  row->SkillFXType = type;
  row->COEFType = "ATK";
  row->COEFNum = 1.0f;
  row->TargetType1 = "ENEMY";
  row->TargetType3 = "TARGET";
  row->RangePOSType = "TARGET";
  row->RangeDIRType = "ALL";
  return row;
}

class SkillFixture : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // The game data's own load (from files there are none of) comes first, so the test's
    // registry is the one built last.
    GameDataManager::Instance();
    group = registrytest::MakeMinimalGroup();
  }

  // An enemy-hitting attack row at a level, scaled by ATK.
  Shared<TableData::TableData_Skillfx> FX(int32_t id, int32_t skill, int32_t level,
                                          const char* type = "ATTACK") {
    return AddFXRow(*group, id, skill, level, type);
  }
  Shared<TableData::TableData_Skillbase> Skill(int32_t id, int32_t slot,
                                               const char* active = "ACTIVE") {
    auto row = registrytest::AddRow(group->SkillBaseTable);
    row->Index = static_cast<int32_t>(group->SkillBaseTable->List.size());
    row->ID = id;
    row->CasterID = 1;
    row->SkillSlot = slot;
    row->SkillType = slot == 0 ? "DEFAULT" : "NORMAL";
    row->ActiveType = active;
    return row;
  }
  void Build() {
    auto built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }

  // A unit owning itself at a point, facing right unless told, with HP and the given stats.
  CharacterBase* Unit(bool player, engine::ui::Vec2 at = {}, bool facingLeft = false) {
    return UnitOf<CharacterBase>(player, at, facingLeft);
  }
  // The same for a unit class of the test's.
  template <class U>
  U* UnitOf(bool player, engine::ui::Vec2 at = {}, bool facingLeft = false) {
    auto* u = world().create_object("unit")->add_component<U>();
    u->Character = u;
    u->SetFlag(Battle::CharacterFlag::PLAYER, player);
    u->m_vecCenterPosition = at;
    u->transform().set_position({at.x, at.y, 0.0f});  // bones without a skeleton sit at the root
    u->m_fAnimScaleX = facingLeft ? 1.0f : -1.0f;
    auto stat = std::make_shared<Battle::CharacterStat>();
    stat->HP = 1000.0f;
    stat->MP = 100.0f;
    u->AddStat(stat);
    u->CurHP = 1000.0f;
    return u;
  }
  static void GiveStat(CharacterBase* u, Battle::CharacterStat::StatType type, float value) {
    auto stat = std::make_shared<Battle::CharacterStat>();
    *stat->Field(type) = value;
    u->AddStat(stat);
  }

  Shared<TableData::TableGroup> group;
};

}  // namespace skilltest
