/*
 * Carries the client from the logo clip to the lobby and builds the scenes it passes through. The
 * first half is a chain of sequences that await each other: clip, fade, SDK, gate, tables, game
 * data, title. From the title on, control passes through events instead: the end of the title
 * animation starts the bundle load, its end starts the login, and the login leads through the
 * terms to the main scene or a new player's opening battle. The connection members are reused
 * along the way, so handlers take themselves off a signal before a later stage listens to it
 * again.
 */
#include "boot/startup/LogoScene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "battle/presentation/AudioManager.h"
#include "battle/presentation/Helper_Audio.h"
#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/loading/LoadTask.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/loading/LoadTask_Login.h"
#include "boot/scenes/LoadTask_SceneChange.h"
#include "boot/startup/StartupPublisher.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "core/Localize.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/DefineScene.h"
#include "model/define/Versions.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkManager.h"
#include "platform/AdjustManager.h"
#include "platform/NewAdmobManager.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/lobby/MainUserWindow.h"
#include "tables/BalanceManager.h"
#include "tables/GameDataManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ScreenOverlays.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

namespace {

using ELayerType = GuiManagerDefine::ELayerType;

// The built-in resources' folder of the title's sounds, which play before any bundle is patched.
constexpr std::string_view kTitleSoundFolder = "Sound/";

// Takes null, so a scene reference that is unset or gone is skipped.
void SetActive(engine::SceneObject* obj, bool active) {
  if (obj) obj->set_active(active);
}

StartupPublisher* Publisher() { return StartupPublisher::Get(); }

}  // namespace

// ---- TitleGraphic -------------------------------------------------------------------------------

void TitleGraphic::Initialize(bool overwrite) {
  // Without `overwrite` an animation already held is left alone. With it the old sequence is
  // stopped first, so that the old and the new one cannot both raise OnComplete.
  if (!overwrite && playing_) return;
  if (playing_) stop_sequence(playing_);
  skin = initialSkinName;
  auto found = animationLengths.find(startingAnimation);
  // A name without an entry gets length 0 and still completes, so whoever waits for OnComplete is
  // not left hanging by a missing animation.
  const float length = found == animationLengths.end() ? 0.0f : found->second;
  playing_ = start(Play(engine::Ref<TitleGraphic>(this), length, startingLoop));
}

// Static, with a Ref instead of `this`, because the graphic may be destroyed during the wait.
// Length and loop are copies, so changing startingAnimation or startingLoop affects the next
// Initialize and not the animation under way.
engine::Sequence TitleGraphic::Play(engine::Ref<TitleGraphic> self, float length, bool loop) {
  do {
    co_await engine::real_seconds(length);
    if (TitleGraphic* g = self.get()) g->OnComplete.raise();
  } while (loop);
}

// ---- TitleSkinOption ----------------------------------------------------------------------------

std::string TitleSkinOption::GetRandomActiveSkinName() {
  // Only sets marked active take part, and they are kept as indexes into m_liSkinSet. The choice
  // stays in selectSkin, which the effect, child and voice methods below read, so this has to run
  // before them.
  std::vector<size_t> active;
  for (size_t i = 0; i < m_liSkinSet.size(); ++i) {
    if (m_liSkinSet[i].isActive) active.push_back(i);
  }
  // Cleared before the empty check, so a draw without active sets leaves no earlier choice behind.
  selectSkin.reset();
  if (active.empty()) return std::string();
  engine::World* w = engine::World::current();
  // A uniform shuffle: the first of the shuffled sets is the choice.
  for (size_t i = active.size(); i > 1; --i) {
    // j has to stay below i: with three sets i is 3 and then 2, and active[3] would be past the
    // end. Without a world j is 0 each time, so sets 0, 1, 2 become 2, 1, 0 and then 1, 2, 0, and
    // set 1 is chosen.
    const size_t j = w ? static_cast<size_t>(w->random().range(0, static_cast<int>(i))) : 0;
    std::swap(active[i - 1], active[j]);
  }
  selectSkin = active.front();
  return m_liSkinSet[*selectSkin].skinName;
}

void TitleSkinOption::DeActiveEffectAll() {
  for (TitleSkinOptionSet& set : m_liSkinSet) SetActive(set.effect.get(), false);
}

void TitleSkinOption::DeActiveChildAll() {
  for (TitleSkinOptionSet& set : m_liSkinSet) {
    for (auto& child : set.childs) SetActive(child.get(), false);
  }
}

void TitleSkinOption::ActiveSkinEffect() {
  if (selectSkin) SetActive(m_liSkinSet[*selectSkin].effect.get(), true);
}

void TitleSkinOption::ActiveChild() {
  if (!selectSkin) return;
  for (auto& child : m_liSkinSet[*selectSkin].childs) SetActive(child.get(), true);
}

std::string TitleSkinOption::GetTitleVoiceAudio() const {
  // An empty name stands for no skin chosen.
  return selectSkin ? m_liSkinSet[*selectSkin].sound : std::string();
}

// ---- LogoSceneInitializer -----------------------------------------------------------------------

void LogoSceneInitializer::Step(std::string_view name) {
  // Set before the reporter is called, so a reporter that reads LastStep sees the step it is told
  // of.
  LastStep = std::string(name);
  if (StepReporter) StepReporter(name);
}

std::string LogoSceneInitializer::ApplicationVersion() {
  const engine::services::Services* services = engine::services::current();
  return services && services->device ? services->device->application_version() : std::string();
}

void LogoSceneInitializer::SetActivePlatform(bool active) {
  if (LoginPlatformView* v = m_LoginPlatform.get()) v->object().set_active(active);
}

// Hides the parts of the title first, so that the logo clip shows alone; this happens even without
// a publisher. The rest prepares settings, texts and sounds and ends by starting the sequence that
// carries the road on.
void LogoSceneInitializer::on_create() {
  // The logo scene is the one loaded, whatever scene an earlier run of the client left named.
  GameSceneManager::SetSceneName(std::string(DefineScene::LOGO_SCENE));
  SetActive(m_Parent.get(), false);
  SetActive(m_LetterBox.get(), false);
  if (TitleGraphic* t = m_Title.get()) t->object().set_active(false);
  if (TitleSkinOption* o = m_TitleOption.get()) {
    o->DeActiveEffectAll();
    o->DeActiveChildAll();
  }
  SetActivePlatform(false);
  if (LoginPlatformView* v = m_LoginPlatform.get()) v->InitializePlatform();

  // Without a publisher layer there is no road to run (tests of the scenes, tools).
  if (!Publisher()) return;
  sceneChange_ = LoadTask_StartToMainScene::OnEventSceneAnimationCall.add_for(
      this, [this] { HandlerSceneChange(); });

  // Writes killed half-way (the client was ended while it saved) leave their temporary files.
  if (auto stale = engine::fs::remove_stale_temps(engine::paths().data); !stale.ok()) {
    engine::log::warning("start: stale temporary files not removed: " + stale.error().message);
  } else if (*stale > 0) {
    engine::log::info("start: removed " + std::to_string(*stale) +
                      " temporary files of interrupted writes");
  }
  DataStorage::PrefsManager::Init();
  // The table loader's error box names the version too.
  GameDataManager::ApplicationVersion = ApplicationVersion();
  LocalizeManager::Instance()->Initialize();
  // The result is not waited for here. InitializeTitle polls IsInitialized later, so the SDK can
  // start while the logo clip runs.
  if (StartupPublisher* p = Publisher()) p->Initialize();
  PrepareTitleSounds();
  Helper_Audio::RefreshAudioVolume();
  Step("logo");
  start(M_VideoPlayerStartFixedFrame());
}

void LogoSceneInitializer::PrepareTitleSounds() {
  std::vector<std::pair<TrackPlayType, AudioManager::Clip>> clips;
  // An empty name or a clip that does not load is left out, so a missing sound does not stop the
  // start. The name "Title" is loaded as "Sound/Title".
  auto add = [&clips](TrackPlayType type, const std::string& name) {
    if (name.empty()) return;
    engine::Ref<engine::AudioClipAsset> asset =
        engine::Resources::load<engine::AudioClipAsset>(std::string(kTitleSoundFolder) + name);
    if (engine::AudioClipAsset* a = asset.get()) clips.emplace_back(type, a->clip());
  };
  add(TrackPlayType::BGM, "Title");
  add(TrackPlayType::SFX, "Effect_Title");
  if (TitleSkinOption* o = m_TitleOption.get()) {
    // All the skins' voices are prepared because the skin is drawn only later, in InitializeTitle.
    for (const TitleSkinOptionSet& set : o->m_liSkinSet) add(TrackPlayType::VOICE, set.sound);
  }
  AudioManager::Instance()->PrepareClipGroups(clips);
}

void LogoSceneInitializer::on_enable() {
  StartupPublisher* p = Publisher();
  if (!p) return;
  // Removing the old connection first keeps one handler each when the component is enabled again.
  p->OnLoginSuccess.remove(loginSuccess_);
  loginSuccess_ = p->OnLoginSuccess.add_for(this, [this] { HandlerLoginAnimation(); });
  p->OnLoginFail.remove(loginFail_);
  loginFail_ = p->OnLoginFail.add_for(this, [this] { HandlerLoginFailEvent(); });
}

void LogoSceneInitializer::on_disable() {
  if (StartupPublisher* p = Publisher()) {
    p->OnLoginSuccess.remove(loginSuccess_);
    p->OnLoginFail.remove(loginFail_);
  }
  LoadTask_StartToMainScene::OnEventSceneAnimationCall.remove(sceneChange_);
}

engine::Sequence LogoSceneInitializer::M_VideoPlayerStartFixedFrame() {
  co_await engine::end_of_frame();
  // The wait goes by the clip's stated length, and without a player it is 0 and the road goes
  // straight on.
  const float length = m_VideoPlayer ? m_VideoPlayer->clipLength : 0.0f;
  co_await engine::real_seconds(length);
  NewAdmobManager::Instance()->RequestTracking();
  co_await ProcessFadeOutLogo();
}

engine::Sequence LogoSceneInitializer::ProcessFadeOutLogo() {
  // At least 1, since a count of 0 would divide by zero below. The fade takes one frame per step,
  // so its duration follows the frame rate: a count of 4 gives alphas 0.75, 0.5, 0.25 and 0.
  const int count = std::max(1, m_AlphaCount);
  const float a = 1.0f / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    // Fetched anew on each pass, as the player may go between two frames; the remaining frames are
    // still waited out.
    if (LogoVideoPlayer* v = m_VideoPlayer.get())
      v->cameraAlpha = 1.0f - a * static_cast<float>(i + 1);
    co_await engine::next_frame();
  }
  co_await InitializeTitle();
}

engine::Sequence LogoSceneInitializer::InitializeTitle() {
  if (LogoVideoPlayer* v = m_VideoPlayer.get()) v->object().set_active(false);
  Step("sdk");
  // This wait has no time limit: the road stays here until a publisher is installed and reports
  // itself initialized. Attribution and ads start only after it.
  co_await engine::until([] { return Publisher() && Publisher()->IsInitialized(); });
  AdjustManager::Instance()->Initialize();
  NewAdmobManager::Instance()->InitializeAdmob(nullptr);
  Step("gate");
  // The order matters: the zone answer comes first, then a matching protocol version, then the
  // tables when the server supplies them, and only then is the game data built.
  co_await CoGateZone();
  co_await CoProtocolVersionCheck();
  if (DefineManager::CsvMode == DefineManager::CSV_MODE::CSV_SERVER) {
    Step("tables");
    co_await CoBalanceTableDownload();
  }
  Step("game data");
  if (!GameDataManager::Instance()->Initialize()) {
    co_await engine::forever();  // the table loader's box restarts the game
  }
  // A true return from Initialize is not taken as the end of the load, which is waited for
  // separately.
  co_await engine::until([] { return GameDataManager::Instance()->IsInitialized(); });
  co_await engine::next_frame();

  Step("title");
  SetActive(m_LetterBox.get(), true);
  if (TitleGraphic* title = m_Title.get()) {
    // The skin is drawn before Initialize, which copies initialSkinName into the skin in use. When
    // no set is active the graphic keeps the name it already had.
    const std::string skin = m_TitleOption ? m_TitleOption->GetRandomActiveSkinName() : "";
    if (!skin.empty()) title->initialSkinName = skin;
    title->object().set_active(true);
    title->Initialize(true);
  }
  if (TitleSkinOption* o = m_TitleOption.get()) {
    // Both calls act on the set drawn just above and do nothing when none was.
    o->ActiveSkinEffect();
    o->ActiveChild();
  }
  co_await engine::end_of_frame();
  start(InTitlePlaySfx());
  if (TitleGraphic* title = m_Title.get()) {
    // This sequence ends a few lines below; the road goes on from this signal, through
    // InTitleComplete.
    titleComplete_ = title->OnComplete.add_for(this, [this] { InTitleComplete(); });
  }
  AudioManager::Instance()->Play(TrackPlayType::BGM, "Title", false, false, 1.0f);
  if (StartupPublisher* p = Publisher()) p->Log_ServerCheck(true);
}

engine::Sequence LogoSceneInitializer::CoGateZone() {
  // Shared between the sequence and the reply handler, so a reply that comes after the sequence
  // has ended still writes to live memory.
  auto done = std::make_shared<bool>(false);
  // A refused Gate/Zone ends in a box that leaves the title, as a failed one does: one the filter
  // would only toast would leave the wait without end.
  NetworkManager::Instance()->Send_GateZone(
      [done] { *done = true; },
      [](int32_t code, std::optional<std::string>) { LoadTask::OpenFailedCallBox(code); });
  // A named wait: a temporary holding a capture would be destroyed twice.
  engine::PredicateWait wait = engine::until([done] { return *done; });
  co_await wait;
}

engine::Sequence LogoSceneInitializer::CoProtocolVersionCheck() {
  // Cleared before sending and set again only by OnGateInit on a matching version. It is a member
  // and not a local flag because a check repeated from OnGateInit has to end this same wait.
  checkGateInit = false;
  Send_GateCheck();
  // A named wait: a temporary holding a capture would be destroyed twice.
  engine::PredicateWait wait = engine::until([this] { return checkGateInit; });
  co_await wait;
}

void LogoSceneInitializer::Send_GateCheck() {
  // The reply may come after this component is destroyed, so the handler holds a Ref and drops the
  // answer when it is gone.
  engine::Ref<LogoSceneInitializer> self(this);
  NetworkManager::Instance()->Send_GateInit(true, [self](bool ok, ZKShare::Define::ErrorCode code) {
    if (LogoSceneInitializer* s = self.get()) s->OnGateInit(ok, code);
  });
}

void LogoSceneInitializer::OnGateInit(bool success, ZKShare::Define::ErrorCode code) {
  if (success) {
    const int32_t client = ZKShare::Define::Ver::PROTOCOL_VERSION;
    // The versions must be equal; a newer and an older client are both turned away. With server 12
    // and client 11 the box names 12 first and then 11, and checkGateInit stays false, so the road
    // does not go on behind it.
    if (GameServer::ProtocolVersion == client) {
      checkGateInit = true;
      return;
    }
    const std::string text = LocalizeManager::Instance()->GetLocalizeStr(
        "ui_localize_error_protocolversion",
        std::vector<std::string>{std::to_string(GameServer::ProtocolVersion),
                                 std::to_string(client)});
    GuiManager::Instance()->ShowMessageBox(
        ELayerType::Front,
        [](bool) {
          const std::string market = GameServer::URL[GameServer::URL_MARKET];
          // The store page opens only when the gate gave an address for it; the client quits
          // either way.
          if (engine::World* w = engine::World::current(); w && !market.empty()) {
            w->application().open_url(market);
          }
          GameManager::DoQuit();
        },
        false, false, {"ui_localize_server_error_title", text});
    return;
  }
  // Asks the gate again instead of showing a box. The waiting sequence sees nothing of it, since
  // checkGateInit is still false, and the new reply comes back to this method.
  if (code == ZKShare::Define::ErrorCode::HIGH_CLIENT_VERSION) {
    Send_GateCheck();
    return;
  }
  // Any other refusal: the error filter shows its own box after this handler when the code ends
  // the session; a code it only toasts gets the restart box of a failed call, so that the check
  // is tried again from the start instead of waiting without end.
  if (!NetworkManager::FindErrorAction(engine::to_underlying(code)).EndsSession()) {
    NetworkManager::ToFiliterOutErrorCode(
        engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
  }
}

engine::Sequence LogoSceneInitializer::CoBalanceTableDownload() {
  // Holds 0 while the reply is pending, 1 on success and -1 on failure. The wait below ends only
  // above 0, so after a failure the road stays put behind the quit box.
  auto result = std::make_shared<int>(0);
  BalanceManager::Instance()->Send_BalanceData([result](bool ok) {
    *result = ok ? 1 : -1;
    if (!ok) GuiManager::ShowQuitGame({"Error", "Failed Table Loaded initialize"});
  });
  // A named wait: a temporary holding a capture would be destroyed twice.
  engine::PredicateWait wait = engine::until([result] { return *result > 0; });
  co_await wait;
}

engine::Sequence LogoSceneInitializer::InTitlePlaySfx() {
  // Runs as a sequence of its own, so that this delay does not hold back the title music.
  co_await engine::seconds(0.7f);
  AudioManager::Instance()->Play(TrackPlayType::SFX, "Effect_Title", false, false, 1.0f);
}

void LogoSceneInitializer::InTitleComplete() {
  // The graphic raises this same signal again for its "out" animation. A handler left on it would
  // then start the bundle load a second time.
  if (TitleGraphic* title = m_Title.get()) title->OnComplete.remove(titleComplete_);
  CompleteTitleInitialize();
}

void LogoSceneInitializer::CompleteTitleInitialize() {
  SetActive(m_Parent.get(), true);
  if (engine::ui::Text* v = m_Version.get()) v->set_text("Android " + ApplicationVersion());
  // Connected before the load starts, so that even a load finishing at once is noticed.
  finishLoad_ =
      LoadTaskManager::OnEventFinishLoad.add_for(this, [this] { EndDownloadBundleEvent(); });
  Step("bundles");
  GameSceneManager::LoadGameInitializeWithAssetBundle();
  const std::string voice = m_TitleOption ? m_TitleOption->GetTitleVoiceAudio() : "";
  AudioManager::Instance()->Play(TrackPlayType::VOICE, voice, false, false, 1.0f);
}

void LogoSceneInitializer::EndDownloadBundleEvent() {
  // The finish event is static and shared by the load batches. Left connected, this handler would
  // run again at the end of the login's batch and request another login.
  LoadTaskManager::OnEventFinishLoad.remove(finishLoad_);
  StartupPublisher* p = Publisher();
  const StartupLoginType type = p ? p->GetCurrentLoginType() : StartupLoginType::None;
  Step("login");
  // The publisher cannot be null in this branch, as its absence gives None. A known provider is
  // logged in without a tap, while None shows the buttons and waits for the player's choice.
  if (type != StartupLoginType::None) {
    p->RequestLogin(type, true, true, false);
  } else {
    SetActivePlatform(true);
  }
}

// The success handler stays connected after a failure, so a later attempt that succeeds continues
// the road from here.
void LogoSceneInitializer::HandlerLoginFailEvent() { SetActivePlatform(true); }

void LogoSceneInitializer::HandlerLoginAnimation() {
  StartupPublisher* p = Publisher();
  // Taken off at the first success, so that a repeated event cannot open the terms or start the
  // load twice.
  if (p) p->OnLoginSuccess.remove(loginSuccess_);
  SetActivePlatform(false);
  if (p) p->Log_LoginCheck(p->GetCurrentLoginType(), true);
  // With a stored consent the terms are skipped; otherwise StartLogin runs from the popup's
  // callback.
  if (DataStorage::Option_Game::LoadPrivacyAgree()) {
    StartLogin();
    return;
  }
  Step("terms");
  if (auto* popup = GuiManager::Instance()->Show<TermsPopup>(ELayerType::Front, true)) {
    engine::Ref<LogoSceneInitializer> self(this);
    popup->InitializePopup([self] {
      if (LogoSceneInitializer* s = self.get()) s->StartLogin();
    });
  }
}

void LogoSceneInitializer::StartLogin() {
  Step("first data");
  // An account whose tutorial value is not 0, or a client with the tutorial off, goes to the main
  // scene. With the tutorial on and a value of 0 the login load runs first and
  // HandlerLoadUpdateTop takes over at its end.
  if (!TutorialManager::USE_TUTORIAL || AccountManager::Instance()->GetUserData().tutorial != 0) {
    GameSceneManager::GotoStartSceneToLoadMainScene();
    return;
  }
  GameSceneManager::LoadGameLogin();
  finishLoad_ =
      LoadTaskManager::OnEventFinishLoad.add_for(this, [this] { HandlerLoadUpdateTop(); });
}

void LogoSceneInitializer::HandlerLoadUpdateTop() {
  Step("new player");
  // The calls are nested to keep their order: the second request goes out only from the first
  // one's callback, and the opening battle begins only from the second's. The callbacks capture
  // nothing, so they do not depend on this component still living.
  AccountManager::Instance()->Send_AccountFirst([] {
    AccountManager::Instance()->Send_AccountNew([] {
      Step("opening battle");
      TutorialManager::Instance()->BeginOpeningBattle();
    });
  });
  // Without this the end of a later batch would send the account requests again.
  LoadTaskManager::OnEventFinishLoad.remove(finishLoad_);
}

void LogoSceneInitializer::HandlerSceneChange() {
  TitleGraphic* title = m_Title.get();
  if (!title) return;
  // Name and loop flag are set before Initialize, which reads them. Overwrite is needed because
  // the handle of the "in" animation may still be held. titleComplete_ is free for reuse, since
  // InTitleComplete removed its own handler.
  title->startingAnimation = "out";
  title->startingLoop = false;
  title->Initialize(true);
  titleComplete_ = title->OnComplete.add_for(this, [this] { CompleteTitleAnimation(); });
}

void LogoSceneInitializer::CompleteTitleAnimation() {
  if (TitleGraphic* title = m_Title.get()) title->OnComplete.remove(titleComplete_);
  // The main scene replaces this one, so the handler is bound to no object of it.
  SceneChange::AddOnceOnFinishLoad(&LogoSceneInitializer::HandlerShowPopupEvent);
  Step("main scene");
  // Comes after the handler is registered, so the end of the scene change cannot be missed.
  GameSceneManager::GotoMainScene();
}

void LogoSceneInitializer::HandlerShowPopupEvent() {
  // Runs once the main scene has loaded. The left menu is raised and the last step reported even
  // when the window did not open.
  if (auto* w = GuiManager::Instance()->Show<MainUserWindow>(ELayerType::Front, true)) {
    w->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), true);
  }
  TopMenuBase::OnOpenLeftMenu.raise();
  Step("lobby");
}

// ---- The scenes ---------------------------------------------------------------------------------

namespace LogoScene {

void MakeGameManager(engine::World& world) {
  world.create_object("GameManager")->add_component<GameManager>();
}

void Build(engine::World& world) {
  MakeGameManager(world);
  engine::SceneObject* root = world.create_object("Logo");
  // Kept inactive while the objects are made, so that the initializer's on_create does not run
  // before its references are set; activating the root at the end starts the road.
  root->set_active(false);
  auto* init = root->add_component<LogoSceneInitializer>();
  auto* video = world.create_object("Video", root)->add_component<LogoVideoPlayer>();
  video->clipLength = Art.clipLength;
  engine::SceneObject* titleObj = world.create_object("Title", root);
  auto* title = titleObj->add_component<TitleGraphic>();
  // The keys have to match the names given to startingAnimation: "in" by default and "out" at the
  // scene change.
  title->animationLengths = {{"in", Art.titleInLength}, {"out", Art.titleOutLength}};
  auto* option = titleObj->add_component<TitleSkinOption>();
  // The skin name ties the parts together: "night" gets Effect_night, Child_night and the voice
  // Voice_Title_night, which PrepareTitleSounds looks up under that name.
  for (const char* skin : {"default", "night"}) {
    TitleSkinOptionSet set;
    set.isActive = true;
    set.skinName = skin;
    set.effect = world.create_object(std::string("Effect_") + skin, titleObj);
    set.sound = std::string("Voice_Title_") + skin;
    set.childs.push_back(world.create_object(std::string("Child_") + skin, titleObj));
    option->m_liSkinSet.push_back(std::move(set));
  }
  engine::SceneObject* parent = world.create_object("TitleUi", root);
  auto* version = world.create_object("Version", parent)->add_component<engine::ui::Text>();
  auto* platforms = world.create_object("Platforms", parent)->add_component<LoginPlatformView>();
  for (StartupLoginType t :
       {StartupLoginType::Guest, StartupLoginType::Google, StartupLoginType::Apple}) {
    // Each button is stored with its provider's enum number. Facebook has no button here, though
    // it is a login type a publisher may report.
    auto* b = world.create_object(std::string(engine::enum_name(t)), &platforms->object())
                  ->add_component<engine::ui::Button>();
    platforms->m_liPlatformButton.push_back(
        {static_cast<int32_t>(t), engine::Ref<engine::ui::Button>(b)});
  }
  init->m_VideoPlayer = video;
  init->m_Title = title;
  init->m_TitleOption = option;
  // The screen overlays: the letter box shows with the title.
  const ScreenOverlays::Overlays overlays = ScreenOverlays::Build(world);
  init->m_LetterBox = &overlays.letterBox->object();
  init->m_AlphaCount = Art.alphaCount;
  init->m_Parent = parent;
  init->m_LoginPlatform = platforms;
  init->m_Version = version;
  root->set_active(true);
  // After the initializer's creation, which reads the local settings the touch effect reads and
  // hides the letter box until the title.
  overlays.root->set_active(true);
}

void BuildMain(engine::World& world) {
  world.create_object("Main");
  // No initializer has to run first in this scene, so the overlays are shown as soon as they are
  // built.
  ScreenOverlays::Build(world).root->set_active(true);
}

void BuildMaze(engine::World& world) {
  world.create_object("Maze");
  ScreenOverlays::Build(world).root->set_active(true);
}

void BuildDungeon(engine::World& world) {
  engine::SceneObject* root = world.create_object("Dungeon");
  // The camera takes its name from DungeonMap's own constant, so that the scene and the map agree
  // on it.
  world.create_object(std::string(DungeonMap::kSceneCameraName), root)
      ->add_component<engine::ui::Camera>();
  ScreenOverlays::Build(world).root->set_active(true);
}

}  // namespace LogoScene
