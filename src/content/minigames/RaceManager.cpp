#include "content/minigames/RaceManager.h"

#include <utility>

#include "content/ContentRequests.h"

void RaceManager::Send_Ranking(
    std::function<void(Shared<ServerProtocol::ResRaceRanking>)> callback) {
  using namespace ContentRequests;  // Net, Account, Call
  Net().Send_RaceRanking(true, ServerProtocol::ReqRaceRanking(Account().UserToken()),
                         [this, callback = std::move(callback)](
                             Shared<ServerProtocol::ResRaceRanking> res) {
                           m_rankData = res;
                           Call(callback, res);
                         });
}
