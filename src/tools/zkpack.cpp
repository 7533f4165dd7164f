// zkpack: packs the sample's built-in resources and asset bundles from the repository's folders.
//
//   zkpack --source DIR --out DIR
//       reads DIR/Resources and DIR/Bundles (see tools/Packing.h) and writes OUT/Resources (the
//       client's resources folder), OUT/server (every bundle and the bundle server's manifest)
//       and OUT/shipped/AssetBundle (the bundles the client ships and their manifest). Prints
//       one line per bundle; exits 0, or 1 naming the first file that does not pack.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/Packing.h"

int main(int argc, char** argv) {
  std::string source, out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--source" || arg == "--out") && i + 1 < argc) {
      (arg == "--source" ? source : out) = argv[++i];
    } else {
      std::fprintf(stderr, "zkpack: unknown argument %s\nusage: zkpack --source DIR --out DIR\n",
                   arg.c_str());
      return 2;
    }
  }
  if (source.empty() || out.empty()) {
    std::fprintf(stderr, "usage: zkpack --source DIR --out DIR\n");
    return 2;
  }
  const std::filesystem::path root(out);
  const Packing::Destinations to{root / "Resources", root / "server", root / "shipped"};
  auto report = Packing::PackSample(source, to);
  if (!report) {
    std::fprintf(stderr, "zkpack: %s\n", report.error().message.c_str());
    return 1;
  }
  for (const Packing::PackedBundle& b : report->bundles) {
    std::printf("  %-28s %2zu assets %8lld bytes  %s\n", b.name.c_str(), b.assets,
                static_cast<long long>(b.bytes), b.shipped ? "shipped" : "server only");
  }
  std::printf("zkpack: %zu resources, %zu bundles under %s\n", report->resources,
              report->bundles.size(), root.string().c_str());
  return 0;
}
