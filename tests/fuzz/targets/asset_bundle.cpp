// Asset bundles as downloads deliver them: a zip file with an index and the assets' files. The
// first byte picks the form: the input as the whole bundle file, or the input as the index text
// of a bundle that also holds two files. Then the assets the index could name are asked for.
#include <zip.h>

#include <filesystem>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/asset_bundle.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"

namespace {

// A zip of the index and two text files, made in memory.
std::string BundleOf(std::string_view index) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(out);
  zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &error);
  std::string bytes;
  if (za) {
    const std::pair<const char*, std::string_view> files[] = {
        {"index.json", index}, {"ServerList.txt", "a,b\n"}, {"data/x.json", "{}"}};
    for (const auto& [name, text] : files) {
      zip_source_t* src = zip_source_buffer(za, text.data(), text.size(), 0);
      if (zip_file_add(za, name, src, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(src);
    }
    if (zip_close(za) == 0 && zip_source_open(out) == 0) {
      zip_source_seek(out, 0, SEEK_END);
      const zip_int64_t size = zip_source_tell(out);
      zip_source_seek(out, 0, SEEK_SET);
      bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
      if (!bytes.empty()) zip_source_read(out, bytes.data(), bytes.size());
      zip_source_close(out);
    } else if (za) {
      zip_discard(za);
    }
  }
  zip_source_free(out);
  zip_error_fini(&error);
  return bytes;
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
