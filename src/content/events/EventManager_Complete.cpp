// The completion event's hand-ins and the roulette: the free spins of the day, whether the lobby
// shows the roulette's own button, and the spin.

#include <algorithm>
#include <string>
#include <utility>

#include "content/ContentRequests.h"
#include "content/events/EventManager.h"
#include "tables/registry/Config.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets
using DefineEvent::EVENT_TYPE;

namespace {

// The stored target of that index, or none.
Shared<D::SManufacture> EventCompleteTarget(const SharedList<Shared<D::SManufacture>>& status,
                                            int32_t index) {
  if (!status) return nullptr;
  const auto found = std::find_if(status->begin(), status->end(), [index](const auto& entry) {
    return entry && entry->index == index;
  });
  return found == status->end() ? nullptr : *found;
}

}  // namespace

// ---- Completion event ---------------------------------------------------------------------------

void EventManager::Send_CompleteInsert(int32_t index, int32_t amount,
                                       std::function<void()> callBack) {
  Net().Send_ManufactureInsert(
      true, Proto::ReqManufactureInsert(Account().UserToken(), index, amount),
      [this, callBack = std::move(callBack)](Shared<Proto::ResManufactureInsert> res) {
        // A hand-in before any enter reply has no state to patch: the reply's percentage and
        // targets become the state, so the page that sent it still shows the new progress.
        if (!m_completePacketData)
          m_completePacketData = std::make_shared<Proto::ResManufactureEnter>();
        Proto::ResManufactureEnter& state = *m_completePacketData;
        if (res->status) {
          for (const auto& returned : *res->status) {
            if (!returned) continue;
            if (const Shared<D::SManufacture> stored =
                    EventCompleteTarget(state.status, returned->index)) {
              stored->pushcnt = returned->pushcnt;
              continue;
            }
            // A target the stored state lacks is added, so its count is not lost until the next
            // enter reply.
            if (!state.status) state.status = MakeSharedList<Shared<D::SManufacture>>();
            auto added = std::make_shared<D::SManufacture>();
            added->index = returned->index;
            added->pushcnt = returned->pushcnt;
            state.status->push_back(std::move(added));
          }
        }
        state.percent = res->percent;
        ApplyAssets(*res);
        Call(callBack);
      });
}

int32_t EventManager::GetEventCompletePushcount(
    const TableData::TableData_Eventcomplete* table) const {
  if (!table || !m_completePacketData) return 0;
  const Shared<D::SManufacture> entry =
      EventCompleteTarget(m_completePacketData->status, table->index);
  return entry ? entry->pushcnt : 0;
}

int32_t EventManager::GetEventCompleteCount(const TableData::TableData_Eventcomplete* table) {
  return table ? table->CompleteCount : 0;
}

// ---- Roulette -----------------------------------------------------------------------------------

int32_t EventManager::GetRouletteFreeCount() const {
  return TableManager::Config::FindInt("RouletteDailyFree") - m_rouletteFreeCount;
}

bool EventManager::IsShowRouletteMainBanner() const {
  return std::any_of(m_eventDataList.begin(), m_eventDataList.end(), [](const RowRef& row) {
    return row && !row->EventListShow && TableData::GetEventType(*row) == EVENT_TYPE::ROULETTE;
  });
}

void EventManager::Send_Roulette(int32_t eventId, int32_t priceId,
                                 std::function<void(Shared<D::SProperty>)> callBack) {
  Net().Send_Roulette(true, Proto::ReqEventRoulette(Account().UserToken(), eventId, priceId),
                      [this, callBack = std::move(callBack)](Shared<Proto::ResEventRoulette> res) {
                        Helper_Reward::UpdateReward(res->currency, res->gain);
                        Account().UpdateVipPoint(res->vippoint);
                        m_rouletteFreeCount = res->evrolettefree;
                        Call(Hooks().refreshRouletteRedDot);
                        Call(callBack, res->gain);
                      });
}
