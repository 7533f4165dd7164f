// Bundle names from manifests become paths: a name is accepted only as a relative, lower-case
// path of plain segments ending in ".pak", and only an accepted name makes a record.
#include <string>
#include <string_view>

#include "core/AssetBundleManager.h"
#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(bundle_names) {
  const std::string name(fuzz::Text(data, size));
  const bool valid = BundleManifest::IsValidName(name);
  if (valid) {
    ZK_FUZZ_CHECK(!name.empty() && name.front() != '/' && name.size() >= 4);
    ZK_FUZZ_CHECK(name.substr(name.size() - 4) == ".pak");
    ZK_FUZZ_CHECK(name.find('\\') == std::string::npos);
    ZK_FUZZ_CHECK(name.find("//") == std::string::npos);
    size_t start = 0;
    while (start <= name.size()) {
      const size_t end = std::min(name.find('/', start), name.size());
      const std::string_view part = std::string_view(name).substr(start, end - start);
      ZK_FUZZ_CHECK(part != "." && part != ".." && !part.empty());
      start = end + 1;
    }
    for (char c : name) {
      ZK_FUZZ_CHECK((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                    c == '-' || c == '/');
    }
  }
  const auto made = BundleManifest::Make(name, 1, "hash", {}, false);
  ZK_FUZZ_CHECK(made.has_value() == valid);
  return 0;
}
