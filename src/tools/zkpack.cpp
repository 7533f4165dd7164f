// zkpack: packs the sample's built-in resources and asset bundles from the repository's folders.
//
//   zkpack --source DIR --out DIR
//       reads DIR/Resources and DIR/Bundles (see tools/Packing.h) and writes OUT/Resources (the
//       client's resources folder), OUT/server (every bundle and the bundle server's manifest)
//       and OUT/shipped/AssetBundle (the bundles the client ships and their manifest). Prints
//       one line per bundle; exits 0, or 1 naming the first file that does not pack (2 for a bad
//       command line; --help prints the usage, --version the project's version).

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/command_line.h"
#include "tools/Packing.h"

namespace {

const std::vector<engine::cli::Option> kOptions = {
    {"--source", "", "DIR", "the sample's folder, holding Resources and Bundles"},
    {"--out", "", "DIR", "where Resources, server and shipped are written"},
    {"--help", "-h", "", "this text"},
    {"--version", "", "", "the program's version"},
};

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: zkpack --source DIR --out DIR\n"
               "       zkpack --help | --version\n"
               "\n"
               "Packs the sample's built-in resources and asset bundles: OUT/Resources (the\n"
               "client's resources folder), OUT/server (every bundle and the bundle server's\n"
               "manifest) and OUT/shipped/AssetBundle (the bundles the client ships). One line\n"
               "per bundle; exit 0, 1 naming the first file that does not pack, 2 for a bad\n"
               "command line.\n"
               "\n%s",
               engine::cli::describe(kOptions).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = engine::cli::parse(kOptions, argc, argv);
  if (parsed && parsed->has("--help")) {
    Usage(stdout);
    return 0;
  }
  if (parsed && parsed->has("--version")) {
    std::printf("zkpack %s\n", ZK_VERSION);
    return 0;
  }
  std::string why = parsed ? "" : parsed.error().message;
  if (parsed && (!parsed->has("--source") || !parsed->has("--out")))
    why = "both --source and --out are needed";
  if (!why.empty()) {
    std::fprintf(stderr, "zkpack: %s\n\n", why.c_str());
    Usage(stderr);
    return 2;
  }
  const std::string source = parsed->text("--source");
  const std::string out = parsed->text("--out");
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
