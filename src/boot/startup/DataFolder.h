#pragma once
// The folder a run of the client keeps its data and cache in (zkclient --data). The client marks
// a folder it uses with a file of its own, and only a folder so marked is emptied, and only of
// what the client writes there: its data and cache folders. A new or empty folder becomes the
// client's, and so does one holding only those two (an earlier run's); one that holds anything
// else without the mark is refused and left as it is, so that a mistyped --data never deletes the
// user's files.

#include <filesystem>

#include "engine/base/result.h"

namespace DataFolder {

// The mark's file name in the folder.
inline constexpr const char* kMark = ".zkclient-data";

// Makes `root` the client's folder (created when missing) and, unless `keep`, removes its data
// and cache folders; an error, touching nothing, for a path that is not a folder or a folder with
// other contents and no mark.
engine::Result<void> Prepare(const std::filesystem::path& root, bool keep);

}  // namespace DataFolder
