#include "boot/loading/ServerManifest.h"

#include <utility>

#include "core/AssetBundleManager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

std::optional<std::vector<ServerManifestLine>> ParseServerManifest(std::string_view text) {
  std::vector<ServerManifestLine> lines;
  for (std::string_view raw : engine::split_lines(text)) {
    if (raw.empty()) continue;
    std::vector<std::string> fields = engine::split(raw, ',');
    if (fields.size() < 3) {
      engine::log::warning("bundle manifest: a line has fewer than three fields");
      return std::nullopt;
    }
    if (!BundleManifest::IsValidName(fields[0])) {
      engine::log::warning("bundle manifest: refused bundle name \"" + fields[0] + "\"");
      return std::nullopt;
    }
    // A size that is no byte count would make the bundle undownloadable (no answer has its
    // length) and ask the player for it on every pass.
    const std::optional<int64_t> size = engine::parse_int64(fields[1]);
    if (!size || *size < 0) {
      engine::log::warning("bundle manifest: the size of \"" + fields[0] + "\" is no byte count");
      return std::nullopt;
    }
    ServerManifestLine line;
    line.name = fields[0];
    line.sizeText = fields[1];
    line.size = *size;
    line.hash = fields[2];
    line.dependency.assign(fields.begin() + 3, fields.end());
    lines.push_back(std::move(line));
  }
  return lines;
}
