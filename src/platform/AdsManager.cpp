/*
 * Keeps the day's collected ad rewards as a plain list and answers questions about it by searching
 * that list. A server reply replaces the list, AddPickupReward appends to it and the daily reset
 * clears it; the first two then tell the listeners and the red dot through RaiseUpdate.
 */
#include "platform/AdsManager.h"

#include <algorithm>
#include <utility>

#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "net/NetworkManager.h"
#include "net/protocol/ADRecords.h"

namespace {

using AdsRewardType = TableManager::Ads::AdsRewardType;

struct ServerText {
  std::string_view text;
  AdsRewardType type;
};
// Serves both as the translation of server texts and as the set of types that
// IsNotCompleteAdsReward checks, so a new row changes both.
constexpr ServerText kServerTexts[] = {
    {"1", AdsRewardType::ADReward1},         {"2", AdsRewardType::ADReward2},
    {"3", AdsRewardType::ADReward3},         {"4", AdsRewardType::ADReward4},
    {"Final", AdsRewardType::ADRewardFinal},
};

}  // namespace

void AdsManager::RaiseUpdate() {
  onRewardUpdateEvent.raise();
  if (RefreshAdsRedDot) RefreshAdsRedDot();
}

// {"2", "x", "Final"} leaves ADReward2 and ADRewardFinal. An empty list empties the record and
// still raises the update, and a repeated text is stored twice, which the membership queries do
// not notice.
void AdsManager::SetPickupRewards(const SharedList<std::string>& data) {
  if (!data) return;
  m_liPickupRewards.clear();
  for (const std::string& text : *data) {
    for (const ServerText& t : kServerTexts) {
      if (t.text == text) {
        m_liPickupRewards.push_back(t.type);
        break;
      }
    }
  }
  RaiseUpdate();
}

void AdsManager::AddPickupReward(AdsRewardType _eType) {
  if (!IsAlreadyGetReward(_eType)) m_liPickupRewards.push_back(_eType);
  RaiseUpdate();
}

bool AdsManager::IsAlreadyGetReward(AdsRewardType _eType) const {
  return std::find(m_liPickupRewards.begin(), m_liPickupRewards.end(), _eType) !=
         m_liPickupRewards.end();
}

bool AdsManager::IsPossibleFinalReward() const {
  for (AdsRewardType t : {AdsRewardType::ADReward1, AdsRewardType::ADReward2,
                          AdsRewardType::ADReward3, AdsRewardType::ADReward4}) {
    if (!IsAlreadyGetReward(t)) return false;
  }
  return true;
}

bool AdsManager::IsNotCompleteAdsReward() const {
  for (const ServerText& t : kServerTexts) {
    if (IsAlreadyGetReward(t.type)) return false;
  }
  return true;
}

void AdsManager::ResetDailyAdsReward() { m_liPickupRewards.clear(); }

// The record is not touched here: a caller that wants the claim to show adds ADRewardFinal itself,
// for instance in the callback.
void AdsManager::Send_AdsFinal(std::function<void()> callback) {
  AccountManager* account = AccountManager::Instance();
  ServerProtocol::ReqADFinalReward request(account->UserToken());
  NetworkManager::Instance()->Send_AdsFinal(
      true, std::move(request),
      [callback = std::move(callback)](Shared<ServerProtocol::ResADFinalReward> res) {
        // Items and currency are applied before the callback, so it can already read the new
        // state.
        AccountRequestHooks::Call(AccountRequestHooks::ImportItems, res->items);
        AccountManager::Instance()->UpdateSAsset(res->currency);
        if (callback) callback();
      });
}

void AdsManager::InstallHooks() {
  AccountRequestHooks::Ads = [](const ServerProtocol::ResAccountFirst& reply) {
    if (!IsQuitting()) Instance()->SetPickupRewards(reply.ads);
  };
  DailyChangeHooks::ResetDailyAdsReward = [] {
    if (!IsQuitting()) Instance()->ResetDailyAdsReward();
  };
}
