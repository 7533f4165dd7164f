// Compiling and formatting texts: every command and marker, nesting and label commands.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "localization/LocalizeFixture.h"
#include "localization/LocalizeManager.h"

namespace {

// Starts each test with an English table already loaded, so a test can compile and format at once.
// A test that needs other rows banks a replacement LangEN.csv and calls InitLocalize again.
class LocalizeCommands : public loctest::LocalizeWorld {
 protected:
  void SetUp() override {
    LocalizeWorld::SetUp();
    StoreLanguage(LocaleLanguageType::English);
    // The table has to be banked before InitLocalize reads it. rows_ is declared further down, but
    // its initialiser ran at construction, so it is filled by now.
    Bank("LangEN.csv", "Key,Value\nstring,string\n" + rows_);
    Manager().InitLocalize(false);
  }
  // Texts that other texts name.
  std::string rows_ =
      "word,plain word\n"
      "self,[<%key:self%>]\n"
      "with_param,got <%1%>\n"
      "chain1,1<%key:chain2%>\n"
      "chain2,2<%key:chain3%>\n"
      "chain3,3<%key:chain4%>\n"
      "chain4,4<%key:chain5%>\n"
      "chain5,5<%key:chain6%>\n"
      "chain6,6<%1%>x\n";
};

TEST_F(LocalizeCommands, EveryCommandAndMarkerFormatsAsWritten) {
  struct Case {
    const char* name;
    const char* text;
    // Parameters are numbered from 1: args[0] answers <%1%>, and <%2%> with one argument gives
    // paramError=2.
    std::vector<std::string> args;
    const char* expected;
  };
  // The kr rows turn on whether the last character written so far is a Hangul syllable with a
  // final consonant: 가 (U+AC00) has none and takes the first form, 각 (U+AC01) has one and takes
  // the second. Digits, Latin letters and the emoji take the first form, and with no output yet
  // nothing is written. The rank rows read the number at the end of the output and pick the word
  // at that place, the last word serving larger numbers: 12 with three words gives "rd". 0, and
  // 99999999999, which is past the 32-bit maximum of 2147483647, add nothing.
  const Case cases[] = {
      {"plain", "Hello", {}, "Hello"},
      {"empty text", "", {}, ""},
      {"parameter", "a<%1%>b", {"P"}, "aPb"},
      {"parameter missing", "a<%1%>b", {}, "aparamError=1b"},
      {"second parameter of one", "<%2%>", {"P"}, "paramError=2"},
      {"empty parameter", "[<%1%>]", {""}, "[]"},
      {"parameter with blanks and sign", "<% +2 %>", {"a", "b"}, "b"},
      {"parameter 0", "<%0%>", {"P"}, "errorCmd(0)"},
      {"negative parameter", "<%-1%>", {"P"}, "errorCmd(-1)"},
      {"unknown command", "<%Blink:3%>", {}, "errorCmd(blink)"},
      {"command named text", "<%text:x%>", {}, "errorCmd(text)"},
      {"empty command", "<%%>", {}, "errorCmd()"},
      {"enter", "a<%enter%>b", {}, "a\nb"},
      {"Enter in capitals", "a<%Enter%>b", {}, "a\nb"},
      {"key", "<%key:word%>!", {}, "plain word!"},
      {"key in capitals", "<%key:WORD%>", {}, "plain word"},
      {"missing key", "<%key:nothing_here%>", {}, "nothing_here"},
      {"key without data", "[<%key%>]", {}, "[]"},
      {"nested text gets no parameters", "<%key:with_param%>", {"P"}, "got paramError=1"},
      {"data after a second colon is dropped", "<%key:word:more%>", {}, "plain word"},
      {"no closing bracket", "a<%1 b", {"P"}, "a<%1 b"},
      {"unclosed tail", "<%1%> and <%2", {"P"}, "P and <%2"},
      {"closing bracket only", "50%> done", {}, "50%> done"},
      {"kr after a vowel", "가<%kr:를/을%>", {}, "가를"},
      {"kr after a final consonant", "각<%kr:를/을%>", {}, "각을"},
      {"kr after the last syllable, which has a final consonant", "힣<%kr:를/을%>", {}, "힣을"},
      {"kr after a digit", "3<%kr:를/을%>", {}, "3를"},
      {"kr after a Latin letter", "A<%kr:를/을%>", {}, "A를"},
      {"kr after a parameter", "<%1%><%kr:는/은%>", {"밥"}, "밥은"},
      {"kr at the start", "<%kr:는/은%>", {}, ""},
      {"kr after a character outside the plane",
       "\xF0\x9F\x98\x80<%kr:는/은%>",
       {},
       "\xF0\x9F\x98\x80는"},
      {"kr with extra forms", "각<%kr:를/을/x%>", {}, "각을"},
      {"kr without slash", "<%kr:를%>", {}, "error(를)"},
      {"kr without data", "<%kr%>", {}, "error()"},
      {"rank second", "2<%rank:st/nd/rd%>", {}, "2nd"},
      {"rank above the count", "x12<%rank:st/nd/rd%>", {}, "x12rd"},
      {"rank over the whole output", "<%1%><%rank:st/nd/rd%>", {"1"}, "1st"},
      {"rank without number", "a<%rank:st/nd/rd%>", {}, "a"},
      {"rank of 0", "0<%rank:st/nd/rd%>", {}, "0"},
      {"rank too long for 32 bits", "99999999999<%rank:a/b%>", {}, "99999999999"},
      {"rank keeps empty words", "2<%rank:a//c%>", {}, "2"},
      {"rank without slash", "<%rank:a%>", {}, "error(a)"},
      {"rank without data", "<%rank%>", {}, "error()"},
      {"outline is invisible", "a<%outline:#FF0000%>b", {}, "ab"},
      // Depth 1 and four nested levels run; every command of the text at depth 6 prints its marker.
      {"own key", "<%key:self%>", {}, "[[[[overflow(text)overflow(key)overflow(text)]]]]"},
      {"nesting to depth 6", "0<%key:chain1%>", {"P"}, "01234overflow(text)overflow(key)"},
      {"a parameter at depth 6",
       "<%key:chain2%>",
       {"P"},
       "2345overflow(text)overflow(param)overflow(text)"},
  };
  // Each case compiles into a fresh list and uses EXPECT, so one mismatch is reported by name and
  // the remaining cases still run.
  for (const Case& c : cases) {
    LocalizeCmdList list;
    Manager().InitCmdList(list, c.text);
    EXPECT_EQ(Manager().ParseCommand(&list, c.args), c.expected) << c.name;
    EXPECT_EQ(Manager().StackExceptionCount(), 0) << c.name;
  }
}

TEST_F(LocalizeCommands, ATextCompilesIntoItsCommandsInOrder) {
  struct Case {
    const char* text;
    std::vector<LocalizeCmdType> kinds;
  };
  using T = LocalizeCmdType;
  // An empty text still compiles into one text command. A kr without a slash becomes a text
  // command too, which is how its error(...) message gets printed, and an unclosed "<%2" stays
  // part of the plain text.
  const Case cases[] = {
      {"plain", {T::text}},
      {"", {T::text}},
      {"a<%1%>b<%enter%>", {T::text, T::param, T::text, T::enter}},
      {"<%key:x%><%kr:a/b%><%rank:a/b%><%outline:red%>", {T::key, T::kr, T::rank, T::outline}},
      {"<%kr:a%>", {T::text}},
      {"<%1%> <%2", {T::param, T::text}},
  };
  for (const Case& c : cases) {
    LocalizeCmdList list;
    Manager().InitCmdList(list, c.text);
    std::vector<T> kinds;
    for (const auto& cmd : list) kinds.push_back(cmd->cmdType);
    EXPECT_EQ(kinds, c.kinds) << c.text;
  }
  // Precomposed syllables start at U+AC00 and run in groups of 28, the first of each group having
  // no final consonant: AC01 is offset 1, so true, and AC00 is offset 0, so false. U+3131 is a
  // lone consonant outside that block and must not be counted.
  EXPECT_TRUE(LocalizeCmd_Kr::hasJongSung(u'\uAC01'));
  EXPECT_FALSE(LocalizeCmd_Kr::hasJongSung(u'\uAC00'));
  EXPECT_FALSE(LocalizeCmd_Kr::hasJongSung(u'\u3131'));
}

TEST_F(LocalizeCommands, FormattingIsReentrantAndTheSharedBuilderIsLeftEmpty) {
  // "P" reaches chain5 alone. chain5 writes 5, then chain6 is formatted without parameters and
  // writes 6, paramError=1 and x.
  EXPECT_EQ(Manager().GetLocalizeStr("chain5", {"P"}), "56paramError=1x");
  // A lookup from inside a formatting (the key command) does not disturb the outer text.
  LocalizeCmdList list;
  // Two lookups in one text show that the brackets and the bar written around them survive each
  // nested formatting.
  Manager().InitCmdList(list, "[<%key:word%>|<%key:word%>]");
  EXPECT_EQ(Manager().ParseCommand(&list, {}), "[plain word|plain word]");
  EXPECT_EQ(Manager().ParseCommand(nullptr, {}), "");
  // Unlike a list compiled from "", this one holds no command at all.
  LocalizeCmdList empty;
  EXPECT_EQ(Manager().ParseCommand(&empty, {}), "");
  EXPECT_EQ(Manager().StackExceptionCount(), 0);
}

// A row whose text is its key command written `count` times.
std::string Naming(const std::string& key, const std::string& named, int count) {
  // The row carries its own newline, so rows can be joined directly into a table.
  std::string row = key + ",";
  for (int i = 0; i < count; ++i) row += "<%key:" + named + "%>";
  return row + "\n";
}

TEST_F(LocalizeCommands, OneLookupFormatsABoundedNumberOfNestedTexts) {
  // A language table comes from the server: a text naming texts several times over must not
  // grow with the power of the depth limit (12 key commands to depth 5 would be 38.8 MB).
  const std::string boom = Naming("boom", "boom", 12);
  // Each "<%key:boom%>" is 12 characters, so 12 of them add 144 to the bare row. This pins the
  // size of the input the bound below is about.
  ASSERT_EQ(boom.size(), std::string("boom,\n").size() + 144);
  Bank("LangEN.csv",
       "Key,Value\nstring,string\n" + rows_ + boom + Naming("fan1", "fan2", 12) +
           Naming("fan2", "fan3", 12) + Naming("fan3", "fan4", 12) + Naming("fan4", "word", 12) +
           Naming("wide64", "word", 64) + Naming("wide65", "word", 65) +
           "t1,x\nt2,(<%key:t1%><%key:t1%><%key:t1%>)\n"
           "t3,[<%key:t2%><%key:t2%><%key:t2%>]\nt4,<%key:t3%><%key:t3%><%key:t3%>\n");
  // SetUp has already loaded the smaller table, so the new one takes effect only through a second
  // InitLocalize.
  Manager().InitLocalize(false);
  std::string words;
  for (int i = 0; i < 64; ++i) words += "plain word";
  // This is t3 in full: three t2 texts, each holding three t1 texts of "x". t4 names t3 three
  // times.
  const std::string tree = "[(xxx)(xxx)(xxx)]";

  struct Case {
    const char* name;
    const char* key;
    std::optional<std::string> expected;  // none: bounded, ending in the depth marker
  };
  // The limit is 64 nested texts per lookup, the outer one not counted. t4 stays below it with 3 +
  // 9 + 27 = 39, wide64 meets it exactly, and wide65 goes one over, so only its last command
  // prints the marker.
  const Case cases[] = {
      {"its own key 12 times", "boom", std::nullopt},
      {"12 texts of 12 texts of 12 texts of 12 words", "fan1", std::nullopt},
      {"39 nested texts format in full", "t4", tree + tree + tree},
      {"64 nested texts format in full", "wide64", words},
      {"the 65th prints the marker", "wide65", words + "overflow(key)"},
  };
  for (const Case& c : cases) {
    const std::string out = Manager().GetLocalizeStr(c.key);
    EXPECT_EQ(Manager().StackExceptionCount(), 0) << c.name;
    // Without an exact text the output is held to 65 * 12 * 13 = 10140 bytes, 13 being the length
    // of "overflow(key)".
    if (c.expected) {
      EXPECT_EQ(out, *c.expected) << c.name;
      continue;
    }
    // At most 65 texts formatted, each of at most 12 markers or its nested text.
    EXPECT_LE(out.size(), 65u * 12u * std::string("overflow(key)").size()) << c.name;
    // Nested texts are formatted as they are met, so the limit is used up inside the first
    // branches. In fan1 it runs out within the first fan2, and the outer text's last command can
    // print only the marker.
    EXPECT_TRUE(out.ends_with("overflow(key)")) << c.name;
  }
}

TEST_F(LocalizeCommands, AnOutlineCommandColoursTheLabelItIsFormattedOnto) {
  Bank("LangEN.csv",
       "Key,Value\nstring,string\n"
       "red,<%outline:#FF000080%>Red\nbad,<%outline:nocolour%>Bad\nnone,None\n");
  Manager().InitLocalize(false);
  engine::SceneObject* o = world().create_object("Label");
  engine::ui::Text* t = o->add_component<engine::ui::Text>();
  // "bad" has to come before "red": an outline stays on the label once added, so the check for no
  // outline would fail in the other order.
  Manager().ApplyLocalizeToTarget(t, "bad");
  EXPECT_EQ(t->text(), "Bad");
  EXPECT_EQ(o->get_component<engine::ui::Outline>(), nullptr) << "a colour that does not parse";
  Manager().ApplyLocalizeToTarget(t, "red");
  EXPECT_EQ(t->text(), "Red");
  // ASSERT stops the test here, since the next check dereferences the component.
  ASSERT_NE(o->get_component<engine::ui::Outline>(), nullptr);
  // The last two digits of #FF000080 are the alpha: 0x80 is 128, giving 128/255, about 0.5.
  EXPECT_EQ(o->get_component<engine::ui::Outline>()->effect_color,
            (engine::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  Manager().ApplyLocalizeToTarget(t, "none");
  EXPECT_NE(o->get_component<engine::ui::Outline>(), nullptr) << "the outline stays";
  // A plain lookup has no label to colour, so the outline command adds nothing to the text.
  EXPECT_EQ(Manager().GetLocalizeStr("red"), "Red");
}

}  // namespace
