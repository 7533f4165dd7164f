#pragma once
// The quest state as the result popups read it: the quest boards of the last Quest/Enter reply
// and the request that refreshes them. The quest screens and the other quest requests build on
// it.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/quest/QuestPackage.h"
#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/QuestContentType.h"
#include "model/QuestGroupType.h"
#include "model/define/ContentRecords.h"

class QuestManager : public Singleton::Data::SingletonData<QuestManager> {
 public:
  Shared<ZKShare::Define::SQuest> m_DailyQuest, m_WeeklyQuest, m_DailyEventQuest;
  SharedList<Shared<ZKShare::Define::SMainQuest>> m_MainQuest;
  // Raised after a reply's boards were stored.
  engine::Signal<> OnQuestUpdated;

  // Quest/Enter: the reply's daily and weekly boards normalised to the table's lists, the
  // daily-event board and the main quests as received are stored, then the callback runs. A
  // failed request reaches no callback.
  void Send_EnterQuest(std::function<void()> callback);
  // Quest/New, without the loading indicator: whether a quest reward waits, handed to the quest
  // red dot (AccountRequestHooks::QuestNew); then the callback.
  void Send_NewQuest(std::function<void()> callBack);
  // Quest/VisitSite: reports that the player visited an outside place (`siteName`, the name of
  // the place's move type, "Community" for the community pages) for the quests of visiting it;
  // then the callback.
  void Send_VisitSite(std::function<void()> callback, std::string siteName);

  // Store the board with one row per quest of the table's daily (weekly) list, in table order:
  // the first server score of that quest, or 0; server rows for other quests drop out.
  void SetDailyQuest(Shared<ZKShare::Define::SQuest> quest);
  void SetWeeklyQuest(Shared<ZKShare::Define::SQuest> quest);

  // The packages of a quest group's steps in table order, made once per group id; an unknown
  // group gives an empty list, which is not kept.
  const std::vector<QuestPackage>& FindCacheQuestGroupID(const std::string& questGroupId);
  // A new list of the packages of a content's quest group (every step of each of its quests, in
  // table order, made once per pair), keeping those whose quest row's QuestListView equals
  // `view`; empty for a pair without quests.
  std::vector<QuestPackage> FindCacheQuestPackage(QuestContentType content, QuestGroupType group,
                                                  bool view);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    m_QuestGroupPackages.clear();
    m_ContentGroupPackages.clear();
  }

 private:
  std::map<std::string, std::vector<QuestPackage>, std::less<>> m_QuestGroupPackages;
  std::map<std::pair<QuestContentType, QuestGroupType>, std::vector<QuestPackage>>
      m_ContentGroupPackages;
};
