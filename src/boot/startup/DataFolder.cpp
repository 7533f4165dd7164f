/*
 * Gets the data folder ready for a run, refusing one that does not look like the client's own,
 * because emptying it deletes recursively. Prepare checks or creates the folder, then marks it,
 * and only then deletes, so no refused folder loses anything.
 */
#include "boot/startup/DataFolder.h"

#include <fstream>
#include <string>
#include <system_error>

namespace DataFolder {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOwn[] = {"data", "cache"};

// Whether the folder holds nothing but the client's own folders (an earlier run's, from before
// the client marked its folders).
bool OnlyOwnFolders(const fs::path& root) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
    const std::string name = entry.path().filename().string();
    if (name != kOwn[0] && name != kOwn[1]) return false;
  }
  // An empty folder passes, as the loop finds nothing foreign. A folder that cannot be listed
  // counts as foreign.
  return !ec;
}

}  // namespace

engine::Result<void> Prepare(const fs::path& root, bool keep) {
  std::error_code ec;
  const fs::path mark = root / kMark;
  if (fs::exists(root, ec)) {
    if (!fs::is_directory(root, ec))
      return engine::Error("the data folder " + root.string() + " is not a folder");
    if (!fs::exists(mark, ec) && !OnlyOwnFolders(root))
      return engine::Error("the data folder " + root.string() +
                           " holds files that are not the client's (it has no " + kMark +
                           "): give a new or empty folder");
  } else if (!fs::create_directories(root, ec)) {
    return engine::Error("the data folder " + root.string() + " cannot be made: " + ec.message());
  }
  if (!fs::exists(mark, ec)) {
    std::ofstream(mark)
        << "A data folder of zkclient: --data empties its data and cache folders.\n";
    // Looking for the file again is what detects a failed write, since the stream's own state is
    // not consulted.
    if (!fs::exists(mark, ec))
      return engine::Error("the data folder " + root.string() + " cannot be written");
  }
  if (keep) return {};
  for (const char* own : kOwn) {
    // A folder that does not exist is no error for remove_all, so a new data folder passes.
    fs::remove_all(root / own, ec);
    if (ec)
      return engine::Error("the data folder's " + std::string(own) +
                           " cannot be emptied: " + ec.message());
  }
  return {};
}

}  // namespace DataFolder
