#pragma once
// What the boss roads on the battle sample share (the guild boss's, the event boss's): the boss of
// the sample's campaign battle, that battle made the boss's, and the wait for the requests a
// screen sent to a test's game server.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/world.h"
#include "net/NetworkManager.h"
#include "tables/TableGroup.h"
#include "tables/rows/BattleStageTables.h"
#include "tools/battle/BattleSamples.h"

namespace testsupport {

// The first monster of the sample's campaign battle (headless::SampleLineUps::kCampaignBattleID)
// and its place among the enemies, 1 to 5; a unit of 0 when the battle has none.
struct SampleBoss {
  int32_t unit = 0;
  int32_t slot = 0;
};
inline SampleBoss FirstCampaignMonster(const headless::BattleSamples& samples) {
  const std::vector<int32_t> monsters =
      samples.CampaignEnemies(headless::SampleLineUps::kCampaignBattleID);
  for (size_t slot = 0; slot < monsters.size(); ++slot) {
    if (monsters[slot] != 0) return {monsters[slot], static_cast<int32_t>(slot) + 1};
  }
  return {};
}

// The group's campaign battle as a boss's battle: the boss in its place and, when given, the
// battle's type ("EVENTBOSS"). The group must own its BattleCampaign table (OwnTable).
inline void MakeCampaignBossBattle(TableData::TableGroup& group, int32_t bossSlot,
                                   const std::string& battleType = "") {
  for (auto& row : group.BattleCampaignTable->List) {
    if (row->Index != headless::SampleLineUps::kCampaignBattleID) continue;
    auto hunt = std::make_shared<std::remove_cvref_t<decltype(*row)>>(*row);
    hunt->BossPOS = bossSlot;
    if (!battleType.empty()) hunt->BattleType = battleType;
    row = hunt;
  }
}

// Waits out the requests in flight, then runs one more frame.
inline void SettleRoad() {
  for (int i = 0; i < 5000 && NetworkManager::Instance()->HttpClient().pending() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::World::current()->tick();
  }
  engine::World::current()->tick();
}

}  // namespace testsupport
