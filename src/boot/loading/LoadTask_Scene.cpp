#include "boot/loading/LoadTask_Scene.h"

#include <algorithm>
#include <memory>

#include "boot/GameSceneManager.h"
#include "boot/Scenes.h"
#include "core/AssetBundleManager.h"
#include "engine/core/world.h"

namespace {

float AtMostOne(float v) { return std::min(1.0f, v); }

// The scene an entry names: its name, or the name at its place in the scene list.
std::string NameOf(const SLoadSceneData& data) {
  if (data.scene_type == ELoadSceneType::LoadType_Name) return data.scene_name;
  const std::vector<std::string>& list = Scenes::BuildList();
  if (data.scene_index < 0 || static_cast<size_t>(data.scene_index) >= list.size()) return {};
  return list[static_cast<size_t>(data.scene_index)];
}

engine::LoadSceneMode ModeAt(size_t i) {
  return i == 0 ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive;
}

}  // namespace

engine::Sequence LoadTask_Scene::OnProcess() {
  if (!sceneList || sceneList->empty()) {
    OnTaskDone();
    co_return;
  }
  GameSceneManager::OnChangeScene_Begin();
  const std::vector<SLoadSceneData> list = *sceneList;
  const float n = static_cast<float>(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].scene_type == ELoadSceneType::LoadType_None) continue;
    SetDescription_Locale(list[i].localeKey_desc);
    if (engine::World* world = engine::World::current()) world->load_scene(NameOf(list[i]), ModeAt(i));
    SetProgress(AtMostOne(static_cast<float>(i + 1) / n));
    co_await engine::next_frame();
  }
  GameSceneManager::SetSceneName(list.back().scene_name);
  GameSceneManager::OnChangeScene_End();
  OnTaskDone();
}

engine::Sequence LoadTask_Scene_Async::OnProcess() {
  if (!sceneList || sceneList->empty()) {
    OnTaskDone();
    co_return;
  }
  GameSceneManager::OnChangeScene_Begin();
  const std::vector<SLoadSceneData> list = *sceneList;
  const float n = static_cast<float>(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].scene_type == ELoadSceneType::LoadType_None) continue;
    SetDescription_Locale(list[i].localeKey_desc);
    engine::World* world = engine::World::current();
    std::shared_ptr<engine::AsyncOperation> op =
        world ? world->load_scene_async(NameOf(list[i]), ModeAt(i)) : nullptr;
    if (!op) continue;
    const float base = static_cast<float>(i) / n;
    while (!op->done()) {
      SetProgress(AtMostOne(base + (1.0f / n) * op->progress()));
      co_await engine::next_frame();
    }
  }
  GameSceneManager::SetSceneName(list.back().scene_name);
  GameSceneManager::OnChangeScene_End();
  OnTaskDone();
}

engine::Sequence LoadTask_Scene_AssetBundle::OnProcess() {
  if (!sceneList || sceneList->empty()) {
    OnTaskDone();
    co_return;
  }
  GameSceneManager::OnChangeScene_Begin();
  const std::vector<AssetBundleSceneData> list = *sceneList;
  const float n = static_cast<float>(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].sceneType == AssetBundleSceneType::None) continue;
    SetDescription_Locale(list[i].localeKeyDesc);
    co_await engine::end_of_frame();
    if (!AssetBundleManager::IsQuitting()) {
      AssetBundleManager* bundles = AssetBundleManager::Instance();
      bundles->UnloadAllLevelAssetBundles();
      bundles->LoadLevel(list[i].sceneType, list[i].sceneName, i != 0);
    }
    SetProgress(AtMostOne(static_cast<float>(i) / n + 0.9f * (1.0f / n)));
    co_await engine::next_frame();
  }
  GameSceneManager::SetSceneName(list.back().sceneName);
  GameSceneManager::OnChangeScene_End();
  OnTaskDone();
}
