/*
 * Turns the fields set on the component into a single replay request and, once the reply arrives,
 * hands the recorded battle to BattleStageManager. The map point name is resolved to a stage id
 * before sending, and the reply handlers hold that id and the mode by value, so changing the
 * fields later does not affect a replay already requested. Stat bonuses are set before the stage
 * manager's StartReplay is called. Campaign and tower share one way of starting the battle, while
 * arena and guild boss fill the stage manager in their own handlers.
 */
#include "screens/devtools/ReplayCheatManager.h"

#include <optional>
#include <utility>

#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "content/tower/StagetowerManager.h"
#include "core/Debug.h"
#include "engine/base/strings.h"
#include "net/NetworkManager.h"
#include "net/protocol/ArenaRecords.h"
#include "net/protocol/CampaignRecords.h"
#include "net/protocol/GuildRecords.h"
#include "net/protocol/TowerRecords.h"
#include "tables/registry/Common.h"
#include "tables/rows/StageTables.h"

namespace {

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using Battle::GameModeType;

// Gives the Index of the stage row with this map point name, or nullopt when there is none. The
// caller decides what a miss means: the campaign case stops, the tower and guild cases go on with
// stage id 0.
std::optional<int32_t> StageOf(const std::string& mappointName) {
  const TableData::TableData_Stage* row = TableManager::FindStageToMappointName(mappointName);
  if (!row) return std::nullopt;
  return row->Index;
}

// The campaign's and the tower's replay: the player's bonus and heroes from the left side.
void StartStageReplay(GameModeType mode, int32_t stageID, const Shared<D::SGameReplay>& replay) {
  // A reply that carries no record leaves the stage manager untouched.
  if (!replay) return;
  BattleStageManager* stage = BattleStageManager::Instance();
  const Shared<D::SBattleSide>& left = replay->left;
  // A record may lack its left side; null then goes in for both the bonus and the heroes, and the
  // replay still starts.
  stage->SetCurrentStatBonus_My(left ? left->bonus : nullptr);
  stage->StartReplay(mode, stageID, replay->randomseed, replay->playdata,
                     left ? left->heroes : nullptr, nullptr);
}

}  // namespace

void ReplayCheatManager::StartReplay() {
  NetworkManager* net = NetworkManager::Instance();
  const GameModeType mode = GameMode;
  switch (mode) {
    case GameModeType::CAMPAIN: {
      const std::optional<int32_t> stageID = StageOf(MappointName);
      if (!stageID) {
        Debug::LogWarning("replay: no campaign stage named " + MappointName);
        return;
      }
      net->Send_CamapignReplay(
          true,
          Proto::ReqCampaignReplay(AccountManager::Instance()->UserToken(), MappointName, PlayerID),
          [mode, id = *stageID](Shared<Proto::ResCampaignReplay> res) {
            StartStageReplay(mode, id, res->replay);
          });
      break;
    }
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION: {
      // The same text serves twice: as the floor number sent to the server and as the map point
      // name of the local stage. With "12" the request asks for floor 12 and the lookup searches
      // for a stage named "12".
      const std::optional<int32_t> floor = engine::parse_int32(MappointName);
      if (!floor) {
        Debug::LogWarning("replay: the tower floor is no number: " + MappointName);
        return;
      }
      const int32_t stageID = StageOf(MappointName).value_or(0);
      net->Send_TowerReplay(
          true,
          Proto::ReqTowerReplay(AccountManager::Instance()->UserToken(), *floor, PlayerID,
                                StagetowerManager::Instance()->m_factionType),
          [mode, stageID](Shared<Proto::ResTowerReplay> res) {
            StartStageReplay(mode, stageID, res->replay);
          });
      break;
    }
    case GameModeType::ARENA:
    case GameModeType::ARENA_HIGH:
      net->Send_ReplayArena(
          true, Proto::ReqArenaReplay(AccountManager::Instance()->UserToken(), ReplayID),
          [mode](Shared<Proto::ResArenaReplay> res) {
            const Shared<D::SArenaReplay>& replay = res->replay;
            if (!replay) return;
            BattleStageManager* stage = BattleStageManager::Instance();
            stage->SetCurrentStatBonus_My(replay->left ? replay->left->bonus : nullptr);
            stage->SetCurrentStatBonus_VS(replay->right ? replay->right->bonus : nullptr);
            // Stage id 0 and no play data: the arena replay is started from its seed and the
            // heroes of both sides.
            stage->StartReplay(mode, 0, replay->randomseed, std::nullopt,
                               replay->left ? replay->left->heroes : nullptr,
                               replay->right ? replay->right->heroes : nullptr);
          });
      break;
    case GameModeType::GUILD_HUNT: {
      const int32_t stageID = StageOf(MappointName).value_or(0);
      GuildManager::Instance()->Send_BossReplay(ReplayID, [mode, stageID](
                                                              Shared<Proto::ResGuildReplay> res) {
        // The conditional makes a temporary that the const reference keeps alive to the end of the
        // handler.
        const Shared<D::SGuildBossReplay>& replay = res ? res->replay : nullptr;
        if (!replay) return;
        BattleStageManager* stage = BattleStageManager::Instance();
        stage->SetRandomSeed(replay->randomseed);
        stage->SetCurrentStageReplayData(replay->playdata);
        stage->SetCurrentStatBonus_My(replay->left ? replay->left->bonus : nullptr);
        stage->SetAllyNickname(std::string());
        // Seed and play data are read back from the stage manager, so the two setters above have
        // to run first.
        stage->StartReplay(mode, stageID, stage->CurrentRandomSeed, stage->CurrentStageReplayData,
                           replay->left ? replay->left->heroes : nullptr, nullptr);
      });
      break;
    }
    default:
      break;
  }
}
