/*
 * Feeds manifest texts to ParseServerManifest from one table of accepted and refused inputs.
 * Describe flattens each parsed line into one string, so a whole manifest is compared as a list of
 * strings and a mismatch prints readable text. A refusal is expected as nullopt, which is not the
 * same as the empty text: that parses to an empty list.
 */
#include "boot/loading/ServerManifest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A parsed line as "name|size text|size|hash|dependency;dependency".
std::string Describe(const ServerManifestLine& line) {
  // The size is written as text and as number because the two may differ: 0123 keeps its leading
  // zero as text and reads 123 as a number.
  std::string out =
      line.name + "|" + line.sizeText + "|" + std::to_string(line.size) + "|" + line.hash + "|";
  for (size_t i = 0; i < line.dependency.size(); ++i) out += (i ? ";" : "") + line.dependency[i];
  return out;
}

TEST(ServerManifest, ReadsEachLineOrRefusesTheWholeManifest) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::vector<std::string>> lines;  // none: the manifest is refused
  };
  const Case cases[] = {
      {"lines with and without dependencies",
       "common/ui.pak,1024,ab12\nscenes.pak,77,ff,common/ui.pak,x.pak\n",
       std::vector<std::string>{"common/ui.pak|1024|1024|ab12|",
                                "scenes.pak|77|77|ff|common/ui.pak;x.pak"}},
      {"CR LF breaks, empty lines and no final break", "a.pak,0123,h\r\n\r\nb.pak,0,h2",
       std::vector<std::string>{"a.pak|0123|123|h|", "b.pak|0|0|h2|"}},
      {"the largest size", "a.pak,9223372036854775807,h\n",
       std::vector<std::string>{"a.pak|9223372036854775807|9223372036854775807|h|"}},
      {"an empty dependency after a trailing comma", "a.pak,1,h,\n",
       std::vector<std::string>{"a.pak|1|1|h|"}},
      {"an empty manifest", "", std::vector<std::string>{}},
      {"a line of two fields", "a.pak,1,h\nb.pak,2\n", std::nullopt},
      {"a bundle name outside the cache", "a.pak,1,h\n../b.pak,2,h\n", std::nullopt},
      {"an empty bundle name", ",1,h\n", std::nullopt},
      {"a size with letters", "a.pak,1,h\nb.pak,5x,h\n", std::nullopt},
      {"a size that is no number", "a.pak,x,h\n", std::nullopt},
      {"a negative size", "a.pak,1,h\nb.pak,-5,h\n", std::nullopt},
      {"an empty size", "a.pak,,h\n", std::nullopt},
      {"a size past the 64-bit limit", "a.pak,9223372036854775808,h\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto lines = ParseServerManifest(c.text);
    // Stops before either optional is read when one side has lines and the other has none. A
    // refusal expected and met then leaves through the continue below, since there is nothing to
    // describe.
    ASSERT_EQ(lines.has_value(), c.lines.has_value());
    if (!lines) continue;
    std::vector<std::string> described;
    for (const ServerManifestLine& line : *lines) described.push_back(Describe(line));
    EXPECT_EQ(described, *c.lines);
  }
}

}  // namespace
