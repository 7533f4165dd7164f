// The sample world's language table as the client reads it: keys are looked up without regard to
// letter case, so two rows whose keys differ in case only are one key, the later row's text
// replacing the earlier's wherever either key is shown; and a text with a comma outside quotes
// is cut at it, the rest read as a cell past the table's columns.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/io/csv.h"

namespace {

TEST(LoopbackWorldTexts, EachKeyOfTheLanguageTableIsOneRowOfAKeyAndItsWholeText) {
  std::ifstream in(std::filesystem::path(ZK_SAMPLE_WORLD_DIR) / "localize" / "LangEN.csv",
                   std::ios::binary);
  ASSERT_TRUE(in) << "no LangEN.csv";
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  engine::csv::Reader csv(all);
  ASSERT_TRUE(csv.next());  // the column names
  ASSERT_EQ(csv.size(), 2u);
  ASSERT_TRUE(csv.next());                           // the column types
  std::map<std::string, std::string> firstByFolded;  // folded key -> the key as first written
  while (csv.next()) {
    const std::string key(csv.cell_at(0));
    EXPECT_EQ(csv.size(), 2u) << "line " << csv.line() << " (" << key
                              << "): a comma outside quotes cuts its text";
    std::string folded = key;
    for (char& c : folded)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const auto [it, added] = firstByFolded.try_emplace(folded, key);
    EXPECT_TRUE(added) << "line " << csv.line() << ": " << key << " is the key of an earlier row, "
                       << it->second;
  }
  EXPECT_GT(firstByFolded.size(), 100u);
}

}  // namespace
