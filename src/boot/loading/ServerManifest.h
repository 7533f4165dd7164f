#pragma once
// The bundle server's manifest: one bundle a line, "name,size,hash[,dependency...]". Read by the
// first load task before it compares the server's bundles with the cache.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a server manifest.
struct ServerManifestLine {
  std::string name;
  std::string sizeText;  // the size as written
  int64_t size = 0;      // sizeText as a number, never negative
  std::string hash;
  std::vector<std::string> dependency;
};

// The lines of a manifest in order, empty lines skipped, or nothing when one is malformed (a
// warning names why): every line needs at least three fields, a bundle name the asset-bundle
// manager accepts and a size that is a non-negative 64-bit number (a byte count).
std::optional<std::vector<ServerManifestLine>> ParseServerManifest(std::string_view text);
