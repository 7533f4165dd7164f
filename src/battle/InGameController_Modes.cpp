// The controller's start per game mode: Init with the mode's replay and idle flags and the seed,
// then the mode's own settings. Completed by the controller work (world-boss HP hook, guild-boss
// reward hook, cameras off for a hidden simulation, the ranked PvE break check).

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/character/CharacterBase.h"

using Battle::GameModeType;
namespace Constants = Battle::Constants;

namespace {

void GuildWarArea() {
  Constants::BATTLE_AREA_LIMIT_POSX_BATTLE = 2.5f;
  Constants::BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE = 3.0f;
  Constants::BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE = -3.0f;
}

void WorldBossArea() {
  Constants::BATTLE_AREA_LIMIT_POSX_BATTLE = 3.0f;
  Constants::BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE = 0.0f;
  Constants::BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE = -3.0f;
}

// The wider camera of the shown guild war and of the world boss.
void WideCamera(float origin) {
  if (InGameServices* services = InGameServices::Installed; services && services->HasMainCamera()) {
    services->SetMainCameraOrthographicSize(origin * 1.3f);
  }
}

}  // namespace

void InGameController::InitForIdle() {
  Init(false, true, 0);
  IsGameStart = true;
}

void InGameController::InitForDemo() { Init(false, false, 0); }
void InGameController::InitForCampaign(int32_t seed) { Init(false, false, seed); }
void InGameController::InitForTower(int32_t seed) { Init(false, false, seed); }
void InGameController::InitForMaze(int32_t seed) { Init(false, false, seed); }
void InGameController::InitForFriendBattle(int32_t seed) { Init(false, false, seed); }
void InGameController::InitForDungeon(int32_t seed) { Init(false, false, seed); }
void InGameController::InitForCustom(int32_t seed) { Init(false, false, seed); }
void InGameController::InitForPveRanking(int32_t seed) { Init(false, false, seed); }
void InGameController::InitForGuildHunt(int32_t seed) { Init(false, false, seed); }
void InGameController::InitForGuildHuntReplay(int32_t seed) { Init(true, false, seed); }

void InGameController::InitForArenaSimulation(int32_t seed) {
  Init(false, false, seed);
  IsAuto = true;
  IsSimulation = true;
  SetGameSpeed(1.0f);
  GameSpeedMult = 100.0f;
}

void InGameController::InitForArenaResult(int32_t seed) {
  Init(false, false, seed);
  IsAuto = true;
}

void InGameController::InitForArenaReplay(int32_t seed) {
  Init(true, false, seed);
  IsAuto = true;
}

void InGameController::InitForGuildWarSimulation(int32_t seed) {
  Init(false, false, seed);
  IsAuto = true;
  IsGuildWar = true;
  IsSimulation = true;
  SetGameSpeed(1.0f);
  GameSpeedMult = 100.0f;
  GuildWarArea();
}

void InGameController::InitForGuildWarResult(int32_t seed) {
  Init(false, false, seed);
  IsAuto = true;
  IsGuildWar = true;
  WideCamera(CameraSizeOrigin);
  GuildWarArea();
}

void InGameController::InitForGuildWarReplay(int32_t seed) {
  Init(true, false, seed);
  IsAuto = true;
  IsGuildWar = true;
  WideCamera(CameraSizeOrigin);
  GuildWarArea();
}

void InGameController::InitForWorldBoss(int32_t seed) {
  Init(false, false, seed);
  IsWorldBossMode = true;
  IsAuto = true;
  IsFullAuto = true;
  WideCamera(CameraSizeOrigin);
  WorldBossArea();
}

void InGameController::InitForWorldBossReplay(int32_t seed) {
  Init(true, false, seed);
  IsWorldBossMode = true;
  IsAuto = true;
  IsFullAuto = true;
  WideCamera(CameraSizeOrigin);
  WorldBossArea();
}

void InGameController::InitForReplay(int32_t seed) {
  switch (CurrentGameMode()) {
    case GameModeType::ARENA:
    case GameModeType::ARENA_HIGH: InitForArenaReplay(seed); break;
    case GameModeType::GUILD_WAR: InitForGuildWarReplay(seed); break;
    case GameModeType::GUILD_HUNT: InitForGuildHuntReplay(seed); break;
    case GameModeType::WORLDBOSS: InitForWorldBossReplay(seed); break;
    default: Init(true, false, seed); break;
  }
}

void InGameController::SetWorldBoss(CharacterBase* _boss) { WorldBoss = _boss; }

