#pragma once
// Behaviour attached to a scene object. The world calls the hooks in a fixed order:
//   on_create   once, when the object is first active in the hierarchy (at add_component if so)
//   on_enable   after on_create, and whenever the component becomes enabled on an active object
//   on_start    once, in the start pass of the first frame that begins after the first enable
//   on_fixed_update / on_update / on_late_update   every frame while enabled and active
//   on_disable  when disabled, deactivated or destroyed while enabled
//   on_destroy  when destroyed, if on_create ran
// An exception escaping a hook is logged with the type and hook name and goes no further.
// The per-frame hooks cost nothing for a component that does not override them: the world
// calls each once, and the base version takes the component off that hook's list (so an
// override never calls the base version).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return life_.enabled; }
  void set_enabled(bool on);
  // Inline: the battle asks it of every unit in every step.
  bool is_active_and_enabled() const { return life_.enabled && !life_.dead && life_.object_active; }
  bool destroy_pending() const { return destroy_pending_; }

  // Whether the immediate-mode GUI layout pass runs for this component (on by default).
  bool use_gui_layout = true;

  // Starts a timed sequence owned by this component. On an object that is not active in the
  // hierarchy nothing runs and the handle is empty.
  SequenceHandle start(Sequence seq, std::string_view name = "sequence");
  void stop_sequence(SequenceHandle h);
  void stop_all_sequences();

 protected:
  Component() = default;

  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_start() {}
  virtual void on_fixed_update() { life_.unused_hooks |= kFixedHook; }
  virtual void on_update() { life_.unused_hooks |= kUpdateHook; }
  virtual void on_late_update() { life_.unused_hooks |= kLateHook; }
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_application_pause(bool) {}
  virtual void on_application_focus(bool) {}
  virtual void on_application_quit() {}

  // For an on_update override with nothing to do until the component itself changes (a particle
  // system that does not play, a skeleton only the game advances): rest_update(true) takes the
  // component off the update list at the list's next pass, and rest_update(false), once there is
  // work again, lists it again in its creation-order place (within the pass that is running, when
  // it comes after the hook running). A resting component costs the frames nothing.
  void rest_update(bool rest);

 private:
  friend class SceneObject;
  friend class World;
  friend class Scheduler;

  // The per-frame hooks, as bits of LifeFlags::listed and LifeFlags::unused_hooks.
  static constexpr uint8_t kFixedHook = 1, kUpdateHook = 2, kLateHook = 4;

  bool enable_called_ = false;  // on_enable ran and on_disable has not
  bool start_queued_ = false;
  bool destroy_pending_ = false;
  // The flags the per-frame passes read, in one aligned 8-byte word near the virtual table
  // pointer: a pass tests whether a component runs its hook with one load (runs_hook).
  struct alignas(uint64_t) LifeFlags {
    uint8_t unused_hooks = 0;  // hooks whose base version ran (not overridden), or resting
    bool started = false;
    bool enabled = true;
    bool object_active = false;  // its object's active_in_hierarchy(), mirrored for the passes
    bool dead = false;           // destroyed: hooks ran, handles read missing, memory freed soon
    uint8_t listed = 0;          // on the world's lists of these hooks
    bool destroying = false;     // its destroy hooks are running
    bool created = false;        // on_create ran
  };
  static_assert(sizeof(LifeFlags) == sizeof(uint64_t));
  LifeFlags life_;

  // Started, enabled, on an active object, alive and not known to leave the hook `Bit` unused.
  template <uint8_t Bit>
  bool runs_hook() const {
    constexpr uint64_t kTested =
        std::bit_cast<uint64_t>(LifeFlags{Bit, true, true, true, true, 0, false, false});
    constexpr uint64_t kRuns =
        std::bit_cast<uint64_t>(LifeFlags{0, true, true, true, false, 0, false, false});
    return (std::bit_cast<uint64_t>(life_) & kTested) == kRuns;
  }

  SceneObject* object_ = nullptr;
  size_t index_ = 0;                       // in the world's component list
  std::vector<SequenceHandle> sequences_;  // in start order
};

}  // namespace engine
