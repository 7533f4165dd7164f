// The tower's state and its five Tower calls, and what their replies change of the player's
// state.

#include "content/tower/StagetowerManager.h"

#include <limits>
#include <string>
#include <utility>

#include "account/AccountEnvironment.h"
#include "content/ContentRequests.h"
#include "content/heroes/HeroManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "tables/registry/Campaign.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

// Gives each tower, the general one included, a count of 0 before any login counts or daily reset
// arrive.
bool StagetowerManager::InitInstance() {
  for (int32_t faction = 0; faction < kFactionCount; ++faction) m_challengeCountDic[faction] = 0;
  return true;
}

// ---- Queries and settings ----

int32_t StagetowerManager::GetFactionFloor(int32_t faction) {
  // The list is indexed by faction itself, the general tower first: with floors {12, 5}, faction 1
  // is on floor 5 and faction 2, past the end, on floor 1.
  const auto& floors = Account().GetUserData().towerFloors;
  if (!floors || faction < 0 || static_cast<size_t>(faction) >= floors->size()) return 1;
  return (*floors)[static_cast<size_t>(faction)];
}

int32_t StagetowerManager::GetCurFloor() const { return GetFactionFloor(m_factionType); }

const StagetowerManager::Floor* StagetowerManager::GetCurStageTower() const {
  return FindStageTower(m_factionType, GetFactionFloor(m_factionType));
}

const StagetowerManager::Floor* StagetowerManager::FindStageTower(int32_t faction,
                                                                  int32_t floorId) {
  return TableManager::Tower::Find(faction, floorId);
}

const StagetowerManager::Floor* StagetowerManager::FindLast() const {
  return TableManager::Tower::FindLast(m_factionType);
}

// Scans for the first row of the faction. The returned pointer does not own the row, so use it at
// once rather than keeping it.
const TableData::TableData_Tower* StagetowerManager::TowerRow(int32_t faction) {
  for (const auto& row : TableManager::Tower::FindBasicAll()) {
    if (row && row->UseFaction == faction) return row.get();
  }
  return nullptr;
}

ContentType StagetowerManager::GetCurContentType() const {
  const TableData::TableData_Tower* row = TowerRow(m_factionType);
  if (!row) return ContentType::StageTower;
  const ContentType* type = engine::enum_table<ContentType>().find(row->ContentId);
  return type ? *type : ContentType::StageTower;
}

bool StagetowerManager::IsChallengeCurTower() const {
  const TableData::TableData_Tower* row = TowerRow(m_factionType);
  // A missing row counts as no limit, just as IsUnlockDay treats it as open.
  if (!row || row->DailyChallengeFloor == 0) return true;
  // The floors climbed today, as the daily reset and each finish keep them for every tower, the
  // general one included: GetChallengeCount's largest int for the general tower says it never
  // counts down on its screens, and read here it would refuse a limited general tower's first
  // climb of the day.
  const auto climbed = m_challengeCountDic.find(m_factionType);
  return (climbed == m_challengeCountDic.end() ? 0 : climbed->second) < row->DailyChallengeFloor;
}

int32_t StagetowerManager::GetChallengeCount(int32_t faction) const {
  // For display only: IsChallengeCurTower reads the stored count of the general tower instead.
  if (faction == 0) return std::numeric_limits<int32_t>::max();
  auto it = m_challengeCountDic.find(faction);
  return it == m_challengeCountDic.end() ? 0 : it->second;
}

void StagetowerManager::SetChallengeCount(const SharedList<int32_t>& counts) {
  if (!counts) return;
  // The list starts at faction 1, hence the shift: {2, 0} sets faction 1 to 2 and faction 2 to 0.
  // Factions beyond the list keep their counts.
  for (size_t i = 0; i < counts->size(); ++i)
    m_challengeCountDic[static_cast<int32_t>(i) + 1] = (*counts)[i];
}

void StagetowerManager::ResetChallengeCount() {
  for (int32_t faction = 0; faction < kFactionCount; ++faction) {
    const TableData::TableData_Tower* row = TowerRow(faction);
    if (!row) continue;
    // A closed day is expressed through the count: with a limit of 3 it stores 3, and
    // IsChallengeCurTower's 3 < 3 then refuses. The weekday is read when this runs, so it has to
    // run again once the day changes.
    m_challengeCountDic[faction] = IsUnlockDay(row->EnterDay) ? 0 : row->DailyChallengeFloor;
  }
}

bool StagetowerManager::IsUnlockDay(std::string_view enterDay) {
  // Text that cannot be read as days leaves the tower closed.
  const std::optional<std::vector<int32_t>> days = DefineStageTower::ReadOpenDays(enterDay);
  if (!days) return false;
  const int32_t today = TimeManager::Instance()->GetServerNow().day_of_week();
  for (const int32_t day : *days)
    if (day == DefineStageTower::kAllDays || day == today) return true;
  return false;
}

bool StagetowerManager::IsUnlockDay(int32_t faction) {
  const TableData::TableData_Tower* row = TowerRow(faction);
  return row == nullptr || IsUnlockDay(row->EnterDay);
}

bool StagetowerManager::IsAccurateFactionHeros(const std::vector<int32_t>& heroIds) const {
  // Only the six faction towers restrict heroes; any other selection accepts every troop.
  if (m_factionType < 1 || m_factionType > 6) return true;
  const HeroManager& heroes = *HeroManager::Instance();
  // May be null when no mercenary manager exists yet; then only owned heroes can match.
  const MercenaryManager* lending = MercenaryManager::ExistingInstance();
  for (const int32_t id : heroIds) {
    if (id <= 0) continue;
    // Stays -1 for a hero neither owned nor rented, which matches no faction and so refuses the
    // troop.
    int32_t faction = -1;
    if (auto hero = heroes.FindHerobyHeroID(id)) {
      faction = hero->factionid;
    } else if (lending) {
      for (const auto& rent : *lending->GetRentList()) {
        if (rent && rent->heroid == id) {
          faction = rent->factionid;
          break;
        }
      }
    }
    if (faction != m_factionType) return false;
  }
  return true;
}

void StagetowerManager::OpenTowerPopup(bool directTowerPopup) {
  bool floorScreen = directTowerPopup;
  // While the faction towers are locked, or the hook is not installed, the tower list is skipped.
  // The general tower is selected before the screen opens, because the floor screen shows the
  // selected tower, and it stays selected afterwards.
  if (!directTowerPopup &&
      !Hooks::Value(TowerHooks::IsUnlockContent, false, ContentType::FactionTower)) {
    SetFactionType(0);
    floorScreen = true;
  }
  Hooks::Call(TowerHooks::OpenTowerScreen, floorScreen);
}

void StagetowerManager::SetLastReplayTowerData(Records records, std::string reward,
                                               int32_t battleId) {
  m_lisReplayTowerRecord = std::move(records);
  m_sReplayReward = std::move(reward);
  m_nReplayBttleID = battleId;
}

void StagetowerManager::LoadOtherTowerUsers(const Users& users) {
  // Empties the lists but keeps their floor keys. This comes before the null check, so a null list
  // still removes the previous users.
  for (auto& [floor, list] : OtherTowerUsers) list.clear();
  if (!users) return;
  for (const auto& user : *users) {
    if (user) OtherTowerUsers[user->floor].push_back(user);
  }
}

// ---- Requests ----

void StagetowerManager::Send_BeginStageTower(
    std::string heroids, std::function<void(Shared<Proto::ResTowerBegin>)> callback) {
  // Kept from the moment of sending: the player may select another tower before the reply, and the
  // new floor must go to the tower that was entered.
  const int32_t faction = m_factionType;
  Net().Send_BeginTower(
      true, Proto::ReqTowerBegin(Account().UserToken(), std::move(heroids), faction),
      [faction, callback = std::move(callback)](Shared<Proto::ResTowerBegin> res) {
        ApplyAssets(*res);
        Account().UpdateTowerFloor(faction, res->towerfloor);
        // Only the general tower's start is an analytics event.
        if (faction == 0)
          AccountEnvironment::Call(AccountEnvironment::LogTowerFloor, res->towerfloor, true);
        Call(callback, res);
      });
}

void StagetowerManager::Send_StageTowerEnd(
    std::string playdata, std::string statistics, int64_t lcp, std::string hpmps,
    std::function<void(Shared<ZKShare::Define::SProperty>)> callback, FinishFailed failed) {
  // The finish request does not carry the faction, so the tower selected on sending decides where
  // the reply's floor and count are stored.
  const int32_t faction = m_factionType;
  // Accepts whatever else the network layer passes on failure and forwards the code alone; the
  // failure handler may be empty.
  auto onFail = [failed = std::move(failed)](int32_t code, const auto&...) {
    if (failed) failed(code);
  };
  Net().Send_FinishTower(
      true,
      Proto::ReqTowerFinish(Account().UserToken(), lcp, std::move(statistics), std::move(playdata),
                            std::move(hpmps)),
      [this, faction, callback = std::move(callback)](Shared<Proto::ResTowerFinish> res) {
        // Must come before UpdateTowerFloor below, which overwrites the floor: a player on floor
        // 12 who wins is logged with the row of floor 12, not the next one. A missing row logs 0.
        if (faction == 0) {
          // The floor just won: the row at the player's floor before this reply.
          const Floor* won = FindStageTower(faction, GetFactionFloor(faction));
          AccountEnvironment::Call(AccountEnvironment::LogTowerFloor, won ? won->FloorID : 0,
                                   false);
        }
        MercenaryManager::Instance()->SetSModeCount(res->usemercenary);
        Account().UpdateTowerFloor(faction, res->towerfloor);
        Helper_Reward::UpdateReward(res->currency, res->gain);
        // Counted for the general tower too, since IsChallengeCurTower compares this number with
        // the daily limit.
        ++m_challengeCountDic[faction];
        Call(callback, res->gain);
        // Set after the callback, so the effect is still due even if the callback cleared the
        // flag.
        m_showClearEffect = true;
      },
      onFail);
}

void StagetowerManager::Send_StageTowerRank() {
  // The subscribers as the request leaves.
  auto subscribers =
      std::make_shared<engine::Signal<const Proto::ResTowerRanking&>>(OnChangeTowerRanking);
  // The handler holds the copied signal, so whoever subscribes after this call does not get this
  // reply.
  Net().Send_TowerRanking(
      true, Proto::ReqTowerRanking(Account().UserToken(), m_factionType),
      [subscribers](Shared<Proto::ResTowerRanking> res) { subscribers->raise(*res); });
}

void StagetowerManager::Send_StageTowerOthers(std::function<void(Users)> callback) {
  Net().Send_TowerOthers(true, Proto::ReqTowerOthers(Account().UserToken(), m_factionType),
                         [this, callback = std::move(callback)](Shared<Proto::ResTowerOthers> res) {
                           // A reply without users gives an empty list.
                           Users users =
                               res->users ? res->users
                                          : MakeSharedList<Shared<ZKShare::Define::STowerUser>>();
                           // Stored before the callback runs, so the callback can read
                           // OtherTowerUsers as well as its own argument.
                           LoadOtherTowerUsers(users);
                           Call(callback, users);
                         });
}

// Keeps nothing itself: the records go only to the callback, and SetLastReplayTowerData is the
// separate step that remembers them.
void StagetowerManager::Send_StageTowerInfo(int32_t floor, std::function<void(Records)> callback) {
  Net().Send_TowerInfo(
      true, Proto::ReqTowerInfo(Account().UserToken(), floor, m_factionType),
      [callback = std::move(callback)](Shared<Proto::ResTowerInfo> res) {
        // Missing records become an empty list, so the callback can loop over it without a null
        // check.
        Call(callback,
             res->infos ? res->infos : MakeSharedList<Shared<ZKShare::Define::STowerRecord>>());
      });
}
