#include "content/heroes/HeroServices.h"

#include "account/AccountRequestHooks.h"
#include "account/StatusEnvironment.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/RelationManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "tables/rewards/RewardEnvironment.h"

namespace HeroServices {

void Install() {
  AccountRequestHooks::Heroes = [](const ServerProtocol::ResAccountFirst& reply) {
    HeroManager::Instance()->SetHeroList(reply.herolist);
    HeroManager::Instance()->SetBookList(reply.booklist);
  };
  AccountRequestHooks::Mercenaries = [](const ServerProtocol::ResAccountFirst& reply) {
    MercenaryManager::Instance()->SetRentedList(reply.rentedlist);
    MercenaryManager::Instance()->SetSModeCount(reply.usemercenary);
  };
  AccountRequestHooks::Relations = [](const ServerProtocol::ResAccountFirst& reply) {
    RelationManager::Instance()->SetRelationList(reply.relations);
  };
  StatusEnvironment::HeroList = [] { return HeroManager::Instance()->GetHeroList(); };
  RewardEnvironment::IncreaseHero =
      [](const SharedList<Shared<ZKShare::Define::SLittleHero>>& heroes) {
        HeroManager::Instance()->IncreaseHero(heroes);
      };
}

}  // namespace HeroServices
