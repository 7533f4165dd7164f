#include "content/quest/QuestServices.h"

#include <string>

#include "account/AccountEnvironment.h"
#include "account/AccountRequestHooks.h"
#include "content/quest/QuestManager.h"
#include "content/quest/QuestPackage.h"
#include "content/quest/TriggerManager.h"
#include "content/quest/UnlockManager.h"

namespace QuestServices {

void Install() {
  AccountRequestHooks::SendNewQuest = [] { QuestManager::Instance()->Send_NewQuest(nullptr); };
  // The quest state's new flag; the account's new-state reply sets it too.
  AccountRequestHooks::QuestNew = [](bool newQuest) {
    QuestManager::Instance()->UseActivateClearQuest = newQuest;
  };
  // The account's state changes raise the unlock event.
  AccountEnvironment::RefreshUnLockContent = [] { UnlockManager::RefreshUnLockContent(); };
  // A trigger's unlock text names its unlocking quest by the quest's title.
  TriggerManager::MoveHooks().questTitle = [](const QuestPackage& quest) {
    return quest.GetTitle();
  };
}

}  // namespace QuestServices
