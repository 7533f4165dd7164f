#include "content/arena/ArenaServices.h"

#include <vector>

#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/arena/ArenaManager.h"
#include "net/protocol/AccountRecords.h"
#include "tables/rewards/RewardEnvironment.h"

namespace ArenaServices {

namespace {
std::vector<int32_t> ListOf(const SharedList<int32_t>& list) {
  return list ? *list : std::vector<int32_t>{};
}
}  // namespace

void Install() {
  // The first data fill the decks without reporting their power and set the training level
  // without putting the stats on again.
  AccountRequestHooks::Arena = [](const ServerProtocol::ResAccountFirst& reply) {
    ArenaManager& arena = *ArenaManager::Instance();
    arena.SetArenaDeck(ListOf(reply.arenaheroids));
    arena.SetWorldArenaDeck(ListOf(reply.worldarenaheroids), ListOf(reply.worldarenaheroblinds));
    arena.SetTraningLevel(reply.statbonus ? reply.statbonus->traininglv : 0, false);
    arena.SetArenaWindCount(reply.arenawincount);
  };
  DailyChangeHooks::ResetArenaWinCount = [] { ArenaManager::Instance()->SetArenaWindCount(0); };
  RewardEnvironment::TrainingStat = [](ZKShare::Define::Currency currency) {
    return ArenaManager::Instance()->GetTrainingStat(currency);
  };
}

}  // namespace ArenaServices
