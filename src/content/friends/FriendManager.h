#pragma once
// The player's friends as the game server last listed them: the friend list, today's friendship
// gifts taken and sent, and the server's flags that a friend request or hero-lending news waits.
// Friend/Friends fetches them; its reply also places the friends on the campaign map.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/define/PlayerRecords.h"

#define ZK_ENUM_FriendSortType(X) X(NONE, 0) X(STATUS, 1) X(NICKNAME, 2)
ENGINE_ENUM(FriendSortType, int32_t, ZK_ENUM_FriendSortType)

class FriendManager : public Singleton::Data::SingletonData<FriendManager> {
 public:
  using FriendList = SharedList<Shared<ZKShare::Define::SFriend>>;

  // RedDotManager::Refresh of the FRIEND dots, installed by start-up; nothing until then.
  static inline engine::Hook<void()> RefreshFriendRedDot{"FriendManager::RefreshFriendRedDot"};

  const engine::Secret& UserToken() const;

  // Friend/Friends: the reply's list becomes the friend list (empty without one) in the server's
  // order, with today's counts and both flags; the friends go to the campaign's player lists,
  // then the callback runs and the friend dots refresh. A failed request changes nothing and
  // calls nobody.
  void Send_FriendList(std::function<void()> _showResult);

  const FriendList& GetCurFriendList() const { return m_curFriendList; }
  int32_t GetTodayRecvPoint() const { return m_curTodayRecvPoint; }
  int32_t GetTodaySendPoint() const { return m_curTodaySendPoint; }
  FriendSortType GetSortType() const { return m_eFriendSortType; }
  bool IsNewRequestor() const { return m_newRequestorReddot; }
  bool IsNewMercenary() const { return m_newMercenaryReddot; }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  FriendList m_curFriendList = MakeSharedList<Shared<ZKShare::Define::SFriend>>();
  int32_t m_curTodayRecvPoint = 0;
  int32_t m_curTodaySendPoint = 0;
  FriendSortType m_eFriendSortType = FriendSortType::NONE;
  bool m_newRequestorReddot = false;
  bool m_newMercenaryReddot = false;
};
