/*
 * Supplies the parts that LoadTask_SceneList::Run leaves to each kind of scene task: the overloads
 * that let the template read either entry type, and the LoadEntry bodies. Run awaits one LoadEntry
 * before starting the next, so scenes load strictly in list order.
 */
#include "boot/loading/LoadTask_Scene.h"

#include <algorithm>
#include <memory>

#include "boot/GameSceneManager.h"
#include "boot/Scenes.h"
#include "core/AssetBundleManager.h"
#include "engine/core/world.h"

namespace {

// The scene an entry names: its name, or the name at its place in the scene list.
std::string SceneToLoad(const SLoadSceneData& data) {
  if (data.scene_type == ELoadSceneType::LoadType_Name) return data.scene_name;
  const std::vector<std::string>& list = Scenes::BuildList();
  // The range check comes before the cast, so the default index of -1 gives an empty name instead
  // of a huge position.
  if (data.scene_index < 0 || static_cast<size_t>(data.scene_index) >= list.size()) return {};
  return list[static_cast<size_t>(data.scene_index)];
}

engine::LoadSceneMode ModeAt(size_t i) {
  return i == 0 ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive;
}

}  // namespace

namespace SceneEntry {

bool Skipped(const SLoadSceneData& d) { return d.scene_type == ELoadSceneType::LoadType_None; }
bool Skipped(const AssetBundleSceneData& d) { return d.sceneType == AssetBundleSceneType::None; }
const std::string& Name(const SLoadSceneData& d) { return d.scene_name; }
const std::string& Name(const AssetBundleSceneData& d) { return d.sceneName; }
const std::string& Description(const SLoadSceneData& d) { return d.localeKey_desc; }
const std::string& Description(const AssetBundleSceneData& d) { return d.localeKeyDesc; }

void Begin() { GameSceneManager::OnChangeScene_Begin(); }

void End(const std::string& sceneName) {
  // The name is set first, so whatever the end call triggers already finds the new scene name.
  GameSceneManager::SetSceneName(sceneName);
  GameSceneManager::OnChangeScene_End();
}

}  // namespace SceneEntry

engine::Sequence LoadTask_Scene::LoadEntry(SLoadSceneData entry, size_t i, float n) {
  if (engine::World* world = engine::World::current())
    world->load_scene(SceneToLoad(entry), ModeAt(i));
  SetProgress(static_cast<float>(i + 1) / n);
  co_await engine::next_frame();
}

engine::Sequence LoadTask_Scene_Async::LoadEntry(SLoadSceneData entry, size_t i, float n) {
  engine::World* world = engine::World::current();
  std::shared_ptr<engine::AsyncOperation> op =
      world ? world->load_scene_async(SceneToLoad(entry), ModeAt(i)) : nullptr;
  // Ends this entry only, without a frame or a progress change; Run goes on with the next one.
  if (!op) co_return;
  const float base = static_cast<float>(i) / n;
  while (!op->done()) {
    // With i = 1, n = 4 and the operation half done, this gives 0.25 + 0.125 = 0.375.
    SetProgress(base + (1.0f / n) * op->progress());
    co_await engine::next_frame();
  }
}

engine::Sequence LoadTask_Scene_AssetBundle::LoadEntry(AssetBundleSceneData entry, size_t i,
                                                       float n) {
  co_await engine::end_of_frame();
  // Tested after the wait, since quitting may begin during it; the manager is then not asked for.
  if (!AssetBundleManager::IsQuitting()) {
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    bundles->UnloadAllLevelAssetBundles();
    bundles->LoadLevel(entry.sceneType, entry.sceneName, i != 0);
  }
  SetProgress(static_cast<float>(i) / n + 0.9f * (1.0f / n));
  co_await engine::next_frame();
}
