/*
 * Boots the client from the logo scene and ticks the world until the result is good or a limit
 * ends the run, tapping the start-up popups on the way. Prepare comes first: it sets the modes and
 * server address, installs the services, table source and publisher, and registers the scenes that
 * Run then loads from. Progress reaches Run through a static reporter on the logo scene's
 * initializer, while the popups are read and tapped through the UI driver after each tick. Modes,
 * publisher and reporter are process-wide, so two runs can't overlap.
 */
#include "boot/startup/StartupRun.h"

#include <memory>

#include "boot/ClientServices.h"
#include "boot/Scenes.h"
#include "boot/startup/DravStartupPublisher.h"
#include "boot/startup/LogoScene.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "core/Localize.h"
#include "engine/ui/driver.h"
#include "model/DefineScene.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "tables/CSVTableReader.h"
#include "tables/ResourceTableSource.h"

namespace StartupRun {

namespace {

namespace driver = engine::ui::driver;

constexpr const char* kBox = "Front/ConfirmPopup";
constexpr const char* kTopBox = "MostFront/ConfirmPopup";
constexpr const char* kTerms = "Front/TermsPopup";

// The message boxes the road answers, by their title's key.
bool Answered(const std::string& title) {
  return title == "msgbox_gamedownload_3g_title" || title == "ui_title_resource_check";
}

// A message box shown that the road does not answer (on the front layer, or the top one where
// a failed call's box goes), by its path, or nothing.
std::string UnansweredBox() {
  // The front layer is looked at first, so its box is the one named when both layers show an
  // unanswered one.
  for (const char* box : {kBox, kTopBox}) {
    if (driver::visible(box) && !Answered(driver::text_of(std::string(box) + "/Frame/Title")))
      return box;
  }
  return std::string();
}

// The restart box of a call the game server did not answer (nothing listening, a transfer cut
// off), in the built-in texts' words or as its key.
bool NoAnswerBoxShown() {
  constexpr const char* kNoAnswer = "ui_localize_common_http_error";
  for (const char* box : {kBox, kTopBox}) {
    if (!driver::visible(box)) continue;
    const std::string message = driver::text_of(std::string(box) + "/Frame/Message");
    if (message == kNoAnswer || message == Localize::TextOrKey(kNoAnswer)) return true;
  }
  return false;
}

}  // namespace

// Handles at most one popup a call and returns a label for it, or an empty string when nothing was
// tapped. A confirm box with another title is left alone and does not keep the terms from being
// answered.
std::string AnswerQuestions() {
  if (driver::visible(kBox)) {
    const std::string title = driver::text_of(std::string(kBox) + "/Frame/Title");
    if (Answered(title)) {
      driver::click(std::string(kBox) + "/Frame/Confirm");
      return title == "msgbox_gamedownload_3g_title" ? "size notice" : "resource check";
    }
  }
  if (driver::visible(kTerms)) {
    driver::click(std::string(kTerms) + "/Frame/All");
    driver::click(std::string(kTerms) + "/Frame/Confirm");
    return "terms";
  }
  return std::string();
}

void Prepare(engine::World& world, const Options& options) {
  DefineManager::ServerMode = DefineManager::SERVER_MODE::OPEN_SELECT_POPUP;
  DefineManager::AssetMode = DefineManager::ASSET_MODE::ASSET_CDN;
  DefineManager::CsvMode = DefineManager::CSV_MODE::CSV_SERVER;
  DefineManager::SdkMode = DefineManager::SDK_MODE::LOGIN_FIREBASE;
  GameServer::curSetBaseAddress = options.server;
  ClientServices::Install();
  // Built-in texts from the resources folder, balance tables from the downloaded archive.
  auto tables = std::make_shared<TableData::ResourceTableSource>();
  // Reads the mode set above, so this must stay after that assignment; with CSV_SERVER it gives
  // false.
  tables->builtin = DefineManager::CsvMode == DefineManager::CSV_MODE::CSV_BUILTIN;
  TableData::CSVTableReader::SetSource(tables);
  StartupPublisher::Install(std::make_shared<DravStartupPublisher>());
  // The step is static: without clearing it, a run that reaches no step would report the previous
  // run's last one.
  LogoSceneInitializer::LastStep.clear();
  Scenes::Register(world.scene_registry());
  Scenes::RegisterLobby(world.scene_registry());
}

Result Run(engine::World& world, const Options& options,
           std::function<void(const StepTime&)> onStep) {
  Result result;
  const double start = world.time().realtime_since_startup_d();
  const int64_t firstFrame = world.time().frame_count();
  auto now = [&] { return (world.time().realtime_since_startup_d() - start) * 1000.0; };
  // Set before the scene loads so that early steps are caught. It captures locals by reference,
  // hence the reset after the loop.
  LogoSceneInitializer::StepReporter = [&](std::string_view step) {
    StepTime t{std::string(step), world.time().frame_count() - firstFrame, now()};
    result.steps.push_back(t);
    if (onStep) onStep(t);
    if (step == "lobby") result.lobby = true;
    if (step == "opening battle") result.openingBattle = true;
  };
  world.load_scene(DefineScene::LOGO_SCENE);
  while (!result.ok() && world.time().frame_count() - firstFrame < options.maxFrames &&
         now() < options.maxSeconds * 1000.0 && !world.application().quit_requested()) {
    world.tick();
    // One entry per frame with a tap, so a popup that stays visible for two frames is listed
    // twice.
    if (std::string answered = AnswerQuestions(); !answered.empty()) {
      result.answered.push_back(answered);
    }
    if (options.eachFrame) options.eachFrame();
    if (options.stopAtNoAnswer && NoAnswerBoxShown()) break;
  }
  LogoSceneInitializer::StepReporter = nullptr;
  if (!result.ok()) {
    if (const std::string box = UnansweredBox(); !box.empty())
      result.openBox =
          driver::text_of(box + "/Frame/Title") + ": " + driver::text_of(box + "/Frame/Message");
  }
  result.lastStep = LogoSceneInitializer::LastStep;
  result.frames = world.time().frame_count() - firstFrame;
  result.ms = now();
  return result;
}

}  // namespace StartupRun
