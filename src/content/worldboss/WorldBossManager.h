#pragma once
// The world boss's state as battles read it: the open boss, its step row and battle, and the
// begin request. The world-boss screens and the finish request build on it.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "net/protocol/WorldBossRecords.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

class WorldBossManager : public Singleton::Data::SingletonData<WorldBossManager> {
 public:
  // The open boss: its index and its step id.
  int32_t m_nOpenBossIndex = 0;
  int32_t m_nCurrBossStepID = 0;

  // The step row of the open boss; none when the step is unknown.
  const TableData::TableData_Worldbossstep* GetWorldBossStepTableData() const;
  // That row's BattleID; 0 without a row.
  int32_t GetBattleID() const;
  int32_t GetCurrBossStepID() const { return m_nCurrBossStepID; }

  // WorldBoss/Begin with the open boss and the troop's hero-id text; the callback gets the reply.
  void Send_BeginBattle(std::string heroids,
                        std::function<void(Shared<ServerProtocol::ResWorldBossBegin>)> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
