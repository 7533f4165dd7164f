// Replays every fuzz target over its seed corpus (tests/fuzz/corpus/<target>/) and the inputs
// that once made it fail (tests/fuzz/regressions/<target>/), so that the unit tests keep what the
// fuzzers found.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace fuzz {

std::vector<Target>& Targets() {
  static std::vector<Target> targets;
  return targets;
}

bool Register(const char* name, Entry entry) {
  Targets().push_back({name, entry});
  return true;
}

}  // namespace fuzz

namespace {

namespace stdfs = std::filesystem;

std::vector<stdfs::path> InputsOf(const std::string& target) {
  std::vector<stdfs::path> files;
  for (const char* kind : {"corpus", "regressions"}) {
    const stdfs::path dir = stdfs::path(ZK_FUZZ_DIR) / kind / target;
    if (!stdfs::is_directory(dir)) continue;
    for (const auto& e : stdfs::directory_iterator(dir))
      if (e.is_regular_file()) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzReplay : public testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzReplay, EveryStoredInputRunsToTheEnd) {
  const fuzz::Target target = GetParam();
  const std::vector<stdfs::path> files = InputsOf(target.name);
  EXPECT_FALSE(files.empty()) << "no seed corpus for " << target.name;
  for (const stdfs::path& file : files) {
    SCOPED_TRACE(file.string());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
  }
  // The empty input reaches every reader too.
  EXPECT_EQ(target.entry(nullptr, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(fuzz::Targets()),
                         [](const testing::TestParamInfo<fuzz::Target>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
