/*
 * Sends the attic's purchase and lucky-hero calls, applies their replies, and tests row prices
 * through GachaManager::IsPayablePrice, so the attic and the hero summon share one rule for what
 * can be paid. Nothing local changes when a call is sent; the changes happen in the reply
 * handlers.
 */
#include "content/gacha/AtticManager.h"

#include <utility>

#include "content/ContentRequests.h"
#include "content/gacha/GachaManager.h"
#include "net/protocol/AtticRecords.h"
#include "tables/registry/Gacha.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;

void AtticManager::Send_Buy(int32_t gachaid, int32_t priceid,
                            std::function<void(std::vector<int32_t>)> callback) {
  Net().Send_AtticBuyGacha(true, Proto::ReqAtticBuy(Account().UserToken(), gachaid, priceid),
                           [callback = std::move(callback)](Shared<Proto::ResAtticBuy> res) {
                             // Wallet and item stacks are applied before the dots refresh and the
                             // callback, so both run after the purchase has been booked.
                             Helper_Reward::UpdateReward(res->currency, res->gain);
                             AccountRequestHooks::Call(AccountRequestHooks::ImportItems,
                                                       res->items);
                             Hooks::Call(RefreshGachaRedDot);
                             std::vector<int32_t> prizes;
                             // A reply without a result list still runs the callback, with an
                             // empty vector.
                             if (res->buyresult)
                               prizes.assign(res->buyresult->begin(), res->buyresult->end());
                             Call(callback, std::move(prizes));
                           });
}

void AtticManager::Send_Commit(int32_t heroId, std::function<void()> callback) {
  Net().Send_AtticCommit(
      true, Proto::ReqAtticCommit(Account().UserToken(), heroId),
      [this, heroId, callback = std::move(callback)](Shared<Proto::ResAtticCommit>) {
        // The id is the one captured when the call was sent; the reply's content is not read.
        m_luckyHeroId = heroId;
        Call(callback);
      });
}

bool AtticManager::IsPossiblePrice(const Row& row) {
  return GachaManager::IsPayablePrice(TableData::HighGachaMainPrice(row));
}

bool AtticManager::IsPossibleSubPrice(const Row& row) {
  return GachaManager::IsPayablePrice(TableData::HighGachaSubPrice(row));
}

bool AtticManager::IsPossiblePriceCount(int32_t gachaCount) {
  // Either price is enough, so a row whose main price is out of reach still counts through its
  // alternative one.
  for (const auto& row : TableManager::Gacha::HightGacha::FindAll()) {
    if (row && row->GachaCount == gachaCount &&
        (IsPossiblePrice(*row) || IsPossibleSubPrice(*row))) {
      return true;
    }
  }
  return false;
}
