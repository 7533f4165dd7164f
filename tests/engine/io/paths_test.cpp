/*
 * Checks where the engine puts its folders: the defaults taken from the environment and the
 * executable's location, and fresh temporary trees. Environment variables and the current paths
 * are shared by the whole process, so each test that changes them puts the old values back.
 * ScopedEnv does so for variables when its scope ends; the last test saves and resets the paths by
 * hand.
 */
#include "engine/io/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
namespace {

namespace stdfs = std::filesystem;

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer getenv returned. An unset
    // variable leaves old_ empty, which the destructor tells apart from one set to "".
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Not copied, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PathsDefault, FollowsXdgVariablesAndHome) {
  ScopedEnv home("HOME", "/home/tester");
  {
    ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
    ScopedEnv cache("XDG_CACHE_HOME", "/xdg/cache");
    Paths p = default_paths();
    EXPECT_EQ(p.data, stdfs::path("/xdg/data/zkclient"));
    EXPECT_EQ(p.cache, stdfs::path("/xdg/cache/zkclient"));
  }
  // Unset, empty and relative values fall back to the home folder.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv data("XDG_DATA_HOME", value);
    ScopedEnv cache("XDG_CACHE_HOME", value);
    Paths p = default_paths();
    const char* shown = value ? value : "unset";
    EXPECT_EQ(p.data, stdfs::path("/home/tester/.local/share/zkclient")) << shown;
    EXPECT_EQ(p.cache, stdfs::path("/home/tester/.cache/zkclient")) << shown;
  }
}

TEST(PathsDefault, InstalledFoldersSitNextToTheExecutable) {
  Paths p = default_paths();
  // Linux's link to the running binary.
  const stdfs::path exe_dir = stdfs::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(p.shipped, exe_dir / "shipped");
  EXPECT_EQ(p.resources, exe_dir / "resources");
}

TEST(PathsTemp, TreesAreFreshAndDistinct) {
  Paths a = make_temp_paths();
  Paths b = make_temp_paths();
  const stdfs::path root = a.data.parent_path();
  EXPECT_NE(root, b.data.parent_path());
  for (const auto& p : {a.data, a.cache, a.shipped, a.resources}) {
    EXPECT_TRUE(stdfs::is_directory(p)) << p;
    EXPECT_TRUE(stdfs::is_empty(p)) << p;
    EXPECT_EQ(p.parent_path(), root);
  }

  const Paths saved = paths();
  set_paths(a);
  EXPECT_EQ(paths().data, a.data);
  EXPECT_EQ(paths().resources, a.resources);
  // Put back before the tree is deleted, so the process is not left pointing at removed folders.
  set_paths(saved);

  stdfs::remove_all(root);
  stdfs::remove_all(b.data.parent_path());
}

}  // namespace
}  // namespace engine
