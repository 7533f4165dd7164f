/*
 * Fills two account hooks with handlers that fetch the StagetowerManager instance when they run:
 * one hands over the login reply's towergoups, the other resets the challenge counts.
 */
#include "content/tower/TowerServices.h"

#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/tower/StagetowerManager.h"
#include "net/protocol/AccountRecords.h"

namespace TowerServices {

void Install() {
  AccountRequestHooks::Tower = [](const ServerProtocol::ResAccountFirst& reply) {
    StagetowerManager::Instance()->SetChallengeCount(reply.towergoups);
  };
  DailyChangeHooks::ResetChallengeCount = [] {
    StagetowerManager::Instance()->ResetChallengeCount();
  };
}

}  // namespace TowerServices
