/*
 * Runs the world's frames and keeps the lists behind them. A tick walks through the phases in a
 * fixed order, and hooks called on the way may create, enable, disable or destroy objects, so the
 * walks work on snapshots, fixed end counts or weak references. A component's creation index
 * orders the hook lists and is its position in components_; parked components come back through
 * the relisted lists and are merged by that index. Destroying has two steps: teardown runs the
 * hooks and marks things dead, and free_destroyed releases the memory in a destroy pass, so a dead
 * component's method can still return.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

World* g_current = nullptr;
// Incremented before use, so the first world gets serial 1 and no world gets 0.
uint64_t g_last_serial = 0;

// Objects of the subtree, pre-order.
void collect_subtree(SceneObject& root, std::vector<Ref<SceneObject>>& out) {
  // Kept as references, since a hook run for one entry may destroy an object further along the
  // list; the walks skip entries that have become null.
  out.emplace_back(&root);
  for (SceneObject* c : root.children()) collect_subtree(*c, out);
}

// Objects of the subtree that are active in the hierarchy, pre-order.
void collect_active(SceneObject& root, std::vector<Ref<SceneObject>>& out) {
  if (!root.active_in_hierarchy()) return;
  out.emplace_back(&root);
  for (SceneObject* c : root.children()) collect_active(*c, out);
}

void snapshot(const SceneObject& o, std::vector<Component*>& out) {
  // The walks reuse one buffer for object after object, so the previous object's components must
  // go first. The copy lets hooks add or remove components without disturbing the loop.
  out.clear();
  for (const auto& c : o.components()) out.push_back(c.get());
}

bool is_under(const SceneObject* o, const SceneObject* root) {
  // The test starts at o itself, so an object counts as under itself; destroy_now relies on this
  // for the root of its own teardown.
  for (; o; o = o->parent()) {
    if (o == root) return true;
  }
  return false;
}

// The hook lists hold components until they prove not to override the hook, or die.
constexpr uint8_t kListBits[] = {1, 2, 4};

// Closes the holes of a creation-ordered list once they outnumber the rest; `renumber` gets each
// kept entry and its new index.
template <class T, class Renumber>
void close_holes(std::vector<T>& list, size_t& holes, Renumber renumber) {
  // With 100 holes a list of 200 entries is closed up (200 < 200 is false), while one of 201 is
  // left alone. The floor of 64 keeps short lists from being compacted again and again.
  if (holes < 64 || holes * 2 < list.size()) return;
  size_t w = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    // w never passes i, so no entry is overwritten before it was read, and the order is kept. For
    // [A, null, B], B moves from 2 to 1 and the list is cut to 2 entries.
    if (w != i) list[w] = std::move(list[i]);
    renumber(list[w], w);
    ++w;
  }
  list.resize(w);
  holes = 0;
}

}  // namespace

World::World(std::unique_ptr<TimeSource> source)
    : serial_(++g_last_serial), source_(std::move(source)) {
  if (g_current) log::error("World: a second world was created; the newest one is current");
  g_current = this;
  // Time gets a plain pointer to the source; source_ is declared before time_ and is therefore
  // destroyed after it.
  time_.attach(source_.get());
  scenes_.push_back(std::make_unique<Scene>(kPersistentSceneName, 0));
  persistent_scene_ = scenes_.back().get();
  // The first ordinary scene gets handle 1, as 0 went to the persistent scene. It has no name and
  // is active until a Single load replaces it.
  scenes_.push_back(std::make_unique<Scene>("", next_scene_handle_++));
  active_scene_ = scenes_.back().get();
}

World::~World() {
  // Sequences end first, while the components they belong to still exist.
  scheduler_.stop_everything();
  // Teardown without hooks: children before parents is not needed, the world owns all objects.
  components_.clear();
  type_index_.clear();
  for (auto& list : hook_lists_) list.clear();
  for (auto& list : relisted_) list.clear();
  start_queue_.clear();
  component_graveyard_.clear();
  dead_objects_.clear();
  objects_.clear();
  // A newer world may have become current since; it must stay so when this one ends.
  if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

// The returned reference points into type_index_, so it holds only until another type is searched
// for the first time or free_destroyed empties the index.
const std::vector<size_t>& World::indexed(const std::type_info& type,
                                          bool (*is)(const Component*)) const {
  TypeIndex* index = nullptr;
  for (TypeIndex& t : type_index_)
    if (*t.type == type) index = &t;
  if (!index) index = &type_index_.emplace_back(TypeIndex{&type, {}, 0});
  // Picks up where the last search of this type stopped: with `searched` at 500 and 520
  // components, only positions 500 to 519 are tested.
  for (; index->searched < components_.size(); ++index->searched) {
    const Component* c = components_[index->searched];
    if (c && !c->life_.dead && is(c)) index->at.push_back(index->searched);
  }
  return index->at;
}

// ---- Hooks ----------------------------------------------------------------------------------

template <class F>
void World::guarded(std::string_view what, F&& fn) {
  // Callers count on getting control back: perform_load, for one, restores building_scene_ in the
  // statement after its builder ran, with nothing else to restore it if an exception passed
  // through.
  try {
    fn();
  } catch (const std::exception& e) {
    log::error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    log::error(std::string(what) + " failed");
  }
}

void World::call(Component& c, const char* hook, void (Component::*fn)()) {
  try {
    (c.*fn)();
  } catch (...) {
    // Reads c after its hook ran. That holds even if the hook destroyed c, because its memory is
    // only released by free_destroyed.
    log_hook_failure(c, hook, std::current_exception());
  }
}

void World::register_component(Component& c) {
  // The index must equal the position in components_, since free_destroyed uses it to find the
  // slot to empty.
  c.index_ = components_.size();
  components_.push_back(&c);
  // A new component goes on every list without a test; the first passes find out which hooks it
  // lacks or whether it is disabled. Its index is the highest so far, so appending keeps the lists
  // sorted.
  for (int list = 0; list < kHookLists; ++list) hook_lists_[list].push_back(&c);
  c.life_.listed = kListBits[0] | kListBits[1] | kListBits[2];
}

void World::enable_component(Component& c) {
  // Set before the hook, so that an activate_walk started from within on_enable does not enable
  // the component a second time.
  c.enable_called_ = true;
  relist(c);
  call(c, "on_enable", &Component::on_enable);
  // on_enable may have destroyed the component. One that has already started is not queued, so
  // on_start runs once however often it is enabled.
  if (!c.life_.started && !c.life_.dead) queue_start(c);
}

void World::relist(Component& c) {
  if (c.life_.dead) return;
  for (int list = 0; list < kHookLists; ++list) {
    const uint8_t bit = kListBits[list];
    // The listed bit keeps a component from being entered twice; the unused_hooks bit keeps one
    // without an override from coming back at each enable.
    if ((c.life_.listed & bit) || (c.life_.unused_hooks & bit)) continue;
    c.life_.listed |= bit;
    relisted_[list].push_back(&c);
    // With the walk at index 5, a component 8 enabled again still runs in this pass, while a
    // component 3 has missed its turn and waits for the next. Both are in relisted_ too, which
    // puts them back on the list itself.
    if (walking_[list] != kNotWalking && c.index_ > walking_[list]) {
      std::vector<Component*>& joined = walk_joined_[list];
      auto later = [](const Component* a, const Component* b) { return a->index_ < b->index_; };
      joined.insert(std::upper_bound(joined.begin(), joined.end(), &c, later), &c);
      // The walk looks only at this copy of the front index, so it has to follow each change of
      // the list.
      joined_next_[list] = joined.front()->index_;
    }
  }
}

// Only the few relisted ones are sorted; the list is in order already. A list with indices [2, 7]
// and relisted [9, 4] gives [2, 7, 4, 9] after the insert and [2, 4, 7, 9] after the merge.
void World::merge_relisted(int which) {
  std::vector<Component*>& add = relisted_[which];
  std::vector<Component*>& list = hook_lists_[which];
  auto earlier = [](const Component* a, const Component* b) { return a->index_ < b->index_; };
  std::sort(add.begin(), add.end(), earlier);
  // Kept as an offset, because the insert may reallocate the list and would invalidate an
  // iterator.
  const auto middle = static_cast<std::ptrdiff_t>(list.size());
  list.insert(list.end(), add.begin(), add.end());
  std::inplace_merge(list.begin(), list.begin() + middle, list.end(), earlier);
  add.clear();
}

void World::disable_component(Component& c) {
  // Cleared first, so a hook that deactivates or destroys the component again does not get a
  // second on_disable. The hook lists are left as they are; the next pass that meets the component
  // parks it.
  c.enable_called_ = false;
  call(c, "on_disable", &Component::on_disable);
}

void World::queue_start(Component& c) {
  // Enabled, disabled and enabled again before its start, a component keeps its one entry and the
  // frame of the first enable.
  if (c.start_queued_) return;
  c.start_queued_ = true;
  start_queue_.push_back(StartEntry{Ref<Component>(&c), time_.frame_count()});
}

// Goes component by component: each gets on_create, if it has not had it, and then on_enable
// before the next one is looked at.
void World::activate_walk(SceneObject& root) {
  auto objs = object_scratch_.lease();
  auto comps = component_scratch_.lease();
  collect_active(root, *objs);
  for (const Ref<SceneObject>& r : *objs) {
    SceneObject* o = r.get();
    if (!o) continue;
    snapshot(*o, *comps);
    for (Component* c : *comps) {
      Ref<Component> cref(c);
      if (!cref || !o->active_in_hierarchy()) break;
      if (!c->life_.created) {
        // Marked before the call, so a walk nested in on_create does not create the component
        // again, and a hook that throws is not retried.
        c->life_.created = true;
        call(*c, "on_create", &Component::on_create);
      }
      // All is tested anew after on_create, which may have destroyed or disabled the component,
      // deactivated its object, or led to its being enabled already.
      if (cref && c->life_.enabled && !c->enable_called_ && o->active_in_hierarchy()) {
        enable_component(*c);
      }
    }
  }
}

void World::deactivate_walk(SceneObject& root) {
  auto objs = object_scratch_.lease();
  auto comps = component_scratch_.lease();
  // Takes the whole subtree, since the objects are no longer active when this runs for a
  // deactivation; enable_called_ tells which components are owed an on_disable.
  collect_subtree(root, *objs);
  for (const Ref<SceneObject>& r : *objs) {
    SceneObject* o = r.get();
    if (!o) continue;
    snapshot(*o, *comps);
    for (Component* c : *comps) {
      Ref<Component> cref(c);
      if (!cref) continue;
      if (c->enable_called_) disable_component(*c);
      // Sequences are stopped after on_disable, so those the hook itself starts end as well.
      if (cref) scheduler_.stop_all(*c);
    }
  }
}

// ---- Frame loop -----------------------------------------------------------------------------

void World::tick() {
  // Whatever happens inside, the world is between frames again afterwards.
  struct BackToIdle {
    // load_scene takes Idle to mean that no frame is running and then loads at once. A phase left
    // behind by an exception would make it queue the load instead.
    Phase& phase;
    ~BackToIdle() { phase = Phase::Idle; }
  } idle{phase_};

  phase_ = Phase::Begin;
  source_->wait_next_frame(application_.target_frame_rate());
  time_.begin_frame();

  phase_ = Phase::Io;
  // The indices 0 to 3 used in this function must agree with hook_list_of.
  if (!hooks_[0].empty()) run_phase_hooks(Phase::Io);

  phase_ = Phase::Fixed;
  run_fixed_pass();

  phase_ = Phase::Start;
  if (!start_queue_.empty()) run_start_pass();

  phase_ = Phase::Update;
  run_hook_list<kUpdateList>();

  phase_ = Phase::Sequences;
  scheduler_.run_pass();

  phase_ = Phase::Animate;
  if (!hooks_[1].empty()) run_phase_hooks(Phase::Animate);

  phase_ = Phase::Late;
  run_hook_list<kLateList>();

  phase_ = Phase::Layout;
  if (!hooks_[2].empty()) run_phase_hooks(Phase::Layout);

  phase_ = Phase::Destroy;
  // needs_free_ alone is reason enough: destroy_immediate and quit leave dead objects behind
  // without queueing anything.
  if (!pending_destroy_.empty() || needs_free_) run_destroy_pass();

  phase_ = Phase::EndOfFrame;
  scheduler_.run_end_of_frame_pass();
  if (!hooks_[3].empty()) run_phase_hooks(Phase::EndOfFrame);

  phase_ = Phase::Finish;
  // Takes what end-of-frame waits and hooks destroyed. The loads come after it, so objects of
  // scenes they unload are freed in the next frame's destroy pass.
  if (!pending_destroy_.empty() || needs_free_) run_destroy_pass();
  if (!pending_loads_.empty()) perform_due_loads();
}

void World::run_frames(int n) {
  for (int i = 0; i < n && !application_.quit_requested(); ++i) tick();
}

bool World::run_seconds(double seconds, int max_frames) {
  if (max_frames < 0) {
    // Two seconds give 1200 frames and a limit of 1201; half a second gives 301, raised to 600.
    // The cap is applied before the cast, as a double too large for int cannot be converted.
    const double frames = seconds > 0 ? seconds * 600.0 : 0.0;
    max_frames = frames > 1e9 ? 1'000'000'000 : std::max(600, static_cast<int>(frames) + 1);
  }
  const double end = time_.unscaled_time_d() + seconds;
  for (int i = 0; time_.unscaled_time_d() < end && !application_.quit_requested(); ++i) {
    // Tested after the clock, so reaching the end on the very last allowed frame still counts as
    // success. A quit request also ends the loop with true.
    if (i >= max_frames) return false;
    tick();
  }
  return true;
}

bool World::run_until(const std::function<bool()>& pred, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (pred()) return true;
    tick();
  }
  // The last frame may have made pred true, so it is asked once more; with max_frames 0 this is
  // the only check. A quit request does not end the loop.
  return pred();
}

void World::run_fixed_pass() {
  // What is left over carries into the next frame. With 0.010 in store, a delta of 0.045 and a
  // step of 0.020, the 0.055 gives two passes and leaves 0.015; a short frame may give none.
  time_.fixed_accumulator_ += time_.delta_;
  const double step = time_.fixed_delta_;
  while (time_.fixed_accumulator_ >= step) {
    time_.fixed_accumulator_ -= step;
    run_hook_list<kFixedList>();
  }
}

void World::run_start_pass() {
  if (start_queue_.empty()) return;
  const int64_t frame = time_.frame_count();
  start_due_.clear();
  size_t keep = 0;
  for (const StartEntry& e : start_queue_) {
    // Only components enabled in an earlier frame are due: one enabled during frame 10 starts in
    // frame 11. Until then runs_hook holds back its per-frame hooks.
    if (e.frame < frame)
      start_due_.push_back(e);
    else
      start_queue_[keep++] = e;
  }
  // The entries that stay were moved to the front in order. The due ones sit in a list of their
  // own, because an on_start may enable components and so append to start_queue_.
  start_queue_.resize(keep);
  for (const StartEntry& e : start_due_) {
    Component* c = e.component.get();
    if (!c) continue;
    // Cleared before the tests below, or a component disabled at this moment could never be queued
    // again.
    c->start_queued_ = false;
    // One disabled meanwhile is queued again on its next enable.
    if (c->life_.started || !c->is_active_and_enabled()) continue;
    // Set before the call: an on_start that throws is logged and not repeated, and the component
    // gets its updates from then on.
    c->life_.started = true;
    call(*c, "on_start", &Component::on_start);
  }
}

Component* World::take_joined(int which) {
  std::vector<Component*>& joined = walk_joined_[which];
  Component* first = joined.front();
  joined.erase(joined.begin());
  // kNoneJoined is the largest size_t, so the walk's "less than" test fails by itself when nothing
  // has joined. The list must not be empty on entry.
  joined_next_[which] = joined.empty() ? kNoneJoined : joined.front()->index_;
  return first;
}

template <int Which>
void World::run_joined(Component* c) {
  // A component that joined may have been disabled or destroyed since, or may still be waiting for
  // on_start.
  if (!c->runs_hook<kListBits[Which]>()) return;
  // Moves the walk's position here, so that relist judges what this hook enables against this
  // component.
  walking_[Which] = c->index_;
  if constexpr (Which == kFixedList)
    call(*c, "on_fixed_update", &Component::on_fixed_update);
  else if constexpr (Which == kUpdateList)
    call(*c, "on_update", &Component::on_update);
  else
    call(*c, "on_late_update", &Component::on_late_update);
}

template <int Which>
void World::run_hook_list() {
  std::vector<Component*>& list = hook_lists_[Which];
  constexpr uint8_t bit = kListBits[Which];
  // Has to happen before n is read, so the components enabled again since the last pass are part
  // of this one.
  if (!relisted_[Which].empty()) merge_relisted(Which);
  std::vector<Component*>& joined = walk_joined_[Which];
  // Components added during the pass are appended and wait for the next one. The list is closed
  // up behind the walk, dropping the dead, those whose base hook ran (no override) and, parked
  // until enabled again, those disabled or on an inactive object.
  const size_t n = list.size();
  size_t kept = 0;
  // Declared outside the try block, so that the walk can go on from the same place after an
  // exception.
  size_t i = 0;
  auto drop = [bit](Component* c) { c->life_.listed &= static_cast<uint8_t>(~bit); };
  // Once the walk is over, relist must not see a position any more, or a later enable would put
  // components on a joined list that no walk takes them from.
  struct EndOfWalk {
    size_t& walking;
    std::vector<Component*>& joined;
    size_t& joined_next;
    ~EndOfWalk() {
      walking = kNotWalking;
      joined.clear();
      joined_next = kNoneJoined;
    }
  } end{walking_[Which], joined, joined_next_[Which]};
  while (i < n) {
    // One try block around the walk: a throwing hook is logged and the walk goes on after it.
    try {
      for (; i < n; ++i) {
        Component* c = list[i];
        // Components enabled again during this pass that come before this one run first.
        while (joined_next_[Which] < c->index_) [[unlikely]] run_joined<Which>(take_joined(Which));
        if (kept != i) list[kept] = c;
        ++kept;
        // One test for the common case: started, enabled, on an active object, alive, and not
        // yet known not to override the hook.
        if (!c->runs_hook<bit>()) [[unlikely]] {
          const Component::LifeFlags& s = c->life_;
          // A component that is merely not started yet passes none of these tests and keeps its
          // place, as nothing would list it again when it starts.
          if ((s.unused_hooks & bit) || s.dead || !(s.enabled & s.object_active)) {
            --kept;
            // Clearing the bit is what allows relist to bring the component back.
            drop(c);
          }
          continue;
        }
        walking_[Which] = c->index_;
        // A base hook marks the component, and the next pass drops it.
        if constexpr (Which == kFixedList)
          c->on_fixed_update();
        else if constexpr (Which == kUpdateList)
          c->on_update();
        else
          c->on_late_update();
      }
    } catch (...) {
      constexpr const char* hook = Which == kFixedList    ? "on_fixed_update"
                                   : Which == kUpdateList ? "on_update"
                                                          : "on_late_update";
      // list[i] is still the component whose hook threw: the walk writes only at kept <= i.
      log_hook_failure(*list[i], hook, std::current_exception());
      // Steps past the component that threw; without this the walk would call the same hook again
      // without end.
      ++i;
    }
  }
  // Those enabled again after the last one walked, in creation order.
  while (!joined.empty()) run_joined<Which>(take_joined(Which));
  if (kept != n) {
    // Only the gap between kept and n goes. With n 5, kept 3 and two components added during the
    // pass, entries 3 and 4 are erased and the two new ones move down to follow the kept.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
               list.begin() + static_cast<std::ptrdiff_t>(n));
  }
}

void World::log_hook_failure(Component& c, const char* hook, std::exception_ptr error) {
  try {
    // Rethrown only to learn its type: a std::exception has a message to log, anything else does
    // not.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    log::error(demangled_type_name(typeid(c)) + "." + hook + " failed: " + e.what());
  } catch (...) {
    log::error(demangled_type_name(typeid(c)) + "." + hook + " failed");
  }
}

int World::hook_list_of(Phase phase) {
  switch (phase) {
    case Phase::Io:
      return 0;
    case Phase::Animate:
      return 1;
    case Phase::Layout:
      return 2;
    case Phase::EndOfFrame:
      return 3;
    default:
      // Not a valid index into hooks_: add_phase_hook turns it into a refusal, and tick calls
      // run_phase_hooks only for the four phases above.
      return -1;
  }
}

void World::run_phase_hooks(Phase phase) {
  std::vector<std::unique_ptr<Hook>>& hooks = hooks_[hook_list_of(phase)];
  if (hooks.empty()) return;
  ++hooks_running_;
  // Fixed before the loop, so a hook added by a running one waits. The vector may grow meanwhile,
  // but each Hook is allocated on its own and stays where it is.
  const size_t n = hooks.size();
  for (size_t i = 0; i < n; ++i) {
    Hook* h = hooks[i].get();
    if (h->removed) continue;
    guarded("phase hook", h->fn);
  }
  // A count rather than a flag, so only the outermost run erases if runs are nested. All four
  // lists are swept, because a hook may have removed one of another phase.
  if (--hooks_running_ == 0 && hooks_removed_) {
    hooks_removed_ = false;
    for (auto& list : hooks_) {
      std::erase_if(list, [](const std::unique_ptr<Hook>& h) { return h->removed; });
    }
  }
}

uint64_t World::add_phase_hook(Phase phase, std::function<void()> fn) {
  const int list = hook_list_of(phase);
  if (list < 0) {
    log::error("add_phase_hook: hooks run only in the io, animate, layout and end-of-frame phases");
    return 0;
  }
  hooks_[list].push_back(std::make_unique<Hook>(Hook{next_hook_id_, std::move(fn)}));
  // Ids start at 1, which leaves 0 free to mean a refusal.
  return next_hook_id_++;
}

void World::remove_phase_hook(uint64_t id) {
  for (auto& list : hooks_) {
    for (auto& h : list) {
      if (h->id == id) h->removed = true;
    }
    // A hook whose function may be running stays until its phase ends.
    if (hooks_running_ == 0) {
      std::erase_if(list, [](const std::unique_ptr<Hook>& h) { return h->removed; });
    } else {
      hooks_removed_ = true;
    }
  }
}

void World::quit() {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    // Components whose on_create never ran, such as those on objects that were never active, are
    // not told either.
    if (!c || c->life_.dead || !c->life_.created) continue;
    call(*c, "on_application_quit", &Component::on_application_quit);
  }
  application_.quit();
  // The size is read anew each time, so objects that destroy hooks create are destroyed too. Only
  // roots are picked, as destroy_now takes the whole subtree.
  for (size_t i = 0; i < objects_.size(); ++i) {
    SceneObject* o = objects_[i].get();
    if (o && !o->dead_ && !o->parent_) destroy_now(*o);
  }
  // Nothing is freed here: the caller may be a method of a component just destroyed. The next
  // destroy pass, or the world's end, frees them.
}

void World::pause(bool paused) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || c->life_.dead || !c->life_.created) continue;
    // call takes only hooks without arguments, so this one goes through guarded, which gives the
    // same protection.
    guarded(demangled_type_name(typeid(*c)) + ".on_application_pause",
            [&] { c->on_application_pause(paused); });
  }
}

void World::focus(bool focused) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || c->life_.dead || !c->life_.created) continue;
    guarded(demangled_type_name(typeid(*c)) + ".on_application_focus",
            [&] { c->on_application_focus(focused); });
  }
}

// ---- Objects --------------------------------------------------------------------------------

SceneObject* World::create_object(std::string name, SceneObject* parent) {
  if (parent && parent->dying()) {
    log::error("create_object: " + name + " cannot be made under " + parent->name() +
               ", which is being destroyed");
    return nullptr;
  }
  objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
  SceneObject* o = objects_.back().get();
  o->index_ = objects_.size() - 1;
  // While a scene's builder runs, its objects go to that scene, even for an additive load, which
  // leaves the active scene unchanged.
  o->scene_ = building_scene_ ? building_scene_ : active_scene_;
  if (parent) o->set_parent(parent, false);
  return o;
}

void World::destroy(SceneObject* obj) {
  // Only the object is marked: which objects are its subtree is decided at the destroy pass, so
  // a child moved out before then (back to a pool) lives on.
  if (!obj || obj->dead_ || obj->destroy_pending_) return;
  obj->destroy_pending_ = true;
  // Held as a reference: if the object is destroyed at once before the pass, the entry reads null
  // there and is skipped.
  pending_destroy_.emplace_back(obj);
}

void World::destroy(Component* c) {
  if (!c || c->life_.dead || c->destroy_pending_) return;
  c->destroy_pending_ = true;
  pending_destroy_.emplace_back(c);
}

void World::destroy_immediate(SceneObject* obj) {
  // Hooks run and the object is dead on return, but its memory stays until the next destroy pass.
  if (obj) destroy_now(*obj);
}

void World::destroy_immediate(Component* c) {
  if (c) destroy_component_now(*c);
}

void World::run_destroy_pass() {
  // Destroy hooks may queue more, so this repeats until nothing is pending. Swapping the batch out
  // keeps their additions from growing the vector being walked.
  while (!pending_destroy_.empty()) {
    destroy_batch_.clear();
    destroy_batch_.swap(pending_destroy_);
    for (const Ref<Object>& r : destroy_batch_) {
      Object* o = r.get();
      // Both casts give null for an entry that died earlier, so it falls through without a call.
      if (auto* so = dynamic_cast<SceneObject*>(o))
        destroy_now(*so);
      else if (auto* c = dynamic_cast<Component*>(o))
        destroy_component_now(*c);
    }
  }
  destroy_batch_.clear();
  // Freed only here, after the teardown hooks of all batches have returned.
  free_destroyed();
}

// Works in two stages. The first runs on_disable and on_destroy over the subtree while its objects
// are still alive to the hooks; the second collects the subtree afresh, marks everything in it
// dead and releases the handles, without calling hooks.
void World::destroy_now(SceneObject& obj) {
  // Entered again from one of its own destroy hooks: the running teardown finishes the job.
  if (obj.dead_ || obj.destroying_) return;
  obj.destroying_ = true;
  {
    auto objs = object_scratch_.lease();
    auto comps = component_scratch_.lease();
    collect_subtree(obj, *objs);
    for (const Ref<SceneObject>& r : *objs) {
      SceneObject* o = r.get();
      // Destroyed meanwhile, or moved out of the subtree by a hook: not part of this teardown.
      if (!o || o->dead_ || !is_under(o, &obj)) continue;
      o->destroy_pending_ = true;
      snapshot(*o, *comps);
      for (Component* c : *comps) {
        Ref<Component> cref(c);
        // A component already being torn down further up the call stack is left to that call, so
        // its hooks do not run twice.
        if (!cref || c->life_.dead || c->life_.destroying) continue;
        c->life_.destroying = true;
        if (c->enable_called_) disable_component(*c);
        // on_destroy is the counterpart of on_create and is left out where that never ran.
        if (cref && c->life_.created) call(*c, "on_destroy", &Component::on_destroy);
        if (cref) scheduler_.stop_all(*c);
      }
    }
  }
  // A hook may have destroyed an ancestor, and that nested teardown then covered this object as
  // well.
  if (obj.dead_) return;
  if (obj.parent_) obj.parent_->remove_child(&obj);
  obj.parent_ = nullptr;
  // The subtree as it is now: children moved out by the hooks are not in it, and none can have
  // joined it (a dying parent takes no children, a dying object no components).
  auto objs = object_scratch_.lease();
  collect_subtree(obj, *objs);
  for (const Ref<SceneObject>& r : *objs) {
    SceneObject* o = r.get();
    o->dead_ = true;
    for (auto& c : o->components_) {
      c->life_.object_active = false;
      scheduler_.stop_all(*c);  // also what a teardown hook started on it
      c->life_.dead = true;
      // Notes which hook lists still point to the component, so free_destroyed scans only those.
      hook_lists_dirty_ |= c->life_.listed;
      c->release_handle();
    }
    o->release_handle();
    dead_objects_.push_back(o);
  }
  needs_free_ = true;
}

void World::destroy_component_now(Component& c) {
  if (c.life_.dead || c.life_.destroying) return;
  c.life_.destroying = true;
  Ref<Component> cref(&c);
  // Keeps a destroy call made from the hooks below from queueing the component again.
  c.destroy_pending_ = true;
  if (c.enable_called_) disable_component(c);
  if (cref && c.life_.created) call(c, "on_destroy", &Component::on_destroy);
  if (!cref) return;  // its object was destroyed by the hook
  scheduler_.stop_all(c);
  c.life_.dead = true;
  hook_lists_dirty_ |= c.life_.listed;
  c.release_handle();
  auto& list = c.object_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      // Ownership moves from the object to the graveyard, because the component may be the one
      // whose method is now running.
      component_graveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
  needs_free_ = true;
}

void World::free_destroyed() {
  if (!needs_free_) return;
  needs_free_ = false;
  for (int list = 0; list < kHookLists; ++list) {
    // The lists must lose their pointers before anything is freed below: the test itself reads the
    // component.
    if (hook_lists_dirty_ & kListBits[list]) {
      std::erase_if(hook_lists_[list], [](const Component* c) { return c->life_.dead; });
      std::erase_if(relisted_[list], [](const Component* c) { return c->life_.dead; });
    }
  }
  hook_lists_dirty_ = 0;
  for (const auto& c : component_graveyard_) {
    // The slot becomes null instead of being erased, so the other components keep their index.
    components_[c->index_] = nullptr;
    ++component_holes_;
  }
  component_graveyard_.clear();
  for (SceneObject* o : dead_objects_) {
    for (const auto& c : o->components_) {
      components_[c->index_] = nullptr;
      ++component_holes_;
    }
    // Frees the object together with the components it still owns, whose slots were emptied just
    // before.
    objects_[o->index_].reset();
    ++object_holes_;
  }
  dead_objects_.clear();
  const size_t before = components_.size();
  // Renumbering keeps the relative order, so the hook lists stay sorted without being touched.
  close_holes(components_, component_holes_, [](Component* c, size_t i) { c->index_ = i; });
  // A changed size means positions have shifted, which makes the positions stored per type wrong.
  // Otherwise the index stays, with freed slots reading null.
  if (components_.size() != before) type_index_.clear();
  close_holes(objects_, object_holes_,
              [](const std::unique_ptr<SceneObject>& o, size_t i) { o->index_ = i; });
  // Unloaded scenes are kept (they are small), so a Scene* held by game code never dangles.
}

void World::mark_persistent(SceneObject* obj) {
  if (!obj || obj->dead_) return;
  SceneObject* root = obj;
  while (root->parent_) root = root->parent_;
  root->set_scene_recursive(persistent_scene_);
}

SceneObject* World::find_object(std::string_view name_or_path) const {
  size_t slash = name_or_path.find('/');
  if (slash != std::string_view::npos) {
    std::string_view root_name = name_or_path.substr(0, slash);
    for (const auto& o : objects_) {
      if (!o || o->dead_ || o->parent_ || o->name_ != root_name) continue;
      // For "ui/panel/ok" each root named "ui" is asked for "panel/ok". If one has no active
      // match, the next root of that name is tried.
      SceneObject* found = o->find(name_or_path.substr(slash + 1));
      if (found && found->active_in_hierarchy()) return found;
    }
    return nullptr;
  }
  for (const auto& o : objects_) {
    // A plain name matches at any depth, and the oldest active object wins.
    if (o && !o->dead_ && o->name_ == name_or_path && o->active_in_hierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> World::root_objects(const Scene* scene) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_) {
    if (o && !o->dead_ && !o->parent_ && o->scene_ == scene) out.push_back(o.get());
  }
  return out;
}

size_t World::object_count() const {
  size_t n = 0;
  for (const auto& o : objects_) n += (o && !o->dead_) ? 1 : 0;
  return n;
}

// ---- Scenes ---------------------------------------------------------------------------------

bool World::load_scene(std::string_view name, LoadSceneMode mode) {
  if (!registry_.has(name)) {
    log::error("load_scene: no scene named " + std::string(name));
    return false;
  }
  PendingLoad load{std::string(name), mode, nullptr, time_.frame_count()};
  if (phase_ == Phase::Idle) {
    perform_load(load);  // outside a frame there is nothing to wait for
  } else {
    // Due in the finish phase of the current frame. A load asked for while the finish phase is
    // already performing loads is picked up one frame later.
    pending_loads_.push_back(std::move(load));
  }
  return true;
}

std::shared_ptr<AsyncOperation> World::load_scene_async(std::string_view name, LoadSceneMode mode) {
  if (!registry_.has(name)) {
    log::error("load_scene_async: no scene named " + std::string(name));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // Progress reads 0.9 for at least one frame before the load takes effect.
  const int64_t ready = time_.frame_count() + (phase_ == Phase::Idle ? 2 : 1);
  // Asked for during frame 10, the load is ready at 11: frame 10's finish sets 0.9 and frame 11's
  // performs it. Asked for between frames 10 and 11, it is ready at 12, so frame 11 still shows
  // 0.9.
  pending_loads_.push_back(PendingLoad{std::string(name), mode, op, ready});
  return op;
}

std::vector<Scene*> World::loaded_scenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) {
    if (s.get() != persistent_scene_) out.push_back(s.get());
  }
  return out;
}

void World::perform_due_loads() {
  if (pending_loads_.empty()) return;
  const int64_t frame = time_.frame_count();
  std::vector<PendingLoad> due;
  std::vector<PendingLoad> later;
  for (auto& l : pending_loads_) (l.ready_frame <= frame ? due : later).push_back(std::move(l));
  // Put back before any load runs, since builders and handlers may queue further loads.
  pending_loads_ = std::move(later);
  for (auto& l : pending_loads_) {
    if (l.op && l.op->progress() < 0.9f) l.op->set_progress(0.9f);
  }
  for (auto& l : due) perform_load(l);
}

void World::perform_load(const PendingLoad& load) {
  const SceneBuilder* builder = registry_.find(load.name);
  if (!builder) return;
  std::vector<Scene*> old;
  // Listed before the new scene is added, so it is not among those torn down; loaded_scenes leaves
  // out the persistent scene.
  if (load.mode == LoadSceneMode::Single) old = loaded_scenes();
  scenes_.push_back(std::make_unique<Scene>(load.name, next_scene_handle_++));
  Scene* scene = scenes_.back().get();
  if (load.mode == LoadSceneMode::Single) {
    // The new scene is active before the old ones are torn down, so what their destroy hooks
    // create lands in it; teardown repeats until the old scenes hold nothing.
    active_scene_ = scene;
    constexpr int kMaxTeardownRounds = 64;
    for (int round = 0;; ++round) {
      std::vector<SceneObject*> roots;
      for (Scene* s : old) {
        // Collected for all old scenes before the first is destroyed, as the hooks may change the
        // objects and their parents.
        for (SceneObject* root : root_objects(s)) roots.push_back(root);
      }
      if (roots.empty()) break;
      // Reached after 64 rounds of teardown, numbered 0 to 63, with objects still left; the load
      // then goes on without destroying them.
      if (round == kMaxTeardownRounds) {
        log::error("scene " + load.name + ": the old scenes' destroy hooks keep creating objects");
        break;
      }
      for (SceneObject* root : roots) destroy_now(*root);
    }
    for (Scene* s : old) {
      s->loaded_ = false;
      guarded("scene_unloaded handler", [&] { scene_unloaded.raise(s); });
      for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
        if (it->get() == s) {
          // The scene is kept, not freed, so pointers to it held elsewhere remain usable.
          scene_graveyard_.push_back(std::move(*it));
          scenes_.erase(it);
          break;
        }
      }
    }
    // Nothing is freed here: the caller may be a method of a component just destroyed. The next
    // destroy pass frees them.
  }
  // Builds can nest: a builder run between frames that calls load_scene has that load performed at
  // once, inside its own call. The outer scene must be the target again afterwards.
  Scene* previous = building_scene_;
  building_scene_ = scene;
  guarded("scene " + load.name + " build", [&] { (*builder)(*this); });
  building_scene_ = previous;
  // Completed before the signal, so a scene_loaded handler already finds the operation done.
  if (load.op) load.op->complete();
  guarded("scene_loaded handler", [&] { scene_loaded.raise(scene); });
}

// ---- Debugging ------------------------------------------------------------------------------

namespace {
void dump(const SceneObject& o, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += o.name();
  // Shows the object's own flag; one that is inactive only through its parent is not marked.
  if (!o.active_self()) out += " [inactive]";
  if (!o.components().empty()) {
    out += " (";
    bool first = true;
    for (const auto& c : o.components()) {
      if (!first) out += ", ";
      first = false;
      out += demangled_type_name(typeid(*c));
      if (!c->enabled()) out += " disabled";
    }
    out += ")";
  }
  out += "\n";
  for (const SceneObject* c : o.children()) dump(*c, depth + 1, out);
}
}  // namespace

std::string World::dump_hierarchy() const {
  std::string out;
  std::vector<const Scene*> order;
  for (const auto& s : scenes_) {
    if (s.get() != persistent_scene_) order.push_back(s.get());
  }
  // The persistent scene was created first but is listed last.
  order.push_back(persistent_scene_);
  for (const Scene* s : order) {
    out += "scene \"" + s->name() + "\"\n";
    for (const SceneObject* root : root_objects(s)) dump(*root, 1, out);
  }
  return out;
}

// ---- Shorthands -----------------------------------------------------------------------------

SceneObject* create_object(std::string name, SceneObject* parent) {
  return World::current()->create_object(std::move(name), parent);
}
void destroy(SceneObject* obj) {
  // Without a current world, for example after its end, there is nothing to destroy and the call
  // has no effect.
  if (World* w = World::current()) w->destroy(obj);
}
void destroy(Component* c) {
  if (World* w = World::current()) w->destroy(c);
}
void destroy_immediate(SceneObject* obj) {
  if (World* w = World::current()) w->destroy_immediate(obj);
}
void destroy_immediate(Component* c) {
  if (World* w = World::current()) w->destroy_immediate(c);
}
void mark_persistent(SceneObject* obj) {
  if (World* w = World::current()) w->mark_persistent(obj);
}

}  // namespace engine
