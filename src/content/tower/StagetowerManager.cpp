// The tower's begin request and what its reply changes of the player's state before the battle
// set-up gets it.

#include "content/tower/StagetowerManager.h"

#include <string>
#include <utility>

#include "account/AccountEnvironment.h"
#include "content/ContentRequests.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

void StagetowerManager::Send_BeginStageTower(
    std::string heroids, std::function<void(Shared<Proto::ResTowerBegin>)> callback) {
  const int32_t faction = m_factionType;
  Net().Send_BeginTower(
      true, Proto::ReqTowerBegin(Account().UserToken(), std::move(heroids), faction),
      [faction, callback = std::move(callback)](Shared<Proto::ResTowerBegin> res) {
        ApplyAssets(*res);
        Account().UpdateTowerFloor(faction, res->towerfloor);
        // Only the general tower's start is an analytics event.
        if (faction == 0) AccountEnvironment::Call(AccountEnvironment::LogTowerFloor, res->towerfloor, true);
        Call(callback, res);
      });
}
