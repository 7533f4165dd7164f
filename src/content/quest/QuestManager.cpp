// The quest state request.

#include "content/quest/QuestManager.h"

#include <utility>

#include "content/ContentRequests.h"
#include "net/protocol/QuestRecords.h"
#include "tables/registry/Quest.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

namespace {

// The board with its rows replaced by one per table index; a missing board reads as empty.
Shared<ZKShare::Define::SQuest> QuestBoardNormalised(Shared<ZKShare::Define::SQuest> quest,
                                                     ZKShare::Define::QuestType type) {
  if (!quest) quest = std::make_shared<ZKShare::Define::SQuest>();
  auto rows = MakeSharedList<Shared<ZKShare::Define::SQuestRow>>();
  for (int32_t index : TableManager::Quest::FindIndices(type)) {
    auto row = std::make_shared<ZKShare::Define::SQuestRow>();
    row->index = index;
    if (quest->list) {
      for (const auto& sent : *quest->list) {
        if (sent && sent->index == index) {
          row->score = sent->score;
          break;
        }
      }
    }
    rows->push_back(std::move(row));
  }
  quest->list = std::move(rows);
  return quest;
}

}  // namespace

void QuestManager::Send_EnterQuest(std::function<void()> callback) {
  Net().Send_EnterQuest(true, Proto::ReqQuestEnter(Account().UserToken()),
                        [this, callback = std::move(callback)](Shared<Proto::ResQuestEnter> res) {
                          SetDailyQuest(res->daily);
                          SetWeeklyQuest(res->weekly);
                          m_DailyEventQuest = res->dailyevent;
                          m_MainQuest = res->main;
                          OnQuestUpdated.raise();
                          Call(callback);
                        });
}

void QuestManager::Send_NewQuest(std::function<void()> callBack) {
  Net().Send_NewQuest(false, Proto::ReqQuestNew(Account().UserToken()),
                      [callBack = std::move(callBack)](Shared<Proto::ResQuestNew> res) {
                        AccountRequestHooks::Call(AccountRequestHooks::QuestNew, res->newquest);
                        Call(callBack);
                      });
}

void QuestManager::Send_VisitSite(std::function<void()> callback, std::string siteName) {
  Net().Send_VisitSite(
      true, Proto::ReqQuestVisitSite(Account().UserToken(), std::move(siteName)),
      [callback = std::move(callback)](Shared<Proto::ResQuestVisitSite>) { Call(callback); });
}

const std::vector<QuestPackage>& QuestManager::FindCacheQuestGroupID(
    const std::string& questGroupId) {
  static const std::vector<QuestPackage> kNoQuestPackages;
  if (auto found = m_QuestGroupPackages.find(questGroupId); found != m_QuestGroupPackages.end()) {
    return found->second;
  }
  const auto& steps = TableManager::Quest::Group::FindMany(questGroupId);
  if (steps.empty()) return kNoQuestPackages;
  std::vector<QuestPackage> packages;
  packages.reserve(steps.size());
  for (const auto& step : steps) packages.emplace_back(*step);
  return m_QuestGroupPackages.emplace(questGroupId, std::move(packages)).first->second;
}

std::vector<QuestPackage> QuestManager::FindCacheQuestPackage(QuestContentType content,
                                                             QuestGroupType group, bool view) {
  auto cached = m_ContentGroupPackages.find({content, group});
  if (cached == m_ContentGroupPackages.end()) {
    std::vector<QuestPackage> packages;
    for (const auto& quest : TableManager::Quest::FindMany(content, group)) {
      for (const auto& step : TableManager::Quest::Group::FindMany(quest->QuestGroupID))
        packages.emplace_back(*step);
    }
    cached = m_ContentGroupPackages.emplace(std::pair{content, group}, std::move(packages)).first;
  }
  std::vector<QuestPackage> out;
  for (const QuestPackage& package : cached->second) {
    if (package.QuestParent.QuestListView == view) out.push_back(package);
  }
  return out;
}

void QuestManager::SetDailyQuest(Shared<ZKShare::Define::SQuest> quest) {
  m_DailyQuest = QuestBoardNormalised(std::move(quest), ZKShare::Define::QuestType::DAILY);
}

void QuestManager::SetWeeklyQuest(Shared<ZKShare::Define::SQuest> quest) {
  m_WeeklyQuest = QuestBoardNormalised(std::move(quest), ZKShare::Define::QuestType::WEEKLY);
}
