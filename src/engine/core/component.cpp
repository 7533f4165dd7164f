/*
 * Passes a component's state changes and sequences on to its world, which it reaches through
 * object_, so the component must be attached to an object first.
 */
#include "engine/core/component.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

void Component::set_enabled(bool on) {
  if (life_.enabled == on || life_.dead) return;
  life_.enabled = on;
  // On an inactive object only the flag changes. Below, enable_called_ keeps on_enable and
  // on_disable paired.
  if (!object_->active_in_hierarchy()) return;
  if (on && !enable_called_) object_->world().enable_component(*this);
  if (!on && enable_called_) object_->world().disable_component(*this);
}

void Component::rest_update(bool rest) {
  if (rest) {
    // The base on_update sets this same bit; runs_hook is false from here on, even while the
    // component is still listed.
    life_.unused_hooks |= kUpdateHook;
    return;
  }
  if (!(life_.unused_hooks & kUpdateHook)) return;
  life_.unused_hooks &= static_cast<uint8_t>(~kUpdateHook);
  // A disabled one, or one on an inactive object, is listed again when it is enabled.
  if (is_active_and_enabled()) object_->world().relist(*this);
}

SequenceHandle Component::start(Sequence seq, std::string_view name) {
  return object_->world().sequences().start(*this, std::move(seq), name);
}

void Component::stop_sequence(SequenceHandle h) { object_->world().sequences().stop(h); }

void Component::stop_all_sequences() { object_->world().sequences().stop_all(*this); }

}  // namespace engine
