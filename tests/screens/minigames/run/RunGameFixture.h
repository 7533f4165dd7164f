#pragma once
// The run game's controller against the loopback game server, on the sample's run game bundle and
// settings: a logged-in player, RunLife rows for hero 101 (lives 3, 4, 5 and 6 for grades A, S,
// SS and SSS; speed 400, invincible for 1 s), 103 (the same with a jump four times as fast) and
// 104 (one life), none for hero 102, a runner whose clips have fixed lengths, a pickup effect of
// 0.5 s, and a popup whose HUD records what the controller asks of it. The windows' hooks
// (restart, result popup) are recorded too.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/RequestFixture.h"
#include "net/NetTestSupport.h"
#include "screens/minigames/run/RecordingRunGameHud.h"
#include "screens/minigames/run/RunGameManager.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"

namespace engine {
class SceneObject;
}
class RunGameTile;
class RunGameTileSet;
namespace TableData {
struct TableGroup;
}

namespace runtest {

class RunGameTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  static constexpr int32_t kHero = 101;
  static constexpr int32_t kHeroWithoutRow = 102;
  static constexpr int32_t kShortJumper = 103;  // jumps four times as fast: 80 units
  static constexpr int32_t kOneLife = 104;      // one life whatever its grade
  static constexpr float kSpeed = 400;
  static constexpr float kJumpClip = 0.8f;  // 320 units, almost three tiles

  void SetUp() override;
  void TearDown() override;

  static RunGameManager& game() { return *RunGameManager::Instance(); }
  // The tables with "Run.MapPattern" set to `patterns`, and what AddRows adds.
  void Tables(int32_t patterns);
  virtual void AddRows(TableData::TableGroup&) {}
  // Sets a game up as the popup does (Initialize, then READY) with the engine's generator seeded
  // with `seed`.
  void Open(uint64_t seed);
  // Opens with the first seed whose track is made of the named sets, in order; false when none
  // of the first seeds gives it.
  bool OpenWithTrack(const std::vector<std::string>& names);
  // The names of the track's sets, in running order.
  std::vector<std::string> SetNames() const;
  // Picks a hero of the grade (SetUnit, InitUnit).
  void Pick(int32_t tableId, int32_t grade, int32_t skinId = 0);
  // Picks hero 101 and starts the run.
  void PickAndStart(int32_t grade);
  // One step of the run each (a frame of exactly one step's time, the world not ticked).
  void Step(int n = 1);
  // Steps until `done` holds; false after `limit` steps.
  bool StepUntil(const std::function<bool()>& done, int limit = 20000);
  // The tile of the set at (step, lane) of its template; nullptr for none.
  RunGameTile* Tile(size_t set, int32_t step, int32_t lane) const;
  RunGameTileSet* Set(size_t index) const;
  // The requests of the run's report received by the game server.
  std::vector<gametest::ServerRequest> Reports() const;
  // The next report's answer: refused (code 171) when it fails, else a reply of these members.
  void AnswerReport(bool fails, const std::string& members);
  // The runner's clips and their lengths.
  static std::vector<std::pair<std::string, float>> RunnerClips();

  std::optional<testsupport::TempPaths> temp_;
  engine::SceneObject* popup_ = nullptr;
  std::unique_ptr<RecordingRunGameHud> hud_;
  std::vector<bool> resultPopups;  // RunGameWindows::ShowRewardPopup's win flags
  int restarts = 0;                // RunGameWindows::Restart
};

}  // namespace runtest
