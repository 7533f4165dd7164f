#include "engine/io/fs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace engine::fs {
namespace {

namespace stdfs = std::filesystem;

Error sys_error(std::string_view op, const Path& path, int err) {
  return Error(err, std::string(op) + " " + path.string() + ": " + std::strerror(err));
}

Error ec_error(std::string_view op, const Path& path, const std::error_code& ec) {
  return Error(ec.value(), std::string(op) + " " + path.string() + ": " + ec.message());
}

// Closes a file descriptor on every path out of a function.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Returns errno of a failed close, or 0.
  int close() {
    if (fd_ < 0) return 0;
    int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes all bytes, retrying short writes and interrupted calls. Returns errno or 0.
int write_fully(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}

Result<void> make_parent(std::string_view op, const Path& path) {
  Path parent = path.parent_path();
  if (parent.empty()) return ok();
  std::error_code ec;
  stdfs::create_directories(parent, ec);
  if (ec) return ec_error(op, parent, ec);
  return ok();
}

// Makes the rename of a file inside dir survive a crash.
void sync_dir(const Path& dir) {
  Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

// When this process began, as the file clock tells it, less a margin for the coarser clock of file
// times: a temporary file of this process id that is older was left by an earlier process with
// the same id.
const stdfs::file_time_type process_start =
    stdfs::file_time_type::clock::now() - std::chrono::seconds(1);

// The process id in a temporary file's name ".NAME.tmp<pid>.<n>", or -1 for any other name.
long temp_owner(std::string_view name) {
  if (name.empty() || name[0] != '.') return -1;
  const size_t dot = name.rfind('.');
  if (dot == 0) return -1;
  const size_t tmp = name.rfind(".tmp", dot - 1);
  if (tmp == std::string_view::npos || tmp == 0) return -1;
  auto digits = [](std::string_view d) {
    return !d.empty() && d.size() <= 9 &&
           std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string_view pid = name.substr(tmp + 4, dot - tmp - 4);
  if (!digits(pid) || !digits(name.substr(dot + 1))) return -1;
  return std::stol(std::string(pid));
}

// Writes bytes to a new temporary file next to path, synced to disk; returns its name. A name
// already taken (left by a killed process of the same id) is skipped.
Result<Path> write_temp(std::string_view op, const Path& path, std::string_view bytes) {
  constexpr int kTries = 1000;
  Path tmp;
  int fd_raw = -1;
  for (int i = 0; i < kTries && fd_raw < 0; ++i) {
    tmp = temp_name(path);
    fd_raw = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_raw < 0 && errno != EEXIST) break;
  }
  Fd fd(fd_raw);
  if (!fd.valid()) return sys_error(op, tmp, errno);
  int err = write_fully(fd.get(), bytes);
  if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
  int close_err = fd.close();
  if (err == 0) err = close_err;
  if (err != 0) {
    ::unlink(tmp.c_str());
    return sys_error(op, tmp, err);
  }
  return tmp;
}

}  // namespace

Result<void> write_all(const Path& path, std::string_view bytes) {
  constexpr std::string_view op = "write_all";
  if (auto r = make_parent(op, path); !r) return r;
  auto tmp = write_temp(op, path, bytes);
  if (!tmp) return tmp.error();
  if (::rename(tmp->c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp->c_str());
    return sys_error(op, path, err);
  }
  sync_dir(path.parent_path());
  return ok();
}

Result<void> write_new(const Path& path, std::string_view bytes) {
  constexpr std::string_view op = "write_new";
  if (auto r = make_parent(op, path); !r) return r;
  if (std::error_code ec; stdfs::exists(stdfs::symlink_status(path, ec))) {
    return sys_error(op, path, EEXIST);
  }
  auto tmp = write_temp(op, path, bytes);
  if (!tmp) return tmp.error();
  // link() publishes the complete file under the final name and fails when that name exists,
  // which makes the check above race-free.
  int err = ::link(tmp->c_str(), path.c_str()) == 0 ? 0 : errno;
  if (err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS) {
    // A file system without hard links: create the target exclusively and write it directly.
    ::unlink(tmp->c_str());
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) return sys_error(op, path, errno);
    err = write_fully(fd.get(), bytes);
    if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
    int close_err = fd.close();
    if (err == 0) err = close_err;
    if (err != 0) {
      ::unlink(path.c_str());
      return sys_error(op, path, err);
    }
    sync_dir(path.parent_path());
    return ok();
  }
  ::unlink(tmp->c_str());
  if (err != 0) return sys_error(op, path, err);
  sync_dir(path.parent_path());
  return ok();
}

Result<std::string> read_all(const Path& path) {
  constexpr std::string_view op = "read_all";
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return sys_error(op, path, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return sys_error(op, path, errno);
  if (S_ISDIR(st.st_mode)) return sys_error(op, path, EISDIR);
  std::string out;
  if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return sys_error(op, path, errno);
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

Result<std::vector<std::string>> read_lines(const Path& path, size_t n) {
  constexpr std::string_view op = "read_lines";
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return sys_error(op, path, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return sys_error(op, path, errno);
  if (S_ISDIR(st.st_mode)) return sys_error(op, path, EISDIR);

  // Reads in blocks and stops as soon as n lines are complete, so asking for the header of a
  // large file does not read all of it.
  std::vector<std::string> lines;
  std::string cur;
  char buf[16 * 1024];
  while (lines.size() < n) {
    ssize_t got = ::read(fd.get(), buf, sizeof buf);
    if (got < 0) {
      if (errno == EINTR) continue;
      return sys_error(op, path, errno);
    }
    if (got == 0) {
      if (!cur.empty()) lines.push_back(std::move(cur));
      break;
    }
    std::string_view chunk(buf, static_cast<size_t>(got));
    while (!chunk.empty() && lines.size() < n) {
      size_t nl = chunk.find('\n');
      if (nl == std::string_view::npos) {
        cur.append(chunk);
        break;
      }
      cur.append(chunk.substr(0, nl));
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      lines.push_back(std::move(cur));
      cur.clear();
      chunk.remove_prefix(nl + 1);
    }
  }
  return lines;
}

bool glob_match(std::string_view pattern, std::string_view name) {
  // Greedy matching with one backtrack point: on a mismatch, let the last '*' swallow one more
  // character. Linear in practice, never exponential.
  size_t p = 0, s = 0;
  size_t star = std::string_view::npos, star_s = 0;
  while (s < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[s]) && pattern[p] != '*') {
      ++p;
      ++s;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_s = s;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      s = ++star_s;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

Result<std::vector<Path>> list(const Path& dir, std::string_view pattern, bool recursive) {
  constexpr std::string_view op = "list";
  std::error_code ec;
  if (!stdfs::is_directory(dir, ec)) {
    if (ec) return ec_error(op, dir, ec);
    return sys_error(op, dir, stdfs::exists(dir, ec) ? ENOTDIR : ENOENT);
  }

  std::vector<Path> out;
  auto consider = [&](const stdfs::directory_entry& entry) {
    std::error_code entry_ec;
    if (entry.is_regular_file(entry_ec) && glob_match(pattern, entry.path().filename().string())) {
      out.push_back(entry.path());
    }
  };
  const auto opts = stdfs::directory_options::skip_permission_denied;
  if (recursive) {
    stdfs::recursive_directory_iterator it(dir, opts, ec), end;
    if (ec) return ec_error(op, dir, ec);
    for (; it != end; it.increment(ec)) {
      if (ec) return ec_error(op, dir, ec);
      consider(*it);
    }
    if (ec) return ec_error(op, dir, ec);
  } else {
    stdfs::directory_iterator it(dir, opts, ec), end;
    if (ec) return ec_error(op, dir, ec);
    for (; it != end; it.increment(ec)) {
      if (ec) return ec_error(op, dir, ec);
      consider(*it);
    }
    if (ec) return ec_error(op, dir, ec);
  }
  std::sort(out.begin(), out.end());
  return out;
}

Result<void> append_lines(const Path& path, const std::vector<std::string>& lines) {
  constexpr std::string_view op = "append_lines";
  if (auto r = make_parent(op, path); !r) return r;
  std::string buf;
  for (const auto& line : lines) {
    buf += line;
    buf += '\n';
  }
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (!fd.valid()) return sys_error(op, path, errno);
  // One write call for the whole batch keeps lines from concurrent appenders apart in practice.
  int err = write_fully(fd.get(), buf);
  int close_err = fd.close();
  if (err == 0) err = close_err;
  if (err != 0) return sys_error(op, path, err);
  return ok();
}

Path temp_name(const Path& path) {
  static std::atomic<uint64_t> counter{0};
  Path tmp = path;
  tmp.replace_filename("." + path.filename().string() + ".tmp" + std::to_string(::getpid()) + "." +
                       std::to_string(counter++));
  return tmp;
}

Result<size_t> remove_stale_temps(const Path& dir) {
  std::error_code ec;
  if (!stdfs::is_directory(dir, ec)) return size_t{0};
  auto found = list(dir, ".*.tmp*.*", true);
  if (!found) return found.error();
  const long self = ::getpid();
  size_t removed = 0;
  for (const Path& file : *found) {
    const long pid = temp_owner(file.filename().string());
    if (pid <= 0) continue;
    bool stale;
    if (pid == self) {
      const auto written = stdfs::last_write_time(file, ec);
      stale = !ec && written < process_start;
    } else {
      stale = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    }
    if (stale && ::unlink(file.c_str()) == 0) ++removed;
  }
  return removed;
}

Result<void> remove(const Path& path) {
  std::error_code ec;
  stdfs::remove(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) return ec_error("remove", path, ec);
  return ok();
}

bool exists(const Path& path) {
  std::error_code ec;
  return stdfs::exists(path, ec);
}

Result<uint64_t> size(const Path& path) {
  std::error_code ec;
  uintmax_t n = stdfs::file_size(path, ec);
  if (ec) return ec_error("size", path, ec);
  return static_cast<uint64_t>(n);
}

Result<int64_t> free_space_mb(const Path& path) {
  std::error_code ec;
  Path probe = path.empty() ? Path(".") : path;
  while (!stdfs::exists(probe, ec) && probe.has_parent_path() && probe.parent_path() != probe) {
    probe = probe.parent_path();
  }
  stdfs::space_info info = stdfs::space(probe, ec);
  if (ec) return ec_error("free_space_mb", path, ec);
  return static_cast<int64_t>(info.available / (1024 * 1024));
}

Result<void> ensure_dir(const Path& path) {
  std::error_code ec;
  stdfs::create_directories(path, ec);
  if (ec) return ec_error("ensure_dir", path, ec);
  if (!stdfs::is_directory(path, ec)) return sys_error("ensure_dir", path, ENOTDIR);
  return ok();
}

bool safe_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
  });
}

}  // namespace engine::fs
