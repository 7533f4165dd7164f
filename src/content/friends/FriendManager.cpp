// The Friend requests and what their replies change.

#include "content/friends/FriendManager.h"

#include <utility>

#include "content/ContentRequests.h"
#include "content/campaign/StageManager.h"
#include "net/protocol/FriendRecords.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

const engine::Secret& FriendManager::UserToken() const { return Account().UserToken(); }

void FriendManager::Send_FriendList(std::function<void()> _showResult) {
  Net().Send_GetFriends(
      true, Proto::ReqFriendFriends(UserToken()),
      [this, callback = std::move(_showResult)](Shared<Proto::ResFriendFriends> res) {
        m_eFriendSortType = FriendSortType::NONE;
        m_curFriendList = res->friendlist ? std::move(res->friendlist)
                                          : MakeSharedList<Shared<ZKShare::Define::SFriend>>();
        m_curTodayRecvPoint = res->todayrecv;
        m_curTodaySendPoint = res->todaysend;
        m_newRequestorReddot = res->newrequestor;
        m_newMercenaryReddot = res->newmercenary;
        StageManager::Instance()->AddFriendConvertPlayer(m_curFriendList);
        Call(callback);
        Call(RefreshFriendRedDot);
      });
}
