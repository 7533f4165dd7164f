#pragma once
// Whether a content is unlocked: computed on every question from the content's unlock row, the
// first quest package of the quest group it names and the player's normal-difficulty campaign
// progress; nothing is cached, so an answer is never stale after a refresh. It also keeps the
// contents unlocked recently whose unlock animation has not played yet, and the change event that
// tells every listener to ask again.

#include <string>
#include <vector>

#include "content/quest/QuestPackage.h"
#include "core/Singleton.h"
#include "engine/core/signal.h"
#include "model/ContentType.h"

class UnlockManager : public Singleton::Data::SingletonData<UnlockManager> {
 public:
  // Raised by RefreshUnLockContent; every listener re-evaluates its unlock state. Adders remove
  // the same handler first, so that it is never registered twice.
  static inline engine::Signal<> OnChangeUnLockContent;

  // A content without unlock row, or whose quest group has no package, is locked.
  bool IsUnlockContent(ContentType _eType) const;
  bool IsUnlockContent(int index) const;
  // Measured against another player's campaign progress (a stage map point name): StageClear
  // below that stage's Index, ChapterClear below its chapter, whatever the own progress and the
  // own Hard selection; an unknown map point gives false. Other kinds as for the own progress
  // (which they do not read).
  bool IsUnlockContent(const std::string& stageName, ContentType _eType) const;
  // ChapterClear and StageClear: the condition amount is strictly below the normal campaign's
  // chapter or stage Index; PropertyPoint and Gacha always; every other kind never.
  static bool IsUnLockContent(const QuestPackage& _questPackage);

  void AddRecentlyUnlock(ContentType contentType);
  bool IsRecentlyUnlock(ContentType contentType) const;
  void RemoveRecentlyUnlock(ContentType contentType);
  const std::vector<ContentType>& RecentlyUnlocked() const { return m_recentlyUnlockContent; }

  // Raises OnChangeUnLockContent when it has a handler.
  static void RefreshUnLockContent();

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { OnChangeUnLockContent.clear(); }

 private:
  std::vector<ContentType> m_recentlyUnlockContent;
};
