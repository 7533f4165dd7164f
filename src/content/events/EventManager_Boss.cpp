// The event boss: the player's records, the reward tiers of a damage, the boss row of the running
// boss event, the begin, finish, fast hunt and records requests, the day's reset of the tries and
// the boss event's red dot.

#include <string>
#include <utility>
#include <vector>

#include "content/ContentRequests.h"
#include "content/events/EventManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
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
  // A null result covers both a missing and an empty group, so callers need one test, and a
  // non-null group has at least one entry, though that entry may itself be null.
  return group != nullptr && !group->empty() ? group : nullptr;
}

// Used where the server did answer but the reply lacks what the battle needs, so there is no
// server error code to pass on.
constexpr int32_t kEventBossReplyFault = engine::to_underlying(D::ErrorCode::FAILED);

}  // namespace

// ---- Records ------------------------------------------------------------------------------------

Shared<D::SEventBoss> EventManager::FindEventBoss(int32_t index) const {
  // A missing list reads the same as a list without the boss. The result is the stored record
  // itself, not a copy: the finish and fast hunt replies write their new counts through it.
  if (!m_eventBossList) return nullptr;
  for (const auto& boss : *m_eventBossList) {
    if (boss && boss->index == index) return boss;
  }
  return nullptr;
}

// A boss the player has not fought has no record yet; its page reads no tries and no damage.
int32_t EventManager::GetEventBossTryCount(int32_t index) const {
  const auto boss = FindEventBoss(index);
  return boss ? boss->count : 0;
}

int64_t EventManager::GetEventBosLastDamage(int32_t index) const {
  const auto boss = FindEventBoss(index);
  return boss ? boss->lastdamage : 0;
}

// Two lookups: the base row of the playing event gives a TypeEventID, and that ID finds the boss
// row. Either one missing gives null.
const TableData::TableData_Eventboss* EventManager::FindPlayingEventBossTable() const {
  const RowRef base = FindPlayingEventBossBaseTable();
  return base ? TableManager::Event::Boss::Find(base->TypeEventID) : nullptr;
}

// Only records already in the list get their tries back; no record is created and lastdamage
// stays. A record whose index has no table row keeps its old count.
void EventManager::UpdateDailyChangeEventBoss() {
  if (!m_eventBossList) return;
  for (const auto& boss : *m_eventBossList) {
    if (!boss) continue;
    if (const auto* row = TableManager::Event::Boss::FindIndex(boss->index))
      boss->count = row->EventBossTryCount;
  }
}

// The event leads to the boss row by TypeEventID, but the record is keyed by the row's own index.
// A boss without a record lights no dot, just as one with no tries left.
bool EventManager::CheckReddotEventBoss(const Row& tableDataEvent) const {
  const auto* row = TableManager::Event::Boss::Find(tableDataEvent.TypeEventID);
  if (row == nullptr) return false;
  const auto boss = FindEventBoss(row->index);
  return boss && boss->count != 0;
}

// ---- Reward tiers -------------------------------------------------------------------------------

EventManager::BossTier EventManager::GetEventBossHuntingRewardData(int32_t rewardId,
                                                                   int64_t damage) {
  const auto* group = EventBossTierGroup(rewardId);
  return group != nullptr ? TableData::GetEventBossRewardStep(*group, damage) : nullptr;
}

// Returns the last tier whose step-up damage has been reached. With steps 100, 200 and 300, a
// damage of 150 gives the 100 row, exactly 200 gives the 200 row, and 300 or more leaves the loop.
// The first larger step ends the walk, so the rows must be in rising order.
EventManager::BossTier EventManager::GetEventBossHuntingRewardDataByPrev(int32_t hutingRewardID,
                                                                         int64_t damage) {
  const auto* group = EventBossTierGroup(hutingRewardID);
  if (group == nullptr) return nullptr;
  BossTier reached;
  for (const auto& row : *group) {
    if (!row) continue;
    // Below the first step nothing is reached yet, so the first tier itself is returned: a damage
    // of 50 against a first step of 100 gives the 100 row.
    if (damage < row->EventBossStepUpDamage) return reached ? reached : row;
    reached = row;
  }
  // Past the last step the result is built from the last reached row. If the group held only null
  // entries, reached is empty and the result is null.
  return CreateDummyTable(reached.get());
}

// The base row is looked up once and then kept in m_eventBossTableBase; while none is found, each
// call tries again. An empty optional keeps "no boss" apart from any reward ID.
std::optional<int32_t> EventManager::ShownEventBossRewardID() {
  if (!m_eventBossTableBase) m_eventBossTableBase = FindPlayingEventBossBaseTable();
  if (!m_eventBossTableBase) return std::nullopt;
  const auto* boss = TableManager::Event::Boss::Find(m_eventBossTableBase->TypeEventID);
  if (boss == nullptr) return std::nullopt;
  return boss->EventBossRewardID;
}

const TableData::TableData_Eventbossreward* EventManager::GetEventBossHuntingRewardData(
    int64_t damage) {
  const std::optional<int32_t> rewardId = ShownEventBossRewardID();
  // The member owns the tier whose raw pointer is returned. The next call replaces it, so a caller
  // must not keep the pointer across calls; without a boss the member is cleared too.
  m_BossRewardStep = rewardId ? GetEventBossHuntingRewardData(*rewardId, damage) : nullptr;
  return m_BossRewardStep.get();
}

// Hands the tier out as a shared pointer and leaves m_BossRewardStep alone, so a pointer from the
// other overload stays valid.
EventManager::BossTier EventManager::GetEventBossHuntingRewardDataByPrev(int64_t damage) {
  const std::optional<int32_t> rewardId = ShownEventBossRewardID();
  return rewardId ? GetEventBossHuntingRewardDataByPrev(*rewardId, damage) : nullptr;
}

EventManager::BossTier EventManager::CreateDummyTable(const EventBossTierRow* prev) {
  return prev != nullptr ? TableData::EventBossRewardStepBeyond(*prev) : nullptr;
}

// ---- Requests -----------------------------------------------------------------------------------

void EventManager::Send_BossBegin(std::string heroids,
                                  std::function<void(Shared<Proto::ResEventBegin>)> callback) {
  // The boss is the one m_nCurrentBossIndex names at this moment, so it must be set before the
  // call.
  Net().Send_EventBossBegin(
      true, Proto::ReqEventBegin(Account().UserToken(), m_nCurrentBossIndex, std::move(heroids)),
      [callback = std::move(callback)](Shared<Proto::ResEventBegin> res) {
        // Without the player's heroes there is no battle to start; the error filter says so.
        if (!res->myheroes) {
          engine::log::warning("data fault: an event boss begin reply without its heroes");
          NetworkManager::ToFiliterOutErrorCode(kEventBossReplyFault);
          return;
        }
        Call(callback, res);
      });
}

void EventManager::Send_BossReplay(std::string replayId,
                                   std::function<void(Shared<Proto::ResEventReplay>)> callback) {
  Net().Send_EventBossReplay(
      true, Proto::ReqEventReplay(Account().UserToken(), std::move(replayId)),
      [callback = std::move(callback)](Shared<Proto::ResEventReplay> res) { Call(callback, res); });
}

void EventManager::Send_BossFinish(std::string statistics, std::string playData, int64_t lcp,
                                   std::string hpmps, double bossTotalDamage,
                                   std::function<void(Shared<D::SProperty>)> action,
                                   std::function<void(int32_t)> failed) {
  // Takes a copy of failed because the reply handler below needs it as well. The trailing pack
  // accepts and ignores whatever else the request passes on failure.
  auto onFail = [failed](int32_t code, const auto&...) {
    if (failed) failed(code);
  };
  // Converted before sending, since the reply does not bring the damage back: the handler carries
  // this value and stores it as lastdamage.
  const int64_t damage = engine::trunc_to_int64(bossTotalDamage);
  Net().Send_EventBossFinish(
      true,
      Proto::ReqEventFinish(Account().UserToken(), lcp, std::move(statistics), std::move(playData),
                            std::move(hpmps)),
      [this, damage, action = std::move(action), failed](Shared<Proto::ResEventFinish> res) {
        // A reply without its gain says nothing the battle could show: it applies nothing and
        // comes back to the battle as failed, which opens its own box instead of waiting.
        if (!res->gain) {
          engine::log::warning("data fault: an event boss finish reply without its gain");
          if (failed) failed(kEventBossReplyFault);
          return;
        }
        // The gain is booked before action runs, so the battle's result screen reads balances that
        // already include it.
        Helper_Reward::UpdateReward(res->currency, res->gain);
        MercenaryManager::Instance()->SetSModeCount(res->usemercenary);
        // The index is read when the reply arrives, so it must still name the boss that was
        // fought. lastdamage takes this battle's value even when an earlier one was higher.
        if (const auto boss = FindEventBoss(m_nCurrentBossIndex)) {
          boss->count = res->huntingcount;
          boss->lastdamage = damage;
        }
        Call(action, res->gain);
      },
      onFail);
}

void EventManager::Send_BossMopUp(int32_t index, std::function<void()> callBack) {
  Net().Send_EventBossMopup(
      true, Proto::ReqEventMopUp(Account().UserToken(), index),
      [this, index, callBack = std::move(callBack)](Shared<Proto::ResEventMopUp> res) {
        Helper_Reward::UpdateReward(res->currency, res->gain);
        Helper_Reward::ShowReward(res->gain, nullptr);
        // The index is the captured one, so a change of the current boss meanwhile does not
        // matter. Only the tries change; a fast hunt leaves lastdamage as it was.
        if (const auto boss = FindEventBoss(index)) boss->count = res->huntingcount;
        Call(callBack);
      });
}

void EventManager::Send_BossHistory(
    int32_t bossIndex, std::function<void(SharedList<Shared<D::SGuildBossHistory>>)> callBack) {
  Net().Send_EventBossHistory(
      true, Proto::ReqEventBossHistory(Account().UserToken(), bossIndex),
      [callBack = std::move(callBack)](Shared<Proto::ResEventBossHistory> res) {
        // The list is passed on as it came, so the callback has to handle a null one.
        Call(callBack, res->histories);
      });
}
