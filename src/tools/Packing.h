#pragma once
// The packing of the sample's art: the client's built-in resources and its asset bundles, from
// folders in the repository, each file checked by the reader of its kind before anything is
// written, so that broken sample art fails here and not at a run.
//
//   <source>/Resources/...           built-in resources (language files, fonts, atlases, ...)
//   <source>/Bundles/<name>/...      one bundle "<name>.pak" per folder holding files; its files
//                                    are the assets, each named by its file name
//   <source>/Bundles/server-only.txt the bundles the client does not ship, one name a line
//
// gives
//
//   <resources>/...                  the resources, as they are (the client's resources folder)
//   <server>/<name>.pak, manifest.txt   every bundle and the bundle server's manifest
//   <shipped>/AssetBundle/<name>.pak, manifest.txt   the shipped bundles and their manifest
//
// A manifest line is "name,size,hash": the size in bytes and the MD5 of the bundle's bytes in
// lower-case hex. Packing the same folders again gives the same bytes. Nothing is removed from
// the destinations; a file of the same name is replaced.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"

namespace Packing {

// The asset kind of a file extension ("csv" -> "text", "spriteatlas", "ttf" -> "font",
// "asset" -> "data", ...); empty for an extension no asset kind reads.
std::string KindOfExtension(std::string_view ext);

// Whether the bytes read as an asset of the kind: UTF-8 text, a font, an atlas, a template naming
// a builder, skeleton data, an audio clip (a whole WAV or Ogg file with samples), or (for a data
// asset, whose record only the client knows) one JSON object.
engine::Result<void> CheckAsset(std::string_view kind, const std::string& name, std::string bytes);

struct PackedBundle {
  std::string name;  // "sounds/bgm.pak"
  int64_t bytes = 0;
  std::string hash;
  bool shipped = true;
  size_t assets = 0;

  // "name,size,hash"
  std::string ManifestLine() const;
};

struct Destinations {
  std::filesystem::path resources;
  std::filesystem::path server;
  std::filesystem::path shipped;  // the bundles go to its "AssetBundle" folder
};

struct Report {
  size_t resources = 0;               // built-in resource files written
  std::vector<PackedBundle> bundles;  // by name
};

// Checks every resource file under `source` and copies it to the same path under `destination`.
engine::Result<size_t> PackResources(const std::filesystem::path& source,
                                     const std::filesystem::path& destination);

// Packs every bundle folder under `source` (see above) to the server and shipped folders.
engine::Result<std::vector<PackedBundle>> PackBundles(const std::filesystem::path& source,
                                                      const Destinations& out);

// Both, from <source>/Resources and <source>/Bundles.
engine::Result<Report> PackSample(const std::filesystem::path& source, const Destinations& out);

}  // namespace Packing
