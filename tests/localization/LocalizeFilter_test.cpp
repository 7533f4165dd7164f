// The word filter of player-written text and the name rules.

#include <gtest/gtest.h>

#include "localization/LocalizeFixture.h"
#include "localization/LocalizeManager.h"

namespace {

// Runs the word filter against lists loaded from "Prohibit.csv" and checks its two results: text
// with forbidden words masked by asterisks, and a yes or no for names. Both loading helpers store
// English, bank a small language table beside the word list and call InitLocalize, which replaces
// the list of an earlier call. A test that skips them sees a manager with no words at all.
class LocalizeFilter : public loctest::LocalizeWorld {
 protected:
  // Loads the words as the rows of "Prohibit.csv" (a second column keeps empty words as rows).
  void Words(const std::vector<std::string>& words) {
    std::string rows;
    for (const std::string& w : words) rows += w + ",note\n";
    StoreLanguage(LocaleLanguageType::English);
    // This table has to load for the word list to count: when the language table fails, the filter
    // stays empty.
    Bank("LangEN.csv", "Key,Value\nstring,string\nui_a,A\n");
    Bank("Prohibit.csv", "Value,Note\nstring,string\n" + rows);
    Manager().InitLocalize(false);
    // Order is compared too, because masking tries the words in list order.
    ASSERT_EQ(Manager().FilterWords(), words);
  }
  void Load(const std::string& prohibit) {
    StoreLanguage(LocaleLanguageType::English);
    Bank("LangEN.csv", "Key,Value\nstring,string\nui_a,A\n");
    Bank("Prohibit.csv", "Value\nstring\n" + prohibit);
    Manager().InitLocalize(false);
  }
};

TEST_F(LocalizeFilter, ForbiddenWordsAreMaskedByTheirLength) {
  struct Case {
    const char* name;
    const char* prohibit;  // rows of "Prohibit.csv"
    const char* input;
    const char* expected;
  };
  // With "ab" listed before "abcd", "ab" is masked first and leaves "**cd", where "abcd" no longer
  // occurs; the reverse order masks all four letters. The Korean word is six bytes in UTF-8 but
  // two UTF-16 units, so it gets two asterisks, and so does the four-byte emoji, a surrogate pair.
  const Case cases[] = {
      {"one word", "abc\n", "xxabcyy", "xx***yy"},
      {"other case is kept", "abc\n", "xxABCyy", "xxABCyy"},
      {"every occurrence", "ab\n", "ab-ab", "**-**"},
      {"first listed word wins", "ab\nabcd\n", "abcd", "**cd"},
      {"longer word listed first", "abcd\nab\n", "abcd ab", "**** **"},
      {"masks count UTF-16 units", "나쁜\n", "정말 나쁜 말", "정말 ** 말"},
      {"a character outside the plane is two units", "\xF0\x9F\x98\x80\n", "a\xF0\x9F\x98\x80",
       "a**"},
      {"empty input", "abc\n", "", ""},
  };
  for (const Case& c : cases) {
    // Each case loads its own list, so a word of the case before cannot match.
    Load(c.prohibit);
    EXPECT_EQ(Manager().GetLocalizeExceptStr(c.input), c.expected) << c.name;
  }
}

TEST_F(LocalizeFilter, BeforeLoginNothingIsMasked) {
  EXPECT_EQ(Manager().GetLocalizeExceptStr("anything at all"), "anything at all");
  EXPECT_FALSE(Manager().HasExceptStringIn("anything"));
  EXPECT_FALSE(Manager().IsLocalizeExceptStr("Player1"));
}

TEST_F(LocalizeFilter, MasksAreMadeOncePerLength) {
  EXPECT_EQ(LocalizeManager::AddAstar(3), "***");
  EXPECT_EQ(LocalizeManager::AddAstar(0), "");
  Words({"ab", "cd", "efg"});
  // Masks of 2, 2 and 3 asterisks add up to seven; the first two words have the same length.
  EXPECT_EQ(Manager().GetLocalizeExceptStr("abcdefg"), "*******");
  // An empty entry would match everywhere without moving on: it never matches.
  Words({"", "abc"});
  EXPECT_EQ(Manager().GetLocalizeExceptStr("xabcx"), "x***x");
}

TEST_F(LocalizeFilter, NamesAreRefusedForCharactersOrForbiddenWords) {
  Words({"bad", ""});  // an empty entry must not refuse every name
  struct Case {
    const char* name;
    const char* input;
    bool refused;
  };
  const Case cases[] = {
      {"letters and digits", "Player1", false},
      {"Hangul syllables", "용사", false},
      {"Latin-1 letters", "Jos\xC3\xA9", false},
      {"a blank", "Player 1", true},
      {"an underscore", "Player_1", true},
      {"an emoji (surrogates)", "Player\xF0\x9F\x98\x80", true},
      {"a stand-alone Hangul consonant",
       "\xE3\x84\xB1"
       "abc",
       true},
      {"a forbidden word", "xbadx", true},
      {"the word in other case", "xBADx", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Manager().IsLocalizeExceptStr(c.input), c.refused) << c.name;
    EXPECT_EQ(Manager().IsLocalizeExceptStrGuild(c.input), c.refused) << c.name;
  }
  EXPECT_TRUE(Manager().HasExceptStringIn("so bad"));
  // The list still holds an empty entry, which a plain substring search would find even in an
  // empty text.
  EXPECT_FALSE(Manager().HasExceptStringIn(""));

  // A word added to the filter is masked and refuses names as a loaded one does; a new list
  // replaces both.
  Manager().AddFilter("evil");
  EXPECT_EQ(Manager().GetLocalizeExceptStr("an evil plan"), "an **** plan");
  EXPECT_TRUE(Manager().IsLocalizeExceptStr("xevilx"));
  EXPECT_TRUE(Manager().IsLocalizeExceptStrGuild("xevilx"));
  EXPECT_TRUE(Manager().IsLocalizeExceptStr("xbadx"));
  Manager().InitFiltter({"grim"});
  // Both the added "evil" and the loaded "bad" are gone, so the new list replaces the old one and
  // is not appended.
  EXPECT_FALSE(Manager().IsLocalizeExceptStr("xevilx"));
  EXPECT_FALSE(Manager().IsLocalizeExceptStr("xbadx"));
  EXPECT_TRUE(Manager().IsLocalizeExceptStr("xgrimx"));
  EXPECT_EQ(Manager().GetLocalizeExceptStr("bad grim"), "bad ****");
}

}  // namespace
