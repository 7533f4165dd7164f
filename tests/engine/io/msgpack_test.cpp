// MessagePack values: the writer's shortest forms, the reader's views and limits, timestamps in
// their three widths, and records as arrays in field order.

#include "engine/io/msgpack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/hash.h"
#include "engine/base/shared.h"
#include "engine/io/msgpack_record.h"

namespace {

using engine::DateTime;
namespace mpack = engine::mpack;

// Each byte becomes two digits with a space before all but the first, so {0xCC, 0x80} gives "CC
// 80". The loop variable is unsigned char because a plain char may be signed: 0xCC would then be
// negative and c >> 4 would index before the digits.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out.push_back(' ');
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// Takes ints so that values such as 0xFF can be listed without a narrowing error. Zero bytes are
// kept, since the string grows by push_back and not from a C string.
std::string Bytes(std::initializer_list<int> list) {
  std::string out;
  for (int b : list) out.push_back(static_cast<char>(b));
  return out;
}

// An empty input leaves the hash at its starting value, 2166136261, the FNV-1a offset basis.
TEST(FnvHash, KnownValues) {
  EXPECT_EQ(engine::fnv1a_32(""), 2166136261u);
  EXPECT_EQ(engine::fnv1a_32("a"), 0xE40C292Cu);
  EXPECT_EQ(engine::fnv1a_32("foobar"), 0xBF9CF968u);
  // Evaluated by the compiler, so a wrong value or a function that is no longer constexpr breaks
  // the build and not just this test.
  static_assert(engine::fnv1a_32("OnLucky") == 0x09493A48u, "usable in constant expressions");
}

// The cases sit on both sides of each change of width. 127 is the last value held in one byte and
// 128 needs CC; -32 is the last negative one-byte value (E0) and -33 needs D0. Non-negative values
// take the unsigned forms: 128 is CC 80, not a signed 16-bit D1 00 80.
TEST(MessagePackWriter, IntegersTakeTheirShortestForm) {
  const struct {
    int64_t value;
    const char* hex;
  } cases[] = {
      {0, "00"},
      {127, "7F"},
      {128, "CC 80"},
      {255, "CC FF"},
      {256, "CD 01 00"},
      {65536, "CE 00 01 00 00"},
      {4294967296, "CF 00 00 00 01 00 00 00 00"},
      {-1, "FF"},
      {-32, "E0"},
      {-33, "D0 DF"},
      {-129, "D1 FF 7F"},
      {-32769, "D2 FF FF 7F FF"},
      {-1228616698, "D2 B6 C4 CC 06"},
      {INT64_MIN, "D3 80 00 00 00 00 00 00 00"},
  };
  for (const auto& c : cases) {
    // The writer appends to the string it is given, so each case needs a fresh one.
    std::string out;
    mpack::Writer(out).integer(c.value);
    EXPECT_EQ(Hex(out), c.hex) << c.value;
  }
}

TEST(MessagePackWriter, StringsArraysAndNil) {
  std::string out;
  mpack::Writer w(out);
  // array() writes just the header (0x93 for three elements). The caller must then write exactly
  // that many values, or the message is malformed.
  w.array(3);
  w.integer(1);
  w.nil();
  w.str("abc");
  EXPECT_EQ(Hex(out), "93 01 C0 A3 61 62 63");
  std::string longer;
  // A one-byte string header holds lengths up to 31, so 32 is the first length that needs D9 and a
  // length byte (0x20). Only those two bytes are compared.
  mpack::Writer(longer).str(std::string(32, 'x'));
  EXPECT_EQ(Hex(longer.substr(0, 2)), "D9 20");
}

TEST(MessagePackReader, ViewsOfEachKind) {
  std::string bytes;
  mpack::Writer w(bytes);
  // The count covers direct elements only: the inner array(1) and its 300 together are element 4,
  // and the extension is element 5.
  w.array(6);
  w.integer(-5);
  w.boolean(true);
  w.str("hi");
  w.nil();
  w.array(1);
  w.integer(300);
  w.ext(3, "ab");
  auto doc = mpack::Document::parse(bytes);
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  const mpack::Value root = doc.value().root();
  ASSERT_TRUE(root.is_array());
  ASSERT_EQ(root.size(), 6u);
  EXPECT_EQ(root[0].to_int64(), -5);
  EXPECT_EQ(root[1].to_bool(), true);
  EXPECT_EQ(root[2].to_str(), "hi");
  EXPECT_TRUE(root[3].is_nil());
  EXPECT_EQ(root[4][0].to_int64(), 300);
  EXPECT_EQ(root[5].ext_type(), 3);
  EXPECT_EQ(root[5].ext_data(), "ab");
  EXPECT_TRUE(root[6].is_nil()) << "past the end reads as nil";
  // This tests for an absent value, not for zero: a getter asked for the wrong kind returns an
  // empty result, while an integer 0 would still count as present.
  EXPECT_FALSE(root[2].to_int64()) << "a string is no integer";
  EXPECT_FALSE(root[0].to_str());
  // Equality holds because the bytes came from the same writer and so are already in its shortest
  // forms.
  EXPECT_EQ(mpack::encode(root), bytes) << "re-encoding gives the same bytes";
}

TEST(MessagePackReader, MalformedAndOversizedInputFails) {
  // The limits are small so that short inputs can pass them: five elements against 4, nine
  // characters against 8, five nested arrays against a depth of 3. The truncated cases stay within
  // the limits and fail for lack of bytes: 0x93 promises three elements and one follows.
  mpack::Limits small;
  small.array = 4;
  small.str = 8;
  small.depth = 3;
  std::string five;
  mpack::Writer(five).array(5);
  // Each temporary writer carries on at the end of the same string, so the header and the integers
  // form one message.
  for (int i = 0; i < 5; ++i) mpack::Writer(five).integer(i);
  std::string long_str;
  mpack::Writer(long_str).str("123456789");
  std::string deep;
  // Gives 91 91 91 91 91 and then C0: well-formed MessagePack, refused for its nesting alone.
  for (int i = 0; i < 5; ++i) mpack::Writer(deep).array(1);
  mpack::Writer(deep).nil();
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"truncated array", Bytes({0x93, 0x01})},
      {"truncated string", Bytes({0xA5, 'a', 'b'})},
      {"trailing bytes", Bytes({0x01, 0x02})},
      {"reserved byte", Bytes({0xC1})},
      {"array over the limit", five},
      {"string over the limit", long_str},
      {"nested too deep", deep},
      {"claims a huge array", Bytes({0xDD, 0xFF, 0xFF, 0xFF, 0xFF})},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(mpack::Document::parse(c.bytes, small).ok()) << c.name;
  }
}

TEST(MessagePackTimestamp, ThreeWidthsReadAsUtcInstants) {
  // DateTime counts ticks of 100 ns from its own origin, so expected values are built from the
  // ticks at 1970. Half a second is 5,000,000 ticks and one second 10,000,000, which makes the
  // 15,000,000 of the second case. The third holds 100 ns and -1 s, hence -10,000,000 + 1.
  const int64_t epoch = DateTime::from_fields(1970, 1, 1)->ticks();
  const struct {
    const char* name;
    std::string bytes;
    DateTime expected;
  } cases[] = {
      {"32-bit seconds", Bytes({0xD6, 0xFF, 0x65, 0x53, 0xF1, 0x00}),
       *DateTime::from_fields(2023, 11, 14, 22, 13, 20)},
      {"64-bit with nanoseconds",
       // 500,000,000 ns << 34 | 1 s
       [] {
         std::string b = Bytes({0xD7, 0xFF});
         // The 64-bit form packs the nanoseconds into the upper 30 bits and the seconds into the
         // lower 34.
         const uint64_t v = (uint64_t{500'000'000} << 34) | 1;
         // MessagePack is big-endian, so the highest byte goes first, whatever the byte order of
         // the machine.
         for (int i = 7; i >= 0; --i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
         return b;
       }(),
       DateTime(epoch + 15'000'000)},
      {"96-bit before 1970",
       Bytes({0xC7, 0x0C, 0xFF, 0, 0, 0, 100, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
       DateTime(epoch - 10'000'000 + 1)},
  };
  for (const auto& c : cases) {
    auto doc = mpack::Document::parse(c.bytes);
    ASSERT_TRUE(doc.ok()) << c.name;
    const auto t = mpack::to_timestamp(doc.value().root());
    ASSERT_TRUE(t) << c.name;
    EXPECT_EQ(t->ticks(), c.expected.ticks()) << c.name;
    // Written back in the narrowest form that holds it: the same bytes.
    std::string again;
    // The instant decides the width: whole seconds fit 32 bits, a fraction needs 64, and a time
    // before 1970 needs the signed seconds of the 96-bit form.
    mpack::Writer(again).timestamp(*t);
    EXPECT_EQ(Hex(again), Hex(c.bytes)) << c.name;
  }
  const std::string not_timestamps[] = {
      Bytes({0xD6, 0x01, 0, 0, 0, 0}),                  // another extension type
      Bytes({0xD5, 0xFF, 0, 0}),                        // a width of 2
      Bytes({0xC7, 0x0C, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF,  // nanoseconds past a second
             0, 0, 0, 0, 0, 0, 0, 0}),
      Bytes({0x01}),
  };
  for (const std::string& bytes : not_timestamps) {
    // All of these parse, since they are well-formed values; it is to_timestamp that turns them
    // down. In the third, 0x7FFFFFFF is 2,147,483,647 ns, more than the 999,999,999 a second
    // allows.
    auto doc = mpack::Document::parse(bytes);
    ASSERT_TRUE(doc.ok());
    EXPECT_FALSE(mpack::to_timestamp(doc.value().root())) << Hex(bytes);
  }
}

// ---- Records
// -------------------------------------------------------------------------------------

#define ZK_FIELDS_TestLine(F, W) \
  F(DateTime, time, DateTime()) F(int64_t, who, 0) F(std::string, text, "")
// The order of the field list is the order on the wire: time, who, text. Moving an entry changes
// the format.
struct TestLine {
  ENGINE_FIELDS(TestLine, ZK_FIELDS_TestLine)
};
#define ZK_FIELDS_TestRoom(F, W) \
  F(int32_t, kind, 0) F(std::string, name, "") F(SharedList<Shared<TestLine>>, lines, nullptr)
// lines starts as nullptr, which keeps a list that was absent or nil apart from one that was sent
// empty.
struct TestRoom {
  ENGINE_FIELDS(TestRoom, ZK_FIELDS_TestRoom)
};

// In "all fields", 0x93 opens the room, 01 is kind, A1 'g' is name, and 91 93 C0 07 A2 'h' 'i' is
// a list of one line with a nil time. Nil counts as a fit and leaves the default. "one extra"
// sends 0x90, an empty but non-null list, and its fourth element 0x2A is skipped.
TEST(MessagePackRecord, ArraysInFieldOrderWithExtrasSkippedAndMissingDefaulted) {
  const struct {
    const char* name;
    std::string bytes;
    int32_t kind;
    std::string room;
    bool has_lines;
    size_t lines;
  } cases[] = {
      {"all fields", Bytes({0x93, 0x01, 0xA1, 'g', 0x91, 0x93, 0xC0, 0x07, 0xA2, 'h', 'i'}), 1, "g",
       true, 1},
      {"two of three", Bytes({0x92, 0x02, 0xA1, 'g'}), 2, "g", false, 0},
      {"one extra", Bytes({0x94, 0x03, 0xA1, 'g', 0x90, 0x2A}), 3, "g", true, 0},
      {"nil list", Bytes({0x93, 0x04, 0xC0, 0xC0}), 4, "", false, 0},
  };
  for (const auto& c : cases) {
    auto doc = mpack::Document::parse(c.bytes);
    ASSERT_TRUE(doc.ok()) << c.name;
    // Built anew for each case, so a missing field shows its default and not a value left by the
    // case before.
    TestRoom room;
    EXPECT_TRUE(mpack::read_record(doc.value().root(), room)) << c.name;
    EXPECT_EQ(room.kind, c.kind) << c.name;
    EXPECT_EQ(room.name, c.room) << c.name;
    EXPECT_EQ(room.lines != nullptr, c.has_lines) << c.name;
    if (room.lines) EXPECT_EQ(room.lines->size(), c.lines) << c.name;
  }
}

TEST(MessagePackRecord, WhatDoesNotFitKeepsItsDefaultAndIsReported) {
  // kind is text, name is an integer, then a line whose id is too large for nothing but int64.
  const std::string bytes = Bytes({0x93, 0xA1, 'x', 0x05, 0x91, 0x92, 0xC0, 0xCF, 0xFF, 0xFF, 0xFF,
                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  auto doc = mpack::Document::parse(bytes);
  ASSERT_TRUE(doc.ok());
  TestRoom room;
  room.name = "kept";
  // A field that does not fit makes the result false but does not stop the read: the list after
  // the two bad fields is still built, with its one line. The name stays at "kept", the value it
  // had before the call, not the declared "".
  EXPECT_FALSE(mpack::read_record(doc.value().root(), room));
  EXPECT_EQ(room.kind, 0);
  EXPECT_EQ(room.name, "kept");
  ASSERT_TRUE(room.lines);
  ASSERT_EQ(room.lines->size(), 1u);
  EXPECT_EQ((*room.lines)[0]->who, 0) << "an unsigned value past int64 does not fit";
  TestRoom from_nil;
  EXPECT_FALSE(mpack::read_record(mpack::Value(), from_nil)) << "nil is no record";
}

TEST(MessagePackRecord, WrittenAndReadBack) {
  TestRoom room;
  room.kind = 1;
  room.name = "Area";
  auto line = std::make_shared<TestLine>();
  line->time = *DateTime::from_fields(2024, 5, 1, 10, 0, 0);
  line->who = 1234567890123;
  line->text = "hello";
  // The null element is written as nil and must come back as a null pointer in its place, so the
  // list keeps its length of 2.
  room.lines = MakeSharedList<Shared<TestLine>>({line, nullptr});
  std::string bytes;
  mpack::Writer w(bytes);
  mpack::write_record(w, room);
  auto doc = mpack::Document::parse(bytes);
  ASSERT_TRUE(doc.ok());
  TestRoom back;
  ASSERT_TRUE(mpack::read_record(doc.value().root(), back));
  EXPECT_EQ(back.kind, 1);
  EXPECT_EQ(back.name, "Area");
  ASSERT_TRUE(back.lines);
  ASSERT_EQ(back.lines->size(), 2u);
  EXPECT_EQ((*back.lines)[0]->time.ticks(), line->time.ticks());
  EXPECT_EQ((*back.lines)[0]->who, 1234567890123);
  EXPECT_EQ((*back.lines)[0]->text, "hello");
  EXPECT_EQ((*back.lines)[1], nullptr);
}

}  // namespace
