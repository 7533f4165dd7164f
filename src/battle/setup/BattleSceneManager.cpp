/*
 * Builds the battle's background from a template, sizes it for the camera and moves it between
 * parents as the battle runs. Start creates and scales it, then hooks the exit, spawn and camera
 * signals. The spawn handler hangs it under the main camera, and the exit handler brings it back
 * under this object. Each handler is removed before it is added, so a repeated Start does not make
 * it run twice. The signals lie outside this component, so on_destroy unhooks the handlers again.
 */
#include "battle/setup/BattleSceneManager.h"

#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/setup/BattleStageManager.h"
#include "core/ResourceManager.h"
#include "engine/assets/templates.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"

namespace {

// The asset templates' extension in the bundles.
const std::vector<std::string> kTemplateExtension{"prefab"};

// An empty name gives an empty reference without asking the resource manager, which sends
// CreateBackground on to the fallback.
engine::Ref<engine::TemplateAsset> LoadBackgroundTemplate(const std::string& name) {
  if (name.empty()) return {};
  return ResourceManager::Instance()->LoadAsset<engine::TemplateAsset>(
      AssetBundleType::Prefab_UI_BattleBackground, name, kTemplateExtension);
}

// Null while no services are installed, so each caller tests the result before using it.
engine::Signal<bool>* CameraEvent() {
  InGameServices* services = InGameServices::Installed;
  return services != nullptr ? services->CameraSetActiveEvent() : nullptr;
}

}  // namespace

void BattleSceneManager::Start() {
  InGameController* controller = InGameController::Instance();
  controller->SetBattleSceneManager(this);

  // The exit and spawn handlers serve the background and are hooked only when there is one. The
  // camera handler below is hooked either way, as it also drives the scene camera and the loading
  // page.
  if (CreateBackground()) {
    // In a guild war the background keeps the scale its template gives it.
    if (controller->CurrentGameMode() != Battle::GameModeType::GUILD_WAR)
      ScaleBackground(BackgroundScaleFactor());
    controller->OnGameExit.remove(this, &BattleSceneManager::HandleGameExit);
    controller->OnGameExit.add(this, &BattleSceneManager::HandleGameExit);
    InGameController::OnCallSpawnUnits.remove(this, &BattleSceneManager::HandleGameStart);
    InGameController::OnCallSpawnUnits.add(this, &BattleSceneManager::HandleGameStart);
  }
  if (engine::Signal<bool>* cameras = CameraEvent()) {
    cameras->remove(this, &BattleSceneManager::HandleCameraSetActive);
    cameras->add(this, &BattleSceneManager::HandleCameraSetActive);
  }
}

bool BattleSceneManager::CreateBackground() {
  const std::string name =
      BattleStageManager::Instance()->GetChapterBackgroundNameWithCurrentGameMode();
  engine::Ref<engine::TemplateAsset> prefab = LoadBackgroundTemplate(name);
  if (!prefab) prefab = LoadBackgroundTemplate(kFallbackBackground);
  const engine::TemplateAsset* asset = prefab.get();
  if (asset == nullptr) return false;
  const engine::TemplateBuilder* builder = engine::TemplateRegistry::find(asset->builder());
  if (builder == nullptr) return false;

  engine::World& world = object().world();
  // The old background goes only after a template and its builder have been found; a failure
  // before this point leaves it in place.
  if (engine::SceneObject* old = m_Background.get()) world.destroy(old);
  m_Background = engine::instantiate(*builder, asset->name(), &object());
  engine::SceneObject* background = m_Background.get();
  if (background == nullptr) return false;
  // Centred on the scene camera in x and y, or on the origin without one; the depth is fixed
  // either way.
  engine::Vec3 at{0.0f, 0.0f, kBackgroundZ};
  if (engine::ui::Camera* camera = m_BattleSceneCamera.get()) {
    const engine::Vec3 cameraPos = camera->transform().position();
    at.x = cameraPos.x;
    at.y = cameraPos.y;
  }
  background->transform().set_position(at);
  return true;
}

// The factor shrinks as the camera's size grows: size 4 gives 5 / 4 = 1.25, size 10 gives 0.5, and
// in the tool scene size 4 gives 0.25.
float BattleSceneManager::BackgroundScaleFactor() {
  engine::World* world = engine::World::current();
  const bool tool = world != nullptr && world->active_scene() != nullptr &&
                    world->active_scene()->name() == kBattleToolSceneName;
  const float base = tool ? 1.0f : 5.0f;
  // Zero counts as not known: the main camera's size is asked for instead, and if that is zero too
  // the factor is 1, which avoids a division by zero.
  float size = InGameController::Instance()->CameraSizeOrigin;
  if (size == 0.0f) {
    InGameServices* services = InGameServices::Installed;
    size = services != nullptr ? services->GetMainCameraOrthographicSize() : 0.0f;
  }
  return size != 0.0f ? base / size : 1.0f;
}

void BattleSceneManager::ScaleBackground(float factor) {
  engine::SceneObject* background = m_Background.get();
  if (background == nullptr) return;
  engine::Transform& root = background->transform();
  // Multiplies the present scale, so a second call on the same background would compound. Start
  // calls it once for each background it makes.
  root.set_local_scale(root.local_scale() * factor);
  // Each object below the root that carries particle systems is scaled once more, so that the
  // effects keep their size against the scaled picture.
  std::vector<const engine::SceneObject*> scaled;
  for (engine::ParticleSystem* system :
       background->components_in_children<engine::ParticleSystem>(true)) {
    engine::SceneObject& holder = system->object();
    if (&holder == background) continue;
    bool seen = false;
    // An object holding two particle systems turns up twice in the list; without this check a
    // factor of 1.25 would reach it as 1.5625.
    for (const engine::SceneObject* s : scaled) seen = seen || s == &holder;
    if (seen) continue;
    scaled.push_back(&holder);
    holder.transform().set_local_scale(holder.transform().local_scale() * factor);
  }
}

void BattleSceneManager::HandleGameStart() {
  // Runs once per Start: later spawns in the same battle leave the background's parent alone until
  // Start hooks the handler again.
  InGameController::OnCallSpawnUnits.remove(this, &BattleSceneManager::HandleGameStart);
  engine::SceneObject* background = m_Background.get();
  if (background == nullptr) return;
  InGameServices* services = InGameServices::Installed;
  if (engine::SceneObject* camera = services != nullptr ? services->MainCameraObject() : nullptr)
    background->set_parent(camera, true);
}

void BattleSceneManager::HandleGameExit() {
  // The controller is not asked for while the program quits; the camera signal is reached through
  // the installed services and is unhooked regardless.
  if (!InGameController::IsQuitting()) {
    InGameController::Instance()->OnGameExit.remove(this, &BattleSceneManager::HandleGameExit);
  }
  if (engine::Signal<bool>* cameras = CameraEvent())
    cameras->remove(this, &BattleSceneManager::HandleCameraSetActive);
  engine::SceneObject* background = m_Background.get();
  // If this object is itself being destroyed, the background is not hung under it.
  if (background != nullptr && !object().dying()) background->set_parent(&object(), true);
}

void BattleSceneManager::HandleCameraSetActive(bool active) {
  // The two steps are independent: a missing scene camera does not keep the loading page from
  // being told, nor the other way round.
  if (engine::ui::Camera* camera = m_BattleSceneCamera.get()) camera->object().set_active(active);
  if (InGameServices* services = InGameServices::Installed)
    services->SetLoadingPageForCameras(active);
}

void BattleSceneManager::on_destroy() {
  if (!InGameController::IsQuitting()) {
    InGameController* controller = InGameController::Instance();
    controller->OnGameExit.remove(this, &BattleSceneManager::HandleGameExit);
  }
  // The spawn handler may still be hooked here if the units never spawned. Its signal is static,
  // so it is reached without a controller, even while quitting.
  InGameController::OnCallSpawnUnits.remove(this, &BattleSceneManager::HandleGameStart);
  if (engine::Signal<bool>* cameras = CameraEvent())
    cameras->remove(this, &BattleSceneManager::HandleCameraSetActive);
}
