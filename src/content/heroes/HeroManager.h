#pragma once
// The hero roster as far as battles read it: the player's heroes by hero id and the heroes
// borrowed from other players (MercenaryManager). The roster screens, growth and the roster
// request build on these records.

#include <cstdint>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

class HeroManager : public Singleton::Data::SingletonData<HeroManager> {
 public:
  // The roster, in the order the server sent it; none before the roster arrived.
  SharedList<Shared<ZKShare::Define::SHero>> m_lisHero;

  void SetHeroList(SharedList<Shared<ZKShare::Define::SHero>> heroes) { m_lisHero = std::move(heroes); }
  // The number of heroes in the roster (0 without a roster).
  int32_t HeroCount() const { return m_lisHero ? static_cast<int32_t>(m_lisHero->size()) : 0; }
  bool IsExistHeroID(int32_t heroID) const { return FindHerobyHeroID(heroID) != nullptr; }
  // The player's hero of that id; none when absent.
  Shared<ZKShare::Define::SHero> FindHerobyHeroID(int32_t heroID) const;
  // The player's own hero for player id 0, else the hero borrowed from that lender; none when
  // absent.
  Shared<ZKShare::Define::SHero> FindHerobyHeroIDandPlayerID(int32_t heroID, int64_t playerID) const;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};

// The heroes rented from other players for battles.
class MercenaryManager : public Singleton::Data::SingletonData<MercenaryManager> {
 public:
  SharedList<Shared<ZKShare::Define::SMercenaryRented>> m_lisRentHero;

  // The rented hero of that id from that lender; none when absent.
  Shared<ZKShare::Define::SMercenaryRented> FindRentHero(int32_t heroID, int64_t playerID) const;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
