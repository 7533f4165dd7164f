#pragma once
// The game's key-value settings store, kept in an SQLite file.
//
// Reads and writes work on an in-memory copy: a write is visible to the next read at once but
// reaches the file only at save(), which writes every change since the last save in one
// transaction. A crash therefore keeps everything that was saved and loses everything that was
// not; so does destroying the store without save() (the destructor does not save).
//
// Keys are compared exactly: case, spaces and misspellings are part of the key. Each key holds one
// type; reading it as another type gives the default (an int is not a float). Floats come back
// with identical bits, including -0.0, denormals, infinities and NaN payloads. Strings are byte
// strings, normally UTF-8.
//
// Not thread-safe: use a store from one thread at a time.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/result.h"

struct sqlite3;

namespace engine {

class Settings {
 public:
  // Opens or creates the store in file, creating its folder.
  static Result<std::unique_ptr<Settings>> open(const std::filesystem::path& file);
  // Like open, but a file that is not a sound store (its header overwritten, cut short, pages
  // overwritten, a folder in its place) is moved aside to "<name>.damaged" (replacing an older
  // one), with its journal files, and a fresh store is created in its place. What could still be
  // read from the damaged file is kept in the fresh one. set_aside, when given, receives where
  // the damaged file went (empty when nothing was moved). A file another process holds, or a
  // folder that cannot be created, is not damage: that fails as open does.
  static Result<std::unique_ptr<Settings>> open_or_recreate(const std::filesystem::path& file,
                                                            std::filesystem::path* set_aside);
  // A store without a file: save() succeeds and keeps nothing.
  static std::unique_ptr<Settings> in_memory();

  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  int32_t get_int(std::string_view key, int32_t def = 0) const;
  float get_float(std::string_view key, float def = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view def = "") const;

  void set_int(std::string_view key, int32_t value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  // Whether the key holds a value of any type.
  bool has_key(std::string_view key) const;
  void delete_key(std::string_view key);
  void delete_all();

  // Writes all changes since the last successful save in one transaction. On failure nothing of
  // it reaches the file, the in-memory values stay, and a later save() tries again.
  Result<void> save();

  // The file, empty for an in-memory store.
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;

  Settings() = default;
  Result<void> load();
  // Whether the open file passes SQLite's quick integrity check.
  bool sound() const;
  Result<void> write_changes();
  Error db_error(std::string_view op) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  // Keys changed since the last save; a dirty key missing from values_ was deleted.
  std::set<std::string, std::less<>> dirty_;
  // delete_all() was called since the last save: the table is emptied before dirty_ is written.
  bool cleared_ = false;
};

}  // namespace engine
