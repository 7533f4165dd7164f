// The guild's state, its queries, its war calendar and its requests.

#include "content/guild/GuildManager.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "account/Helper_UserStatus.h"
#include "account/StatusEnvironment.h"
#include "account/TimeEventManager.h"
#include "content/ContentRequests.h"
#include "content/vip/VIPManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/base/strings.h"
#include "engine/core/hook.h"
#include "model/DataStorage/DataAreas.h"
#include "model/ProfileSkinType.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Guild.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/GuildTables.h"
#include "tables/rows/ResonanceVipTables.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

namespace {

// Both slots may be empty. Code that reaches the interface or the chat hub tests the pointer
// first, so with nothing installed a toast or hub call is dropped while the network requests still
// go out.
engine::HookSlot<GuildUi> g_InstalledUi{"GuildManager::Ui"};
engine::HookSlot<GuildUi>& InstalledUi() { return g_InstalledUi; }
engine::HookSlot<GuildChatHub> g_InstalledHub{"GuildManager::ChatHub"};
engine::HookSlot<GuildChatHub>& InstalledHub() { return g_InstalledHub; }
GuildUi* Ui() { return InstalledUi().get(); }
GuildChatHub* Hub() { return InstalledHub().get(); }

void Toast(const char* key, float duration, std::vector<std::string> params = {}) {
  if (GuildUi* ui = Ui()) ui->ShowToast(key, duration, std::move(params));
}

// The season calendar and the frame expiry checks below take their time from here, so they agree
// with each other and follow the server clock rather than the device's.
engine::DateTime ServerNow() { return TimeManager::Instance()->GetServerNow(); }

// Callers use this to choose between attack and defence data, so None and every other position
// fall on the defence side.
bool IsAttackPosition(D::GuildWarPosition position) {
  return position == D::GuildWarPosition::AttackCaptain ||
         position == D::GuildWarPosition::Attacker;
}

// Pads but never cuts: 7 gives "07" and 2031 stays "2031". Sixteen bytes hold any 32-bit int with
// its sign and terminator.
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// The unset values of a guild settings update.
Proto::ReqGuildUpdateInfo UnsetInfo() {
  // Base for the single-setting updates: the caller overwrites only the fields it changes and
  // leaves the rest at these values.
  return Proto::ReqGuildUpdateInfo(Account().UserToken(), -1, -1, -1, "", "", -1, "");
}

}  // namespace

void GuildManager::SetUi(std::shared_ptr<GuildUi> ui) { InstalledUi() = std::move(ui); }
void GuildManager::SetChatHub(std::shared_ptr<GuildChatHub> hub) {
  InstalledHub() = std::move(hub);
}
GuildUi* GuildManager::GetUi() { return Ui(); }

// ---- Life cycle ----

bool GuildManager::InitInstance() {
  // Removing before adding keeps exactly one subscription when InitInstance runs again. With two,
  // a guild change would log in to the chat hub and ask for recommendations twice.
  OnChangeGuild.remove(this, &GuildManager::HandleOnChangeGuild);
  OnChangeGuild.add(this, &GuildManager::HandleOnChangeGuild);
  TimeEventManager::OnDailyChange.remove(this, &GuildManager::HandleDailyChange);
  TimeEventManager::OnDailyChange.add(this, &GuildManager::HandleDailyChange);
  // Reward and status code reach the guild through these hooks. They look the manager up on each
  // call instead of capturing this, and ReleaseInstance sets them back to null.
  RewardEnvironment::UpdateGuildFrame = [](const SharedList<Shared<D::SFrame>>& frames) {
    GuildManager::Instance()->UpdateGuildFrame(frames);
  };
  StatusEnvironment::SendGuildWarUpdateMyCp = [](int64_t cp) {
    GuildManager::Instance()->Send_GuildWarUpdateMyCp(cp);
  };
  return true;
}

void GuildManager::ReleaseInstance() {
  RewardEnvironment::UpdateGuildFrame = nullptr;
  StatusEnvironment::SendGuildWarUpdateMyCp = nullptr;
  // The daily event belongs to TimeEventManager, so only this manager's handler is taken off it.
  // The guild's own events are cleared whole, which also drops listeners that other code added;
  // they have to subscribe again after a release.
  TimeEventManager::OnDailyChange.remove(this, &GuildManager::HandleDailyChange);
  OnChangeGuild.clear();
  OnRefreshGuild.clear();
  OnRefreshReddot.clear();
}

// ---- Queries ----

bool GuildManager::IsHaveGuild() const {
  // True as soon as the account carries a guild id, which can be before Send_GuildEnter has loaded
  // the guild. A true result therefore does not mean that m_playerGuild can be dereferenced.
  return m_playerGuild != nullptr || Account().GetUserData().guildid != 0;
}

// Gives 0 both without a guild and when the guild's level has no table row.
int32_t GuildManager::GetNextExp() const {
  if (!m_playerGuild) return 0;
  const auto* row = TableManager::Guild::GuildLevel::Find(m_playerGuild->level);
  return row ? row->GuildPointLvUp : 0;
}

int32_t GuildManager::GetLeftExp() const {
  if (!m_playerGuild) return 0;
  // Clamped because exp can exceed the requirement, and because GetNextExp gives 0 for a level
  // without a row. With 500 needed, exp 120 leaves 380 and exp 620 leaves 0.
  return std::max(0, GetNextExp() - m_playerGuild->exp);
}

// Read from the player's own entry in the member list, so it is 0 until that list is loaded.
int32_t GuildManager::GetWeeklyEarnGuildPoint() const {
  const auto own = GetLocalPlayerMemberData();
  return own ? own->point : 0;
}

// Returns the list's own entry, not a copy: ChangeRank, ChangeAuth and the master handover write
// through it to update the list. Null when the list is not loaded or holds no such player.
Shared<D::SGuildMember> GuildManager::FindMemberData(int64_t playerID) const {
  if (!m_playerGuildMemberList) return nullptr;
  for (const auto& member : *m_playerGuildMemberList) {
    if (member && member->playerid == playerID) return member;
  }
  return nullptr;
}

Shared<D::SGuildMember> GuildManager::GetLocalPlayerMemberData() const {
  return FindMemberData(Account().PlayerID());
}

// A player who is not in the list counts as NORMAL, so missing data never grants extra rights. The
// cast does not check that the stored number is a known position.
GuildDefine::GUILD_POSITION GuildManager::GetLocalPlayerGuildPosition() const {
  const auto own = GetLocalPlayerMemberData();
  return own ? static_cast<GuildDefine::GUILD_POSITION>(own->position)
             : GuildDefine::GUILD_POSITION::NORMAL;
}

bool GuildManager::IsMemberFull() const {
  const auto* row = TableManager::Guild::GuildLevel::Find(GetGuildLevel());
  const size_t count = m_playerGuildMemberList ? m_playerGuildMemberList->size() : 0;
  // Without a table row for the level the guild counts as not full, since there is no limit to
  // compare with.
  return row && static_cast<int64_t>(count) >= row->GuildMemberCount;
}

// The VIP bonus is added even when the config is missing; only the base count then falls to 0.
int32_t GuildManager::GetGuildBossTryMaxCount() const {
  const auto* config = TableManager::Guild::GuildConfig();
  return (config ? config->HuntingCount : 0) + VIPManager::GetGuildHuntingAddCount();
}

// Tells whether the local player may manage a member of the given guild who holds the given
// position. The name check comes first because a rank in one's own guild gives no rights over
// another guild's members.
bool GuildManager::IsControlMember(const std::string& guildName, int32_t position) const {
  using P = GuildDefine::GUILD_POSITION;
  if (Account().GuildName() != guildName) return false;
  const auto own = GetLocalPlayerMemberData();
  if (!own) return false;
  const auto mine = static_cast<P>(own->position);
  // An elder or the master may act on normal members and on elders, so one elder can manage
  // another. A master entry answers only to the master, and an unknown position to nobody.
  switch (static_cast<P>(position)) {
    case P::NORMAL:
    case P::ELDER:
      return mine == P::ELDER || mine == P::MASTER;
    case P::MASTER:
      return mine == P::MASTER;
    default:
      return false;
  }
}

// Scans upward, so the result is the lowest level that unlocks the emblem, or 0 when no level
// does. A gap in the level table is skipped and does not end the search.
int32_t GuildManager::FindNeedEmblemLevel(int32_t emblemIndex) {
  for (int32_t level = 1; level <= GuildDefine::GUILD_MAX_LEVEL; ++level) {
    const auto* row = TableManager::Guild::GuildLevel::Find(level);
    if (!row) continue;
    const std::vector<int32_t> ids = TableData::GuildCrestUnlockIds(*row);
    if (std::find(ids.begin(), ids.end(), emblemIndex) != ids.end()) return level;
  }
  return 0;
}

// Each key is compared in descending order and the next one counts only on a tie: position, auth,
// warauth, then the most recent access. Both pointers are dereferenced unchecked, so null entries
// must be gone before sorting.
bool GuildManager::SortGuildMember(const Shared<SGuildMember>& lhs,
                                   const Shared<SGuildMember>& rhs) {
  if (lhs->position != rhs->position) return lhs->position > rhs->position;
  if (lhs->auth != rhs->auth) return lhs->auth > rhs->auth;
  if (lhs->warauth != rhs->warauth) return lhs->warauth > rhs->warauth;
  return lhs->lastaccess > rhs->lastaccess;
}

void GuildManager::SortMembers() {
  if (!m_playerGuildMemberList) return;
  auto& list = *m_playerGuildMemberList;
  // Nulls have to go before the sort because SortGuildMember dereferences both sides. This also
  // cleans up null entries that a server list may have brought in.
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  // The stable sort keeps members that tie on all four keys in their present order, so repeated
  // sorting does not shuffle them.
  std::stable_sort(list.begin(), list.end(), &GuildManager::SortGuildMember);
}

// ---- Guild frames ----

Shared<D::SProfileDecorate> GuildManager::GetGuildFrame(int32_t id) const {
  // Null covers both a frame list that is not loaded and a frame that is not owned. The entry is
  // shared, so UpdateGuildFrame can extend the expiry through it.
  if (!m_guildFrameList) return nullptr;
  for (const auto& frame : *m_guildFrameList) {
    if (frame && frame->index == id) return frame;
  }
  return nullptr;
}

// An id without a profile table row is never usable. For a frame that is not owned, the table rule
// gets owned as false with a default date and decides from the row.
bool GuildManager::IsNotExpireGuildFrame(int32_t id) const {
  const auto* row = TableManager::Profile::Find(ProfileSkinType::GUILD, id);
  if (!row) return false;
  const auto owned = GetGuildFrame(id);
  return TableData::IsUsableProfileSkin(*row, owned != nullptr,
                                        owned ? owned->expire : engine::DateTime(), ServerNow());
}

// Not a pure getter: when the selected frame is no longer usable, the local guild is switched to
// frame 1 and stays there. No request is sent for this change. Without a guild the answer is also
// 1.
int32_t GuildManager::GetGuildFrameIndex() {
  if (!m_playerGuild) return 1;
  if (!IsNotExpireGuildFrame(m_playerGuild->frameid)) m_playerGuild->frameid = 1;
  return m_playerGuild->frameid;
}

// Empty text when the frame is not owned. The parameters go in as year, month, day, hour and
// minute, which the localized text has to match.
std::string GuildManager::GetGuildFrameExpireDate(int32_t id) const {
  const auto owned = GetGuildFrame(id);
  if (!owned) return {};
  const engine::DateTime& e = owned->expire;
  return Localize::TextOrKey("ui_localize_guild_border_expire",
                             {TwoDigits(e.year()), TwoDigits(e.month()), TwoDigits(e.day()),
                              TwoDigits(e.hour()), TwoDigits(e.minute())});
}

void GuildManager::UpdateGuildFrame(const SharedList<Shared<D::SFrame>>& frameList) {
  if (!frameList) return;
  if (!m_guildFrameList) m_guildFrameList = MakeSharedList<Shared<D::SProfileDecorate>>();
  for (const auto& frame : *frameList) {
    // The reward list can mix frame types; only guild frames are handled here.
    if (!frame || frame->type != "Guild") continue;
    const auto* row = TableManager::Profile::Find(ProfileSkinType::GUILD, frame->index);
    // Checked before an entry is created, so an id unknown to the table leaves no owned frame
    // behind.
    if (!row) continue;
    const engine::DateTime now = ServerNow();
    Shared<D::SProfileDecorate> owned = GetGuildFrame(frame->index);
    if (!owned) {
      owned = std::make_shared<D::SProfileDecorate>();
      owned->index = frame->index;
      // A new frame starts from the current time, so its first period runs from now, while an
      // owned frame is extended from the expiry it already has. The entry is shared with the list,
      // so setting the expiry after push_back still reaches it. If one id appears twice in the
      // rewards, the second pass finds the new entry and extends it again.
      owned->expire = now;
      m_guildFrameList->push_back(owned);
    }
    owned->expire = TableData::ExtendProfileSkinExpiry(*row, owned->expire, now);
  }
}

// ---- Guild war positions and calendar ----

void GuildManager::SetGuildWarPosition(D::ArenaType type, D::GuildWarPosition position) {
  currentMyGuildWarPosition[type] = position;
}

// Uses find because operator[] would insert an entry and cannot be called on a const map. A type
// never set gives None.
D::GuildWarPosition GuildManager::GetCurrentMyGuildWarPosition(D::ArenaType type) const {
  const auto found = currentMyGuildWarPosition.find(type);
  return found == currentMyGuildWarPosition.end() ? D::GuildWarPosition::None : found->second;
}

// One status object serves all arena types and is rebuilt only when the position differs from the
// last one, so two types with the same position share its contents. The returned reference points
// at that object, and a later call for another position changes what it shows.
const GuildPositionStatus& GuildManager::GetCurrentOrganizeStatus(D::ArenaType type) {
  const D::GuildWarPosition position = GetCurrentMyGuildWarPosition(type);
  if (currentMyOrganizeStatus.Position != position) {
    currentMyOrganizeStatus.Initialize(D::ArenaType::None, position);
  }
  return currentMyOrganizeStatus;
}

namespace {
// Whole seasons from the anchor to today's date, truncated toward zero.
int64_t SeasonsSinceAnchor() {
  // The time of day is dropped before subtracting, so the season count cannot change in the middle
  // of a day.
  const engine::TimeSpan sinceAnchor = ServerNow().date() - TimeManager::GuildWarDefaultTime;
  return sinceAnchor.days() / GuildDefine::GUILD_WAR_DEFAULT_SEASON_DAY;
}
}  // namespace

int32_t GuildManager::GetGuildWarSeason() const {
  // Seasons are numbered from 1: the first season after the anchor has 0 whole seasons behind it.
  return static_cast<int32_t>(SeasonsSinceAnchor() + 1);
}

// Offset 0 gives the start of the current season, 1 the next and -1 the previous. With two whole
// seasons passed the current season is number 3; offset 0 gives the anchor plus two season lengths
// and offset 1 the anchor plus three.
engine::DateTime GuildManager::GetSeasonStartTime(int32_t offset) const {
  return TimeManager::GuildWarDefaultTime +
         engine::TimeSpan::from_days((SeasonsSinceAnchor() + offset) *
                                     GuildDefine::GUILD_WAR_DEFAULT_SEASON_DAY);
}

// The war window is the last GUILD_WAR_DEFAULT_SEASON_HOUR hours before the next season starts,
// and this is the time left until it opens. If that constant were 24 and the next season were 30
// hours away, the result would be 6 hours; at 20 hours away it would be -4 hours, meaning the
// window is open.
engine::TimeSpan GuildManager::GetGuildWarReadyTime() const {
  return (GetSeasonStartTime(1) - ServerNow()) -
         engine::TimeSpan::from_hours(GuildDefine::GUILD_WAR_DEFAULT_SEASON_HOUR);
}

// Below 1 tick means zero or negative, so the very moment of opening already counts as war time.
// The membership, rank and leave requests below are refused while this holds.
bool GuildManager::IsPossiableGuildWar() const { return GetGuildWarReadyTime().ticks() < 1; }

// Adds back the hours that GetGuildWarReadyTime took off, which leaves the plain time until the
// next season starts.
engine::TimeSpan GuildManager::GetGuildWarBattleTime() const {
  return GetGuildWarReadyTime() +
         engine::TimeSpan::from_hours(GuildDefine::GUILD_WAR_DEFAULT_SEASON_HOUR);
}

// Finds the minutes just before each whole-day mark in the countdown to the next season, leaving
// out the last day. It looks only at the time left and not at whether the war window is open.
bool GuildManager::IsImpossibleGuildWarBattleTime() const {
  constexpr int64_t kMinutesPerDay = 1440;
  const int64_t minutes = GetGuildWarBattleTime().ticks() / engine::TimeSpan::kTicksPerMinute;
  // With 1445 minutes left the remainder is 5, so battles are barred if the limit is above 5. With
  // 1439 or fewer left the first test fails, so the final day has no barred stretch.
  return minutes > kMinutesPerDay - 1 &&
         minutes % kMinutesPerDay < GuildDefine::GUILD_WAR_IMPOSSIBLE_BATTLE_TIME_MINUTE;
}

// ---- Guild war state the formation editor reads ----

SharedList<Shared<D::SStatBonusHero>> GuildManager::GetCurrentMostHeroList(
    D::GuildWarPosition position) const {
  return IsAttackPosition(position) ? currentAttackMostHeroList : currentDefenseMostHeroList;
}

// Both ids must match, since different players can field the same hero. Null when the list for
// that side is not loaded or has no such pair.
Shared<D::SStatBonusHero> GuildManager::GetCurrentMostHero(D::GuildWarPosition position,
                                                           int64_t playerID, int32_t heroID) const {
  const auto list = GetCurrentMostHeroList(position);
  if (!list) return nullptr;
  for (const auto& hero : *list) {
    if (hero && hero->playerid == playerID && hero->heroid == heroID) return hero;
  }
  return nullptr;
}

Shared<D::SGuildWarPlayer> GuildManager::GetGuildWarCaptain(D::GuildWarPosition position) const {
  return IsAttackPosition(position) ? currentAttackCaptainPlayer : currentDefenseCaptainPlayer;
}

// ---- Guards ----

bool GuildManager::BlockedDuringWar(const char* toastKey, const char* actionKey) const {
  // Shows the toast itself, with the localized action name filled in, and returns true. The caller
  // then has to return at once; its request is not sent and its callback does not run.
  if (!IsPossiableGuildWar()) return false;
  Toast(toastKey, 3.0f, {Localize::TextOrKey(actionKey)});
  return true;
}

// The counterpart of BlockedDuringWar for creating, joining and accepting. Its toast carries the
// time left until the season ends, when the block lifts.
bool GuildManager::JoinBlockedDuringWar(const char* toastKey) const {
  if (!IsPossiableGuildWar()) return false;
  const engine::TimeSpan left = GetGuildWarBattleTime();
  // Total hours, not the hour within a day, because the text has no field for days. With 1 day, 2
  // hours, 5 minutes and 9 seconds left the parameters are 26, 5 and 9.
  const int64_t hours = left.ticks() / engine::TimeSpan::kTicksPerHour;
  Toast(toastKey, 3.0f,
        {std::to_string(hours), std::to_string(left.minutes()), std::to_string(left.seconds())});
  return true;
}

// ---- Entering, the house, creating ----

void GuildManager::Send_GuildEnter(Callback callBack) {
  // Reloads the whole guild state from the server. The create, join and daily-change paths come
  // through here, and their callbacks run only after a successful reply.
  Net().Send_EnterGuild(
      true, Proto::ReqGuildEnter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGuildEnter> res) {
        m_playerGuild = res->info;
        // A list missing from the reply becomes an empty one, because later handlers such as
        // Send_AcceptGuildMember add to the member list without testing it for null.
        m_playerGuildMemberList =
            res->members ? res->members : MakeSharedList<Shared<SGuildMember>>();
        m_dailyPoint = res->todaypoint;
        IsNewRequester = res->newrequestor;
        m_guildBossDataList = res->bosses ? res->bosses : MakeSharedList<Shared<D::SGuildBoss>>();
        m_guildFrameList =
            res->frames ? res->frames : MakeSharedList<Shared<D::SProfileDecorate>>();
        IsNewOffice = res->newoffice;
        IsNewGuildWar = res->newguildwar;
        GuildStayTime = res->joinsecs;
        GuildBeforeMaster = res->oldmasterid;
        // Has to follow the assignment of m_playerGuild, since it copies id, name and level from
        // there. The callback comes last so that it sees the account data and the member order
        // already updated.
        UpdateAccountGuildData();
        SortMembers();
        Call(callBack);
      },
      [this](int32_t code, std::optional<std::string>) {
        // Having no guild is not treated as an ordinary error: it means that the player is no
        // longer a member. Every other code goes to the common error handling.
        if (code != engine::to_underlying(D::ErrorCode::DONT_HAVE_GUILD)) {
          NetworkManager::ToFiliterOutErrorCode(code);
          return;
        }
        // The local guild is cleared before recommendations are requested, because that reply
        // takes over a new guild id only while IsHaveGuild is false. The search popup then opens
        // with the removal toast.
        NoticeKickGuild();
        Send_GuildRecommend([this](bool) { ShowSearchAfterRecommend(true); });
      });
}

// Opens the search popup in both cases. The flag separates a player found to be out of the guild,
// who gets a sound and a toast, from one who left or disbanded it, who gets the join tutorial.
void GuildManager::ShowSearchAfterRecommend(bool fired) {
  GuildUi* ui = Ui();
  if (!ui) return;
  ui->OpenSearchPopup();
  if (fired) {
    ui->PlayPopupOpenSound();
    ui->ShowToast("toast_guild_member_fire", 1.0f, {});
  } else {
    ui->BeginJoinGuildTutorial();
  }
}

void GuildManager::Send_HouseEnter(Callback callBack) {
  Net().Send_OfficeGuild(true, Proto::ReqGuildOffice(Account().UserToken()),
                         [this, callBack = std::move(callBack)](Shared<Proto::ResGuildOffice> res) {
                           TrashCount = res->wastecount;
                           Call(callBack);
                         });
}

void GuildManager::Send_GuildCreate(int32_t guildMarkIndex, std::string guildName,
                                    std::string guildLang, int32_t guildJoinRequire,
                                    int32_t minLevelRequire, std::string joinNotify,
                                    Callback callBack) {
  if (JoinBlockedDuringWar("tooltip_guild_create_impossible")) return;
  // A fresh list, so the reply can add the founder without a null test and no member of an earlier
  // guild remains in it.
  m_playerGuildMemberList = MakeSharedList<Shared<SGuildMember>>();
  Net().Send_CreateGuild(
      true,
      Proto::ReqGuildCreate(Account().UserToken(), std::move(guildName), guildMarkIndex,
                            guildJoinRequire, joinNotify, std::move(guildLang), minLevelRequire),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGuildCreate> res) {
        if (res->currency) Account().UpdateSAsset(res->currency);
        m_playerGuild = res->info;
        if (res->member) m_playerGuildMemberList->push_back(res->member);
        m_guildBossDataList = MakeSharedList<Shared<D::SGuildBoss>>();
        // Fills in a starting boss list locally: bosses whose RemainTime is 0 get the full number
        // of tries and no damage. The Send_GuildEnter below replaces it with the server's list
        // when its reply arrives.
        for (const auto& row : TableManager::Guild::GuildBoss::FindAll()) {
          if (!row || row->RemainTime != 0) continue;
          auto boss = std::make_shared<D::SGuildBoss>();
          boss->index = row->index;
          boss->count = GetGuildBossTryMaxCount();
          boss->lastdamage = 0;
          m_guildBossDataList->push_back(boss);
        }
        UpdateAccountGuildData();
        // The caller's callback and then the change event wait for the full reload, so listeners
        // find members, bosses and frames in place.
        Send_GuildEnter([this, callBack] {
          Call(callBack);
          OnChangeGuild.raise(m_playerGuild);
        });
        isNeedSetCamp = true;
      });
}

// ---- Finding guilds ----

void GuildManager::Send_GuildSearch(std::string str, Callback callBack) {
  // The results go into the same list that Send_GuildRecommend fills, so the latest reply of
  // either request replaces what was there.
  Net().Send_SearchGuild(true, Proto::ReqGuildSearch(Account().UserToken(), std::move(str)),
                         [this, callBack = std::move(callBack)](Shared<Proto::ResGuildSearch> res) {
                           m_searchGuildList = res->list;
                           Call(callBack);
                         });
}

// The bool passed to the callback tells whether this reply showed that the player now belongs to a
// guild.
void GuildManager::Send_GuildRecommend(std::function<void(bool)> callBack) {
  Net().Send_GuildRecommend(
      true, Proto::ReqGuildRecommend(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGuildRecommend> res) {
        m_searchGuildList = res->list;
        bool joined = false;
        // The server can report a guild while the client still believes there is none. Only the
        // chat login and the account's guild id are handled here; m_playerGuild stays null until
        // Send_GuildEnter loads it.
        if (!IsHaveGuild() && res->guildid != 0) {
          if (GuildChatHub* hub = Hub()) hub->Login(Account().UserToken());
          Account().UpdateGuildId(res->guildid);
          joined = true;
        }
        Call(callBack, joined);
      });
}

// Hands the reply straight to the callback and stores nothing, so looking at another guild leaves
// the player's own guild data alone.
void GuildManager::Send_GuildDetail(int32_t guildId,
                                    std::function<void(Shared<SGuild>, MemberList)> callback) {
  Net().Send_DetailGuild(true, Proto::ReqGuildDetail(Account().UserToken(), guildId),
                         [callback = std::move(callback)](Shared<Proto::ResGuildDetail> res) {
                           Call(callback, res->info, res->members);
                         });
}

// ---- Joining and applications ----

void GuildManager::Send_GuildRegisterRequest(int32_t guildId, Callback callBack) {
  if (JoinBlockedDuringWar("tooltip_guild_join_impossible")) return;
  Net().Send_SendReqGuild(
      true, Proto::ReqGuildSendReq(Account().UserToken(), guildId),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGuildSendReq> res) {
        // Two outcomes share this reply. With requested set, the application is only waiting for
        // approval and no local state changes; otherwise the player has joined at once and the
        // guild data is taken over.
        if (res->requested) {
          Call(callBack);
          return;
        }
        isNeedSetCamp = true;
        m_playerGuild = res->info;
        m_playerGuildMemberList =
            res->members ? res->members : MakeSharedList<Shared<SGuildMember>>();
        Send_GuildEnter([this, callBack] {
          // Raised only with a guild present, because HandleOnChangeGuild takes null as having
          // left and would close the guild popups and open the search.
          if (m_playerGuild) OnChangeGuild.raise(m_playerGuild);
          Call(callBack);
        });
      },
      [](int32_t code, std::optional<std::string> args) {
        if (code == engine::to_underlying(D::ErrorCode::NOT_ENOUGH_LEVEL)) {
          Toast("ERROR_NOT_ENOUGH_LEVEL", 1.0f);
        } else if (code == engine::to_underlying(D::ErrorCode::LIMIT_GUILD_RESIGNUP)) {
          // The text is split into minutes and seconds, so 125 seconds shows as 2 and 5. If it
          // does not parse, no toast appears, rather than one with wrong numbers.
          if (const auto wait = GuildFailureArgs::ResignupWait(args.value_or(""))) {
            Toast("ERROR_LIMIT_GUILD_RESIGNUP", 1.0f,
                  {std::to_string((*wait)[0]), std::to_string((*wait)[1])});
          }
        }
      });
}

void GuildManager::Send_GuildRequesters(
    std::function<void(SharedList<Shared<D::SPlayer>>)> callBack) {
  Net().Send_RequestorsGuild(
      true, Proto::ReqGuildRequestors(Account().UserToken()),
      [callBack = std::move(callBack)](Shared<Proto::ResGuildRequestors> res) {
        Call(callBack, res->list);
      });
}

void GuildManager::Send_AcceptGuildMember(int64_t playerId, Callback callBack) {
  if (JoinBlockedDuringWar("tooltip_guild_join_impossible")) return;
  Net().Send_AcceptGuild(
      true, Proto::ReqGuildAcceptReq(Account().UserToken(), playerId),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGuildAcceptReq> res) {
        // A reply without a member leaves the list as it is, and the callback still runs. The
        // member list must already exist here, so the guild has to be entered first.
        if (res->member) {
          m_playerGuildMemberList->push_back(res->member);
          SortMembers();
        }
        Call(callBack);
      });
}

void GuildManager::Send_AllAcceptGuildMember(Callback callBack) {
  if (JoinBlockedDuringWar("tooltip_guild_join_impossible")) return;
  Net().Send_AcceptReqAllGuild(
      true, Proto::ReqGuildAcceptReqAll(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGuildAcceptReqAll> res) {
        if (res->members) {
          // Entries are added unchecked; SortMembers right after removes null ones and puts the
          // newcomers in their places.
          for (const auto& member : *res->members) m_playerGuildMemberList->push_back(member);
          SortMembers();
        }
        Call(callBack);
      });
}

// Keeps no requester list here, so a caller that shows one has to update it in its callback. The
// same holds for declining all.
void GuildManager::Send_DeclineGuildRequester(int64_t playerId, Callback callBack) {
  Net().Send_DenyGuild(
      true, Proto::ReqGuildDenyReq(Account().UserToken(), playerId),
      [callBack = std::move(callBack)](Shared<Proto::ResGuildDenyReq>) { Call(callBack); });
}

void GuildManager::Send_AllDeclineGuildRequester(Callback callBack) {
  Net().Send_DenyReqAllGuild(
      true, Proto::ReqGuildDenyReqAll(Account().UserToken()),
      [callBack = std::move(callBack)](Shared<Proto::ResGuildDenyReqAll>) { Call(callBack); });
}

// ---- Ranks ----

void GuildManager::Send_GuildMasterInherit(int64_t playerId, Callback callBack) {
  if (BlockedDuringWar("tooltip_guild_secession_impossible",
                       "ui_localize_guild_crew_settiing_changeboss"))
    return;
  Net().Send_DevolveGuild(
      true, Proto::ReqGuildDevolve(Account().UserToken(), playerId),
      [this, playerId, callBack = std::move(callBack)](Shared<Proto::ResGuildDevolve>) {
        // The reply's content is not used; both entries are changed in place to match the
        // handover. The old master becomes NORMAL, not ELDER, and loses auth as well. The list is
        // not sorted again here.
        if (const auto target = FindMemberData(playerId)) {
          target->position = engine::to_underlying(GuildDefine::GUILD_POSITION::MASTER);
        }
        if (const auto own = GetLocalPlayerMemberData()) {
          own->position = engine::to_underlying(GuildDefine::GUILD_POSITION::NORMAL);
          own->auth = 0;
        }
        Call(callBack);
      });
}

// Shared by elder promotion and demotion, which differ only in target position and toast. toastKey
// is kept as a raw pointer until the reply arrives, so it must point to text that lives that long,
// such as the string literals passed below.
void GuildManager::ChangeRank(int64_t playerId, int32_t position, Callback callBack,
                              const char* toastKey) {
  if (BlockedDuringWar("tooltip_guild_captain_change_impossible", "tooltip_guild_vicemaster_title"))
    return;
  Net().Send_SetPositionGuild(true,
                              Proto::ReqGuildSetPosition(Account().UserToken(), playerId, position),
                              [this, playerId, position, toastKey,
                               callBack = std::move(callBack)](Shared<Proto::ResGuildSetPosition>) {
                                // The member may have dropped out of the list while the request
                                // was under way. Then there is no toast, but the callback still
                                // runs.
                                if (const auto target = FindMemberData(playerId)) {
                                  target->position = position;
                                  Toast(toastKey, 1.0f, {target->nickname});
                                }
                                Call(callBack);
                              });
}

void GuildManager::Send_ElderPromotion(int64_t playerId, Callback callBack) {
  ChangeRank(playerId, engine::to_underlying(GuildDefine::GUILD_POSITION::ELDER),
             std::move(callBack), "toast_guild_vicemaster_up");
}

void GuildManager::Send_ElderDemote(int64_t playerId, Callback callBack) {
  ChangeRank(playerId, engine::to_underlying(GuildDefine::GUILD_POSITION::NORMAL),
             std::move(callBack), "toast_guild_vicemaster_out");
}

// Changes the separate auth field and leaves position alone. As in ChangeRank, toastKey must stay
// valid until the reply arrives.
void GuildManager::ChangeAuth(int64_t playerId, int32_t auth, Callback callBack,
                              const char* toastKey) {
  if (BlockedDuringWar("tooltip_guild_captain_change_impossible", "tooltip_guild_general_title"))
    return;
  Net().Send_SetAuthGuild(
      true, Proto::ReqGuildSetAuth(Account().UserToken(), playerId, auth),
      [this, playerId, auth, toastKey,
       callBack = std::move(callBack)](Shared<Proto::ResGuildSetPosition>) {
        if (const auto target = FindMemberData(playerId)) {
          target->auth = auth;
          Toast(toastKey, 1.0f, {target->nickname});
        }
        Call(callBack);
      },
      [](int32_t code, std::optional<std::string> args) {
        // These refusals have their own toasts and return at once; only the remaining codes reach
        // the common error handling. The caller's callback runs in none of these cases.
        switch (static_cast<D::ErrorCode>(code)) {
          case D::ErrorCode::NO_CHANGED:
            Toast("toast_guild_yet_changed_duty", 1.0f);
            return;
          case D::ErrorCode::FULL_GUILD_SUBMASTER:
            Toast("ERROR_FULL_GUILD_SUBMASTER", 1.0f);
            return;
          case D::ErrorCode::FULL_GUILD_GENERAL:
            Toast("ERROR_FULL_GUILD_GENERAL", 1.0f);
            return;
          case D::ErrorCode::NOT_SET_AUTH_YET:
            // The wait comes as "hours;minutes" and is shown as days, hours and minutes: "50;30"
            // becomes 2, 2 and 30. A text whose hours do not parse shows nothing.
            if (const auto wait = GuildFailureArgs::AuthWait(args.value_or(""))) {
              Toast("ERROR_NOT_SET_AUTH_YET", 1.0f,
                    {std::to_string((*wait)[0]), std::to_string((*wait)[1]),
                     std::to_string((*wait)[2])});
            }
            return;
          default:
            NetworkManager::ToFiliterOutErrorCode(code);
        }
      });
}

void GuildManager::Send_CaptainPromotion(int64_t playerId, Callback callBack) {
  // Auth 1 grants the duty and 0 in Send_CaptainDemote takes it away.
  ChangeAuth(playerId, 1, std::move(callBack), "toast_guild_general_up");
}

void GuildManager::Send_CaptainDemote(int64_t playerId, Callback callBack) {
  ChangeAuth(playerId, 0, std::move(callBack), "toast_guild_general_out");
}

// ---- Kicking, leaving, disbanding ----

void GuildManager::Send_GuildKick(int64_t playerId, Callback callBack) {
  if (BlockedDuringWar("tooltip_guild_secession_impossible",
                       "ui_localize_guild_crew_settiing_guildout"))
    return;
  Net().Send_KickGuild(
      true, Proto::ReqGuildKick(Account().UserToken(), playerId),
      [this, playerId, callBack = std::move(callBack)](Shared<Proto::ResGuildKick>) {
        auto& list = *m_playerGuildMemberList;
        // The predicate tests for null first, so empty entries stay in the list instead of being
        // dereferenced. The other members keep their order, so no new sort is needed.
        list.erase(
            std::remove_if(list.begin(), list.end(),
                           [playerId](const auto& m) { return m && m->playerid == playerId; }),
            list.end());
        // Sends the removed player's war defence deck to the chat hub as zeros; without a hub this
        // does nothing.
        Send_WarHeroId(playerId);
        Call(callBack);
      });
}

// Leaving and disbanding send the same request. They differ locally in the action named by the
// block toast and in whether the player's war hero id is reset.
void GuildManager::LeaveGuild(const char* actionKey, bool disband, Callback callBack) {
  if (BlockedDuringWar("tooltip_guild_secession_impossible", actionKey)) return;
  Net().Send_LeaveGuild(
      true, Proto::ReqGuildLeave(Account().UserToken()),
      [this, disband, callBack = std::move(callBack)](Shared<Proto::ResGuildLeave>) {
        // The guild must be null before UpdateAccountGuildData, which then writes id 0 to the
        // account. That way IsHaveGuild is already false when the change event leads to a
        // recommendation request.
        m_playerGuild = nullptr;
        m_playerGuildMemberList->clear();
        UpdateAccountGuildData();
        if (disband) Helper_UserStatus::SetGuildWarHeroId(0);
        Call(callBack);
        // Raised after the caller's callback, because the handler closes the manage and main
        // popups and then brings up the guild search.
        OnChangeGuild.raise(nullptr);
      });
}

void GuildManager::Send_GuildLeave(Callback callBack) {
  LeaveGuild("ui_localize_guild_admin_out", false, std::move(callBack));
}

void GuildManager::Send_GuildDestroy(Callback callBack) {
  LeaveGuild("ui_localize_guild_admin_disperse", true, std::move(callBack));
}

// ---- Settings ----

void GuildManager::SendUpdateInfo(Proto::ReqGuildUpdateInfo request,
                                  std::function<void(SGuild&)> apply, Callback callBack) {
  // Local data changes only once the server has accepted the update, so a refused request leaves
  // it untouched. The guild is tested again in the reply because it can be null by then, for
  // example after a removal.
  Net().Send_UpdateInfoGuild(true, std::move(request),
                             [this, apply = std::move(apply),
                              callBack = std::move(callBack)](Shared<Proto::ResGuildUpdateInfo>) {
                               if (m_playerGuild) apply(*m_playerGuild);
                               Call(callBack);
                             });
}

void GuildManager::Send_UpdateInfo(int32_t guildMarkIndex, std::string guildLang,
                                   int32_t guildJoinRequire, int32_t minLevelRequire,
                                   std::string joinNotify, Callback callBack) {
  // Needs the loaded guild and not just IsHaveGuild, because the current notice is read from it
  // and sent along with the new settings.
  if (!m_playerGuild) return;
  Proto::ReqGuildUpdateInfo request(Account().UserToken(), guildMarkIndex, -1, guildJoinRequire,
                                    joinNotify, guildLang, minLevelRequire, m_playerGuild->notice);
  // The lambda holds its own copies of the values, since it runs after this method has returned.
  // For the same reason the strings are copied into the request above and not moved.
  SendUpdateInfo(
      std::move(request),
      [=](SGuild& guild) {
        guild.emblemid = guildMarkIndex;
        guild.lang = guildLang;
        guild.accepttype = guildJoinRequire;
        guild.reqlevel = minLevelRequire;
        guild.guide = joinNotify;
      },
      std::move(callBack));
}

void GuildManager::Send_UpdateEmblem(int32_t emblemIndex, int32_t frameIndex, Callback callBack) {
  // Only membership is required here. If the guild is not loaded yet, the request still goes out
  // and SendUpdateInfo skips the local change.
  if (!IsHaveGuild()) return;
  auto request = UnsetInfo();
  request.emblemid = emblemIndex;
  request.frameid = frameIndex;
  SendUpdateInfo(
      std::move(request),
      [=](SGuild& guild) {
        guild.emblemid = emblemIndex;
        guild.frameid = frameIndex;
      },
      std::move(callBack));
}

void GuildManager::Send_UpdateGuildLang(std::string lang, Callback callBack) {
  if (!IsHaveGuild()) return;
  auto request = UnsetInfo();
  request.lang = lang;
  SendUpdateInfo(
      std::move(request), [=](SGuild& guild) { guild.lang = lang; }, std::move(callBack));
}

void GuildManager::Send_UpdateGuildAcceptType(int32_t guildJoinRequire, Callback callBack) {
  if (!IsHaveGuild()) return;
  auto request = UnsetInfo();
  request.accepttype = guildJoinRequire;
  SendUpdateInfo(
      std::move(request), [=](SGuild& guild) { guild.accepttype = guildJoinRequire; },
      std::move(callBack));
}

void GuildManager::Send_UpdateGuildMinReq(int32_t minLevelRequire, Callback callBack) {
  if (!IsHaveGuild()) return;
  auto request = UnsetInfo();
  request.reqlevel = minLevelRequire;
  SendUpdateInfo(
      std::move(request), [=](SGuild& guild) { guild.reqlevel = minLevelRequire; },
      std::move(callBack));
}

void GuildManager::Send_UpdateJoinGuide(std::string guide, Callback callBack) {
  if (!IsHaveGuild()) return;
  Proto::ReqGuildUpdateInfo request(Account().UserToken(), -1, -1, -1, guide, "", -1, "");
  SendUpdateInfo(
      std::move(request), [=](SGuild& g) { g.guide = guide; }, std::move(callBack));
}

void GuildManager::Send_ChangeGuildNotify(std::string notice, Callback callBack) {
  if (!IsHaveGuild()) return;
  Proto::ReqGuildUpdateInfo request(Account().UserToken(), -1, -1, -1, "", "", -1, notice);
  SendUpdateInfo(
      std::move(request), [=](SGuild& g) { g.notice = notice; }, std::move(callBack));
}

void GuildManager::Send_ChangeGuildName(std::string str, Callback callBack) {
  Net().Send_UpdateNameGuild(
      true, Proto::ReqUpdateName(Account().UserToken(), str),
      [this, str, callBack = std::move(callBack)](Shared<Proto::ResUpdateName> res) {
        if (m_playerGuild) m_playerGuild->name = str;
        // The name change can come with a new currency balance; the account is updated before the
        // callback so that the caller reads the new amount.
        if (res->currency) Account().UpdateSAsset(res->currency);
        Call(callBack);
      });
}

// ---- The camp, the house's trash, the mail ----

void GuildManager::Send_SetCamp(int64_t playerId, int32_t x, int32_t y, Callback callBack) {
  // The server gets 0 for the player's own camp and the real id only for another member. For
  // player 42, setting the camp of 42 sends 0 and setting that of 77 sends 77.
  const int64_t sent = playerId == Account().PlayerID() ? 0 : playerId;
  Net().Send_SetCampGuild(
      true, Proto::ReqGuildSetCamp(Account().UserToken(), x, y, sent),
      [callBack = std::move(callBack)](Shared<Proto::ResGuildSetCamp>) { Call(callBack); });
}

void GuildManager::Send_Clean(std::function<void(Shared<D::SProperty>)> callBack) {
  Net().Send_CleanGuild(true, Proto::ReqGuildClean(Account().UserToken(), 1),
                        [this, callBack = std::move(callBack)](Shared<Proto::ResGuildClean> res) {
                          if (res->currency) Account().UpdateSAsset(res->currency);
                          // The reward is credited before the callback, which gets the same gain
                          // object to work with and need not credit it again.
                          Helper_Reward::UpdateReward(res->gain);
                          TrashCount = res->wastecount;
                          // The new-office mark goes out only when the server reports no trash
                          // left; a partial clean keeps it.
                          if (TrashCount == 0) IsNewOffice = false;
                          Call(callBack, res->gain);
                        });
}

void GuildManager::Send_GuildMail(std::string, std::string, Callback callBack) { Call(callBack); }

// ---- Boss and guild war requests the battles use ----

void GuildManager::Send_BossBegin(std::string heroids,
                                  std::function<void(Shared<Proto::ResGuildBegin>)> callback) {
  // Copied because the selected boss can change before the reply arrives, and the reward has to
  // belong to the boss that was actually begun.
  const int32_t boss = SelectBoss;
  Net().Send_BeginGuild(
      true, Proto::ReqGuildBegin(Account().UserToken(), boss, std::move(heroids)),
      [this, boss, callback = std::move(callback)](Shared<Proto::ResGuildBegin> res) {
        // The reward id and its boss are stored together, so a reader can tell which boss the
        // reward belongs to. Without a table row both keep their earlier values.
        if (const auto row = FindBossRow(boss)) {
          m_huntingRewardID = row->HuntingRewardID;
          m_huntingRewardBoss = boss;
        }
        Call(callback, res);
      });
}

void GuildManager::Send_BossReplay(std::string replayId,
                                   std::function<void(Shared<Proto::ResGuildReplay>)> callback) {
  Net().Send_BossReplayGuild(
      true, Proto::ReqGuildReplay(Account().UserToken(), std::move(replayId)),
      [callback = std::move(callback)](Shared<Proto::ResGuildReplay> res) { Call(callback, res); });
}

void GuildManager::Send_GuildWarDeck_ForGuildWarTest(
    int32_t type, std::function<void(Shared<Proto::ResGuildWarDeck>)> callback) {
  Net().Send_GuildWarDeck(true, Proto::ReqGuildWarDeck(Account().UserToken(), type),
                          [callback = std::move(callback)](Shared<Proto::ResGuildWarDeck> res) {
                            Call(callback, res);
                          });
}

void GuildManager::Send_GuildWarUpdateDeck(
    int32_t type, int32_t tacticID, std::string uniqueIds,
    std::function<void(SharedList<Shared<D::SLegionHero>>)> callback) {
  Net().Send_GuildWarUpdateDeck(
      true,
      Proto::ReqGuildWarUpdateDeck(Account().UserToken(), type, tacticID, std::move(uniqueIds)),
      [callback = std::move(callback)](Shared<Proto::ResGuildWarUpdateDeck> res) {
        // The callback always gets a list: a null reply or one without heroes becomes an empty
        // list, so callers can loop without a null test.
        auto heroes =
            res && res->defheroes ? res->defheroes : MakeSharedList<Shared<D::SLegionHero>>();
        Call(callback, heroes);
      });
}

void GuildManager::Send_WarHeroId(int64_t playerId) {
  if (GuildChatHub* hub = Hub()) hub->UpdateGuildWarDefenseDeck(playerId, 0, 0);
}

// Also reached from status code through the hook set in InitInstance. Without a chat hub the value
// is dropped and not kept for later.
void GuildManager::Send_GuildWarUpdateMyCp(int64_t cp) {
  if (GuildChatHub* hub = Hub()) hub->UpdateGuildWarCp(cp);
}

// ---- Other operations ----

void GuildManager::NoticeKickGuild() {
  m_playerGuild = nullptr;
  UpdateAccountGuildData();
  if (GuildChatHub* hub = Hub()) hub->DeleteChannelKeyword("Guild");
}

// Copies id, name and level from m_playerGuild to the account and the data storage, or 0 and an
// empty name without a guild. It has to run after the guild pointer changes; otherwise the account
// keeps the old id and IsHaveGuild stays true.
void GuildManager::UpdateAccountGuildData() {
  Account().UpdateGuildId(m_playerGuild ? m_playerGuild->guildid : 0);
  Account().UpdateGuildName(m_playerGuild ? m_playerGuild->name : std::string());
  DataStorage::DATA_GUILD::SetLevel(m_playerGuild ? m_playerGuild->level : 0);
}

// Any change of guild logs in to the chat hub again. With a guild nothing more is needed; null
// means the player left or disbanded, so the guild channel goes, the popups close and the search
// follows once recommendations arrive.
void GuildManager::HandleOnChangeGuild(const Shared<SGuild>& sGuild) {
  if (GuildChatHub* hub = Hub()) hub->Login(Account().UserToken());
  if (sGuild) return;
  if (GuildChatHub* hub = Hub()) hub->DeleteChannelKeyword("Guild");
  if (GuildUi* ui = Ui()) {
    ui->Close(GuildUi::Popup::Manage);
    ui->Close(GuildUi::Popup::Main);
  }
  Send_GuildRecommend([this](bool) { ShowSearchAfterRecommend(false); });
}

// Reloads at the day change only while one of the guild popups is open, so that the screen does
// not keep yesterday's numbers. With none open, no request is made.
void GuildManager::HandleDailyChange() {
  if (!IsHaveGuild()) return;
  GuildUi* ui = Ui();
  if (!ui) return;
  using P = GuildUi::Popup;
  const bool showing = ui->IsShowing(P::Main) || ui->IsShowing(P::Manage) ||
                       ui->IsShowing(P::House) || ui->IsShowing(P::Search) ||
                       ui->IsShowing(P::Boss);
  if (!showing) return;
  // The refresh events wait for the reply, so listeners redraw from the new data. If the request
  // fails they are not raised.
  Send_GuildEnter([] {
    OnRefreshGuild.raise();
    OnRefreshBoss.raise();
  });
}
