// The campaign's calls of both difficulties and what their replies change, in the order the
// replies apply them.

#include "content/campaign/StageManager.h"

#include <string>
#include <utility>

#include "account/AccountEnvironment.h"
#include "content/ContentRequests.h"
#include "content/campaign/CampaignHooks.h"
#include "content/events/EventManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/registry/Campaign.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Reward.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

namespace {

const engine::Secret& Token() { return Account().UserToken(); }
engine::DateTime ServerNow() { return TimeManager::Instance()->GetServerNow(); }

// A buddy reply is kept this long for both difficulties.
constexpr int64_t kBuddyRefreshMinutes = 10;

// The first row of the chapter's rows whose StageID is the stage, else a new empty row.
template <class Row>
Shared<const Row> FindRow(const TableManager::Rows<Row>* rows, int32_t stage) {
  if (rows) {
    for (const auto& row : *rows) {
      if (row && row->StageID == stage) return row;
    }
  }
  // An empty row instead of null lets callers read a field straight off the result, as
  // GetCurrentStageIdle does with Index.
  return std::make_shared<const Row>();
}

}  // namespace

bool StageManager::InitInstance() {
  // The buddy lists count as out of date from the moment their time is reached, so starting at the
  // present time makes the first buddy call go to the server.
  buddyRefreshTime = ServerNow();
  return true;
}

void StageManager::ReleaseInstance() {
  m_dicStagePlayerDataList.clear();
  OnChangeCampaignEvent.clear();
}

// ---- Requests ----------------------------------------------------------------------------------

template <class Res>
auto StageManager::OnCampaignBegin(StageDifficult difficulty, std::string Res::*key,
                                   std::function<void(Shared<Res>)> callback) {
  // The two begin replies name their progress field differently, so the field comes in as a member
  // pointer and one body serves both difficulties. The handler holds a plain pointer to the
  // manager, which therefore has to be alive when the reply arrives.
  return [this, difficulty, key, callback = std::move(callback)](Shared<Res> res) {
    const std::string& progress = (*res).*key;
    // Stored before the caller's callback runs, so the callback already reads the new progress
    // from the account. The finish handler also depends on this value to name the stage that was
    // fought.
    Account().UpdateCampaign(static_cast<int32_t>(difficulty), progress);
    AccountEnvironment::Call(AccountEnvironment::LogStage, progress, true);
    // Keeps the stage number alone; the chapter part of the progress is dropped.
    LastJoinStage = StageProgress::Parse(progress).stage;
    Call(callback, res);
  };
}

void StageManager::Send_CampaignBegin(
    std::string heroids, std::function<void(Shared<Proto::ResCampaignBegin>)> callback) {
  Net().Send_BeginCampaign(
      true, Proto::ReqCampaignBegin(Token(), std::move(heroids)),
      OnCampaignBegin(StageDifficult::Normal, &Proto::ResCampaignBegin::campaign,
                      std::move(callback)));
}

void StageManager::Send_HardCampaignBegin(
    std::string heroids, std::function<void(Shared<Proto::ResHardCampaignBegin>)> callback) {
  Net().Send_HardCampaignBegin(
      true, Proto::ReqHardCampaignBegin(Token(), std::move(heroids)),
      OnCampaignBegin(StageDifficult::Hard, &Proto::ResHardCampaignBegin::hcampaign,
                      std::move(callback)));
}

template <class Res>
auto StageManager::OnCampaignFinish(StageDifficult difficulty, std::string Res::*key,
                                    std::function<void(Shared<D::SProperty>)> callback) {
  return [this, difficulty, key, callback = std::move(callback)](Shared<Res> res) {
    // This count, the pass and the callback are handled for each finish reply, whether or not it
    // carries new progress.
    MercenaryManager::Instance()->SetSModeCount(res->usemercenary);
    // The stage fought is the one the begin reply stored as the progress.
    const std::string fought = GetCurrentStage()->MappiontName;
    // Has to come before UpdateCampaign below, which would make the current stage the next one.
    // The name is taken from the normal rows for both difficulties, so the "H" in front is what
    // tells a hard stage apart in the log.
    AccountEnvironment::Call(AccountEnvironment::LogStage,
                             difficulty == StageDifficult::Hard ? "H" + fought : fought, false);
    const std::string& progress = (*res).*key;
    // Empty progress leaves the account where it was and applies neither the currency and gain nor
    // the level-up reward.
    if (!progress.empty()) {
      if (difficulty == StageDifficult::Normal) {
        // Reads the account while it still holds the old progress; after the update below, the
        // event would report the stage the player moved on to. A hard finish raises no such event.
        CampaignHooks::Call(CampaignHooks::EventStageClear, Account().GetUserData().campaign);
      }
      Account().UpdateCampaign(static_cast<int32_t>(difficulty), progress);
      Helper_Reward::UpdateReward(res->currency, res->gain);
      Helper_Reward::UpdateReward(res->lvupreward);
    }
    if (res->newpass) EventManager::Instance()->AddPass(res->newpass);
    // The caller gets the gain in both cases, also when empty progress kept it from being applied
    // above.
    Call(callback, res->gain);
  };
}

namespace {

// The failure handler of a finish call: the code to the caller's handler, when there is one.
NetworkManager::FailWithArgs FinishFailure(StageManager::FinishFailed failed) {
  // A missing handler is passed on as an empty one. Wrapping it would give a handler that looks
  // usable but throws std::bad_function_call when it runs.
  if (!failed) return nullptr;
  return [failed = std::move(failed)](int32_t code, const std::optional<std::string>&) {
    failed(code);
  };
}

}  // namespace

void StageManager::Send_CampaignFinish(std::string playdata, std::string statistics, int64_t lcp,
                                       std::string hpmps,
                                       std::function<void(Shared<D::SProperty>)> callback,
                                       FinishFailed failed) {
  // The request takes its arguments in another order than this method: lcp first, then statistics
  // before playdata. The texts share one type, so swapping two of them still compiles and sends
  // them in the wrong fields.
  Net().Send_FinishCampaign(
      true,
      Proto::ReqCampaignFinish(Token(), lcp, std::move(statistics), std::move(playdata),
                               std::move(hpmps)),
      OnCampaignFinish(StageDifficult::Normal, &Proto::ResCampaignFinish::campaign,
                       std::move(callback)),
      FinishFailure(std::move(failed)));
}

void StageManager::Send_HardCampaignFinish(std::string playdata, std::string statistics,
                                           int64_t lcp, std::string hpmps,
                                           std::function<void(Shared<D::SProperty>)> callback,
                                           FinishFailed failed) {
  // Same argument order as in the normal finish request: lcp, statistics, playdata, hpmps.
  Net().Send_HardCampaignFinish(
      true,
      Proto::ReqHardCampaignFinish(Token(), lcp, std::move(statistics), std::move(playdata),
                                   std::move(hpmps)),
      OnCampaignFinish(StageDifficult::Hard, &Proto::ResHardCampaignFinish::hcampaign,
                       std::move(callback)),
      FinishFailure(std::move(failed)));
}

void StageManager::OnNextChapter(StageDifficult difficulty, int32_t chapter,
                                 const std::function<void()>& callback) {
  // The order matters: with the chapter stored first, the callback and the listeners of
  // OnChangeCampaignEvent both read the new one. The tutorial comes last, after the caller and the
  // listeners have reacted to the change.
  Account().UpdateChapter(static_cast<int32_t>(difficulty), chapter);
  Call(callback);
  OnChangeCampaignEvent.raise();
  CampaignHooks::Call(CampaignHooks::BeginNextChapterTutorial);
}

void StageManager::Send_NextChapter(std::function<void()> callback) {
  Net().Send_NextChapter(
      true, Proto::ReqCampaignNextChapter(Token()),
      [this, callback = std::move(callback)](Shared<Proto::ResCampaignNextChapter> res) {
        OnNextChapter(StageDifficult::Normal, res->newchapter, callback);
      });
}

void StageManager::Send_NextHardChapter(std::function<void()> callback) {
  Net().Send_HardCampaignNextChapter(
      true, Proto::ReqHardCampaignNextChapter(Token()),
      [this, callback = std::move(callback)](Shared<Proto::ResHardCampaignNextChapter> res) {
        OnNextChapter(StageDifficult::Hard, res->newhchapter, callback);
      });
}

void StageManager::Send_ChapterInfo(std::string mappointName,
                                    std::function<void(Shared<Proto::ResCampaignInfo>)> callback) {
  // The reply goes to the caller as it came; nothing of it is kept in the manager.
  Net().Send_ChapterInfo(true, Proto::ReqCampaignInfo(Token(), std::move(mappointName)),
                         [callback = std::move(callback)](Shared<Proto::ResCampaignInfo> res) {
                           Call(callback, res);
                         });
}

void StageManager::Send_HardChapterInfo(
    std::string mappointName, std::function<void(Shared<Proto::ResHardCampaignInfo>)> callback) {
  Net().Send_HardCampaignInfo(true, Proto::ReqHardCampaignInfo(Token(), std::move(mappointName)),
                              [callback = std::move(callback)](
                                  Shared<Proto::ResHardCampaignInfo> res) { Call(callback, res); });
}

// When this returns true the callback has already run, inside the caller's own Send call and not
// later as with a server reply. Callers must be ready for both timings. The callback gets no list
// and reads it through the manager.
bool StageManager::BuddyAnsweredFromMemory(const std::function<void()>& callback) const {
  // With a reply at 12:00 the calls up to 12:09:59 are answered from memory, and the one at
  // 12:10:00 goes out again. Both difficulties test the same time.
  if (ServerNow() >= buddyRefreshTime) return false;
  Call(callback);
  return true;
}

void StageManager::OnBuddy(StageDifficult difficulty, PlayerList people,
                           const std::function<void()>& callback) {
  // The wait starts with the reply, not with the request, so calls made while the first one is
  // still under way go out too.
  buddyRefreshTime = ServerNow() + engine::TimeSpan::from_minutes(kBuddyRefreshMinutes);
  // Stored before the callback, which looks the players up in the manager.
  SetStageUserList(difficulty, std::move(people));
  Call(callback);
}

void StageManager::Send_CampaignBuddy(std::function<void()> callback) {
  // The callback is tested and perhaps run here before it is moved into the reply handler; after
  // the move it would be unusable.
  if (BuddyAnsweredFromMemory(callback)) return;
  Net().Send_CamapignBuddy(
      false, Proto::ReqCampaignBuddy(Token()),
      [this, callback = std::move(callback)](Shared<Proto::ResCampaignBuddy> res) {
        OnBuddy(StageDifficult::Normal, std::move(res->people), callback);
      });
}

void StageManager::Send_HardCampaignBuddy(std::function<void()> callback) {
  if (BuddyAnsweredFromMemory(callback)) return;
  Net().Send_HardCampaignBuddy(
      false, Proto::ReqHardCampaignBuddy(Token()),
      [this, callback = std::move(callback)](Shared<Proto::ResHardCampaignBuddy> res) {
        OnBuddy(StageDifficult::Hard, std::move(res->people), callback);
      });
}

// ---- Difficulty and progress -------------------------------------------------------------------

void StageManager::SetCurrentDifficult(StageDifficult difficult) {
  m_eCurrentDifficult = difficult;
  DataStorage::DATA_PLAYINFO::SaveCampaignModeIsHard(difficult == StageDifficult::Hard);
}

// Works on a copy of the user data taken at each call, so the returned text doesn't follow later
// progress; ask again after a reply has changed it.
std::string StageManager::CurrentCampaign() const {
  const UserData user = Account().GetUserData();
  return IsDifficultHard() ? user.hcampaign : user.campaign;
}

int32_t StageManager::CurrentChapter() const {
  const UserData user = Account().GetUserData();
  return IsDifficultHard() ? user.hcampaignchapter : user.campaignchapter;
}

int32_t StageManager::GetCurrentNormalChapterNumber() const {
  return StageProgress::Parse(Account().GetUserData().campaign).chapter;
}

int32_t StageManager::GetCurrentNormalStageNumber() const {
  return StageProgress::Parse(Account().GetUserData().campaign).stage;
}

StageManager::StageRow StageManager::FindStage(int32_t chapter, int32_t stage) {
  return FindRow(TableManager::FindStageList(chapter), stage);
}

StageManager::HardStageRow StageManager::FindHardStage(int32_t chapter, int32_t stage) {
  return FindRow(TableManager::FindHardStageList(chapter), stage);
}

// Searches the normal rows whichever difficulty is being played; the hard row of the same numbers
// comes from GetCurrentHardStage.
StageManager::StageRow StageManager::GetCurrentStage() const {
  return FindStage(GetCurrentChapterNumber(), GetCurrentStageNumber());
}

StageManager::StageRow StageManager::GetCurrentNormalStage() const {
  return FindStage(GetCurrentNormalChapterNumber(), GetCurrentNormalStageNumber());
}

StageManager::HardStageRow StageManager::GetCurrentHardStage() const {
  return FindHardStage(GetCurrentChapterNumber(), GetCurrentStageNumber());
}

// Goes by the normal progress even while hard is chosen, so switching the difficulty doesn't
// change the idle stage. When no stage row matches, the search uses the Index of an empty row.
const TableData::TableData_Stageidle* StageManager::GetCurrentStageIdle() const {
  return TableManager::Idle::Find(GetCurrentNormalStage()->Index);
}

bool StageManager::IsMaxStage(int32_t chapter, int32_t stage) {
  const auto* rows = TableManager::FindStageList(chapter);
  // Compares the number of rows with the stage number, which holds as long as a chapter's stages
  // are numbered from 1 without gaps: with 40 rows, stage 40 is the last. An unknown or empty
  // chapter gives false, even for stage 0.
  return rows && !rows->empty() && static_cast<int64_t>(rows->size()) == stage;
}

// ---- Other players -----------------------------------------------------------------------------

void StageManager::SetStageUserList(StageDifficult difficult, PlayerList list) {
  // A null list keeps the players already held. Any other list replaces them whole, including
  // friends added by AddFriendConvertPlayer since the last reply.
  if (list) m_dicStagePlayerDataList[difficult] = std::move(list);
}

StageManager::PlayerList StageManager::GetStageUserList(StageDifficult difficult) const {
  const auto it = m_dicStagePlayerDataList.find(difficult);
  // A stored list is handed out itself, not as a copy, so friends added later show up in it. The
  // empty list given for a missing difficulty isn't stored, and whatever is added to it is lost to
  // the manager.
  return it != m_dicStagePlayerDataList.end() ? it->second : MakeSharedList<Shared<D::SPlayer>>();
}

namespace {

// Reads the list without a null test, relying on GetStageUserList to give an empty list when there
// is none. The result is a new list that shares the player objects with the old one, so editing a
// player through it changes the stored one.
template <class Keep>
StageManager::PlayerList Filter(const StageManager::PlayerList& players, Keep keep) {
  auto out = MakeSharedList<Shared<D::SPlayer>>();
  for (const auto& p : *players) {
    if (p && keep(*p)) out->push_back(p);
  }
  return out;
}

}  // namespace

StageManager::PlayerList StageManager::FindCurrentStagePlayer(StageDifficult difficult,
                                                              std::string_view mappointName) const {
  // Compares the whole progress text, so a player one stage further on in the same chapter isn't
  // found; FindCurrentChapterPlayer finds both.
  return Filter(GetStageUserList(difficult),
                [&](const D::SPlayer& p) { return p.campaign == mappointName; });
}

StageManager::PlayerList StageManager::FindCurrentChapterPlayer(StageDifficult difficult,
                                                                int32_t chapter) const {
  return Filter(GetStageUserList(difficult), [&](const D::SPlayer& p) {
    return StageProgress::Parse(p.campaign).chapter == chapter;
  });
}

void StageManager::AddFriendConvertPlayer(const FriendList& friends) {
  for (const StageDifficult difficult : {StageDifficult::Normal, StageDifficult::Hard}) {
    if (!friends) continue;
    // Passes false so that the listeners are called once at the end: 50 friends on two lists would
    // otherwise raise the event 100 times.
    for (const auto& buddy : *friends) AddFriendConvertPlayer(difficult, buddy, false);
  }
  // Raised even when the friend list is null or adds nobody.
  OnChangeCampaignEvent.raise();
}

void StageManager::AddFriendConvertPlayer(StageDifficult difficult, const Shared<D::SFriend>& buddy,
                                          bool raise) {
  // The lookup creates a null entry for a difficulty not seen before, which the next line fills.
  // It has to stay a reference, or a newly made list would never reach the map.
  PlayerList& list = m_dicStagePlayerDataList[difficult];
  if (!list) list = MakeSharedList<Shared<D::SPlayer>>();
  if (buddy) {
    // Players are matched by id alone. One already on the list keeps its present data and isn't
    // refreshed from the friend, so adding the same friends twice changes nothing.
    const bool known = std::any_of(list->begin(), list->end(), [&](const auto& p) {
      return p && p->playerid == buddy->playerid;
    });
    if (!known) {
      // The hard progress is not copied: a friend on the hard list stands on its normal progress.
      auto player = std::make_shared<D::SPlayer>();
      player->playerid = buddy->playerid;
      player->nickname = buddy->nickname;
      player->profileids = buddy->profileids;
      player->gender = buddy->gender;
      player->level = buddy->level;
      player->area = buddy->area;
      player->campaign = buddy->campaign;
      player->lastwin = buddy->lastwin;
      player->cp = buddy->cp;
      player->lastaccess = buddy->lastaccess;
      list->push_back(std::move(player));
    }
  }
  if (raise) OnChangeCampaignEvent.raise();
}
