#pragma once
// What the main job's roads past start-up share (boot/startup/CampaignRun.h, OpeningRun.h): the
// frames a road runs with its limits and the steps it reports, whether a tap reaches the windows,
// the windows shown when a road stopped short, and the fixed steps of the battle being fought
// with the state digest after the last one.

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "battle/InGameController.h"
#include "boot/loading/LoadTaskManager.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/driver.h"
#include "net/NetworkManager.h"
#include "tools/battle/HeadlessBattle.h"

namespace RoadFrames {

// The loading indicator of a request in flight, whose blocker takes every tap.
inline constexpr const char* kLoading = "MostFront/LoadingPopup";
inline constexpr const char* kRewardPopup = "Front/RewardPopup";
inline constexpr const char* kRewardClose = "Front/RewardPopup/Close";
// The lobby's main window and the battle HUD.
inline constexpr const char* kLobby = "Front/MainUserWindow";
inline constexpr const char* kHud = "Front/BattleMainWindow";

// No load runs and no request is in flight: a tap reaches the windows. (The request indicator's
// blocker takes taps from its showing on, while the indicator itself fades in later.)
inline bool Idle() {
  const engine::SceneObject* loading = engine::ui::driver::find(kLoading);
  return !LoadTaskManager::IsLoading() && (loading == nullptr || !loading->active_in_hierarchy());
}

inline InGameController* Controller() {
  return InGameController::IsQuitting() ? nullptr : InGameController::Instance();
}

// The names of the windows shown on the Front layer, in sibling order.
inline std::string ShownWindows() {
  std::string names;
  if (const engine::SceneObject* front = engine::ui::driver::find("Front")) {
    for (const engine::SceneObject* w : front->children()) {
      if (w == nullptr || !w->active_in_hierarchy()) continue;
      names += (names.empty() ? "" : ", ") + w->name();
    }
  }
  return names;
}

// The digest as the battle option prints it ("0x" and sixteen hex digits).
inline std::string Hex(uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016" PRIx64, v);
  return text;
}

// A road's frames, steps and limits; Result has `lastStep` and `steps` (of a record of step,
// detail, frame and milliseconds).
template <class Result, class Options>
class Road {
 public:
  using StepTime = typename decltype(Result::steps)::value_type;

  Road(engine::World& world, const Options& options, std::function<void(const StepTime&)> onStep)
      : world_(world),
        options_(options),
        onStep_(std::move(onStep)),
        start_(world.time().realtime_since_startup_d()),
        firstFrame_(world.time().frame_count()) {}

  double Now() const { return (world_.time().realtime_since_startup_d() - start_) * 1000.0; }
  int64_t Frames() const { return world_.time().frame_count() - firstFrame_; }

  void Step(std::string step, std::string detail = {}) {
    StepTime t{std::move(step), std::move(detail), Frames(), Now()};
    result.lastStep = t.step;
    result.steps.push_back(t);
    if (onStep_) onStep_(t);
  }

  // Runs frames until the condition holds (checked before each frame); false at a limit. After
  // each frame a reward popup shown on the way is closed, as a player taps it away, and then
  // `eachFrame` acts. While a request is in flight the frame waits a millisecond first: on a
  // clock of fixed steps the reply then comes within a few frames of game time, as a game
  // server's does.
  template <class Condition>
  bool Until(Condition condition) {
    while (!condition()) {
      if (Frames() >= options_.maxFrames || Now() >= options_.maxSeconds * 1000.0 ||
          world_.application().quit_requested())
        return false;
      if (NetworkManager::RequestsInFlight() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      world_.tick();
      if (closeRewardPopups && engine::ui::driver::visible(kRewardPopup) &&
          engine::ui::driver::click(kRewardClose))
        ++rewardPopupsClosed;
      if (eachFrame) eachFrame();
    }
    return true;
  }
  void Frame() { world_.tick(); }
  engine::World& world() { return world_; }

  Result result;
  int32_t rewardPopupsClosed = 0;
  // Whether a reward popup is closed as it shows (not while a road looks at it itself).
  bool closeRewardPopups = true;
  std::function<void()> eachFrame;

 private:
  engine::World& world_;
  const Options& options_;
  std::function<void(const StepTime&)> onStep_;
  double start_;
  int64_t firstFrame_;
};

// Follows the battle's fixed steps from its spawn on: their count and the state digest after
// the last one. Listens from its making until Stop or its end (one battle each).
struct BattleSteps {
  int32_t steps = 0;
  uint64_t digest = 0;
  InGameController* stepped = nullptr;
  bool over = false;

  BattleSteps() { InGameController::OnCallSpawnUnits.add(this, &BattleSteps::OnSpawn); }
  ~BattleSteps() { Stop(); }
  BattleSteps(const BattleSteps&) = delete;
  BattleSteps& operator=(const BattleSteps&) = delete;
  void OnSpawn() {
    InGameController* c = Controller();
    if (c == nullptr || c == stepped) return;
    stepped = c;
    over = false;
    c->OnSyncUpdate.add(this, &BattleSteps::OnStep);
  }
  // The steps are counted up to the one that decides the battle (its game over), as the headless
  // runner's game-over step: after it the battle steps on until the client has taken its result,
  // as many steps as the frames and the finish reply let in. The digest follows every step: the
  // state the battle settles in.
  void OnStep() {
    if (!over) ++steps;
    if (stepped == nullptr) return;
    digest = headless::StateHash(*stepped);
    over = over || stepped->CurGameState == Battle::InGameStateType::GAMEOVER;
  }
  void Stop() {
    InGameController::OnCallSpawnUnits.remove(this, &BattleSteps::OnSpawn);
    if (stepped != nullptr && Controller() == stepped)
      stepped->OnSyncUpdate.remove(this, &BattleSteps::OnStep);
    stepped = nullptr;
  }
};

}  // namespace RoadFrames
