// The bundle server's manifest, a line per bundle: a manifest that parses holds only accepted
// bundle names, one line per non-empty line of the text, each size read from its own text and
// never negative; and the lines written back as a manifest parse to the same lines.
#include <string>
#include <string_view>
#include <vector>

#include "boot/loading/ServerManifest.h"
#include "core/AssetBundleManager.h"
#include "engine/base/strings.h"
#include "fuzz/FuzzTarget.h"

namespace {

std::string Written(const std::vector<ServerManifestLine>& lines) {
  std::string out;
  for (const ServerManifestLine& line : lines) {
    out += line.name + "," + line.sizeText + "," + line.hash;
    for (const std::string& dependency : line.dependency) out += "," + dependency;
    out += "\n";
  }
  return out;
}

bool SameLines(const std::vector<ServerManifestLine>& a, const std::vector<ServerManifestLine>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].sizeText != b[i].sizeText || a[i].size != b[i].size ||
        a[i].hash != b[i].hash || a[i].dependency != b[i].dependency) {
      return false;
    }
  }
  return true;
}

}  // namespace

ZK_FUZZ_TARGET(bundle_manifest) {
  const std::string_view text = fuzz::Text(data, size);
  const auto lines = ParseServerManifest(text);
  if (!lines) return 0;
  size_t nonEmpty = 0;
  for (std::string_view raw : engine::split_lines(text)) nonEmpty += raw.empty() ? 0 : 1;
  ZK_FUZZ_CHECK(lines->size() == nonEmpty);
  for (const ServerManifestLine& line : *lines) {
    ZK_FUZZ_CHECK(BundleManifest::IsValidName(line.name));
    ZK_FUZZ_CHECK(line.size == engine::parse_int64(line.sizeText));
    ZK_FUZZ_CHECK(line.size >= 0);
  }
  const auto again = ParseServerManifest(Written(*lines));
  ZK_FUZZ_CHECK(again && SameLines(*lines, *again));
  return 0;
}
