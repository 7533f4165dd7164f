/*
 * Keeps typed values in a map and mirrors them to a one-table SQLite file. Opening prepares the
 * file and load() fills the map; after that the getters and setters touch only memory, and changes
 * are noted in dirty_ and cleared_. save() turns those notes into SQL inside one transaction and
 * forgets them once it has committed. Recovery of a damaged file reuses the same path: it moves
 * the file away, opens a new one, and saves the salvaged values as if they had just been set.
 */
#include "engine/io/settings.h"

#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"

namespace engine {
namespace {

// Values of the kind column.
enum Kind : int { kInt = 1, kFloat = 2, kString = 3 };

// Finalizes a prepared statement on every path out of a function.
class Stmt {
 public:
  Stmt() = default;
  // Finalizing a null statement does nothing, so a failed prepare needs no special case.
  ~Stmt() { sqlite3_finalize(s_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  // For one prepare per Stmt: a second one would overwrite the handle without finalizing the
  // first.
  sqlite3_stmt** out() { return &s_; }
  sqlite3_stmt* get() const { return s_; }

 private:
  sqlite3_stmt* s_ = nullptr;
};

// SQLITE_TRANSIENT makes SQLite copy the bytes, so text may go away after the call. The explicit
// length means it needs no terminator.
int bind_text(sqlite3_stmt* s, int index, std::string_view text) {
  return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The text is fetched before its length because fetching may convert the value, and the byte count
// then belongs to the converted form. NULL becomes an empty string.
std::string column_text(sqlite3_stmt* s, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  int n = sqlite3_column_bytes(s, col);
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

}  // namespace

// Reads the connection's most recent error, so call it before any other SQLite call on db_. The
// low byte of the extended code is the primary code, which is_damage() relies on.
Error Settings::db_error(std::string_view op) const {
  std::string where = file_.empty() ? std::string("in-memory settings") : file_.string();
  int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_ERROR;
  const char* msg = db_ ? sqlite3_errmsg(db_) : "no database";
  return Error(code, "settings " + std::string(op) + " " + where + ": " + msg);
}

Result<std::unique_ptr<Settings>> Settings::open(const std::filesystem::path& file) {
  std::unique_ptr<Settings> s(new Settings());
  s->file_ = file;

  // A bare file name has no parent, and there is then no folder to create. A folder that already
  // exists is not an error.
  if (file.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
      return Error(ec.value(), "settings open " + file.string() + ": cannot create folder " +
                                   file.parent_path().string() + ": " + ec.message());
    }
  }

  int rc =
      sqlite3_open_v2(file.c_str(), &s->db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite normally hands out a handle even when opening fails; db_error() takes the message from
  // it and the destructor of s closes it.
  if (rc != SQLITE_OK) return s->db_error("open");
  sqlite3_extended_result_codes(s->db_, 1);
  // Another process (a second client, a backup tool) may hold the file for a moment.
  sqlite3_busy_timeout(s->db_, 2000);

  // journal_mode answers with the mode in effect; a file system without shared memory keeps the
  // rollback journal, which is slower but just as safe.
  {
    // Opening reads little or nothing of the file, so content that is not a database tends to show
    // up first here. The block finalizes the statement before the setup SQL runs.
    Stmt st;
    if (sqlite3_prepare_v2(s->db_, "PRAGMA journal_mode=WAL", -1, st.out(), nullptr) != SQLITE_OK ||
        sqlite3_step(st.get()) != SQLITE_ROW) {
      return s->db_error("open");
    }
    std::string mode = column_text(st.get(), 0);
    if (mode != "wal") log::warning("settings: " + file.string() + " uses journal mode " + mode);
  }
  // The synchronous setting belongs to the connection and is not stored in the file, so it is set
  // on every open. FULL syncs at each commit, so that a finished save survives a power cut.
  const char* setup =
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ival INTEGER,"
      " fval REAL, sval TEXT);";
  if (sqlite3_exec(s->db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return s->db_error("open");
  }
  if (auto r = s->load(); !r) return r.error();
  return s;
}

namespace {

// Codes of a file that is there but is not a sound store. A busy or locked file (another
// process) and a missing folder are not among them.
bool is_damage(const Error& e) {
  // Drops the extended part of the code: 526 (SQLITE_CANTOPEN_ISDIR) & 0xff is 14,
  // SQLITE_CANTOPEN, which covers a folder in the file's place.
  switch (e.code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
}

// Moves file (and its journal files) to "<file>.damaged"; an older damaged copy is replaced.
Result<void> set_aside_damaged(const std::filesystem::path& file,
                               const std::filesystem::path& aside) {
  std::error_code ec;
  // The outcome is not checked here: rename sets ec anew, and an old copy that blocks the move
  // fails there.
  std::filesystem::remove_all(aside, ec);
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    return Error(ec.value(), "settings open " + file.string() +
                                 ": cannot move the damaged file to " + aside.string() + ": " +
                                 ec.message());
  }
  // A journal left by the damaged file must not be applied to the fresh one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    // The suffix is appended to the whole name, so "a.db-wal" becomes "a.db.damaged-wal" and still
    // matches the moved file.
    std::filesystem::path journal = file;
    journal += suffix;
    std::filesystem::path moved = aside;
    moved += suffix;
    std::filesystem::remove_all(moved, ec);
    if (std::filesystem::exists(std::filesystem::symlink_status(journal, ec))) {
      std::filesystem::rename(journal, moved, ec);
      // A journal that cannot be moved is deleted instead, and the caller is not told.
      if (ec) std::filesystem::remove_all(journal, ec);
    }
  }
  return ok();
}

}  // namespace

// quick_check answers with a single row "ok" or with rows describing problems, so the first row
// decides. A check that cannot run counts as not sound.
bool Settings::sound() const {
  Stmt st;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, st.out(), nullptr) != SQLITE_OK ||
      sqlite3_step(st.get()) != SQLITE_ROW) {
    return false;
  }
  return column_text(st.get(), 0) == "ok";
}

// Has three outcomes besides failure: a sound store is returned as opened, an unreadable one is
// replaced by an empty store, and one that loads but fails sound() is replaced by a store holding
// the loaded values.
Result<std::unique_ptr<Settings>> Settings::open_or_recreate(const std::filesystem::path& file,
                                                             std::filesystem::path* set_aside) {
  if (set_aside) set_aside->clear();
  std::error_code ec;
  // Links are not followed, so a symbolic link counts as not a file, like a folder, and is moved
  // aside unopened. A missing path does not, and open() creates it.
  const auto status = std::filesystem::symlink_status(file, ec);
  const bool not_a_file =
      std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
  std::unique_ptr<Settings> salvaged;
  if (!not_a_file) {
    auto opened = open(file);
    // Returning here leaves the file where it is, so one that is merely busy is not moved.
    if (!opened.ok() && !is_damage(opened.error())) return opened.error();
    if (opened.ok()) {
      if (opened.value()->sound()) return opened;
      salvaged = std::move(opened).value();  // readable, but not sound: keep what it holds
    }
  }
  std::filesystem::path aside = file;
  aside += ".damaged";
  if (salvaged) {
    // The connection is closed before its file is renamed. Nulling db_ keeps the destructor from
    // closing it twice; values_ is plain memory and stays usable.
    sqlite3_close_v2(salvaged->db_);
    salvaged->db_ = nullptr;
  }
  if (auto moved = set_aside_damaged(file, aside); !moved) return moved.error();
  auto fresh = open(file);
  if (!fresh.ok()) return fresh.error();
  if (set_aside) *set_aside = aside;
  if (salvaged && !salvaged->values_.empty()) {
    std::unique_ptr<Settings>& store = fresh.value();
    store->values_ = std::move(salvaged->values_);
    // The values came in by a move and not through the setters, so without these marks save()
    // would find nothing to write.
    for (const auto& [key, value] : store->values_) store->dirty_.insert(key);
    if (auto saved = store->save(); !saved) return saved.error();
  }
  return fresh;
}

// db_ stays null, which makes save() skip the SQL and only clear its notes.
std::unique_ptr<Settings> Settings::in_memory() {
  return std::unique_ptr<Settings>(new Settings());
}

Settings::~Settings() {
  // Unsaved changes are dropped on purpose: only save() commits.
  if (db_) sqlite3_close_v2(db_);
}

// Leaves dirty_ alone, since what was just read equals the file. A malformed row is skipped but
// stays in the table until its key is written or deleted.
Result<void> Settings::load() {
  Stmt st;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, ival, fval, sval FROM kv", -1, st.out(),
                         nullptr) != SQLITE_OK) {
    return db_error("load");
  }
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    std::string key = column_text(st.get(), 0);
    int kind = sqlite3_column_int(st.get(), 1);
    // SQLite reads a NULL number as 0, so the type is asked first to tell a missing value from a
    // real zero.
    bool has_i = sqlite3_column_type(st.get(), 2) != SQLITE_NULL;
    bool has_f = sqlite3_column_type(st.get(), 3) != SQLITE_NULL;
    bool has_s = sqlite3_column_type(st.get(), 4) != SQLITE_NULL;
    if (kind == kInt && has_i) {
      values_[key] = static_cast<int32_t>(sqlite3_column_int64(st.get(), 2));
    } else if (kind == kFloat && (has_i || has_f)) {
      // ival holds the exact bits: the REAL column alone loses the sign of -0.0 (SQLite stores
      // integral reals as integers) and cannot hold NaN. fval alone is accepted for rows written
      // by hand.
      values_[key] =
          has_i ? std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(st.get(), 2)))
                : static_cast<float>(sqlite3_column_double(st.get(), 3));
    } else if (kind == kString && has_s) {
      values_[key] = column_text(st.get(), 4);
    } else {
      log::warning("settings: " + file_.string() + ": ignoring malformed row of kind " +
                   std::to_string(kind));
    }
  }
  // Any end other than SQLITE_DONE means the rows were cut short, and open() then returns the
  // error instead of a partial store.
  if (rc != SQLITE_DONE) return db_error("load");
  return ok();
}

int32_t Settings::get_int(std::string_view key, int32_t def) const {
  // The map's std::less<> comparator lets find take the view without building a string.
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : def;
}

float Settings::get_float(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string Settings::get_string(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

void Settings::set_int(std::string_view key, int32_t value) {
  // Replaces the type along with the value, so a key that held a string becomes an int.
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_.emplace(key);
}

void Settings::set_float(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_.emplace(key);
}

void Settings::set_string(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  dirty_.emplace(key);
}

bool Settings::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::delete_key(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  // Marked even when the map lacks the key, because the table may still hold a row that load()
  // skipped.
  dirty_.emplace(key);
}

void Settings::delete_all() {
  values_.clear();
  // Earlier changes are pointless once the table is emptied. After set a, delete_all, set b, the
  // save empties the table and writes b alone.
  dirty_.clear();
  cleared_ = true;
}

Result<void> Settings::save() {
  if (!cleared_ && dirty_.empty()) return ok();
  if (db_) {
    // IMMEDIATE takes the write lock up front, so the transaction cannot fail half-way for lack
    // of it.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return db_error("save");
    }
    if (auto r = write_changes(); !r) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return r;
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
      // The error is captured before ROLLBACK, which would replace the connection's last error
      // with its own result.
      Error e = db_error("save");
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return e;
    }
  }
  dirty_.clear();
  cleared_ = false;
  return ok();
}

// Runs inside the transaction that save() opened; its statements are finalized on return, before
// COMMIT or ROLLBACK.
Result<void> Settings::write_changes() {
  if (cleared_ && sqlite3_exec(db_, "DELETE FROM kv", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return db_error("save");
  }
  Stmt put, del;
  if (sqlite3_prepare_v2(db_,
                         "INSERT OR REPLACE INTO kv(key, kind, ival, fval, sval)"
                         " VALUES(?1, ?2, ?3, ?4, ?5)",
                         -1, put.out(), nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, del.out(), nullptr) !=
          SQLITE_OK) {
    return db_error("save");
  }

  for (const auto& key : dirty_) {
    auto it = values_.find(key);
    sqlite3_stmt* s = it == values_.end() ? del.get() : put.get();
    // A statement that has been stepped must be reset before it can be bound again. Clearing
    // matters too: a string written after a float would otherwise keep the float's ival and fval.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    // After a failed bind the later ones are skipped, so db_error() below reports the first
    // failure.
    int rc = bind_text(s, 1, key);
    if (it != values_.end()) {
      const Value& v = it->second;
      if (const auto* i = std::get_if<int32_t>(&v)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, kInt);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(s, 3, *i);
      } else if (const auto* f = std::get_if<float>(&v)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, kFloat);
        // Going through uint32_t keeps the stored number non-negative: -0.0f has the bits
        // 0x80000000 and is stored as 2147483648, which load() casts back to the same bits.
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
        if (rc == SQLITE_OK) rc = sqlite3_bind_double(s, 4, static_cast<double>(*f));
      } else {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, kString);
        if (rc == SQLITE_OK) rc = bind_text(s, 5, std::get<std::string>(v));
      }
    }
    // Neither statement returns rows, so SQLITE_DONE is success, also for a DELETE that matches
    // nothing.
    if (rc != SQLITE_OK || sqlite3_step(s) != SQLITE_DONE) return db_error("save");
  }
  return ok();
}

}  // namespace engine
