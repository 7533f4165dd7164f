#include "boot/startup/OpeningRun.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/GameSceneManager.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/startup/RoadFrames.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "engine/io/http.h"
#include "engine/ui/driver.h"
#include "model/DefineScene.h"
#include "net/NetworkManager.h"
#include "screens/quest/tutorial/TutorialWindow.h"

namespace OpeningRun {

namespace {

namespace driver = engine::ui::driver;
namespace http = engine::http;
using RoadFrames::Controller;
using RoadFrames::kHud;
using RoadFrames::kLobby;
using Road = RoadFrames::Road<Result, Options>;

constexpr const char* kFadeOut = "Front/TutorialFadeOut";
constexpr const char* kWindow = "TutorialWindow";
constexpr const char* kBackground = "TutorialWindow/TouchBlockBackGround";
constexpr const char* kCover = "TutorialWindow/SuperBlock";
constexpr const char* kBlocker = "TutorialWindow/TransparentBlock";
constexpr const char* kFlash = "TutorialWindow/FlashBack";
constexpr const char* kTutorialPath = "/Account/Tutorial";
// Frames between two taps of the player: a step takes up the next one a frame after a tap.
constexpr int64_t kTapGap = 3;
// Frames the road keeps watching after the first answer, for a second one.
constexpr int64_t kSecondAnswerFrames = 120;

// ---- The completion value's calls ----

// The Account/Tutorial values the game server answered with a success status, in order, and
// whether each was sent while a scene change ran.
struct Answered {
  std::mutex lock;
  std::vector<int64_t> values;
  std::vector<bool> duringSceneChange;
};
Answered& AnsweredCalls() {
  static Answered answered;
  return answered;
}

// The value of the query field `name` of an address; none when absent or not a number.
std::optional<int64_t> QueryNumber(std::string_view url, std::string_view name) {
  const size_t query = url.find('?');
  if (query == std::string_view::npos) return std::nullopt;
  for (const std::string& pair : engine::split(url.substr(query + 1), '&')) {
    const size_t eq = pair.find('=');
    if (eq == std::string::npos || std::string_view(pair).substr(0, eq) != name) continue;
    return engine::parse_int64(std::string_view(pair).substr(eq + 1));
  }
  return std::nullopt;
}

// The network client's transport with its Account/Tutorial calls watched.
class WatchingTransport final : public http::Transport {
 public:
  explicit WatchingTransport(std::unique_ptr<http::Transport> inner) : inner_(std::move(inner)) {}

  void start(uint64_t id, const http::Request& request, http::TransportClock clock) override {
    if (http::url_path(request.url) == kTutorialPath) {
      if (std::optional<int64_t> value = QueryNumber(request.url, "tutorial"))
        watched_[id] = {*value, LoadTaskManager::IsLoading()};
    }
    inner_->start(id, request, clock);
  }
  void cancel(uint64_t id) override {
    watched_.erase(id);
    inner_->cancel(id);
  }
  void poll(http::TransportClock clock, http::TransportSink& sink) override {
    Sink watching(*this, sink);
    inner_->poll(clock, watching);
  }

 private:
  class Sink final : public http::TransportSink {
   public:
    Sink(WatchingTransport& owner, http::TransportSink& inner) : owner_(owner), inner_(inner) {}
    void progress(uint64_t id, int64_t received, int64_t expected) override {
      inner_.progress(id, received, expected);
    }
    void finished(uint64_t id, http::TransportError error, http::Response response) override {
      if (auto it = owner_.watched_.find(id); it != owner_.watched_.end()) {
        if (error == http::TransportError::None && response.status == 200) {
          Answered& answered = AnsweredCalls();
          std::lock_guard<std::mutex> hold(answered.lock);
          answered.values.push_back(it->second.value);
          answered.duringSceneChange.push_back(it->second.duringSceneChange);
        }
        owner_.watched_.erase(it);
      }
      inner_.finished(id, error, std::move(response));
    }

   private:
    WatchingTransport& owner_;
    http::TransportSink& inner_;
  };

  struct Watched {
    int64_t value = 0;
    bool duringSceneChange = false;
  };
  std::unique_ptr<http::Transport> inner_;
  std::map<uint64_t, Watched> watched_;
};

std::vector<int64_t> AnsweredValues() {
  Answered& answered = AnsweredCalls();
  std::lock_guard<std::mutex> hold(answered.lock);
  return answered.values;
}

bool AllDuringSceneChange() {
  Answered& answered = AnsweredCalls();
  std::lock_guard<std::mutex> hold(answered.lock);
  for (bool during : answered.duringSceneChange)
    if (!during) return false;
  return true;
}

// ---- What the screen shows ----

TutorialWindow* ShownWindow() {
  engine::SceneObject* root = driver::find(kWindow);
  return root != nullptr && root->active_in_hierarchy() ? root->get_component<TutorialWindow>()
                                                        : nullptr;
}

bool ResultPopupShown() {
  const engine::SceneObject* front = driver::find("Front");
  if (front == nullptr) return false;
  for (const engine::SceneObject* w : front->children()) {
    if (w != nullptr && w->active_in_hierarchy() && w->name().rfind("ResultPopup", 0) == 0)
      return true;
  }
  return false;
}

// The player: taps the highlighted copy, else the dimmed background a step shows for a touch,
// once the cover and the blocker are gone; one tap every few frames.
struct Player {
  int64_t lastTap = -kTapGap;

  void Answer(int64_t frame) {
    if (frame - lastTap < kTapGap) return;
    TutorialWindow* window = ShownWindow();
    if (window == nullptr || driver::visible(kCover) || driver::visible(kBlocker)) return;
    engine::SceneObject* copy = window->m_copyObject.get();
    const bool tapped = copy != nullptr && driver::visible(copy)
                            ? driver::click(copy)
                            : driver::visible(kBackground) && driver::click(kBackground);
    if (tapped) lastTap = frame;
  }
};

}  // namespace

void WatchTutorialCalls() {
  NetworkManager::TransportFactory = [] {
    return std::make_unique<WatchingTransport>(std::make_unique<http::CurlTransport>());
  };
}

void ForgetTutorialCalls() {
  Answered& answered = AnsweredCalls();
  std::lock_guard<std::mutex> hold(answered.lock);
  answered.values.clear();
  answered.duringSceneChange.clear();
}

Result Run(engine::World& world, const Options& options,
           std::function<void(const StepTime&)> onStep,
           std::function<void(const StepTime&)> onProgress) {
  Road road(world, options, std::move(onStep));
  Result& r = road.result;
  auto finish = [&] {
    r.sent = AnsweredValues();
    r.sentDuringSceneChange = !r.sent.empty() && AllDuringSceneChange();
    r.frames = road.Frames();
    r.ms = road.Now();
    if (!r.ok()) {
      r.shown = RoadFrames::ShownWindows();
      // The tutorial shown, at the step it waits in.
      if (TutorialWindow* window = ShownWindow()) {
        r.shown += "; tutorial " + std::to_string(window->GetTutorialIndex()) + " at step " +
                   std::to_string(window->m_tutorialTaskStep);
      }
    }
    return r;
  };
  // A step reached; true when the road is to end there.
  auto step = [&](std::string name, std::string detail = {}) {
    const bool stop = name == options.stopAt;
    road.Step(std::move(name), std::move(detail));
    return stop;
  };
  CampaignRun::RegisterBattleSamples();
  Player player;
  int32_t framing = -1;  // the index of the tutorial window shown last
  road.eachFrame = [&] {
    if (TutorialWindow* window = ShownWindow()) {
      framing = window->GetTutorialIndex();
      if (framing >= 0 && framing < 64) r.expectedBits |= int64_t{1} << framing;
    }
    r.resultPopup = r.resultPopup || ResultPopupShown();
    player.Answer(road.Frames());
  };

  for (int32_t n = 1;; ++n) {
    RoadFrames::BattleSteps steps;
    if (!road.Until([] {
          const InGameController* c = Controller();
          return driver::visible(kHud) && c != nullptr &&
                 c->CurGameState == Battle::InGameStateType::PLAY &&
                 !BattleStageManager::IsQuitting() && BattleStageManager::Instance()->IsTutorial();
        }))
      return finish();
    // The first battle may have spawned before the road began: its steps count from here.
    if (steps.stepped == nullptr) steps.OnSpawn();
    r.battles.emplace_back();
    OpeningBattle& battle = r.battles.back();
    const TableData::TableData_Stagebattle* row = BattleStageManager::Instance()->CurrentStageData;
    battle.battleId = row != nullptr ? row->Index : 0;
    battle.tutorialIndex = framing;
    if (step("opening battle " + std::to_string(n), "battle " + std::to_string(battle.battleId)))
      return finish();

    // The final battle's flash starts while its battle is still over, before the change to
    // the lobby ends it.
    bool gameOver = false;
    bool flashed = false;
    CampaignRun::ProgressTeller progress(onProgress);
    if (!road.Until([&] {
          progress.Frame(road.Frames(), road.Now());
          flashed = flashed || driver::visible(kFlash);
          const InGameController* c = Controller();
          if (c == nullptr) return false;
          gameOver = gameOver || c->CurGameState == Battle::InGameStateType::GAMEOVER;
          return gameOver && c->CurGameState == Battle::InGameStateType::NONE;
        }))
      return finish();
    battle.win = Controller()->IsBattleWin();
    battle.steps = steps.steps;
    battle.digest = steps.digest;
    steps.Stop();
    if (step("battle end " + std::to_string(n),
             std::string(battle.win ? "win" : "loss") + ", " + std::to_string(battle.steps) +
                 " steps, digest " + RoadFrames::Hex(battle.digest)))
      return finish();

    // Another opening battle comes after the fade; the final one ends in the flash.
    bool fade = false;
    if (!road.Until([&] {
          fade = driver::visible(kFadeOut);
          return fade || flashed || driver::visible(kFlash);
        }))
      return finish();
    if (!fade) break;
    if (step("fade")) return finish();
  }
  if (step("final flash")) return finish();

  if (!road.Until([] {
        return LoadTaskManager::IsLoading() ||
               GameSceneManager::GetSceneName() == DefineScene::MAIN_SCENE;
      }))
    return finish();
  r.mainScene = true;
  if (step("main scene")) return finish();
  if (!road.Until([] { return driver::visible(kLobby) && RoadFrames::Idle(); })) return finish();
  r.lobby = true;
  if (step("lobby")) return finish();

  // The completion value's answer, and no second one after it.
  const int64_t shown = road.Frames();
  road.Until(
      [&] { return !AnsweredValues().empty() || road.Frames() - shown > options.answerFrames; });
  const int64_t first = road.Frames();
  road.Until([&] { return road.Frames() - first > kSecondAnswerFrames; });
  const std::vector<int64_t> sent = AnsweredValues();
  std::string values;
  for (int64_t v : sent) values += (values.empty() ? "" : ", ") + std::to_string(v);
  step("tutorial sent", values.empty() ? std::string("none") : values);
  return finish();
}

}  // namespace OpeningRun
