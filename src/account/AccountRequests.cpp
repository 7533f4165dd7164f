// The account's game-server calls and the handling of their replies. The network client calls a
// handler only for a whole, decoded reply with result 0, so a failure or a reply that does not
// fit its record changes nothing here.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "account/Helper_Housing.h"
#include "account/Helper_UserStatus.h"
#include "account/StatusEnvironment.h"
#include "core/GameRestart.h"
#include "core/TimeManager.h"
#include "engine/base/enum.h"
#include "engine/base/numeric.h"
#include "model/DataStorage/DataAreas.h"
#include "net/GameServer.h"
#include "net/NetworkManager.h"
#include "tables/rewards/Helper_Reward.h"

namespace {

namespace hooks = AccountRequestHooks;
namespace Proto = ServerProtocol;

NetworkManager& Net() { return *NetworkManager::Instance(); }

// The run game's reward counts: fewer than four (or none) become four zeros.
SharedList<int32_t> FourRunGameAmounts(SharedList<int32_t> amounts) {
  // A short list is not filled up: {5, 6, 7} becomes {0, 0, 0, 0}. A list of four or more is
  // passed on as the same shared object.
  if (!amounts || amounts->size() < 4) return std::make_shared<std::vector<int32_t>>(4, 0);
  return amounts;
}

// The failure handler of a call that may take the caller's: without one the failure goes to the
// error filter, as for the calls that take none.
NetworkManager::FailWithArgs FailTo(AccountManager::FailCallback failed) {
  // An empty handler has to stay empty: wrapped in the lambda below it would look like a real one
  // to the client, and calling the empty function inside would throw.
  if (!failed) return nullptr;
  // Only the code is passed on, as FailCallback has no parameter for the optional text.
  return [failed = std::move(failed)](int32_t code, std::optional<std::string>) { failed(code); };
}

}  // namespace

void AccountManager::Send_UpdateNickName(std::string nickname) {
  Net().Send_UpdateNickName(true, Proto::ReqUpdateNickname(UserToken(), nickname),
                            [this, nickname](Shared<Proto::ResUpdateNickname> res) {
                              // A reply without currency keeps the known record. It is assigned
                              // directly and not through UpdateSAsset, so the signal is raised
                              // once, after the name and the items are in place too.
                              if (res->currency) m_curUserData.currency = res->currency;
                              // The name comes from the capture, that is, the text that was sent,
                              // and not from the reply.
                              m_curUserData.nickname = nickname;
                              hooks::Call(hooks::ImportItems, res->items);
                              OnChangeUserInfo.raise();
                              AccountEnvironment::RefreshUnlocks();
                              // A successful change clears the flag; the first data after a login
                              // sets it again from the server's value.
                              m_curUserData.nickfree = false;
                            });
}

void AccountManager::Send_UpdateProfile(std::function<void()> callback) {
  // The profile is read while the request is built, so a change made before the reply arrives is
  // neither sent nor overwritten by it.
  Net().Send_UpdateProfile(
      true,
      Proto::ReqUpdateProfile(UserToken(), m_curProfile.profileids,
                              static_cast<int32_t>(m_curProfile.gender), m_curProfile.message,
                              engine::enum_name(m_curProfile.language)),
      [callback = std::move(callback)](Shared<Proto::ResUpdateProfile> res) {
        // There is nothing to store, since the state already holds what was sent; the reply only
        // tells the readers.
        OnChangeUserInfo.raise();
        AccountEnvironment::RefreshUnlocks();
        // A reply without the addresses keeps the known ones.
        if (res->communityurl) GameServer::CommunityURL = res->communityurl;
        Hooks::Call(callback);
      });
}

void AccountManager::Send_UpdateProfile(SProfile profile) {
  SProfile copy = profile;
  // Has to run before the request is built, so that the replaced frame is what gets sent. Its
  // toast can therefore appear even when the request fails afterwards.
  copy.CheckProfileExpire();
  Net().Send_UpdateProfile(
      true,
      Proto::ReqUpdateProfile(UserToken(), copy.profileids, static_cast<int32_t>(copy.gender),
                              copy.message, std::string()),
      [this, copy](Shared<Proto::ResUpdateProfile> res) {
        // The whole copy is taken over, including its language, although the request carried an
        // empty one. A caller should therefore start from GetPlayer and change only the fields it
        // means to change.
        m_curProfile = copy;
        OnChangeUserInfo.raise();
        AccountEnvironment::RefreshUnlocks();
        if (res->communityurl) GameServer::CommunityURL = res->communityurl;
      });
}

void AccountManager::Send_AccountNew(std::function<void()> callback, FailCallback failed) {
  Net().Send_AccountNew(
      false, Proto::ReqAccountNew(UserToken()),
      [this, callback = std::move(callback)](Shared<Proto::ResAccountNew> res) {
        m_curUserData.newmail = res->newmail;
        hooks::Call(hooks::RankBoardNew, res->newboard);
        hooks::Call(hooks::QuestNew, res->newquest);
        hooks::Call(hooks::NoticeNew, res->newnotice);
        hooks::Call(hooks::RaceNew, res->newrace);
        hooks::Call(hooks::WorldBossMissionReddot, res->newworldbossidxs);
        hooks::Call(hooks::HousingNewLike, res->newlike);
        hooks::Call(hooks::AccountTopDots, res->newfriend, res->newcashshop, res->newguild,
                    res->newbounty);
        // Comes after all the flags above, so that the refresh works with the new values.
        hooks::Call(hooks::RedDotAllRefresh);
        AccountEnvironment::RefreshUnlocks();
        Hooks::Call(callback);
      },
      FailTo(std::move(failed)));
}

void AccountManager::Send_AccountFirst(std::function<void()> callback, FailCallback failed) {
  // The failure handler is copied and not moved, because it is needed twice: for this call and for
  // the attendance call that follows. The attendance is requested only after this call has
  // succeeded, so a failure of the first data cannot be followed by one of the attendance.
  Net().Send_AccountFirst(
      false, Proto::ReqAccountFirst(UserToken(), GameServer::BattleVersion()),
      [this, callback = std::move(callback), failed](Shared<Proto::ResAccountFirst> res) {
        OnCallbackAccountFirst(*res, callback, failed);
      },
      FailTo(failed));
}

void AccountManager::OnCallbackAccountFirst(const Proto::ResAccountFirst& reply,
                                            std::function<void()> callback, FailCallback failed) {
  // 1. The stat bonus, and the housing hero effects it derives.
  m_curStatBonus = reply.statbonus ? *reply.statbonus : ZKShare::Define::SStatBonus();
  // Reads the group that came inside the stat bonus, so the bonus has to be stored first.
  Helper_Housing::RenewHousingHeroEffectDatas(m_curStatBonus.housinggroup);
  // 2.
  m_curUserData.fastidleCount = reply.fastidle;
  // Both values are set before step 3, because UpdateSAsset raises OnChangeUserInfo and a listener
  // may read them there. That first signal runs before the feature managers have their data.
  m_curUserData.nickfree = reply.nickfree;
  // 3.
  UpdateSAsset(reply.currency);
  // 4 to 17: the feature managers.
  for (const hooks::FirstStep* step :
       {&hooks::Inventory, &hooks::Events, &hooks::Heroes, &hooks::Mercenaries, &hooks::Resonance,
        &hooks::CashShop, &hooks::Friends, &hooks::Skins, &hooks::Tower, &hooks::Arena,
        &hooks::Relations, &hooks::Vip, &hooks::Gacha, &hooks::EventRefresh}) {
    // The array above is the running order itself, so moving an entry moves its step. Every step
    // gets the whole reply, and the stat bonus and the currency are already stored when the first
    // one runs.
    hooks::Call(*step, reply);
  }
  // 18.
  AccountEnvironment::RefreshUnlocks();
  // 19. The five strongest heroes, for the resonance.
  hooks::Call(hooks::ResonanceMost);
  // 20.
  hooks::Call(hooks::WorldBossAttic, reply);
  // 21.
  hooks::Call(hooks::RunGame, FourRunGameAmounts(reply.rungameamounts), reply.runheroes,
              TimeManager::Instance()->GetServerNow());
  // 22. The account's combat power, with the new stat bonus.
  Helper_UserStatus::SetGuildWarHeroId(reply.warheroid);
  // The total stays 0 when the hero list or the power function is missing, and that 0 is still
  // stored below.
  int64_t total = 0;
  // The heroes are read through StatusEnvironment and not from the reply, so this belongs after
  // the steps that feed the hero data.
  const auto heroes = StatusEnvironment::Value(StatusEnvironment::HeroList,
                                               SharedList<Shared<ZKShare::Define::SHero>>());
  if (heroes && StatusEnvironment::TotalPowerHero) {
    for (const auto& hero : *heroes) {
      // Each hero is rated with the stat bonus stored in step 1: two heroes of 1200 and 800 give
      // 2000. wrap_add makes a sum beyond the int64_t range wrap around, where a plain signed
      // addition would be undefined behaviour.
      total = engine::wrap_add(total, StatusEnvironment::TotalPowerHero(hero, m_curStatBonus, 0));
    }
  }
  Helper_UserStatus::SetTotalPower(total);
  Helper_UserStatus::SetHighTotalPower(reply.highestcp);
  // 23.
  hooks::Call(hooks::Housing, reply);
  // From here on the stat bonus holds the reply's separate housinggroup; the effects of step 1 and
  // the power of step 22 were worked out with the group inside statbonus.
  m_curStatBonus.housinggroup = reply.housinggroup;
  // 24, 25.
  hooks::Call(hooks::Abilities, reply);
  hooks::Call(hooks::Ads, reply);
  // 26.
  m_curFrameDecorate = reply.frames;
  // 27.
  OnChangeUserInfo.raise();
  // Both signals are raised before the attendance is even requested, so their listeners cannot
  // count on its data; the callback can.
  OnCallbackTop.raise();
  // 28. The caller goes on once the attendance has arrived.
  Send_AccountUpdateAttend(std::move(callback), std::move(failed));
  // 29. Without waiting for it.
  hooks::Call(hooks::SetCurrentDifficult, DataStorage::DATA_PLAYINFO::LoadCampaignModeIsHard());
}

void AccountManager::Send_AccountIdle(
    bool isFast, std::function<void(Shared<ZKShare::Define::SProperty>)> callback) {
  // A later collection's callback replaces this one, also for the earlier reply.
  OnCallBackIdle = std::move(callback);
  // isFast is captured as well as sent, because the handler needs it to tell which field of the
  // reply to take.
  Net().Send_AccountIdle(true, Proto::ReqAccountIdle(UserToken(), isFast),
                         [this, isFast](Shared<Proto::ResAccountIdle> res) {
                           // The collected gain is applied together with the reply's currency
                           // record, the level-up gain in a second call without one.
                           Helper_Reward::UpdateReward(res->currency, res->gain);
                           Helper_Reward::UpdateReward(res->levelupgain);
                           hooks::Call(hooks::ImportItems, res->items);
                           // Only the field of the kind that was sent is taken: a fast collection
                           // updates the count and leaves the idle time alone, a normal one does
                           // the opposite.
                           if (isFast) {
                             m_curUserData.fastidleCount = res->fastidle;
                           } else {
                             m_curUserData.lastidle = res->lastidle;
                           }
                           OnChangeUserInfo.raise();
                           // Reads the member when the reply arrives and does not clear it
                           // afterwards. It receives the collected gain only, not the level-up
                           // gain.
                           Hooks::Call(OnCallBackIdle, res->gain);
                           AccountEnvironment::RefreshUnlocks();
                           hooks::Call(hooks::SendNewQuest);
                         });
}

void AccountManager::Send_AccountPreviewIdle(
    std::function<void(Shared<ZKShare::Define::SProperty>)> callback) {
  Net().Send_AccountPreviewIdle(
      true, Proto::ReqAccountPreviewIdle(UserToken()),
      [callback = std::move(callback)](Shared<Proto::ResAccountPreviewIdle> res) {
        // A preview changes no account state and raises no signal; the gain goes to the callback
        // and nowhere else.
        Hooks::Call(callback, res->gain);
      });
}

void AccountManager::Send_AccountDetail(
    std::function<void(Shared<Proto::ResAccountDetail>)> callback, int64_t targetid,
    std::string campaign, int32_t faction, int32_t floor, int32_t arena) {
  Net().Send_AccountDetail(
      true,
      Proto::ReqAccountDetail(UserToken(), targetid, std::move(campaign), faction, floor, arena),
      [callback = std::move(callback)](Shared<Proto::ResAccountDetail> res) {
        // Stored before the callback runs, so a window opened from it already finds the new count.
        hooks::Call(hooks::VisitLikeCount, res->acclikerecv);
        Hooks::Call(callback, res);
      });
}

void AccountManager::Send_AccountQuit() {
  // Nothing in the manager is cleared by the reply; the logout hook is the whole reaction.
  Net().Send_AccountQuit(true, Proto::ReqAccountQuit(UserToken()),
                         [](Shared<Proto::ResAccountQuit>) { hooks::Call(hooks::Logout); });
}

void AccountManager::Send_AccountCancelQuit(std::string guestid, std::string authtoken,
                                            std::function<void()> callback) {
  // Filled from the two arguments alone, so the call does not depend on a login having set
  // UserToken().
  Proto::ReqAccountCancelQuit request;
  request.guestid = std::move(guestid);
  request.firebasetoken = std::move(authtoken);
  Net().Send_AccountCancelQuit(true, std::move(request),
                               [callback = std::move(callback)](
                                   Shared<Proto::ResAccountCancelQuit>) { Hooks::Call(callback); });
}

void AccountManager::Send_GetAreaPlayers(std::function<void()> callback) {
  Net().Send_AccountPlayersArea(
      true, Proto::ReqAccountPlayers(UserToken()),
      [this, callback = std::move(callback)](Shared<Proto::ResAccountPlayers> res) {
        // Both values are replaced on each reply, and a missing list empties the stored one. The
        // assignment rewrites the vector that GetAreaPlayerList refers to, so iterators into it
        // must not be kept across this request.
        m_curMaxChannel = res->maxarea;
        m_curAreaPlayers =
            res->list ? *res->list : std::vector<Shared<ZKShare::Define::SAreaPlayer>>();
        // The reply's table digest is not the texts' digest: the texts' download keeps its own.
        Hooks::Call(callback);
      });
}

void AccountManager::Send_MoveArea(int32_t nAreaID) {
  // The area is not changed locally: PlayerServer() keeps giving the old one until the next login
  // rebuilds the user data.
  Net().Send_UpdateMoveArea(true, Proto::ReqAccountMoveArea(UserToken(), nAreaID),
                            [](Shared<Proto::ResAccountMoveArea>) { GameRestart::Request(); });
}

void AccountManager::Send_AccountLanguage(std::function<void(int32_t, int32_t)> callback) {
  Net().Send_AccountLanguage(
      true, Proto::ReqAccountLanguage(UserToken()),
      [callback = std::move(callback)](Shared<Proto::ResAccountLanguage> res) {
        // Hands over both numbers without storing them; GetAreaMaxChannel changes only through
        // Send_GetAreaPlayers.
        Hooks::Call(callback, res->channel, res->maxchannel);
      });
}

void AccountManager::Send_AccountUpdateAttend(std::function<void()> callback, FailCallback failed) {
  Net().Send_AccountUpdateAttend(
      true, Proto::ReqAccountUpdateAttend(UserToken()),
      [callback = std::move(callback)](Shared<Proto::ResAccountUpdateAttend> res) {
        // The attendance is applied before the callback, because after the first data that
        // callback is what lets the waiting load go on, and it has to find this data in place.
        hooks::Call(hooks::UpdateAttendData, *res);
        Hooks::Call(callback);
      },
      FailTo(std::move(failed)));
}
