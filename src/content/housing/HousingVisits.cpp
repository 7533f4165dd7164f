// The housing manager's visits and likes: another player's house and its floors, the likes given
// and taken within the day's limit, the guest book and the like red dot, and leaving a visit.

#include <algorithm>

#include "content/ContentRequests.h"
#include "content/housing/HousingHooks.h"
#include "content/housing/HousingManager.h"
#include "content/quest/UnlockManager.h"
#include "engine/base/strings.h"
#include "net/protocol/HousingRecords.h"
#include "tables/registry/Housing.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;

namespace {

// The toast of taking a like at the day's limit.
void HousingVisitsLimitToast() {
  if (AccountUi* ui = AccountManager::Ui())
    ui->ShowToastMessage("ERROR_NO_MORE_HUNTING_COUNT", 1.0f, {});
}

}  // namespace

int32_t HousingManager::GetLikeDailyLimit() {
  const std::optional<std::string> value = TableManager::Housing::Find("LikeYouFPMax");
  return value ? engine::parse_int32(engine::trim(*value)).value_or(0) : 0;
}

void HousingManager::Send_Visit(int64_t playerId, int32_t floor,
                                DefineHousing::VISIT_TYPE visitType,
                                std::function<void()> callBack) {
  if (playerId == Account().PlayerID()) return;
  Net().Send_HousingVisit(
      true, Proto::ReqHousingVisit(Account().UserToken(), playerId, floor),
      [this, visitType, callBack = std::move(callBack)](Shared<Proto::ResHousingVisit> res) {
        // The floor changes when the visit is granted, so a refused visit leaves the own house's
        // floor, where the next placements, saves and heroes go.
        m_floor = res->curfloor > 0 ? res->curfloor : 1;
        m_visitData = res;
        m_housingType = DefineHousing::HOUSING_TYPE::VISIT;
        m_visitType = visitType;
        m_visitLikeCount = res->acclikerecv;
        Call(callBack);
      });
}

void HousingManager::Send_Visit(int32_t floor, std::function<void()> callBack) {
  if (!IsVisit()) return;
  const int64_t owner = m_visitData && m_visitData->toplayer ? m_visitData->toplayer->playerid : 0;
  Net().Send_HousingVisit(
      true, Proto::ReqHousingVisit(Account().UserToken(), owner, floor),
      [this, floor, callBack = std::move(callBack)](Shared<Proto::ResHousingVisit> res) {
        // The floor shown is the reply's (the one asked for when it names none), as for the
        // visit's first floor.
        m_floor = res->curfloor > 0 ? res->curfloor : floor;
        m_visitData = res;
        m_housingType = DefineHousing::HOUSING_TYPE::VISIT;
        m_visitLikeCount = res->acclikerecv;
        Call(callBack);
      });
}

void HousingManager::Send_SendPoint(int64_t playerId, std::function<void()> callBack) {
  Net().Send_HousingSendPoint(
      true, Proto::ReqHousingSendPoint(Account().UserToken(), playerId),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingSendPoint> res) {
        ApplyAssets(*res);
        m_todayLikeSend = res->todaylikesend;
        ++m_visitLikeCount;
        Call(callBack);
      });
}

void HousingManager::Send_TakePoint(int64_t friendId, int64_t dayId,
                                    std::function<void()> callBack) {
  if (!IsTakeDailyLike()) {
    HousingVisitsLimitToast();
    return;
  }
  Net().Send_HousingTakePoint(
      true, Proto::ReqHousingTakePoint(Account().UserToken(), friendId, dayId),
      [this, friendId, callBack = std::move(callBack)](Shared<Proto::ResHousingTakePoint> res) {
        m_todayLikeRecv = res->todaylikerecv;
        ApplyAssets(*res);
        bool waiting = false;
        for (const auto& visitor : *m_historyList) {
          if (!visitor) continue;
          if (visitor->playerid == friendId) visitor->recvstate = 2;
          if (visitor->recvstate == 1) waiting = true;
        }
        m_newlike = IsTakeDailyLike() && waiting;
        HousingHooks::Call(HousingHooks::RefreshLikeRedDot);
        Call(callBack);
      });
}

void HousingManager::Send_TakePointAll(std::function<void()> callBack) {
  if (!IsTakeDailyLike()) {
    HousingVisitsLimitToast();
    return;
  }
  Net().Send_HousingAllPoint(
      true, Proto::ReqHousingAllPoint(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingAllPoint> res) {
        // A reply without its list leaves the guest book as it was.
        if (res->visitors) m_historyList = res->visitors;
        // A reply without today's count leaves the one held.
        if (res->todaylikerecv) m_todayLikeRecv = *res->todaylikerecv;
        ApplyAssets(*res);
        m_newlike = false;
        HousingHooks::Call(HousingHooks::RefreshLikeRedDot);
        Call(callBack);
      });
}

void HousingManager::Send_History(std::function<void()> callBack) {
  Net().Send_HousingHistory(
      true, Proto::ReqHousingHistory(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingHistory> res) {
        if (res->visitors) m_historyList = res->visitors;
        Call(callBack);
      });
}

void HousingManager::ExitVisit() {
  m_housingType = DefineHousing::HOUSING_TYPE::NORMAL;
  m_visitData = nullptr;
}

void HousingManager::ExitVisitPopup() {
  HousingHooks::Call(HousingHooks::PlayExitVisitSound);
  const DefineHousing::VISIT_TYPE kind = m_visitType;
  ExitVisit();
  if (kind == DefineHousing::VISIT_TYPE::IN_HOUSE &&
      UnlockManager::Instance()->IsUnlockContent(ContentType::Housing)) {
    HousingHooks::Call(HousingHooks::ReturnToOwnHouse);
  } else {
    HousingHooks::Call(HousingHooks::CloseHousingPopup);
  }
}

bool HousingManager::IsShowLikeReddot() {
  if (!m_newlike) return false;
  if (IsTakeDailyLike()) return true;
  m_newlike = false;
  return false;
}
