/*
 * Fills the callback slots of the account, status and reward layers with captureless lambdas that
 * forward to the hero managers, so the dependency runs from the heroes to those layers. Each
 * lambda asks for Instance() when it is called, so Install itself touches no manager. The slots
 * fall into three groups: steps of the login reply, values read on demand, and rewards pushed in.
 */
#include "content/heroes/HeroServices.h"

#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "account/StatusEnvironment.h"
#include "content/heroes/AbilityManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "content/heroes/RelationManager.h"
#include "content/heroes/ResonanceManager.h"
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
  AccountRequestHooks::Resonance = [](const ServerProtocol::ResAccountFirst& reply) {
    ResonanceManager* resonance = ResonanceManager::Instance();
    resonance->SetUnlimited(reply.unlimitresonance);
    resonance->SetCrystalCount(reply.resonancecount);
    // The mode and crystal count are set first, so whatever this call reads of them belongs to the
    // same reply.
    resonance->SetResonanceLevel(reply.resonancelv, false);
  };
  AccountRequestHooks::Skins = [](const ServerProtocol::ResAccountFirst& reply) {
    // Owned list first, worn list second: both parameters have one type, so swapping them would
    // still compile.
    HeroSkinManager::Instance()->SetEquipSkinUnit(reply.skins, reply.equipskins);
  };
  AccountRequestHooks::Relations = [](const ServerProtocol::ResAccountFirst& reply) {
    RelationManager::Instance()->SetRelationList(reply.relations);
  };
  AccountRequestHooks::Abilities = [](const ServerProtocol::ResAccountFirst& reply) {
    AbilityManager::Instance()->SetFirst(reply.freeability, reply.abilities);
  };
  DailyChangeHooks::AbilityDailyChange = [] { AbilityManager::Instance()->DailyChange(); };
  StatusEnvironment::HeroList = [] { return HeroManager::Instance()->GetHeroList(); };
  StatusEnvironment::ResonanceSlot = [] {
    return ResonanceManager::Instance()->GetResonanceSlot();
  };
  // Reads a field, not a method; the value is taken at each call and follows later mode changes.
  StatusEnvironment::ResonanceUnlimited = [] { return ResonanceManager::Instance()->IsUnlimited; };
  StatusEnvironment::CrystalHeroIncreaseSlotCount = [] {
    return ResonanceManager::Instance()->GetCrystalHeroIncreaseSlotCount();
  };
  RewardEnvironment::IncreaseHero =
      [](const SharedList<Shared<ZKShare::Define::SLittleHero>>& heroes) {
        HeroManager::Instance()->IncreaseHero(heroes);
      };
  // IncreaseSkin skips skins already owned, so a repeated reward leaves one entry.
  RewardEnvironment::IncreaseSkin = [](const SharedList<Shared<ZKShare::Define::SSkin>>& skins) {
    HeroSkinManager::Instance()->IncreaseSkin(skins);
  };
}

}  // namespace HeroServices
