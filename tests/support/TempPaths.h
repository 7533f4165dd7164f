#pragma once
// Temporary data, resource and shipped folders for one test: created and made current on
// construction; on destruction every loaded resource is dropped, the earlier paths come back and
// the folders are removed.
//
//   std::optional<testsupport::TempPaths> temp_;   // a fixture member
//   temp_.emplace();                                // in SetUp
//   temp_.reset();                                  // in TearDown, after the singletons are gone

#include <filesystem>
#include <system_error>

#include "engine/assets/resources.h"
#include "engine/io/paths.h"

namespace testsupport {

class TempPaths {
 public:
  TempPaths() : saved_(engine::paths()), paths_(engine::make_temp_paths()) {
    engine::set_paths(paths_);
  }
  ~TempPaths() {
    engine::Resources::unload_all();
    engine::set_paths(saved_);
    std::error_code ec;
    std::filesystem::remove_all(paths_.data.parent_path(), ec);
  }
  TempPaths(const TempPaths&) = delete;
  TempPaths& operator=(const TempPaths&) = delete;

  const engine::Paths& paths() const { return paths_; }

 private:
  engine::Paths saved_;
  engine::Paths paths_;
};

}  // namespace testsupport
