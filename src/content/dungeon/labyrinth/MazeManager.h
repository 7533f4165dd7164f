#pragma once
// The labyrinth's battle state as battles read it: the begin request and the hero lists of its
// reply. The labyrinth board, its popups and the finish request build on it.

#include <functional>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "net/protocol/MazeRecords.h"

class MazeManager : public Singleton::Data::SingletonData<MazeManager> {
 public:
  // The two sides of the last begin reply.
  SharedList<Shared<ZKShare::Define::SConditionHero>> m_lisMyHeroes, m_lisVsHeroes;
  // The labyrinth runs in auto mode: a won battle's result closes itself and the run goes on.
  bool m_auto = false;

  // Maze/Begin with the troop's hero-id text: currencies and items applied, the reply's hero
  // lists kept, then the callback gets the reply.
  void Send_BeginBattle(std::string heroids,
                        std::function<void(Shared<ServerProtocol::ResMazeBegin>)> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
