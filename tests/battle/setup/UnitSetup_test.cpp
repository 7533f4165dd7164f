// What a battle unit and the controller take from the set-up: the side's stat bonus by mode, the
// world boss's registration, the statistics slot of a placed unit and the idle battle's enemies.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "tables/registry/Common.h"

namespace setuptest {
namespace {

class UnitSetup : public SetupTest {
 protected:
  // Level 30 and grade 1 are the third and fourth arguments, and the statistics test below expects
  // these same numbers. The world owns the object; the pointer is only borrowed.
  CharacterBase* Spawn(int32_t unit, bool player, bool idle = false) {
    CharacterBase* u = world().create_object("Unit")->add_component<CharacterBase>();
    EXPECT_TRUE(u->Init(unit, 0, 30, 1, 0, -1, player, idle, false, false));
    return u;
  }
  static Shared<D::SStatBonus> Bonus(int32_t training) {
    auto bonus = std::make_shared<D::SStatBonus>();
    bonus->traininglv = training;
    return bonus;
  }
};

// Each source has its own training level: 4 and 6 for the sides, 8 and 9 for the guild war, 3 for
// the account. The number a unit ends up with names its source, and 0 means that it got none.
TEST_F(UnitSetup, AUnitTakesItsSidesStatBonusByMode) {
  Stage().SetCurrentStatBonus_My(Bonus(4));
  Stage().SetCurrentStatBonus_VS(Bonus(6));
  // Each map knows a single unit. Unit 103 is in neither, so in a guild war it must fall back to
  // an empty bonus.
  Stage().CurrentGuildWarBonusStatDic_Ally = {{101, Bonus(8)}};
  Stage().CurrentGuildWarBonusStatDic_Enemy = {{102, Bonus(9)}};
  struct Case {
    GameModeType mode;
    int32_t unit;
    bool player, idle;
    int32_t training;
  };
  // The campaign enemy expects 0 although a bonus of 6 is stored for its side, and the idle player
  // unit expects the account's 3, not the stored 4.
  const Case cases[] = {
      {GameModeType::ARENA, 101, true, false, 4},
      {GameModeType::ARENA, 101, false, false, 6},
      {GameModeType::CAMPAIN, 101, false, false, 0},
      {GameModeType::CAMPAIN, 101, true, false, 4},
      {GameModeType::GUILD_WAR, 101, true, false, 8},
      {GameModeType::GUILD_WAR, 102, false, false, 9},
      {GameModeType::GUILD_WAR, 103, false, false, 0},
      {GameModeType::IDLE, 101, true, true, 3},
      {GameModeType::IDLE, 201, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.mode) + " " + std::to_string(c.unit));
    // The mode must be set before Spawn, because the unit picks its bonus while it is initialised.
    Stage().CurrentGameMode = c.mode;
    EXPECT_EQ(Spawn(c.unit, c.player, c.idle)->CurStatBonus.traininglv, c.training);
  }
}

TEST_F(UnitSetup, TheWorldBossRegistersItselfAndAPlacedUnitFillsItsStatisticsSlot) {
  Stage().CurrentGameMode = GameModeType::CAMPAIN;
  Controller().Init(false, false, 3);
  CharacterBase* plain = Spawn(201, false);
  EXPECT_FALSE(plain->IsWorldBoss);
  CharacterBase* boss = world().create_object("Boss")->add_component<CharacterBase>();
  // The hit position is added before Init, which is where the registration takes place. The plain
  // unit has neither a hit position nor the type BOSS.
  boss->BossHitPositions.push_back(&world().create_object("hit")->transform());
  ASSERT_TRUE(boss->Init(203, 0, 30, 1, 0, -1, false, false, false, false));
  EXPECT_TRUE(boss->IsWorldBoss);
  EXPECT_EQ(Controller().WorldBoss.get(), boss);

  // The position is also the index into the controller's statistics list, so unit 201's data must
  // appear in entry 6.
  plain->SetPositionIndex(6);
  EXPECT_EQ(plain->PositionNumber, 6);
  const Battle::BattleGraphValue& slot = *Controller().m_lisGraphValue[6];
  EXPECT_EQ(std::tuple(slot.unitID, slot.factionID, slot.level, slot.grade, slot.skinName),
            std::tuple(201, 4, 30, 1, std::string("skel_201")));
  plain->SetPositionIndex(99);  // outside the slots: only the unit's number changes
  EXPECT_EQ(plain->PositionNumber, 99);
}

TEST_F(UnitSetup, TheIdleBattleTakesTheCurrentStagesEnemiesWithoutEmptySlots) {
  // The idle battle follows the normal progress: chapter 1, stage 1 is the stage row of battle 1.
  AccountManager::Instance()->UpdateCampaign(0, "1-1");
  // Without the right stage the enemy list below would fail for an unclear reason, so the test
  // stops here.
  ASSERT_EQ(StageManager::Instance()->GetCurrentNormalStageIndex(), 1);
  Stage().InitializeCurrentSettingsForIdle();
  Controller().InitForIdle();
  std::vector<int32_t> ids;
  for (const auto& e : Controller().tmp_lisUnitIdleEnemy) ids.push_back(e->unitID);
  // The row's slots hold 201, 202, 0, 0, 203; the two zeros are skipped and the order is kept.
  EXPECT_EQ(ids, (std::vector<int32_t>{201, 202, 203}));
  EXPECT_EQ(Stage().CurrentStageData, TableManager::GetStageBattle(1001));
  EXPECT_TRUE(Controller().IsGameStart);

  // Without a current stage row the idle battle has no enemies.
  AccountManager::Instance()->UpdateCampaign(0, "99-99");
  // No stage row has chapter 99 and stage 99. InitForIdle is called again on the same controller,
  // so it must look up the stage anew and clear the three enemies of the first run.
  Controller().InitForIdle();
  EXPECT_TRUE(Controller().tmp_lisUnitIdleEnemy.empty());
}

}  // namespace
}  // namespace setuptest

namespace setuptest {
namespace {

// Runs the starts one after another on the same controller, so each must also reset what the one
// before it left. The guild hunt replay, for example, follows a world boss replay and must drop
// its flag and its area of 3.0.
TEST_F(UnitSetup, EachModeStartSetsItsFlagsAreaAndCamera) {
  namespace C = ::Battle::Constants;
  using Init = void (InGameController::*)(int32_t);
  struct Case {
    const char* name;
    GameModeType mode;
    Init init;
    bool replay, simulation, guildWar, worldBoss;
    float areaX;
    float camera;  // the main camera's last size (origin 4)
  };
  // InitForReplay appears four times with different results, because it takes the guild-war and
  // world-boss flags from the stage's mode. The larger camera is 4.0 * 1.3 = 5.2; the guild-war
  // simulation has the wide area but keeps 4.0.
  const Case cases[] = {
      {"campaign", GameModeType::CAMPAIN, &InGameController::InitForCampaign, false, false, false,
       false, 2.0f, 4.0f},
      {"arena simulation", GameModeType::ARENA, &InGameController::InitForArenaSimulation, false,
       true, false, false, 2.0f, 4.0f},
      {"arena replay", GameModeType::ARENA, &InGameController::InitForReplay, true, false, false,
       false, 2.0f, 4.0f},
      {"guild-war simulation", GameModeType::GUILD_WAR,
       &InGameController::InitForGuildWarSimulation, false, true, true, false, 2.5f, 4.0f},
      {"guild-war result", GameModeType::GUILD_WAR, &InGameController::InitForGuildWarResult, false,
       false, true, false, 2.5f, 5.2f},
      {"guild-war replay", GameModeType::GUILD_WAR, &InGameController::InitForReplay, true, false,
       true, false, 2.5f, 5.2f},
      {"world boss", GameModeType::WORLDBOSS, &InGameController::InitForWorldBoss, false, false,
       false, true, 3.0f, 5.2f},
      {"world boss replay", GameModeType::WORLDBOSS, &InGameController::InitForReplay, true, false,
       false, true, 3.0f, 5.2f},
      {"guild hunt replay", GameModeType::GUILD_HUNT, &InGameController::InitForReplay, true, false,
       false, false, 2.0f, 4.0f},
  };
  services.hasMainCamera = true;
  // The size every case starts from. Several cases in a row expect 5.2, so the enlargement must
  // not be applied on top of an earlier one.
  services.orthographicSize = 4.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the start is called, since a replay chooses its flags by this mode.
    Stage().CurrentGameMode = c.mode;
    (Controller().*c.init)(17);
    InGameController& k = Controller();
    EXPECT_EQ(std::tuple(k.IsReplay, k.IsSimulation, k.IsGuildWar, k.IsWorldBossMode),
              std::tuple(c.replay, c.simulation, c.guildWar, c.worldBoss));
    EXPECT_EQ(InGameController::m_nRandomSeed, 17);
    EXPECT_FLOAT_EQ(C::BATTLE_AREA_LIMIT_POSX_BATTLE, c.areaX);
    EXPECT_FLOAT_EQ(services.sizesSet.back(), c.camera);
  }
}

}  // namespace
}  // namespace setuptest
