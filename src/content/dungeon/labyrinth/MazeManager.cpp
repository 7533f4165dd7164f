// The labyrinth's begin request and what its reply changes before the battle set-up gets it.

#include "content/dungeon/labyrinth/MazeManager.h"

#include <string>
#include <utility>

#include "content/ContentRequests.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

void MazeManager::Send_BeginBattle(std::string heroids,
                                   std::function<void(Shared<Proto::ResMazeBegin>)> callback) {
  Net().Send_MazeBegin(true, Proto::ReqMazeBegin(Account().UserToken(), std::move(heroids)),
                       [this, callback = std::move(callback)](Shared<Proto::ResMazeBegin> res) {
                         ApplyAssets(*res);
                         m_lisMyHeroes = res->myheroes;
                         m_lisVsHeroes = res->vsheroes;
                         Call(callback, res);
                       });
}
