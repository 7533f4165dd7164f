// The event records and their calls: passes (terms, steps, points), attendance (days and waiting
// rewards), missions and the event-quest red dot, exchanges and the local currency extras.

#include <algorithm>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "content/ContentRequests.h"
#include "content/events/EventManager.h"
#include "content/items/ItemManager.h"
#include "content/quest/QuestManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/core/world.h"
#include "net/protocol/MissionRecords.h"
#include "tables/registry/Event.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets
using DefineEvent::EVENT_TYPE;

namespace {

// The hook is optional; while none is set, the refresh does nothing.
void EventRecordsRefreshRedDot() {
  if (const auto& refresh = EventManager::Hooks().refreshEventRedDot) refresh();
}

// The reward of a reply: applied, shown, the event dots refreshed, then the callback.
void EventRecordsApplyReward(const Shared<D::SCurrency>& currency, const Shared<D::SProperty>& gain,
                             const std::function<void()>& callBack) {
  // The order matters: the dots are judged from the balances and records, so the reward is applied
  // first, and the callback comes last to see the finished state. Callers must patch their own
  // records before calling this.
  Helper_Reward::UpdateReward(currency, gain);
  Helper_Reward::ShowReward(gain, nullptr);
  EventRecordsRefreshRedDot();
  Call(callBack);
}

// The general random source: the running world's, else one of its own (never a battle's).
engine::Random& EventRecordsRandom() {
  // Built on first use and kept for the whole run, so draws without a running world continue one
  // sequence.
  static engine::Random fallback;
  engine::World* world = engine::World::current();
  return world != nullptr ? world->random() : fallback;
}

// The list is a shared pointer to a container of shared records. A null list and a list without a
// match both give null, null entries are skipped, and pred gets the record itself. The result
// shares the stored record, so callers can change it in place.
template <class List, class Pred>
auto EventRecordsFind(const List& list, Pred pred) -> typename List::element_type::value_type {
  if (!list) return nullptr;
  const auto found = std::find_if(list->begin(), list->end(),
                                  [&pred](const auto& record) { return record && pred(*record); });
  return found == list->end() ? nullptr : *found;
}

// The type names of the local currency table, by the kinds of event that grant extras.
const char* EventRecordsLocalType(EVENT_TYPE kind) {
  switch (kind) {
    case EVENT_TYPE::BUYINAPP:
      return "BuyInApp";
    case EVENT_TYPE::EXCHANGE:
      return "Exchange";
    case EVENT_TYPE::ATTENDANCE:
      return "Attendance";
    case EVENT_TYPE::MISSION:
      return "Mission";
    case EVENT_TYPE::HOTTIME:
      return "HotTime";
    case EVENT_TYPE::PASS:
      return "EventPass";
    // Other kinds grant no extras; GetCurrencyLocalReward skips an event when it gets null here.
    default:
      return nullptr;
  }
}

}  // namespace

// ---- Passes -------------------------------------------------------------------------------------

void EventManager::InitBattlePassData() {
  // The three table copies are replaced on each call, whereas the account's passes are appended to
  // m_passPacketList, which must already exist.
  m_passDataList.assign(TableManager::Event::Pass::FindAll().begin(),
                        TableManager::Event::Pass::FindAll().end());
  m_passRewardDataList.assign(TableManager::Event::Pass::Reward::FindAll().begin(),
                              TableManager::Event::Pass::Reward::FindAll().end());
  m_eventCurrencyLocal.assign(TableManager::Event::CurrencyLocal::FindAll().begin(),
                              TableManager::Event::CurrencyLocal::FindAll().end());
  if (const auto passes = Account().GetUserData().passs) {
    for (const auto& pass : *passes) m_passPacketList->push_back(pass);
  }
}

// The pointer refers to a row held by the shared table entry, so the caller does not own it. The
// first row of the event wins.
const TableData::TableData_Eventpass* EventManager::FindPassData(int32_t eventId) const {
  for (const auto& row : m_passDataList) {
    if (row && row->EventID == eventId) return row.get();
  }
  return nullptr;
}

// Callers rely on getting the stored record: setting premium or points through it is the whole
// update.
Shared<D::SPass> EventManager::FindPassPacket(int32_t eventId) const {
  return EventRecordsFind(m_passPacketList,
                          [eventId](const D::SPass& p) { return p.eventid == eventId; });
}

Shared<D::SPassReward> EventManager::FindPassRewardPacket(int32_t rewardTableIndex) const {
  return EventRecordsFind(m_passRewardPacketList, [rewardTableIndex](const D::SPassReward& r) {
    return r.index == rewardTableIndex;
  });
}

void EventManager::SetPassRewardPacketList(SharedList<Shared<D::SPassReward>> list) {
  // A null list becomes an empty one because Send_BattlePassReward adds to it without a test.
  m_passRewardPacketList = list ? std::move(list) : MakeSharedList<Shared<D::SPassReward>>();
}

void EventManager::AddPass(Shared<D::SPass> pass) {
  if (!pass) return;
  // Read before the branch below, which may move the pass away and leave the pointer empty by the
  // time AddEventData needs the ID.
  const int32_t eventId = pass->eventid;
  // A pass already listed takes the new record's values in its own record, which the screens
  // showing it hold; the list keeps one record per pass.
  if (const Shared<D::SPass> listed = FindPassPacket(eventId))
    *listed = *pass;
  else
    m_passPacketList->push_back(std::move(pass));
  AddEventData(eventId, EVENT_TYPE::PASS);
}

void EventManager::SetPassPremium(int32_t eventId) {
  // IDs start at 1 here; anything lower is dropped before the search.
  if (eventId < 1) return;
  if (const Shared<D::SPass> pass = FindPassPacket(eventId)) pass->premium = true;
}

void EventManager::IncreasePassPoint(const SharedList<Shared<D::SPassPoint>>& points) {
  if (!points) return;
  for (const auto& point : *points) {
    if (point) IncreasePassPoint(*point);
  }
}

void EventManager::IncreasePassPoint(const D::SPassPoint& point) {
  // A point names its kind, not its event, so the pass table translates the name. Without a
  // matching pass record the point is dropped.
  const int32_t eventId = TableManager::Event::Pass::FindEventIDByPointName(point.name);
  // Adds to the total: a pass at 120 that gets 30 points stands at 150.
  if (const Shared<D::SPass> pass = FindPassPacket(eventId)) pass->resetpoint += point.point;
}

void EventManager::SetPassPoint(const D::SPassPoint& point) {
  const int32_t eventId = TableManager::Event::Pass::FindEventIDByPointName(point.name);
  // Replaces the total instead of adding: a pass at 120 that gets a value of 30 stands at 30.
  if (const Shared<D::SPass> pass = FindPassPacket(eventId)) pass->resetpoint = point.point;
}

SharedList<Shared<D::SPassPoint>> EventManager::ParseSPoint(const RewardList* rewardList) {
  // No rewards give null, while rewards without any pass points give an empty list.
  // IncreasePassPoint accepts both.
  if (!rewardList || rewardList->empty()) return nullptr;
  auto points = MakeSharedList<Shared<D::SPassPoint>>();
  for (const Rewards& reward : *rewardList) {
    if (reward.wealth != D::Wealth::RESETPOINT) continue;
    const D::ResetPointType type = reward.ResetPoint.PointType;
    // Of the reset points, just these two kinds count towards passes; others in the same reward
    // list are left out.
    if (type != D::ResetPointType::ROYALEXP && type != D::ResetPointType::BATTLEEXP) continue;
    auto point = std::make_shared<D::SPassPoint>();
    // The enumerator's name serves as the key: IncreasePassPoint later looks the event up by this
    // text, so the pass table has to use the same spelling.
    point->name = std::string(engine::enum_name(type));
    point->point = static_cast<int32_t>(reward.ResetPoint.Amount);
    points->push_back(std::move(point));
  }
  return points;
}

SharedList<Shared<D::SPassPoint>> EventManager::GetMazeClearFloorRewardBySPass(int32_t floor) {
  // Kept in a local because ParseSPoint takes a pointer. It copies what it needs, so nothing
  // refers to the list after the return.
  const RewardList rewards = GetMazeClearFloorReward(floor);
  return ParseSPoint(&rewards);
}

std::vector<std::pair<std::string, int32_t>> EventManager::GetPassIdleRewardData() const {
  std::vector<std::pair<std::string, int32_t>> out;
  for (const auto& pass : *m_passPacketList) {
    if (!pass) continue;
    for (const auto& row : m_eventCurrencyLocal) {
      // Each matching row adds a pair, so a pass with three local rows yields three entries with
      // the same event ID.
      if (row && row->EventID == pass->eventid) out.emplace_back(row->Type, row->EventID);
    }
  }
  return out;
}

void EventManager::CheckBattlePassExpire(std::function<void()> callBack) {
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  // Expired passes are gathered first because a reply erases from and adds to m_passPacketList,
  // which must not happen while that list is being walked.
  std::vector<Shared<D::SPass>> expired;
  for (const auto& pass : *m_passPacketList) {
    // The moment of expiry itself already counts as expired.
    if (pass && pass->expire <= now) expired.push_back(pass);
  }
  for (const Shared<D::SPass>& pass : expired) {
    // The reply replaces the very record its request was for.
    Net().Send_BattlePassRefresh(true,
                                 Proto::ReqEventPassRefresh(Account().UserToken(), pass->eventid),
                                 [this, pass](Shared<Proto::ResEventPassRefresh> res) {
                                   if (!res->pass)
                                     return;  // a reply without its pass changes nothing
                                   // The old record has to go before AddPass. If it stayed and the
                                   // new pass had the same event ID, AddPass would find it and
                                   // overwrite it in place. The erase compares pointers, so it
                                   // removes exactly the record the request was sent for.
                                   std::erase(*m_passPacketList, pass);
                                   AddPass(res->pass);
                                 });
  }
  // Runs once the requests are handed over, also when nothing has expired. It does not wait for
  // the replies, so the list may still hold expired passes at this point.
  Call(callBack);
}

void EventManager::Send_BattlePassReward(int32_t passRewardIndex, std::function<void()> callBack) {
  Net().Send_BattlePassReward(
      true, Proto::ReqEventPassReward(Account().UserToken(), passRewardIndex),
      [this, passRewardIndex,
       callBack = std::move(callBack)](Shared<Proto::ResEventPassReward> res) {
        Shared<D::SPassReward> step = FindPassRewardPacket(passRewardIndex);
        // A step without a record counts as unclaimed in CheckReddotPass, so one is added here;
        // otherwise the dot would stay lit after the claim.
        if (!step) {
          step = std::make_shared<D::SPassReward>();
          step->index = passRewardIndex;
          m_passRewardPacketList->push_back(step);
        }
        // A reply state of 1 is stored as 2, and other values are stored unchanged.
        // CheckReddotPass treats a stored 0 on a premium pass as still claimable, and any other
        // value as done.
        step->state = res->state == 1 ? 2 : res->state;
        EventRecordsApplyReward(res->currency, res->rewards, callBack);
      });
}

bool EventManager::CheckReddotPass(const Row& tableDataEvent) const {
  // Two different keys are in play: the pass record is found by EventID, while the steps below
  // belong to the event's TypeEventID.
  const Shared<D::SPass> pass = FindPassPacket(tableDataEvent.EventID);
  if (!pass) return false;
  for (const auto& step : m_passRewardDataList) {
    if (!step || step->EventID != tableDataEvent.TypeEventID) continue;
    if (!TableData::IsPassStepOpen(*step, pass->resetpoint)) continue;
    const Shared<D::SPassReward> claimed = FindPassRewardPacket(step->index);
    // An open step lights the dot when it has no claim record, or when its record is at 0 and the
    // pass is premium. So a step at 0 on a pass without premium is quiet until SetPassPremium is
    // called, and then lights.
    if (!claimed || (claimed->state == 0 && pass->premium)) return true;
  }
  return false;
}

// ---- Attendance ---------------------------------------------------------------------------------

void EventManager::InitAttendanceData() {
  const auto& rows = TableManager::Event::Attendance::FindAll();
  m_attendanceDataList.assign(rows.begin(), rows.end());
  // The day records start empty here and are filled by UpdateAttendData; the waiting rewards are
  // not touched.
  m_attendancePacketList = MakeSharedList<Shared<D::SAttend>>();
}

void EventManager::UpdateAttendData(SharedList<Shared<D::SAttend>> attends,
                                    SharedList<Shared<D::SAttendReward>> attendRewards) {
  m_attendancePacketList = attends ? std::move(attends) : MakeSharedList<Shared<D::SAttend>>();
  SetAttendanceRewardPacketList(std::move(attendRewards));
}

void EventManager::SetAttendanceRewardPacketList(SharedList<Shared<D::SAttendReward>> list) {
  // The list must not be null, because Send_AttendanceReward erases from it without a test.
  m_attendanceRewardPacketList =
      list ? std::move(list) : MakeSharedList<Shared<D::SAttendReward>>();
}

Shared<D::SAttend> EventManager::FindAttendancePacket(int32_t typeEventID) const {
  // The record's eventid is compared with the event's TypeEventID, unlike a pass record, which is
  // found by EventID.
  return EventRecordsFind(m_attendancePacketList,
                          [typeEventID](const D::SAttend& a) { return a.eventid == typeEventID; });
}

Shared<D::SAttendReward> EventManager::FindAttendRewardPacket(int32_t index) const {
  return EventRecordsFind(m_attendanceRewardPacketList,
                          [index](const D::SAttendReward& r) { return r.index == index; });
}

bool EventManager::CheckShowAttendanceEvent(const Row& tableDataEvent) const {
  int32_t lastDay = 0;
  for (const auto& row : m_attendanceDataList) {
    if (!row || row->EventCheckID != tableDataEvent.TypeEventID) continue;
    // A waiting reward shows the event at once, even when all days are done or the day record is
    // missing.
    if (FindAttendRewardPacket(row->index)) return true;
    lastDay = std::max(lastDay, row->EventCheckDay);
  }
  // An event without its record has nothing to show.
  const Shared<D::SAttend> record = FindAttendancePacket(tableDataEvent.TypeEventID);
  // Without a waiting reward the event shows until the highest day is reached. With days 1 to 7, a
  // player at 6 still sees it and at 7 does not.
  return record && record->accdays < lastDay;
}

bool EventManager::CheckReddotAttendance(const Row& tableDataEvent) const {
  // Stricter than CheckShowAttendanceEvent: here a waiting reward does not count unless the day
  // record exists too.
  if (!FindAttendancePacket(tableDataEvent.TypeEventID)) return false;
  return std::any_of(m_attendanceDataList.begin(), m_attendanceDataList.end(),
                     [this, &tableDataEvent](const auto& row) {
                       return row && row->EventCheckID == tableDataEvent.TypeEventID &&
                              FindAttendRewardPacket(row->index);
                     });
}

void EventManager::Send_AttendanceReward(Shared<D::SAttendReward> attendReward,
                                         std::function<void()> callBack) {
  // Without a reward nothing is sent and callBack is not run.
  if (!attendReward) return;
  Net().Send_AttendReward(
      true, Proto::ReqEventAttendReward(Account().UserToken(), attendReward->rewardid),
      [this, attendReward,
       callBack = std::move(callBack)](Shared<Proto::ResEventAttendReward> res) {
        // Removed before the dots are refreshed, or the claimed reward would still light one. The
        // match is by pointer, so if the list was replaced in the meantime, the new list stays as
        // it is.
        std::erase(*m_attendanceRewardPacketList, attendReward);
        EventRecordsApplyReward(res->currency, res->rewards, callBack);
      });
}

void EventManager::UpdateDailyChangeAttend() {
  // The refreshes of all players do not reach the server at the same moment.
  m_attendSequence.start(*this, CoUpdateAttend(EventRecordsRandom().range(0.0f, 10.0f)),
                         "CoUpdateAttend");
}

engine::Sequence EventManager::CoUpdateAttend(float wait) {
  // The wait is between 0 and 10 seconds, drawn by UpdateDailyChangeAttend when it starts the
  // sequence.
  co_await engine::seconds(wait);
  Account().Send_AccountUpdateAttend(nullptr);
}

// ---- Missions and event quests ------------------------------------------------------------------

void EventManager::InitEvnetMission() {
  const auto& rows = TableManager::Event::EventMission::FindAll();
  m_eventMissionDataList.assign(rows.begin(), rows.end());
  // The red dots judge every mission often: each trigger is parsed once here.
  m_eventMissionTriggers.clear();
  // Entry k of the triggers must belong to entry k of the missions, since CheckReddotMission uses
  // one index for both. That is why a null mission gets a trigger as well instead of being
  // skipped.
  m_eventMissionTriggers.reserve(m_eventMissionDataList.size());
  for (const auto& mission : m_eventMissionDataList)
    m_eventMissionTriggers.emplace_back(mission ? mission->Trigger : std::string(),
                                        std::vector<int32_t>{});
}

Shared<D::SMission> EventManager::FindMissionPacket(int32_t typeEventID) const {
  return EventRecordsFind(m_missionList,
                          [typeEventID](const D::SMission& m) { return m.eventid == typeEventID; });
}

void EventManager::Send_EventMissionEnter(std::function<void()> callBack) {
  Net().Send_EventMissionEnter(
      false, Proto::ReqMissionEnter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResMissionEnter> res) {
        // A reply without its list changes nothing.
        if (res->list) m_missionList = res->list;
        // Runs whether or not the list was replaced, so the caller is not left waiting.
        Call(callBack);
      },
      nullptr);
}

void EventManager::Send_CompleteEnter(std::function<void()> callBack) {
  Net().Send_ManufactureEnter(
      true, Proto::ReqManufactureEnter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResManufactureEnter> res) {
        // Replaces the whole state, including any counts that Send_CompleteInsert patched into the
        // former one.
        m_completePacketData = std::move(res);
        Call(callBack);
      });
}

void EventManager::Send_EventMissionTake(int32_t missionIndex, int32_t eventMissionID,
                                         std::function<void()> callBack) {
  Net().Send_EventMissionTake(
      false, Proto::ReqMissionTake(Account().UserToken(), missionIndex),
      [this, missionIndex, eventMissionID,
       callBack = std::move(callBack)](Shared<Proto::ResMissionTake> res) {
        // Without a record of the event there is nothing to mark, but the reward below is still
        // applied and shown.
        if (const Shared<D::SMission> record = FindMissionPacket(eventMissionID)) {
          // A mission the enter reply listed no score for is taken all the same: without a row of
          // its own it would stay claimable with its dot lit until the next enter.
          if (!record->list) record->list = MakeSharedList<Shared<D::SQuestRow>>();
          const auto row =
              std::find_if(record->list->begin(), record->list->end(),
                           [missionIndex](const auto& r) { return r && r->index == missionIndex; });
          if (row != record->list->end()) {
            (*row)->score = -1;
          } else {
            auto taken = std::make_shared<D::SQuestRow>();
            taken->index = missionIndex;
            // A score of -1 marks a mission as taken: CheckReddotMission skips it and
            // CheckShowMissionEvent counts it as finished.
            taken->score = -1;
            record->list->push_back(std::move(taken));
          }
          // The server's total replaces the local one, so the points are not added up here.
          record->point = res->totalpoint;
        }
        EventRecordsApplyReward(res->currency, res->gain, callBack);
      },
      nullptr);
}

void EventManager::Send_EventMissionExchange(int32_t missionId, int32_t pointIndex,
                                             std::function<void()> callBack,
                                             std::function<void(int32_t)> failCallBack) {
  Net().Send_EventMissionExchange(
      false, Proto::ReqMissionExchange(Account().UserToken(), pointIndex),
      [this, missionId, pointIndex,
       callBack = std::move(callBack)](Shared<Proto::ResMissionExchange> res) {
        if (const Shared<D::SMission> record = FindMissionPacket(missionId)) {
          // The list may be missing until the first exchange. CheckShowMissionEvent compares its
          // length and entries with the point rows, so each exchange adds its index.
          if (!record->exchanges) record->exchanges = MakeSharedList<int32_t>();
          record->exchanges->push_back(pointIndex);
        }
        EventRecordsApplyReward(res->currency, res->gain, callBack);
      },
      FailWithArgsThenFilter(std::move(failCallBack)));
}

// Hides the event only once every mission is taken and every point reward exchanged. A missing
// record means nothing is known to be finished, so the event shows.
bool EventManager::CheckShowMissionEvent(const Row& tableDataEvent) const {
  const Shared<D::SMission> record = FindMissionPacket(tableDataEvent.TypeEventID);
  if (!record) return true;
  const auto missions = std::count_if(m_eventMissionDataList.begin(), m_eventMissionDataList.end(),
                                      [&tableDataEvent](const auto& m) {
                                        return m && m->EventMissionID == tableDataEvent.TypeEventID;
                                      });
  const size_t rows = record->list ? record->list->size() : 0;
  // Missions without a row are not taken yet: with five missions in the table and four rows in the
  // record, the event shows whatever the scores are.
  if (rows != static_cast<size_t>(missions)) return true;
  if (record->list && std::any_of(record->list->begin(), record->list->end(),
                                  [](const auto& row) { return row && row->score != -1; }))
    return true;
  const auto* points = TableManager::Event::EventMission::Point::Find(tableDataEvent.TypeEventID);
  const size_t exchanged = record->exchanges ? record->exchanges->size() : 0;
  if (exchanged != (points ? points->size() : 0)) return true;
  // Reached only when the counts match, so with no point rewards there are no exchanges either,
  // and the event is finished.
  if (!points || points->empty()) return false;
  // Equal counts do not prove that each reward was taken: exchanges 1 and 1 against points 1 and 2
  // still leave 2 open. record->exchanges cannot be null here, since a null list counts as 0 and
  // the points are not empty.
  return std::any_of(points->begin(), points->end(), [&record](const auto& point) {
    return point && std::find(record->exchanges->begin(), record->exchanges->end(), point->index) ==
                        record->exchanges->end();
  });
}

bool EventManager::CheckReddotMission(const Row& tableDataEvent) const {
  // Every mission of the event names the event's record.
  const Shared<D::SMission> record = FindMissionPacket(tableDataEvent.TypeEventID);
  if (!record) return false;
  for (size_t k = 0; k < m_eventMissionDataList.size(); ++k) {
    const auto& mission = m_eventMissionDataList[k];
    if (!mission || mission->EventMissionID != tableDataEvent.TypeEventID) continue;
    // A mission without a row is judged with a score of 0 rather than skipped.
    int32_t score = 0;
    if (record->list) {
      for (const auto& row : *record->list) {
        if (row && row->index == mission->index) {
          score = row->score;
          break;
        }
      }
    }
    // Already taken, so it must not reach the trigger test.
    if (score == -1) continue;
    if (DefineEvent::IsClearTrigger(m_eventMissionTriggers[k], score, mission->MissonCount))
      return true;
  }
  return false;
}

bool EventManager::CheckReddotQuest(const Row& tableDataEvent) const {
  const Shared<D::SQuest> state = QuestManager::Instance()->m_DailyEventQuest;
  // An empty board ends the check here, so the point rewards further down are not judged either.
  if (!state || !state->list || state->list->empty()) return false;
  const auto* quests = TableManager::Event::Quest::FindMany(tableDataEvent.TypeEventID);
  if (!quests) return false;
  // A board row is the event's quest of that index, finished at the count of its group's first
  // row: the keys the quest page reads. The page lists no quest of a point group (an untyped
  // group counting as one), so such a row offers no claim.
  for (const auto& row : *state->list) {
    if (!row || row->score == -1) continue;
    for (const auto& quest : *quests) {
      if (!quest || quest->index != row->index) continue;
      const auto* group = TableManager::Event::QuestGroup::FindMany(quest->EventGroup);
      // The first row of the group decides its type and count, so a group without one cannot be
      // judged.
      if (!group || group->empty() || !group->front()) continue;
      const auto& first = *group->front();
      if (Utils::ParseEnum_Upper(first.EventQuestType, DefineEvent::EVENTQUESTTYPE::POINT) !=
              DefineEvent::EVENTQUESTTYPE::POINT &&
          row->score >= first.EventQuestCount)
        return true;
    }
  }
  const std::vector<Shared<const TableData::TableData_Eventquestgroup>>* pointGroup = nullptr;
  for (const auto& quest : *quests) {
    if (!quest) continue;
    const auto* group = TableManager::Event::QuestGroup::FindMany(quest->EventGroup);
    if (!group || group->empty() || !group->front()) continue;
    // The fallback is the opposite of the one above: a type that cannot be parsed reads as QUEST
    // here, so an untyped group is not picked as the point group. The first group that is really
    // of type POINT ends the search.
    if (Utils::ParseEnum_Upper(group->front()->EventQuestType,
                               DefineEvent::EVENTQUESTTYPE::QUEST) ==
        DefineEvent::EVENTQUESTTYPE::POINT) {
      pointGroup = group;
      break;
    }
  }
  if (!pointGroup) return false;
  for (const auto& row : *pointGroup) {
    if (!row) continue;
    const bool exchanged =
        state->exchanges && std::find(state->exchanges->begin(), state->exchanges->end(),
                                      row->index) != state->exchanges->end();
    if (exchanged) continue;
    // The points needed come from the row's trigger. A row whose trigger has no number in that
    // part cannot light the dot.
    const std::optional<int32_t> needed =
        DefineEvent::TriggerData(row->EventQuestTrigger, {}).PartInt(2);
    // Reaching the exact amount is enough: 50 points meet a need of 50.
    if (needed && state->point >= *needed) return true;
  }
  return false;
}

// ---- Exchange and local currency extras ---------------------------------------------------------

void EventManager::InitTrigger() {
  m_currencyLocalTriggerData.clear();
  for (const auto& row : TableManager::Event::CurrencyLocal::FindAll()) {
    if (row) m_currencyLocalTriggerData.emplace_back(*row);
  }
}

const DefineEvent::TriggerData* EventManager::FindCurrencyLocalTriggerData(
    std::string_view trigger, std::string_view type, int32_t requireValue) const {
  // The first match wins. The pointer refers into the vector, so it must not be kept across a call
  // of InitTrigger, which rebuilds it.
  for (const DefineEvent::TriggerData& data : m_currencyLocalTriggerData) {
    if (data.CheckTrigger(trigger, type, requireValue)) return &data;
  }
  return nullptr;
}

// Each running event adds at most one row's rewards, and those of several events are joined in the
// order of m_eventDataList without merging equal ones.
RewardList EventManager::GetCurrencyLocalReward(std::string_view trigger) const {
  RewardList out;
  for (const RowRef& event : m_eventDataList) {
    if (!event) continue;
    const char* type = EventRecordsLocalType(TableData::GetEventType(*event));
    if (!type) continue;
    // An extra belongs to an event when the trigger text, the type name and the event's
    // TypeEventID all fit.
    const DefineEvent::TriggerData* data =
        FindCurrencyLocalTriggerData(trigger, type, event->TypeEventID);
    if (!data) continue;
    // The trigger data holds the index of its row, which leads back to the table for the reward
    // text.
    const TableData::TableData_Eventcurrencylocal* row =
        TableManager::Event::CurrencyLocal::Find(data->Index);
    if (!row) continue;
    // A reward text that yields no rewards adds nothing, and the other events still count.
    if (std::optional<RewardList> rewards = Helper_Reward::ReturnRewards(row->Reward, 0, 0))
      out.insert(out.end(), rewards->begin(), rewards->end());
  }
  return out;
}

RewardList EventManager::GetDailyQuestClearReward(int32_t progressNumber) const {
  // The text must match the table's trigger exactly: progress 3 asks for "DAILY_QUEST_EXCHANGE;3".
  return GetCurrencyLocalReward(engine::format("{0};{1}", "DAILY_QUEST_EXCHANGE", progressNumber));
}

RewardList EventManager::GetWeeklyQuestClearReward(int32_t progressNumber) const {
  return GetCurrencyLocalReward(engine::format("{0};{1}", "WEEKLY_QUEST_EXCHANGE", progressNumber));
}

RewardList EventManager::GetMazeClearFloorReward(int32_t floor) const {
  // The floor carries an F after its number, so floor 10 asks for "MAZE_CLEAR;10F".
  return GetCurrencyLocalReward(engine::format("{0};{1}F", "MAZE_CLEAR", floor));
}

void EventManager::SetExchangePacketList(SharedList<Shared<D::SEventExchange>> list) {
  // Never left null, because Send_EventExchange adds to the list without a test.
  m_exchangeList = list ? std::move(list) : MakeSharedList<Shared<D::SEventExchange>>();
}

Shared<D::SEventExchange> EventManager::FindEventExchangePacket(int32_t index) const {
  return EventRecordsFind(m_exchangeList,
                          [index](const D::SEventExchange& e) { return e.index == index; });
}

int32_t EventManager::FindEventExchangeCount(int32_t index, int32_t defaultCount) const {
  const Shared<D::SEventExchange> record = FindEventExchangePacket(index);
  // The record holds what is left, not what was used. A negative rest reads as 0, and without a
  // record nothing was exchanged yet, so the caller's limit is returned.
  return record ? std::max(record->count, 0) : defaultCount;
}

void EventManager::Send_EventExchange(int32_t index, int32_t count, int32_t defaultLimitCount,
                                      std::function<void()> callBack,
                                      std::function<void(int32_t)> failCallBack) {
  Net().Send_EventExchange(
      true, Proto::ReqEventExchange(Account().UserToken(), index, count),
      [this, index, count, defaultLimitCount,
       callBack = std::move(callBack)](Shared<Proto::ResEventExchange> res) {
        if (const Shared<D::SEventExchange> record = FindEventExchangePacket(index)) {
          // Counts down what is left. With a limit of 5, a first exchange of 2 creates a record at
          // 3, and a following exchange of 1 brings it to 2. defaultLimitCount matters only for
          // the first exchange.
          record->count -= count;
        } else {
          auto added = std::make_shared<D::SEventExchange>();
          added->index = index;
          added->count = defaultLimitCount - count;
          m_exchangeList->push_back(std::move(added));
        }
        Helper_Reward::UpdateReward(res->currency, res->gain);
        Helper_Reward::ShowReward(res->gain, nullptr);
        // The items come in before the dots are refreshed, because CheckReddotExchange reads the
        // owned item amounts. This extra step is why the shared reward helper is not used here.
        AccountRequestHooks::Call(AccountRequestHooks::ImportItems, res->items);
        EventRecordsRefreshRedDot();
        Call(callBack);
      },
      FailThenFilter(std::move(failCallBack)));
}

bool EventManager::CheckReddotExchange(const Row& tableDataEvent) const {
  const auto* rows = TableManager::Event::EventExchange::FindMany(tableDataEvent.TypeEventID);
  if (!rows) return false;
  for (const auto& row : *rows) {
    // The table decides which exchanges may light the dot at all.
    if (!row || !row->Reddot) continue;
    // Nothing left to exchange. The row's own limit stands in for a missing record, so an
    // untouched exchange counts as available.
    if (FindEventExchangeCount(row->index, row->EventExchangeLimit) == 0) continue;
    const std::optional<RewardList> costs = Helper_Reward::ReturnRewards(row->EventCurrency, 0, 0);
    if (!costs) continue;
    for (const Rewards& cost : *costs) {
      // Owning exactly the cost is enough. The loop returns at the first cost the player can pay,
      // whether an item or a currency, and costs of other kinds are passed over.
      if (cost.wealth == D::Wealth::ITEM && cost.Item.tItem &&
          ItemManager::Instance()->GetItemAmount(cost.Item.tItem->Index) >= cost.Item.Amount)
        return true;
      if (cost.wealth == D::Wealth::CURRENCY &&
          Helper_Currency::IsVaildCurrency(cost.Currency.CurrencyType, cost.Currency.Amount))
        return true;
    }
  }
  return false;
}
