#include "core/SlangFinder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/io/fs.h"
#include "support/PathsWorld.h"

namespace {

class SlangFinderTest : public testsupport::PathsWorld {
 protected:
  // A filter created on an object, after the word file was written (none: no file).
  SlangFinder* Filter(std::optional<std::string> words) {
    if (words) {
      EXPECT_TRUE(engine::fs::write_all(paths().resources / "Localize_except.csv", *words).ok());
    }
    return world().create_object("filter")->add_component<SlangFinder>();
  }
};

TEST_F(SlangFinderTest, TheFirstListedWordOfAPositionWins) {
  // One word per line, at any of the four line breaks; a repeated word is kept once.
  SlangFinder* f = Filter("ab\r\nabc\nbad\n\rbad\r\xEC\x98\x81\xEC\x9B\x85\r\n\xF0\x9F\x98\x80\n");
  ASSERT_EQ(f->filterDB.size(), 4u);
  EXPECT_EQ(f->filterDB.at(u'a').size(), 2u);
  EXPECT_EQ(f->filterDB.at(u'b').size(), 1u);
  struct Case {
    const char* text;
    const char* masked;
  };
  const Case cases[] = {
      {"xabcx", "x**cx"},              // "ab" is listed first, so "abc" is never tried
      {"a bad day", "a *** day"},      // text before and after a word is copied
      {"BAD Bad bad", "BAD Bad ***"},  // exact case only
      {"badbad", "******"},
      {"ba", "ba"},
      {"", ""},
      {"\xEC\x98\x81\xEC\x9B\x85!", "**!"},  // two units, two stars
      {"\xF0\x9F\x98\x80", "**"},            // a surrogate pair is two units
  };
  for (const Case& c : cases) EXPECT_EQ(f->Replace(c.text), c.masked) << c.text;
  EXPECT_EQ(f->astarDic.at(3), "***");
  EXPECT_EQ(SlangFinder::AddAstar(4), "****");

  f->AddFilter("x");
  f->AddFilter("");
  EXPECT_EQ(f->Replace("xabcx"), "***c*");
}

TEST_F(SlangFinderTest, WithoutTheWordFileTextsPassUnchanged) {
  SlangFinder* f = Filter(std::nullopt);
  EXPECT_TRUE(f->filterDB.empty());
  EXPECT_EQ(f->Replace("any bad text"), "any bad text");
}

}  // namespace
