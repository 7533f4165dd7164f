// The event boss's begin request.

#include "content/events/EventManager.h"

#include <string>
#include <utility>

#include "content/ContentRequests.h"
#include "tables/registry/Event.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

void EventManager::Send_BossBegin(std::string heroids,
                                  std::function<void(Shared<Proto::ResEventBegin>)> callback) {
  Net().Send_EventBossBegin(
      true, Proto::ReqEventBegin(Account().UserToken(), m_nCurrentBossIndex, std::move(heroids)),
      [callback = std::move(callback)](Shared<Proto::ResEventBegin> res) { Call(callback, res); });
}

void EventManager::Send_BossReplay(std::string replayId,
                                   std::function<void(Shared<Proto::ResEventReplay>)> callback) {
  Net().Send_EventBossReplay(
      true, Proto::ReqEventReplay(Account().UserToken(), std::move(replayId)),
      [callback = std::move(callback)](Shared<Proto::ResEventReplay> res) { Call(callback, res); });
}

const TableData::TableData_Eventbossreward* EventManager::GetEventBossHuntingRewardData(
    int64_t damage) {
  m_BossRewardStep = nullptr;
  namespace Boss = TableManager::Event::Boss;
  if (const TableData::TableData_Eventboss* boss = Boss::FindIndex(m_nCurrentBossIndex)) {
    if (const auto* steps = Boss::Reward::FindMany(boss->EventBossRewardID)) {
      m_BossRewardStep = TableData::GetEventBossRewardStep(*steps, damage);
    }
  }
  return m_BossRewardStep.get();
}
