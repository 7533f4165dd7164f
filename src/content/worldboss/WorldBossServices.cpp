#include "content/worldboss/WorldBossServices.h"

#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/worldboss/WorldBossManager.h"
#include "net/protocol/AccountRecords.h"

namespace WorldBossServices {

void Install() {
  // The first data's step of the bosses fought; its lucky hero belongs to the attic.
  AccountRequestHooks::WorldBossAttic = [](const ServerProtocol::ResAccountFirst& reply) {
    WorldBossManager::Instance()->SetAttackBossIndex(reply.attackwbossindices);
  };
  AccountRequestHooks::WorldBossMissionReddot = [](const SharedList<int32_t>& list) {
    WorldBossManager::Instance()->SetMissionReddot(list);
  };
  DailyChangeHooks::UpdateCurrentBossData = [] {
    WorldBossManager::Instance()->UpdateCurrentBossData();
  };
}

}  // namespace WorldBossServices
