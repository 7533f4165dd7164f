#pragma once
// Scenes: a registry of scene builders by name, and the loaded scenes. A load takes effect in the
// frame's finish phase: the objects of the replaced scenes are destroyed (persistent objects are
// kept), the builder runs, and the new objects start in the next frame.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sequence.h"

namespace engine {

class World;

class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool is_loaded() const { return loaded_; }

 private:
  friend class World;
  std::string name_;
  int handle_;
  bool loaded_ = true;
};

enum class LoadSceneMode { Single, Additive };

// Builders are game code: they create the scene's objects with engine::create_object.
using SceneBuilder = std::function<void(World&)>;

class SceneRegistry {
 public:
  void add(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
  }
  bool has(std::string_view name) const {
    return builders_.find(std::string(name)) != builders_.end();
  }
  const SceneBuilder* find(std::string_view name) const {
    auto it = builders_.find(std::string(name));
    return it == builders_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, SceneBuilder> builders_;
};

}  // namespace engine
