// The Friend requests, what their replies change, and the queries of the lists.

#include "content/friends/FriendManager.h"

#include <algorithm>
#include <utility>

#include "content/ContentRequests.h"
#include "content/campaign/StageManager.h"
#include "content/quest/QuestManager.h"
#include "net/protocol/FriendRecords.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

namespace {

// A reply's list, or a new empty one when the reply has none.
template <class T>
SharedList<T> OrEmpty(SharedList<T> list) {
  // Every list the manager stores comes from this helper, from MakeSharedList or from its member
  // initializer, so the rest of the code dereferences the list pointers without a null check. A
  // new assignment of a reply's list has to go through here too.
  return list ? std::move(list) : MakeSharedList<T>();
}

// Drops the first entry of the id; nothing without one.
template <class List>
void RemoveFirst(const List& list, int64_t playerid) {
  // Null entries are skipped, since a list may hold them. Only the first match goes, so a second
  // entry with the same id would stay.
  const auto it = std::find_if(list->begin(), list->end(),
                               [playerid](const auto& p) { return p && p->playerid == playerid; });
  if (it != list->end()) list->erase(it);
}

// The return type is the list's own element type, so one template serves friends, players and
// search entries. The result shares the record with the list: a write through it changes what the
// list shows, and null means no entry has the id.
template <class List>
auto FindFirst(const List& list, int64_t playerid) -> typename List::element_type::value_type {
  for (const auto& p : *list) {
    if (p && p->playerid == playerid) return p;
  }
  return nullptr;
}

void CheckQuests() { QuestManager::Instance()->Send_NewQuest(nullptr); }

}  // namespace

const engine::Secret& FriendManager::UserToken() const { return Account().UserToken(); }

void FriendManager::Send_FriendList(std::function<void()> _showResult) {
  // The handler takes over the callback and captures this, so the manager has to outlive the
  // request.
  Net().Send_GetFriends(
      true, Proto::ReqFriendFriends(UserToken()),
      [this, callback = std::move(_showResult)](Shared<Proto::ResFriendFriends> res) {
        // The new list comes in the server's order, so a sort chosen earlier no longer describes
        // it.
        m_eFriendSortType = FriendSortType::NONE;
        m_curFriendList = OrEmpty(std::move(res->friendlist));
        m_curTodayRecvPoint = res->todayrecv;
        m_curTodaySendPoint = res->todaysend;
        m_newRequestorReddot = res->newrequestor;
        m_newMercenaryReddot = res->newmercenary;
        // Runs after the list is replaced and before the callback, so the callback finds both the
        // manager and the stages up to date.
        StageManager::Instance()->AddFriendConvertPlayer(m_curFriendList);
        Call(callback);
        // The dots come after the callback here, so a flag the callback clears is already off when
        // the hook runs. The gift calls below use the opposite order.
        Call(RefreshFriendRedDot);
      });
}

void FriendManager::Send_FriendRequestors(std::function<void()> _showResult) {
  Net().Send_GetFriendRequestors(
      true, Proto::ReqFriendRequestors(UserToken()),
      [this, callback = std::move(_showResult)](Shared<Proto::ResFriendRequestors> res) {
        // This reply replaces the friend list as well as the requests, so list pointers and
        // records fetched earlier are no longer the manager's current ones.
        m_curFriendList = OrEmpty(std::move(res->friendlist));
        m_curReqFriendList = OrEmpty(std::move(res->reqlist));
        Call(callback);
      });
}

void FriendManager::Send_BlackList(std::function<void()> _showResult) {
  Net().Send_GetFriendBlacks(
      true, Proto::ReqFriendBlacks(UserToken()),
      [this, callback = std::move(_showResult)](Shared<Proto::ResFriendBlacks> res) {
        // Picks the overload for records, which rebuilds the id list too, so both change together.
        SetBlacklist(std::move(res->blacklist));
        Call(callback);
      });
}

void FriendManager::Send_AcceptFriend(std::function<void()> _callback, int64_t _acceptAccountID) {
  Net().Send_AcceptFriend(
      true, Proto::ReqFriendAccept(UserToken(), _acceptAccountID),
      [this, callback = std::move(_callback)](Shared<Proto::ResFriendAccept> res) {
        // A reply without a player leaves the lists and stages as they are, but the callback and
        // the dot refresh still run.
        if (const Shared<D::SFriend>& buddy = res->acceptplayer) {
          m_curFriendList->push_back(buddy);
          StageManager& stages = *StageManager::Instance();
          stages.AddFriendConvertPlayer(StageDifficult::Normal, buddy, true);
          stages.AddFriendConvertPlayer(StageDifficult::Hard, buddy, true);
          // The id comes from the accepted record, not from the argument of the call. The request
          // list holds another record type, so the entry is matched by playerid and not by
          // pointer.
          RemoveFirst(m_curReqFriendList, buddy->playerid);
        }
        Call(callback);
        Call(RefreshFriendRedDot);
      });
}

void FriendManager::Send_DeleteFriend(std::function<void()> _callback, int64_t _acceptAccountID) {
  // The reply is not read, so the handler captures the requested id to know whom to drop.
  Net().Send_DeleteFriend(
      true, Proto::ReqFriendDelete(UserToken(), _acceptAccountID),
      [this, callback = std::move(_callback), _acceptAccountID](Shared<Proto::ResFriendDelete>) {
        RemoveFirst(m_curFriendList, _acceptAccountID);
        Call(callback);
      });
}

void FriendManager::Send_DenyFriend(std::function<void()> _callback, int64_t _acceptAccountID) {
  Net().Send_DenyFriend(true, Proto::ReqFriendDeny(UserToken(), _acceptAccountID),
                        [this, callback = std::move(_callback)](Shared<Proto::ResFriendDeny> res) {
                          RemoveFirst(m_curReqFriendList, res->denyplayerid);
                          Call(callback);
                        });
}

void FriendManager::Send_InviteFriend(std::function<void()> _callback, int64_t _acceptAccountID) {
  Net().Send_InviteFriend(
      true, Proto::ReqFriendSend(UserToken(), _acceptAccountID),
      [this, callback = std::move(_callback)](Shared<Proto::ResFriendSend> res) {
        // The search list may have been replaced or cleared while the request was under way; then
        // no entry is found and only the callback runs.
        if (const auto found = FindFirst(m_curSearchFriendList, res->toplayerid))
          found->send = true;
        Call(callback);
      });
}

void FriendManager::Send_SendPointFriend(std::function<void()> _callback,
                                         int64_t _acceptAccountID) {
  Net().Send_SendPointFriend(
      true, Proto::ReqFriendSendPoint(UserToken(), _acceptAccountID),
      [this, callback = std::move(_callback)](Shared<Proto::ResFriendSendPoint> res) {
        ApplyAssets(*res);
        // The mark and the count are set before the dots and the callback, so both hooks see the
        // gift as sent. The count is the server's total, not a local increment.
        ChangeFriendSendState(res->toplayerid, D::FriendShipSendState::SENDED);
        m_curTodaySendPoint = res->todaysend;
        Call(RefreshFriendRedDot);
        Call(callback);
        CheckQuests();
      });
}

void FriendManager::Send_SearchFriend(std::function<void()> _callback, const std::string& _query) {
  Net().Send_SearchFriend(
      true, Proto::ReqFriendSearch(UserToken(), _query),
      [this, callback = std::move(_callback)](Shared<Proto::ResFriendSearch> res) {
        m_curSearchFriendList = OrEmpty(std::move(res->list));
        Call(callback);
      });
}

void FriendManager::Send_TakePointFriend(std::function<void()> _callback,
                                         int64_t _acceptAccountID) {
  Net().Send_TakePointFriend(
      true, Proto::ReqFriendTakePoint(UserToken(), _acceptAccountID),
      [this, callback = std::move(_callback)](Shared<Proto::ResFriendTakePoint> res) {
        // Uses the sender's id from the reply; if that friend has left the list meanwhile, only
        // the count, the rewards and the calls after them take effect.
        ChangeFriendReceveState(res->fromplayerid, D::FriendShipRecvState::TAKED);
        m_curTodayRecvPoint = res->todayrecv;
        ApplyAssets(*res);
        Call(RefreshFriendRedDot);
        Call(callback);
        CheckQuests();
      });
}

void FriendManager::Send_AllAtOncePointFriend(std::function<void()> _callback) {
  Net().Send_AllAtOncePointFriend(
      true, Proto::ReqFriendAllPoint(UserToken()),
      [this, callback = std::move(_callback)](Shared<Proto::ResFriendAllPoint> res) {
        const IdList recvlist = OrEmpty(std::move(res->recvlist));
        const IdList sendlist = OrEmpty(std::move(res->sendlist));
        // The toast needs both lists empty: with recvlist empty and sendlist holding one id it is
        // not shown. There is no return, so the rest of the reply is applied either way.
        if (recvlist->empty() && sendlist->empty())
          Call(ShowToast, std::string("ui_localize_notice_not receive present"), 1.0f);
        // The new list has to be in place before the two loops, because they look friends up in
        // m_curFriendList. Marks made earlier would land on records of the list being discarded.
        // For recvlist 7 and 9 with only 7 in the new list, 7 becomes TAKED and 9 is skipped.
        m_curFriendList = OrEmpty(std::move(res->friendlist));
        m_curTodayRecvPoint = res->todayrecv;
        m_curTodaySendPoint = res->todaysend;
        for (int64_t id : *recvlist) ChangeFriendReceveState(id, D::FriendShipRecvState::TAKED);
        for (int64_t id : *sendlist) ChangeFriendSendState(id, D::FriendShipSendState::SENDED);
        ApplyAssets(*res);
        Call(RefreshFriendRedDot);
        Call(callback);
        CheckQuests();
      });
}

void FriendManager::Send_AddBlacklist(std::function<void()> _callback, int64_t _accountid) {
  Net().Send_AddBlacklist(
      true, Proto::ReqFriendBlacklist(UserToken(), _accountid),
      [this, callback = std::move(_callback)](Shared<Proto::ResFriendBlacklist> res) {
        if (const Shared<D::SPlayer>& player = res->player) {
          // The record and the id are added together, because block checks read only the id list
          // while the record list serves the getters.
          m_curBlackList->push_back(player);
          m_curBlackLongList->push_back(player->playerid);
          RemoveFirst(m_curFriendList, player->playerid);
          // A blocked player's friend request can no longer be accepted.
          RemoveFirst(m_curReqFriendList, player->playerid);
        }
        Call(callback);
      });
}

void FriendManager::Send_RemoveBlacklist(std::function<void()> _callback, int64_t _accountid) {
  Net().Send_RemoveBlacklist(
      true, Proto::ReqFriendBlacklistRemove(UserToken(), _accountid),
      [this, callback = std::move(_callback)](Shared<Proto::ResFriendBlacklistRemove> res) {
        RemoveFirst(m_curBlackList, res->delplayerid);
        // The id is searched separately from the record, because the id list can be set without
        // records; an id may then have to go although no record matched.
        const auto it =
            std::find(m_curBlackLongList->begin(), m_curBlackLongList->end(), res->delplayerid);
        if (it != m_curBlackLongList->end()) m_curBlackLongList->erase(it);
        Call(callback);
      });
}

void FriendManager::Send_Sparring(int64_t _accountid) {
  Net().Send_Sparring(true, Proto::ReqFriendSparring(UserToken(), _accountid),
                      [_accountid](Shared<Proto::ResFriendSparring> res) {
                        // A null list and an empty one are treated alike, and the early return
                        // keeps the battle hook from starting without decks.
                        if (!res->decks || res->decks->empty()) {
                          Call(ShowMessageBox, std::string("ui_localize_friend"),
                               std::string("ui_localize_friend_fight_empty"));
                          return;
                        }
                        Call(StartFriendBattle, res->statbonus, res->decks, _accountid);
                      });
}

// ---- Queries and local changes ----

const FriendManager::FriendList& FriendManager::GetCurFriendList(FriendSortType _friendSortType) {
  // NONE leaves both the order and the remembered sort type untouched, so it serves as a plain
  // read.
  if (_friendSortType == FriendSortType::NONE) return m_curFriendList;
  m_eFriendSortType = _friendSortType;
  // The sort works on the shared list itself, so other holders of the same pointer see the new
  // order, and iterators into it no longer point at the same friends. Any type other than STATUS
  // sorts by name.
  if (_friendSortType == FriendSortType::STATUS)
    std::stable_sort(m_curFriendList->begin(), m_curFriendList->end(), m_cFriendSortConnection);
  else
    std::stable_sort(m_curFriendList->begin(), m_curFriendList->end(), m_cFriendSortName);
  return m_curFriendList;
}

void FriendManager::SetFriendList(FriendList friendlist) {
  m_curFriendList = OrEmpty(std::move(friendlist));
}

void FriendManager::SetBlacklist(PlayerList blacklist) {
  m_curBlackList = OrEmpty(std::move(blacklist));
  m_curBlackLongList = MakeSharedList<int64_t>();
  // A null record adds 0 so that positions match: records 12, null, 30 give ids 12, 0, 30. The 0
  // never counts as blocked, because IsMyBlacklistPlayer asks for an id above 0.
  for (const auto& p : *m_curBlackList) m_curBlackLongList->push_back(p ? p->playerid : 0);
}

void FriendManager::SetBlacklist(IdList blacklist) {
  m_curBlackLongList = OrEmpty(std::move(blacklist));
}

Shared<ZKShare::Define::SFriend> FriendManager::FindFriendID(int64_t _playerid) const {
  return FindFirst(m_curFriendList, _playerid);
}

Shared<ZKShare::Define::SPlayer> FriendManager::FindBlacklist(int64_t _playerid) const {
  if (auto found = FindFirst(m_curBlackList, _playerid)) return found;
  // A miss is not null, so callers cannot test the pointer to learn whether a player is blocked;
  // IsMyBlacklistPlayer answers that. Changes to this empty record reach no list.
  return std::make_shared<D::SPlayer>();
}

int64_t FriendManager::FindBlacklistPlayerid(int64_t _playerid) const {
  const auto it = std::find(m_curBlackLongList->begin(), m_curBlackLongList->end(), _playerid);
  return it != m_curBlackLongList->end() ? *it : 0;
}

bool FriendManager::IsMyFriendPlayer(int64_t _playerid) const {
  const auto buddy = FindFriendID(_playerid);
  // A record with an id of 0 or below does not count as a friend, even when the lookup matches it.
  return buddy && buddy->playerid > 0;
}

bool FriendManager::IsMyBlacklistPlayer(int64_t _playerid) const {
  return FindBlacklistPlayerid(_playerid) > 0;
}

void FriendManager::ChangeFriendReceveState(int64_t _accountid, D::FriendShipRecvState _state) {
  // Edits the record the list shares, so a holder of the same friend sees the new state at once;
  // an id that is not in the friend list changes nothing.
  if (const auto buddy = FindFriendID(_accountid)) buddy->recvstate = static_cast<int32_t>(_state);
}

void FriendManager::ChangeFriendSendState(int64_t _accountid, D::FriendShipSendState _state) {
  if (const auto buddy = FindFriendID(_accountid)) buddy->sendstate = static_cast<int32_t>(_state);
}
