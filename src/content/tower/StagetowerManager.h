#pragma once
// The tower's state as battles read it: the tower being climbed (0 the main tower, 1 to 4 the
// faction towers) and its begin request. The tower screens and the finish request build on it.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "net/protocol/TowerRecords.h"

class StagetowerManager : public Singleton::Data::SingletonData<StagetowerManager> {
 public:
  int32_t m_factionType = 0;

  // Tower/Begin with the troop's hero-id text and the tower's faction: the reply's currencies and
  // items reach the account and the inventory, the account's floor of that faction is updated,
  // then the callback gets the reply.
  void Send_BeginStageTower(std::string heroids,
                            std::function<void(Shared<ServerProtocol::ResTowerBegin>)> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
