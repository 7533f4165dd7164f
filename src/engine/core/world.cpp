#include "engine/core/world.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

World* g_current = nullptr;

void collect_subtree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (SceneObject* c : root.children()) collect_subtree(*c, out);
}

// Objects of the subtree that are active in the hierarchy, pre-order.
void collect_active(SceneObject& root, std::vector<SceneObject*>& out) {
  if (!root.active_in_hierarchy()) return;
  out.push_back(&root);
  for (SceneObject* c : root.children()) collect_active(*c, out);
}

std::vector<Component*> snapshot(const SceneObject& o) {
  std::vector<Component*> out;
  out.reserve(o.components().size());
  for (const auto& c : o.components()) out.push_back(c.get());
  return out;
}

}  // namespace

World::World(std::unique_ptr<TimeSource> source) : source_(std::move(source)) {
  if (g_current) log::error("World: a second world was created; the newest one is current");
  g_current = this;
  time_.attach(source_.get());
  scenes_.push_back(std::make_unique<Scene>(kPersistentSceneName, 0));
  persistent_scene_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>("", next_scene_handle_++));
  active_scene_ = scenes_.back().get();
}

World::~World() {
  scheduler_.stop_everything();
  // Teardown without hooks: children before parents is not needed, the world owns all objects.
  components_.clear();
  start_queue_.clear();
  component_graveyard_.clear();
  objects_.clear();
  if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

// ---- Hooks ----------------------------------------------------------------------------------

void World::call(Component& c, const char* hook, void (Component::*fn)()) {
  try {
    (c.*fn)();
  } catch (const std::exception& e) {
    log::error(demangled_type_name(typeid(c)) + "." + hook + " failed: " + e.what());
  } catch (...) {
    log::error(demangled_type_name(typeid(c)) + "." + hook + " failed");
  }
}

void World::register_component(Component& c) { components_.push_back(&c); }

void World::enable_component(Component& c) {
  c.enable_called_ = true;
  call(c, "on_enable", &Component::on_enable);
  if (!c.started_ && !c.dead_) queue_start(c);
}

void World::disable_component(Component& c) {
  c.enable_called_ = false;
  call(c, "on_disable", &Component::on_disable);
}

void World::queue_start(Component& c) {
  if (c.start_queued_) return;
  c.start_queued_ = true;
  start_queue_.push_back(StartEntry{Ref<Component>(&c), time_.frame_count()});
}

void World::activate_walk(SceneObject& root) {
  std::vector<SceneObject*> objs;
  collect_active(root, objs);
  std::vector<Ref<SceneObject>> refs(objs.begin(), objs.end());
  for (auto& r : refs) {
    SceneObject* o = r.get();
    if (!o) continue;
    for (Component* c : snapshot(*o)) {
      Ref<Component> cref(c);
      if (!cref || !o->active_in_hierarchy()) break;
      if (!c->created_) {
        c->created_ = true;
        call(*c, "on_create", &Component::on_create);
      }
      if (cref && c->enabled_ && !c->enable_called_ && o->active_in_hierarchy()) {
        enable_component(*c);
      }
    }
  }
}

void World::deactivate_walk(SceneObject& root) {
  std::vector<SceneObject*> objs;
  collect_subtree(root, objs);
  std::vector<Ref<SceneObject>> refs(objs.begin(), objs.end());
  for (auto& r : refs) {
    SceneObject* o = r.get();
    if (!o) continue;
    for (Component* c : snapshot(*o)) {
      Ref<Component> cref(c);
      if (!cref) continue;
      if (c->enable_called_) disable_component(*c);
      if (cref) scheduler_.stop_all(*c);
    }
  }
}

// ---- Frame loop -----------------------------------------------------------------------------

void World::tick() {
  phase_ = Phase::Begin;
  source_->wait_next_frame(application_.target_frame_rate());
  time_.begin_frame();

  phase_ = Phase::Io;
  run_phase_hooks(Phase::Io);

  phase_ = Phase::Fixed;
  run_fixed_pass();

  phase_ = Phase::Start;
  run_start_pass();

  phase_ = Phase::Update;
  run_update_pass(&Component::on_update, "on_update");

  phase_ = Phase::Sequences;
  scheduler_.run_pass();

  phase_ = Phase::Animate;
  run_phase_hooks(Phase::Animate);

  phase_ = Phase::Late;
  run_update_pass(&Component::on_late_update, "on_late_update");

  phase_ = Phase::Layout;
  run_phase_hooks(Phase::Layout);

  phase_ = Phase::Destroy;
  run_destroy_pass();

  phase_ = Phase::EndOfFrame;
  scheduler_.run_end_of_frame_pass();

  phase_ = Phase::Finish;
  run_destroy_pass();
  perform_due_loads();
  phase_ = Phase::Idle;
}

void World::run_frames(int n) {
  for (int i = 0; i < n && !application_.quit_requested(); ++i) tick();
}

void World::run_seconds(double seconds) {
  const double end = time_.unscaled_time_d() + seconds;
  while (time_.unscaled_time_d() < end && !application_.quit_requested()) tick();
}

bool World::run_until(const std::function<bool()>& pred, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (pred()) return true;
    tick();
  }
  return pred();
}

void World::run_fixed_pass() {
  time_.fixed_accumulator_ += time_.delta_;
  const double step = time_.fixed_delta_;
  while (time_.fixed_accumulator_ >= step) {
    time_.fixed_accumulator_ -= step;
    run_update_pass(&Component::on_fixed_update, "on_fixed_update");
  }
}

void World::run_start_pass() {
  const int64_t frame = time_.frame_count();
  std::vector<StartEntry> due;
  std::vector<StartEntry> later;
  for (auto& e : start_queue_) (e.frame < frame ? due : later).push_back(e);
  start_queue_ = std::move(later);
  for (auto& e : due) {
    Component* c = e.component.get();
    if (!c) continue;
    c->start_queued_ = false;
    if (c->started_ || !c->is_active_and_enabled()) continue;  // queued again on its next enable
    c->started_ = true;
    call(*c, "on_start", &Component::on_start);
  }
}

void World::run_update_pass(void (Component::*fn)(), const char* hook) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c || c->dead_ || !c->started_ || !c->is_active_and_enabled()) continue;
    call(*c, hook, fn);
  }
}

void World::run_phase_hooks(Phase phase) {
  std::vector<std::function<void()>> fns;
  for (const Hook& h : hooks_) {
    if (h.phase == phase) fns.push_back(h.fn);
  }
  for (auto& fn : fns) {
    try {
      fn();
    } catch (const std::exception& e) {
      log::error(std::string("phase hook failed: ") + e.what());
    }
  }
}

uint64_t World::add_phase_hook(Phase phase, std::function<void()> fn) {
  hooks_.push_back(Hook{next_hook_id_, phase, std::move(fn)});
  return next_hook_id_++;
}

void World::remove_phase_hook(uint64_t id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void World::quit() {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || c->dead_ || !c->created_) continue;
    call(*c, "on_application_quit", &Component::on_application_quit);
  }
  application_.quit();
  for (size_t i = 0; i < objects_.size(); ++i) {
    SceneObject* o = objects_[i].get();
    if (!o->dead_ && !o->parent_) destroy_now(*o);
  }
  // Inside a frame, a pass may be walking the lists: the frame's destroy pass frees instead.
  if (phase_ == Phase::Idle) free_destroyed();
}

void World::pause(bool paused) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || c->dead_ || !c->created_) continue;
    try {
      c->on_application_pause(paused);
    } catch (const std::exception& e) {
      log::error(demangled_type_name(typeid(*c)) + ".on_application_pause failed: " + e.what());
    }
  }
}

void World::focus(bool focused) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || c->dead_ || !c->created_) continue;
    try {
      c->on_application_focus(focused);
    } catch (const std::exception& e) {
      log::error(demangled_type_name(typeid(*c)) + ".on_application_focus failed: " + e.what());
    }
  }
}

// ---- Objects --------------------------------------------------------------------------------

SceneObject* World::create_object(std::string name, SceneObject* parent) {
  objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
  SceneObject* o = objects_.back().get();
  o->scene_ = building_scene_ ? building_scene_ : active_scene_;
  if (parent) o->set_parent(parent, false);
  return o;
}

void World::destroy(SceneObject* obj) {
  if (!obj || obj->dead_ || obj->destroy_pending_) return;
  std::vector<SceneObject*> objs;
  collect_subtree(*obj, objs);
  for (SceneObject* o : objs) o->destroy_pending_ = true;
  pending_destroy_.emplace_back(obj);
}

void World::destroy(Component* c) {
  if (!c || c->dead_ || c->destroy_pending_) return;
  c->destroy_pending_ = true;
  pending_destroy_.emplace_back(c);
}

void World::destroy_immediate(SceneObject* obj) {
  if (obj) destroy_now(*obj);
}

void World::destroy_immediate(Component* c) {
  if (c) destroy_component_now(*c);
}

void World::run_destroy_pass() {
  while (!pending_destroy_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(pending_destroy_);
    for (auto& r : batch) {
      Object* o = r.get();
      if (auto* so = dynamic_cast<SceneObject*>(o)) destroy_now(*so);
      else if (auto* c = dynamic_cast<Component*>(o)) destroy_component_now(*c);
    }
  }
  free_destroyed();
}

void World::destroy_now(SceneObject& obj) {
  if (obj.dead_) return;
  std::vector<SceneObject*> objs;
  collect_subtree(obj, objs);
  std::vector<Ref<SceneObject>> refs(objs.begin(), objs.end());
  for (SceneObject* o : objs) o->destroy_pending_ = true;
  for (auto& r : refs) {
    SceneObject* o = r.get();
    if (!o) continue;
    for (Component* c : snapshot(*o)) {
      Ref<Component> cref(c);
      if (!cref || c->dead_) continue;
      if (c->enable_called_) disable_component(*c);
      if (cref && c->created_) call(*c, "on_destroy", &Component::on_destroy);
      if (cref) scheduler_.stop_all(*c);
    }
  }
  // Hooks may have destroyed parts of the subtree themselves; finish what is left.
  if (obj.dead_) return;
  if (obj.parent_) std::erase(obj.parent_->children_, &obj);
  obj.parent_ = nullptr;
  objs.clear();
  collect_subtree(obj, objs);
  for (SceneObject* o : objs) {
    o->dead_ = true;
    for (auto& c : o->components_) {
      scheduler_.stop_all(*c);  // also what a teardown hook started on it
      c->dead_ = true;
      c->release_handle();
    }
    o->release_handle();
  }
  needs_free_ = true;
}

void World::destroy_component_now(Component& c) {
  if (c.dead_) return;
  Ref<Component> cref(&c);
  c.destroy_pending_ = true;
  if (c.enable_called_) disable_component(c);
  if (cref && c.created_) call(c, "on_destroy", &Component::on_destroy);
  if (!cref) return;
  scheduler_.stop_all(c);
  c.dead_ = true;
  c.release_handle();
  auto& list = c.object_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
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
  std::erase_if(components_, [](Component* c) { return c->dead_; });
  component_graveyard_.clear();
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->dead_; });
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
      if (o->dead_ || o->parent_ || o->name_ != root_name) continue;
      SceneObject* found = o->find(name_or_path.substr(slash + 1));
      if (found && found->active_in_hierarchy()) return found;
    }
    return nullptr;
  }
  for (const auto& o : objects_) {
    if (!o->dead_ && o->name_ == name_or_path && o->active_in_hierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> World::root_objects(const Scene* scene) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_) {
    if (!o->dead_ && !o->parent_ && o->scene_ == scene) out.push_back(o.get());
  }
  return out;
}

size_t World::object_count() const {
  size_t n = 0;
  for (const auto& o : objects_) n += o->dead_ ? 0 : 1;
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
  const int64_t frame = time_.frame_count();
  std::vector<PendingLoad> due;
  std::vector<PendingLoad> later;
  for (auto& l : pending_loads_) (l.ready_frame <= frame ? due : later).push_back(std::move(l));
  pending_loads_ = std::move(later);
  for (auto& l : pending_loads_) {
    if (l.op && l.op->progress() < 0.9f) l.op->set_progress(0.9f);
  }
  for (auto& l : due) perform_load(l);
}

void World::perform_load(const PendingLoad& load) {
  const SceneBuilder* builder = registry_.find(load.name);
  if (!builder) return;
  if (load.mode == LoadSceneMode::Single) {
    std::vector<Scene*> old = loaded_scenes();
    for (Scene* s : old) {
      for (SceneObject* root : root_objects(s)) destroy_now(*root);
    }
    for (Scene* s : old) {
      s->loaded_ = false;
      scene_unloaded.raise(s);
      for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
        if (it->get() == s) {
          scene_graveyard_.push_back(std::move(*it));
          scenes_.erase(it);
          break;
        }
      }
    }
    needs_free_ = true;
    free_destroyed();
  }
  scenes_.push_back(std::make_unique<Scene>(load.name, next_scene_handle_++));
  Scene* scene = scenes_.back().get();
  if (load.mode == LoadSceneMode::Single) active_scene_ = scene;
  Scene* previous = building_scene_;
  building_scene_ = scene;
  try {
    (*builder)(*this);
  } catch (const std::exception& e) {
    log::error("scene " + load.name + " failed to build: " + e.what());
  }
  building_scene_ = previous;
  if (load.op) load.op->complete();
  scene_loaded.raise(scene);
}

// ---- Debugging ------------------------------------------------------------------------------

namespace {
void dump(const SceneObject& o, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += o.name();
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
