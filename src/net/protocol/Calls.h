#pragma once
// The table of every call of the game server: one row per call, area by area, in the order in
// which NetworkManager declares its methods. The NetworkManager::Send_<Call> methods, the list of
// calls that tests walk and the loopback game server's routes are all made from it.
//
//   X(area, action, method, routine, request, reply, failure handler, indicator, note)
//
// routine:  Get       plain GET, the reply decoded into the reply record
//           MultiGet  GET whose reply is one of the alternatives a ZK_REPLIES_<Call> list names,
//                     the call's reply record first (the others derive from it)
//           Post      form POST of the request record to the path address
//           Raw       GET of the body's bytes (reply RawBytes)
//           Gate      the gate routine: one try, the reply whatever its result
// failure handler: None, CodeArgs (the code and the "zkargs" text), Code (the code alone). The
//           battles' finish calls (the Finish rows) take one: a failed finish ends in the
//           battle's own box, which leads to the main scene, and reaches the error filter only
//           when the filter's action ends the session (restart, store and quit boxes). The
//           account's first data, its attendance and its refresh (Account/First, UpdateAttend,
//           New) take one too: the loads that wait for them end on a failure as well. The
//           hero level-up (Hero/LevelUp) takes one so that the hold-to-level control can take
//           back the levels it raised locally; its handler passes the code on to the filter.
//           The dungeon move (Dungeon/Move) and the wall, assign and jail answers of its tiles
//           (Dungeon/Wall, Assign, Jail) take one so that the walking party, waiting for the
//           reply, learns of a failure; their handlers pass the code on to the filter. The
//           labyrinth's entry (Maze/Enter) and the quest state (Quest/Enter) take one so that
//           the loads waiting for them (the labyrinth's, the return from an event-boss hunt)
//           end in their box on a failure; the quest state's other callers leave it to the
//           filter. The quest box's opening (Quest/Exchange) and the event exchange
//           (Event/Exchange) take one so that the event quest page's box and the exchange's
//           quantity popup, which send one request at a time, can send again after a failure;
//           their handlers pass the code on to the filter. The paid purchase
//           (CashShop/Purchase) takes one so that the shop keeps the store's token while no
//           answer came; its handler passes the code on to the filter as well. The run game's
//           report (RunGame/Reward) takes one so that a run lost with its last life, which locks
//           the way out until the reply, unlocks on a failure; its handler passes the code on to
//           the filter too. The house's floor opening's end and fast opening (Housing/OpenEnd,
//           FastOpen) take one so that the opening's progress popup, which sends one request at
//           a time, can send again after a failure; their handlers pass the code on to the
//           filter. The house's placement update and layout save (Housing/Update, Save) take one
//           so that the save popup, hidden for its picture, shows again on a failure; their
//           handlers pass the code on to the filter. The house's hero placement update
//           (Housing/UpdateDeck) takes one so that the hero popup keeps a refused change to send
//           again, and the race's entry (Race/Enter) so that a replay left through it closes on
//           a failure; their handlers pass the code on to the filter.
// indicator: how the callers ask for the loading indicator - On (every caller shows it), Off
//           (none does), OnOrOff (callers differ), Caller (the caller passes on its own flag).
// note:     Usual; HandWritten (the method is written by hand, NetworkManager.cpp: the gate
//           calls and the balance download); NoCaller (no feature sends it); Debugging (sent only
//           by builds with the developer console); DebuggingSpaces (the same, and every space of
//           the request's texts, the token included, is sent as ";", the console's separator).
//
// Only names are declared here, so including this header costs little; the records are in
// net/protocol/<Area>Records.h and the methods are defined in net/calls/.

#include <span>
#include <string_view>

#include "net/protocol/ProtocolType.h"

namespace ServerProtocol {

enum class CallKind { Get, MultiGet, Post, Raw, Gate };
enum class FailForm { None, CodeArgs, Code };
enum class Indicator { On, Off, OnOrOff, Caller };
enum class CallNote { Usual, HandWritten, NoCaller, Debugging, DebuggingSpaces };

// The reply of a raw call: the body's bytes.
struct RawBytes {};

// The reply types of a call with several kinds of reply, in the order they are tried.
template <class... Ts>
struct ReplyTypes {
  template <class T>
  using Add = ReplyTypes<Ts..., T>;
};

// clang-format off
#define ZK_REPLIES_AccountLogin(Y) \
  Y(ResAccountLogin) Y(ResAccountLogin_Normal) Y(ResAccountLogin_Ban) Y(ResAccountLogin_Quitting) \
  Y(ResAccountLogin_ServerStop)

#define ZK_REPLIES_DungeonMove(Y) \
  Y(ResDungeonMove) Y(ResDungeonMove_Escape) Y(ResDungeonMove_Jail) Y(ResDungeonMove_Etc) \
  Y(ResDungeonMove_Battle) Y(ResDungeonMove_Buff) Y(ResDungeonMove_Debuff) Y(ResDungeonMove_RandomReward) \
  Y(ResDungeonMove_ConditionReward) Y(ResDungeonMove_Trap) Y(ResDungeonMove_Mate) Y(ResDungeonMove_BuffReset) \
  Y(ResDungeonMove_Bomb) Y(ResDungeonMove_BombClear)

#define ZK_REPLIES_DungeonFinish(Y) \
  Y(ResDungeonFinish) Y(ResDungeonFinish_Defeat) Y(ResDungeonFinish_Victory)

#define ZK_REPLIES_MailTake(Y) \
  Y(ResMailTake) Y(ResMailTake_Empty) Y(ResMailTake_Attached)

#define ZK_REPLIES_MazeDice(Y) \
  Y(ResMazeDice) Y(ResMazeDice_Battle) Y(ResMazeDice_Mate) Y(ResMazeDice_Reward) \
  Y(ResMazeDice_Revival) Y(ResMazeDice_Heal) Y(ResMazeDice_Etc)

#define ZK_REPLIES_MazeFinish(Y) \
  Y(ResMazeFinish) Y(ResMazeFinish_Victory) Y(ResMazeFinish_Defeat)



#define ZK_CALLS_Ability(X) \
  X(Ability, FreeRoll, Send_AbilityFreeRoll, Get, ReqAbilityFreeRoll, ResAbilityFreeRoll, None, On, Usual) \
  X(Ability, CurrencyRoll, Send_AbilityCurrencyRoll, Get, ReqAbilityCurrencyRoll, ResAbilityCurrencyRoll, None, On, Usual) \
  X(Ability, ItemRoll, Send_AbilityItemRoll, Get, ReqAbilityItemRoll, ResAbilityItemRoll, None, On, Usual) \
  X(Ability, Confirm, Send_AbilityConfirm, Get, ReqAbilityConfirm, ResAbilityConfirm, None, On, Usual)

#define ZK_CALLS_Account(X) \
  X(Account, Login, Send_AccountLogin, MultiGet, ReqAccountLogin, ZK_REPLIES_AccountLogin, Code, Caller, Usual) \
  X(Account, Logout, Send_AccountLogout, Get, ReqAccountLogout, ResAccountLogout, None, On, Usual) \
  X(Account, Attach, Send_AccountAttach, Get, ReqAccountAttach, ResAccountAttach, CodeArgs, On, Usual) \
  X(Account, Detach, Send_AccountDetach, Get, ReqAccountDetach, ResAccountDetach, None, On, Usual) \
  X(Account, New, Send_AccountNew, Get, ReqAccountNew, ResAccountNew, CodeArgs, Off, Usual) \
  X(Account, First, Send_AccountFirst, Get, ReqAccountFirst, ResAccountFirst, CodeArgs, Off, Usual) \
  X(Account, UpdateProfile, Send_UpdateProfile, Get, ReqUpdateProfile, ResUpdateProfile, None, On, Usual) \
  X(Account, UpdateNickName, Send_UpdateNickName, Get, ReqUpdateNickname, ResUpdateNickname, None, On, Usual) \
  X(Account, MoveArea, Send_UpdateMoveArea, Get, ReqAccountMoveArea, ResAccountMoveArea, None, On, Usual) \
  X(Account, Players, Send_AccountPlayersArea, Get, ReqAccountPlayers, ResAccountPlayers, None, On, Usual) \
  X(Account, Idle, Send_AccountIdle, Get, ReqAccountIdle, ResAccountIdle, None, On, Usual) \
  X(Account, Tutorial, Send_AccountTutorial, Get, ReqAccountTutorial, ResAccountTutorial, None, Off, Usual) \
  X(Account, Detail, Send_AccountDetail, Get, ReqAccountDetail, ResAccountDetail, None, On, Usual) \
  X(Account, Quit, Send_AccountQuit, Get, ReqAccountQuit, ResAccountQuit, None, On, Usual) \
  X(Account, CancelQuit, Send_AccountCancelQuit, Get, ReqAccountCancelQuit, ResAccountCancelQuit, None, On, Usual) \
  X(Account, Notice, Send_AccountNotice, Get, ReqAccountNotice, ResAccountNotice, None, On, Usual) \
  X(Account, Language, Send_AccountLanguage, Get, ReqAccountLanguage, ResAccountLanguage, None, On, Usual) \
  X(Account, PreviewIdle, Send_AccountPreviewIdle, Get, ReqAccountPreviewIdle, ResAccountPreviewIdle, None, On, Usual) \
  X(Account, UpdateAttend, Send_AccountUpdateAttend, Get, ReqAccountUpdateAttend, ResAccountUpdateAttend, CodeArgs, On, Usual)

#define ZK_CALLS_AD(X) \
  X(AD, FinalReward, Send_AdsFinal, Get, ReqADFinalReward, ResADFinalReward, None, On, Usual)

#define ZK_CALLS_Admin(X) \
  X(Admin, Console, Send_AdminConsole, Get, ReqAdminConsole, ResAdminConsole, None, Off, DebuggingSpaces) \
  X(Admin, Export, Send_AdminExport, Raw, ReqAdminExport, RawBytes, None, Off, Debugging) \
  X(Admin, Import, Send_AdminImport, Post, ReqAdminImport, ResAdminImport, None, Off, Debugging)

#define ZK_CALLS_Arena(X) \
  X(Arena, Main, Send_MainArena, Get, ReqArenaMain, ResArenaMain, None, On, Usual) \
  X(Arena, Enter, Send_EnterArena, Get, ReqArenaEnter, ResArenaEnter, None, On, Usual) \
  X(Arena, UpdateDeck, Send_UpdateDeckArena, Get, ReqArenaUpdateDeck, ResArenaUpdateDeck, None, On, Usual) \
  X(Arena, Search, Send_SearchArena, Get, ReqArenaSearch, ResArenaSearch, None, On, Usual) \
  X(Arena, History, Send_HistoryArena, Get, ReqArenaHistory, ResArenaHistory, None, On, Usual) \
  X(Arena, Choice, Send_ChoiceArena, Get, ReqArenaChoice, ResArenaChoice, CodeArgs, On, Usual) \
  X(Arena, Finish, Send_FinishArena, Get, ReqArenaFinish, ResArenaFinish, CodeArgs, Off, Usual) \
  X(Arena, Replay, Send_ReplayArena, Get, ReqArenaReplay, ResArenaReplay, None, On, Usual) \
  X(Arena, Ticket, Send_TicketArena, Get, ReqArenaTicket, ResArenaTicket, None, On, Usual)

#define ZK_CALLS_Attic(X) \
  X(Attic, Buy, Send_AtticBuyGacha, Get, ReqAtticBuy, ResAtticBuy, None, On, Usual) \
  X(Attic, Commit, Send_AtticCommit, Get, ReqAtticCommit, ResAtticCommit, None, On, Usual)

#define ZK_CALLS_Balance(X) \
  X(Balance, Data, Send_BalanceData, Raw, ReqBalanceData, RawBytes, None, Off, HandWritten) \
  X(Balance, Localize, Send_Language, Raw, ReqBalanceLocalize, RawBytes, None, Off, Usual)

#define ZK_CALLS_Board(X) \
  X(Board, Enter, Send_EnterBoard, Get, ReqBoardEnter, ResBoardEnter, None, On, Usual) \
  X(Board, Campaign, Send_CampaignBoard, Get, ReqBoardCampaign, ResBoardCampaign, None, On, Usual) \
  X(Board, HardCampaign, Send_HardCampaignBoard, Get, ReqBoardHardCampaign, ResBoardHardCampaign, None, On, Usual) \
  X(Board, Tower, Send_TowerBoard, Get, ReqBoardTower, ResBoardTower, None, On, Usual) \
  X(Board, HeroPoint, Send_FactionBoard, Get, ReqBoardHeroPoint, ResBoardHeroPoint, None, On, Usual) \
  X(Board, RewardList, Send_BoardRewardList, Get, ReqBoardRewardList, ResBoardRewardList, None, On, Usual) \
  X(Board, TakeReward, Send_BoardTakeReward, Get, ReqBoardTakeReward, ResBoardTakeReward, None, On, Usual)

#define ZK_CALLS_Bounty(X) \
  X(Bounty, Enter, Send_BountyEnter, Get, ReqBountyEnter, ResBountyEnter, CodeArgs, On, Usual) \
  X(Bounty, Dispatch, Send_BountyDispatch, Get, ReqBountyDispatch, ResBountyDispatch, CodeArgs, On, Usual) \
  X(Bounty, Supporter, Send_BountySupport, Get, ReqBountySupporter, ResBountySupporter, CodeArgs, On, Usual) \
  X(Bounty, SetSupporter, Send_BountySetSupport, Get, ReqBountySetSupporter, ResBountySetSupporter, CodeArgs, On, Usual) \
  X(Bounty, ReleaseSupporter, Send_BountyReleaseSupporter, Get, ReqBountyReleaseSupporter, ResBountyReleaseSupporter, CodeArgs, On, Usual) \
  X(Bounty, Receive, Send_BountyReceive, Get, ReqBountyReceive, ResBountyReceive, CodeArgs, On, Usual) \
  X(Bounty, ReceiveAll, Send_BountyReceiveAll, Get, ReqBountyReceiveAll, ResBountyReceiveAll, CodeArgs, On, Usual) \
  X(Bounty, Reset, Send_BountyReset, Get, ReqBountyReset, ResBountyReset, CodeArgs, On, Usual)

#define ZK_CALLS_Campaign(X) \
  X(Campaign, Begin, Send_BeginCampaign, Get, ReqCampaignBegin, ResCampaignBegin, None, On, Usual) \
  X(Campaign, Finish, Send_FinishCampaign, Get, ReqCampaignFinish, ResCampaignFinish, CodeArgs, On, Usual) \
  X(Campaign, NextChapter, Send_NextChapter, Get, ReqCampaignNextChapter, ResCampaignNextChapter, None, On, Usual) \
  X(Campaign, Info, Send_ChapterInfo, Get, ReqCampaignInfo, ResCampaignInfo, None, On, Usual) \
  X(Campaign, Replay, Send_CamapignReplay, Get, ReqCampaignReplay, ResCampaignReplay, None, On, Usual) \
  X(Campaign, Buddy, Send_CamapignBuddy, Get, ReqCampaignBuddy, ResCampaignBuddy, None, Off, Usual)

#define ZK_CALLS_CashShop(X) \
  X(CashShop, VIPReward, Send_VIPReward, Get, ReqCashShopVIPReward, ResCashShopVIPReward, None, On, Usual) \
  X(CashShop, Purchase, Send_CashShopPurchase, Post, ReqCashShopPurchase, ResCashShopPurchase, Code, On, Usual) \
  X(CashShop, Check, Send_CashShopCheck, Get, ReqCashShopCheck, ResCashShopCheck, CodeArgs, On, Usual) \
  X(CashShop, Claim, Send_CashShopClaim, Get, ReqCashShopClaim, ResCashShopClaim, CodeArgs, On, Usual) \
  X(CashShop, Instant, Send_CashShopInstant, Get, ReqCashShopInstant, ResCashShopInstant, CodeArgs, On, Usual)

#define ZK_CALLS_ContentShop(X) \
  X(ContentShop, Enter, Send_ContentShopEnter, Get, ReqContentShopEnter, ResContentShopEnter, None, On, Usual) \
  X(ContentShop, Purchase, Send_ContentShopPurchase, Get, ReqContentShopPurchase, ResContentShopPurchase, None, On, Usual) \
  X(ContentShop, Reset, Send_ContentShopReset, Get, ReqContentShopReset, ResContentShopReset, None, On, Usual)

#define ZK_CALLS_Dungeon(X) \
  X(Dungeon, Enter, Send_DungeonEnter, Get, ReqDungeonEnter, ResDungeonEnter, None, On, Usual) \
  X(Dungeon, ExploreStart, Send_DungeonExploreStart, Get, ReqDungeonExploreStart, ResDungeonExploreStart, None, On, Usual) \
  X(Dungeon, ExploreContinue, Send_DungeonExploreContinue, Get, ReqDungeonExploreContinue, ResDungeonExploreContinue, None, On, Usual) \
  X(Dungeon, ExploreCancel, Send_DungeonExploreCancel, Get, ReqDungeonExploreCancel, ResDungeonExploreCancel, None, On, Usual) \
  X(Dungeon, Move, Send_DungeonMove, MultiGet, ReqDungeonMove, ZK_REPLIES_DungeonMove, Code, On, Usual) \
  X(Dungeon, CoinReward, Send_DungeonCoinReward, Get, ReqDungeonCoinReward, ResDungeonCoinReward, CodeArgs, On, Usual) \
  X(Dungeon, Jail, Send_DungeonJail, Get, ReqDungeonJail, ResDungeonJail, Code, On, Usual) \
  X(Dungeon, Begin, Send_DungeonBegin, Get, ReqDungeonBegin, ResDungeonBegin, None, On, Usual) \
  X(Dungeon, Finish, Send_DungeonFinish, MultiGet, ReqDungeonFinish, ZK_REPLIES_DungeonFinish, Code, On, Usual) \
  X(Dungeon, Heal, Send_DungeonHeal, Get, ReqDungeonHeal, ResDungeonHeal, None, On, Usual) \
  X(Dungeon, Revival, Send_DungeonRevival, Get, ReqDungeonRevival, ResDungeonRevival, None, On, Usual) \
  X(Dungeon, Mate, Send_DungeonMate, Get, ReqDungeonMate, ResDungeonMate, None, On, Usual) \
  X(Dungeon, Wall, Send_DungeonWall, Get, ReqDungeonWall, ResDungeonWall, Code, On, Usual) \
  X(Dungeon, Progress, Send_DungeonProgress, Get, ReqDungeonProgress, ResDungeonProgress, None, On, Usual) \
  X(Dungeon, Assign, Send_DungeonAssign, Get, ReqDungeonAssign, ResDungeonAssign, Code, On, Usual)

#define ZK_CALLS_Equip(X) \
  X(Equip, ResetFactionBonus, Send_ResetFactionBonus, Get, ReqEquipResetFactionBonus, ResEquipResetFactionBonus, None, On, Usual) \
  X(Equip, ConfirmFactionBonus, Send_ConfirmFactionBonus, Get, ReqEquipConfirmFactionBonus, ResEquipConfirmFactionBonus, None, On, Usual) \
  X(Equip, Promote, Send_PromoteEquipment, Get, ReqEquipPromote, ResEquipPromote, None, On, Usual) \
  X(Equip, Reinforce, Send_ReinforceHero, Post, ReqEquipReinforce, ResEquipReinforce, None, On, Usual) \
  X(Equip, Signature, Send_EquipSignature, Post, ReqEquipSignature, ResEquipSignature, None, On, Usual) \
  X(Equip, ArtifactReinforce, Send_ArtifactReinforce, Get, ReqEquipArtifactReinforce, ResEquipArtifactReinforce, None, On, Usual)

#define ZK_CALLS_Event(X) \
  X(Event, AttendReward, Send_AttendReward, Get, ReqEventAttendReward, ResEventAttendReward, None, On, Usual) \
  X(Event, PassRefresh, Send_BattlePassRefresh, Get, ReqEventPassRefresh, ResEventPassRefresh, None, On, Usual) \
  X(Event, PassReward, Send_BattlePassReward, Get, ReqEventPassReward, ResEventPassReward, None, On, Usual) \
  X(Event, Exchange, Send_EventExchange, Get, ReqEventExchange, ResEventExchange, Code, On, Usual) \
  X(Event, Coupon, Send_Coupon, Get, ReqEventCoupon, ResEventCoupon, CodeArgs, On, Usual) \
  X(Event, Begin, Send_EventBossBegin, Get, ReqEventBegin, ResEventBegin, None, On, Usual) \
  X(Event, Finish, Send_EventBossFinish, Get, ReqEventFinish, ResEventFinish, CodeArgs, On, Usual) \
  X(Event, MopUp, Send_EventBossMopup, Get, ReqEventMopUp, ResEventMopUp, None, On, Usual) \
  X(Event, BossHistory, Send_EventBossHistory, Get, ReqEventBossHistory, ResEventBossHistory, None, On, Usual) \
  X(Event, Replay, Send_EventBossReplay, Get, ReqEventReplay, ResEventReplay, None, On, Usual) \
  X(Event, Roulette, Send_Roulette, Get, ReqEventRoulette, ResEventRoulette, None, On, Usual)

#define ZK_CALLS_Friend(X) \
  X(Friend, Friends, Send_GetFriends, Get, ReqFriendFriends, ResFriendFriends, None, On, Usual) \
  X(Friend, Requestors, Send_GetFriendRequestors, Get, ReqFriendRequestors, ResFriendRequestors, None, On, Usual) \
  X(Friend, Blacks, Send_GetFriendBlacks, Get, ReqFriendBlacks, ResFriendBlacks, None, On, Usual) \
  X(Friend, Search, Send_SearchFriend, Get, ReqFriendSearch, ResFriendSearch, None, On, Usual) \
  X(Friend, SendReq, Send_InviteFriend, Get, ReqFriendSend, ResFriendSend, None, On, Usual) \
  X(Friend, AcceptReq, Send_AcceptFriend, Get, ReqFriendAccept, ResFriendAccept, None, On, Usual) \
  X(Friend, DenyReq, Send_DenyFriend, Get, ReqFriendDeny, ResFriendDeny, None, On, Usual) \
  X(Friend, Delete, Send_DeleteFriend, Get, ReqFriendDelete, ResFriendDelete, None, On, Usual) \
  X(Friend, SendPoint, Send_SendPointFriend, Get, ReqFriendSendPoint, ResFriendSendPoint, None, On, Usual) \
  X(Friend, TakePoint, Send_TakePointFriend, Get, ReqFriendTakePoint, ResFriendTakePoint, None, On, Usual) \
  X(Friend, AllPoint, Send_AllAtOncePointFriend, Get, ReqFriendAllPoint, ResFriendAllPoint, None, On, Usual) \
  X(Friend, Blacklist, Send_AddBlacklist, Get, ReqFriendBlacklist, ResFriendBlacklist, None, On, Usual) \
  X(Friend, BlacklistRemove, Send_RemoveBlacklist, Get, ReqFriendBlacklistRemove, ResFriendBlacklistRemove, None, On, Usual) \
  X(Friend, Sparring, Send_Sparring, Get, ReqFriendSparring, ResFriendSparring, None, On, Usual)

#define ZK_CALLS_Gacha(X) \
  X(Gacha, Buy, Send_BuyGacha, Get, ReqGachaBuy, ResGachaBuy, None, On, Usual) \
  X(Gacha, CommitWishList, Send_CommitWishList, Get, ReqGachaCommitWishList, ResGachaCommitWishList, None, Off, Usual) \
  X(Gacha, Enter, Send_EnterGacha, Get, ReqGachaEnter, ResGachaEnter, None, On, Usual) \
  X(Gacha, BuyFactionPool, Send_BuyFactionPool, Get, ReqGachaBuyFactionPool, ResGachaBuyFactionPool, None, On, Usual) \
  X(Gacha, SetAutoDismiss, Send_SetAutoDismiss, Get, ReqGachaSetAutoDismiss, ResGachaSetAutoDismiss, None, On, Usual)

#define ZK_CALLS_Gate(X) \
  X(Gate, Zone, Send_GateZone, Get, ReqGateZone, ResGateZone, None, On, HandWritten) \
  X(Gate, Init, Send_GateInit, Gate, ReqGateInit, ResGateInit, None, On, HandWritten)

#define ZK_CALLS_Growth(X) \
  X(Growth, Enter, Send_GrowthEnter, Get, ReqGrowthEnter, ResGrowthEnter, CodeArgs, On, Usual) \
  X(Growth, Take, Send_GrowthTake, Get, ReqGrowthTake, ResGrowthTake, CodeArgs, On, Usual)

#define ZK_CALLS_Guild(X) \
  X(Guild, Enter, Send_EnterGuild, Get, ReqGuildEnter, ResGuildEnter, CodeArgs, On, Usual) \
  X(Guild, Search, Send_SearchGuild, Get, ReqGuildSearch, ResGuildSearch, None, On, Usual) \
  X(Guild, Create, Send_CreateGuild, Get, ReqGuildCreate, ResGuildCreate, None, On, Usual) \
  X(Guild, AcceptReq, Send_AcceptGuild, Get, ReqGuildAcceptReq, ResGuildAcceptReq, None, On, Usual) \
  X(Guild, AcceptReqAll, Send_AcceptReqAllGuild, Get, ReqGuildAcceptReqAll, ResGuildAcceptReqAll, None, On, Usual) \
  X(Guild, DenyReq, Send_DenyGuild, Get, ReqGuildDenyReq, ResGuildDenyReq, None, On, Usual) \
  X(Guild, DenyReqAll, Send_DenyReqAllGuild, Get, ReqGuildDenyReqAll, ResGuildDenyReqAll, None, On, Usual) \
  X(Guild, Detail, Send_DetailGuild, Get, ReqGuildDetail, ResGuildDetail, None, On, Usual) \
  X(Guild, Recommend, Send_GuildRecommend, Get, ReqGuildRecommend, ResGuildRecommend, None, On, Usual) \
  X(Guild, SendReq, Send_SendReqGuild, Get, ReqGuildSendReq, ResGuildSendReq, CodeArgs, On, Usual) \
  X(Guild, Requestors, Send_RequestorsGuild, Get, ReqGuildRequestors, ResGuildRequestors, None, On, Usual) \
  X(Guild, UpdateName, Send_UpdateNameGuild, Get, ReqUpdateName, ResUpdateName, None, On, Usual) \
  X(Guild, Kick, Send_KickGuild, Get, ReqGuildKick, ResGuildKick, None, On, Usual) \
  X(Guild, Leave, Send_LeaveGuild, Get, ReqGuildLeave, ResGuildLeave, None, On, Usual) \
  X(Guild, Devolve, Send_DevolveGuild, Get, ReqGuildDevolve, ResGuildDevolve, None, On, Usual) \
  X(Guild, SetPosition, Send_SetPositionGuild, Get, ReqGuildSetPosition, ResGuildSetPosition, None, On, Usual) \
  X(Guild, SetAuth, Send_SetAuthGuild, Get, ReqGuildSetAuth, ResGuildSetPosition, CodeArgs, On, Usual) \
  X(Guild, UpdateInfo, Send_UpdateInfoGuild, Get, ReqGuildUpdateInfo, ResGuildUpdateInfo, None, On, Usual) \
  X(Guild, SetCamp, Send_SetCampGuild, Get, ReqGuildSetCamp, ResGuildSetCamp, None, On, Usual) \
  X(Guild, Clean, Send_CleanGuild, Get, ReqGuildClean, ResGuildClean, None, On, Usual) \
  X(Guild, Office, Send_OfficeGuild, Get, ReqGuildOffice, ResGuildOffice, None, On, Usual) \
  X(Guild, BossOpen, Send_BossOpenGuild, Get, ReqGuildBossOpen, ResGuildBossOpen, None, On, Usual) \
  X(Guild, Begin, Send_BeginGuild, Get, ReqGuildBegin, ResGuildBegin, None, On, Usual) \
  X(Guild, Finish, Send_FinishGuild, Get, ReqGuildFinish, ResGuildFinish, CodeArgs, On, Usual) \
  X(Guild, MopUp, Send_MopUpGuild, Get, ReqGuildMopUp, ResGuildMopUp, None, On, Usual) \
  X(Guild, BossHistory, Send_BossHistory, Get, ReqGuildBossHistory, ResGuildBossHistory, None, On, Usual) \
  X(Guild, Replay, Send_BossReplayGuild, Get, ReqGuildReplay, ResGuildReplay, None, On, Usual) \
  X(Guild, Ranking, Send_BossRanking, Get, ReqGuildRanking, ResGuildRanking, None, On, Usual) \
  X(Guild, GuildRanking, Send_BossGuildRanking, Get, ReqGuildGuildRanking, ResGuildGuildRanking, None, On, Usual)

#define ZK_CALLS_GuildWar(X) \
  X(GuildWar, Enter, Send_GuildWarEnter, Get, ReqGuildWarEnter, ResGuildWarEnter, None, On, Usual) \
  X(GuildWar, Search, Send_GuildWarSearch, Get, ReqGuildWarSearch, ResGuildWarSearch, CodeArgs, On, Usual) \
  X(GuildWar, Choice, Send_GuildWarChoice, Get, ReqGuildWarChoice, ResGuildWarChoice, None, On, Usual) \
  X(GuildWar, Finish, Send_GuildWarFinish, Get, ReqGuildWarFinish, ResGuildWarFinish, CodeArgs, On, Usual) \
  X(GuildWar, History, Send_GuildWarHistory, Get, ReqGuildWarHistory, ResGuildWarHistory, None, On, Usual) \
  X(GuildWar, Replay, Send_GuildWarReplay, Get, ReqGuildWarReplay, ResGuildWarReplay, None, On, Usual) \
  X(GuildWar, SetCaptain, Send_GuildWarSetCaptain, Get, ReqGuildWarSetCaptain, ResGuildWarSetCaptain, None, On, Usual) \
  X(GuildWar, BuyTactic, Send_GuildWarBuyTactic, Get, ReqGuildWarBuyTactic, ResGuildWarBuyTactic, None, On, Usual) \
  X(GuildWar, Deck, Send_GuildWarDeck, Get, ReqGuildWarDeck, ResGuildWarDeck, None, On, Usual) \
  X(GuildWar, Ticket, Send_GuildWarTicket, Get, ReqGuildWarTicket, ResGuildWarTicket, None, On, Usual) \
  X(GuildWar, Form, Send_GuildWarForm, Get, ReqGuildWarForm, ResGuildWarForm, None, On, Usual) \
  X(GuildWar, FormDetail, Send_GuildWarFormDetail, Get, ReqGuildWarFormDetail, ResGuildWarFormDetail, None, On, Usual) \
  X(GuildWar, SetForm, Send_GuildWarSetForm, Get, ReqGuildWarSetForm, ResGuildWarSetForm, CodeArgs, On, Usual) \
  X(GuildWar, UnsetForm, Send_GuildWarUnsetForm, Get, ReqGuildWarUnsetForm, ResGuildWarUnsetForm, CodeArgs, On, Usual) \
  X(GuildWar, UpdateDeck, Send_GuildWarUpdateDeck, Get, ReqGuildWarUpdateDeck, ResGuildWarUpdateDeck, None, On, Usual) \
  X(GuildWar, MyFormHero, Send_GuildWarMyFormHero, Get, ReqGuildWarMyFormHero, ResGuildWarMyFormHero, None, On, Usual) \
  X(GuildWar, Member, Send_GuildWarMember, Get, ReqGuildWarMember, ResGuildWarMember, None, On, Usual) \
  X(GuildWar, Contribution, Send_GuildWarContribution, Get, ReqGuildWarContribution, ResGuildWarContribution, None, On, Usual)

#define ZK_CALLS_HardCampaign(X) \
  X(HardCampaign, Begin, Send_HardCampaignBegin, Get, ReqHardCampaignBegin, ResHardCampaignBegin, None, On, Usual) \
  X(HardCampaign, Finish, Send_HardCampaignFinish, Get, ReqHardCampaignFinish, ResHardCampaignFinish, CodeArgs, On, Usual) \
  X(HardCampaign, NextChapter, Send_HardCampaignNextChapter, Get, ReqHardCampaignNextChapter, ResHardCampaignNextChapter, None, On, Usual) \
  X(HardCampaign, Info, Send_HardCampaignInfo, Get, ReqHardCampaignInfo, ResHardCampaignInfo, None, On, Usual) \
  X(HardCampaign, Replay, Send_HardCampaignReplay, Get, ReqHardCampaignReplay, ResHardCampaignReplay, None, On, Usual) \
  X(HardCampaign, Buddy, Send_HardCampaignBuddy, Get, ReqHardCampaignBuddy, ResHardCampaignBuddy, None, Off, Usual)

#define ZK_CALLS_Hero(X) \
  X(Hero, Inven, Send_GetHeroInven, Get, ReqHeroInven, ResHeroInven, None, On, NoCaller) \
  X(Hero, Equip, Send_EquipHero, Get, ReqHeroEquip, ResHeroEquip, None, On, Usual) \
  X(Hero, AutoEquip, Send_AutoEquipHero, Get, ReqHeroAutoEquip, ResHeroAutoEquip, None, On, Usual) \
  X(Hero, Unequip, Send_UnequipHero, Get, ReqHeroUnequip, ResHeroUnequip, None, On, Usual) \
  X(Hero, UnequipAll, Send_UnequipHeroAll, Get, ReqHeroAllUnequip, ResHeroAllUnequip, None, On, Usual) \
  X(Hero, Promote, Send_PromoteHero, Get, ReqHeroPromote, ResHeroPromote, None, OnOrOff, Usual) \
  X(Hero, PromoteMulti, Send_PromoteMultiHero, Post, ReqHeroPromoteMulti, ResHeroPromoteMulti, None, Off, Usual) \
  X(Hero, LevelUp, Send_LevelupHero, Get, ReqHeroLevelUp, ResHeroLevelUp, Code, On, Usual) \
  X(Hero, Lock, Send_LockHero, Get, ReqHeroLock, ResHeroLock, None, On, Usual) \
  X(Hero, ExtendSlot, Send_ExtendSlot, Get, ReqHeroExtendSlot, ResHeroExtendSlot, None, On, Usual) \
  X(Hero, BookReward, Send_BookReward, Get, ReqHeroBookReward, ResHeroBookReward, None, On, Usual) \
  X(Hero, Wagon, Send_ResetHero, Get, ReqHeroWagon, ResHeroWagon, None, On, Usual) \
  X(Hero, Revert, Send_RevertHero, Get, ReqHeroRevert, ResHeroRevert, None, On, Usual) \
  X(Hero, Dismiss, Send_DismissHero, Post, ReqHeroDismiss, ResHeroDismiss, None, On, Usual) \
  X(Hero, ArtifactEquip, Send_ArtifactEquip, Get, ReqHeroArtifactEquip, ResHeroArtifactEquip, None, On, Usual) \
  X(Hero, ArtifactSwap, Send_ArtifactSwap, Get, ReqHeroArtifactSwap, ResHeroArtifactSwap, None, On, Usual) \
  X(Hero, ArtifactUnequip, Send_ArtifactUnEquip, Get, ReqHeroArtifactUnequip, ResHeroArtifactUnequip, None, On, Usual)

#define ZK_CALLS_Housing(X) \
  X(Housing, Enter, Send_HousingEnter, Get, ReqHousingEnter, ResHousingEnter, None, On, Usual) \
  X(Housing, OpenStart, Send_HousingOpenStart, Get, ReqHousingOpenStart, ResHousingOpenStart, None, On, Usual) \
  X(Housing, OpenEnd, Send_HousingOpenEnd, Get, ReqHousingOpenEnd, ResHousingOpenEnd, Code, On, Usual) \
  X(Housing, FastOpen, Send_HousingFastOpen, Get, ReqHousingFastOpen, ResHousingFastOpen, Code, On, Usual) \
  X(Housing, Update, Send_HousingUpdate, Get, ReqHousingUpdate, ResHousingUpdate, Code, On, Usual) \
  X(Housing, UpdateDeck, Send_HousingUpdateDeck, Get, ReqHousingUpdateDeck, ResHousingUpdateDeck, Code, On, Usual) \
  X(Housing, ClearStart, Send_HousingCleanStart, Get, ReqHousingClearStart, ResHousingClearStart, None, On, Usual) \
  X(Housing, ClearEnd, Send_HousingCleanEnd, Get, ReqHousingClearEnd, ResHousingClearEnd, None, On, Usual) \
  X(Housing, SendPoint, Send_HousingSendPoint, Get, ReqHousingSendPoint, ResHousingSendPoint, None, On, Usual) \
  X(Housing, TakePoint, Send_HousingTakePoint, Get, ReqHousingTakePoint, ResHousingTakePoint, None, On, Usual) \
  X(Housing, AllPoint, Send_HousingAllPoint, Get, ReqHousingAllPoint, ResHousingAllPoint, None, On, Usual) \
  X(Housing, Visit, Send_HousingVisit, Get, ReqHousingVisit, ResHousingVisit, None, On, Usual) \
  X(Housing, History, Send_HousingHistory, Get, ReqHousingHistory, ResHousingHistory, None, On, Usual) \
  X(Housing, SaveList, Send_HousingSaveList, Get, ReqHousingSaveList, ResHousingSaveList, None, On, Usual) \
  X(Housing, Save, Send_HousingSave, Post, ReqHousingSave, ResHousingSave, Code, On, Usual) \
  X(Housing, SaveName, Send_HousingSaveName, Get, ReqHousingSaveName, ResHousingSaveName, None, On, Usual) \
  X(Housing, Delete, Send_HousingDelete, Get, ReqHousingDelete, ResHousingDelete, None, On, Usual)

#define ZK_CALLS_HousingObj(X) \
  X(HousingObj, Upgrade, Send_HousingUpgrade, Post, ReqHousingObjUpgrade, ResHousingObjUpgrade, None, On, Usual) \
  X(HousingObj, Complete, Send_HousingUpgradeComplete, Get, ReqHousingObjComplete, ResHousingObjComplete, None, On, Usual) \
  X(HousingObj, Purchase, Send_HousingPurchase, Get, ReqHousingObjPurchase, ResHousingObjPurchase, None, On, Usual) \
  X(HousingObj, Sell, Send_HousingSell, Get, ReqHousingObjSell, ResHousingObjSell, None, On, Usual) \
  X(HousingObj, Dismiss, Send_HousingDismiss, Get, ReqHousingObjDismiss, ResHousingObjDismiss, None, On, Usual) \
  X(HousingObj, Buy, Send_HousingBuy, Get, ReqHousingObjBuy, ResHousingObjBuy, None, On, Usual) \
  X(HousingObj, Lock, Send_HousingObjLock, Get, ReqHousingObjLock, ResHousingObjLock, None, On, Usual)

#define ZK_CALLS_Item(X) \
  X(Item, Use, Send_UseItem, Get, ReqItemUse, ResItemUse, None, On, Usual)

#define ZK_CALLS_Mail(X) \
  X(Mail, Inbox, Send_SearchMail, Get, ReqMailInbox, ResMailInbox, None, On, Usual) \
  X(Mail, Take, Send_TakeMail, MultiGet, ReqMailTake, ZK_REPLIES_MailTake, None, On, Usual) \
  X(Mail, TakeAll, Send_TakeAllMail, Get, ReqMailTakeAll, ResMailTakeAll, None, On, Usual) \
  X(Mail, Remove, Send_RemoveMail, Get, ReqMailRemove, ResMailRemove, None, On, Usual) \
  X(Mail, RemoveAll, Send_RemoveAllMail, Get, ReqMailRemoveAll, ResMailRemoveAll, None, On, Usual)

#define ZK_CALLS_Manufacture(X) \
  X(Manufacture, Enter, Send_ManufactureEnter, Get, ReqManufactureEnter, ResManufactureEnter, None, On, Usual) \
  X(Manufacture, Insert, Send_ManufactureInsert, Get, ReqManufactureInsert, ResManufactureInsert, None, On, Usual)

#define ZK_CALLS_Maze(X) \
  X(Maze, Enter, Send_MazeEnter, Get, ReqMazeEnter, ResMazeEnter, Code, On, Usual) \
  X(Maze, Dice, Send_MazeDice, MultiGet, ReqMazeDice, ZK_REPLIES_MazeDice, None, On, Usual) \
  X(Maze, Begin, Send_MazeBegin, Get, ReqMazeBegin, ResMazeBegin, None, On, Usual) \
  X(Maze, Finish, Send_MazeFinish, MultiGet, ReqMazeFinish, ZK_REPLIES_MazeFinish, Code, On, Usual) \
  X(Maze, Mate, Send_MazeMate, Get, ReqMazeMate, ResMazeMate, None, On, Usual) \
  X(Maze, MateReset, Send_MazeMateReset, Get, ReqMazeMateReset, ResMazeMateReset, None, On, Usual) \
  X(Maze, Item, Send_MazeItem, Get, ReqMazeItem, ResMazeItem, None, On, Usual) \
  X(Maze, Roll, Send_MazeRoll, Get, ReqMazeRoll, ResMazeRoll, Code, On, Usual) \
  X(Maze, Info, Send_MazeInfo, Get, ReqMazeInfo, ResMazeInfo, None, On, Usual)

#define ZK_CALLS_Mercenary(X) \
  X(Mercenary, RentList, Send_MercenaryRentList, Get, ReqMercenaryRentList, ResMercenaryRentList, None, On, Usual) \
  X(Mercenary, Rent, Send_MercenaryRent, Get, ReqMercenaryRent, ResMercenaryRent, None, On, Usual) \
  X(Mercenary, RentCancel, Send_MercenaryRentCancel, Get, ReqMercenaryRentCancel, ResMercenaryRentCancel, None, On, Usual) \
  X(Mercenary, RentReturn, Send_MercenaryRentReturn, Get, ReqMercenaryRentReturn, ResMercenaryRentReturn, None, On, Usual) \
  X(Mercenary, LendList, Send_MercenaryLendList, Get, ReqMercenaryLendList, ResMercenaryLendList, None, On, Usual) \
  X(Mercenary, Lend, Send_MercenaryLend, Get, ReqMercenaryLend, ResMercenaryLend, None, On, Usual) \
  X(Mercenary, LendFast, Send_MercenaryLendFast, Get, ReqMercenaryLendFast, ResMercenaryLendFast, None, On, Usual) \
  X(Mercenary, LendDeny, Send_MercenaryLendDeny, Get, ReqMercenaryLendDeny, ResMercenaryLendDeny, None, On, Usual) \
  X(Mercenary, LendDenyAll, Send_MercenaryLendDenyAll, Get, ReqMercenaryLendDenyAll, ResMercenaryLendDenyAll, None, On, Usual)

#define ZK_CALLS_Mission(X) \
  X(Mission, Enter, Send_EventMissionEnter, Get, ReqMissionEnter, ResMissionEnter, CodeArgs, Off, Usual) \
  X(Mission, Take, Send_EventMissionTake, Get, ReqMissionTake, ResMissionTake, CodeArgs, Off, Usual) \
  X(Mission, Exchange, Send_EventMissionExchange, Get, ReqMissionExchange, ResMissionExchange, CodeArgs, Off, Usual)

#define ZK_CALLS_PveRanking(X) \
  X(PveRanking, Enter, Send_PveRankingEnter, Get, ReqPveRankingEnter, ResPveRankingEnter, None, On, Usual) \
  X(PveRanking, Ranking, Send_PveRankingRanking, Get, ReqPveRankingRanking, ResPveRankingRanking, None, On, Usual) \
  X(PveRanking, Begin, Send_PveRankingBegin, Get, ReqPveRankingBegin, ResPveRankingBegin, None, On, Usual) \
  X(PveRanking, Finish, Send_PveRankingFinish, Get, ReqPveRankingFinish, ResPveRankingFinish, CodeArgs, On, Usual)

#define ZK_CALLS_Quest(X) \
  X(Quest, Enter, Send_EnterQuest, Get, ReqQuestEnter, ResQuestEnter, Code, On, Usual) \
  X(Quest, New, Send_NewQuest, Get, ReqQuestNew, ResQuestNew, None, Off, Usual) \
  X(Quest, Take, Send_TakeQuest, Get, ReqQuestTake, ResQuestTake, None, On, Usual) \
  X(Quest, Exchange, Send_ExchangeQuest, Get, ReqQuestExchange, ResQuestExchange, Code, On, Usual) \
  X(Quest, TakeMain, Send_TakeMainQuest, Get, ReqQuestTakeMain, ResQuestTakeMain, None, On, Usual) \
  X(Quest, VisitSite, Send_VisitSite, Get, ReqQuestVisitSite, ResQuestVisitSite, None, On, Usual)

#define ZK_CALLS_Race(X) \
  X(Race, Enter, Send_RaceEnter, Get, ReqRaceEnter, ResRaceEnter, Code, On, Usual) \
  X(Race, Vote, Send_RaceVote, Get, ReqRaceVote, ResRaceVote, None, On, Usual) \
  X(Race, List, Send_RaceList, Get, ReqRaceList, ResRaceList, None, On, Usual) \
  X(Race, View, Send_RaceView, Get, ReqRaceView, ResRaceView, None, On, Usual) \
  X(Race, Reward, Send_RaceReward, Get, ReqRaceReward, ResRaceReward, None, On, Usual) \
  X(Race, Ranking, Send_RaceRanking, Get, ReqRaceRanking, ResRaceRanking, None, On, Usual)

#define ZK_CALLS_Relation(X) \
  X(Relation, Activate, Send_RelationActivate, Get, ReqRelationActivate, ResRelationActivate, None, On, Usual)

#define ZK_CALLS_Resonance(X) \
  X(Resonance, Enter, Send_EnterResonance, Get, ReqResonanceEnter, ResResonanceEnter, None, On, Usual) \
  X(Resonance, Open, Send_OpenResonance, Get, ReqResonanceOpen, ResResonanceOpen, None, On, Usual) \
  X(Resonance, Clean, Send_CleanResonance, Get, ReqResonanceClean, ResResonanceClean, None, On, Usual) \
  X(Resonance, Push, Send_PushResonance, Get, ReqResonancePush, ResResonancePush, None, On, Usual) \
  X(Resonance, Pop, Send_PopResonance, Get, ReqResonancePop, ResResonancePop, None, On, Usual) \
  X(Resonance, Unlock, Send_UnlockResonance, Get, ReqResonanceUnlock, ResResonanceUnlock, None, On, Usual) \
  X(Resonance, Reinforce, Send_ReinforceResonance, Get, ReqResonanceReinforce, ResResonanceReinforce, None, On, Usual) \
  X(Resonance, LevelUp, Send_LevelUpResonance, Get, ReqResonanceLevelUp, ResResonanceLevelUp, None, On, Usual)

#define ZK_CALLS_RunGame(X) \
  X(RunGame, Reward, Send_RunGameReward, Get, ReqRunGameReward, ResRunGameReward, Code, On, Usual) \
  X(RunGame, Ranking, Send_RunGameRanking, Get, ReqRunGameRanking, ResRunGameRanking, None, On, Usual)

#define ZK_CALLS_Skin(X) \
  X(Skin, Buy, Send_SkinBuy, Get, ReqSkinBuy, ResSkinBuy, None, On, Usual) \
  X(Skin, Equip, Send_SkinEquip, Get, ReqSkinEquip, ResSkinEquip, None, On, Usual) \
  X(Skin, Unequip, Send_SkinUnEquip, Get, ReqSkinUnequip, ResSkinUnequip, None, On, Usual)

#define ZK_CALLS_Tower(X) \
  X(Tower, Begin, Send_BeginTower, Get, ReqTowerBegin, ResTowerBegin, None, On, Usual) \
  X(Tower, Finish, Send_FinishTower, Get, ReqTowerFinish, ResTowerFinish, CodeArgs, On, Usual) \
  X(Tower, Ranking, Send_TowerRanking, Get, ReqTowerRanking, ResTowerRanking, None, On, Usual) \
  X(Tower, Others, Send_TowerOthers, Get, ReqTowerOthers, ResTowerOthers, None, On, Usual) \
  X(Tower, Info, Send_TowerInfo, Get, ReqTowerInfo, ResTowerInfo, None, On, Usual) \
  X(Tower, Replay, Send_TowerReplay, Get, ReqTowerReplay, ResTowerReplay, None, On, Usual)

#define ZK_CALLS_Troop(X) \
  X(Troop, Load, Send_LoadTroop, Get, ReqTroopLoad, ResTroopLoad, None, On, Usual) \
  X(Troop, Make, Send_MakeTroop, Get, ReqTroopMake, ResTroopMake, None, On, Usual) \
  X(Troop, UpdateName, Send_UpdateTroopName, Get, ReqTroopUpdateName, ResTroopUpdateName, None, On, Usual) \
  X(Troop, UpdateOrder, Send_UpdateTroopOrder, Get, ReqTroopUpdateOrder, ResTroopUpdateOrder, None, On, Usual) \
  X(Troop, UpdateHeroes, Send_UpdateTroopHeroes, Get, ReqTroopUpdateHeroes, ResTroopUpdateHeroes, None, On, Usual) \
  X(Troop, Remove, Send_RemoveTroop, Get, ReqTroopRemove, ResTroopRemove, None, On, Usual)

#define ZK_CALLS_WorldArena(X) \
  X(WorldArena, Enter, Send_EnterWorldArena, Get, ReqWorldArenaEnter, ResWorldArenaEnter, None, On, Usual) \
  X(WorldArena, TakeReward, Send_TakeRewardWorldArena, Get, ReqWorldArenaTakeReward, ResWorldArenaReward, None, On, Usual) \
  X(WorldArena, UpdateDeck, Send_UpdateDeckWorldArena, Get, ReqWorldArenaUpdateDeck, ResWorldArenaUpdateDeck, None, On, Usual) \
  X(WorldArena, Ticket, Send_TicketWorldArena, Get, ReqWorldArenaTicket, ResWorldArenaTicket, None, On, Usual) \
  X(WorldArena, Refresh, Send_RefreshWorldArena, Get, ReqWorldArenaRefresh, ResWorldArenaRefresh, None, On, Usual) \
  X(WorldArena, History, Send_HistoryWorldArena, Get, ReqWorldArenaHistory, ResWorldArenaHistory, None, On, Usual) \
  X(WorldArena, Choice, Send_ChoiceWorldArena, Get, ReqWorldArenaChoice, ResWorldArenaChoice, CodeArgs, On, Usual) \
  X(WorldArena, Finish, Send_FinishWorldArena, Get, ReqWorldArenaFinish, ResWorldArenaFinish, CodeArgs, Off, Usual) \
  X(WorldArena, Training, Send_TrainingWorldArena, Get, ReqWorldArenaTraining, ResWorldArenaTraining, None, On, Usual)

#define ZK_CALLS_WorldBoss(X) \
  X(WorldBoss, Enter, Send_WorldBossEnter, Get, ReqWorldBossEnter, ResWorldBossEnter, None, On, Usual) \
  X(WorldBoss, Take, Send_WorldBossTake, Get, ReqWorldBossTake, ResWorldBossTake, None, On, Usual) \
  X(WorldBoss, Begin, Send_WorldBossBegin, Get, ReqWorldBossBegin, ResWorldBossBegin, None, On, Usual) \
  X(WorldBoss, Finish, Send_WorldBossFinish, Get, ReqWorldBossFinish, ResWorldBossFinish, CodeArgs, On, Usual)

#define ZK_CALLS(X) \
  ZK_CALLS_Ability(X) ZK_CALLS_Account(X) ZK_CALLS_AD(X) ZK_CALLS_Admin(X) \
  ZK_CALLS_Arena(X) ZK_CALLS_Attic(X) ZK_CALLS_Balance(X) ZK_CALLS_Board(X) \
  ZK_CALLS_Bounty(X) ZK_CALLS_Campaign(X) ZK_CALLS_CashShop(X) ZK_CALLS_ContentShop(X) \
  ZK_CALLS_Dungeon(X) ZK_CALLS_Equip(X) ZK_CALLS_Event(X) ZK_CALLS_Friend(X) \
  ZK_CALLS_Gacha(X) ZK_CALLS_Gate(X) ZK_CALLS_Growth(X) ZK_CALLS_Guild(X) \
  ZK_CALLS_GuildWar(X) ZK_CALLS_HardCampaign(X) ZK_CALLS_Hero(X) ZK_CALLS_Housing(X) \
  ZK_CALLS_HousingObj(X) ZK_CALLS_Item(X) ZK_CALLS_Mail(X) ZK_CALLS_Manufacture(X) \
  ZK_CALLS_Maze(X) ZK_CALLS_Mercenary(X) ZK_CALLS_Mission(X) ZK_CALLS_PveRanking(X) \
  ZK_CALLS_Quest(X) ZK_CALLS_Race(X) ZK_CALLS_Relation(X) ZK_CALLS_Resonance(X) \
  ZK_CALLS_RunGame(X) ZK_CALLS_Skin(X) ZK_CALLS_Tower(X) ZK_CALLS_Troop(X) \
  ZK_CALLS_WorldArena(X) ZK_CALLS_WorldBoss(X)

// clang-format on

// ---- Declarations of every record the table names -----------------------------------------------

#define ZK_CALL_DECLARE_TYPE(T) struct T;
#define ZK_CALL_DECLARE_Get(Req, Res) \
  struct Req;                         \
  struct Res;
#define ZK_CALL_DECLARE_Post(Req, Res) \
  struct Req;                          \
  struct Res;
#define ZK_CALL_DECLARE_Gate(Req, Res) \
  struct Req;                          \
  struct Res;
#define ZK_CALL_DECLARE_Raw(Req, Res) struct Req;
#define ZK_CALL_DECLARE_MultiGet(Req, Res) \
  struct Req;                              \
  Res(ZK_CALL_DECLARE_TYPE)
#define ZK_CALL_DECLARE(Area, Sub, Method, Kind, Req, Res, Fail, Ind, Note) \
  ZK_CALL_DECLARE_##Kind(Req, Res)
ZK_CALLS(ZK_CALL_DECLARE)

// The ReplyTypes of a ZK_REPLIES_<Call> list: ZK_REPLY_TYPES(ZK_REPLIES_MailTake).
#define ZK_REPLY_TYPE_ADD(T) ::Add<::ServerProtocol::T>
#define ZK_REPLY_TYPES(List) ::ServerProtocol::ReplyTypes<> List(ZK_REPLY_TYPE_ADD)

// ---- The table at run time
// ------------------------------------------------------------------------

struct CallRow {
  ProtocolType area;
  ProtocolSubType action;
  std::string_view method;
  CallKind kind;
  std::string_view request;
  // The reply record, or the call's reply record and its alternatives; empty for raw calls.
  std::span<const std::string_view> replies;
  FailForm fail;
  Indicator indicator;
  CallNote note;
};

// Every call, in table order.
std::span<const CallRow> AllCalls();
// The row of a call; nullptr for a pair that names no call.
const CallRow* FindCall(ProtocolType area, ProtocolSubType action);

}  // namespace ServerProtocol
