// The event boss: the player's records, the reward tiers of a damage and the finish of a battle.

#include <string>
#include <utility>
#include <vector>

#include "content/ContentRequests.h"
#include "content/events/EventManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "engine/base/numeric.h"
#include "tables/registry/Event.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call

namespace {

using EventBossTierRow = TableData::TableData_Eventbossreward;

// The tiers of a reward group in rising damage; none without rows.
const std::vector<Shared<const EventBossTierRow>>* EventBossTierGroup(int32_t rewardId) {
  const auto* group = TableManager::Event::Boss::Reward::FindMany(rewardId);
  return group != nullptr && !group->empty() ? group : nullptr;
}

}  // namespace

Shared<D::SEventBoss> EventManager::FindEventBoss(int32_t index) const {
  if (!m_eventBossList) return nullptr;
  for (const auto& boss : *m_eventBossList) {
    if (boss && boss->index == index) return boss;
  }
  return nullptr;
}

EventManager::BossTier EventManager::GetEventBossHuntingRewardData(int32_t rewardId,
                                                                   int64_t damage) {
  const auto* group = EventBossTierGroup(rewardId);
  return group != nullptr ? TableData::GetEventBossRewardStep(*group, damage) : nullptr;
}

EventManager::BossTier EventManager::GetEventBossHuntingRewardDataByPrev(int32_t hutingRewardID,
                                                                         int64_t damage) {
  const auto* group = EventBossTierGroup(hutingRewardID);
  if (group == nullptr) return nullptr;
  BossTier reached;
  for (const auto& row : *group) {
    if (!row) continue;
    if (damage < row->EventBossStepUpDamage) return reached ? reached : row;
    reached = row;
  }
  return CreateDummyTable(reached.get());
}

EventManager::BossTier EventManager::GetEventBossHuntingRewardDataByPrev(int64_t damage) const {
  const TableData::TableData_Eventboss* boss =
      TableManager::Event::Boss::FindIndex(m_nCurrentBossIndex);
  return boss != nullptr ? GetEventBossHuntingRewardDataByPrev(boss->EventBossRewardID, damage)
                         : nullptr;
}

EventManager::BossTier EventManager::CreateDummyTable(const EventBossTierRow* prev) {
  return prev != nullptr ? TableData::EventBossRewardStepBeyond(*prev) : nullptr;
}

void EventManager::Send_BossFinish(std::string statistics, std::string playData, int64_t lcp,
                                   std::string hpmps, double bossTotalDamage,
                                   std::function<void(Shared<D::SProperty>)> action,
                                   std::function<void(int32_t)> failed) {
  auto onFail = [failed = std::move(failed)](int32_t code, const auto&...) {
    if (failed) failed(code);
  };
  const int64_t damage = engine::trunc_to_int64(bossTotalDamage);
  Net().Send_EventBossFinish(
      true,
      Proto::ReqEventFinish(Account().UserToken(), lcp, std::move(statistics), std::move(playData),
                            std::move(hpmps)),
      [this, damage, action = std::move(action)](Shared<Proto::ResEventFinish> res) {
        Helper_Reward::UpdateReward(res->currency, res->gain);
        MercenaryManager::Instance()->SetSModeCount(res->usemercenary);
        if (const auto boss = FindEventBoss(m_nCurrentBossIndex)) {
          boss->count = res->huntingcount;
          boss->lastdamage = damage;
        }
        Call(action, res->gain);
      },
      onFail);
}
