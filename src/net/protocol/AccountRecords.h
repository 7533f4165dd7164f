#pragma once
// The records of the account calls: login and its four reply kinds, the load of the player's
// whole state after the login, profile and nickname, server area, idle rewards, tutorial bits,
// inspecting another player, account deletion and its withdrawal, notices, the language channel
// and attendance. The login and the withdrawal of a deletion are sent without a login token;
// every other request carries one.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "engine/base/ordered_map.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Requests -----------------------------------------------------------------------------------

// Account/Login: the public address Gate/Init reported, the guest id of a guest login or the
// provider's ID token of a linked-account login (the other one empty), the device's push token
// and the store kind of the build.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqAccountLogin(F, W)                                 \
  F(std::string, ip, "") F(std::string, guestid, "") F(std::string, firebasetoken, "") \
  F(std::string, pushtoken, "") F(int32_t, billingtype, 0)
// clang-format on
struct ReqAccountLogin {
  ENGINE_FIELDS(ReqAccountLogin, ZK_FIELDS_ServerProtocol_ReqAccountLogin)
  ReqAccountLogin() = default;
  ReqAccountLogin(std::string _ip, std::string _guestid, std::string _firebasetoken,
                  std::string _pushtoken, int32_t _billingtype)
      : ip(std::move(_ip)),
        guestid(std::move(_guestid)),
        firebasetoken(std::move(_firebasetoken)),
        pushtoken(std::move(_pushtoken)),
        billingtype(_billingtype) {}
};

// Account/Logout.
#define ZK_FIELDS_ServerProtocol_ReqAccountLogout(F, W)
struct ReqAccountLogout : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountLogout, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAccountLogout)
  ReqAccountLogout() = default;
  explicit ReqAccountLogout(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Account/Attach: the ID token of the provider account to link to this one.
#define ZK_FIELDS_ServerProtocol_ReqAccountAttach(F, W) F(std::string, firebasetoken, "")
struct ReqAccountAttach : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountAttach, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAccountAttach)
  ReqAccountAttach() = default;
  ReqAccountAttach(engine::Secret _token, std::string _firebasetoken)
      : IRequestCommon{std::move(_token)}, firebasetoken(std::move(_firebasetoken)) {}
};

// Account/Detach: the device's guest id, which the account falls back to.
#define ZK_FIELDS_ServerProtocol_ReqAccountDetach(F, W) F(std::string, guestid, "")
struct ReqAccountDetach : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountDetach, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAccountDetach)
  ReqAccountDetach() = default;
  ReqAccountDetach(engine::Secret _token, std::string _guestid)
      : IRequestCommon{std::move(_token)}, guestid(std::move(_guestid)) {}
};

// Account/New: asks which notification dots to show.
#define ZK_FIELDS_ServerProtocol_ReqAccountNew(F, W)
struct ReqAccountNew : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountNew, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAccountNew)
  ReqAccountNew() = default;
  explicit ReqAccountNew(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Account/First: the version text of the battle logic, which the server checks its own against.
#define ZK_FIELDS_ServerProtocol_ReqAccountFirst(F, W) F(std::string, battlever, "")
struct ReqAccountFirst : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountFirst, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAccountFirst)
  ReqAccountFirst() = default;
  ReqAccountFirst(engine::Secret _token, std::string _battlever)
      : IRequestCommon{std::move(_token)}, battlever(std::move(_battlever)) {}
};

// Account/UpdateProfile: the profile ids (icon;frame;background, see JoinProfileIDs), the gender,
// the profile message and the language name (empty when only the profile changes). The message is
// free player text: the constructor turns the characters that could split the query into their
// full-width forms.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqUpdateProfile(F, W)                            \
  F(std::string, profileids, "") F(int32_t, gender, 0) F(std::string, message, "") \
  F(std::string, language, "")
// clang-format on
struct ReqUpdateProfile : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqUpdateProfile, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqUpdateProfile)
  ReqUpdateProfile() = default;
  ReqUpdateProfile(engine::Secret _token, std::string _profileids, int32_t _gender,
                   std::string_view _message, std::string _language);
};

// The profile ids text of ReqUpdateProfile: the ids in their order (icon, frame, background)
// joined by ";" - {3, 1, 7} gives "3;1;7", no ids give "". Utils::ParseProfileIDs reads it back.
std::string JoinProfileIDs(std::span<const int32_t> ids);

// Account/UpdateNickName: the new nickname.
#define ZK_FIELDS_ServerProtocol_ReqUpdateNickname(F, W) F(std::string, nickname, "")
struct ReqUpdateNickname : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqUpdateNickname, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqUpdateNickname)
  ReqUpdateNickname() = default;
  ReqUpdateNickname(engine::Secret _token, std::string _nickname)
      : IRequestCommon{std::move(_token)}, nickname(std::move(_nickname)) {}
};

// Account/MoveArea: the server area to move to.
#define ZK_FIELDS_ServerProtocol_ReqAccountMoveArea(F, W) F(int32_t, area, 0)
struct ReqAccountMoveArea : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountMoveArea, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqAccountMoveArea)
  ReqAccountMoveArea() = default;
  ReqAccountMoveArea(engine::Secret _token, int32_t _area)
      : IRequestCommon{std::move(_token)}, area(_area) {}
};

// Account/Players: asks for the player's characters on every server area.
#define ZK_FIELDS_ServerProtocol_ReqAccountPlayers(F, W)
struct ReqAccountPlayers : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountPlayers, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqAccountPlayers)
  ReqAccountPlayers() = default;
  explicit ReqAccountPlayers(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Account/Idle: collects the idle reward; `fast` takes the fast reward instead of the
// accumulated one.
#define ZK_FIELDS_ServerProtocol_ReqAccountIdle(F, W) F(bool, fast, false)
struct ReqAccountIdle : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountIdle, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAccountIdle)
  ReqAccountIdle() = default;
  ReqAccountIdle(engine::Secret _token, bool _fast)
      : IRequestCommon{std::move(_token)}, fast(_fast) {}
};

// Account/Tutorial: the 64 tutorial completion bits.
#define ZK_FIELDS_ServerProtocol_ReqAccountTutorial(F, W) F(int64_t, tutorial, 0)
struct ReqAccountTutorial : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountTutorial, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqAccountTutorial)
  ReqAccountTutorial() = default;
  ReqAccountTutorial(engine::Secret _token, int64_t _tutorial)
      : IRequestCommon{std::move(_token)}, tutorial(_tutorial) {}
};

// Account/Detail: the player to inspect and where from: a campaign stage, a faction tower and
// floor, or the arena kind (0 none, 1 arena, 2 world arena); empty or 0 where it does not apply.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqAccountDetail(F, W)                       \
  F(int64_t, targetid, 0) F(std::string, campaign, "") F(int32_t, faction, 0) \
  F(int32_t, floor, 0) F(int32_t, arena, 0)
// clang-format on
struct ReqAccountDetail : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountDetail, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAccountDetail)
  ReqAccountDetail() = default;
  ReqAccountDetail(engine::Secret _token, int64_t _targetid, std::string _campaign,
                   int32_t _faction, int32_t _floor, int32_t _arena)
      : IRequestCommon{std::move(_token)},
        targetid(_targetid),
        campaign(std::move(_campaign)),
        faction(_faction),
        floor(_floor),
        arena(_arena) {}
};

// Account/Quit: asks for the account's deletion.
#define ZK_FIELDS_ServerProtocol_ReqAccountQuit(F, W)
struct ReqAccountQuit : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountQuit, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAccountQuit)
  ReqAccountQuit() = default;
  explicit ReqAccountQuit(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Account/CancelQuit: the credentials of the account whose pending deletion is withdrawn; sent
// instead of a login, so without a token.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqAccountCancelQuit(F, W) \
  F(std::string, guestid, "") F(std::string, firebasetoken, "")
// clang-format on
struct ReqAccountCancelQuit {
  ENGINE_FIELDS(ReqAccountCancelQuit, ZK_FIELDS_ServerProtocol_ReqAccountCancelQuit)
  ReqAccountCancelQuit() = default;
  ReqAccountCancelQuit(std::string _guestid, std::string _firebasetoken)
      : guestid(std::move(_guestid)), firebasetoken(std::move(_firebasetoken)) {}
};

// Account/Notice: asks for the current notices.
#define ZK_FIELDS_ServerProtocol_ReqAccountNotice(F, W)
struct ReqAccountNotice : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountNotice, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAccountNotice)
  ReqAccountNotice() = default;
  explicit ReqAccountNotice(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Account/Language: asks for the player's chat channel.
#define ZK_FIELDS_ServerProtocol_ReqAccountLanguage(F, W)
struct ReqAccountLanguage : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountLanguage, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqAccountLanguage)
  ReqAccountLanguage() = default;
  explicit ReqAccountLanguage(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Account/PreviewIdle: asks what the idle reward holds so far.
#define ZK_FIELDS_ServerProtocol_ReqAccountPreviewIdle(F, W)
struct ReqAccountPreviewIdle : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountPreviewIdle, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqAccountPreviewIdle)
  ReqAccountPreviewIdle() = default;
  explicit ReqAccountPreviewIdle(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Account/UpdateAttend: asks for the attendance state of today.
#define ZK_FIELDS_ServerProtocol_ReqAccountUpdateAttend(F, W)
struct ReqAccountUpdateAttend : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAccountUpdateAttend, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqAccountUpdateAttend)
  ReqAccountUpdateAttend() = default;
  explicit ReqAccountUpdateAttend(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// ---- Login replies ------------------------------------------------------------------------------

// Which of the login replies a record is. Not a wire field: the alternative's constructor sets it,
// so that a reply held as ResAccountLogin tells its kind, even one without fields of its own.
// clang-format off
#define ZK_ENUM_ServerProtocol_ResAccountLoginKind(X)                                   \
  X(ResAccountLogin, 0)                                                                 \
  X(ResAccountLogin_Normal, 1) X(ResAccountLogin_Ban, 2) X(ResAccountLogin_Quitting, 3) \
      X(ResAccountLogin_ServerStop, 4)
// clang-format on
ENGINE_ENUM(ResAccountLoginKind, int32_t, ZK_ENUM_ServerProtocol_ResAccountLoginKind)

// Account/Login: the server's current time. The reply is one of the four alternatives below,
// named by a response header.
#define ZK_FIELDS_ServerProtocol_ResAccountLogin(F, W) F(engine::DateTime, now, {})
struct ResAccountLogin : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAccountLogin, IResponseCommon, ZK_FIELDS_ServerProtocol_ResAccountLogin)
  ResAccountLoginKind kind = ResAccountLoginKind::ResAccountLogin;
};

// The player is logged in: the token of every later request, the chat server, the player's
// progress, guild (0 and no name without one), currencies, tutorial bits, basic record and
// profile message, passes, and the banners and notices to show.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountLogin_Normal(F, W)                               \
  F(std::string, token, "") F(std::string, chatip, "") F(int64_t, exp, 0)                   \
  F(int32_t, vippoint, 0) F(int32_t, campaignchapter, 0) F(int32_t, hcampaignchapter, 0)    \
  F(SharedList<int32_t>, towerfloors, nullptr) F(bool, admin, false) F(int32_t, guildid, 0) \
  F(std::string, guildname, "") F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)    \
  F(engine::DateTime, lastidle, {}) F(int32_t, heroslot, 0) F(std::string, language, "")    \
  F(int64_t, tutorial, 0) F(Shared<ZKShare::Define::SPlayer>, basic, nullptr)               \
  F(std::string, message, "") F(SharedList<Shared<ZKShare::Define::SPass>>, passs, nullptr) \
  F(bool, olduser, false)                                                                   \
  F(SharedList<Shared<ZKShare::Define::SImageBanner>>, ibanners, nullptr)                   \
  F(SharedList<Shared<ZKShare::Define::SNotice>>, notices, nullptr)
// clang-format on
struct ResAccountLogin_Normal : ResAccountLogin {
  ENGINE_FIELDS_DERIVED(ResAccountLogin_Normal, ResAccountLogin,
                        ZK_FIELDS_ServerProtocol_ResAccountLogin_Normal)
  ResAccountLogin_Normal() { kind = ResAccountLoginKind::ResAccountLogin_Normal; }
};

// The account is banned until `endtime`, for `reason`.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountLogin_Ban(F, W) \
  F(engine::DateTime, endtime, {}) F(std::string, reason, "")
// clang-format on
struct ResAccountLogin_Ban : ResAccountLogin {
  ENGINE_FIELDS_DERIVED(ResAccountLogin_Ban, ResAccountLogin,
                        ZK_FIELDS_ServerProtocol_ResAccountLogin_Ban)
  ResAccountLogin_Ban() { kind = ResAccountLoginKind::ResAccountLogin_Ban; }
};

// The account's deletion is pending and takes effect at `realquittime`.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountLogin_Quitting(F, W) \
  F(engine::DateTime, realquittime, {})
// clang-format on
struct ResAccountLogin_Quitting : ResAccountLogin {
  ENGINE_FIELDS_DERIVED(ResAccountLogin_Quitting, ResAccountLogin,
                        ZK_FIELDS_ServerProtocol_ResAccountLogin_Quitting)
  ResAccountLogin_Quitting() { kind = ResAccountLoginKind::ResAccountLogin_Quitting; }
};

// The server is stopped until the planned `stopendplan`.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountLogin_ServerStop(F, W) \
  F(engine::DateTime, stopendplan, {})
// clang-format on
struct ResAccountLogin_ServerStop : ResAccountLogin {
  ENGINE_FIELDS_DERIVED(ResAccountLogin_ServerStop, ResAccountLogin,
                        ZK_FIELDS_ServerProtocol_ResAccountLogin_ServerStop)
  ResAccountLogin_ServerStop() { kind = ResAccountLoginKind::ResAccountLogin_ServerStop; }
};

// ---- Other replies ------------------------------------------------------------------------------

// Account/Logout, Attach, Detach, MoveArea, Tutorial, Quit and CancelQuit: the result alone.
#define ZK_FIELDS_ServerProtocol_ResAccountLogout(F, W)
struct ResAccountLogout : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAccountLogout, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResAccountLogout)
};
#define ZK_FIELDS_ServerProtocol_ResAccountAttach(F, W)
struct ResAccountAttach : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAccountAttach, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResAccountAttach)
};
#define ZK_FIELDS_ServerProtocol_ResAccountDetach(F, W)
struct ResAccountDetach : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAccountDetach, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResAccountDetach)
};

// Account/New: the news flags behind the notification dots, and the world bosses whose missions
// get a dot.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountNew(F, W)                            \
  F(bool, newmail, false) F(bool, newfriend, false) F(bool, newbook, false)     \
  F(bool, newboard, false) F(bool, newquest, false) F(bool, newcashshop, false) \
  F(bool, newnotice, false) F(bool, newbounty, false) F(bool, newguild, false)  \
  F(bool, newrace, false) F(SharedList<int32_t>, newworldbossidxs, nullptr)     \
  F(bool, newlike, false)
// clang-format on
struct ResAccountNew : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAccountNew, IResponseCommon, ZK_FIELDS_ServerProtocol_ResAccountNew)
};

// Account/First: the player's whole state after the login, handed to the feature managers in one
// step - equipment, heroes and their books, hires, purchases and offers, line-ups, blocked
// players, stat bonus, wish lists, relations, artifacts, skins, profile decorations, resonance,
// the run game, housing, abilities, event bosses, automatic dismissal and advertisement rewards.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountFirst(F, W)                                        \
  F(SharedList<Shared<ZKShare::Define::SEquip>>, equiplist, nullptr)                          \
  F(SharedList<Shared<ZKShare::Define::SHero>>, herolist, nullptr) F(int32_t, resonancelv, 0) \
  F(int32_t, fastidle, 0) F(SharedList<Shared<ZKShare::Define::SBook>>, booklist, nullptr)    \
  F(SharedList<Shared<ZKShare::Define::SMercenaryRented>>, rentedlist, nullptr)               \
  F(Shared<ZKShare::Define::SModeCount>, usemercenary, nullptr)                               \
  F(SharedList<Shared<ZKShare::Define::SPassReward>>, passrewards, nullptr)                   \
  F(SharedList<Shared<ZKShare::Define::SGoods>>, products, nullptr)                           \
  F(SharedList<Shared<ZKShare::Define::SSubscriptGoods>>, subscripts, nullptr)                \
  F(SharedList<std::string>, firsts, nullptr) F(SharedList<std::string>, stores, nullptr)     \
  F(SharedList<Shared<ZKShare::Define::SEventExchange>>, exchanges, nullptr)                  \
  F(bool, nickfree, false) F(engine::DateTime, beginnerend, {})                               \
  F(SharedList<Shared<ZKShare::Define::SInstant>>, instants, nullptr)                         \
  F(SharedList<int32_t>, arenaheroids, nullptr)                                               \
  F(SharedList<int32_t>, worldarenaheroids, nullptr)                                          \
  F(SharedList<int32_t>, worldarenaheroblinds, nullptr) F(int32_t, warheroid, 0)              \
  F(int64_t, highestcp, 0) F(SharedList<int64_t>, blackids, nullptr)                          \
  F(SharedList<int32_t>, viprewardlvs, nullptr)                                               \
  F(Shared<ZKShare::Define::SStatBonus>, statbonus, nullptr)                                  \
  F(SharedList<std::string>, wishlist, nullptr)                                               \
  F(SharedList<Shared<ZKShare::Define::SRelation>>, relations, nullptr)                       \
  F(SharedList<Shared<ZKShare::Define::SArtifact>>, artifacts, nullptr)                       \
  F(SharedList<Shared<ZKShare::Define::SSkin>>, skins, nullptr)                               \
  F(SharedList<Shared<ZKShare::Define::SSkin>>, equipskins, nullptr)                          \
  F(Shared<ZKShare::Define::SDefeat>, defeat, nullptr)                                        \
  F(SharedList<int32_t>, towergoups, nullptr) F(int32_t, arenawincount, 0)                    \
  F(SharedList<Shared<ZKShare::Define::SProfileDecorate>>, frames, nullptr)                   \
  F(SharedList<Shared<ZKShare::Define::SProfileDecorate>>, backgrounds, nullptr)              \
  F(bool, unlimitresonance, false) F(int32_t, resonancecount, 0)                              \
  F(SharedList<int32_t>, attackwbossindices, nullptr) F(int32_t, luckyhero, 0)                \
  F(SharedList<int32_t>, rungameamounts, nullptr)                                             \
  F(SharedList<Shared<ZKShare::Define::SRunHero>>, runheroes, nullptr)                        \
  F(int32_t, housingopenfloor, 0)                                                             \
  F(SharedList<Shared<ZKShare::Define::SHousingObj>>, housingobjs, nullptr)                   \
  F(SharedList<Shared<ZKShare::Define::SHousingWaste>>, housingwastes, nullptr)               \
  F(SharedList<Shared<ZKShare::Define::SHousingHero>>, housingheroes, nullptr)                \
  F(int32_t, todaylikesend, 0) F(int32_t, todaylikerecv, 0) F(int64_t, acclikerecv, 0)        \
  F(SharedList<Shared<ZKShare::Define::SHousingGoods>>, housingproducts, nullptr)             \
  F(SharedList<Shared<ZKShare::Define::SHousingEffect>>, housingeffects, nullptr)             \
  F(std::string, housinggroup, "") F(engine::DateTime, housingfloortime, {})                  \
  F(int32_t, freeability, 0)                                                                  \
  F(SharedList<Shared<ZKShare::Define:: SAbilityGroup>>, abilities, nullptr)                  \
  F(SharedList<Shared<ZKShare::Define:: SEventBoss>>, evtbosses, nullptr)                     \
  F(int32_t, evrolettefree, 0) F(SharedList<int32_t>, autodismiss, nullptr)                   \
  F(SharedList<std::string>, ads, nullptr)
// clang-format on
struct ResAccountFirst : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResAccountFirst, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResAccountFirst)
};

// Account/UpdateProfile: the community page address per language.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResUpdateProfile(F, W) \
  F(Shared<CommunityMap>, communityurl, nullptr)
// clang-format on
struct ResUpdateProfile : IResponseCommon {
  using CommunityMap = engine::OrderedMap<std::string, std::string>;
  ENGINE_FIELDS_DERIVED(ResUpdateProfile, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResUpdateProfile)
};

// Account/UpdateNickName: the currencies and item stacks after paying for the change.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResUpdateNickname(F, W)   \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
// clang-format on
struct ResUpdateNickname : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResUpdateNickname, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResUpdateNickname)
};

#define ZK_FIELDS_ServerProtocol_ResAccountMoveArea(F, W)
struct ResAccountMoveArea : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAccountMoveArea, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResAccountMoveArea)
};

// Account/Players: the newest server area and the player's characters on the areas.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountPlayers(F, W) \
  F(int32_t, maxarea, 0) F(SharedList<Shared<ZKShare::Define::SAreaPlayer>>, list, nullptr)
// clang-format on
struct ResAccountPlayers : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResAccountPlayers, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResAccountPlayers)
};

// Account/Idle: the new collection time, the fast collections used today, the reward and the
// rewards of the levels the collection gained.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountIdle(F, W)       \
  F(engine::DateTime, lastidle, {}) F(int32_t, fastidle, 0) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)      \
  F(Shared<ZKShare::Define::SProperty>, levelupgain, nullptr)
// clang-format on
struct ResAccountIdle : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResAccountIdle, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResAccountIdle)
};

#define ZK_FIELDS_ServerProtocol_ResAccountTutorial(F, W)
struct ResAccountTutorial : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAccountTutorial, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResAccountTutorial)
};

// Account/Detail: the inspected player - basic record, profile message, relation to the player,
// guild position and name, language, the shown line-up with its stat bonus and deck, and the
// housing likes received in all.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountDetail(F, W)                                      \
  F(Shared<ZKShare::Define::SPlayer>, basic, nullptr) F(std::string, message, "")            \
  F(int32_t, relation, 0) F(int32_t, position, 0) F(std::string, guildname, "")              \
  F(std::string, lang, "") F(SharedList<Shared<ZKShare::Define::SHero>>, mainforce, nullptr) \
  F(Shared<ZKShare::Define::SStatBonus>, statbonus, nullptr)                                 \
  F(Shared<ZKShare::Define::SDeck>, deck, nullptr) F(int64_t, acclikerecv, 0)
// clang-format on
struct ResAccountDetail : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAccountDetail, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResAccountDetail)
};

#define ZK_FIELDS_ServerProtocol_ResAccountQuit(F, W)
struct ResAccountQuit : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAccountQuit, IResponseCommon, ZK_FIELDS_ServerProtocol_ResAccountQuit)
};
#define ZK_FIELDS_ServerProtocol_ResAccountCancelQuit(F, W)
struct ResAccountCancelQuit : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResAccountCancelQuit, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResAccountCancelQuit)
};

// Account/Notice: the current notices.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountNotice(F, W) \
  F(SharedList<Shared<ZKShare::Define::SNotice>>, notices, nullptr)
// clang-format on
struct ResAccountNotice : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResAccountNotice, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResAccountNotice)
};

// Account/Language: the player's chat channel and the highest channel number.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountLanguage(F, W) \
  F(int32_t, channel, 0) F(int32_t, maxchannel, 0)
// clang-format on
struct ResAccountLanguage : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResAccountLanguage, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResAccountLanguage)
};

// Account/PreviewIdle: the idle rewards accumulated so far, not yet collected.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountPreviewIdle(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)
// clang-format on
struct ResAccountPreviewIdle : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResAccountPreviewIdle, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResAccountPreviewIdle)
};

// Account/UpdateAttend: the attendance of each running event and the rewards taken.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResAccountUpdateAttend(F, W)       \
  F(SharedList<Shared<ZKShare::Define::SAttend>>, attends, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SAttendReward>>, attendrewards, nullptr)
// clang-format on
struct ResAccountUpdateAttend : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResAccountUpdateAttend, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResAccountUpdateAttend)
};

}  // namespace ServerProtocol
