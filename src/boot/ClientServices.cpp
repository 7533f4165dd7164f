#include "boot/ClientServices.h"

#include "account/AccountServices.h"
#include "battle/CharacterStat.h"
#include "battle/presentation/ScreenEffectManager.h"
#include "battle/presentation/effects/MainCameraManager.h"
#include "boot/ClientInGameServices.h"
#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/startup/LogoScene.h"
#include "boot/startup/TermsPopup.h"
#include "core/AssetBundleManager.h"
#include "core/GameRestart.h"
#include "core/ResourceManager.h"
#include "engine/core/world.h"
#include "localization/LocalizeManager.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/GuiServices.h"

namespace ClientServices {

void Install() {
  AssetBundleManager::AssetDirectMode = DefineManager::AssetMode == DefineManager::ASSET_MODE::ASSET_DIRECT;
  AssetBundleManager::BaseDownloadURLSource = [] { return GameServer::URL[GameServer::URL_BUNDLE]; };
  GameRestart::SetHandler([] { GameSceneManager::Instance()->GotoRestart(); });
  LocalizeManager::InstallServices();
  AccountServices::Install();
  Battle::InstallCharacterStatServices();
  GuiServices::Install();
  TermsPopup::Register();
  MainUserWindow::Register();
  ScreenEffectManager::InstallShakeHandler();
  LoadingPopup::AllCamerasDisabled = [] { return GameManager::ALL_CAMERA_DISENABLED; };
  // The named pools hang under the game manager's object, and go with it on a restart.
  ResourceManager::PoolRoot = []() -> engine::SceneObject* {
    return GameManager::IsQuitting() ? nullptr : &GameManager::Instance()->object();
  };
  static ClientInGameServices inGame;
  InGameServices::Installed = &inGame;
  // Every window is hidden and every cached one destroyed when a batch of load tasks begins. The
  // window manager lives below the load pipeline, so the subscription is made here; a manager
  // that does not exist yet has nothing to hide.
  static engine::Connection beginLoad;
  LoadTaskManager::OnEventBeginLoad.remove(beginLoad);
  beginLoad = LoadTaskManager::OnEventBeginLoad.add([] {
    if (GuiManager::IsQuitting()) return;
    if (auto* gui = engine::find_object_of_type<GuiManager>(true)) gui->HandlerHideGuiBaseAll();
  });
  // Every load switches the main camera back on, unless its lock is set.
  static engine::Connection cameraOnLoad;
  LoadTaskManager::OnEventBeginLoad.remove(cameraOnLoad);
  cameraOnLoad = LoadTaskManager::OnEventBeginLoad.add([] {
    if (MainCameraManager::IsQuitting()) return;
    if (auto* camera = engine::find_object_of_type<MainCameraManager>(true)) camera->HandlerActiveCamera();
  });
}

}  // namespace ClientServices
