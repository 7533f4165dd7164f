#pragma once
// The client's keeper of quests: the quest state as the game server last sent it (the daily,
// weekly and daily-event boards and the steps of the main quest lines), the server's flag that a
// finished quest waits to be claimed, and the quest packages built once from the balance tables,
// by content and group kind and by quest group id. It sends the six quest requests and answers,
// for the red dots, whether a daily, weekly or main quest is ready to be claimed.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/quest/QuestPackage.h"
#include "core/Singleton.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/QuestContentType.h"
#include "model/QuestGroupType.h"
#include "model/define/ContentRecords.h"

class QuestManager : public Singleton::Data::SingletonData<QuestManager> {
 public:
  using QuestPackageList = std::vector<QuestPackage>;

  // Absent until the first Quest/Enter reply.
  Shared<ZKShare::Define::SQuest> m_DailyQuest, m_WeeklyQuest, m_DailyEventQuest;
  SharedList<Shared<ZKShare::Define::SMainQuest>> m_MainQuest;
  // The server's new-quest flag: a finished quest waits to be claimed (the lobby's quest dot).
  bool UseActivateClearQuest = false;
  // Raised after a Quest/Enter reply's boards were stored.
  engine::Signal<> OnQuestUpdated;

  // Builds both package caches unless they are built.
  void InitializeQuest();
  // The login token the quest requests carry.
  static const engine::Secret& UserToken();

  // Quest/Enter: the reply's daily and weekly boards normalised to the table's lists, the
  // daily-event board and the main quests as received are stored, then the callback runs. A
  // failed request reaches `failed` with its code when one is given, else the network's filter.
  void Send_EnterQuest(std::function<void()> callback,
                       std::function<void(int32_t code)> failed = nullptr);
  // Quest/New, without the loading indicator: stores the new-quest flag and refreshes the quest
  // red dots; then the callback.
  void Send_NewQuest(std::function<void()> callBack);
  // Quest/Take: claims one quest of the DAILY, WEEKLY or DAILYEVENT board (`eventId` 0 but for
  // event quests). The reply's wallet and item stacks are applied, the board's points set and the
  // quest's row marked claimed (score -1); an event quest without row gets a claimed row. No
  // reward popup: the callers show their own.
  void Send_TakeQuest(std::function<void()> callback, QuestGroupType group, int32_t index,
                      int32_t eventId);
  // Quest/Exchange: opens the progress box at `position` of a board. The rewards are applied and
  // shown, then the board's opened boxes get the event quest's index (DAILYEVENT) or the box
  // number (position + 1); with box 5 among them the all-clear event is logged. The callback
  // gets the position. `failCallBack` (optional) hears of a failed or refused exchange before the
  // error filter does.
  void Send_ExchangeQuest(std::function<void(int32_t)> callback, QuestGroupType group,
                          int32_t index, int32_t position, int32_t eventId,
                          std::function<void(int32_t)> failCallBack = nullptr);
  // Quest/TakeMain: claims the current step of a main quest line; the rewards are applied and
  // shown and the line's entry replaced by the reply's next step.
  void Send_TakeMainQuest(std::function<void()> callback, int32_t index);
  // Quest/VisitSite: reports that the player visited an outside place (`siteName`, the name of
  // the place's move type, "Community" for the community pages) for the quests of visiting it;
  // then the callback.
  void Send_VisitSite(std::function<void()> callback, std::string siteName);

  // New packages from the tables: of every quest of that content and group kind, the steps of
  // its quest group in table order; or the steps of one quest group id.
  static QuestPackageList FindGroupByQuestPackage(QuestContentType content, QuestGroupType group);
  static QuestPackageList FindGroupByQuestPackage(const std::string& questGroupId);
  // A copy of the cached packages of that content and group kind whose quest's QuestListView
  // equals `questListView`, in cache order; empty when the pair is not cached.
  QuestPackageList FindCacheQuestPackage(QuestContentType content, QuestGroupType group,
                                         bool questListView);
  // The cached packages of a quest group's steps in table order (shared, not a copy); an unknown
  // group gives an empty list, which is not kept.
  const QuestPackageList& FindCacheQuestGroupID(const std::string& questGroupId);
  // The target a package of that kind and quest group step would have.
  static int64_t FindConditionAmountbyQuestType(QuestAdvanceType type,
                                                const TableData::TableData_Questgroup& group);

  // The board of DAILY, WEEKLY or DAILYEVENT; none for another group.
  Shared<ZKShare::Define::SQuest> FindGroupTypeQuest(QuestGroupType group) const;
  // Store the board with one row per quest of the table's daily (weekly) list, in table order:
  // the first server score of that quest, or 0; server rows for other quests drop out.
  void SetDailyQuest(Shared<ZKShare::Define::SQuest> quest);
  void SetWeeklyQuest(Shared<ZKShare::Define::SQuest> quest);
  void SetDailyEventQuest(Shared<ZKShare::Define::SQuest> quest) {
    m_DailyEventQuest = std::move(quest);
  }
  void SetMainQuestStep(SharedList<Shared<ZKShare::Define::SMainQuest>> steps) {
    m_MainQuest = std::move(steps);
  }
  const Shared<ZKShare::Define::SQuest>& GetDailyQuest() const { return m_DailyQuest; }
  const Shared<ZKShare::Define::SQuest>& GetWeeklyQuest() const { return m_WeeklyQuest; }
  const Shared<ZKShare::Define::SQuest>& GetDailyEventQuest() const { return m_DailyEventQuest; }
  const SharedList<Shared<ZKShare::Define::SMainQuest>>& GetMainStep() const { return m_MainQuest; }

  // Whether a quest of the board is achieved and unclaimed (a claimed row, score -1, never
  // counts); a main quest line counts only when the first package of the quest group it waits
  // for is unlocked.
  bool UseClearQuest_Daily();
  bool UseClearQuest_Weekly();
  bool UseClearQuest_Main();

 protected:
  bool InitInstance() override {
    InitializeQuest();
    return true;
  }
  // The next cache question rebuilds both caches, replacing their entries.
  void ReleaseInstance() override { bIsCacheInitialize = false; }

 private:
  bool UseClearQuest_Board(const Shared<ZKShare::Define::SQuest>& board, QuestGroupType group);

  std::map<QuestContentType, std::map<QuestGroupType, QuestPackageList>> curDicsCacheQuest;
  // Hashed: every unlock answer and claimable check looks a group id up.
  std::unordered_map<std::string, QuestPackageList> curDicsCacheGroupQuest;
  bool bIsCacheInitialize = false;
};
