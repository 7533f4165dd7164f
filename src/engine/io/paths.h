#pragma once
// Where the client keeps its files. One process-wide value, set once at start-up (tests point it
// at a temporary tree). Reading and replacing it is not synchronised: set it before other threads
// start using it.

#include <filesystem>

namespace engine {

struct Paths {
  std::filesystem::path data;       // persistent per-user data (settings, saves)
  std::filesystem::path cache;      // may be deleted at any time; rebuilt on demand
  std::filesystem::path shipped;    // streaming files installed with the client
  std::filesystem::path resources;  // built-in resources installed with the client
};

// The current paths; default_paths() until set_paths() is called.
const Paths& paths();
void set_paths(Paths p);

// The folders for this user and installation:
//   data      = $XDG_DATA_HOME/zkclient  or ~/.local/share/zkclient
//   cache     = $XDG_CACHE_HOME/zkclient or ~/.cache/zkclient
//   shipped   = <executable dir>/shipped
//   resources = <executable dir>/resources
// An XDG variable that is empty or not absolute is ignored. The executable dir comes from
// /proc/self/exe, else the current directory. Nothing is created.
Paths default_paths();

// Creates a fresh, unique folder under the system temporary folder with the four sub folders
// data, cache, shipped and resources, and returns their paths. They share one parent folder
// (data.parent_path()), which the caller removes when done. Failures are logged as errors.
Paths make_temp_paths();

}  // namespace engine
