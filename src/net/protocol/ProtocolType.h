#pragma once
// The two enumerations that name every call to the game server: the area (first path segment)
// and the action (second path segment). A call's address carries the member names exactly as
// declared, capitals included ("HousingObj/Upgrade"); the numbers never leave the client.

#include <cstdint>

#include "engine/base/enum.h"

namespace ServerProtocol {

// None, CurrencyShop and End name no call.
// clang-format off
#define ZK_ENUM_ServerProtocol_ProtocolType(X)                                               \
  X(None, 0) X(Ability, 1) X(Account, 2) X(AD, 3) X(Admin, 4) X(Arena, 5) X(Attic, 6)        \
  X(Balance, 7) X(Board, 8) X(Bounty, 9) X(Campaign, 10) X(CashShop, 11) X(ContentShop, 12)  \
  X(CurrencyShop, 13) X(Dungeon, 14) X(Equip, 15) X(Event, 16) X(Friend, 17) X(Gacha, 18)    \
  X(Gate, 19) X(Growth, 20) X(Guild, 21) X(GuildWar, 22) X(HardCampaign, 23) X(Hero, 24)     \
  X(Housing, 25) X(HousingObj, 26) X(Item, 27) X(Mail, 28) X(Manufacture, 29) X(Maze, 30)    \
  X(Mercenary, 31) X(Mission, 32) X(PveRanking, 33) X(Quest, 34) X(Race, 35) X(Relation, 36) \
  X(Resonance, 37) X(RunGame, 38) X(Skin, 39) X(Tower, 40) X(Troop, 41) X(WorldArena, 42)    \
  X(WorldBoss, 43) X(End, 44)
// clang-format on
ENGINE_ENUM(ProtocolType, int32_t, ZK_ENUM_ServerProtocol_ProtocolType)

// Numbered consecutively from None. No call uses None, BuffReset, FreeRoulette, Heroes, Like,
// Participate, Rank, SetParticipate, TopFive or Transcend.
// clang-format off
#define ZK_ENUM_ServerProtocol_ProtocolSubType(X)                                               \
  X(None, 0) X(AcceptReq, 1) X(AcceptReqAll, 2) X(Activate, 3) X(AllPoint, 4)                   \
  X(ArtifactEquip, 5) X(ArtifactReinforce, 6) X(ArtifactSwap, 7) X(ArtifactUnequip, 8)          \
  X(Assign, 9) X(Attach, 10) X(AttendReward, 11) X(AutoEquip, 12) X(Begin, 13) X(Blacklist, 14) \
  X(BlacklistRemove, 15) X(Blacks, 16) X(BookReward, 17) X(BossHistory, 18) X(BossOpen, 19)     \
  X(Buddy, 20) X(BuffReset, 21) X(Buy, 22) X(BuyFactionPool, 23) X(BuyTactic, 24)               \
  X(Campaign, 25) X(CancelQuit, 26) X(Check, 27) X(Choice, 28) X(Claim, 29) X(Clean, 30)        \
  X(ClearEnd, 31) X(ClearStart, 32) X(CoinReward, 33) X(Commit, 34) X(CommitWishList, 35)       \
  X(Complete, 36) X(Confirm, 37) X(ConfirmFactionBonus, 38) X(Console, 39) X(Contribution, 40)  \
  X(Coupon, 41) X(Create, 42) X(CurrencyRoll, 43) X(Data, 44) X(Deck, 45) X(Delete, 46)         \
  X(DenyReq, 47) X(DenyReqAll, 48) X(Detach, 49) X(Detail, 50) X(Devolve, 51) X(Dice, 52)       \
  X(Dismiss, 53) X(Dispatch, 54) X(Enter, 55) X(Equip, 56) X(Exchange, 57) X(ExploreCancel, 58) \
  X(ExploreContinue, 59) X(ExploreStart, 60) X(Export, 61) X(ExtendSlot, 62) X(FastOpen, 63)    \
  X(FinalReward, 64) X(Finish, 65) X(First, 66) X(Form, 67) X(FormDetail, 68) X(FreeRoll, 69)   \
  X(FreeRoulette, 70) X(Friends, 71) X(GuildRanking, 72) X(HardCampaign, 73) X(Heal, 74)        \
  X(Heroes, 75) X(HeroPoint, 76) X(History, 77) X(Idle, 78) X(Import, 79) X(Inbox, 80)          \
  X(Info, 81) X(Init, 82) X(Insert, 83) X(Instant, 84) X(Inven, 85) X(Item, 86) X(ItemRoll, 87) \
  X(Jail, 88) X(Kick, 89) X(Language, 90) X(Leave, 91) X(Lend, 92) X(LendDeny, 93)              \
  X(LendDenyAll, 94) X(LendFast, 95) X(LendList, 96) X(LevelUp, 97) X(Like, 98) X(List, 99)     \
  X(Load, 100) X(Localize, 101) X(Lock, 102) X(Login, 103) X(Logout, 104) X(Main, 105)          \
  X(Make, 106) X(Mate, 107) X(MateReset, 108) X(Member, 109) X(MopUp, 110) X(Move, 111)         \
  X(MoveArea, 112) X(MyFormHero, 113) X(New, 114) X(NextChapter, 115) X(Notice, 116)            \
  X(Office, 117) X(Open, 118) X(OpenEnd, 119) X(OpenStart, 120) X(Others, 121)                  \
  X(Participate, 122) X(PassRefresh, 123) X(PassReward, 124) X(Players, 125) X(Pop, 126)        \
  X(PreviewIdle, 127) X(Progress, 128) X(Promote, 129) X(PromoteMulti, 130) X(Purchase, 131)    \
  X(Push, 132) X(Quit, 133) X(Rank, 134) X(Ranking, 135) X(Receive, 136) X(ReceiveAll, 137)     \
  X(Recommend, 138) X(Refresh, 139) X(Reinforce, 140) X(ReleaseSupporter, 141) X(Remove, 142)   \
  X(RemoveAll, 143) X(Rent, 144) X(RentCancel, 145) X(RentList, 146) X(RentReturn, 147)         \
  X(Replay, 148) X(Requestors, 149) X(Reset, 150) X(ResetFactionBonus, 151) X(Revert, 152)      \
  X(Revival, 153) X(Reward, 154) X(RewardList, 155) X(Roll, 156) X(Roulette, 157) X(Save, 158)  \
  X(SaveList, 159) X(SaveName, 160) X(Search, 161) X(Sell, 162) X(SendPoint, 163)               \
  X(SendReq, 164) X(SetAuth, 165) X(SetAutoDismiss, 166) X(SetCamp, 167) X(SetCaptain, 168)     \
  X(SetForm, 169) X(SetParticipate, 170) X(SetPosition, 171) X(SetSupporter, 172)               \
  X(Signature, 173) X(Sparring, 174) X(Supporter, 175) X(Take, 176) X(TakeAll, 177)             \
  X(TakeMain, 178) X(TakePoint, 179) X(TakeReward, 180) X(Ticket, 181) X(TopFive, 182)          \
  X(Tower, 183) X(Training, 184) X(Transcend, 185) X(Tutorial, 186) X(Unequip, 187)             \
  X(UnequipAll, 188) X(Unlock, 189) X(UnsetForm, 190) X(Update, 191) X(UpdateAttend, 192)       \
  X(UpdateDeck, 193) X(UpdateHeroes, 194) X(UpdateInfo, 195) X(UpdateName, 196)                 \
  X(UpdateNickName, 197) X(UpdateOrder, 198) X(UpdateProfile, 199) X(Upgrade, 200) X(Use, 201)  \
  X(View, 202) X(VIPReward, 203) X(Visit, 204) X(VisitSite, 205) X(Vote, 206) X(Wagon, 207)     \
  X(Wall, 208) X(Zone, 209)
// clang-format on
ENGINE_ENUM(ProtocolSubType, int32_t, ZK_ENUM_ServerProtocol_ProtocolSubType)

}  // namespace ServerProtocol
