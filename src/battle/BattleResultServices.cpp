// The finish requests of the battle modes through the network client's call table: each mode's
// operation names its call, and the request record takes the fields it has from the battle's
// finish request. The campaign's, the tower's, the labyrinth's, the dungeon's, the guild boss's,
// the event boss's and the arena's finishes go through
// their managers, which apply the reply (progress, wallet, rewards, the party, the fight's result)
// before the battle goes on.

#include "battle/BattleResultServices.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "account/AccountManager.h"
#include "content/arena/ArenaManager.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/tower/StagetowerManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "net/NetworkManager.h"
#include "net/protocol/ArenaRecords.h"
#include "net/protocol/CampaignRecords.h"
#include "net/protocol/DungeonRecords.h"
#include "net/protocol/EventRecords.h"
#include "net/protocol/GuildRecords.h"
#include "net/protocol/GuildWarRecords.h"
#include "net/protocol/HardCampaignRecords.h"
#include "net/protocol/MazeRecords.h"
#include "net/protocol/PveRankingRecords.h"
#include "net/protocol/TowerRecords.h"
#include "net/protocol/WorldArenaRecords.h"
#include "net/protocol/WorldBossRecords.h"

using FinishRequest = BattleResultServices::FinishRequest;
using FinishReply = BattleResultServices::FinishReply;
using ReplyHandler = std::function<void(const FinishReply&)>;

void BattleResultServices::SendFinish(const FinishRequest& request, ReplyHandler onReply) {
  SendBattleFinishThroughNetwork(request, std::move(onReply));
}

namespace {

// The request record with every field of the finish it has.
template <class Req>
Req Record(const FinishRequest& r) {
  Req q;
  q.token = AccountManager::Instance()->UserToken();
  if constexpr (requires { q.lcp; }) q.lcp = r.powerAlly;
  if constexpr (requires { q.rcp; }) q.rcp = r.powerEnemy;
  if constexpr (requires { q.statistics; }) q.statistics = r.statistics;
  if constexpr (requires { q.playdata; }) q.playdata = r.replay;
  if constexpr (requires { q.hpmps; }) q.hpmps = r.hpmp;
  if constexpr (requires { q.win; }) q.win = r.win;
  if constexpr (requires { q.playms; }) q.playms = static_cast<int32_t>(r.playTimeMS);
  if constexpr (requires { q.heroids; }) q.heroids = r.selectedHeroes;
  if constexpr (requires { q.output; }) q.output = r.output;
  if constexpr (requires { q.tacticid; }) q.tacticid = r.tacticID;
  if constexpr (requires { q.uniqueids; }) q.uniqueids = r.uniqueIDs;
  return q;
}

// The reply handler of a call: the reply record kept for the popup.
template <class Res>
NetworkManager::Callback<Res> Answer(ReplyHandler onReply) {
  return [onReply = std::move(onReply)](Shared<Res> res) {
    FinishReply reply;
    reply.record = res;
    reply.recordType = &typeid(Res);
    if (onReply) onReply(reply);
  };
}

// A failed call: the battle's handler gets the error filter's text for the code. Only a failure
// whose default handling ends the session (the restart, store and quit boxes) goes to the error
// filter as well, and the battle then shows no box of its own: a second box would take the
// place of the one that restarts or quits the game.
void Failed(const ReplyHandler& onReply, int32_t code) {
  const NetworkManager::ErrorAction action = NetworkManager::FindErrorAction(code);
  FinishReply reply;
  reply.ok = false;
  reply.errorKey = action.Key(code);
  reply.restarted = action.EndsSession();
  if (reply.restarted) NetworkManager::ToFiliterOutErrorCode(code);
  if (onReply) onReply(reply);
}

// One mode operation and its call; the loading indicator as the call table marks it. The finish
// calls take a failure handler of either form (the code with or without the "zkargs" text).
template <class Req, class Res, auto Send>
void Call(const FinishRequest& r, ReplyHandler onReply, bool loading) {
  auto fail = [onReply](int32_t code, const auto&...) { Failed(onReply, code); };
  (NetworkManager::Instance()->*Send)(loading, Record<Req>(r), Answer<Res>(onReply), fail);
}

// The answer of a manager's finish that applied the reply itself: the gain is the popup's record.
std::function<void(Shared<ZKShare::Define::SProperty>)> GainAnswer(ReplyHandler onReply) {
  return [onReply = std::move(onReply)](Shared<ZKShare::Define::SProperty> gain) {
    FinishReply reply;
    reply.record = std::move(gain);
    reply.recordType = &typeid(ZKShare::Define::SProperty);
    if (onReply) onReply(reply);
  };
}

// A finish through the content's manager (the campaign, the tower); the reply's record for the
// popup is the gain.
template <class Manager, auto Send>
void ManagerFinish(const FinishRequest& r, ReplyHandler onReply, bool) {
  auto fail = [onReply](int32_t code) { Failed(onReply, code); };
  (Manager::Instance()->*Send)(r.replay, r.statistics, r.powerAlly, r.hpmp, GainAnswer(onReply),
                               fail);
}

// The world boss's finish through its manager, which applies the reply (the rewards, the boss
// fought, its record) before the popup gets the gain; the damage is not sent.
void WorldBossFinish(const FinishRequest& r, ReplyHandler onReply, bool) {
  auto fail = [onReply](int32_t code) { Failed(onReply, code); };
  WorldBossManager::Instance()->Send_FinishBattle(r.statistics, r.replay, r.powerAlly, r.hpmp,
                                                  r.bossDamage, r.win, GainAnswer(onReply), fail);
}

// A labyrinth finish through the labyrinth manager, which applies the reply to the party, the
// enemies and the floor before the battle gets it.
// The labyrinth's and the dungeon's finish apply their reply to the run before the result popup
// gets it; a failure reaches the battle's own box.
template <class Manager, class Res, auto Send>
void ManagerBattleFinish(const FinishRequest& r, ReplyHandler onReply, bool) {
  auto fail = [onReply](int32_t code) { Failed(onReply, code); };
  (Manager::Instance()->*Send)(
      r.win, r.replay, r.powerAlly, r.hpmp,
      [onReply](Shared<Res> res) {
        FinishReply reply;
        reply.record = std::move(res);
        reply.recordType = &typeid(Res);
        if (onReply) onReply(reply);
      },
      fail);
}

// An arena finish through the arena manager, which applies the reply (points, rank, win count,
// currency, the fight's result) before the battle goes on; the manager holds the result the
// popup reads, so the battle's reply carries no record.
template <auto Send>
void ArenaFinish(const FinishRequest& r, ReplyHandler onReply, bool) {
  auto fail = [onReply](int32_t code, const std::optional<std::string>&) { Failed(onReply, code); };
  (ArenaManager::Instance()->*Send)(
      [onReply] {
        if (onReply) onReply(FinishReply{});
      },
      r.selectedHeroes, r.powerAlly, r.powerEnemy, r.arenaTarget, r.statistics, r.hpmp, r.win,
      fail);
}

// A guild boss finish through the guild manager, which applies the reply to the wallet, the
// hired heroes and the boss's record (with the damage dealt) before the battle goes on; the
// record for the popup is the gain.
void GuildBossFinish(const FinishRequest& r, ReplyHandler onReply, bool) {
  auto fail = [onReply](int32_t code) { Failed(onReply, code); };
  GuildManager::Instance()->Send_BossFinish(r.statistics, r.replay, r.powerAlly, r.hpmp,
                                            r.bossDamage, GainAnswer(onReply), fail);
}

// The event boss's finish through the event manager, which applies the reply as the guild boss's
// does, to the current event boss's record; the record for the popup is the gain.
void EventBossFinish(const FinishRequest& r, ReplyHandler onReply, bool) {
  auto fail = [onReply](int32_t code) { Failed(onReply, code); };
  EventManager::Instance()->Send_BossFinish(r.statistics, r.replay, r.powerAlly, r.hpmp,
                                            r.bossDamage, GainAnswer(onReply), fail);
}

// The ranked PvE's finish through its manager, which applies the reply (rewards, ticket, the
// stage's score, the free tries) and keeps the previous best score for the popup; the popup's
// record is the reply.
void PveRankingFinish(const FinishRequest& r, ReplyHandler onReply, bool) {
  auto fail = [onReply](int32_t code) { Failed(onReply, code); };
  PveRankingManager::Instance()->Send_Finish(
      r.win, r.statistics, r.replay, r.powerAlly, r.hpmp, static_cast<int32_t>(r.playTimeMS),
      [onReply](Shared<ServerProtocol::ResPveRankingFinish> res, int32_t) {
        FinishReply reply;
        reply.record = std::move(res);
        reply.recordType = &typeid(ServerProtocol::ResPveRankingFinish);
        if (onReply) onReply(reply);
      },
      fail);
}

struct Operation {
  std::string_view name;
  void (*send)(const FinishRequest&, ReplyHandler, bool);
  bool loading;
};

namespace SP = ServerProtocol;
constexpr Operation kOperations[] = {
    {"StageManager::Send_CampaignFinish",
     &ManagerFinish<StageManager, &StageManager::Send_CampaignFinish>, true},
    {"StageManager::Send_HardCampaignFinish",
     &ManagerFinish<StageManager, &StageManager::Send_HardCampaignFinish>, true},
    {"StagetowerManager::Send_StageTowerEnd",
     &ManagerFinish<StagetowerManager, &StagetowerManager::Send_StageTowerEnd>, true},
    {"ArenaManager::Send_FinishArena", &ArenaFinish<&ArenaManager::Send_FinishArena>, false},
    {"ArenaManager::Send_FinishWorldArena", &ArenaFinish<&ArenaManager::Send_FinishWorldArena>,
     false},
    {"MazeManager::Send_FinishBattle",
     &ManagerBattleFinish<MazeManager, SP::ResMazeFinish, &MazeManager::Send_FinishBattle>, true},
    {"DungeonManager::Send_BattleFinish",
     &ManagerBattleFinish<DungeonManager, SP::ResDungeonFinish, &DungeonManager::Send_BattleFinish>,
     true},
    {"EventManager::Send_BossFinish", &EventBossFinish, true},
    {"GuildManager::Send_BossFinish", &GuildBossFinish, true},
    {"WorldBossManager::Send_FinishBattle", &WorldBossFinish, true},
    {"PveRankingManager::Send_Finish", &PveRankingFinish, true},
    {"NetworkManager::Send_GuildWarFinish",
     &Call<SP::ReqGuildWarFinish, SP::ResGuildWarFinish, &NetworkManager::Send_GuildWarFinish>,
     true},
};

}  // namespace

bool SendBattleFinishThroughNetwork(const FinishRequest& request, ReplyHandler onReply) {
  for (const Operation& op : kOperations) {
    if (op.name != request.operation) continue;
    op.send(request, std::move(onReply), op.loading);
    return true;
  }
  return false;
}
