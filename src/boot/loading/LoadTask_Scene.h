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
      : scene_type(ELoadSceneType::LoadType_Index),
        scene_index(index),
        localeKey_desc(std::move(localeKey)) {}
  SLoadSceneData(std::string name, std::string localeKey)
      : scene_type(ELoadSceneType::LoadType_Name),
        scene_name(std::move(name)),
        localeKey_desc(std::move(localeKey)) {}
};

struct AssetBundleSceneData {
  AssetBundleSceneType sceneType = AssetBundleSceneType::None;
  std::string sceneName;
  std::string localeKeyDesc;

  AssetBundleSceneData(AssetBundleSceneType scene_type, std::string name,
                       std::string locale_key_desc)
      : sceneType(scene_type),
        sceneName(std::move(name)),
        localeKeyDesc(std::move(locale_key_desc)) {}
};

// The common frame of the scene tasks: begin event, the entries in order (skipped ones left
// out, each sending its description key and loaded by the kind's LoadEntry), the last entry's
// name as the current scene, end event, done.
template <class Entry>
class LoadTask_SceneList : public LoadTask {
 public:
  engine::Sequence OnProcess() override { return Run(); }
  void Destory() override { sceneList.reset(); }

  std::optional<std::vector<Entry>> sceneList;

 protected:
  LoadTask_SceneList() : LoadTask(LoadTaskType::Scene) {}
  void Add(Entry data) {
    if (!sceneList) sceneList.emplace();
    sceneList->push_back(std::move(data));
  }
  // Loads the entry at position i of n (position 0 replaces the loaded scenes).
  virtual engine::Sequence LoadEntry(Entry entry, size_t i, float n) = 0;

 private:
  engine::Sequence Run();
};

namespace SceneEntry {
bool Skipped(const SLoadSceneData& d);
bool Skipped(const AssetBundleSceneData& d);
const std::string& Name(const SLoadSceneData& d);
const std::string& Name(const AssetBundleSceneData& d);
const std::string& Description(const SLoadSceneData& d);
const std::string& Description(const AssetBundleSceneData& d);
// The router's calls (kept out of this header).
void Begin();
void End(const std::string& sceneName);
}  // namespace SceneEntry

template <class Entry>
engine::Sequence LoadTask_SceneList<Entry>::Run() {
  if (!sceneList || sceneList->empty()) {
    OnTaskDone();
    co_return;
  }
  SceneEntry::Begin();
  const std::vector<Entry> list = *sceneList;
  const float n = static_cast<float>(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    if (SceneEntry::Skipped(list[i])) continue;
    SetDescription_Locale(SceneEntry::Description(list[i]));
    co_await LoadEntry(list[i], i, n);
  }
  SceneEntry::End(SceneEntry::Name(list.back()));
  OnTaskDone();
}

// Loads each scene at once: progress (i + 1) / n, then a frame.
class LoadTask_Scene : public LoadTask_SceneList<SLoadSceneData> {
 public:
  void AddSceneData(int sceneIndex, std::string localeKey) {
    Add({sceneIndex, std::move(localeKey)});
  }
  void AddSceneData(std::string sceneName, std::string localeKey) {
    Add({std::move(sceneName), std::move(localeKey)});
  }
  void AddSceneData(SLoadSceneData data) { Add(std::move(data)); }

 protected:
  engine::Sequence LoadEntry(SLoadSceneData entry, size_t i, float n) override;
};

// Loads each scene in the background: progress i / n + op / n each frame until it is loaded. A
// scene the engine cannot start is skipped.
class LoadTask_Scene_Async : public LoadTask_Scene {
 protected:
  engine::Sequence LoadEntry(SLoadSceneData entry, size_t i, float n) override;
};

// Loads each scene from the scenes bundle at the end of the frame: progress i / n + 0.9 / n,
// then a frame.
class LoadTask_Scene_AssetBundle : public LoadTask_SceneList<AssetBundleSceneData> {
 public:
  void AddSceneData(AssetBundleSceneType scene_type, std::string scene_name,
                    std::string locale_key) {
    Add(AssetBundleSceneData(scene_type, std::move(scene_name), std::move(locale_key)));
  }
  void AddSceneData(AssetBundleSceneData data) { Add(std::move(data)); }

 protected:
  engine::Sequence LoadEntry(AssetBundleSceneData entry, size_t i, float n) override;
};
