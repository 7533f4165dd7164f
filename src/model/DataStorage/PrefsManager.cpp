#include "model/DataStorage/PrefsManager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"

namespace DataStorage {
namespace {

// The process-wide store. What was not saved yet reaches the disk when the program ends, as the
// platform's own flushing of the store; a failure then is logged like any other save's, since
// the settings changed since the last save are lost with it.
struct Holder {
  std::unique_ptr<engine::Settings> store;
  std::string pathHash;

  // The debug log is made before the holder, so that it is destroyed after it and still takes
  // the failure of the last save.
  Holder() { (void)engine::log::recent(); }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;
  ~Holder() {
    if (!store) return;
    if (auto saved = store->save(); !saved.ok()) {
      engine::log::error("Local settings could not be saved at exit: " + saved.error().message);
    }
  }
};

Holder& holder() {
  static Holder h;
  return h;
}

engine::Settings& Store() {
  if (!holder().store) PrefsManager::Init();
  return *holder().store;
}

// Whether a save waits for the end of the current frame. A plain flag, not in the holder: the
// scheduled save may be dropped with its world after the holder is gone.
bool g_saveScheduled = false;

// Clears the flag when the scheduled save is dropped, whether it ran or its world went first.
struct ScheduledSave {
  ScheduledSave() = default;
  ScheduledSave(const ScheduledSave&) = delete;
  ScheduledSave& operator=(const ScheduledSave&) = delete;
  ~ScheduledSave() { g_saveScheduled = false; }
};

// A changed setting reaches the disk at the end of its frame, so that a client killed later (a
// phone ends a paused game without notice) keeps it. Without a running world, Save and the end of
// the program write it.
void SaveAtEndOfFrame() {
  if (g_saveScheduled) return;
  engine::World* world = engine::World::current();
  if (!world) return;
  g_saveScheduled = true;
  auto scheduled = std::make_shared<ScheduledSave>();
  auto id = std::make_shared<uint64_t>(0);
  *id = world->add_phase_hook(engine::Phase::EndOfFrame, [scheduled, id, world] {
    g_saveScheduled = false;
    world->remove_phase_hook(*id);
    PrefsManager::Save();
  });
  if (*id == 0) g_saveScheduled = false;
}

}  // namespace

void PrefsManager::Init() {
  Holder& h = holder();
  const std::filesystem::path& data = engine::paths().data;
  h.pathHash = std::to_string(engine::fnv1a_32(data.string()));
  const std::filesystem::path file = data / kFileName;
  if (h.store && h.store->file() == file) return;

  // A damaged store is set aside and replaced: keeping only memory would make every later start
  // a new player, ask for the terms again and lose what must be kept.
  std::filesystem::path aside;
  auto opened = engine::Settings::open_or_recreate(file, &aside);
  if (!aside.empty()) {
    engine::log::warning("Local settings were damaged; moved to " + aside.filename().string() +
                         " and started afresh");
  }
  if (opened.ok()) {
    Init(std::move(opened).value());
    return;
  }
  engine::log::error("Local settings could not be opened; settings of this run are not kept: " +
                     opened.error().message);
  Init(engine::Settings::in_memory());
}

void PrefsManager::Init(std::unique_ptr<engine::Settings> store) {
  Holder& h = holder();
  if (h.store) Save();
  h.store = std::move(store);
}

const std::string& PrefsManager::GetPathHash() { return holder().pathHash; }

int32_t PrefsManager::GetInt(std::string_view key, int32_t defaultValue) {
  return Store().get_int(key, defaultValue);
}

float PrefsManager::GetFloat(std::string_view key, float defaultValue) {
  return Store().get_float(key, defaultValue);
}

std::string PrefsManager::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().get_string(key, defaultValue);
}

void PrefsManager::SetInt(std::string_view key, int32_t value) {
  Store().set_int(key, value);
  SaveAtEndOfFrame();
}

void PrefsManager::SetFloat(std::string_view key, float value) {
  Store().set_float(key, value);
  SaveAtEndOfFrame();
}

void PrefsManager::SetString(std::string_view key, std::string_view value) {
  Store().set_string(key, value);
  SaveAtEndOfFrame();
}

bool PrefsManager::HasKey(std::string_view key) { return Store().has_key(key); }

void PrefsManager::DeleteKey(std::string_view key) {
  Store().delete_key(key);
  SaveAtEndOfFrame();
}

void PrefsManager::DeleteAll() {
  Store().delete_all();
  SaveAtEndOfFrame();
}

void PrefsManager::Save() {
  auto saved = Store().save();
  if (!saved.ok()) {
    engine::log::error("Local settings could not be saved: " + saved.error().message);
  }
}

}  // namespace DataStorage
