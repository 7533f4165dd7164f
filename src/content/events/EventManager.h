#pragma once
// The events that run now and the player's event records. The running list holds the event rows
// of the running events in a fixed order (attendance, missions, passes, boss, completion,
// roulette, exchange, first-purchase offers, quests), rebuilt when the player enters the events
// and at login; each event leaves the list when its end is reached, announced by OnExpireEvent.
// The manager also holds the pass, attendance, mission and exchange records with their calls, the
// local currency extras running events attach to ordinary progress, the purchase history behind
// the first-purchase offers, and answers the red dot of each event.
//
// The windows it opens (the event list and a page for the attendance chapter lock) and the event
// red dots are the screens'; they come through EventHooks, which the event screens install.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/content/events/DefineEvent.h"
#include "model/content/events/TriggerData.h"
#include "model/content/shop/DefineCashShop.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "net/protocol/EventRecords.h"
#include "net/protocol/ManufactureRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/EventMissionTables.h"
#include "tables/rows/EventTables.h"

// What the event manager asks of the screens; an unset entry does nothing.
struct EventHooks {
  // RedDotManager::Refresh of the EVENT dots.
  engine::Hook<void()> refreshEventRedDot{"EventHooks::refreshEventRedDot"};
  // RedDotManager::Refresh of the EVENTROULETTE dots, after a spin.
  engine::Hook<void()> refreshRouletteRedDot{"EventHooks::refreshRouletteRedDot"};
  // The event list popup on the Front layer, initialized.
  engine::Hook<void()> openEventList{"EventHooks::openEventList"};
  // The page popup of that name on the Front layer, initialized with the event row.
  engine::Hook<void(const std::string& page, const TableData::TableData_Event& row)> openEventPage{
      "EventHooks::openEventPage"};
  // The page host on the Front layer showing that page of the event row.
  engine::Hook<void(const std::string& page, const TableData::TableData_Event& row)> openEventHost{
      "EventHooks::openEventHost"};
};

class EventManager : public Singleton::Component::SingletonComponent<EventManager> {
 public:
  using Row = TableData::TableData_Event;
  using RowRef = Shared<const Row>;
  using EVENT_TYPE = DefineEvent::EVENT_TYPE;

  static EventHooks& Hooks();
  // The account's login steps, its attendance update, the daily reset and the reward helpers'
  // pass points reach the manager through these hooks; start-up installs them.
  static void InstallHooks();

  // The configuration names of the attendance chapter lock.
  static constexpr std::string_view kChapterLockConfig = "Event.AttendanceChapterLock";
  static constexpr std::string_view kChapterLockTypeConfig =
      "Event.AttendanceChapterLockTypeEventId";
  static constexpr const char* kEndlessKey = "event_common_time_endless";

  // Raised after a purchase changed the first-purchase offers.
  static inline engine::Signal<> OnRefreshBuyInapp;
  // Raised with the row the expiry removed from the running list.
  static inline engine::Signal<const Row&> OnExpireEvent;
  // Raised by the chapter story popup after its next-chapter request succeeded.
  static inline engine::Signal<> OnShowUnlockAttendEvent;

  // ---- The running list ----
  std::vector<RowRef> m_eventDataList;
  std::vector<int32_t> m_showEventIDList;
  SharedList<std::string> m_buyStoreHistory = MakeSharedList<std::string>();
  SharedList<std::string> m_buyHistory = MakeSharedList<std::string>();
  engine::SequenceSlot m_refreshSequence;

  // The login refresh: passes checked, the list rebuilt without the quest step, the local
  // currency records rebuilt, the purchase handler subscribed once, the chapter lock bound when
  // the configuration asks for it.
  void RefreshInit();
  // Mission/Enter, then the list rebuilt in its fixed order, Quest/Enter when the quest step
  // added an event, then the expiry sequence restarted and the callback. A failed call stops the
  // rebuild: no sequence, no callback.
  void Send_EventEnter(std::function<void()> callBack);
  const std::vector<RowRef>& GetEventDataList() const { return m_eventDataList; }
  // The event's end has passed; never for an event without end.
  bool IsExpire(const Row& eventTable) const;

  // The remaining time of the first running event of that type id and kind: the endless key
  // (isKey) for an event without end, else the text left until its end; none when no running
  // event matches.
  struct EventTime {
    std::string text;
    bool isKey = false;
  };
  std::optional<EventTime> SetEventTime(int32_t typeEventID, EVENT_TYPE eventType);
  std::optional<EventTime> SetEventTime(std::string_view normalKey, std::string_view secKey,
                                        int32_t typeEventID, EVENT_TYPE eventType);
  // A running event's category, upper-cased, is `category` upper-cased.
  bool IsProgressCategoryType(std::string_view category) const;

  // Any running event has a red dot; the red dot of one event by its kind.
  bool IsReddot();
  bool IsReddot(const Row& tableDataEvent);

  void SetBuyInAppFirst(SharedList<std::string> firsts, SharedList<std::string> stores);
  // A purchase: its key recorded, the offers removed and re-added at the end, OnRefreshBuyInapp.
  void AddPurchaseHistory(const std::string& key);

  // The expiry sequence: waits for the earliest end among the running events (plus one second of
  // real time), removes that event, announces it and starts again.
  void PlayExpireSequence();
  // The end of a running event for the expiry; none when it has none (an event without end, a
  // mission or pass without record).
  std::optional<engine::DateTime> ExpireTimeOf(const Row& row) const;
  // The running event that ends first after `now` and the seconds until then; on equal ends the
  // earlier in the list; events already past their end are never chosen.
  std::optional<std::pair<RowRef, double>> NextExpiry(engine::DateTime now) const;

  // The attendance chapter lock.
  void BindEventAttendance();
  void RemoveEventAttendance();
  void HandleNextChapter();

  // ---- Rebuild steps ----
  void AddEventData(int32_t typeEventID, EVENT_TYPE eventType);
  void AddEventData(RowRef addEvent);
  // The pass's row, in place of the row the pass already has in the list.
  void AddEventDataByPass(int32_t typeEventId);
  // The event row made of a pass row: made once per pass row and kept, so that every rebuild of
  // the list lists the same row. The screens hold the rows they show by plain pointer (as they
  // hold the table's own rows): a pass row made anew at each rebuild was freed under the event
  // list's banners and the open pass page.
  RowRef PassEventRow(const Shared<const TableData::TableData_Eventpass>& pass);
  // The event id joins the shown ids unless it is there.
  void MarkEventShown(int32_t eventId);
  // Adds every event of the kind running by date; true when the list grew.
  bool AddEventData_DateTime(EVENT_TYPE eventType);
  void InitBuyInApp();
  static bool IsBuyHistory(const std::string& packageID, DefineCashShop::CashShopTabType tab);
  void AddEventAttendance();
  void AddEventMission();
  void AddEventPass();

  // ---- Passes ----
  std::vector<Shared<const TableData::TableData_Eventpass>> m_passDataList;
  std::vector<Shared<const TableData::TableData_Eventpassreward>> m_passRewardDataList;
  std::vector<Shared<const TableData::TableData_Eventcurrencylocal>> m_eventCurrencyLocal;
  SharedList<Shared<ZKShare::Define::SPass>> m_passPacketList =
      MakeSharedList<Shared<ZKShare::Define::SPass>>();
  SharedList<Shared<ZKShare::Define::SPassReward>> m_passRewardPacketList =
      MakeSharedList<Shared<ZKShare::Define::SPassReward>>();
  // The event rows made of the pass rows (PassEventRow).
  std::vector<std::pair<Shared<const TableData::TableData_Eventpass>, RowRef>> m_passEventRows;

  void InitBattlePassData();
  const TableData::TableData_Eventpass* FindPassData(int32_t eventId) const;
  Shared<ZKShare::Define::SPass> FindPassPacket(int32_t eventId) const;
  Shared<ZKShare::Define::SPassReward> FindPassRewardPacket(int32_t rewardTableIndex) const;
  const std::vector<Shared<const TableData::TableData_Eventpassreward>>& GetPassDataList() const {
    return m_passRewardDataList;
  }
  void SetPassRewardPacketList(SharedList<Shared<ZKShare::Define::SPassReward>> list);
  // Appends the pass and adds its event to the running list.
  void AddPass(Shared<ZKShare::Define::SPass> pass);
  // A premium pass bought; an id below 1 or a pass the player lacks changes nothing.
  void SetPassPremium(int32_t eventId);
  void IncreasePassPoint(const SharedList<Shared<ZKShare::Define::SPassPoint>>& points);
  void IncreasePassPoint(const ZKShare::Define::SPassPoint& point);
  void SetPassPoint(const ZKShare::Define::SPassPoint& point);
  // The pass points of a reward list: nothing for no or an empty list, else one entry per pass
  // experience reward.
  static SharedList<Shared<ZKShare::Define::SPassPoint>> ParseSPoint(const RewardList* rewardList);
  SharedList<Shared<ZKShare::Define::SPassPoint>> GetMazeClearFloorRewardBySPass(int32_t floor);
  std::vector<std::pair<std::string, int32_t>> GetPassIdleRewardData() const;
  // Event/PassRefresh for every expired pass, then the callback at once.
  void CheckBattlePassExpire(std::function<void()> callBack);
  void Send_BattlePassReward(int32_t passRewardIndex, std::function<void()> callBack);
  bool CheckReddotPass(const Row& tableDataEvent) const;

  // ---- Attendance ----
  std::vector<Shared<const TableData::TableData_Eventattendance>> m_attendanceDataList;
  SharedList<Shared<ZKShare::Define::SAttend>> m_attendancePacketList =
      MakeSharedList<Shared<ZKShare::Define::SAttend>>();
  SharedList<Shared<ZKShare::Define::SAttendReward>> m_attendanceRewardPacketList =
      MakeSharedList<Shared<ZKShare::Define::SAttendReward>>();

  void InitAttendanceData();
  const std::vector<Shared<const TableData::TableData_Eventattendance>>& GetAttendanceDataList()
      const {
    return m_attendanceDataList;
  }
  void UpdateAttendData(SharedList<Shared<ZKShare::Define::SAttend>> attends,
                        SharedList<Shared<ZKShare::Define::SAttendReward>> attendRewards);
  void SetAttendanceRewardPacketList(
      SharedList<Shared<ZKShare::Define::SAttendReward>> attendanceRewardPacketList);
  Shared<ZKShare::Define::SAttend> FindAttendancePacket(int32_t typeEventID) const;
  Shared<ZKShare::Define::SAttendReward> FindAttendRewardPacket(int32_t index) const;
  // A reward waits, or days remain; an event without its attendance record is not shown.
  bool CheckShowAttendanceEvent(const Row& tableDataEvent) const;
  bool CheckReddotAttendance(const Row& tableDataEvent) const;
  void Send_AttendanceReward(Shared<ZKShare::Define::SAttendReward> attendReward,
                             std::function<void()> callBack);
  // The daily refresh: the attendance update after a uniform 0-10 s of game time.
  void UpdateDailyChangeAttend();

  // ---- Missions and event quests ----
  std::vector<Shared<const TableData::TableData_Eventmission>> m_eventMissionDataList;
  // The parsed trigger of each mission row, in the same order.
  std::vector<DefineEvent::TriggerData> m_eventMissionTriggers;
  SharedList<Shared<ZKShare::Define::SMission>> m_missionList =
      MakeSharedList<Shared<ZKShare::Define::SMission>>();

  void InitEvnetMission();
  const std::vector<Shared<const TableData::TableData_Eventmission>>& GetEventMissionData() const {
    return m_eventMissionDataList;
  }
  Shared<ZKShare::Define::SMission> FindMissionPacket(int32_t typeEventID) const;
  void Send_EventMissionEnter(std::function<void()> callBack);
  // The reply marks the mission taken (a score of -1; a mission without a score row gets one) and
  // sets the event's point total to the reply's.
  void Send_EventMissionTake(int32_t missionIndex, int32_t eventMissionID,
                             std::function<void()> callBack);
  // `failCallBack` (optional) hears of a failed or refused exchange before the error filter does.
  void Send_EventMissionExchange(int32_t missionId, int32_t pointIndex,
                                 std::function<void()> callBack,
                                 std::function<void(int32_t)> failCallBack = nullptr);
  bool CheckShowMissionEvent(const Row& tableDataEvent) const;
  bool CheckReddotMission(const Row& tableDataEvent) const;
  bool CheckReddotQuest(const Row& tableDataEvent) const;

  // ---- Exchange and local currency extras ----
  SharedList<Shared<ZKShare::Define::SEventExchange>> m_exchangeList =
      MakeSharedList<Shared<ZKShare::Define::SEventExchange>>();
  std::vector<DefineEvent::TriggerData> m_currencyLocalTriggerData;

  void InitTrigger();
  const DefineEvent::TriggerData* FindCurrencyLocalTriggerData(std::string_view trigger,
                                                               std::string_view type,
                                                               int32_t requireValue) const;
  RewardList GetCurrencyLocalReward(std::string_view trigger) const;
  RewardList GetDailyQuestClearReward(int32_t progressNumber) const;
  RewardList GetWeeklyQuestClearReward(int32_t progressNumber) const;
  RewardList GetMazeClearFloorReward(int32_t floor) const;
  void SetExchangePacketList(SharedList<Shared<ZKShare::Define::SEventExchange>> list);
  Shared<ZKShare::Define::SEventExchange> FindEventExchangePacket(int32_t index) const;
  // The exchanges left of the good: its record's count, never below 0 (a server count below 0
  // leaves none), or `defaultCount` without a record.
  int32_t FindEventExchangeCount(int32_t index, int32_t defaultCount) const;
  // `failCallBack` (optional) hears of a failed or refused exchange before the error filter does.
  void Send_EventExchange(int32_t index, int32_t count, int32_t defaultLimitCount,
                          std::function<void()> callBack,
                          std::function<void(int32_t)> failCallBack = nullptr);
  bool CheckReddotExchange(const Row& tableDataEvent) const;

  // ---- Completion event ----
  // The last Manufacture/Enter reply (the overall completion and the deliveries per target);
  // nothing before the first.
  Shared<ServerProtocol::ResManufactureEnter> m_completePacketData;
  // Manufacture/Enter: the completion state is stored, then the callback.
  void Send_CompleteEnter(std::function<void()> callBack);
  // Manufacture/Insert of `amount` units to target `index`: each returned status entry's pushcnt
  // onto the stored entry of its index, the stored percentage from the reply, the wallet, the
  // items, then the callback. The reply's own pushcnt is not read.
  void Send_CompleteInsert(int32_t index, int32_t amount, std::function<void()> callBack);
  const Shared<ServerProtocol::ResManufactureEnter>& GetEventCompletePacket() const {
    return m_completePacketData;
  }
  // The units handed in to a completion row's target: 0 without state, status or entry.
  int32_t GetEventCompletePushcount(const TableData::TableData_Eventcomplete* table) const;
  // The row's CompleteCount, 0 for no row.
  static int32_t GetEventCompleteCount(const TableData::TableData_Eventcomplete* table);

  // ---- Roulette ----
  // "RouletteDailyFree" less the free spins used (negative when the configuration lacks it).
  int32_t GetRouletteFreeCount() const;
  void SetRouletteFreeCount(int32_t count) { m_rouletteFreeCount = count; }
  // A free spin is left.
  bool CheckReddotRoullet() const { return GetRouletteFreeCount() > 0; }
  // A running roulette is kept off the event list: the lobby shows its own button.
  bool IsShowRouletteMainBanner() const;
  // Event/Roulette with the price `priceId`: the wallet and the gain, the VIP points, the free
  // spins used and the roulette dots refreshed, then the callback with the gain. No reward popup.
  void Send_Roulette(int32_t eventId, int32_t priceId,
                     std::function<void(Shared<ZKShare::Define::SProperty>)> callBack);

  // ---- Event boss and roulette ----
  // Set while a battle started from the event boss page runs.
  bool m_eventBossBattle = false;
  // The boss index of the fight being prepared; -1 before the boss page sets one.
  int32_t m_nCurrentBossIndex = -1;
  int32_t m_rouletteFreeCount = 0;
  // Event/Begin with the current boss and the troop's hero-id text; the callback gets the reply.
  // A reply without the player's battle heroes starts nothing (the error filter's notice).
  void Send_BossBegin(std::string heroids,
                      std::function<void(Shared<ServerProtocol::ResEventBegin>)> callback);
  // Event/Replay of a recorded event-boss fight, as the guild boss's: the callback gets the reply;
  // a failed request reaches no callback.
  void Send_BossReplay(std::string replayId,
                       std::function<void(Shared<ServerProtocol::ResEventReplay>)> callback);
  bool CheckReddotRoullet(const Row&) const { return CheckReddotRoullet(); }

  // The boss event shown or fought (its page keeps it, the return from its battle reopens it).
  RowRef m_eventBossTableBase;
  void SetCurrEventBossData(int32_t bossIndex, RowRef tableBase) {
    m_nCurrentBossIndex = bossIndex;
    m_eventBossTableBase = std::move(tableBase);
  }
  int32_t GetCurrEventBossIndex() const { return m_nCurrentBossIndex; }
  const RowRef& GetCurrEventBossTable() const { return m_eventBossTableBase; }
  // The first running BOSS event, or none.
  RowRef FindPlayingEventBossBaseTable() const;
  // The boss row of the first running BOSS event (by its TypeEventID), or none.
  const TableData::TableData_Eventboss* FindPlayingEventBossTable() const;
  // A BOSS event is running.
  bool IsPlayingEventBoss() const { return FindPlayingEventBossBaseTable() != nullptr; }
  // Whether the boss event shown or fought is over: true without a boss event, false when it has
  // no end date. Without one kept, the first running boss event is kept and asked.
  bool IsExpireEventBoss();
  // The page template of an event: the first page row of its preset naming one; empty when the
  // event names no preset or no page row names a template.
  static std::string FindPageTemplate(const Row& eventData);
  // The first running boss event's page in the host; nothing without one.
  void OpenEventBossPopup();
  // The page in the host of every running roulette event kept off the event list, in list order.
  void OpenEventRoulettePopup();

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  engine::Sequence CoUpdateExpireEvent();
  engine::Sequence CoLateCallFunc(std::function<void()> callBack);
  engine::Sequence CoOpenAttendancePopup();
  engine::Sequence CoUpdateAttend(float wait);
  // The rebuild of Send_EventEnter and RefreshInit after the mission records: true when the
  // quest step ran and added an event.
  bool RebuildEventList(bool withQuests);
  void InitEventExchange() { AddEventData_DateTime(EVENT_TYPE::EXCHANGE); }

  engine::Connection m_purchaseConnection;
  engine::SequenceSlot m_attendSequence;
  engine::SequenceSlot m_chapterLockSequence;

  // ---- The event boss's records, reward tiers and finish (EventManager_Boss.cpp) ----
 public:
  using BossTier = Shared<const TableData::TableData_Eventbossreward>;

  // The player's event boss records (tries left today, last damage) from the login; may be none.
  SharedList<Shared<ZKShare::Define::SEventBoss>> m_eventBossList;
  void SetEventBossData(SharedList<Shared<ZKShare::Define::SEventBoss>> eventBossList) {
    m_eventBossList = std::move(eventBossList);
  }
  // The record of that boss index; none without one or without records.
  Shared<ZKShare::Define::SEventBoss> FindEventBoss(int32_t index) const;

  // The tries left today and the last fight's damage of that boss's record; 0 without a record
  // (a boss the player has not met yet).
  int32_t GetEventBossTryCount(int32_t index) const;
  int64_t GetEventBosLastDamage(int32_t index) const;

  // The next tier of a reward group to reach with a damage: the first whose threshold exceeds it,
  // else the tier beyond the last; none for a group without rows.
  static BossTier GetEventBossHuntingRewardData(int32_t rewardId, int64_t damage);
  // The tier of a reward group a damage has reached: the last whose threshold it reaches, the
  // first when it reaches none, the tier beyond the last when it reaches all; none without rows.
  static BossTier GetEventBossHuntingRewardDataByPrev(int32_t hutingRewardID, int64_t damage);
  // The same in the reward group of the boss event shown or fought (m_eventBossTableBase, the
  // first running boss event kept there when none is); none without its boss row or tiers. The
  // next tier is kept until the next call, for the battle's raw reads.
  const TableData::TableData_Eventbossreward* GetEventBossHuntingRewardData(int64_t damage);
  BossTier GetEventBossHuntingRewardDataByPrev(int64_t damage);
  // The tier beyond prev: its index, group and threshold, the step number one higher, no
  // rewards; none for none.
  static BossTier CreateDummyTable(const TableData::TableData_Eventbossreward* prev);

  // Event/Finish of the current boss's battle: the reply's wallet and gain, the hired heroes'
  // counts, then the current boss's record gets the tries left and the damage truncated to 64
  // bits; action with the gain. A failed request reaches only `failed` with its code; so does a
  // reply without its gain (FAILED), which applies nothing.
  void Send_BossFinish(std::string statistics, std::string playData, int64_t lcp, std::string hpmps,
                       double bossTotalDamage,
                       std::function<void(Shared<ZKShare::Define::SProperty>)> action,
                       std::function<void(int32_t)> failed = nullptr);
  // Event/MopUp, the fast hunt of that boss: the reply's wallet and gain applied and shown in the
  // reward popup, the record's tries set to the server's; then the callback. A failed request
  // changes nothing and reaches no callback.
  void Send_BossMopUp(int32_t index, std::function<void()> callBack);
  // Event/BossHistory: the damage records of that boss handed to the callback (none when the
  // reply lists none).
  void Send_BossHistory(
      int32_t bossIndex,
      std::function<void(SharedList<Shared<ZKShare::Define::SGuildBossHistory>>)> callBack);
  // The day's reset: every record whose boss row exists gets the row's tries a day.
  void UpdateDailyChangeEventBoss();
  // The red dot of a boss event: its boss's record has tries left.
  bool CheckReddotEventBoss(const Row& tableDataEvent) const;

 private:
  // The reward group of the boss event shown or fought, the first running one kept when none is;
  // none without a boss event or its boss row.
  std::optional<int32_t> ShownEventBossRewardID();
  BossTier m_BossRewardStep;
};
