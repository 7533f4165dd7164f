// The guild war: the war record, the legions' line-up and its local bookkeeping when heroes are
// placed or removed, captains, tactics, decks, tickets, the opponent search and choice, the
// history, members and contributions, and the player's captain tests.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "account/StatusEnvironment.h"
#include "content/ContentRequests.h"
#include "content/guild/GuildManager.h"
#include "core/Utils_Text.h"
#include "net/NetworkManager.h"
#include "tables/registry/Config.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

namespace {

using WarHeroes = SharedList<Shared<D::SStatBonusHero>>;

// A failure of the set, unset and search requests: the caller's handler with the code and the
// reply's argument text, the central error filter without one.
auto WarFailure(GuildManager::WarFail onFail) {
  return [onFail = std::move(onFail)](int32_t code, std::optional<std::string> args) {
    // A missing argument text reaches the handler as an empty string, while the central filter
    // receives the optional unchanged and so keeps absent and empty apart.
    if (onFail) {
      onFail(code, args.value_or(""));
    } else {
      NetworkManager::ToFiliterOutErrorCode(code, std::move(args));
    }
  };
}

// Takes the pointer by reference, so a list created here is stored in the manager's own member and
// not just in a local copy.
WarHeroes& WarPresent(WarHeroes& list) {
  if (!list) list = MakeSharedList<Shared<D::SStatBonusHero>>();
  return list;
}

// Matches the table id, not the unique id, so every copy of that hero leaves the list. Empty
// entries go too, and afterwards the list exists even if it was null before.
void WarRemoveTableID(WarHeroes& list, int32_t tableid) {
  std::erase_if(*WarPresent(list),
                [tableid](const auto& h) { return !h || h->tableid == tableid; });
}

// 0 stands for "no portrait": it is returned without a captain and also when the captain's text
// yields no ids.
int32_t WarFirstProfileID(const Shared<D::SGuildWarPlayer>& captain) {
  if (!captain) return 0;
  const std::vector<int32_t> ids = Utils::ParseProfileIDs(captain->profileids);
  return ids.empty() ? 0 : ids.front();
}

// An empty entry matches no status, so loops over the copies need no null check of their own
// before this test.
bool WarIsStatus(const GuildManager::LegionHero& hero, D::LegionStatus a, D::LegionStatus b) {
  return hero &&
         (hero->status == engine::to_underlying(a) || hero->status == engine::to_underlying(b));
}

}  // namespace

// ---- Queries ----

const std::vector<int32_t>& GuildManager::GetCurrentUsingHeroIds(
    D::GuildWarPosition position) const {
  // The reference is to the manager's own list, which later replies change. Copy it if a fixed
  // snapshot is needed.
  return position == D::GuildWarPosition::Attacker ? currentAttackUsingHeroIds
                                                   : currentDefenseUsingHeroIds;
}

bool GuildManager::IsCurrentUsingHero(D::GuildWarPosition position, int32_t tableID) const {
  const auto& ids = GetCurrentUsingHeroIds(position);
  return std::find(ids.begin(), ids.end(), tableID) != ids.end();
}

bool GuildManager::IsUseTactics(int32_t index) const {
  // The configured default tactic counts as usable without being in the guild's list, and even
  // while that list is null.
  if (index == TableManager::Config::FindInt("GB.TacDefaultID")) return true;
  const auto& tactics = guildWarInfomation.tactics;
  return tactics && std::find(tactics->begin(), tactics->end(), index) != tactics->end();
}

void GuildManager::SetCurrentTactics(D::GuildWarPosition position, int32_t index) {
  using P = D::GuildWarPosition;
  // A captain and an ordinary member of the same side share one current tactic. A position outside
  // these four changes neither.
  if (position == P::DefendCaptain || position == P::Defender) CurrentDefenseTactics = index;
  if (position == P::AttackCaptain || position == P::Attacker) CurrentAttackTactics = index;
}

bool GuildManager::IsLocalGuildWarAttackCaptain() const {
  // Any one ground is enough: the member record's auth or master position, the captain record of
  // the attack side, or the authority held in the war information. They are filled by different
  // replies, so one may be known while another is still empty.
  const auto own = GetLocalPlayerMemberData();
  if (own && (own->auth == 2 ||
              own->position == engine::to_underlying(GuildDefine::GUILD_POSITION::MASTER)))
    return true;
  if (currentAttackCaptainPlayer && currentAttackCaptainPlayer->playerid == Account().PlayerID())
    return true;
  return guildWarInfomation.myauth == engine::to_underlying(D::GuildWarAuth::ATTACK);
}

bool GuildManager::IsLocalGuildWarDeffendCaptain() const {
  // Works like the attack test but with its own auth value, and the master position alone is no
  // ground here.
  const auto own = GetLocalPlayerMemberData();
  if (own && own->auth == 1) return true;
  if (currentDefenseCaptainPlayer && currentDefenseCaptainPlayer->playerid == Account().PlayerID())
    return true;
  return guildWarInfomation.myauth == engine::to_underlying(D::GuildWarAuth::DEFEND);
}

// ---- Line-up bookkeeping ----

void GuildManager::GiveWarAuth(const Shared<D::SGuildWarPlayer>& captain, D::GuildWarAuth auth,
                               bool evenMaster) {
  if (!captain) return;
  const auto member = FindMemberData(captain->playerid);
  // Someone missing from the member list is not taken for the master, so the local player's own
  // authority below is still set in that case.
  const bool master =
      member && member->position == engine::to_underlying(GuildDefine::GUILD_POSITION::MASTER);
  // The master's member record is left alone whatever evenMaster says; the flag decides only about
  // the local player's myauth. If the local player is master and a captain, the line-up reply
  // passes false and keeps myauth, while naming a captain passes true and overwrites it.
  if (member && !master) member->warauth = engine::to_underlying(auth);
  if (captain->playerid == Account().PlayerID() && (evenMaster || !master))
    guildWarInfomation.myauth = engine::to_underlying(auth);
}

void GuildManager::MoveToSide(int32_t status, const LegionHero& hero) {
  // Any status other than DEFENSE is treated as the attack side, so callers must pass one of the
  // two side values.
  const bool defense = status == engine::to_underlying(D::LegionStatus::DEFENSE);
  const D::LegionStatus other = defense ? D::LegionStatus::ATTACK : D::LegionStatus::DEFENSE;
  // The strongest free copy (first on equal power) goes to the other side's most-used list.
  LegionHero candidate;
  int64_t best = 0;
  if (currentLegionHeroList) {
    for (const auto& copy : *currentLegionHeroList) {
      // Only copies that are unplaced or already on the other side qualify. Copies marked USING,
      // or standing on the side being filled, are passed over, so statuses must be up to date
      // before this call.
      if (!WarIsStatus(copy, other, D::LegionStatus::NORMAL)) continue;
      // The power calculation is an optional hook. Without it every copy counts 0 and the first
      // one that qualifies is chosen.
      const int64_t power = StatusEnvironment::TotalPowerHero
                                ? StatusEnvironment::TotalPowerHero(
                                      copy, copy->bonus ? *copy->bonus : D::SStatBonus{}, 0)
                                : 0;
      // The first qualifying copy is taken even at power 0; after that only a strictly greater
      // power wins. Powers of 300, 500 and 500 select the second copy.
      if (!candidate || power > best) {
        candidate = copy;
        best = power;
      }
    }
  }
  WarHeroes& own = defense ? currentDefenseMostHeroList : currentAttackMostHeroList;
  WarHeroes& opposite = defense ? currentAttackMostHeroList : currentDefenseMostHeroList;
  // Adds without looking for duplicates. Both callers first remove the hero's table id from the
  // two lists, which keeps a second entry of the same hero out.
  WarPresent(own)->push_back(hero);
  if (candidate) WarPresent(opposite)->push_back(candidate);
}

void GuildManager::SetFormSubMethod(int32_t status, const LegionHero& hero) {
  if (!hero) return;
  if (currentLegionHeroList) {
    for (const auto& copy : *currentLegionHeroList) {
      if (!copy) continue;
      // The copy that held this status is freed first, because the newly placed hero takes over
      // its place.
      if (copy->status == status) copy->status = engine::to_underlying(D::LegionStatus::NORMAL);
      // Runs after the reset above, so a copy of the same player that was just freed still ends up
      // as USING.
      if (copy->playerid == hero->playerid)
        copy->status = engine::to_underlying(D::LegionStatus::USING);
    }
  }
  // Must follow the loop: if the hero is itself one of the listed copies, the loop has just marked
  // it USING. Example: player 1 held DEFENSE and player 2's hero is placed there; player 1's copy
  // becomes NORMAL, player 2's copies USING, and then the placed hero DEFENSE.
  hero->status = status;
  // Both sides are cleared, not just the one being filled, since MoveToSide below adds an entry to
  // each of them again.
  WarRemoveTableID(currentAttackMostHeroList, hero->tableid);
  WarRemoveTableID(currentDefenseMostHeroList, hero->tableid);
  const bool defense = status == engine::to_underlying(D::LegionStatus::DEFENSE);
  // For a status that is neither side the work ends here: the hero is out of both lists, and no
  // used ids are touched.
  if (!defense && status != engine::to_underlying(D::LegionStatus::ATTACK)) return;
  std::vector<int32_t>& using_ = defense ? currentDefenseUsingHeroIds : currentAttackUsingHeroIds;
  // Keeps each table id once in the list. Removing a hero erases a single occurrence, so a
  // duplicate would leave it looking used.
  if (std::find(using_.begin(), using_.end(), hero->tableid) == using_.end())
    using_.push_back(hero->tableid);
  MoveToSide(status, hero);
}

// ---- Requests ----

void GuildManager::Send_EnterGuildWar(Callback onSuccess) {
  Net().Send_GuildWarEnter(
      true, Proto::ReqGuildWarEnter(Account().UserToken()),
      [this, onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarEnter> res) {
        // The whole record is replaced. The reply's constructor does not fill ticket and buylimit,
        // so both fall back to 0 until a search or a ticket purchase sets them again.
        guildWarInfomation = GuildWarInfomation(*res);
        Call(onSuccess);
      });
}

void GuildManager::Send_FormGuildWar(Callback onSuccess) {
  Net().Send_GuildWarForm(
      true, Proto::ReqGuildWarForm(Account().UserToken()),
      [this, onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarForm> res) {
        bNewAtkDeckReddot = res->newatkdeck;
        bNewDefDeckReddot = res->newdefdeck;
        // Overwrites all three parts of a side even when its form is missing: the ids and heroes
        // become empty and the captain null, so nothing of an earlier line-up stays behind.
        const auto take = [](const Shared<D::SGuildWarForm>& form, std::vector<int32_t>& ids,
                             WarHeroes& heroes, Shared<D::SGuildWarPlayer>& captain) {
          ids = form && form->tableids
                    ? std::vector<int32_t>(form->tableids->begin(), form->tableids->end())
                    : std::vector<int32_t>{};
          heroes =
              form && form->heroes ? form->heroes : MakeSharedList<Shared<D::SStatBonusHero>>();
          captain = form ? form->captain : nullptr;
        };
        take(res->attack, currentAttackUsingHeroIds, currentAttackMostHeroList,
             currentAttackCaptainPlayer);
        take(res->defense, currentDefenseUsingHeroIds, currentDefenseMostHeroList,
             currentDefenseCaptainPlayer);
        // Needs the captains stored just above. Passing false leaves the local player's authority
        // untouched when that player is the guild master.
        GiveWarAuth(currentAttackCaptainPlayer, D::GuildWarAuth::ATTACK, false);
        GiveWarAuth(currentDefenseCaptainPlayer, D::GuildWarAuth::DEFEND, false);
        // The portraits are an optional hook. A side without a captain is reported to it as
        // profile id 0.
        if (SetWarCaptainPortraits)
          SetWarCaptainPortraits(WarFirstProfileID(currentAttackCaptainPlayer),
                                 WarFirstProfileID(currentDefenseCaptainPlayer));
        Call(onSuccess);
      });
}

void GuildManager::Send_MyFormGuildWar(std::function<void(int32_t, int32_t)> onSuccess) {
  Net().Send_GuildWarMyFormHero(
      true, Proto::ReqGuildWarMyFormHero(Account().UserToken()),
      [onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarMyFormHero> res) {
        // Both hero ids go straight to the caller; the manager keeps no copy of them.
        Call(onSuccess, res->atkheroid, res->defheroid);
      });
}

void GuildManager::Send_FormDetailGuildWar(int32_t type, int32_t tableid,
                                           std::function<void(SharedList<LegionHero>)> onSuccess) {
  Net().Send_GuildWarFormDetail(
      true, Proto::ReqGuildWarFormDetail(Account().UserToken(), type, tableid),
      [this, tableid, onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarFormDetail> res) {
        // The callback below receives this same list object, so later status changes made by
        // placing or removing heroes also show to whoever still holds it.
        currentLegionHeroList = res->heroes ? res->heroes : MakeSharedList<LegionHero>();
        for (const auto& hero : *currentLegionHeroList) {
          if (!hero) continue;
          // Only a copy placed on a side picks a list. Any other status leaves side null and the
          // most-used lists unchanged for that copy.
          WarHeroes* side = hero->status == engine::to_underlying(D::LegionStatus::DEFENSE)
                                ? &currentDefenseMostHeroList
                            : hero->status == engine::to_underlying(D::LegionStatus::ATTACK)
                                ? &currentAttackMostHeroList
                                : nullptr;
          if (!side) continue;
          // The old entry of the requested hero goes before the fetched copy is added, so asking
          // for the same detail again replaces it instead of piling up entries.
          WarRemoveTableID(*side, tableid);
          WarPresent(*side)->push_back(hero);
        }
        Call(onSuccess, currentLegionHeroList);
      });
}

void GuildManager::Send_SetFormGuildWar(int32_t type, LegionHero hero, std::string unsetUniqueid,
                                        std::function<void(Shared<D::SHero>, int64_t)> onSuccess,
                                        WarFail onFail) {
  // Without a hero nothing is sent, and neither the success nor the failure callback runs.
  if (!hero) return;
  // Remembers whether this request takes another hero out; the reply handler needs that to decide
  // on the defence notice.
  const bool unset = !unsetUniqueid.empty();
  Net().Send_GuildWarSetForm(
      true,
      Proto::ReqGuildWarSetForm(Account().UserToken(), type, hero->uniqueid, false, unsetUniqueid),
      [this, type, hero, unset, onSuccess, onFail](Shared<Proto::ResGuildWarSetForm> res) {
        // The reply has three outcomes: already set, which only informs the caller; side full,
        // shown by a list of placed heroes; or placed, where the bookkeeping runs.
        if (!res->already && res->formheroes) {
          // The side is full: the player picks the hero to take out, and the placement is sent
          // again with it; the line-up is then fetched again.
          if (GuildUi* ui = GuildManager::GetUi()) {
            const auto position =
                type == 1 ? D::GuildWarPosition::Defender : D::GuildWarPosition::Attacker;
            ui->OpenWarUnsetHeroPopup(position, hero, res->formheroes,
                                      [this, type, hero, onFail](std::string uniqueid) {
                                        // The second request carries the picked unique id and its
                                        // own success callback, which fetches the line-up. The
                                        // first caller's onSuccess is not passed on, but its
                                        // failure handler is.
                                        Send_SetFormGuildWar(
                                            type, hero, std::move(uniqueid),
                                            [this](Shared<D::SHero>, int64_t) {
                                              Send_FormGuildWar([] {
                                                if (GuildUi* shown = GuildManager::GetUi())
                                                  shown->OnWarLineupReplaced();
                                              });
                                            },
                                            onFail);
                                      });
          }
          // With a full side the hero has not been placed yet, so the bookkeeping and the caller's
          // callback are both skipped.
          return;
        }
        // The local line-up changes only when the hero was really placed. The request's type is
        // passed on as the legion status, so the two must use the same numbers.
        if (!res->already) SetFormSubMethod(type, hero);
        // The defence hero is announced only for type 1, and only when this request also took a
        // hero out.
        if (type == 1 && unset) Send_WarHeroId(hero->playerid);
        // Called for an already placed hero as well, so the caller has to look at the first
        // argument before treating this as a new placement.
        Call(onSuccess, res->already, res->alreadyplayerid);
      },
      WarFailure(onFail));
}

void GuildManager::Send_SetFormGuildWar(int32_t type, LegionHero hero, LegionHero unsetHero,
                                        int64_t unsetPlayerId, Callback onSuccess, WarFail onFail) {
  if (!hero) return;
  // The hero to take out is used only for this null test; what the handler needs is the player id
  // passed next to it.
  const bool replaced = unsetHero != nullptr;
  // Differs from the other overload in the request: the flag is true and no unique id to take out
  // is sent.
  Net().Send_GuildWarSetForm(
      true, Proto::ReqGuildWarSetForm(Account().UserToken(), type, hero->uniqueid, true, ""),
      [this, type, hero, replaced, unsetPlayerId,
       onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarSetForm>) {
        // The id announced is that of the player whose hero was replaced, not of the one being
        // placed.
        if (type == 1 && replaced) Send_WarHeroId(unsetPlayerId);
        SetFormSubMethod(type, hero);
        Call(onSuccess);
      },
      WarFailure(std::move(onFail)));
}

void GuildManager::Send_UnsetFormGuildWar(int32_t type, LegionHero hero, Callback onSuccess,
                                          WarFail onFail) {
  if (!hero) return;
  Net().Send_GuildWarUnsetForm(
      true, Proto::ReqGuildWarUnsetForm(Account().UserToken(), type, hero->uniqueid),
      [this, type, hero, onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarUnsetForm>) {
        // Every copy of this player's hero in the open detail becomes free again, including those
        // marked USING when it was placed.
        if (currentLegionHeroList) {
          for (const auto& copy : *currentLegionHeroList) {
            if (copy && copy->playerid == hero->playerid)
              copy->status = engine::to_underlying(D::LegionStatus::NORMAL);
          }
        }
        WarRemoveTableID(currentAttackMostHeroList, hero->tableid);
        WarRemoveTableID(currentDefenseMostHeroList, hero->tableid);
        std::vector<int32_t>& ids =
            type == 1 ? currentDefenseUsingHeroIds : currentAttackUsingHeroIds;
        // One erase is enough, because placing a hero adds its id only if it is not there yet. An
        // id that is absent is simply ignored.
        if (auto it = std::find(ids.begin(), ids.end(), hero->tableid); it != ids.end())
          ids.erase(it);
        // Comes after the statuses were reset, since MoveToSide reads them: copies freed above now
        // count as candidates for the other side's list.
        MoveToSide(type == 1 ? engine::to_underlying(D::LegionStatus::DEFENSE)
                             : engine::to_underlying(D::LegionStatus::ATTACK),
                   hero);
        // Only the defence side has a hero to announce; removing an attacker sends nothing
        // further.
        if (type == 1) Send_WarHeroId(hero->playerid);
        Call(onSuccess);
      },
      WarFailure(std::move(onFail)));
}

void GuildManager::Send_SearchGuildWar(
    bool bIsBuy, std::function<void(SharedList<Shared<D::SGuildWar>>)> onSuccess, WarFail onFail) {
  Net().Send_GuildWarSearch(
      true, Proto::ReqGuildWarSearch(Account().UserToken(), bIsBuy),
      [this, onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarSearch> res) {
        // The assets are brought up to date before the callback, so a screen redrawn there shows
        // the balance after the search.
        ApplyAssets(*res);
        // Both numbers are taken over as the reply states them, unlike the ticket purchase, which
        // has to work out buylimit itself.
        guildWarInfomation.ticket = res->ticket;
        guildWarInfomation.buylimit = res->buylimit;
        Call(onSuccess, res->targets ? res->targets : MakeSharedList<Shared<D::SGuildWar>>());
      },
      WarFailure(std::move(onFail)));
}

void GuildManager::Send_ChoiceGuildWar(
    int32_t guildid, std::function<void(Shared<Proto::ResGuildWarChoice>)> onSuccess) {
  // The reply goes to the caller as it is; the chosen opponent is not stored in the manager.
  Net().Send_GuildWarChoice(true, Proto::ReqGuildWarChoice(Account().UserToken(), guildid),
                            [onSuccess = std::move(onSuccess)](
                                Shared<Proto::ResGuildWarChoice> res) { Call(onSuccess, res); });
}

void GuildManager::Send_HistoryGuildWar(
    std::function<void(SharedList<Shared<D::SGuildWarHistory>>)> onSuccess) {
  Net().Send_GuildWarHistory(
      true, Proto::ReqGuildWarHistory(Account().UserToken()),
      [onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarHistory> res) {
        // No history is handed on as an empty list instead of null.
        Call(onSuccess,
             res->histories ? res->histories : MakeSharedList<Shared<D::SGuildWarHistory>>());
      });
}

void GuildManager::Send_SetCaptain(int64_t playerid, D::GuildWarAuth auth, Callback onSuccess) {
  Net().Send_GuildWarSetCaptain(
      true,
      Proto::ReqGuildWarSetCaptain(Account().UserToken(), playerid, engine::to_underlying(auth)),
      [this, onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarSetCaptain> res) {
        // The old captains lose their authority before the new ones receive it. In the reverse
        // order a captain who stays or changes sides would end with none: a player moving from
        // attack to defence is first set to 0 and then to DEFEND.
        for (const auto& previous : {currentAttackCaptainPlayer, currentDefenseCaptainPlayer}) {
          if (!previous) continue;
          if (const auto member = FindMemberData(previous->playerid)) member->warauth = 0;
          if (previous->playerid == Account().PlayerID()) guildWarInfomation.myauth = 0;
        }
        // Stored before the authority is granted, as the two calls below read these members. A
        // null captain leaves that side without one.
        currentAttackCaptainPlayer = res->attackcaptain;
        currentDefenseCaptainPlayer = res->defensecaptain;
        GiveWarAuth(currentAttackCaptainPlayer, D::GuildWarAuth::ATTACK, true);
        GiveWarAuth(currentDefenseCaptainPlayer, D::GuildWarAuth::DEFEND, true);
        Call(onSuccess);
      });
}

void GuildManager::Send_BuyTactic(int32_t tacticid, Callback onSuccess) {
  Net().Send_GuildWarBuyTactic(
      true, Proto::ReqGuildWarBuyTactic(Account().UserToken(), tacticid),
      [this, tacticid, onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarBuyTactic> res) {
        // The reply gives the guild's remaining points as a total, so they are assigned and not
        // subtracted.
        if (m_playerGuild) m_playerGuild->point = res->guildpoint;
        // The list comes from the war enter reply and may be null. Once the id is added,
        // IsUseTactics accepts the tactic without another fetch.
        if (!guildWarInfomation.tactics) guildWarInfomation.tactics = MakeSharedList<int32_t>();
        guildWarInfomation.tactics->push_back(tacticid);
        Call(onSuccess);
      });
}

void GuildManager::Send_GuildWarDeck(int32_t type, Callback onSuccess) {
  Net().Send_GuildWarDeck(
      true, Proto::ReqGuildWarDeck(Account().UserToken(), type),
      [this, onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarDeck> res) {
        // Replaces the previously loaded deck whichever type it was asked for, so the member holds
        // only the deck that arrived last.
        CurrentDeckHeroes = res->heroes ? res->heroes : MakeSharedList<Shared<D::SGuildWarHero>>();
        CurrentAttackTactics = CurrentDefenseTactics = res->tacticid;
        Call(onSuccess);
      });
}

void GuildManager::Send_GuildWarBuyTicket(int32_t count, Callback onSuccess) {
  Net().Send_GuildWarTicket(
      true, Proto::ReqGuildWarTicket(Account().UserToken(), count),
      [this, onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarTicket> res) {
        ApplyAssets(*res);
        // The purchase allowance shrinks by the tickets gained, so this must run before the old
        // count is overwritten. With 2 tickets and a limit of 10, a reply of 5 tickets gives 10 +
        // 2 - 5 = 7.
        guildWarInfomation.buylimit += guildWarInfomation.ticket - res->ticket;
        guildWarInfomation.ticket = res->ticket;
        Call(onSuccess);
      });
}

void GuildManager::Send_GuildWarMember(
    std::function<void(SharedList<Shared<D::SGuildWarPlayer>>)> onSuccess) {
  Net().Send_GuildWarMember(
      true, Proto::ReqGuildWarMember(Account().UserToken()),
      [onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarMember> res) {
        // The members are not kept by the manager; a reply without them becomes an empty list.
        Call(onSuccess, res->members ? res->members : MakeSharedList<Shared<D::SGuildWarPlayer>>());
      });
}

void GuildManager::Send_GuildWarContribution(
    std::function<void(SharedList<Shared<D::SContribution>>, int32_t)> onSuccess) {
  Net().Send_GuildWarContribution(
      true, Proto::ReqGuildWarContribution(Account().UserToken()),
      [this, onSuccess = std::move(onSuccess)](Shared<Proto::ResGuildWarContribution> res) {
        // Kept in the manager and also passed to the callback as the same list object, so a change
        // made by one holder is seen by the other.
        guildWarContributionlist =
            res->members ? res->members : MakeSharedList<Shared<D::SContribution>>();
        guildWarContributionRewardIndex = res->rewardindex;
        Call(onSuccess, guildWarContributionlist, guildWarContributionRewardIndex);
      });
}
