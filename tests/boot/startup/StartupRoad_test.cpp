// The whole start-up road against the loopback game server, as the main job runs it, on the
// sample's art packed by the packing tool: a first start (the bundle not shipped is downloaded, the
// size notice and the terms are answered), a second start on the same data folder (neither), the
// title's three sounds heard from the built-in resources, the screen overlays of the start-up and
// lobby scenes, a new player, who is sent from the post-login load through Account/First and
// Account/New into the opening battle, and a paid purchase that the game server has not answered
// for, granted once after the next start.
#include "support/StartupRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "boot/loading/LoadTaskManager.h"
#include "boot/startup/LobbyManagers.h"
#include "boot/startup/LogoScene.h"
#include "boot/startup/StartupRun.h"
#include "content/housing/HousingManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "content/shop/CashShopPurchase.h"
#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "engine/io/fs.h"
#include "engine/media/audio.h"
#include "engine/media/particles.h"
#include "engine/services/local_services.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/define/Versions.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/protocol/AccountRecords.h"
#include "screens/lobby/LobbyDecorations.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"
#include "support/net/LoopbackStartupData.h"
#include "tables/CSVBank.h"
#include "tables/registry/Config.h"
#include "tables/registry/ConfigFields.h"
#include "tools/Packing.h"
#include "ui/widgets/ScreenOverlays.h"
#include "ui/windows/GuiManager.h"

namespace {

// The tutorial windows the client opens; the opening battle is the first-time tutorial's.
class OpeningTutorialUi final : public TutorialUi {
 public:
  engine::SceneObject* CreateWindow(engine::SceneObject& parent, const std::string& name) override {
    return engine::create_object(name, &parent);
  }
  void BeginWindow(engine::SceneObject&, const std::shared_ptr<TutorialData>& tutorial) override {
    begun.push_back(tutorial->tutorialStartType);
  }
  engine::SceneObject* CreateDialog(bool) override { return nullptr; }
  engine::SceneObject* CreateFadeOut(float) override { return nullptr; }
  void ToggleAutoBattle() override {}
  void ShowUnlockMessage(std::deque<std::string>, const std::string&, float) override {}
  std::vector<TutorialStartType> begun;
};

// Adds a first-time tutorial without conditions to the started tutorial manager's list (the
// generated tables hold none), once.
void AddOpeningTutorial() {
  TutorialManager* tutorials = TutorialManager::ExistingInstance();
  if (!tutorials || !tutorials->m_tutorialDataList) return;
  for (const auto& t : *tutorials->m_tutorialDataList) {
    if (t->tutorialStartType == TutorialStartType::JoinFirstTime) return;
  }
  auto opening = std::make_shared<TutorialData>();
  opening->tutorialStartType = TutorialStartType::JoinFirstTime;
  opening->tutorialType = TutorialType::OpeningBattle;
  tutorials->m_tutorialDataList->push_back(std::move(opening));
}

// The game server's side of CashShop/Purchase: it grants a store token once and answers a token it
// granted before with ALREADY_USED; while `failing`, it answers with an HTTP error before granting,
// or, when `losesAnswer`, grants and drops the connection (the answer never reaches the client).
class PurchaseServer {
 public:
  struct State {
    std::mutex mutex;
    std::map<std::string, int> grants;  // token: times granted
    bool failing = false;
    bool losesAnswer = false;
  };
  explicit PurchaseServer(gametest::LoopbackGameServer& game) : game_(game) {}

  // Routes the call; after the start-up data is served (that resets every call).
  void Serve() {
    const std::string granted =
        game_.default_body(gametest::Area::CashShop, gametest::Action::Purchase);
    game_.http().route(
        "POST", "/CashShop/Purchase",
        engine::testing::LoopbackServer::Responder(
            [state = state_, granted](const engine::testing::LoopbackServer::Received& got) {
              std::string token;
              for (const auto& [name, value] : gametest::LoopbackGameServer::ParseForm(got.body))
                if (name == "purchasetoken") token = value;
              std::lock_guard<std::mutex> lock(state->mutex);
              const bool grantedBefore = state->grants[token] > 0;
              if (state->failing && !state->losesAnswer) return gametest::Reply(503, "busy");
              if (!grantedBefore) ++state->grants[token];
              if (state->failing) return gametest::Reply::dropped();
              if (grantedBefore) {
                return gametest::Reply(200, "{\"result\":" +
                                                std::to_string(engine::to_underlying(
                                                    ZKShare::Define::ErrorCode::ALREADY_USED)) +
                                                "}");
              }
              return gametest::Reply(200, granted);
            }));
  }
  void Fail(bool failing, bool losesAnswer = false) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->failing = failing;
    state_->losesAnswer = losesAnswer;
  }
  std::map<std::string, int> Grants() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->grants;
  }

 private:
  gametest::LoopbackGameServer& game_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Runs frames of the finished road's world (1 ms apart, for the loopback servers' threads) until
// `done` holds or `seconds` of wall time have passed; answers whether it holds.
bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
  engine::World* world = engine::World::current();
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(seconds));
  while (!done() && world && std::chrono::steady_clock::now() < end) {
    world->tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

class StartupRoadTest : public ::testing::Test {
 protected:
  // First, so that it goes last: the process as this test found it, put back after it.
  testsupport::ProcessState process_;

  void SetUp() override {
    TutorialManager::SetUi(tutorialUi_);
    temp_.emplace();
    // The sample's art as the main job packs it: the built-in resources and shipped bundles
    // into the client's folders, every bundle for the bundle server.
    const std::filesystem::path server = temp_->paths().data.parent_path() / "bundle-server";
    auto packed = Packing::PackSample(ZK_SAMPLE_DIR,
                                      {temp_->paths().resources, server, temp_->paths().shipped});
    ASSERT_TRUE(packed.ok()) << packed.error().message;
    for (const Packing::PackedBundle& b : packed->bundles) {
      if (!b.shipped) unshipped_.push_back(b.name);
    }
    auto made = gametest::MakeStartupData(2);
    ASSERT_TRUE(made.ok()) << made.error().message;
    data_ = std::move(made).value();
    ASSERT_TRUE(gametest::LoadPackedBundles(data_, server).ok());
    ASSERT_TRUE(http_.start(0));
    engine::log::set_echo(false);
  }
  void TearDown() override {
    TutorialManager::SetUi(nullptr);
    // The notice bar's queues outlive the world: a notice a road leaves queued would scroll
    // over the next test's scene.
    WorldNoticeWindow::ClearNotice();
    engine::log::set_echo(true);
    http_.stop();
    CSVBank::Map.clear();
    temp_.reset();
  }

  // What a start does beside the road: scripted replies after the sample's, the player's acts
  // after each frame, the stand-ins' answers.
  struct Setup {
    std::function<void()> serve;
    std::function<void()> eachFrame;
    std::function<void(engine::services::LocalServices&)> services;
    // Reads the finished world before its release.
    std::function<void()> done;
  };

  // One start of the client on the current data folder, in a fresh world.
  StartupRun::Result Start(int* lobbyMenu = nullptr, const Setup& setup = {}) {
    gametest::ServeStartupData(game_, data_, http_.url(""));
    if (setup.serve) setup.serve();
    StartupRun::Options options;
    options.server = http_.url("");
    options.maxSeconds = 20.0;
    // Start-up installs the screens' tutorial window interface: the road watches through its own
    // recording one, put back after every frame.
    options.eachFrame = [this, eachFrame = setup.eachFrame] {
      TutorialManager::SetUi(tutorialUi_);
      if (eachFrame) eachFrame();
    };
    return testsupport::StartOnce(
        options,
        [&] {
          if (lobbyMenu && !GuiManager::IsQuitting()) {
            if (auto* w = GuiManager::Instance()->Find<MainUserWindow>();
                w && w->GetCurrentMenuType() != MainMenuType::None) {
              *lobbyMenu = static_cast<int>(w->GetCurrentMenuType());
            }
          }
          openingBattles_ =
              static_cast<int>(std::count(tutorialUi_->begun.begin(), tutorialUi_->begun.end(),
                                          TutorialStartType::JoinFirstTime));
          if (engine::World* w = engine::World::current()) {
            openedUrls_ = w->application().opened_urls();
            quit_ = w->application().quit_requested();
          }
          if (setup.done) setup.done();
        },
        setup.services);
  }
  int Requests(const std::string& path) const {
    int n = 0;
    for (const auto& got : game_.requests()) n += got.path == path;
    return n;
  }
  // The title's provider buttons, while the first scene is up.
  static LoginPlatformView* Buttons() {
    return engine::find_object_of_type<LoginPlatformView>(true);
  }
  static bool ButtonsShown() {
    LoginPlatformView* v = Buttons();
    return v && v->object().active_in_hierarchy();
  }
  static std::vector<std::string> Steps(const StartupRun::Result& r) {
    std::vector<std::string> s;
    for (const auto& t : r.steps) s.push_back(t.step);
    return s;
  }
  std::vector<std::string> AccountCalls() const {
    std::vector<std::string> calls;
    for (const auto& got : game_.requests()) {
      // The login and the two first-data calls, in the order sent (the account state sends
      // others of its own after the first data).
      if (got.path == "/Account/Login" || got.path == "/Account/First" ||
          got.path == "/Account/New") {
        calls.push_back(got.path);
      }
    }
    return calls;
  }
  int BundleGets(const std::string& name) const {
    int n = 0;
    for (const auto& got : http_.received()) n += got.path == "/bundles/" + name;
    return n;
  }

  std::optional<testsupport::TempPaths> temp_;
  std::vector<std::string> unshipped_;  // the bundles the client does not ship
  gametest::StartupData data_;
  engine::testing::LoopbackServer http_;
  gametest::LoopbackGameServer game_{http_};
  std::shared_ptr<OpeningTutorialUi> tutorialUi_ = std::make_shared<OpeningTutorialUi>();
  int openingBattles_ = 0;
  std::vector<std::string> openedUrls_;
  bool quit_ = false;
};

TEST_F(StartupRoadTest, FirstStartDownloadsAndAsksThenTheSecondGoesStraightToTheLobby) {
  ASSERT_EQ(unshipped_.size(), 1u);
  const std::string unshipped = unshipped_.front();
  int menu = -1;
  StartupRun::Result first = Start(&menu);
  ASSERT_TRUE(first.lobby) << "stopped at " << first.lastStep << " " << first.openBox;
  EXPECT_EQ(Steps(first), (std::vector<std::string>{"logo", "sdk", "gate", "tables", "game data",
                                                    "title", "bundles", "login", "terms",
                                                    "first data", "main scene", "lobby"}));
  EXPECT_EQ(first.answered, (std::vector<std::string>{"size notice", "terms"}));
  EXPECT_EQ(menu, static_cast<int>(MainMenuType::CampainMainWindow));
  EXPECT_EQ(BundleGets(unshipped), 1);
  EXPECT_EQ(AccountCalls(),
            (std::vector<std::string>{"/Account/Login", "/Account/First", "/Account/New"}));
  auto cached = engine::fs::read_all(temp_->paths().data / "AssetBundle" / unshipped);
  ASSERT_TRUE(cached.ok());
  EXPECT_EQ(*cached,
            *engine::fs::read_all(temp_->paths().data.parent_path() / "bundle-server" / unshipped));

  StartupRun::Result second = Start();
  ASSERT_TRUE(second.lobby) << "stopped at " << second.lastStep << " " << second.openBox;
  EXPECT_TRUE(second.answered.empty());
  const std::vector<std::string> steps = Steps(second);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "terms"), 0);
  EXPECT_EQ(BundleGets(unshipped), 1);  // found in the cache
}

// A first start stores the guest id that the guest login sends: the device's identifier when
// the gate asks for no random id, else (and on a device without an identifier) a random one,
// never an empty one. The device's identifier is the analytics user id as well: no line of the
// debug log or of the services' log holds the guest id.
TEST_F(StartupRoadTest, TheFirstGuestLoginSendsTheStoredGuestIdNeverAnEmptyOne) {
  struct Case {
    const char* what;
    bool randomguestid;  // the gate reply's
    const char* device;  // the device's identifier
    bool deviceId;       // the guest id is the device's identifier, else a random one
  };
  const Case cases[] = {
      {"the device's identifier", false, "device-Rk27qp", true},
      {"a device without an identifier gets a random id", false, "", false},
      {"the gate asks for a random id", true, "device-Rk27qp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataStorage::PrefsManager::Init();
    DataStorage::Option_Game::SaveUserGuestID(engine::Secret());
    DataStorage::PrefsManager::Save();
    const size_t requestsBefore = game_.requests().size();
    std::vector<std::string> lines;
    std::mutex linesMutex;  // the loopback servers log from their threads
    const uint64_t listener =
        engine::log::add_listener([&](engine::log::Level, std::string_view line) {
          std::lock_guard<std::mutex> lock(linesMutex);
          lines.emplace_back(line);
        });
    Setup setup;
    setup.serve = [&] {
      gametest::Reply gate = gametest::GateInitReply(data_, http_.url(""));
      if (!c.randomguestid) {
        const std::string random = "\"randomguestid\":true";
        gate.body.replace(gate.body.find(random), random.size(), "\"randomguestid\":false");
      }
      game_.answer(gametest::Area::Gate, gametest::Action::Init, gate);
    };
    engine::services::LocalServices* services = nullptr;
    setup.services = [&](engine::services::LocalServices& s) {
      s.settings.device_id = c.device;
      services = &s;
    };
    setup.done = [&] {
      if (!services) return;
      std::lock_guard<std::mutex> lock(linesMutex);
      for (const std::string& line : services->log.texts()) lines.push_back(line);
    };
    StartupRun::Result r = Start(nullptr, setup);
    engine::log::remove_listener(listener);
    ASSERT_TRUE(r.lobby) << "stopped at " << r.lastStep << " " << r.openBox;
    DataStorage::PrefsManager::Init();
    const std::string guest = DataStorage::Option_Game::LoadUserGuestID().reveal();
    if (c.deviceId) {
      EXPECT_EQ(guest, c.device);
    } else {
      EXPECT_EQ(guest.size(), 64u);
      EXPECT_EQ(guest.find_first_not_of(DataStorage::Option_Game::GUEST_ID_CHARACTERS),
                std::string::npos);
    }
    std::vector<std::string> sent;
    const auto requests = game_.requests();
    for (size_t i = requestsBefore; i < requests.size(); ++i) {
      if (const auto* login = requests[i].as<ServerProtocol::ReqAccountLogin>()) {
        sent.push_back(login->guestid);
      }
    }
    EXPECT_EQ(sent, std::vector<std::string>{guest});
    EXPECT_FALSE(guest.empty());
    if (guest.empty()) continue;
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find(guest), std::string::npos) << line;
      if (*c.device) {
        EXPECT_EQ(line.find(c.device), std::string::npos) << line;
      }
    }
  }
}

TEST_F(StartupRoadTest, TheTitleIsHeardFromTheBuiltInSoundsWithoutLoading) {
  // The road runs on real time, faster than the title's effect comes (0.7 s after the music): the
  // login after the bundles is answered a second late, so that the title is still up, and frames
  // are slowed meanwhile (unpaced, a second of waiting would be more frames than the road allows).
  auto heard = [] { return engine::AudioLog::calls(engine::AudioAction::Play); };
  auto effectHeard = [&] {
    const std::vector<std::string> h = heard();
    return std::find(h.begin(), h.end(), "Effect_Title") != h.end();
  };
  Setup setup;
  setup.serve = [&] {
    game_.answer(gametest::Area::Account, gametest::Action::Login,
                 gametest::LoginReply(data_).after(1.0));
  };
  setup.eachFrame = [&] {
    if (!effectHeard()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  engine::AudioLog::clear();
  StartupRun::Result r = Start(nullptr, setup);
  ASSERT_TRUE(r.lobby) << "stopped at " << r.lastStep << " " << r.openBox;
  // The music at once, the voice of the title's skin when its animation completes, the effect.
  const std::vector<std::string> h = heard();
  ASSERT_GE(h.size(), 3u);
  EXPECT_EQ(h[0], "Title");
  EXPECT_TRUE(h[1] == "Voice_Title_default" || h[1] == "Voice_Title_night") << h[1];
  EXPECT_TRUE(effectHeard());
}

// Both scenes of the road hold the screen overlays over their windows: the start-up scene's letter
// box shows with the title and widens its bars outside the screen; in the lobby's scene an
// operator notice runs on the bar, a tap plays the touch effect where it went down, and the theme
// popup shows the configured theme's decorations.
TEST_F(StartupRoadTest, TheStartupAndLobbyScenesHoldTheScreenOverlays) {
  namespace drv = engine::ui::driver;
  std::string letterBoxShownAt;  // the step at which the start-up scene's letter box showed
  engine::ui::Rect leftBar;      // its left bar as last seen in the start-up scene
  Setup setup;
  setup.eachFrame = [&] {
    if (!engine::find_object_of_type<LogoSceneInitializer>(true)) return;
    engine::SceneObject* bar = drv::find("ScreenOverlay/LetterBox/Left");
    if (!bar || !drv::visible(bar)) return;
    if (letterBoxShownAt.empty()) letterBoxShownAt = LogoSceneInitializer::LastStep;
    leftBar = drv::world_rect(bar);
  };
  int overlayCanvases = 0;
  bool noticeShown = false;
  std::string noticeText;
  std::vector<engine::ui::Vec2> touches;
  bool effectPlaying = false;
  engine::ui::Vec2 effectAt;
  bool winterShown = false;
  std::string winterPicture, winterSkin;
  setup.done = [&] {
    engine::World* world = engine::World::current();
    ASSERT_NE(world, nullptr);
    for (engine::ui::Canvas* c : world->find_objects_of_type<engine::ui::Canvas>(true)) {
      overlayCanvases += c->object().name() == ScreenOverlays::kCanvasName;
    }
    WorldNoticeWindow::InitAdminNotice("maintenance");
    const engine::Connection touched =
        TouchEffectWindow::OnTouchWorldPositionEvent.add([&](engine::Vec3 p) {
          touches.push_back({p.x, p.y});
        });
    engine::ui::InputSim::tap({20, 20});
    for (int i = 0; i < 3; ++i) world->tick();
    TouchEffectWindow::OnTouchWorldPositionEvent.remove(touched);
    noticeShown = drv::visible("ScreenOverlay/WorldNotice/Bar");
    noticeText = drv::text_of("ScreenOverlay/WorldNotice/Bar/Mask/Text");
    if (auto* touch = engine::find_object_of_type<TouchEffectWindow>();
        touch && touch->m_cParticle) {
      ParticleBase* effect = touch->m_cParticle.get();
      effectPlaying = effect->object().active_in_hierarchy() && effect->MainParticle() &&
                      effect->MainParticle()->is_playing();
      effectAt = drv::world_rect(&effect->object()).center();
    }
    // The lobby starting its campaign menu again under a winter theme.
    const std::optional<std::string> configured = TableManager::Config::Find("Background.Theme");
    TableManager::mConfig1.insert_or_assign("background.theme", "winter");
    if (auto* lobby = GuiManager::Instance()->Find<MainUserWindow>()) {
      lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    }
    if (auto* theme = GuiManager::Instance()->Find<ThemePopup>();
        theme && theme->m_themeDatas.size() > 4) {
      engine::SceneObject* winter = theme->m_themeDatas[4].parent.get();
      winterShown = drv::visible(winter);
      auto* picture = winter->find("Picture")->get_component<engine::ui::Image>();
      winterPicture = picture->sprite ? picture->sprite->name : "";
      winterSkin = winter->find("Figure")->get_component<engine::anim::UiSkeleton>()->skin();
    }
    if (configured) {
      TableManager::mConfig1.insert_or_assign("background.theme", *configured);
    } else {
      TableManager::mConfig1.erase("background.theme");
    }
  };
  StartupRun::Result r = Start(nullptr, setup);
  ASSERT_TRUE(r.lobby) << "stopped at " << r.lastStep << " " << r.openBox;
  EXPECT_EQ(letterBoxShownAt, "title");
  EXPECT_EQ(leftBar, (engine::ui::Rect{-100, 0, 100, 1920}));
  EXPECT_EQ(overlayCanvases, 1);  // the lobby scene's; the start-up scene's went with it
  EXPECT_TRUE(noticeShown);
  EXPECT_EQ(noticeText, "maintenance");
  EXPECT_EQ(touches, (std::vector<engine::ui::Vec2>{{20, 20}}));
  EXPECT_TRUE(effectPlaying);
  EXPECT_EQ(effectAt, (engine::ui::Vec2{20, 20}));
  EXPECT_TRUE(winterShown);
  EXPECT_EQ(winterPicture, "Lobby_Theme_winter");
  EXPECT_EQ(winterSkin, "winter");
}

TEST_F(StartupRoadTest, ANewPlayerGoesFromThePostLoginLoadIntoTheOpeningBattle) {
  data_.tutorial = 0;
  Setup setup;
  setup.eachFrame = [] { AddOpeningTutorial(); };
  StartupRun::Result r = Start(nullptr, setup);
  ASSERT_TRUE(r.openingBattle) << "stopped at " << r.lastStep << " " << r.openBox;
  EXPECT_FALSE(r.lobby);
  const std::vector<std::string> steps = Steps(r);
  EXPECT_EQ(std::vector<std::string>(steps.end() - 3, steps.end()),
            (std::vector<std::string>{"first data", "new player", "opening battle"}));
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "main scene"), 0);
  EXPECT_EQ(AccountCalls(),
            (std::vector<std::string>{"/Account/Login", "/Account/First", "/Account/New"}));
  EXPECT_EQ(openingBattles_, 1);
}

TEST_F(StartupRoadTest, AProtocolMismatchAfterTheHighClientVersionResendOpensTheStoreAndQuits) {
  data_.protocolVersion = ZKShare::Define::Ver::PROTOCOL_VERSION - 1;
  std::string message;
  Setup setup;
  setup.serve = [&] {
    // The first check is answered "client version too high": the client asks again at once.
    game_.answer_in_turn(
        gametest::Area::Gate, gametest::Action::Init,
        {gametest::Reply(200, "{\"result\":246}"), gametest::GateInitReply(data_, http_.url(""))});
  };
  setup.eachFrame = [&] {
    const std::string box = "Front/ConfirmPopup/Frame/";
    if (message.empty() && engine::ui::driver::visible("Front/ConfirmPopup")) {
      message = engine::ui::driver::text_of(box + "Title") + ": " +
                engine::ui::driver::text_of(box + "Message");
      engine::ui::driver::click(box + "Confirm");
    }
  };
  StartupRun::Result r = Start(nullptr, setup);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.lastStep, "gate");
  EXPECT_EQ(Requests("/Gate/Init"), 2);
  EXPECT_EQ(message, "Error: Server protocol " + std::to_string(data_.protocolVersion) +
                         " / client " + std::to_string(ZKShare::Define::Ver::PROTOCOL_VERSION));
  EXPECT_EQ(openedUrls_, std::vector<std::string>{http_.url("/market")});
  EXPECT_TRUE(quit_);
  EXPECT_EQ(Requests("/Account/Login"), 0);  // start-up does not go on
}

// A gate call refused with a code that the error filter would only toast ends in the restart box
// of a failed call, as a transport failure does, and the road starts again from the logo, where
// the next answer takes it past the gate: the version check, and in the live mode the Gate/Zone
// call. A code with a box of its own (the maintenance quit box) gets no second one.
TEST_F(StartupRoadTest, ARefusedGateCallEndsInTheRestartBoxAndTheRoadStartsAgain) {
  using gametest::Action;
  struct Case {
    const char* what;
    Action action;
    bool live;
    int32_t code;
    std::string box;  // the title and text of the one box answered
    bool restarts;
  };
  // The restart box of a call without an answer, its title localized by the built-in texts.
  const std::string restartBox = "Error: ui_localize_common_http_error";
  const Case cases[] = {
      {"a refused version check", Action::Init, false, 1, restartBox, true},
      {"a refusal without a name", Action::Init, false, 9999, restartBox, true},
      {"a version check under maintenance", Action::Init, false,
       engine::to_underlying(ZKShare::Define::ErrorCode::MAINTENANCE),
       "ui_login_inspection: ui_login_inspection_desc", false},
      {"a refused zone in the live mode", Action::Zone, true, 22, restartBox, true},
  };
  const std::string self = http_.url("");
  const std::string savedInitial = GameServer::initialLiveAddress;
  const std::string savedLive = GameServer::curLiveAddress;
  const std::string savedAsia2 = GameServer::regionDics[ServerRegion::ASIA2];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = c.action == Action::Init ? "/Gate/Init" : "/Gate/Zone";
    const int before = Requests(path);
    GameServer::initialLiveAddress = GameServer::curLiveAddress = self;
    GameServer::regionDics[ServerRegion::ASIA2] = self;
    std::vector<std::string> boxes;
    bool passedAfterRestart = false;
    Setup setup;
    setup.serve = [&] {
      const gametest::Reply refused(200, "{\"result\":" + std::to_string(c.code) + "}");
      const gametest::Reply answered =
          c.action == Action::Init ? gametest::GateInitReply(data_, self)
                                   : gametest::Reply(200, "{\"result\":0,\"zone\":\"ASIA2\"}");
      game_.answer_in_turn(gametest::Area::Gate, c.action, {refused, answered});
    };
    setup.eachFrame = [&] {
      namespace driver = engine::ui::driver;
      // The road's start-up sets the developer mode; the live mode comes before the gate.
      if (c.live) DefineManager::ServerMode = DefineManager::SERVER_MODE::USE_URL_LIVE;
      for (const std::string box : {"Front/ConfirmPopup", "MostFront/ConfirmPopup"}) {
        if (!driver::visible(box)) continue;
        boxes.push_back(driver::text_of(box + "/Frame/Title") + ": " +
                        driver::text_of(box + "/Frame/Message"));
        driver::click(box + "/Frame/Confirm");
      }
      // Past the gate after the box: the road has started again and the check passed.
      if (!boxes.empty() && LogoSceneInitializer::LastStep == "tables") {
        passedAfterRestart = true;
        engine::World::current()->application().quit();
      }
    };
    StartupRun::Result r = Start(nullptr, setup);
    EXPECT_EQ(boxes, std::vector<std::string>{c.box});
    EXPECT_EQ(passedAfterRestart, c.restarts) << "stopped at " << r.lastStep << " " << r.openBox;
    const std::vector<std::string> steps = Steps(r);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "logo"), c.restarts ? 2 : 1);
    EXPECT_EQ(Requests(path) - before, c.restarts ? 2 : 1);
    EXPECT_TRUE(quit_);  // by the quit box, or by the test once the gate was passed
  }
  GameServer::initialLiveAddress = savedInitial;
  GameServer::curLiveAddress = savedLive;
  GameServer::regionDics[ServerRegion::ASIA2] = savedAsia2;
}

// Nothing listens at the address: the gate's call fails at once and its restart box waits for a
// player. The main job's road (stopAtNoAnswer) ends there at once, and the transport's line in the
// log says why in the system's words, naming the call and not the host.
TEST_F(StartupRoadTest, AServerThatIsNotThereEndsTheRoadAtTheRestartBoxWithTheReason) {
  engine::testing::ClosedPort closed;
  ASSERT_NE(closed.port(), 0);
  engine::log::clear_recent();
  StartupRun::Options options;
  options.server = closed.url("");
  options.maxSeconds = 20.0;
  options.stopAtNoAnswer = true;
  const StartupRun::Result r = testsupport::StartOnce(options);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.openBox, "Error: ui_localize_common_http_error");
  // Seconds at most, where the road would otherwise wait out its limit at the box.
  EXPECT_LT(r.ms, 10000.0);
  EXPECT_TRUE(engine::log::recent_contains("http GET /Gate/Init failed: Connection refused"));
}

// A returning player's post-login batch: the login task runs whole before the account load
// sends Account/First, and the loading bar hears no progress from either task until the batch
// ends with 1.
TEST_F(StartupRoadTest, TheAccountLoadStartsOnlyAfterTheWholePostLoginTaskAndTheBarStaysAtZero) {
  int64_t frame = 0;
  int64_t managersFrame = -1;  // the login task's managers started: its last step comes next
  int64_t firstFrame = -1;     // the server has read Account/First
  int64_t endFrame = -1;       // the batch's progress 1
  bool inBatch = false;
  std::vector<std::string> descriptions;  // of the batch, in order
  std::vector<float> progress;            // heard during the batch
  LoadTaskManager* watched = nullptr;
  Setup setup;
  setup.eachFrame = [&] {
    ++frame;
    if (LoadTaskManager::IsLoading() && !LoadTaskManager::IsQuitting()) {
      LoadTaskManager* manager = LoadTaskManager::Instance();
      if (manager != watched) {
        watched = manager;
        manager->notifyDescription.add([&](const std::string& text) {
          if (text == "Loading Localize Resource..") inBatch = endFrame < 0;
          if (inBatch && !text.empty()) descriptions.push_back(text);
        });
        manager->notifyProgress.add([&](float value) {
          if (!inBatch) return;
          progress.push_back(value);
          if (value >= 1.0f) {
            inBatch = false;
            endFrame = frame + 1;  // heard inside the frame that eachFrame counts next
          }
        });
      }
    }
    const HousingManager* last = HousingManager::ExistingInstance();
    if (managersFrame < 0 && last && last->IsInitialized()) managersFrame = frame;
    if (firstFrame < 0 && Requests("/Account/First") > 0) firstFrame = frame;
  };
  StartupRun::Result r = Start(nullptr, setup);
  ASSERT_TRUE(r.lobby) << "stopped at " << r.lastStep << " " << r.openBox;
  ASSERT_GE(managersFrame, 0);
  ASSERT_GE(firstFrame, 0);
  // The login task is done a frame after its managers started, and the batch takes its next
  // task a frame after that.
  EXPECT_GE(firstFrame, managersFrame + 2);
  EXPECT_EQ(descriptions, (std::vector<std::string>{"Loading Localize Resource..",
                                                    "Checking resource integrity.."}));
  EXPECT_EQ(progress, std::vector<float>{1.0f});
  EXPECT_GT(endFrame, firstFrame);
  EXPECT_EQ(AccountCalls(),
            (std::vector<std::string>{"/Account/Login", "/Account/First", "/Account/New"}));
}

// A text request that fails (a reply without archive) shows the quit box; the login task waits
// behind it, so the account load never starts, and the box's button quits.
TEST_F(StartupRoadTest, AFailedTextRequestShowsTheQuitBoxAndThePostLoginLoadWaits) {
  Setup setup;
  setup.serve = [&] {
    game_.answer(gametest::Area::Balance, gametest::Action::Localize, gametest::Reply(200, ""));
  };
  std::string message;
  int boxFrames = 0;
  setup.eachFrame = [&] {
    const std::string box = "Front/ConfirmPopup/Frame/";
    if (!engine::ui::driver::visible("Front/ConfirmPopup") ||
        engine::ui::driver::text_of(box + "Title") != "Error") {
      return;
    }
    message = engine::ui::driver::text_of(box + "Title") + ": " +
              engine::ui::driver::text_of(box + "Message");
    if (++boxFrames == 60) engine::ui::driver::click(box + "Confirm");
  };
  StartupRun::Result r = Start(nullptr, setup);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(message, "Error: Failed Localize Loaded initialize");
  EXPECT_GE(boxFrames, 60);  // shown and waited on until the button
  EXPECT_EQ(Requests("/Balance/Localize"), 1);
  EXPECT_EQ(Requests("/Account/First"), 0);
  EXPECT_TRUE(quit_);
}

// After a logout the stored provider is None: no login starts by itself, the buttons come up
// once the boot load has finished, and a tap logs in. A failed login brings them back (after its
// box). The title shows the device's version.
TEST_F(StartupRoadTest, TheButtonsWaitForATapAfterALogoutAndComeBackAfterAFailedLogin) {
  struct Case {
    const char* what;
    bool loggedOut;        // the stored provider is None
    bool firstLoginFails;  // the game server refuses the first login
    int loginsBeforeTap;
  };
  const Case cases[] = {
      {"logged out", true, false, 0},
      {"failed automatic login", false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataStorage::PrefsManager::Init();
    DataStorage::Option_Game::SaveLoginPlatform(c.loggedOut
                                                    ? DRAVSDK::DefineDravSDK::DravLoginType::None
                                                    : DRAVSDK::DefineDravSDK::DravLoginType::Guest);
    DataStorage::PrefsManager::Save();
    const int loginsBefore = Requests("/Account/Login");
    int shown = 0, loginsBeforeTap = -1;
    bool wasShown = false, failBoxAnswered = false;
    std::string version;
    Setup setup;
    setup.serve = [&] {
      if (!c.firstLoginFails) return;
      game_.answer_in_turn(gametest::Area::Account, gametest::Action::Login,
                           {gametest::Reply(200, "{\"result\":1}"), gametest::LoginReply(data_)});
    };
    setup.services = [](engine::services::LocalServices& s) {
      s.settings.application_version = "2.5.1";
    };
    setup.eachFrame = [&] {
      namespace driver = engine::ui::driver;
      if (driver::visible("Front/ConfirmPopup") &&
          driver::text_of("Front/ConfirmPopup/Frame/Title") == "login_fail") {
        failBoxAnswered = true;
        driver::click("Front/ConfirmPopup/Frame/Confirm");
      }
      const bool now = ButtonsShown();
      if (now && !wasShown) {
        ++shown;
        loginsBeforeTap = Requests("/Account/Login") - loginsBefore;
        version = driver::text_of(engine::World::current()->find_object("Version"));
        driver::click_direct(&Buttons()->m_liPlatformButton.front().button->object());
      }
      wasShown = now;
    };
    StartupRun::Result r = Start(nullptr, setup);
    EXPECT_TRUE(r.lobby) << "stopped at " << r.lastStep << " " << r.openBox;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(loginsBeforeTap, c.loginsBeforeTap);
    EXPECT_EQ(failBoxAnswered, c.firstLoginFails);
    EXPECT_EQ(version, "Android 2.5.1");
  }
}

// A package paid in the store while its CashShop/Purchase gets no answer stays kept through the
// end of the client; the next start on the same data folder sends it after the login, and it is
// granted once: anew when the server never had it, not again when only its answer was lost. The
// start after that sends nothing.
TEST_F(StartupRoadTest, APurchaseWithoutAnAnswerIsGrantedOnceAfterTheNextStart) {
  struct Case {
    const char* what;
    bool losesAnswer;  // the server granted it in the failed call
  };
  const Case cases[] = {
      {"an HTTP error before the server had it", false},
      {"the server granted it and its answer was lost", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PurchaseServer purchases(game_);
    purchases.Fail(true, c.losesAnswer);
    Setup setup;
    setup.serve = [&] { purchases.Serve(); };
    const int before = Requests("/CashShop/Purchase");
    std::vector<std::string> keptAfterFailure;
    std::string restartBox;
    int bought = 0;
    setup.done = [&] {
      DefineCashShop::Purchase("pkg_gem", [&](const std::string&, int32_t, int32_t) { ++bought; });
      // The client's two tries both fail, and the error filter's restart box opens.
      EXPECT_TRUE(RunUntil([&] {
        return Requests("/CashShop/Purchase") - before >= 2 &&
               engine::ui::driver::visible("MostFront/ConfirmPopup");
      }));
      restartBox = engine::ui::driver::text_of("MostFront/ConfirmPopup/Frame/Message");
      keptAfterFailure = DefineCashShop::KeptPurchasePackages();
    };
    StartupRun::Result paid = Start(nullptr, setup);
    ASSERT_TRUE(paid.lobby) << "stopped at " << paid.lastStep << " " << paid.openBox;
    EXPECT_EQ(keptAfterFailure, std::vector<std::string>{"pkg_gem"});
    EXPECT_EQ(restartBox, "ui_localize_common_http_error");
    EXPECT_EQ(bought, 0);

    // The next start: the kept purchase goes out after the login, and its answer ends the keeping.
    purchases.Fail(false);
    setup.done = [&] {
      EXPECT_TRUE(RunUntil([] { return DefineCashShop::KeptPurchasePackages().empty(); }));
    };
    StartupRun::Result next = Start(nullptr, setup);
    ASSERT_TRUE(next.lobby) << "stopped at " << next.lastStep << " " << next.openBox;
    const int sent = Requests("/CashShop/Purchase") - before;
    EXPECT_EQ(sent, 3);
    EXPECT_EQ(purchases.Grants(), (std::map<std::string, int>{{"local-purchase-token-1", 1}}));

    // The start after that has nothing to send.
    setup.done = [] { RunUntil([] { return false; }, 0.5); };
    StartupRun::Result third = Start(nullptr, setup);
    ASSERT_TRUE(third.lobby) << "stopped at " << third.lastStep << " " << third.openBox;
    EXPECT_EQ(Requests("/CashShop/Purchase") - before, sent);
    EXPECT_EQ(purchases.Grants(), (std::map<std::string, int>{{"local-purchase-token-1", 1}}));
  }
}

// A payment the store answered Pending for, and that had not completed when the client ended,
// completes the stand-in's frames after the next start (the store keeps it in the data folder): it
// is granted once with its own token; the start after that sends nothing.
TEST_F(StartupRoadTest, APendingPaymentCompletesAfterTheNextStartAndIsGrantedOnce) {
  constexpr int kPendingFrames = 90;
  PurchaseServer purchases(game_);
  Setup setup;
  setup.serve = [&] { purchases.Serve(); };
  engine::services::LocalServices* local = nullptr;
  setup.services = [&](engine::services::LocalServices& s) {
    s.settings.store_outcomes.insert_or_assign("pkg_gem", "pending");
    s.settings.store_pending_frames = kPendingFrames;
    local = &s;
  };
  bool pending = false;
  setup.done = [&] {
    DefineCashShop::Purchase("pkg_gem", nullptr);
    pending = RunUntil([&] { return local->log.contains("store.purchased(pkg_gem, pending, )"); });
  };
  StartupRun::Result paid = Start(nullptr, setup);
  ASSERT_TRUE(paid.lobby) << "stopped at " << paid.lastStep << " " << paid.openBox;
  EXPECT_TRUE(pending);
  EXPECT_EQ(Requests("/CashShop/Purchase"), 0);

  // The next start: the store completes it, the shop keeps it and sends it once a player is
  // logged in.
  int64_t completedFrame = -1;  // of the world's frames
  auto seeCompletion = [&] {
    if (completedFrame < 0 && local->log.count("store.completed") > 0)
      completedFrame = engine::World::current()->time().frame_count();
  };
  setup.eachFrame = seeCompletion;
  setup.done = [&] {
    EXPECT_TRUE(RunUntil([&] {
      seeCompletion();
      return completedFrame >= 0 && DefineCashShop::KeptPurchasePackages().empty() &&
             Requests("/CashShop/Purchase") > 0;
    }));
  };
  StartupRun::Result next = Start(nullptr, setup);
  ASSERT_TRUE(next.lobby) << "stopped at " << next.lastStep << " " << next.openBox;
  EXPECT_GE(completedFrame, kPendingFrames);
  EXPECT_EQ(Requests("/CashShop/Purchase"), 1);
  EXPECT_EQ(purchases.Grants(), (std::map<std::string, int>{{"local-pending-token-1", 1}}));

  setup.eachFrame = nullptr;
  setup.done = [] { RunUntil([] { return false; }, 0.5); };
  StartupRun::Result third = Start(nullptr, setup);
  ASSERT_TRUE(third.lobby) << "stopped at " << third.lastStep << " " << third.openBox;
  EXPECT_EQ(Requests("/CashShop/Purchase"), 1);
}

// A road's world leaves no key pressed for the next one: the simulated input keeps its presses
// by frame number, and a back key pressed at the road's frame 40 (the tour closing a window by
// it) would press itself again when the next world reaches frame 41, where it would open the
// battle's pause or the lobby's quit box.
TEST(ProcessStateTest, APressInARoadsWorldDoesNotPressAgainInTheNextWorld) {
  constexpr int kPressedAt = 40;
  {
    const testsupport::ProcessState process;
    engine::World road;
    road.run_frames(kPressedAt);
    engine::ui::InputSim::back();
    road.tick();
    EXPECT_TRUE(engine::ui::Input::back_pressed()) << "the road's own frame sees it";
  }
  engine::World next;
  std::vector<int64_t> pressedAt;
  for (int k = 0; k < 2 * kPressedAt; ++k) {
    next.tick();
    if (engine::ui::Input::back_pressed()) pressedAt.push_back(next.time().frame_count());
  }
  EXPECT_EQ(pressedAt, std::vector<int64_t>{});
}

}  // namespace
