/*
 * Counts the heroes' rest times down against the server clock and keeps the last ranking reply.
 * SetRestTimes and RenewTimers share m_lastRenew: each call moves it to the present, so a span of
 * time is subtracted once however often the timers are renewed.
 */
#include "content/minigames/RunGameManager.h"

#include <utility>

#include "content/ContentRequests.h"
#include "core/TimeManager.h"

void RunGameManager::SetRestTimes(std::vector<RunHeroSpanTime> rests) {
  liRunHeroSpanTime = std::move(rests);
  m_lastRenew = TimeManager::Instance()->GetServerNow();
}

void RunGameManager::RenewTimers() {
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  // Without an earlier call there is nothing to count from, so the first renewal takes off 0.
  const double elapsed = m_lastRenew ? (now - *m_lastRenew).total_seconds() : 0.0;
  m_lastRenew = now;
  for (RunHeroSpanTime& rest : liRunHeroSpanTime) rest.remainCooltime -= elapsed;
  OnRenewTimers.raise(liRunHeroSpanTime);
}

void RunGameManager::Send_Ranking(
    std::function<void(Shared<ServerProtocol::ResRunGameRanking>)> callback) {
  using namespace ContentRequests;  // Net, Account, Call
  Net().Send_RunGameRanking(true, ServerProtocol::ReqRunGameRanking(Account().UserToken()),
                            [this, callback = std::move(callback)](
                                Shared<ServerProtocol::ResRunGameRanking> res) {
                              m_rankData = res;
                              Call(callback, res);
                            });
}
