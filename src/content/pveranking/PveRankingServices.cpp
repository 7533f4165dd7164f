/*
 * Points the daily-change hook at the ranking manager, which is looked up on each call.
 */
#include "content/pveranking/PveRankingServices.h"

#include "account/DailyChangeHooks.h"
#include "content/pveranking/PveRankingManager.h"

namespace PveRankingServices {

void Install() {
  DailyChangeHooks::PveRankingDailyChange = [] { PveRankingManager::Instance()->DailyChange(); };
}

}  // namespace PveRankingServices
