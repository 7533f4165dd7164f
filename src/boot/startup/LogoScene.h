#pragma once
// The first scene's road from a cold start to the lobby (LogoSceneInitializer), and the pieces of
// the scene it drives: the logo clip, the title graphic with its skins, the skin sets, the lobby's
// first window and the start of attribution and ads.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boot/startup/TermsPopup.h"
#include "core/Singleton.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupBase.h"

// The logo clip: its length in seconds and the alpha of the camera it is shown on.
class LogoVideoPlayer : public engine::Component {
 public:
  float clipLength = 2.0f;
  float cameraAlpha = 1.0f;
};

// The title artwork: a skin and a starting animation; Initialize(overwrite) starts the
// animation, which completes once after its length in real seconds (and again on every loop).
class TitleGraphic : public engine::Component {
 public:
  std::string initialSkinName;
  std::string startingAnimation = "in";
  bool startingLoop = false;
  std::map<std::string, float> animationLengths = {{"in", 1.0f}, {"out", 1.0f}};
  std::string skin;  // the skin in use
  engine::Signal<> OnComplete;

  void Initialize(bool overwrite);

 private:
  static engine::Sequence Play(engine::Ref<TitleGraphic> self, float length, bool loop);
  engine::SequenceHandle playing_;
};

struct TitleSkinOptionSet {
  bool isActive = false;
  std::string skinName;
  engine::Ref<engine::SceneObject> effect;
  std::string sound;  // the name of the title voice clip
  std::vector<engine::Ref<engine::SceneObject>> childs;
};

class TitleSkinOption : public engine::Component {
 public:
  std::vector<TitleSkinOptionSet> m_liSkinSet;
  std::optional<size_t> selectSkin;

  std::string GetRandomActiveSkinName();
  void DeActiveEffectAll();
  void DeActiveChildAll();
  void ActiveSkinEffect();
  void ActiveChild();
  std::string GetTitleVoiceAudio() const;
};

class LogoSceneInitializer : public engine::Component {
 public:
  engine::Ref<LogoVideoPlayer> m_VideoPlayer;
  engine::Ref<TitleGraphic> m_Title;
  engine::Ref<TitleSkinOption> m_TitleOption;
  engine::Ref<engine::SceneObject> m_LetterBox;
  int m_AlphaCount = 100;
  engine::Ref<engine::SceneObject> m_Parent;
  engine::Ref<LoginPlatformView> m_LoginPlatform;
  engine::Ref<engine::ui::Text> m_Version;
  bool checkGateInit = false;

  // The installed application's version text, a fact of the device ("Android " is put before
  // it on the title); empty without the device's services.
  static std::string ApplicationVersion();

  // Each step of the road as it is reached ("logo", "gate", ...): the main job prints them.
  static inline engine::Hook<void(std::string_view)> StepReporter{
      "LogoSceneInitializer::StepReporter"};
  // The last step reached, also without a reporter.
  static inline std::string LastStep;

  void SetActivePlatform(bool active);

 protected:
  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  static void Step(std::string_view name);
  // The clip groups the audio manager comes with, holding the title's music, effect and every
  // skin's voice from the built-in resources: the title plays them without loading.
  void PrepareTitleSounds();

  engine::Sequence M_VideoPlayerStartFixedFrame();
  engine::Sequence ProcessFadeOutLogo();
  engine::Sequence InitializeTitle();
  engine::Sequence CoGateZone();
  engine::Sequence CoProtocolVersionCheck();
  engine::Sequence CoBalanceTableDownload();
  engine::Sequence InTitlePlaySfx();
  void Send_GateCheck();
  void OnGateInit(bool success, ZKShare::Define::ErrorCode code);

  void InTitleComplete();
  void CompleteTitleInitialize();
  void EndDownloadBundleEvent();
  void HandlerLoginFailEvent();
  void HandlerLoginAnimation();
  void StartLogin();
  void HandlerLoadUpdateTop();
  void HandlerSceneChange();
  void CompleteTitleAnimation();
  static void HandlerShowPopupEvent();

  engine::Connection loginSuccess_, loginFail_, titleComplete_, finishLoad_, sceneChange_;
};

namespace LogoScene {
// The sample art's own waits: the logo clip, the fade's frames and the title's animations. The
// title's "out" animation must outlast the closing of the batch that raised it.
struct SampleArt {
  float clipLength = 0.05f;
  int alphaCount = 100;
  float titleInLength = 0.05f;
  float titleOutLength = 0.1f;
};
inline SampleArt Art;
// Builds the first scene's objects (game manager, logo, title, buttons, the screen overlays)
// under the world.
void Build(engine::World& world);
// The first scene's game manager, which the client keeps for the whole run; Build makes it first.
void MakeGameManager(engine::World& world);
// The lobby scene: the main scene's root object and the screen overlays.
void BuildMain(engine::World& world);
// The labyrinth's scene: its root object and the screen overlays; the board opens over it as a
// window of the Front layer.
void BuildMaze(engine::World& world);
// The dungeon's scene: its root object with the camera the dungeon map's taps are read through,
// and the screen overlays; the dungeon screen opens over it as a window of the Front layer.
void BuildDungeon(engine::World& world);
}  // namespace LogoScene
