// The dungeon's stat bonus and its begin request, and what the reply changes before the battle
// set-up gets it.

#include "content/dungeon/DungeonManager.h"

#include <string>
#include <utility>

#include "content/ContentRequests.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

ZKShare::Define::SStatBonus DungeonManager::GetStatBonus() const {
  const ZKShare::Define::SStatBonus& account = Account().StatBonus();
  ZKShare::Define::SStatBonus bonus;
  bonus.traininglv = account.traininglv;
  bonus.relations = account.relations;
  bonus.dungeonbuff = m_CurrentBuff;
  return bonus;
}

void DungeonManager::Send_BattleBegin(std::string heroids,
                                      std::function<void(Shared<Proto::ResDungeonBegin>)> callback) {
  Net().Send_DungeonBegin(true, Proto::ReqDungeonBegin(Account().UserToken(), std::move(heroids)),
                          [this, callback = std::move(callback)](Shared<Proto::ResDungeonBegin> res) {
                            ApplyAssets(*res);
                            m_lisMyHeroes = res->myheroes;
                            m_lisVsHeroes = res->vsheroes;
                            Call(callback, res);
                          });
}

const ConditionHeroData* DungeonManager::FindConditionHero(int32_t heroID) const {
  for (const ConditionHeroData& entry : m_dungeonHeroList) {
    if (entry.hero && entry.hero->heroid == heroID) return &entry;
  }
  return nullptr;
}
