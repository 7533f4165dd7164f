// The ranked PvE's begin request and its tries left.

#include "content/pveranking/PveRankingManager.h"

#include <string>
#include <utility>

#include "content/ContentRequests.h"
#include "content/items/ItemManager.h"
#include "tables/registry/Config.h"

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

int32_t PveRankingManager::GetLeftTryCount() const {
  const int32_t ticketID = TableManager::Config::FindInt("PveRank.TicketID");
  const int32_t tickets = ticketID > 0 ? ItemManager::Instance()->GetItemAmount(ticketID) : 0;
  return tickets + m_nFreeChallengeCount;
}
