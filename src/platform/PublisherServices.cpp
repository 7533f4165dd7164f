#include "platform/PublisherServices.h"

#include <string>

#include "account/AccountEnvironment.h"
#include "account/AccountRequestHooks.h"
#include "platform/AdjustManager.h"
#include "platform/AdsManager.h"
#include "platform/DravManager.h"
#include "platform/StoreService.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/service/RedDotManager.h"

namespace PublisherServices {

void Install() {
  StoreService::Install();
  // Attribution milestones and the day's ad record follow the account's replies.
  AdjustManager::InstallHooks();
  // Each level gained is also an event log of the publisher, beside the attribution milestone.
  RewardEnvironment::LogPlayerLevel = [](int32_t level) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_PlayerLevel(level);
  };
  AccountEnvironment::LogStage = [](const std::string& stage, bool isStart) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_Stage(stage, isStart);
  };
  AccountEnvironment::LogTowerFloor = [](int32_t floor, bool isStart) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_Cromyanon(floor, isStart);
  };
  AccountEnvironment::LogLabyrinth = [](int32_t floor, bool isStart) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_Labyrinth(floor, isStart);
  };
  AdsManager::InstallHooks();
  AdsManager::RefreshAdsRedDot = [] { RedDotManager::Refresh(RedDotType::ADS); };
  // The account's deletion ends in the publisher layer's logout, as the account popup's does.
  AccountRequestHooks::Logout = [] { DravManager::Instance()->Logout(); };
}

}  // namespace PublisherServices
