/*
 * Plugs the housing manager into the account, daily-change, status and reward code by assigning
 * lambdas to their hook variables. Replies, rewards and the day's reset flow into the manager
 * through some hooks, and furniture effect values flow out through the others. The hooks must be
 * set before that code calls them.
 */
#include "content/housing/HousingServices.h"

#include "account/AccountEnvironment.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "account/StatusEnvironment.h"
#include "content/housing/HousingManager.h"
#include "net/protocol/AccountRecords.h"
#include "tables/rewards/RewardEnvironment.h"

namespace HousingServices {

void Install() {
  using Effect = ZKShare::Define::ContentEffectType;
  // The instance is looked up on each hook call, so no hook holds a manager pointer from install
  // time.
  auto housing = [] { return HousingManager::Instance(); };
  AccountRequestHooks::Housing = [housing](const ServerProtocol::ResAccountFirst& reply) {
    housing()->SetData(reply);
  };
  AccountRequestHooks::HousingNewLike = [housing](bool newLike) {
    housing()->SetLikeReddot(newLike);
  };
  AccountRequestHooks::VisitLikeCount = [housing](int64_t count) {
    // Visit replies write this same field, so the latest writer determines the count.
    housing()->m_visitLikeCount = count;
  };
  RewardEnvironment::IncreaseHousingObject =
      [housing](const SharedList<Shared<ZKShare::Define::SMiniHousingObj>>& list) {
        housing()->IncreaseHousingObject(list);
      };
  DailyChangeHooks::HousingUpdateDailyChange = [housing] { housing()->UpdateDailyChange(); };
  AccountEnvironment::HousingHeroInvenEffect = [housing] {
    // This hook hands over an integer value; the gold and experience hooks below use the percent
    // form.
    return housing()->GetEffect_ValueInt(Effect::Hero_inven);
  };
  StatusEnvironment::HousingEffectValue = [housing](Effect type) {
    return housing()->GetEffect_Value(type);
  };
  RewardEnvironment::HousingGoldPercent = [housing] {
    return housing()->GetEffect_ValuePercent(Effect::Gold);
  };
  RewardEnvironment::HousingHeroExpPercent = [housing] {
    return housing()->GetEffect_ValuePercent(Effect::Hero_exp);
  };
  RewardEnvironment::HousingMazeGoldPercent = [housing] {
    return housing()->GetEffect_ValuePercent(Effect::Maze_gold);
  };
  RewardEnvironment::HousingMazeHeroExpPercent = [housing] {
    return housing()->GetEffect_ValuePercent(Effect::Maze_heroexp);
  };
}

}  // namespace HousingServices
