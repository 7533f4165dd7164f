// The start of a prepared battle per mode: a replay or a scripted battle at once, local
// simulations from the stored seed, and the begin request of every mode the server opens, whose
// reply carries the seed and the player's units. Also the replay, retry-of-replay and shown-pass
// starts.

#include <memory>
#include <utility>

#include "battle/Helper_Hero.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/setup/SetupAccess.h"
#include "content/arena/ArenaManager.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/tower/StagetowerManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "engine/core/world.h"
#include "tables/registry/Common.h"

using Battle::BattleStateType;
using Battle::GameModeType;
namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;

namespace {

using BattleSetup::Controller;

}  // namespace

void BattleStageManager::SetRandomSeed(int32_t seed) {
  // A seed of 0 means that none was given. The draw starts at 1, so the stored seed can be passed
  // in again without being replaced.
  if (seed == 0) {
    // The general random source, never the battle's generator: 1..2147483646.
    engine::World* world = engine::World::current();
    // Used only when there is no current world. Being static, it continues its sequence from call
    // to call instead of starting again.
    static engine::Random fallback;
    engine::Random& random = world ? world->random() : fallback;
    seed = random.range(1, 2147483647);
  }
  CurrentRandomSeed = seed;
}

// The shared ending of the begin replies: allies first, then the seed, then the mode's init, which
// must find both in place. The enemy list is not touched, so it has to be set before the request
// is sent.
void BattleStageManager::StartWithAllies(const SharedList<Shared<D::SBattleHero>>& heroes,
                                         int32_t seed, void (InGameController::*init)(int32_t)) {
  SetUnitSpawnInfoList(heroes, true);
  SetRandomSeed(seed);
  (Controller().*init)(CurrentRandomSeed);
}

void BattleStageManager::Send_PveRanking(
    std::string heroIDs, std::function<void(Shared<Proto::ResPveRankingBegin>)> callback) {
  PveRankingManager::Instance()->Send_Begin(std::move(heroIDs), std::move(callback));
}

// Decides in a fixed order: a replay first, then a custom or tutorial battle, then the switch by
// game mode. The first two return before the troop is read, so they send no request. The reply
// handlers capture only the manager, not the local hero text, so the manager must still exist when
// a reply arrives.
void BattleStageManager::StartBattleFromBattleScene() {
  // The toast only informs; the start goes on after it. Without a toast hook nothing is shown.
  if (HeroManager::Instance()->HeroCount() < 1 && BattleSetupServices::ShowToast) {
    BattleSetupServices::ShowToast("ui_localize_notequiphero");
  }
  if (IsReplay()) {
    Controller().InitForReplay(CurrentRandomSeed);
    return;
  }
  if (CurrentBattleState == BattleStateType::CUSTOM ||
      CurrentBattleState == BattleStateType::TUTORIAL) {
    Controller().InitForCustom(CurrentRandomSeed);
    return;
  }
  // A troop that cannot be read sends an empty hero-id text; the server answers for it.
  const std::string heroids = GetHeroSelectListToString(CurrentGameMode).value_or("");
  switch (CurrentGameMode) {
    case GameModeType::CAMPAIN: {
      StageManager& stage = *StageManager::Instance();
      // Each difficulty has its own request, but both replies end in the same init. A difficulty
      // other than these two sends nothing.
      if (stage.m_eCurrentDifficult == StageDifficult::Normal) {
        stage.Send_CampaignBegin(heroids, [this](Shared<Proto::ResCampaignBegin> res) {
          StartWithAllies(res->myheroes, res->randomseed, &InGameController::InitForCampaign);
        });
      } else if (stage.m_eCurrentDifficult == StageDifficult::Hard) {
        stage.Send_HardCampaignBegin(heroids, [this](Shared<Proto::ResHardCampaignBegin> res) {
          StartWithAllies(res->myheroes, res->randomseed, &InGameController::InitForCampaign);
        });
      }
      break;
    }
    case GameModeType::DEMO:
    case GameModeType::DPS:
      Controller().InitForDemo();
      break;
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
      StagetowerManager::Instance()->Send_BeginStageTower(
          heroids, [this](Shared<Proto::ResTowerBegin> res) {
            StartWithAllies(res->myheroes, res->randomseed, &InGameController::InitForTower);
          });
      break;
    case GameModeType::ARENA:
    case GameModeType::ARENA_HIGH:
      if (Controller().IsSimulation) {
        Controller().InitForArenaResult(CurrentRandomSeed);
      } else {
        // The arena's seed goes through SetRandomSeed, so a 0 is replaced and the value used is
        // the stored one.
        SetRandomSeed(ArenaManager::Instance()->nRandomSeed);
        Controller().InitForArenaSimulation(CurrentRandomSeed);
      }
      break;
    case GameModeType::MAZE:
      MazeManager::Instance()->Send_BeginBattle(heroids, [this](Shared<Proto::ResMazeBegin> res) {
        // The reply brings both sides, so StartWithAllies does not fit. Both lists must be stored
        // before InitForMaze runs. The enemies go through the maze builder, which gives them the
        // current maze row's bonuses.
        SetUnitSpawnInfoList(res->myheroes, true);
        SetUnitSpawnInfoListForMaze(res->vsheroes, false);
        SetRandomSeed(res->randomseed);
        Controller().InitForMaze(CurrentRandomSeed);
      });
      break;
    case GameModeType::FRIEND_BATTLE:
      // No request is sent here; the battle runs on the lists and the seed stored earlier.
      Controller().InitForFriendBattle(CurrentRandomSeed);
      break;
    case GameModeType::GUILD_WAR:
      if (Controller().IsSimulation) {
        Controller().InitForGuildWarSimulation(CurrentRandomSeed);
      } else {
        Controller().InitForGuildWarResult(CurrentRandomSeed);
      }
      break;
    case GameModeType::GUILD_HUNT:
      // An event boss and a guild boss differ only in who receives the request; both replies lead
      // to InitForGuildHunt.
      if (IsEventBoss1st()) {
        EventManager::Instance()->Send_BossBegin(heroids, [this](Shared<Proto::ResEventBegin> res) {
          StartWithAllies(res->myheroes, res->randomseed, &InGameController::InitForGuildHunt);
        });
      } else {
        GuildManager::Instance()->Send_BossBegin(heroids, [this](Shared<Proto::ResGuildBegin> res) {
          StartWithAllies(res->myheroes, res->randomseed, &InGameController::InitForGuildHunt);
        });
      }
      break;
    case GameModeType::DUNGEON:
      DungeonManager::Instance()->Send_BattleBegin(
          heroids, [this](Shared<Proto::ResDungeonBegin> res) {
            SetUnitSpawnInfoList(res->myheroes, true);
            // The enemies have to be stored before the stage row is applied, because the row is
            // written into this list. In the reverse order the reply's enemies would replace the
            // result.
            SetUnitSpawnInfoList(res->vsheroes, false);
            // On the boss battle tile the group's stage goes over the enemies, without rebuilding
            // them.
            const int32_t stageBattle = DungeonManager::Instance()->GetStageBattleID();
            // An ID of 0 or below means there is no stage to apply. An ID without a row leaves the
            // enemies as the reply gave them.
            if (stageBattle > 0) {
              if (const auto* row = TableManager::GetStageBattle(stageBattle))
                ApplyStageRowToEnemies(*row);
            }
            SetRandomSeed(res->randomseed);
            Controller().InitForDungeon(CurrentRandomSeed);
          });
      break;
    case GameModeType::WORLDBOSS:
      // This branch starts at once from the stored lists and seed, without asking the server.
      if (Controller().WorldCheatBattle) {
        Controller().InitForWorldBoss(CurrentRandomSeed);
      } else {
        WorldBossManager::Instance()->Send_BeginBattle(
            heroids, [this](Shared<Proto::ResWorldBossBegin> res) {
              // The ten-slot builder is needed here: StartWithAllies places into five slots and
              // would drop heroes at slots 5 to 9.
              SetUnitSpawnInfoList_WorldBoss(res->myheroes, true);
              SetRandomSeed(res->randomseed);
              // The stored seed, as every other mode: a reply seed of 0 replaced here is the seed
              // the replay of this battle uses too.
              Controller().InitForWorldBoss(CurrentRandomSeed);
            });
      }
      break;
    case GameModeType::PVE_RANKING:
      Send_PveRanking(heroids, [this](Shared<Proto::ResPveRankingBegin> res) {
        SetRandomSeed(res->randomseed);
        // Ten slots again, so this mode also stores its allies itself instead of using
        // StartWithAllies.
        SetUnitSpawnInfoList_ForPveRanking(res->myheroes, true);
        Controller().InitForPveRanking(CurrentRandomSeed);
      });
      break;
    // Modes without a case, such as IDLE, start nothing here.
    default:
      break;
  }
}

// ---- Replays and shown passes
// ----------------------------------------------------------------------

void BattleStageManager::StartReplay(GameModeType mode, int32_t stageID, int32_t seed,
                                     std::optional<std::string> replayText,
                                     const SharedList<Shared<D::SBattleHero>>& allies,
                                     const SharedList<Shared<D::SBattleHero>>& enemies) {
  // Mode and stage are set before the lists, because storing the allies may already apply the
  // stage's MP values to them.
  CurrentGameMode = mode;
  CurrentStageData = TableManager::GetStageBattle(stageID);
  // A recorded seed of 0 is replaced by a drawn one, so only another value reproduces the same
  // random sequence.
  SetRandomSeed(seed);
  SetUnitSpawnInfoList(allies, true);
  if (CheckUseStageData(mode)) {
    // In modes that use stage data the enemies are rebuilt from the table and the enemies passed
    // in are ignored.
    SetEnemyUnitSpawnInfoListWithStageData(mode, true);
    // Repeated after the stage step, since for IDLE that step may change the current stage. The
    // allies then end with the MP of the stage actually used.
    UpdateAllyUnitSpawnDataWithStageData();
  } else {
    SetUnitSpawnInfoList(enemies, false);
  }
  CurrentStageReplayData = replayText.value_or("");
  // The powers are computed from the stored lists, so this has to come after both sides are set.
  const int64_t ally =
      Helper_Hero::GetTotalPowerBattleHeroList(CurrentSpawnInfo_Ally, CurrentStatBonus_My);
  const int64_t enemy = Helper_Hero::GetTotalPowerBattleHeroList(
      CurrentSpawnInfo_Enemy, IsPlayerVersusPlayer(mode) ? CurrentStatBonus_VS : nullptr);
  SetTotalPower(ally, enemy);
  // The state is set before the scene change because StartBattleFromBattleScene branches on it.
  CurrentBattleState = BattleStateType::REPLAY_SELECT;
  SceneChange(mode, false);
}

void BattleStageManager::StartReplayArena(GameModeType mode, int32_t seed,
                                          const SharedList<Shared<D::SBattleHero>>& allies,
                                          const SharedList<Shared<D::SBattleHero>>& enemies) {
  // Passes stage 0 and no replay text, which clears the text stored earlier. The mode still
  // decides whether the given enemies are used.
  StartReplay(mode, 0, seed, std::nullopt, allies, enemies);
}

// Sets only the state; mode, lists and seed stay as the last battle left them, and that is what is
// replayed. Changing them beforehand changes the replay.
void BattleStageManager::StartReplayCurrentStage() {
  CurrentBattleState = BattleStateType::REPLAY_CURRENT;
  SceneChange(CurrentGameMode, true);
}

void BattleStageManager::StartArenaResult() {
  CurrentBattleState = BattleStateType::NORMAL_NO_TROOP;
  SceneChange(CurrentGameMode, true);
}

// Stage and replay text are cleared so that nothing from an earlier replay remains. Unit lists and
// seed are not set here, so they must be stored before this call.
void BattleStageManager::StartReplayGuildWar() {
  CurrentStageData = nullptr;
  CurrentStageReplayData.clear();
  CurrentGameMode = GameModeType::GUILD_WAR;
  CurrentBattleState = BattleStateType::REPLAY_SELECT;
  SceneChange(GameModeType::GUILD_WAR, false);
}

// Keeps mode, lists and seed as they are, so the guild war's data must already be stored.
void BattleStageManager::StartGuildWarResult() {
  CurrentBattleState = BattleStateType::NORMAL_NO_TROOP;
  SceneChange(CurrentGameMode, true);
}
