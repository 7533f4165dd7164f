#include "screens/quest/QuestScreens.h"

#include <string>

#include "content/quest/QuestHooks.h"
#include "content/quest/QuestManager.h"
#include "content/quest/UnlockManager.h"
#include "content/tower/StagetowerManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "localization/LocalizeManager.h"
#include "platform/DravManager.h"
#include "screens/guild/home/GuildFieldWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/quest/QuestMove.h"
#include "screens/quest/QuestPopup.h"
#include "screens/quest/TriggerMissionEntity.h"
#include "ui/popups/ServicePopups.h"

namespace QuestScreens {

void Install() {
  CommunityButtonEntity::ReportVisitSite = [](const std::string& siteName) {
    QuestManager::Instance()->Send_VisitSite(nullptr, siteName);
  };
  // The quest dot reading the quest state's new flag; the value names of the quest titles, the
  // lobby's quest group titles and the all-clear event log.
  RedDotSources::QuestClear = [] { return QuestManager::Instance()->UseActivateClearQuest; };
  QuestHooks::PropertyName = [](int32_t faction) {
    return LocalizeManager::Instance()->GetPropertyName(faction);
  };
  QuestHooks::UnitGradeName = [](int32_t grade) {
    return LocalizeManager::Instance()->GetUnitGradeName(grade);
  };
  QuestHooks::EquipGradeName = [](int32_t grade) {
    return LocalizeManager::Instance()->GetEquipGradeName(grade);
  };
  LobbySources::QuestGroupTitle = [](const std::string& questGroupId) {
    const auto& packages = QuestManager::Instance()->FindCacheQuestGroupID(questGroupId);
    return packages.empty() ? std::string() : packages.front().GetTitle();
  };
  QuestHooks::LogQuestAllClear = [](QuestGroupType group) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_QuestAllClear(group);
  };
  // The contents and screens that wait for an unlock answer ask the unlock manager.
  const auto isUnlockContent = [](ContentType content) {
    return UnlockManager::Instance()->IsUnlockContent(content);
  };
  WorldBossHooks::IsUnlockContent = isUnlockContent;
  TowerHooks::IsUnlockContent = isUnlockContent;
  RedDotSources::IsUnlockContent = isUnlockContent;
  GuildBuildingWindow::IsUnlockContentAt = [](ContentType content, const std::string& stage) {
    return UnlockManager::Instance()->IsUnlockContent(stage, content);
  };
  // The trigger mission row, and the lobby and cash shop windows its go-to opens.
  TriggerMissionEntity::Register();
  // The "go" buttons' content navigation, for quests and trigger missions.
  QuestMove::Register();
  // The quest popup and its rows, which QuestPopup::Open shows after Quest/Enter.
  QuestPopup::Register();
}

}  // namespace QuestScreens
