#pragma once
// The player's social lists as the game server last gave them: the friends, the incoming friend
// requests, the blocked players (records and ids; the ids, seeded at login, are what every block
// check reads) and the last player search, with today's friendship gifts taken and sent and the
// server's flags that a friend request or hero-lending news waits. It sends the fourteen Friend
// calls and applies each reply; a failed call changes nothing and calls no callback. Its toasts,
// its message box, the friend dot's refresh and the friend battle's start go through the hooks
// below, which start-up and the battle set-up install; without them nothing shows or starts.

#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/HeroSorters.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"

#define ZK_ENUM_FriendSortType(X) X(NONE, 0) X(STATUS, 1) X(NICKNAME, 2)
ENGINE_ENUM(FriendSortType, int32_t, ZK_ENUM_FriendSortType)

class FriendManager : public Singleton::Data::SingletonData<FriendManager> {
 public:
  using FriendList = SharedList<Shared<ZKShare::Define::SFriend>>;
  using PlayerList = SharedList<Shared<ZKShare::Define::SPlayer>>;
  using SearchList = SharedList<Shared<ZKShare::Define::SSearchPlayer>>;
  using IdList = SharedList<int64_t>;
  using Decks = SharedList<Shared<ZKShare::Define::SBattleHero>>;

  // RedDotManager::Refresh of the FRIEND dots, installed by start-up; nothing until then.
  static inline engine::Hook<void()> RefreshFriendRedDot{"FriendManager::RefreshFriendRedDot"};
  // A toast of the localized text of a key for `seconds`, installed by start-up.
  static inline engine::Hook<void(const std::string& key, float seconds)> ShowToast{
      "FriendManager::ShowToast"};
  // A message box on the front layer with a title and a text key, one confirm button, closed by
  // a tap on the background, installed by start-up.
  static inline engine::Hook<void(const std::string& titleKey, const std::string& textKey)>
      ShowMessageBox{"FriendManager::ShowMessageBox"};
  // The friend battle: the friend's stat bonus for the opposing side, then the scene change to
  // the battle against the friend's decks; installed by the battle set-up.
  static inline engine::Hook<void(Shared<ZKShare::Define::SStatBonus> statbonus, const Decks& decks,
                                  int64_t friendPlayerID)>
      StartFriendBattle{"FriendManager::StartFriendBattle"};

  const engine::Secret& UserToken() const;

  // ---- The Friend calls (callbacks may be empty) ----
  // Friend/Friends: the list in the server's order (sort NONE), today's counts and both flags;
  // the friends go to the campaign's player lists, the callback runs, the friend dots refresh.
  void Send_FriendList(std::function<void()> _showResult);
  // Friend/Requestors: the friend and the request lists.
  void Send_FriendRequestors(std::function<void()> _showResult);
  // Friend/Blacks: the blocked records and ids.
  void Send_BlackList(std::function<void()> _showResult);
  // Friend/AcceptReq: the new friend is appended (and placed on both campaign maps, normal
  // first), the request dropped; then the callback and the friend dots.
  void Send_AcceptFriend(std::function<void()> _callback, int64_t _acceptAccountID);
  // Friend/Delete: the friend of the id given here is dropped.
  void Send_DeleteFriend(std::function<void()> _callback, int64_t _acceptAccountID);
  // Friend/DenyReq: the request of the reply's id is dropped.
  void Send_DenyFriend(std::function<void()> _callback, int64_t _acceptAccountID);
  // Friend/SendReq: the search entry of the reply's id is marked as asked.
  void Send_InviteFriend(std::function<void()> _callback, int64_t _acceptAccountID);
  // Friend/SendPoint: rewards, the friend's gift marked sent, today's sent count, the dots, the
  // callback, then the quest check.
  void Send_SendPointFriend(std::function<void()> _callback, int64_t _acceptAccountID);
  // Friend/Search: the search list.
  void Send_SearchFriend(std::function<void()> _callback, const std::string& _query);
  // Friend/TakePoint: the friend's gift marked taken, today's taken count, rewards, the dots, the
  // callback, then the quest check.
  void Send_TakePointFriend(std::function<void()> _callback, int64_t _acceptAccountID);
  // Friend/AllPoint: with nothing taken nor sent a toast first; then the friend list and both
  // counts, the taken and sent marks, rewards, the dots, the callback and the quest check.
  void Send_AllAtOncePointFriend(std::function<void()> _callback);
  // Friend/Blacklist: the record and its id appended, the friend of that id dropped.
  void Send_AddBlacklist(std::function<void()> _callback, int64_t _accountid);
  // Friend/BlacklistRemove: the record and the id dropped.
  void Send_RemoveBlacklist(std::function<void()> _callback, int64_t _accountid);
  // Friend/Sparring: the friend battle against the reply's decks, or the empty-line-up box.
  void Send_Sparring(int64_t _accountid);

  // ---- Queries and local changes ----
  // STATUS or NICKNAME sorts the list in place (the same list object) and becomes the sort type;
  // NONE returns it as it stands. Friends equal under the order keep their order.
  const FriendList& GetCurFriendList(FriendSortType _friendSortType);
  const PlayerList& GetReqFriendListToMe() const { return m_curReqFriendList; }
  const SearchList& GetSearchPlayerList() const { return m_curSearchFriendList; }
  const PlayerList& GetBlackList() const { return m_curBlackList; }
  const IdList& GetBlackIdList() const { return m_curBlackLongList; }
  int32_t GetTodayRecvPoint() const { return m_curTodayRecvPoint; }
  int32_t GetTodaySendPoint() const { return m_curTodaySendPoint; }
  FriendSortType GetSortType() const { return m_eFriendSortType; }
  bool GetFriendRequestorReddot() const { return m_newRequestorReddot; }
  bool GetMercenaryReddot() const { return m_newMercenaryReddot; }
  // Clear a flag; the caller refreshes the dot.
  void SetHideFriendRequestReddot() { m_newRequestorReddot = false; }
  void SetHideMercenaryReddot() { m_newMercenaryReddot = false; }
  // Forgets the last search (the management popup starts each entry without one).
  void ClearSearchPlayerList() { m_curSearchFriendList->clear(); }

  void SetFriendList(FriendList friendlist);
  // The records and, in their order, their ids.
  void SetBlacklist(PlayerList blacklist);
  // The ids only (the login's blocked ids); the records stay.
  void SetBlacklist(IdList blacklist);
  Shared<ZKShare::Define::SFriend> FindFriendID(int64_t _playerid) const;
  // The blocked record of the id, or a new empty record.
  Shared<ZKShare::Define::SPlayer> FindBlacklist(int64_t _playerid) const;
  // The blocked id, or 0.
  int64_t FindBlacklistPlayerid(int64_t _playerid) const;
  bool IsMyFriendPlayer(int64_t _playerid) const;
  // Reads the blocked ids only, so it holds from login on.
  bool IsMyBlacklistPlayer(int64_t _playerid) const;
  void ChangeFriendReceveState(int64_t _accountid, ZKShare::Define::FriendShipRecvState _state);
  void ChangeFriendSendState(int64_t _accountid, ZKShare::Define::FriendShipSendState _state);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  FriendList m_curFriendList = MakeSharedList<Shared<ZKShare::Define::SFriend>>();
  PlayerList m_curReqFriendList = MakeSharedList<Shared<ZKShare::Define::SPlayer>>();
  PlayerList m_curBlackList = MakeSharedList<Shared<ZKShare::Define::SPlayer>>();
  IdList m_curBlackLongList = MakeSharedList<int64_t>();
  SearchList m_curSearchFriendList = MakeSharedList<Shared<ZKShare::Define::SSearchPlayer>>();
  int32_t m_curTodayRecvPoint = 0;
  int32_t m_curTodaySendPoint = 0;
  CFriendSort_ConnectionStatus m_cFriendSortConnection;
  CFriendSort_Name m_cFriendSortName;
  FriendSortType m_eFriendSortType = FriendSortType::NONE;
  bool m_newRequestorReddot = false;
  bool m_newMercenaryReddot = false;
};
