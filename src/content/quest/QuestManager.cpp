// The quest state, its requests and the package caches.

#include "content/quest/QuestManager.h"

#include <algorithm>
#include <utility>

#include "content/ContentRequests.h"
#include "content/items/ItemManager.h"
#include "content/quest/QuestHooks.h"
#include "content/quest/UnlockManager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "net/protocol/QuestRecords.h"
#include "tables/registry/Quest.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call

namespace {

// The opened box whose presence means every box of a board is opened.
constexpr int32_t kQuestAllClearBox = 5;

// The board with its rows replaced by one per table index; a missing board reads as empty.
Shared<D::SQuest> QuestBoardNormalised(Shared<D::SQuest> quest, D::QuestType type) {
  // Gives the setters a board to store even when the reply had none. Only the list of a sent board
  // is replaced further down; its other fields, such as the points and the opened boxes, pass
  // through.
  if (!quest) quest = std::make_shared<D::SQuest>();
  auto rows = MakeSharedList<Shared<D::SQuestRow>>();
  for (int32_t index : TableManager::Quest::FindIndices(type)) {
    auto row = std::make_shared<D::SQuestRow>();
    row->index = index;
    // For table indices 1, 2, 3 and sent rows 2 (score 4) and 9 (score 1), the scores come out as
    // 0, 4, 0: row 9 matches no table index and is lost. When an index was sent twice, the first
    // row wins.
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
  // The swap waits until the loop is done, because the loop still reads the sent scores from the
  // old list.
  quest->list = std::move(rows);
  return quest;
}

// The first row of the board for that quest index; none when absent.
Shared<D::SQuestRow> QuestBoardRow(const D::SQuest& board, int32_t index) {
  if (!board.list) return nullptr;
  for (const auto& row : *board.list) {
    if (row && row->index == index) return row;
  }
  return nullptr;
}

// The first cached package of the quest row's group whose quest is that row (same Group and
// Index) and, when `step` is given, whose step is that step; none otherwise.
const QuestPackage* QuestBoardPackage(QuestManager& quests, const TableData::TableData_Quest& quest,
                                      QuestGroupType group, const int32_t* step) {
  // The name is a string of its own: a view of the returned name would dangle at the compare.
  const std::string groupName = engine::enum_name(group);
  // The list is the cache's own and not a copy, so the pointer returned from this loop stays good
  // only until the caches are rebuilt.
  for (const QuestPackage& package : quests.FindCacheQuestGroupID(quest.QuestGroupID)) {
    if (package.QuestParent.Group != groupName || package.QuestParent.Index != quest.Index)
      continue;
    // Without a step, the first matching package in table order is taken, whatever its step.
    if (step && package.QuestGroup.QuestStep != *step) continue;
    return &package;
  }
  return nullptr;
}

// Only logs. The claim and exchange replies call it after the rewards were applied, and their
// callbacks still run afterwards.
void QuestDataFaultGroup(std::string_view request, QuestGroupType group) {
  engine::log::warning(
      engine::format("data fault: {0} for the quest group {1}, which keeps no "
                     "board; the state is left as it was",
                     request, engine::enum_name(group)));
}

}  // namespace

const engine::Secret& QuestManager::UserToken() { return Account().UserToken(); }

void QuestManager::InitializeQuest() {
  // ReleaseInstance clears only this flag, so old packages stay in the maps until the next call
  // gets past this line.
  if (bIsCacheInitialize) return;
  for (QuestContentType content : {QuestContentType::RankingBoard, QuestContentType::Quest}) {
    auto& groups = curDicsCacheQuest[content];
    groups.clear();
    // Walks the enumeration by its numbers, so a group kind numbered outside STAGE to HARDMODE is
    // not cached here. A kind inside the range without quests gets an empty list.
    for (int32_t g = engine::to_underlying(QuestGroupType::STAGE);
         g <= engine::to_underlying(QuestGroupType::HARDMODE); ++g) {
      const auto group = static_cast<QuestGroupType>(g);
      groups[group] = FindGroupByQuestPackage(content, group);
    }
  }
  for (const std::string& key : TableManager::Quest::Group::FindAllKeys())
    curDicsCacheGroupQuest[key] = FindGroupByQuestPackage(key);
  // Set last, once both maps are filled, because the lookups take the flag to mean that both are
  // ready.
  bIsCacheInitialize = true;
}

QuestManager::QuestPackageList QuestManager::FindGroupByQuestPackage(QuestContentType content,
                                                                     QuestGroupType group) {
  QuestPackageList packages;
  for (const auto& quest : TableManager::Quest::FindMany(content, group)) {
    // Steps are laid out quest by quest: a quest with 2 steps followed by one with 3 gives five
    // packages. If two quests name the same quest group, its steps are added once for each of
    // them.
    for (const auto& step : TableManager::Quest::Group::FindMany(quest->QuestGroupID))
      packages.emplace_back(*step);
  }
  return packages;
}

QuestManager::QuestPackageList QuestManager::FindGroupByQuestPackage(
    const std::string& questGroupId) {
  QuestPackageList packages;
  for (const auto& step : TableManager::Quest::Group::FindMany(questGroupId))
    packages.emplace_back(*step);
  return packages;
}

QuestManager::QuestPackageList QuestManager::FindCacheQuestPackage(QuestContentType content,
                                                                   QuestGroupType group,
                                                                   bool questListView) {
  // Builds the caches on demand, so a lookup also works after ReleaseInstance.
  InitializeQuest();
  const auto groups = curDicsCacheQuest.find(content);
  if (groups == curDicsCacheQuest.end()) return {};
  const auto cached = groups->second.find(group);
  if (cached == groups->second.end()) return {};
  QuestPackageList packages;
  for (const QuestPackage& package : cached->second) {
    if (package.QuestParent.QuestListView == questListView) packages.push_back(package);
  }
  return packages;
}

const QuestManager::QuestPackageList& QuestManager::FindCacheQuestGroupID(
    const std::string& questGroupId) {
  // One lasting empty list lets the method return a reference for an unknown id without inserting
  // an entry into the map.
  static const QuestPackageList kNoQuestPackages;
  InitializeQuest();
  const auto found = curDicsCacheGroupQuest.find(questGroupId);
  return found != curDicsCacheGroupQuest.end() ? found->second : kNoQuestPackages;
}

int64_t QuestManager::FindConditionAmountbyQuestType(QuestAdvanceType type,
                                                     const TableData::TableData_Questgroup& group) {
  // The package is a temporary built for this one question; the caches are neither read nor
  // changed.
  return QuestPackage(type, group).GetConditionAmount();
}

// Hands out the stored board itself and not a copy, so the claim and exchange replies change the
// manager's state through it. The result is also null for a board that was not stored yet, so
// callers must test it.
Shared<D::SQuest> QuestManager::FindGroupTypeQuest(QuestGroupType group) const {
  switch (group) {
    case QuestGroupType::DAILY:
      return m_DailyQuest;
    case QuestGroupType::WEEKLY:
      return m_WeeklyQuest;
    case QuestGroupType::DAILYEVENT:
      return m_DailyEventQuest;
    default:
      return nullptr;
  }
}

void QuestManager::SetDailyQuest(Shared<D::SQuest> quest) {
  m_DailyQuest = QuestBoardNormalised(std::move(quest), D::QuestType::DAILY);
}

void QuestManager::SetWeeklyQuest(Shared<D::SQuest> quest) {
  m_WeeklyQuest = QuestBoardNormalised(std::move(quest), D::QuestType::WEEKLY);
}

void QuestManager::Send_EnterQuest(std::function<void()> callback,
                                   std::function<void(int32_t code)> failed) {
  Net().Send_EnterQuest(
      true, Proto::ReqQuestEnter(UserToken()),
      [this, callback = std::move(callback)](Shared<Proto::ResQuestEnter> res) {
        SetDailyQuest(res->daily);
        SetWeeklyQuest(res->weekly);
        // An absent board or list reads as an empty one.
        SetDailyEventQuest(res->dailyevent ? res->dailyevent : std::make_shared<D::SQuest>());
        // From here on the main list is not null, even when the reply had none. All four stores
        // come before the signal and the callback, so listeners see the new state as a whole.
        SetMainQuestStep(res->main ? res->main : MakeSharedList<Shared<D::SMainQuest>>());
        OnQuestUpdated.raise();
        Call(callback);
      },
      [failed = std::move(failed)](int32_t code) {
        if (failed) {
          failed(code);
        } else {
          NetworkManager::ToFiliterOutErrorCode(code);
        }
      });
}

void QuestManager::Send_NewQuest(std::function<void()> callBack) {
  Net().Send_NewQuest(false, Proto::ReqQuestNew(UserToken()),
                      [this, callBack = std::move(callBack)](Shared<Proto::ResQuestNew> res) {
                        // Stored before the hook runs, so that a refresh which reads the flag sees
                        // the new value.
                        UseActivateClearQuest = res->newquest;
                        Call(QuestHooks::RefreshQuestRedDot);
                        Call(callBack);
                      });
}

void QuestManager::Send_TakeQuest(std::function<void()> callback, QuestGroupType group,
                                  int32_t index, int32_t eventId) {
  Net().Send_TakeQuest(
      true, Proto::ReqQuestTake(UserToken(), eventId, index),
      [this, group, index, callback = std::move(callback)](Shared<Proto::ResQuestTake> res) {
        // The assets are applied before the board is looked up, so they count even when the group
        // turns out to have no board.
        ApplyAssets(*res);
        if (const Shared<D::SQuest> board = FindGroupTypeQuest(group)) {
          // The reply's value replaces the points; it is not added to them.
          board->point = res->questpoint;
          if (const Shared<D::SQuestRow> row = QuestBoardRow(*board, res->index)) {
            // Marks the row as claimed: -1 lies below a target of zero or more, so
            // UseClearQuest_Board passes over it.
            row->score = -1;
          } else if (group == QuestGroupType::DAILYEVENT) {
            // The daily-event board is kept as received, so its list or this quest's row may be
            // missing. The daily and weekly boards got a row for each table quest when they were
            // stored.
            if (!board->list) board->list = MakeSharedList<Shared<D::SQuestRow>>();
            auto claimed = std::make_shared<D::SQuestRow>();
            claimed->index = index;
            claimed->score = -1;
            board->list->push_back(std::move(claimed));
          }
        } else {
          QuestDataFaultGroup("Quest/Take", group);
        }
        Call(callback);
      });
}

void QuestManager::Send_ExchangeQuest(std::function<void(int32_t)> callback, QuestGroupType group,
                                      int32_t index, int32_t position, int32_t eventId,
                                      std::function<void(int32_t)> failCallBack) {
  Net().Send_ExchangeQuest(
      true, Proto::ReqQuestExchange(UserToken(), eventId, index),
      [this, group, index, position,
       callback = std::move(callback)](Shared<Proto::ResQuestExchange> res) {
        // Wallet, points and items are updated before the reward popup opens, and the rewards are
        // handled whether or not the group has a board.
        Helper_Reward::UpdateReward(res->currency, res->gain);
        Account().UpdateVipPoint(res->vippoint);
        ItemManager::Instance()->ImportItem(res->items);
        Helper_Reward::ShowReward(res->gain, nullptr);
        if (const Shared<D::SQuest> board = FindGroupTypeQuest(group)) {
          if (!board->exchanges) board->exchanges = MakeSharedList<int32_t>();
          // Positions count from 0 and box numbers from 1: on the daily board position 0 is stored
          // as 1, and position 4 as 5, the value of kQuestAllClearBox.
          board->exchanges->push_back(group == QuestGroupType::DAILYEVENT ? index : position + 1);
          if (std::find(board->exchanges->begin(), board->exchanges->end(), kQuestAllClearBox) !=
              board->exchanges->end()) {
            Call(QuestHooks::LogQuestAllClear, group);
          }
        } else {
          QuestDataFaultGroup("Quest/Exchange", group);
        }
        Call(callback, position);
      },
      FailThenFilter(std::move(failCallBack)));
}

void QuestManager::Send_TakeMainQuest(std::function<void()> callback, int32_t index) {
  Net().Send_TakeMainQuest(
      true, Proto::ReqQuestTakeMain(UserToken(), index),
      [this, callback = std::move(callback)](Shared<Proto::ResQuestTakeMain> res) {
        Helper_Reward::UpdateReward(res->currency, res->gain);
        Helper_Reward::ShowReward(res->gain, nullptr);
        Account().UpdateVipPoint(res->vippoint);
        // Before the first Quest/Enter reply there is no main list, and a reply may come without a
        // line; then only the rewards take effect.
        if (res->info && m_MainQuest) {
          for (auto& line : *m_MainQuest) {
            if (line && line->index == res->info->index) {
              // The whole record is swapped, so step and score change together. Matching is by
              // quest index, as the step differs between the old and the new record.
              line = res->info;
              break;
            }
          }
        }
        Call(callback);
      });
}

void QuestManager::Send_VisitSite(std::function<void()> callback, std::string siteName) {
  Net().Send_VisitSite(
      true, Proto::ReqQuestVisitSite(UserToken(), std::move(siteName)),
      [callback = std::move(callback)](Shared<Proto::ResQuestVisitSite>) { Call(callback); });
}

// Goes from a row to its table quest, then to the cached package that holds the target, and stops
// at the first row that reaches it. With a target of 3, a score of 3 or more counts, while 2 or
// the claimed -1 does not. A row without a table quest or package is skipped.
bool QuestManager::UseClearQuest_Board(const Shared<D::SQuest>& board, QuestGroupType group) {
  if (!board || !board->list) return false;
  const size_t count = board->list->size();
  for (size_t i = 0; i < count; ++i) {
    const Shared<D::SQuestRow>& row = (*board->list)[i];
    if (!row) continue;
    const TableData::TableData_Quest* quest = TableManager::Quest::Find(row->index);
    if (!quest) continue;
    // No step is passed, so the row is measured against the first matching package of its quest
    // group.
    const QuestPackage* package = QuestBoardPackage(*this, *quest, group, nullptr);
    if (package && row->score >= package->GetConditionAmount()) return true;
  }
  return false;
}

bool QuestManager::UseClearQuest_Daily() {
  return UseClearQuest_Board(m_DailyQuest, QuestGroupType::DAILY);
}

bool QuestManager::UseClearQuest_Weekly() {
  return UseClearQuest_Board(m_WeeklyQuest, QuestGroupType::WEEKLY);
}

bool QuestManager::UseClearQuest_Main() {
  if (!m_MainQuest) return false;
  const size_t count = m_MainQuest->size();
  for (size_t i = 0; i < count; ++i) {
    const Shared<D::SMainQuest>& line = (*m_MainQuest)[i];
    if (!line) continue;
    const TableData::TableData_Quest* quest = TableManager::Quest::Find(line->index);
    if (!quest) continue;
    // A main line moves through steps, so the score must be compared with the target of the step
    // the line is on. A line whose step has no package is skipped.
    const QuestPackage* package =
        QuestBoardPackage(*this, *quest, QuestGroupType::MAIN, &line->step);
    if (!package) continue;
    // This second lookup leaves `package` valid: the caches were built by the first one, so
    // InitializeQuest returns at once.
    const QuestPackageList& required = FindCacheQuestGroupID(quest->RequireQuestGroupId);
    // An id without cached packages gives an empty list and the line counts as not waiting for
    // anything. The emptiness test must come first, since front() needs an element.
    if (!required.empty() && !UnlockManager::IsUnLockContent(required.front())) continue;
    if (line->score >= package->GetConditionAmount()) return true;
  }
  return false;
}
