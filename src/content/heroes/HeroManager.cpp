#include "content/heroes/HeroManager.h"

Shared<ZKShare::Define::SHero> HeroManager::FindHerobyHeroID(int32_t heroID) const {
  if (!m_lisHero) return nullptr;
  for (const auto& hero : *m_lisHero) {
    if (hero && hero->heroid == heroID) return hero;
  }
  return nullptr;
}

Shared<ZKShare::Define::SHero> HeroManager::FindHerobyHeroIDandPlayerID(int32_t heroID,
                                                                        int64_t playerID) const {
  if (playerID == 0) return FindHerobyHeroID(heroID);
  return MercenaryManager::Instance()->FindRentHero(heroID, playerID);
}

Shared<ZKShare::Define::SMercenaryRented> MercenaryManager::FindRentHero(int32_t heroID,
                                                                         int64_t playerID) const {
  if (!m_lisRentHero) return nullptr;
  for (const auto& hero : *m_lisRentHero) {
    if (hero && hero->heroid == heroID && hero->playerid == playerID) return hero;
  }
  return nullptr;
}
