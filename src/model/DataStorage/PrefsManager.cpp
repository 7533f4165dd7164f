#include "model/DataStorage/PrefsManager.h"

#include <filesystem>
#include <utility>

#include "engine/base/hash.h"
#include "engine/base/log.h"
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

void PrefsManager::SetInt(std::string_view key, int32_t value) { Store().set_int(key, value); }

void PrefsManager::SetFloat(std::string_view key, float value) { Store().set_float(key, value); }

void PrefsManager::SetString(std::string_view key, std::string_view value) {
  Store().set_string(key, value);
}

bool PrefsManager::HasKey(std::string_view key) { return Store().has_key(key); }

void PrefsManager::DeleteKey(std::string_view key) { Store().delete_key(key); }

void PrefsManager::DeleteAll() { Store().delete_all(); }

void PrefsManager::Save() {
  auto saved = Store().save();
  if (!saved.ok()) {
    engine::log::error("Local settings could not be saved: " + saved.error().message);
  }
}

}  // namespace DataStorage
