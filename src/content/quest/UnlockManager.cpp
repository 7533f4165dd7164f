/*
 * Turns a content's unlock row into a yes or no: the row names a quest group, and the group's
 * first package supplies the quest kind and the amount to compare with campaign progress. The
 * own-player questions end in the static IsUnLockContent, which reads the account's chapter or the
 * stage manager's current normal stage. The question about another player compares with the stage
 * found from a map point name instead. The list of recently unlocked contents is separate state
 * that none of these answers reads.
 */
#include "content/quest/UnlockManager.h"

#include <algorithm>

#include "account/AccountManager.h"
#include "content/campaign/StageManager.h"
#include "content/quest/QuestManager.h"
#include "tables/registry/Common.h"
#include "tables/registry/Content.h"

namespace {

// The first package of the unlock row's quest group; none without row or package.
const QuestPackage* UnlockFirstPackage(const TableData::TableData_Contentunlock* row) {
  if (!row) return nullptr;
  const std::vector<QuestPackage>& packages =
      QuestManager::Instance()->FindCacheQuestGroupID(row->QuestGroupId);
  // The pointer refers into the quest manager's own list, so callers use it at once and do not
  // keep it.
  return packages.empty() ? nullptr : &packages.front();
}

}  // namespace

bool UnlockManager::IsUnlockContent(ContentType _eType) const {
  const QuestPackage* package = UnlockFirstPackage(TableManager::ContentUnlock::Find(_eType));
  return package && IsUnLockContent(*package);
}

bool UnlockManager::IsUnlockContent(int index) const {
  const QuestPackage* package = UnlockFirstPackage(TableManager::ContentUnlock::Find(index));
  return package && IsUnLockContent(*package);
}

bool UnlockManager::IsUnlockContent(const std::string& stageName, ContentType _eType) const {
  const QuestPackage* package = UnlockFirstPackage(TableManager::ContentUnlock::Find(_eType));
  if (!package) return false;
  // The other player's content is judged by that player's progress alone: neither the own
  // chapter nor the own campaign's Hard selection says anything of it.
  const bool stageBound = package->QuestType == QuestAdvanceType::StageClear;
  // Kinds other than the two campaign ones are answered before the stage lookup, so an unknown map
  // point cannot lock them.
  if (!stageBound && package->QuestType != QuestAdvanceType::ChapterClear)
    return IsUnLockContent(*package);
  const TableData::TableData_Stage* stage = TableManager::FindStageToMappointName(stageName);
  if (!stage) return false;
  // The comparison is strict, as for the own progress: an amount of 10 is still locked at chapter
  // 10 and opens at chapter 11.
  return package->GetConditionAmount() < (stageBound ? stage->Index : stage->ChapterID);
}

bool UnlockManager::IsUnLockContent(const QuestPackage& _questPackage) {
  switch (_questPackage.QuestType) {
    case QuestAdvanceType::ChapterClear:
      return _questPackage.GetConditionAmount() <
             AccountManager::Instance()->GetUserData().campaignchapter;
    case QuestAdvanceType::StageClear:
      return _questPackage.GetConditionAmount() <
             StageManager::Instance()->GetCurrentNormalStageIndex();
    case QuestAdvanceType::PropertyPoint:
    case QuestAdvanceType::Gacha:
      return true;
    // A quest kind without a case here keeps its content locked, so a new unlocking kind needs its
    // own case.
    default:
      return false;
  }
}

void UnlockManager::AddRecentlyUnlock(ContentType contentType) {
  // The check keeps each content in the list at most once, in the order of first adding.
  if (!IsRecentlyUnlock(contentType)) m_recentlyUnlockContent.push_back(contentType);
}

bool UnlockManager::IsRecentlyUnlock(ContentType contentType) const {
  return std::find(m_recentlyUnlockContent.begin(), m_recentlyUnlockContent.end(), contentType) !=
         m_recentlyUnlockContent.end();
}

void UnlockManager::RemoveRecentlyUnlock(ContentType contentType) {
  std::erase(m_recentlyUnlockContent, contentType);
}

void UnlockManager::RefreshUnLockContent() {
  if (OnChangeUnLockContent.listed()) OnChangeUnLockContent.raise();
}
