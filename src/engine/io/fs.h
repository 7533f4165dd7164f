#pragma once
// File access for the client. Every call reports failure as an engine::Error whose message names
// the operation and the path; nothing here throws. Error codes are errno values where the system
// gave one.
//
// Call these qualified (engine::fs::exists(p)): an unqualified call with a std::filesystem::path
// argument would also find the std::filesystem function of the same name.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"

namespace engine::fs {

using Path = std::filesystem::path;

// Replaces the whole file with bytes, creating parent folders. The bytes go to a temporary file
// in the same folder which is synced and then renamed over the target, so a crash leaves either
// the old file or the new one, never a partial one.
Result<void> write_all(const Path& path, std::string_view bytes);

// The temporary files of write_all and write_new are named ".NAME.tmp<pid>.<n>" beside NAME. One
// left by a killed writer never makes a later write fail: a name that is taken is skipped.

// A fresh name for a temporary file beside path, as write_all and write_new take them (n counts
// up in this process, so the next write takes n + 1).
Path temp_name(const Path& path);

// Removes, under dir and its sub folders, the temporary files left by writers that were killed:
// those of a process that no longer runs, and this process's own from before it started (a
// reused process id). Answers how many were removed; a missing dir has none.
Result<size_t> remove_stale_temps(const Path& dir);

// Like write_all, but fails when the file already exists (also when it appears concurrently).
Result<void> write_new(const Path& path, std::string_view bytes);

Result<std::string> read_all(const Path& path);

// The first n lines (fewer when the file is shorter), without their "\n" or "\r\n" ends. A final
// line without a line end counts; a file ending in a line end has no empty last line.
Result<std::vector<std::string>> read_lines(const Path& path, size_t n);

// Regular files under dir (and its sub folders when recursive) whose file name matches pattern,
// sorted by full path. The pattern is a glob: '*' matches any run of characters, '?' exactly one
// byte, anything else itself (case-sensitive). Folder symlinks are not followed.
Result<std::vector<Path>> list(const Path& dir, std::string_view pattern, bool recursive);

// Appends each line followed by "\n", creating the file and its parent folders when missing, and
// hands the data to the system before returning.
Result<void> append_lines(const Path& path, const std::vector<std::string>& lines);

// Removes a file or an empty folder; a missing one is not an error.
Result<void> remove(const Path& path);

bool exists(const Path& path);

// Size of a file in bytes.
Result<uint64_t> size(const Path& path);

// Space available to this user, in MiB, on the volume holding path. When path does not exist yet
// its nearest existing ancestor is measured, so this can be asked before writing a new file.
Result<int64_t> free_space_mb(const Path& path);

// Creates the folder and its parents; an existing folder is fine, an existing file is an error.
Result<void> ensure_dir(const Path& path);

// True for a single plain file name made only of [A-Za-z0-9_.-], other than "." and "..": safe
// to join to a folder without leaving it.
bool safe_name(std::string_view name);

// Whether name matches the glob pattern used by list().
bool glob_match(std::string_view pattern, std::string_view name);

}  // namespace engine::fs
