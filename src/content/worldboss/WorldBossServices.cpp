/*
 * Connects the account's reply hooks and the daily change hook to the world boss and attic
 * managers; none of these callbacks is in place until Install has run.
 */
#include "content/worldboss/WorldBossServices.h"

#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/gacha/AtticManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "net/protocol/AccountRecords.h"

namespace WorldBossServices {

void Install() {
  // The first data's step of the bosses fought and of the attic's lucky hero.
  AccountRequestHooks::WorldBossAttic = [](const ServerProtocol::ResAccountFirst& reply) {
    // The managers are looked up when the hook fires, so installing the hooks touches neither of
    // them.
    WorldBossManager::Instance()->SetAttackBossIndex(reply.attackwbossindices);
    AtticManager::Instance()->SetLuckyHeroId(reply.luckyhero);
  };
  AccountRequestHooks::WorldBossMissionReddot = [](const SharedList<int32_t>& list) {
    WorldBossManager::Instance()->SetMissionReddot(list);
  };
  DailyChangeHooks::UpdateCurrentBossData = [] {
    WorldBossManager::Instance()->UpdateCurrentBossData();
  };
}

}  // namespace WorldBossServices
