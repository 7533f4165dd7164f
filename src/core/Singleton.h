#pragma once
// The two kinds of singleton from which every manager is made.
//
// Scene-object singletons (Singleton::Component::SingletonComponent<T>) are components kept under
// the persistent root object "Singletons"; Instance finds or creates them. Data singletons
// (Singleton::Data::SingletonData<T>) are plain objects created and initialized on first use.
// Each kind keeps a registry in order of registration, which a restart releases: data
// singletons first, in registration order, then scene-object singletons in reverse order.
//
// The non-generic bases are SingletonComponent<> and SingletonData<>: they hold the registries
// and the static operations (SingletonComponent<>::ReleaseSingletons()).

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

namespace Singleton {

class AbleInstance {
 public:
  // While false, no scene-object singleton may be reached through Instance.
  static inline bool isAble = true;
};

// Reaching a scene-object singleton while singletons are forbidden or being released abandons
// the caller's operation; the frame loop logs it at the callback boundary.
class InstanceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Component {

template <class T = void>
class SingletonComponent;

template <>
class SingletonComponent<void> : public engine::Component {
 public:
  // True while ReleaseSingletons runs.
  static inline bool _isProcessing_Release = false;
  // The registry, in order of registration.
  static inline std::vector<engine::Ref<SingletonComponent<>>> singletonList;
  // The persistent root "Singletons".
  static inline engine::Ref<engine::SceneObject> DontDestroyParent;

  static constexpr const char* kRootName = "Singletons";

  // While non-empty, Initialize answers false without running the hook.
  std::string initInstanceError;

  virtual void AwakeSingleton() = 0;
  virtual bool Initialize() = 0;
  virtual void ReleaseSingleton() = 0;

  static void PushSingleton(SingletonComponent<>* obj);
  static bool InitSingletons();
  static void ReleaseSingletons();
  static void InitInstanceDontDestroyParent();
  static void RenewDontDestroyParent();
};

template <class T>
class SingletonComponent : public SingletonComponent<> {
 public:
  static bool IsQuitting() { return !AbleInstance::isAble || _isProcessing_Release; }

  // The singleton of T: the published one, else an active one found among the loaded scenes,
  // else a new object "(Singleton)<type name>" under the root. Throws InstanceError while
  // IsQuitting.
  static T* Instance() {
    // The published singleton is answered inline: the battle step asks for its managers
    // thousands of times. Everything else (the refusal while quitting, the search, the creation)
    // is out of line.
    if (!IsQuitting()) {
      if (T* existing = m_instance.get()) return existing;
    }
    return FindOrCreateInstance();
  }
  // The published singleton when there is one, without searching for or creating it.
  static T* ExistingInstance() { return m_instance.get(); }

  bool isInitialized() const { return _initialized; }

  void AwakeSingleton() override { AwakeInstance(); }

  // Runs InitInstance at most once per life: the flag stays set when the hook fails.
  bool Initialize() override {
    if (!initInstanceError.empty()) return false;
    if (_initialized) return true;
    _initialized = true;
    return InitInstance();
  }

  void ReleaseSingleton() override {
    _initialized = false;
    initInstanceError.clear();
    if (T* inst = m_instance.get()) {
      static_cast<SingletonComponent<T>*>(inst)->ReleaseInstance();
      engine::destroy(inst);  // at the end of the frame
    }
    m_instance.reset();
  }

 protected:
  // Set-up on registration that needs no other manager.
  virtual void AwakeInstance() = 0;
  // Runs when a caller initializes the manager; answers success.
  virtual bool InitInstance() = 0;
  // Undoes the other two: stop sequences, clear static events and caches.
  virtual void ReleaseInstance() = 0;

  void on_create() final {
    use_gui_layout = false;
    // Another object is already the singleton: the newcomer is neither published nor
    // registered, and it is not destroyed either.
    if (m_instance.get()) return;
    m_instance = static_cast<T*>(this);
    PushSingleton(this);
  }

  // On quit the manager releases what it holds but stays in the registry.
  void on_application_quit() final {
    if (_initialized) ReleaseInstance();
    m_instance.reset();
  }

 private:
  // Instance's slow path: throws while quitting, else the published singleton, else an active
  // one found among the loaded scenes, else a new object under the root.
  [[gnu::noinline]] static T* FindOrCreateInstance() {
    if (IsQuitting()) {
      throw InstanceError("Instance(" + engine::type_name<T>() +
                          ") already destroyed on application quit.");
    }
    if (T* existing = m_instance.get()) return existing;
    if (T* found = engine::find_object_of_type<T>()) {
      m_instance = found;
      PushSingleton(found);
      return found;
    }
    engine::SceneObject* obj = engine::create_object("(Singleton)" + engine::type_name<T>());
    T* created = obj->add_component<T>();  // its on-creation step publishes and registers it
    m_instance = created;
    return m_instance.get();
  }

  static inline engine::Ref<T> m_instance;
  bool _initialized = false;
};

}  // namespace Component

namespace Data {

template <class T = void>
class SingletonData;

template <>
class SingletonData<void> {
 public:
  virtual ~SingletonData() = default;
  SingletonData() = default;
  SingletonData(const SingletonData&) = delete;
  SingletonData& operator=(const SingletonData&) = delete;

  // The registry, in order of registration.
  static inline std::vector<SingletonData<>*> singletonList;

  std::string initInstanceError;

  virtual bool Initialize() = 0;
  virtual void ReleaseSingleton() = 0;

  static void PushSingleton(SingletonData<>* obj);
  static bool InitSingletons();
  static void ReleaseSingletons();
  // Frees the managers released so far. Released managers stay in memory until then, so that a
  // release hook, or a callback still on the stack, never touches freed memory; the restart
  // collects them a frame after the release.
  static void CollectReleased();

 protected:
  static inline std::vector<std::unique_ptr<SingletonData<>>> released_;
};

template <class T>
class SingletonData : public SingletonData<> {
 public:
  // Creates, publishes, registers and initializes the manager on first use. Works at any time,
  // also during a release.
  static T* Instance() {
    if (!m_instance) {
      m_instance = std::make_unique<T>();  // published before it is registered and initialized
      SingletonData<>::PushSingleton(m_instance.get());
    }
    return m_instance.get();
  }

  // The manager when it exists, without creating it.
  static T* ExistingInstance() { return m_instance.get(); }

  bool IsInitialized() const { return _initialized; }

  // Runs InitInstance until it succeeds once.
  bool Initialize() override {
    if (!initInstanceError.empty()) return false;
    if (_initialized) return true;
    _initialized = InitInstance();
    return _initialized;
  }

  // A manager that extends this calls the inherited one first; the object stays valid after it.
  void ReleaseSingleton() override {
    _initialized = false;
    initInstanceError.clear();
    ReleaseInstance();
    if (m_instance.get() == this) released_.push_back(std::move(m_instance));
    m_instance.reset();
  }

 protected:
  virtual bool InitInstance() = 0;
  virtual void ReleaseInstance() = 0;

 private:
  static inline std::unique_ptr<T> m_instance;
  bool _initialized = false;
};

}  // namespace Data
}  // namespace Singleton
