#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/shared.h"
#include "engine/io/json_tokens.h"

namespace jt {

#define JT_ENUM_Color(X) X(Red, 0) X(Green, 1) X(Blue, 4)
ENGINE_ENUM(Color, int32_t, JT_ENUM_Color)

using TextMap = engine::OrderedMap<std::string, std::string>;
using IntMap = engine::OrderedMap<int32_t, int32_t>;

#define JT_FIELDS_Inner(F, W) F(int32_t, level, 0) F(std::string, name, "")
struct Inner {
  ENGINE_FIELDS(Inner, JT_FIELDS_Inner)
};

#define JT_FIELDS_Base(F, W) F(int32_t, id, 0) F(int32_t, signature, -1)
struct Base {
  ENGINE_FIELDS(Base, JT_FIELDS_Base)
};

// clang-format off
#define JT_FIELDS_Rec(F, W)                                                              \
  F(int64_t, big, 0) F(float, ratio, 0.0f) F(bool, flag, false) F(std::string, text, "") \
  F(engine::DateTime, when, {}) F(Color, color, Color::Red)                              \
  F(Shared<Inner>, inner, nullptr) F(SharedList<int32_t>, ids, nullptr)                 \
  F(SharedList<Shared<Inner>>, inners, nullptr) F(TextMap, texts, {}) F(IntMap, counts, {}) \
  W(int32_t, new_, "new", 0)
// clang-format on
struct Rec : Base {
  ENGINE_FIELDS_DERIVED(Rec, Base, JT_FIELDS_Rec)
};

TEST(Json, DecodesEveryKindOfField) {
  const char* text = R"({"id":7,"BIG":12345678901,"ratio":0.5,"flag":true,"text":"h\u00e9",
    "when":"2024-05-01T10:20:30.5Z","color":"Blue","inner":{"level":3,"name":"x"},
    "ids":[1,2,3],"inners":[{"level":1},null],"texts":{"b":"1","a":"2"},"counts":{"5":6},
    "new":9,"unknown":{"deep":[1]}})";
  auto r = engine::json::decode<Rec>(text);
  ASSERT_TRUE(r.ok()) << r.error().message;
  const Rec& v = *r;
  EXPECT_EQ(v.id, 7);
  EXPECT_EQ(v.signature, -1);     // missing keeps the default
  EXPECT_EQ(v.big, 12345678901);  // matched ignoring case
  EXPECT_EQ(v.ratio, 0.5f);
  EXPECT_TRUE(v.flag);
  EXPECT_EQ(v.text, "h\xC3\xA9");
  EXPECT_EQ(v.when.to_iso(), "2024-05-01T10:20:30.5000000");
  EXPECT_EQ(v.color, Color::Blue);
  ASSERT_TRUE(v.inner);
  EXPECT_EQ(v.inner->level, 3);
  ASSERT_TRUE(v.ids);
  EXPECT_EQ(*v.ids, (std::vector<int32_t>{1, 2, 3}));
  ASSERT_TRUE(v.inners);
  ASSERT_EQ(v.inners->size(), 2u);
  EXPECT_EQ((*v.inners)[1], nullptr);
  ASSERT_EQ(v.texts.size(), 2u);
  EXPECT_EQ(v.texts.begin()->first, "b");  // JSON order kept
  ASSERT_NE(v.counts.find(5), nullptr);
  EXPECT_EQ(*v.counts.find(5), 6);
  EXPECT_EQ(v.new_, 9);
}

TEST(Json, NullAndMissingKeepDefaultsEmptyListIsNotAbsent) {
  auto r = engine::json::decode<Rec>(R"({"signature":null,"inner":null,"ids":[]})");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->signature, -1);
  EXPECT_EQ(r->inner, nullptr);
  ASSERT_NE(r->ids, nullptr);
  EXPECT_TRUE(r->ids->empty());
  EXPECT_EQ(r->inners, nullptr);
}

// The records of a list share one block; each element keeps it alive, so one held after its list
// and its record are gone still reads (the address sanitizer checks the memory).
TEST(Json, AListsRecordsShareOneBlockThatAnyElementKeeps) {
  auto r = engine::json::decode<Rec>(
      R"({"inners":[null,{"level":1,"name":"a"},{"level":2,"name":"a name longer than a small text"},null,{"level":3}]})");
  ASSERT_TRUE(r.ok()) << r.error().message;
  ASSERT_TRUE(r->inners);
  const std::vector<Shared<Inner>>& list = *r->inners;
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(list[3], nullptr);
  ASSERT_TRUE(list[1] && list[2] && list[4]);
  EXPECT_EQ(list[1]->level, 1);
  EXPECT_EQ(list[2]->name, "a name longer than a small text");
  EXPECT_EQ(list[4]->level, 3);
  EXPECT_EQ(list[4]->name, "");
  auto sameOwner = [](const Shared<Inner>& a, const Shared<Inner>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
  };
  EXPECT_TRUE(sameOwner(list[1], list[2]) && sameOwner(list[2], list[4]));
  Shared<Inner> kept = list[2];
  r = engine::json::decode<Rec>("{}");  // the list and every other element are let go
  EXPECT_EQ(kept->level, 2);
  EXPECT_EQ(kept->name, "a name longer than a small text");
}

TEST(Json, CoercionsAndMismatches) {
  struct Case {
    const char* text;
    bool ok;
    const char* error_part;
  };
  const Case cases[] = {
      {R"({"id":5.0})", true, ""},
      {R"({"id":"12"})", true, ""},
      {R"({"flag":"True"})", true, ""},
      {R"({"color":4})", true, ""},
      {R"({"color":99})", true, ""},  // a value without a member is kept
      {R"({"id":5.5})", false, "id: expected an integer"},
      {R"({"id":3000000000})", false, "id: integer out of range"},
      {R"({"text":5})", false, "text: expected a text"},
      {R"({"inner":{"level":"x"}})", false, "inner.level: expected an integer"},
      {R"({"ids":[1,"a"]})", false, "ids[1]: expected an integer"},
      {R"({"inners":[null,{"level":1},{"level":"x"}]})", false,
       "inners[2].level: expected an integer"},
      {R"({"inners":[{"level":1},7]})", false, "inners[1]: expected an object"},
      {R"({"color":"Purple"})", false, "color: unknown enumeration name"},
      {R"({"when":"yesterday"})", false, "when: expected a date-time"},
      {R"([1,2])", false, "(root): expected an object"},
      {R"(null)", false, "null document"},
      {R"({"id":)", false, "not JSON"},
  };
  for (const Case& c : cases) {
    auto r = engine::json::decode<Rec>(c.text);
    EXPECT_EQ(r.ok(), c.ok) << c.text;
    if (!c.ok && !r.ok()) {
      EXPECT_NE(r.error().message.find(c.error_part), std::string::npos)
          << c.text << " -> " << r.error().message;
    }
  }
}

// Keys of every length the key compare reads in words of 8 and 4 bytes and a tail: a key
// differing in its first, middle or last byte matches no field; one differing only in case
// matches its field; the fields may come in any order.
// clang-format off
#define JT_FIELDS_Keys(F, W)                                                             \
  W(int32_t, k1, "a", 0)                                                                 \
  W(int32_t, k3, "abc", 0) W(int32_t, k4, "abcd", 0) W(int32_t, k7, "abcdefg", 0)        \
      W(int32_t, k8, "abcdefgh", 0) W(int32_t, k9, "abcdefghi", 0)                       \
          W(int32_t, k16, "abcdefghijklmnop", 0) W(int32_t, k17, "abcdefghijklmnopq", 0) \
              F(uint32_t, count, 0)
// clang-format on
struct Keys {
  ENGINE_FIELDS(Keys, JT_FIELDS_Keys)
};

TEST(Json, KeysMatchTheirFieldWholeAtEveryLength) {
  const std::vector<std::string> names = {"a",
                                          "abc",
                                          "abcd",
                                          "abcdefg",
                                          "abcdefgh",
                                          "abcdefghi",
                                          "abcdefghijklmnop",
                                          "abcdefghijklmnopq"};
  auto values = [](const Keys& k) {
    return std::vector<int32_t>{k.k1, k.k3, k.k4, k.k7, k.k8, k.k9, k.k16, k.k17};
  };
  for (size_t f = 0; f < names.size(); ++f) {
    const std::string& name = names[f];
    std::vector<std::string> others = {name, name, name};
    others[0][0] = 'z';
    others[1][name.size() / 2] = 'z';
    others[2][name.size() - 1] = 'z';
    for (const std::string& other : others) {
      auto r = engine::json::decode<Keys>("{\"" + other + "\":5}");
      ASSERT_TRUE(r.ok()) << other;
      EXPECT_EQ(values(*r), std::vector<int32_t>(names.size(), 0)) << other;
    }
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    auto r = engine::json::decode<Keys>("{\"" + upper + "\":5}");
    ASSERT_TRUE(r.ok()) << upper;
    std::vector<int32_t> expected(names.size(), 0);
    expected[f] = 5;
    EXPECT_EQ(values(*r), expected) << upper;
  }
  // Every field once, last first: each value lands on its own field.
  std::string text = "{";
  for (size_t f = names.size(); f-- > 0;)
    text += "\"" + names[f] + "\":" + std::to_string(f + 1) + (f ? "," : "}");
  auto all = engine::json::decode<Keys>(text);
  ASSERT_TRUE(all.ok()) << text;
  EXPECT_EQ(values(*all), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // An unsigned field: its range, and a number in a text.
  struct Count {
    const char* text;
    bool ok;
    uint32_t count;
  };
  for (const Count& c :
       {Count{R"({"count":4294967295})", true, 4294967295u}, Count{R"({"count":"7"})", true, 7},
        Count{R"({"count":-1})", false, 0}, Count{R"({"count":4294967296})", false, 0}}) {
    auto r = engine::json::decode<Keys>(c.text);
    EXPECT_EQ(r.ok(), c.ok) << c.text;
    if (c.ok && r.ok()) EXPECT_EQ(r->count, c.count) << c.text;
  }
}

// Names on both sides of the word edges at which the pass compares a key against the name of
// the field it expects next.
// clang-format off
#define JT_FIELDS_Edges(F, W)                                                                   \
  W(int32_t, k6, "abcdef", 0) W(int32_t, k7, "bcdefgh", 0) W(int32_t, k8, "cdefghij", 0)        \
      W(int32_t, k14, "defghijklmnopq", 0) W(int32_t, k15, "efghijklmnopqrs", 0)               \
          W(int32_t, k16, "fghijklmnopqrstu", 0) W(int32_t, k17, "ghijklmnopqrstuvw", 0)        \
              W(int32_t, k23, "hijklmnopqrstuvwxyzabcd", 0)
// clang-format on
struct Edges {
  ENGINE_FIELDS(Edges, JT_FIELDS_Edges)
};

// The fields in their order, one key at a time written otherwise: one byte short of its name, one
// longer, its last byte changed, in capitals, or with white space before its colon. Each text
// reads in one pass, as the tree reads it: the key lands on its own field or on none.
TEST(Json, TheKeyExpectedNextMatchesItsNameWhole) {
  const std::vector<std::string> names = {
      "abcdef",          "bcdefgh",          "cdefghij",          "defghijklmnopq",
      "efghijklmnopqrs", "fghijklmnopqrstu", "ghijklmnopqrstuvw", "hijklmnopqrstuvwxyzabcd"};
  auto text_with = [&](size_t changed, const std::string& key, const char* colon) {
    std::string text = "{";
    for (size_t f = 0; f < names.size(); ++f) {
      text += f ? "," : "";
      text += "\"" + (f == changed ? key : names[f]) + "\"" + (f == changed ? colon : ":") +
              std::to_string(f + 1);
    }
    return text + "}";
  };
  for (size_t f = 0; f < names.size(); ++f) {
    const std::string& name = names[f];
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    std::string last = name;
    last.back() = 'z';
    const std::string next = f + 1 < names.size() ? names[f + 1] : "";
    for (const auto& [key, colon] :
         std::vector<std::pair<std::string, const char*>>{{name, ":"},
                                                          {name, " :"},
                                                          {name, "\t: "},
                                                          {name.substr(0, name.size() - 1), ":"},
                                                          {name + "z", ":"},
                                                          {last, ":"},
                                                          {upper, ":"},
                                                          {next, ":"}}) {
      const std::string text = text_with(f, key, colon);
      SCOPED_TRACE(text);
      auto pass = engine::json::decode_in_one_pass<Edges>(text);
      auto tree = engine::json::decode_through_tree<Edges>(text);
      ASSERT_TRUE(pass && tree.ok());
      EXPECT_EQ(engine::json::encode(*pass), engine::json::encode(*tree));
    }
  }
}

TEST(Json, InvalidUtf8IsRepairedNotRejected) {
  std::string text =
      "{\"text\":\"a\xFF"
      "b\"}";
  auto r = engine::json::decode<Rec>(text);
  ASSERT_TRUE(r.ok()) << r.error().message;
  EXPECT_EQ(r->text,
            "a\xEF\xBF\xBD"
            "b");
}

// A leading UTF-8 byte-order mark is dropped whether the rest is valid or needs repair, so both
// replies read as the same record; a mark elsewhere is text, and a second mark is no JSON.
TEST(Json, LeadingByteOrderMarkIsDroppedWithOrWithoutRepair) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string valid = mark + "{\"id\":7,\"text\":\"h\xC3\xA9\",\"note\":\"x\"}";
  const std::string repaired = mark + "{\"id\":7,\"text\":\"h\xC3\xA9\",\"note\":\"\xFF\"}";
  auto a = engine::json::decode<Rec>(valid);
  auto b = engine::json::decode<Rec>(repaired);
  ASSERT_TRUE(a.ok()) << a.error().message;
  ASSERT_TRUE(b.ok()) << b.error().message;
  EXPECT_EQ(a->id, 7);
  EXPECT_EQ(a->text, "h\xC3\xA9");
  EXPECT_EQ(engine::json::encode(*a), engine::json::encode(*b));

  // A top-level value other than a record, on both paths.
  using Texts = std::vector<std::string>;
  auto list = engine::json::decode<Texts>(mark + "[\"a\",\"b\"]");
  auto fixed = engine::json::decode<Texts>(mark + "[\"a\",\"\xC3\"]");
  ASSERT_TRUE(list.ok()) << list.error().message;
  ASSERT_TRUE(fixed.ok()) << fixed.error().message;
  EXPECT_EQ(*list, (Texts{"a", "b"}));
  EXPECT_EQ(*fixed, (Texts{"a", "\xEF\xBF\xBD"}));

  auto inside = engine::json::decode<Rec>("{\"text\":\"" + mark + "x\"}");
  ASSERT_TRUE(inside.ok()) << inside.error().message;
  EXPECT_EQ(inside->text, mark + "x");

  for (const std::string& twice : {mark + valid, mark + repaired}) {
    auto r = engine::json::decode<Rec>(twice);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().code, engine::json::kNotJson);
  }
}

// A document is read in one pass over its tokens where it can be and through the parsed tree
// where it cannot: either way the record, or the failure and its field path, is the tree's. The
// cases are the forms the pass takes, each next to a neighbour that it leaves to the tree or that
// is no JSON at all.
TEST(Json, TheOnePassReadsAsTheTreeDoes) {
  struct Case {
    std::string text;
    bool inOnePass;
  };
  const Case cases[] = {
      // The pass's own forms, the keys in order, out of order, repeated, in another case.
      {R"({"id":7,"signature":-3,"big":-9007199254740993,"flag":false,"text":"plain"})", true},
      {R"({"big":9223372036854775807,"ids":[-2147483648]})", true},
      {R"({"big":-9223372036854775808})", true},
      {R"({"text":"x","id":1,"id":2,"ID":3,"unknown":{"a":[1,-2.5e3,"s",true,null,{}]}})", true},
      {R"( { "id" : 7 , "ids" : [ 1 , 2 ] , "inners" : [ { "level" : 1 } ] } )", true},
      {"{\"id\":7,\n\t\"inner\":{\"level\":2,\"name\":\"n\"},\r\n\"ids\":[],\"inners\":[]}", true},
      {R"({"inner":null,"ids":null,"inners":null,"text":null,"id":null})", true},
      {R"({"inners":[{"level":1,"name":"a"},{"level":2},{}],"ids":[0,-1,2147483647]})", true},
      // Scalars of other forms, handed to their fields' tree readers.
      {R"({"ratio":0.1,"when":"2024-05-01T10:20:30.5Z","color":"Blue","new":9})", true},
      {R"({"ratio":-1e-3,"color":4})", true},
      {R"({"ratio":"0.5","color":"4","when":"2024-05-01"})", true},
      // Forms left to the tree: escapes, numbers the plain form does not hold, nulls in a list of
      // records, maps, and mismatches.
      {R"({"text":"h\u00e9\n","ids":[1,2]})", false},
      {R"({"te\u0078t":"x"})", false},
      {R"({"id":5.0,"big":12345678901234567890})", false},
      {R"({"big":9223372036854775808})", false},
      {R"({"big":-9223372036854775809})", false},
      {R"({"flag":"True","id":"12"})", false},
      {R"({"ratio":1e400})", false},
      {R"({"when":"yesterday"})", false},
      {R"({"id":-0,"big":-0})", false},
      {R"({"id":3000000000})", false},
      {R"({"id":5.5})", false},
      {R"({"inners":[null,{"level":1},null]})", false},
      {R"({"texts":{"b":"1","a":"2"},"counts":{"5":6}})", false},
      {R"({"ids":[1,"a"]})", false},
      {R"({"inners":[{"level":1},7]})", false},
      {R"({"inner":{"level":"x"}})", false},
      {R"({"unknown":"a\"b","id":1})", false},
      // No JSON: each after a prefix the pass has already read.
      {R"({"id":7} x)", false},
      {R"({"id":7}})", false},
      {R"({"id":7,})", false},
      {R"({"id":7 "big":1})", false},
      {R"({"id":01})", false},
      {R"({"id":1.})", false},
      {R"({"id":-})", false},
      {R"({"id":12a})", false},
      {R"({"flag":tru})", false},
      {R"({"flag":truex})", false},
      {R"({"inner":nul})", false},
      {R"({"unknown":[1,,2]})", false},
      {R"({"unknown":{"a" 1}})", false},
      {R"({"unknown":1e})", false},
      {R"({"unknown":.5})", false},
      {R"({"ids":[1 2]})", false},
      {R"({"ids":[1,2})", false},
      {"{\"text\":\"a\x01"
       "b\"}",
       false},
      {R"({"id")", false},
      {R"()", false},
      {R"(null)", false},
      {R"([1,2])", false},
  };
  for (const auto& [text, inOnePass] : cases) {
    EXPECT_EQ(engine::json::decode_in_one_pass<Rec>(text).has_value(), inOnePass) << text;
    auto pass = engine::json::decode<Rec>(text);
    auto tree = engine::json::decode_through_tree<Rec>(text);
    ASSERT_EQ(pass.ok(), tree.ok()) << text;
    if (pass.ok())
      EXPECT_EQ(engine::json::encode(*pass), engine::json::encode(*tree)) << text;
    else
      EXPECT_EQ(pass.error().message, tree.error().message) << text;
  }
  // A null at the top is no document, whatever white space follows it.
  for (const char* null : {"null", "null ", " null\n"}) {
    auto shared = engine::json::decode<Shared<Rec>>(null);
    ASSERT_FALSE(shared.ok()) << null;
    EXPECT_EQ(shared.error().code, engine::json::kNullDocument) << null;
  }
  // A list at the top, and a record filled in place keeping what the text does not name.
  using Lists = std::vector<SharedList<int32_t>>;
  auto lists = engine::json::decode<Lists>("[[1,2],null,[]]");
  ASSERT_TRUE(lists.ok()) << lists.error().message;
  ASSERT_EQ(lists->size(), 3u);
  EXPECT_EQ(*(*lists)[0], (std::vector<int32_t>{1, 2}));
  EXPECT_EQ((*lists)[1], nullptr);
  EXPECT_TRUE((*lists)[2]->empty());
  Rec kept;
  kept.id = 4;
  kept.text = "kept";
  ASSERT_TRUE(engine::json::decode_into(R"({"big":5,"ids":[3]})", kept).ok());
  EXPECT_EQ(kept.id, 4);
  EXPECT_EQ(kept.text, "kept");
  EXPECT_EQ(kept.big, 5);
  EXPECT_EQ(*kept.ids, (std::vector<int32_t>{3}));
  // A text refused for a bad field leaves the record exactly as it was, also the fields read
  // before the bad one, on the one-pass reader and on the tree's.
  for (const char* refused :
       {R"({"big":9,"ids":[7,8],"text":7})", R"({"big":9,"ids":[7,8],"text":"A","flag":"yes"})",
        R"({"big":9,"ids":[7,8],"inner":{"level":"x"}})"}) {
    SCOPED_TRACE(refused);
    const std::string before = engine::json::encode(kept);
    EXPECT_FALSE(engine::json::decode_into(refused, kept).ok());
    EXPECT_EQ(engine::json::encode(kept), before);
    EXPECT_EQ(kept.big, 5);
  }
}

// A record whose readers are compiled once, out of line, as the records of many files are, and a
// record derived from it that keeps the templates: a list of either is read with its own type's
// fields. The virtual destructor and the texts too long for a small text show a record of a list
// destroyed twice or never to the sanitizers.
#define JT_FIELDS_Piece(F, W) F(int32_t, tableid, 0) F(std::string, label, "")
struct Piece {
  ENGINE_FIELDS(Piece, JT_FIELDS_Piece)
  virtual ~Piece() = default;
};
ENGINE_JSON_OUT_OF_LINE(Piece)
#define JT_FIELDS_OwnedPiece(F, W) F(int32_t, pieceid, 0)
struct OwnedPiece : Piece {
  ENGINE_FIELDS_DERIVED(OwnedPiece, Piece, JT_FIELDS_OwnedPiece)
};
// clang-format off
#define JT_FIELDS_Bag(F, W) \
  F(SharedList<Shared<Piece>>, pieces, nullptr) F(SharedList<Shared<OwnedPiece>>, owned, nullptr)
// clang-format on
struct Bag {
  ENGINE_FIELDS(Bag, JT_FIELDS_Bag)
};
ENGINE_JSON_OUT_OF_LINE_DEFINE(Piece)

TEST(Json, ListsOfOutOfLineRecordsAndOfRecordsDerivedFromThemReadTheirOwnFields) {
  const std::string label = "a label longer than a small text";
  const std::string text = R"({"pieces":[{"tableid":1,"label":")" + label +
                           R"("},{"tableid":2}],"owned":[{"tableid":3,"label":")" + label +
                           R"(","pieceid":30},{"pieceid":40,"tableid":4}]})";
  auto pass = engine::json::decode_in_one_pass<Bag>(text);
  auto tree = engine::json::decode_through_tree<Bag>(text);
  ASSERT_TRUE(pass && tree.ok());
  EXPECT_EQ(engine::json::encode(*pass), engine::json::encode(*tree));
  ASSERT_TRUE(pass->pieces && pass->owned);
  ASSERT_EQ(pass->pieces->size(), 2u);
  ASSERT_EQ(pass->owned->size(), 2u);
  const Piece& first = *(*pass->pieces)[0];
  const OwnedPiece& owned = *(*pass->owned)[0];
  const OwnedPiece& other = *(*pass->owned)[1];
  EXPECT_EQ(first.tableid, 1);
  EXPECT_EQ(first.label, label);
  EXPECT_EQ((*pass->pieces)[1]->tableid, 2);
  EXPECT_EQ(owned.tableid, 3);
  EXPECT_EQ(owned.label, label);
  EXPECT_EQ(owned.pieceid, 30);
  EXPECT_EQ(other.tableid, 4);
  EXPECT_EQ(other.pieceid, 40);
}

// A record that holds records of its own type: nested past the pass's depth it is still read,
// by the tree; nested past the tree's it is no JSON on either path.
#define JT_FIELDS_Node(F, W) F(int32_t, id, 0) F(SharedList<Shared<struct Node>>, kids, nullptr)
struct Node {
  ENGINE_FIELDS(Node, JT_FIELDS_Node)
};

TEST(Json, RecordsNestedDeeperThanThePassAreTheTrees) {
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"id\":" + std::to_string(i) + ",\"kids\":[";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
  };
  for (int depth : {3, engine::json::Tokens::kMaxDepth + 5, 2000}) {
    const std::string text = nested(depth);
    EXPECT_EQ(engine::json::decode_in_one_pass<Node>(text).has_value(),
              depth < engine::json::Tokens::kMaxDepth)
        << depth;
    auto pass = engine::json::decode<Node>(text);
    auto tree = engine::json::decode_through_tree<Node>(text);
    ASSERT_EQ(pass.ok(), tree.ok()) << depth;
    EXPECT_EQ(pass.ok(), depth < 1000) << depth;
    if (pass.ok()) EXPECT_EQ(engine::json::encode(*pass), engine::json::encode(*tree)) << depth;
  }
}

// Lists of every length across the edges of the room the pass reads a list into before it knows
// its length (chunks of 16, 16, 32, 64, ... elements, the largest within 64 KB kept for the next
// list): long and short lists in turn, so that a kept chunk is used again. Every element is
// read, in order, fresh (a field the text leaves out has its default, not the value of the
// element the room held before), moved into its place in the block that the records of a list
// share (names too long for a small text show a record destroyed twice or never to the
// sanitizers), and a list of records whose records hold lists of their own type reads as the
// tree reads it.
TEST(Json, ThePassReadsListsOfEveryLengthThroughItsRoom) {
  auto name = [](size_t i) { return "a name longer than a small text, n" + std::to_string(i); };
  for (size_t length : {0, 1, 15, 16, 17, 33, 1000, 5000, 3, 1025, 2049, 16, 4100, 2}) {
    std::string text = "{\"inners\":[";
    std::string ids = "],\"ids\":[";
    for (size_t i = 0; i < length; ++i) {
      const std::string n = std::to_string(i);
      text += (i ? ",{" : "{");
      if (i % 3 != 0) text += "\"level\":" + n + (i % 2 ? "," : "");
      if (i % 2 != 0) text += "\"name\":\"" + name(i) + "\"";
      text += "}";
      ids += (i ? "," : "") + std::to_string(static_cast<int64_t>(i) * 9973 - 40'000'000);
    }
    text += ids + "]}";
    auto pass = engine::json::decode_in_one_pass<Rec>(text);
    ASSERT_TRUE(pass) << length;
    ASSERT_TRUE(pass->inners && pass->ids) << length;
    const std::vector<Shared<Inner>>& inners = *pass->inners;
    ASSERT_EQ(inners.size(), length);
    ASSERT_EQ(pass->ids->size(), length);
    for (size_t i = 0; i < length; ++i) {
      ASSERT_TRUE(inners[i]) << length << " " << i;
      EXPECT_EQ(inners[i]->level, i % 3 != 0 ? static_cast<int32_t>(i) : 0) << length << " " << i;
      EXPECT_EQ(inners[i]->name, i % 2 != 0 ? name(i) : "") << length << " " << i;
      EXPECT_EQ((*pass->ids)[i], static_cast<int32_t>(static_cast<int64_t>(i) * 9973 - 40'000'000))
          << length << " " << i;
      EXPECT_TRUE(!inners[i].owner_before(inners[0]) && !inners[0].owner_before(inners[i]))
          << length << " " << i;
    }
  }
  std::string nested = "{\"kids\":[";
  for (int i = 0; i < 40; ++i) {
    nested += (i ? ",{\"id\":" : "{\"id\":") + std::to_string(i) + ",\"kids\":[";
    for (int k = 0; k < i; ++k) nested += (k ? ",{\"id\":" : "{\"id\":") + std::to_string(k) + "}";
    nested += "]}";
  }
  nested += "]}";
  auto pass = engine::json::decode_in_one_pass<Node>(nested);
  auto tree = engine::json::decode_through_tree<Node>(nested);
  ASSERT_TRUE(pass && tree.ok());
  EXPECT_EQ(engine::json::encode(*pass), engine::json::encode(*tree));
  ASSERT_EQ(pass->kids->size(), 40u);
  EXPECT_EQ((*(*pass->kids)[39]->kids)[38]->id, 38);
}

// The tokens of a text read a byte at a time: what the block-wise search must find. Backslashes
// stand only inside texts.
std::vector<uint32_t> TokensByteByByte(std::string_view text) {
  std::vector<uint32_t> tokens;
  bool inText = false;
  bool escaped = false;
  bool inScalar = false;
  for (uint32_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inText = false;
      continue;
    }
    const bool op = c != '\0' && std::strchr("{}[]:,", c) != nullptr;
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (c == '"' || op || (!space && !inScalar)) tokens.push_back(i);
    inText = c == '"';
    inScalar = !op && !space && c != '"';
  }
  return tokens;
}

// Texts, escapes, runs of backslashes and numbers put at every offset of the 64-byte blocks the
// tokens are found in: each finder the machine runs (its vector units' and the portable one)
// and the byte-wise reading agree. A text left open or holding a control byte, and text that is
// not UTF-8, have none.
TEST(Json, TokensAreFoundAcrossEveryBlockEdge) {
  using engine::json::TokenFinder;
  const std::vector<TokenFinder> finders = engine::json::machine_token_finders();
  ASSERT_FALSE(finders.empty());
  EXPECT_EQ(finders.front(), TokenFinder::Portable);
  const std::string runs(41, '\\');  // an odd run: it escapes the quote after it
  const std::vector<std::string> bodies = {
      R"({"name":"a \"quoted\" word","path":"C:\\dir\\","n":-12345,"l":[true,false,null,1.5e3]})",
      "[\"" + runs + "\"\", \"" + runs + "\\\",\"x\"]",
      R"([12345678901234567890123456789,7,"h\u00e9",{"k":{"":[]}}])",
      "{\"t\":\"caf\xC3\xA9\",\n\t\"u\":\r\n1}",
  };
  // Long enough for many runs of blocks: texts, escapes and numbers across their ends too.
  std::string many = "[";
  for (int i = 0; i < 150; ++i) many += (i ? "," : "") + bodies[static_cast<size_t>(i) % 3];
  many += "]";
  for (TokenFinder finder : finders) {
    SCOPED_TRACE(static_cast<int>(finder));
    for (size_t shift : {0, 1, 31, 63}) {
      const std::string text = std::string(shift, ' ') + many;
      const auto found = engine::json::find_token_offsets(text, finder);
      ASSERT_TRUE(found) << shift;
      EXPECT_EQ(*found, TokensByteByByte(text)) << shift;
    }
    for (const std::string& body : bodies) {
      for (size_t shift = 0; shift < 130; ++shift) {
        const std::string text = std::string(shift, ' ') + body + std::string(shift % 7, ' ');
        SCOPED_TRACE(text);
        const auto found = engine::json::find_token_offsets(text, finder);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, TokensByteByByte(text));
      }
    }
    for (const std::string& refused : {std::string(R"({"a":"open)"),
                                       std::string(70, ' ') + "[\"a\x01"
                                                              "b\"]",
                                       std::string("[\"\xFF\"]"), std::string(R"(["a\")")}) {
      EXPECT_FALSE(engine::json::find_token_offsets(refused, finder)) << refused;
    }
    EXPECT_EQ(engine::json::find_token_offsets("", finder), std::vector<uint32_t>{});
  }
}

// Integers of every length around the eight digits the pass reads at once, signed, at the end of
// a record and before white space: each reads in one pass as the tree reads it; the forms the
// plain integer does not hold are the tree's.
TEST(Json, ThePassReadsIntegersOfEveryLength) {
  std::string digits;
  for (int length = 1; length <= 19; ++length) {
    digits += static_cast<char>('1' + (length * 7) % 9);
    for (const std::string& sign : {std::string(), std::string("-")}) {
      for (const char* after : {"}", " }", ",\"id\":1}"}) {
        const std::string text = "{\"big\":" + sign + digits + after;
        auto pass = engine::json::decode_in_one_pass<Rec>(text);
        ASSERT_TRUE(pass) << text;
        EXPECT_EQ(pass->big, std::stoll(sign + digits)) << text;
      }
    }
    const std::string small = "{\"id\":" + digits.substr(0, 9) + "}";
    EXPECT_EQ(engine::json::decode_in_one_pass<Rec>(small)->id, std::stoi(digits.substr(0, 9)));
    // In a list of 32-bit integers, first and last, within their range or past it, and in the
    // list of an unknown key, which is passed over.
    for (const std::string& sign : {std::string(), std::string("-")}) {
      const std::string number = sign + digits;
      const std::string text =
          "{\"ids\":[" + number + ",0,-7," + number + "],\"more\":[" + number + "]}";
      auto pass = engine::json::decode_in_one_pass<Rec>(text);
      const long long value = std::stoll(number);
      ASSERT_EQ(pass.has_value(), value >= std::numeric_limits<int32_t>::min() &&
                                      value <= std::numeric_limits<int32_t>::max())
          << text;
      if (pass)
        EXPECT_EQ(*pass->ids, (std::vector<int32_t>{static_cast<int32_t>(value), 0, -7,
                                                    static_cast<int32_t>(value)}))
            << text;
    }
  }
  for (const char* refused :
       {R"({"big":00})", R"({"big":-0})", R"({"big":012345678})", R"({"big":1234567a})",
        R"({"big":12345678:})", R"({"big":-})", R"({"id":2147483648})",
        R"({"big":99999999999999999999})", R"({"ids":[1,01]})", R"({"ids":[-0]})",
        R"({"ids":[1e2]})", R"({"ids":[2.5]})", R"({"ids":[-]})", R"({"ids":[7-]})",
        R"({"id":1e2})", R"({"id":-01})", R"({"ids":[2147483648]})", R"({"ids":[-2147483649]})"}) {
    EXPECT_FALSE(engine::json::decode_in_one_pass<Rec>(refused)) << refused;
    auto tree = engine::json::decode_through_tree<Rec>(refused);
    auto read = engine::json::decode<Rec>(refused);
    ASSERT_EQ(read.ok(), tree.ok()) << refused;
    if (!read.ok()) EXPECT_EQ(read.error().message, tree.error().message) << refused;
  }
}

// A record read in one pass wherever its text starts in a block, a long one as the tree reads it,
// and decodes on two threads at once each reading their own text: a thread's buffers are its own.
TEST(Json, TheOnePassReadsAtAnyOffsetAndOnEveryThread) {
  const std::string body =
      R"({"id":7,"text":"a text long enough to cross a block","ids":[1,-22,333],"big":-9000000000})";
  for (size_t shift = 0; shift < 70; ++shift) {
    const std::string text = std::string(shift, ' ') + body;
    auto pass = engine::json::decode_in_one_pass<Rec>(text);
    ASSERT_TRUE(pass) << shift;
    EXPECT_EQ(pass->id, 7);
    EXPECT_EQ(pass->text, "a text long enough to cross a block");
    EXPECT_EQ(*pass->ids, (std::vector<int32_t>{1, -22, 333}));
    EXPECT_EQ(pass->big, -9000000000);
  }
  // A long list whose texts and numbers fall across the ends of the runs the tokens are found in.
  std::string list = "{\"inners\":[";
  for (int i = 0; i < 400; ++i) {
    list += (i ? "," : "");
    list += "{\"level\":" + std::to_string(i * 7919 - 1000000) + ",\"name\":\"" +
            std::string(static_cast<size_t>(i % 150), static_cast<char>('a' + i % 26)) + "\"}";
  }
  list += "],\"big\":-12345678901234}";
  for (size_t shift : {0, 5, 40}) {
    const std::string text = std::string(shift, ' ') + list;
    auto pass = engine::json::decode_in_one_pass<Rec>(text);
    auto tree = engine::json::decode_through_tree<Rec>(text);
    ASSERT_TRUE(pass && tree.ok()) << shift;
    EXPECT_EQ(engine::json::encode(*pass), engine::json::encode(*tree)) << shift;
    EXPECT_EQ(pass->big, -12345678901234);
    ASSERT_EQ(pass->inners->size(), 400u);
    EXPECT_EQ((*pass->inners)[399]->level, 399 * 7919 - 1000000);
  }
  auto decodeMany = [](int id, int& read) {
    const std::string text = "{\"id\":" + std::to_string(id) + ",\"texts\":{\"k\":\"v\"}," +
                             "\"ids\":[" + std::to_string(id) + "]}";
    for (int i = 0; i < 200; ++i) {
      auto r = engine::json::decode<Rec>(text);  // a map: through the tree
      if (r.ok() && r->id == id && (*r->ids)[0] == id && r->texts.size() == 1) ++read;
    }
  };
  int readA = 0;
  int readB = 0;
  std::thread a(decodeMany, 11, std::ref(readA));
  std::thread b(decodeMany, 22, std::ref(readB));
  a.join();
  b.join();
  EXPECT_EQ(readA, 200);
  EXPECT_EQ(readB, 200);
}

TEST(Json, EncodesWireNamesInOrderAndReadsBack) {
  Rec v;
  v.id = 3;
  v.ratio = 0.1f;
  v.text = "a\"b\n";
  v.when = *engine::DateTime::from_fields(2020, 1, 6);
  v.color = Color::Green;
  v.ids = MakeSharedList<int32_t>({4, 5});
  v.texts.insert_or_assign("k", "v");
  v.new_ = 1;
  std::string s = engine::json::encode(v);
  EXPECT_EQ(s, R"({"id":3,"signature":-1,"big":0,"ratio":0.1,"flag":false,"text":"a\"b\n",)"
               R"("when":"2020-01-06T00:00:00","color":1,"inner":null,"ids":[4,5],"inners":null,)"
               R"("texts":{"k":"v"},"counts":{},"new":1})");
  auto back = engine::json::decode<Rec>(s);
  ASSERT_TRUE(back.ok()) << back.error().message;
  EXPECT_EQ(engine::json::encode(*back), s);
}

}  // namespace jt
