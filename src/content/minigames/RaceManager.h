#pragma once
// The race mini game's ranking: the last ranking reply, which the ranking board lists, and the
// request that renews it.

#include <functional>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "net/protocol/RaceRecords.h"

class RaceManager : public Singleton::Data::SingletonData<RaceManager> {
 public:
  // The last ranking reply; none before the first.
  Shared<ServerProtocol::ResRaceRanking> m_rankData;

  // Race/Ranking: the reply kept as the ranking, then the callback with it.
  void Send_Ranking(std::function<void(Shared<ServerProtocol::ResRaceRanking>)> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
