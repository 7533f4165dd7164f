// The world boss's step row and battle, and its begin request.

#include "content/worldboss/WorldBossManager.h"

#include <string>
#include <utility>

#include "content/ContentRequests.h"
#include "tables/registry/MiniGame.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

const TableData::TableData_Worldbossstep* WorldBossManager::GetWorldBossStepTableData() const {
  return TableManager::WorldBoss::Step::Find(m_nCurrBossStepID);
}

int32_t WorldBossManager::GetBattleID() const {
  const TableData::TableData_Worldbossstep* row = GetWorldBossStepTableData();
  return row ? row->BattleID : 0;
}

void WorldBossManager::Send_BeginBattle(
    std::string heroids, std::function<void(Shared<Proto::ResWorldBossBegin>)> callback) {
  Net().Send_WorldBossBegin(
      true, Proto::ReqWorldBossBegin(Account().UserToken(), m_nOpenBossIndex, std::move(heroids)),
      [callback = std::move(callback)](Shared<Proto::ResWorldBossBegin> res) { Call(callback, res); });
}
