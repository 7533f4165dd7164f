// The ranked PvE's begin request.

#include "content/pveranking/PveRankingManager.h"

#include <string>
#include <utility>

#include "content/ContentRequests.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

void PveRankingManager::Send_Begin(std::string heroids,
                                   std::function<void(Shared<Proto::ResPveRankingBegin>)> callback) {
  Net().Send_PveRankingBegin(
      true,
      Proto::ReqPveRankingBegin(Account().UserToken(), m_nCurrentDifficulty, m_nCurrentChallenge,
                                std::move(heroids)),
      [callback = std::move(callback)](Shared<Proto::ResPveRankingBegin> res) { Call(callback, res); });
}
