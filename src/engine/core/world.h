#pragma once
// The world: every scene object, the loaded scenes, the clocks and the frame loop. One world
// exists at a time; engine::World::current() and the free functions below reach it.
//
// One frame (tick), in this order:
//   begin       frame count + 1, clocks advance from the time source
//   io          services complete their requests (phase hooks)
//   fixed       on_fixed_update, once per fixed step of accumulated game time
//   start       pending on_start
//   update      on_update
//   sequences   satisfied waits resume, in the order they began waiting
//   animate     phase hooks (tweens, skeletons, ...)
//   late        on_late_update
//   layout      phase hooks
//   destroy     pending destroys
//   end         end-of-frame waits resume, then phase hooks (the audio mixer's record)
//   finish      pending destroys, requested scene loads take effect, pacing
// Updates run in component creation order, over the components that existed when the pass began.
// Each per-frame pass walks only the components that override its hook.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/scratch.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"

namespace engine {

// The scene's lighting as game code sets it: the ambient light's intensity and colour.
struct RenderSettings {
  float ambient_intensity = 1.0f;
  Color ambient_light{0.2f, 0.2f, 0.2f, 1.0f};
};

enum class Phase {
  Idle,
  Begin,
  Io,
  Fixed,
  Start,
  Update,
  Sequences,
  Animate,
  Late,
  Layout,
  Destroy,
  EndOfFrame,
  Finish
};

class World {
 public:
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  explicit World(std::unique_ptr<TimeSource> source = std::make_unique<ManualTimeSource>());
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* current();
  // A number no earlier world of this process had: what outlives a world (the input's queue)
  // tells the next world from it, even one made at the same address.
  uint64_t serial() const { return serial_; }

  // ---- Frame loop ----
  void tick();
  void run_frames(int n);
  // Frames until that much unscaled time has passed; false when max_frames ran out first (a
  // time step of 0 never advances). A negative max_frames allows ten times the frames that
  // 60 frames per second would take, and at least 600.
  bool run_seconds(double seconds, int max_frames = -1);
  // Runs frames until pred holds (checked before each frame); false when max_frames ran out.
  bool run_until(const std::function<bool()>& pred, int max_frames);
  // Application quit: on_application_quit on every live component in creation order, then every
  // object is destroyed.
  void quit();
  void pause(bool paused);
  void focus(bool focused);
  Phase phase() const { return phase_; }

  // Work of later services run in a phase of every frame: Io, Animate, Layout or EndOfFrame
  // (after the end-of-frame waits); any other phase is refused (logged) with the id 0. Hooks run in
  // the order they were added; one added while its phase runs starts in the next frame, one removed
  // meanwhile does not run again.
  uint64_t add_phase_hook(Phase phase, std::function<void()> fn);
  void remove_phase_hook(uint64_t id);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  TimeSource& time_source() { return *source_; }
  // The presentation generator of this world: a fixed seed until the application reseeds it.
  Random& random() { return random_; }
  Application& application() { return application_; }
  RenderSettings& render_settings() { return render_settings_; }
  Scheduler& sequences() { return scheduler_; }

  // ---- Objects ----
  // nullptr (logged) under a parent that is being destroyed.
  SceneObject* create_object(std::string name, SceneObject* parent = nullptr);
  void destroy(SceneObject* obj);
  void destroy(Component* c);
  void destroy_immediate(SceneObject* obj);
  void destroy_immediate(Component* c);
  // Moves the object's root into the persistent scene, which survives scene loads.
  void mark_persistent(SceneObject* obj);

  // Components of type T in creation order; on active objects only unless include_inactive.
  // The search is kept per type: a later one only tests the components added since (a tool
  // asking for the canvases every frame of a world of tens of thousands of components).
  template <class T>
  std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
    std::vector<T*> out;
    const std::vector<size_t>& at =
        indexed(typeid(T), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    for (size_t i : at) {
      Component* c = components_[i];
      if (!c || c->life_.dead) continue;
      if (!include_inactive && !c->object().active_in_hierarchy()) continue;
      out.push_back(dynamic_cast<T*>(c));
    }
    return out;
  }
  template <class T>
  T* find_object_of_type(bool include_inactive = false) const {
    for (Component* c : components_) {
      if (!c || c->life_.dead) continue;
      if (!include_inactive && !c->object().active_in_hierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  // An active object by name, or by a path "root/child/..." from a root object.
  SceneObject* find_object(std::string_view name_or_path) const;
  std::vector<SceneObject*> root_objects(const Scene* scene) const;
  size_t object_count() const;

  // ---- Scenes ----
  SceneRegistry& scene_registry() { return registry_; }
  // Takes effect in this frame's finish phase; false for an unknown scene.
  bool load_scene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Progress 0, then 0.9 for at least one frame, then done in a later frame's finish phase;
  // nullptr for an unknown scene.
  std::shared_ptr<AsyncOperation> load_scene_async(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
  Scene* active_scene() const { return active_scene_; }
  Scene* persistent_scene() const { return persistent_scene_; }
  std::vector<Scene*> loaded_scenes() const;
  Signal<Scene*> scene_loaded;
  Signal<Scene*> scene_unloaded;

  // Names, active flags, order and components of every object, for tests and debugging.
  std::string dump_hierarchy() const;

 private:
  friend class SceneObject;
  friend class Component;

  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    int64_t ready_frame;  // the frame whose finish phase performs it
  };
  struct Hook {
    uint64_t id;
    std::function<void()> fn;
    bool removed = false;
  };
  // The per-frame hook lists, each in component creation order.
  enum HookList { kFixedList, kUpdateList, kLateList, kHookLists };

  // Hook calls; an exception is logged with the component's type and the hook's name.
  void call(Component& c, const char* hook, void (Component::*fn)());
  // Runs fn; an exception of any kind is logged with what and goes no further.
  template <class F>
  // what names the work in the log; it is read only on failure.
  static void guarded(std::string_view what, F&& fn);
  static int hook_list_of(Phase phase);
  void register_component(Component& c);
  void activate_walk(SceneObject& root);
  void deactivate_walk(SceneObject& root);
  void enable_component(Component& c);
  // Lists again on every hook list a parked component that may run the hook.
  void relist(Component& c);
  // Merges the components listed again into the list, in creation order.
  void merge_relisted(int list);
  void disable_component(Component& c);
  void queue_start(Component& c);
  void run_phase_hooks(Phase phase);
  void run_start_pass();
  template <int Which>
  void run_hook_list();
  // Runs the list's hook of a component listed again during the pass, if it may run.
  template <int Which>
  void run_joined(Component* c);
  static void log_hook_failure(Component& c, const char* hook, std::exception_ptr error);
  void run_fixed_pass();
  void run_destroy_pass();
  void destroy_now(SceneObject& obj);
  void destroy_component_now(Component& c);
  void free_destroyed();
  void perform_load(const PendingLoad& load);
  void perform_due_loads();

  uint64_t serial_;
  std::unique_ptr<TimeSource> source_;
  Time time_;
  Random random_;
  Application application_;
  RenderSettings render_settings_;
  Scheduler scheduler_{time_};
  SceneRegistry registry_;
  Phase phase_ = Phase::Idle;

  // Creation order; nullptr where one was freed, closed up when holes outnumber the rest.
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  size_t object_holes_ = 0;
  size_t component_holes_ = 0;
  // Per type searched: the positions in components_ of those of the type, in creation order,
  // for the first `searched` entries. Positions stay valid until the list is closed up, which
  // empties this (a freed slot reads nullptr and is skipped).
  struct TypeIndex {
    const std::type_info* type;
    std::vector<size_t> at;
    size_t searched = 0;
  };
  mutable std::vector<TypeIndex> type_index_;
  const std::vector<size_t>& indexed(const std::type_info& type,
                                     bool (*is)(const Component*)) const;
  // The per-frame hook lists hold the components that may run the hook, in creation order
  // (`index_`). A component that is disabled or on an inactive object is parked off them by the
  // next pass that meets it, and listed again when it is enabled: a frame walks the running
  // components, not the thousands of hidden ones (closed popups, templates, pooled rows).
  std::vector<Component*> hook_lists_[kHookLists];
  // Components enabled again since a list's last pass, merged into it in creation order when its
  // next pass begins.
  std::vector<Component*> relisted_[kHookLists];
  // During a list's pass: the creation index of the component whose hook runs, and those enabled
  // again meanwhile that come after it in creation order, which still run in this pass (as they
  // would have had they stayed on the list), in creation order.
  static constexpr size_t kNotWalking = static_cast<size_t>(-1);
  size_t walking_[kHookLists] = {kNotWalking, kNotWalking, kNotWalking};
  std::vector<Component*> walk_joined_[kHookLists];
  // The creation index of each walk_joined_ list's first, or kNoneJoined when it is empty: the
  // walk compares it with each component's index rather than reading the list.
  static constexpr size_t kNoneJoined = static_cast<size_t>(-1);
  size_t joined_next_[kHookLists] = {kNoneJoined, kNoneJoined, kNoneJoined};
  // Takes the first of a walk_joined_ list off it, keeping joined_next_ in step.
  Component* take_joined(int which);
  uint8_t hook_lists_dirty_ = 0;  // lists that hold destroyed components
  struct StartEntry {
    Ref<Component> component;
    int64_t frame;  // frame of the enable
  };
  std::vector<StartEntry> start_queue_;
  std::vector<StartEntry> start_due_;
  std::vector<Ref<Object>> pending_destroy_;  // objects and components
  std::vector<Ref<Object>> destroy_batch_;
  std::vector<SceneObject*> dead_objects_;  // to be freed
  std::vector<std::unique_ptr<Component>> component_graveyard_;
  ScratchLists<Ref<SceneObject>> object_scratch_;
  ScratchLists<Component*> component_scratch_;
  Scene* building_scene_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scene_graveyard_;  // unloaded, kept for the world's life
  bool needs_free_ = false;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_scene_ = nullptr;
  Scene* persistent_scene_ = nullptr;
  int next_scene_handle_ = 1;
  std::vector<PendingLoad> pending_loads_;

  // Io, Animate, Layout and EndOfFrame hooks; a Hook stays at its address while its function
  // runs.
  std::vector<std::unique_ptr<Hook>> hooks_[4];
  int hooks_running_ = 0;
  bool hooks_removed_ = false;  // a hook was removed while hooks ran: erased when they end
  uint64_t next_hook_id_ = 1;
};

// Shorthands on the current world.
SceneObject* create_object(std::string name, SceneObject* parent = nullptr);
void destroy(SceneObject* obj);
void destroy(Component* c);
void destroy_immediate(SceneObject* obj);
void destroy_immediate(Component* c);
void mark_persistent(SceneObject* obj);
template <class T>
T* find_object_of_type(bool include_inactive = false) {
  World* w = World::current();
  return w ? w->template find_object_of_type<T>(include_inactive) : nullptr;
}
template <class T>
std::vector<T*> find_objects_of_type(bool include_inactive = false) {
  World* w = World::current();
  return w ? w->template find_objects_of_type<T>(include_inactive) : std::vector<T*>{};
}

}  // namespace engine
