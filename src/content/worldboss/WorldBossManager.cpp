// The world boss's schedule, step rows, record, switches and red dots, and its four calls.

#include "content/worldboss/WorldBossManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "content/ContentRequests.h"
#include "core/TimeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/registry/MiniGame.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call

namespace {

// The common gate of IsEmergence, IsShowCloseBoss and IsMissionReddot; through IsEmergence it also
// holds back the banner and the tutorial.
bool WorldBossUnlocked() {
  return WorldBossHooks::IsUnlockContent && WorldBossHooks::IsUnlockContent(ContentType::WorldBoss);
}

}  // namespace

// ---- Schedule -----------------------------------------------------------------------------------

void WorldBossManager::BossData::Compute(engine::DateTime now) {
  // The same object is computed again and again, so without clearing, earlier days' bosses would
  // stay listed.
  openList.clear();
  closeList.clear();
  // Example: 2021-11-03 is day 16, so q is 1 and c is 2. The boss is out with index 7 + 2 - 2 = 7
  // and step 3; openList holds 7 and closeList holds 6.
  const int32_t d = (now - *engine::DateTime::from_fields(2021, 10, 18)).days();
  const int32_t q = d / 14;
  const int32_t c = d % 14;
  isOpen = c < 7;
  bossIndex = 7 * q + c - OFFSET;
  stepId = c + 1;
  isConnectDay = 1 <= c && c <= 7;
  if (c <= 6) openList.push_back(bossIndex);
  // On c = 7 no boss is out, yet bossIndex has moved on by one, so bossIndex - 1 is still the boss
  // of c = 6. The index reached that day is the one the next cycle starts with: 7q + 5 equals 7(q
  // + 1) + 0 - 2. On c = 0 nothing is closed, because no boss was out the day before.
  if (isConnectDay) closeList.push_back(bossIndex - 1);
}

void WorldBossManager::UpdateCurrentBossData() {
  // The getters read the stored result and never look at the clock, so after midnight they keep
  // giving the old day until this runs again. InitInstance makes the first call.
  m_bossData.Compute(TimeManager::Instance()->GetServerNow());
}

const TableData::TableData_Worldbossstep* WorldBossManager::GetWorldBossStepTableData(
    int32_t stepId) {
  return TableManager::WorldBoss::Step::Find(stepId);
}

int32_t WorldBossManager::GetBattleID() const {
  const auto* row = GetWorldBossStepTableData();
  return row ? row->BattleID : 0;
}

int32_t WorldBossManager::GetBossID() const {
  const auto* row = GetWorldBossStepTableData();
  return row ? row->WorldBossID : 0;
}

int32_t WorldBossManager::GetBossLevel() const {
  const auto* row = GetWorldBossStepTableData();
  return row ? row->WorldBossLevel : 0;
}

int32_t WorldBossManager::GetBossGrade() const {
  const auto* row = GetWorldBossStepTableData();
  return row ? row->WorldBossGrade : 0;
}

std::string WorldBossManager::GetBossStepReward() const {
  const auto* row = GetWorldBossStepTableData();
  return row ? row->StepReward : std::string();
}

std::string WorldBossManager::GetBossBasicReward() const {
  const auto* row = GetWorldBossStepTableData();
  return row ? row->BasicReward : std::string();
}

int64_t WorldBossManager::GetBossHp(int32_t step) {
  const auto* row = GetWorldBossStepTableData(step);
  if (!row || !WorldBossHooks::DefaultStatHp) return 0;
  // A level without a row is not a failure: the HP is then computed with tier 0.
  const auto* level = TableManager::Unit::Level::Find(row->WorldBossLevel);
  const double hp = WorldBossHooks::DefaultStatHp(row->WorldBossID, row->WorldBossLevel,
                                                  row->WorldBossGrade, level ? level->Tier : 0);
  return static_cast<int64_t>(std::trunc(hp));
}

const std::vector<Shared<const TableData::TableData_Worldbossmission>>&
WorldBossManager::GetWorldBossMissionTableData(int32_t index) const {
  // Static, so the reference returned for a step without missions stays valid.
  static const std::vector<Shared<const TableData::TableData_Worldbossmission>> none;
  // With bossIndex 7 and stepId 3, index 7 reads step 3 and any other index reads step 2. On day 7
  // of the cycle stepId is 8, so the closed boss still finds its missions at step 7.
  const int32_t step = index == m_bossData.bossIndex ? m_bossData.stepId : m_bossData.stepId - 1;
  const auto* rows = TableManager::WorldBoss::Mission::FindMany(step);
  return rows ? *rows : none;
}

engine::TimeSpan WorldBossManager::GetExpireTime() const {
  // Each boss lasts one day, so the limit is the next midnight even in the middle of the seven
  // open days.
  return m_bossData.isOpen ? TimeManager::Instance()->GetLeftTimeSpanByNextDay()
                           : engine::TimeSpan{};
}

// ---- Visibility, switches and red dots ----------------------------------------------------------

bool WorldBossManager::IsEmergence() const {
  return WorldBossUnlocked() && !m_bossData.openList.empty();
}

bool WorldBossManager::IsShowCloseBoss() const {
  return WorldBossUnlocked() && !m_bossData.closeList.empty();
}

bool WorldBossManager::IsShowBanner() {
  if (!m_bannerEnable || !IsEmergence()) return false;
  for (int32_t index : m_bossData.openList) {
    if (!DataStorage::DATA_WORLDBOSS::IsShowBanner(index)) continue;
    // Asking has a side effect: a true answer uses up the banner for this index, so call this only
    // when the banner will really be shown.
    DataStorage::DATA_WORLDBOSS::DontShowBanner(index);
    DataStorage::DATA_WORLDBOSS::DontShowTutorial(index);
    return true;
  }
  return false;
}

bool WorldBossManager::IsShowTutorial(bool update) {
  if (!m_bannerEnable || !IsEmergence()) return false;
  for (int32_t index : m_bossData.openList) {
    if (!DataStorage::DATA_WORLDBOSS::IsShowTutorial(index)) continue;
    // Without update the call is a pure look, and can be repeated without using up the tutorial.
    if (update) DataStorage::DATA_WORLDBOSS::DontShowTutorial(index);
    return true;
  }
  return false;
}

bool WorldBossManager::IsAttackBoss(int32_t index) const {
  return std::ranges::find(m_attackBossIndexList, index) != m_attackBossIndexList.end();
}

void WorldBossManager::SetAttackBossIndex(const SharedList<int32_t>& list) {
  // The server's list replaces the local one, including indexes added by AddAttackBossIndex since
  // the last call.
  m_attackBossIndexList = list ? *list : std::vector<int32_t>{};
}

void WorldBossManager::AddAttackBossIndex(int32_t index) {
  if (!IsAttackBoss(index)) m_attackBossIndexList.push_back(index);
}

void WorldBossManager::SetMissionReddot(const SharedList<int32_t>& list) {
  m_missionReddots = list ? *list : std::vector<int32_t>{};
}

void WorldBossManager::SetMissionReddot(int32_t bossIdx, bool enable) {
  // The iterator is used for erasing only when enable is false, so the push_back, which may
  // invalidate it, never comes before that use. Setting a state that already holds changes
  // nothing.
  const auto found = std::ranges::find(m_missionReddots, bossIdx);
  if (enable && found == m_missionReddots.end()) m_missionReddots.push_back(bossIdx);
  if (!enable && found != m_missionReddots.end()) m_missionReddots.erase(found);
}

bool WorldBossManager::IsMissionReddot(int32_t idx) const {
  return WorldBossUnlocked() && std::ranges::find(m_missionReddots, idx) != m_missionReddots.end();
}

// ---- Requests -----------------------------------------------------------------------------------

void WorldBossManager::OpenPopup(int32_t index) {
  const std::vector<int32_t>& open = m_bossData.openList;
  if (index < 0) {
    if (open.empty()) return;
    index = open.front();
  }
  // The closed list is checked before the test for an open boss. On day 7 of the cycle openList is
  // empty while closeList still holds yesterday's boss, and the other order would make its
  // missions unreachable.
  if (std::ranges::find(m_bossData.closeList, index) != m_bossData.closeList.end()) {
    return Send_Enter(index, [index] { Hooks::Call(WorldBossHooks::OpenMissionPopup, index); });
  }
  if (open.empty()) return;
  Send_Enter(index, [] { Hooks::Call(WorldBossHooks::OpenBossPopup); });
}

void WorldBossManager::Send_Enter(int32_t index, std::function<void()> callback) {
  Net().Send_WorldBossEnter(
      true, Proto::ReqWorldBossEnter(Account().UserToken(), index),
      [this, callback = std::move(callback)](Shared<Proto::ResWorldBossEnter> res) {
        // Stored before the callback, because the popups opened from OpenPopup run there and
        // should find the new record.
        if (res->data) m_currBossData = res->data;
        Call(callback);
      });
}

void WorldBossManager::Send_Take(int32_t listIndex, int32_t bossIndex, int32_t index,
                                 std::function<void()> callBack) {
  Net().Send_WorldBossTake(
      true, Proto::ReqWorldBossTake(Account().UserToken(), bossIndex, index),
      [this, listIndex, callBack = std::move(callBack)](Shared<Proto::ResWorldBossTake> res) {
        Helper_Reward::UpdateReward(res->currency, res->gain);
        if (res->gain) Helper_Reward::ShowReward(res->gain, nullptr);
        // The record can be absent when no Enter or Finish reply has delivered one; the
        // replacement is then skipped, while the reward and the callback still go through.
        const auto& missions = m_currBossData ? m_currBossData->missions : nullptr;
        // listIndex comes from the caller and is not sent to the server; it only locates the entry
        // in the local list. It is checked against the list as it stands when the reply arrives,
        // and the sign test comes first because the cast would turn a negative value into a huge
        // one.
        if (res->mission && missions && listIndex >= 0 &&
            static_cast<size_t>(listIndex) < missions->size())
          (*missions)[listIndex] = res->mission;
        Call(callBack);
      });
}

void WorldBossManager::Send_BeginBattle(
    std::string heroids, std::function<void(Shared<Proto::ResWorldBossBegin>)> callback) {
  Net().Send_WorldBossBegin(
      true,
      Proto::ReqWorldBossBegin(Account().UserToken(), m_bossData.bossIndex, std::move(heroids)),
      [callback = std::move(callback)](Shared<Proto::ResWorldBossBegin> res) {
        Call(callback, res);
      });
}

// The unnamed double is accepted but not used: the request carries no damage figure of its own.
void WorldBossManager::Send_FinishBattle(std::string statistics, std::string playData, int64_t lcp,
                                         std::string HpMps, double, bool isWin,
                                         std::function<void(Shared<D::SProperty>)> callBack,
                                         std::function<void(int32_t)> failed) {
  Net().Send_WorldBossFinish(
      true,
      Proto::ReqWorldBossFinish(Account().UserToken(), lcp, std::move(statistics),
                                std::move(playData), std::move(HpMps), isWin),
      [this, callBack = std::move(callBack)](Shared<Proto::ResWorldBossFinish> res) {
        Helper_Reward::UpdateReward(res->currency, res->gain);
        // isWin is not consulted, so a lost battle also counts as having fought the boss.
        AddAttackBossIndex(m_bossData.bossIndex);
        // The record is updated before the callback, so a result screen built there reads the new
        // values. A reply without data leaves the previous record in place.
        if (res->data) m_currBossData = res->data;
        Call(callBack, res->gain);
      },
      [failed = std::move(failed)](int32_t code, const std::optional<std::string>&) {
        // A caller's handler replaces the default treatment of the code rather than adding to it,
        // so a caller that passes one must deal with every code itself.
        if (failed) {
          failed(code);
        } else {
          NetworkManager::ToFiliterOutErrorCode(code);
        }
      });
}
