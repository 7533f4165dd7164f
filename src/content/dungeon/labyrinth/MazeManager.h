#pragma once
// The labyrinth's battle state as battles read it: the begin request and the hero lists of its
// reply. The labyrinth board, its popups and the finish request build on it.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/HeroClientRecords.h"
#include "net/protocol/MazeRecords.h"

class MazeManager : public Singleton::Data::SingletonData<MazeManager> {
 public:
  // The two sides of the last begin reply.
  SharedList<Shared<ZKShare::Define::SConditionHero>> m_lisMyHeroes, m_lisVsHeroes;
  // The heroes carried through the labyrinth with their condition (own heroes and mates).
  std::vector<ConditionHeroData> m_mazeHeroDataList;

  // The carried hero's condition record, or none.
  const ConditionHeroData* FindMazeHeroData(int32_t heroID) const {
    for (const ConditionHeroData& entry : m_mazeHeroDataList) {
      if (entry.hero && entry.hero->heroid == heroID) return &entry;
    }
    return nullptr;
  }
  // The carried hero's record, or none.
  Shared<ZKShare::Define::SHero> FindSHero(int32_t heroID) const {
    const ConditionHeroData* found = FindMazeHeroData(heroID);
    return found ? found->hero : nullptr;
  }

  // Maze/Begin with the troop's hero-id text: currencies and items applied, the reply's hero
  // lists kept, then the callback gets the reply.
  void Send_BeginBattle(std::string heroids,
                        std::function<void(Shared<ServerProtocol::ResMazeBegin>)> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
