// The Mercenary requests and what their replies change. The lists are replaced only by a reply's
// list (an absent list becomes an empty one); updates keyed by ids the lists do not hold change
// nothing and still reach the callback.

#include <utility>

#include "content/ContentRequests.h"
#include "content/heroes/HeroHooks.h"
#include "content/mercenary/MercenaryManager.h"
#include "net/protocol/MercenaryRecords.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

namespace {

// Turns an absent list into an empty one, so the list members filled from replies can be pushed to
// and erased from without a null check. The list is taken by value to let callers move it in.
template <class T>
SharedList<T> OrEmpty(SharedList<T> list) {
  return list ? std::move(list) : MakeSharedList<T>();
}

const engine::Secret& Token() { return Account().UserToken(); }

}  // namespace

void MercenaryManager::Send_RentList(Callback callback) {
  Net().Send_MercenaryRentList(
      true, Proto::ReqMercenaryRentList(Token()),
      [this, callback = std::move(callback)](Shared<Proto::ResMercenaryRentList> res) {
        // Both lists are moved out of the reply and replaced whole, so requests flagged locally
        // since the last fetch give way to the server's view.
        m_curRentList = OrEmpty(std::move(res->rentlist));
        m_curMercenaryList = OrEmpty(std::move(res->mercenarys));
        // The flag is overwritten on each of these replies, so a dot hidden by SetHideLendReddot
        // can come back with the next one.
        m_isLendRequest = res->newlend;
        Call(callback);
      });
}

void MercenaryManager::Send_Rent(Callback callback, int64_t playerID, int32_t heroID) {
  Net().Send_MercenaryRent(
      true, Proto::ReqMercenaryRent(Token(), playerID, heroID),
      [this, callback = std::move(callback)](Shared<Proto::ResMercenaryRent> res) {
        // The ids and the count come from the reply, not from the arguments. The offer is patched
        // before the callback, so GetRequestRentCount already includes it there.
        OverwriteOffer(res->toplayerid, res->heroid, true, res->reqcount);
        Call(callback);
      });
}

void MercenaryManager::Send_CancelRent(Callback callback, int64_t playerID, int32_t heroID) {
  Net().Send_MercenaryRentCancel(
      true, Proto::ReqMercenaryRentCancel(Token(), playerID, heroID),
      [this, callback = std::move(callback)](Shared<Proto::ResMercenaryRentCancel> res) {
        // The counterpart of Send_Rent: the same offer loses its request flag and takes the
        // server's new count.
        OverwriteOffer(res->toplayerid, res->heroid, false, res->reqcount);
        Call(callback);
      });
}

void MercenaryManager::Send_ReturnRent(Callback callback, int64_t playerID, int32_t heroID) {
  Net().Send_MercenaryRentReturn(
      true, Proto::ReqMercenaryRentReturn(Token(), playerID, heroID),
      [this, callback = std::move(callback)](Shared<Proto::ResMercenaryRentReturn> res) {
        if (const auto& returned = res->mercenary) {
          // The returned hero becomes an offer again, added at the end without sorting; the Find
          // methods sort when asked. A reply without a hero leaves both lists alone.
          m_curMercenaryList->push_back(returned);
          std::erase_if(*m_curRentList,
                        [&](const auto& rent) { return rent && rent->heroid == returned->heroid; });
        }
        Call(callback);
      });
}

// InitInstance sends this with no callback, so the reply must do all its work on the lists before
// the callback step.
void MercenaryManager::Send_LendList(Callback callback) {
  Net().Send_MercenaryLendList(
      true, Proto::ReqMercenaryLendList(Token()),
      [this, callback = std::move(callback)](Shared<Proto::ResMercenaryLendList> res) {
        m_curLendList = OrEmpty(std::move(res->lendlist));
        m_curLendedList = OrEmpty(std::move(res->lendedlist));
        Call(callback);
      });
}

void MercenaryManager::Send_Lend(Callback callback, int64_t playerID, int32_t heroID) {
  // The lending records take the hero id before the player id, the reverse of the rent requests
  // and of this method's own parameters. Keep the order when editing, as both are integers.
  Net().Send_MercenaryLend(
      true, Proto::ReqMercenaryLend(Token(), heroID, playerID),
      [this, callback = std::move(callback)](Shared<Proto::ResMercenaryLend> res) {
        // The lent hero is recorded first, so the callback and the red dot refresh after it see
        // the request entry already gone.
        AddLended(res->lended);
        Call(callback);
        HeroHooks::Call(HeroHooks::RefreshRedDot, HeroHooks::RedDot::FRIEND);
      });
}

void MercenaryManager::Send_FastLend(Callback callback) {
  Net().Send_MercenaryLendFast(
      true, Proto::ReqMercenaryLendFast(Token()),
      [this, callback = std::move(callback)](Shared<Proto::ResMercenaryLendFast> res) {
        if (res->lendedlist) {
          // AddLended skips null entries and ends the matching request entry for each hero.
          // Requests for heroes the reply does not name stay open.
          for (const auto& lended : *res->lendedlist) AddLended(lended);
        }
        Call(callback);
      });
}

void MercenaryManager::Send_DenyLend(Callback callback, int64_t playerID, int32_t heroID) {
  Net().Send_MercenaryLendDeny(
      true, Proto::ReqMercenaryLendDeny(Token(), heroID, playerID),
      [this, callback = std::move(callback)](Shared<Proto::ResMercenaryLendDeny> res) {
        // The hero's entry takes the server's list of asking players, and ends with the last of
        // them, so the request window rebuilt from the local entries shows the server's state.
        if (const auto& lend = res->lend) {
          // If players 5 and 8 ask for a hero and the reply lists only 8, the entry stays with 8.
          // If the reply's list is empty or absent, the entry is removed below.
          for (auto& entry : *m_curLendList) {
            if (entry && entry->heroid == lend->heroid) entry->reqplayerids = lend->reqplayerids;
          }
          // Removal is a separate pass because erasing inside the loop above would invalidate its
          // iterators.
          std::erase_if(*m_curLendList, [&](const auto& entry) {
            return entry && entry->heroid == lend->heroid &&
                   (!entry->reqplayerids || entry->reqplayerids->empty());
          });
        }
        Call(callback);
      });
}

void MercenaryManager::Send_DenyLendAll(Callback callback) {
  Net().Send_MercenaryLendDenyAll(
      true, Proto::ReqMercenaryLendDenyAll(Token()),
      [this, callback = std::move(callback)](Shared<Proto::ResMercenaryLendDenyAll>) {
        // The reply's content is not read; its arrival alone ends all request entries. The lent
        // heroes are untouched, and a holder of the old list keeps it.
        m_curLendList = MakeSharedList<Shared<D::SMercenaryLend>>();
        Call(callback);
      });
}
