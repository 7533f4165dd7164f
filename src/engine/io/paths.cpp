/*
 * Works out the client's folders from the environment and the executable's location, and keeps the
 * chosen set in one process-wide optional. paths() fills that optional on first use and
 * set_paths() overwrites it, so when set_paths() runs first, paths() never computes the defaults.
 * make_temp_paths() only builds and returns a separate tree, which takes effect once its result is
 * passed to set_paths().
 */
#include "engine/io/paths.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace stdfs = std::filesystem;

constexpr const char* kAppFolder = "zkclient";

std::optional<Paths>& current() {
  static std::optional<Paths> p;
  return p;
}

// An absolute path from the environment, or nothing.
std::optional<stdfs::path> env_dir(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  stdfs::path p(v);
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

stdfs::path home_dir() {
  if (auto h = env_dir("HOME")) return *h;
  std::error_code ec;
  stdfs::path cwd = stdfs::current_path(ec);
  return ec ? stdfs::path(".") : cwd;
}

stdfs::path executable_dir() {
  std::error_code ec;
  stdfs::path exe = stdfs::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path();
  // A successful current_path clears ec, so the failed symlink read does not force the "." below.
  stdfs::path cwd = stdfs::current_path(ec);
  return ec ? stdfs::path(".") : cwd;
}

}  // namespace

const Paths& paths() {
  auto& p = current();
  if (!p) p = default_paths();
  return *p;
}

// Assigns into the same object, so references handed out earlier by paths() show the new values.
void set_paths(Paths p) { current() = std::move(p); }

Paths default_paths() {
  Paths p;
  stdfs::path data_home = env_dir("XDG_DATA_HOME").value_or(home_dir() / ".local" / "share");
  stdfs::path cache_home = env_dir("XDG_CACHE_HOME").value_or(home_dir() / ".cache");
  p.data = data_home / kAppFolder;
  p.cache = cache_home / kAppFolder;
  stdfs::path exe_dir = executable_dir();
  p.shipped = exe_dir / "shipped";
  p.resources = exe_dir / "resources";
  return p;
}

Paths make_temp_paths() {
  static std::atomic<uint64_t> counter{0};
  std::error_code ec;
  stdfs::path base = stdfs::temp_directory_path(ec);
  if (ec) base = "/tmp";

  // create_directory reports whether it made the folder, so a name another process took first
  // is never shared: try again with the next name.
  std::random_device rd;
  stdfs::path root;
  for (int attempt = 0;; ++attempt) {
    // The pid separates processes and the counter separates calls within one, e.g.
    // "zk-4321-0-538112"; the random part helps avoid folders left by an earlier process with the
    // same pid.
    root = base / ("zk-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                   std::to_string(rd() % 1000000u));
    if (stdfs::create_directory(root, ec)) break;
    if (attempt >= 100) {
      log::error("make_temp_paths: cannot create a folder under " + base.string() + ": " +
                 ec.message());
      break;
    }
  }

  Paths p{root / "data", root / "cache", root / "shipped", root / "resources"};
  for (const auto* dir : {&p.data, &p.cache, &p.shipped, &p.resources}) {
    // A false result also means the folder already existed, so ec decides whether it failed.
    if (!stdfs::create_directories(*dir, ec) && ec) {
      log::error("make_temp_paths: cannot create " + dir->string() + ": " + ec.message());
    }
  }
  return p;
}

}  // namespace engine
