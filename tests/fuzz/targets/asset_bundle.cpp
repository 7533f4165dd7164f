// Asset bundles as downloads deliver them: a zip file with an index and the assets' files. The
// first byte picks the form: the input as the whole bundle file, or the input as the index text
// of a bundle that also holds two files. Then the assets the index could name are asked for.
#include "engine/assets/asset_bundle.h"

#include <filesystem>
#include <string>

#include "engine/assets/asset.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "support/ZipTexts.h"

namespace {

// A zip of the index and two text files, made in memory; empty when it cannot be made.
std::string BundleOf(std::string_view index) {
  auto zipped = gametest::ZipTexts(
      {{"index.json", std::string(index)}, {"ServerList.txt", "a,b\n"}, {"data/x.json", "{}"}},
      engine::Secret());
  return zipped ? std::move(zipped).value() : std::string();
}

}  // namespace

ZK_FUZZ_TARGET(asset_bundle) {
  fuzz::SingletonWorld();
  static const std::filesystem::path file = engine::make_temp_paths().cache / "fuzz.pak";
  const auto [selector, text] = fuzz::Pick(data, size);
  const std::string bytes = (selector & 1) ? std::string(text) : BundleOf(text);
  if (!engine::fs::write_all(file, bytes)) return 0;
  auto bundle = engine::AssetBundle::load_from_file(file);
  if (!bundle) return 0;
  for (const char* name : {"ServerList", "ServerList.txt", "x", "data/x.json", "index", "../x"})
    (void)bundle->load_asset<engine::TextAsset>(name);
  return 0;
}
