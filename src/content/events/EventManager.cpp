// The event boss's begin request.

#include "content/events/EventManager.h"

#include <string>
#include <utility>

#include "content/ContentRequests.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

void EventManager::Send_BossBegin(std::string heroids,
                                  std::function<void(Shared<Proto::ResEventBegin>)> callback) {
  Net().Send_EventBossBegin(
      true, Proto::ReqEventBegin(Account().UserToken(), m_nCurrentBossIndex, std::move(heroids)),
      [callback = std::move(callback)](Shared<Proto::ResEventBegin> res) { Call(callback, res); });
}
