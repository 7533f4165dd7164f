#pragma once
// What the race screens' tests share: a logged-in player against the loopback game server at
// 2024-03-01 12:00, race 10 open for voting until 2024-03-02 00:00 (one race a day, race 1 on
// 2024-02-21), the race tables (the block kinds with their weights, two speed rows, four podium
// reward rows), the heroes 1, 10, 20, 30, 40 and 50 with the race's clips (60 has grade 1, 70 is
// disabled), the sample's race bundle packed for the pools, the race screens registered, and
// helpers for records, replies and the race's popups.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/RequestFixture.h"
#include "content/minigames/RaceManager.h"
#include "engine/anim/skeleton.h"
#include "net/NetTestSupport.h"
#include "screens/minigames/race/RaceGamePopup.h"
#include "support/TempPaths.h"
#include "tables/rows/ResonanceVipTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/windows/GuiManager.h"

namespace racescreentest {

inline constexpr float kStep = 0.02f;
// The race open for voting.
inline constexpr int32_t kOpenRace = 10;

// A record as the server sends it: the units and blocks of each track, one speed factor each
// unless given, and the finishing order.
std::string Record(const std::string& units, const std::string& tiles, const std::string& rank,
                   const std::string& speeds = "");
// A track's block list: the given head, then `plain` plain blocks, then the finish when asked.
std::string Blocks(const std::string& head, int32_t plain, bool finish = true);
// Two tracks of five blocks (start, three plain, finish), units 10 and 0, track 1 winning.
extern const std::string kTwoTracks;
// The sample's race bundle's template names, in name order.
std::vector<std::string> RaceSampleNames();
std::string ReadRaceSample(const std::string& name);

class RaceScreenTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override;
  void TearDown() override;

  static RaceManager& race() { return *RaceManager::Instance(); }
  static GuiManager& gui() { return *GuiManager::Instance(); }
  static bool Shown(const engine::SceneObject* o) { return o && o->active_self(); }
  // The shown message box; none without one.
  static ConfirmPopup* Box() { return gui().Find<ConfirmPopup>(); }
  // The message key of the shown box; "-" without one.
  static std::string BoxText();

  // The way the race selection opens a replay: Race/View of race `seq` with the player's vote
  // (1-based), and on the reply the replay shown with the record.
  RaceGamePopup* View(const std::string& record, int32_t vote = 1, int32_t seq = 9);
  // Frames until the start animation's event started the race; until the race is complete (the
  // number of frames).
  void UntilStart(RaceGamePopup& popup);
  int UntilComplete(RaceGamePopup& popup);
  // An enter reply of race `seq` with runners of these units and votes, the vote and the vote
  // before (1-based, 0 for none).
  void AnswerEnter(int32_t seq, const std::vector<std::pair<int32_t, int32_t>>& runners,
                   int32_t vote = 0, int32_t previousVote = 0, bool breakTime = false);
  // Moves the server clock on by whole seconds and lets a frame run.
  void Advance(double seconds);
  // How often the clear music was played.
  static int ClearMusicPlays();

  std::optional<testsupport::TempPaths> temp_;
  std::vector<std::unique_ptr<engine::anim::SkeletonDataAsset>> skeletons;
  std::shared_ptr<TableData::TableData_Vip> vip;
};

}  // namespace racescreentest
