#include "content/campaign/CampaignServices.h"

#include "account/AccountRequestHooks.h"
#include "content/campaign/StageManager.h"
#include "tables/rewards/RewardEnvironment.h"

namespace CampaignServices {

void Install() {
  // The stored choice is written back with the difficulty (SetCurrentDifficult saves it).
  AccountRequestHooks::SetCurrentDifficult = [](bool hard) {
    StageManager::Instance()->SetCurrentDifficult(hard ? StageDifficult::Hard
                                                       : StageDifficult::Normal);
  };
  RewardEnvironment::CurrentStageIdle = [] {
    return StageManager::Instance()->GetCurrentStageIdle();
  };
}

}  // namespace CampaignServices
