#pragma once
// The scene tasks of a batch (type Scene, at most one per batch). Each holds a list of scenes:
// the first replaces everything loaded, each further one is loaded in addition. Around the loads
// a task raises the scene router's begin and end events and records the name of the list's last
// entry as the current scene. An empty task is done at once and raises nothing.
//
// Progress after entry i of n: (i + 1) / n for plain loads, i / n + op / n while a background
// load runs, i / n + 0.9 / n after a bundle scene's load call.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boot/loading/LoadTask.h"
#include "core/AssetBundleType.h"
#include "engine/base/enum.h"

#define ZK_ENUM_ELoadSceneType(X) X(LoadType_None, 0) X(LoadType_Name, 1) X(LoadType_Index, 2)
ENGINE_ENUM(ELoadSceneType, int32_t, ZK_ENUM_ELoadSceneType)

// A scene by name or by its position in the application's scene list (Scenes::BuildList).
struct SLoadSceneData {
  ELoadSceneType scene_type = ELoadSceneType::LoadType_None;
  std::string scene_name;
  int32_t scene_index = -1;
  std::string localeKey_desc;

  SLoadSceneData() = default;
  SLoadSceneData(int index, std::string localeKey)
      : scene_type(ELoadSceneType::LoadType_Index), scene_index(index),
        localeKey_desc(std::move(localeKey)) {}
  SLoadSceneData(std::string name, std::string localeKey)
      : scene_type(ELoadSceneType::LoadType_Name), scene_name(std::move(name)),
        localeKey_desc(std::move(localeKey)) {}
};

struct AssetBundleSceneData {
  AssetBundleSceneType sceneType = AssetBundleSceneType::None;
  std::string sceneName;
  std::string localeKeyDesc;

  AssetBundleSceneData(AssetBundleSceneType scene_type, std::string name, std::string locale_key_desc)
      : sceneType(scene_type), sceneName(std::move(name)), localeKeyDesc(std::move(locale_key_desc)) {}
};

// Loads each scene at once.
class LoadTask_Scene : public LoadTask {
 public:
  LoadTask_Scene() : LoadTask(LoadTaskType::Scene) {}
  void AddSceneData(int sceneIndex, std::string localeKey) { Add({sceneIndex, std::move(localeKey)}); }
  void AddSceneData(std::string sceneName, std::string localeKey) {
    Add({std::move(sceneName), std::move(localeKey)});
  }
  void AddSceneData(SLoadSceneData data) { Add(std::move(data)); }
  engine::Sequence OnProcess() override;
  void Destory() override { sceneList.reset(); }

  std::optional<std::vector<SLoadSceneData>> sceneList;

 protected:
  explicit LoadTask_Scene(bool) : LoadTask(LoadTaskType::Scene) {}
  void Add(SLoadSceneData data) {
    if (!sceneList) sceneList.emplace();
    sceneList->push_back(std::move(data));
  }
};

// Loads each scene in the background and follows its progress.
class LoadTask_Scene_Async : public LoadTask_Scene {
 public:
  LoadTask_Scene_Async() : LoadTask_Scene(true) {}
  engine::Sequence OnProcess() override;
};

// Loads each scene from the scenes bundle.
class LoadTask_Scene_AssetBundle : public LoadTask {
 public:
  LoadTask_Scene_AssetBundle() : LoadTask(LoadTaskType::Scene) {}
  void AddSceneData(AssetBundleSceneType scene_type, std::string scene_name, std::string locale_key) {
    AddSceneData(AssetBundleSceneData(scene_type, std::move(scene_name), std::move(locale_key)));
  }
  void AddSceneData(AssetBundleSceneData data) {
    if (!sceneList) sceneList.emplace();
    sceneList->push_back(std::move(data));
  }
  engine::Sequence OnProcess() override;
  void Destory() override { sceneList.reset(); }

  std::optional<std::vector<AssetBundleSceneData>> sceneList;
};
