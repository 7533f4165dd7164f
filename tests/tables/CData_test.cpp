/*
 * Pins down how values are laid out in a byte buffer: integers and floats little-endian and packed
 * without padding, texts as a two-byte count followed by their bytes. Sample exposes the base's
 * protected operations, so a test can round-trip a whole record or call one operation on a buffer
 * it built. The caller owns the offset: a value that is read or written moves it on, and one that
 * does not fit leaves it in place. Lengths must agree with the writers, because buffers are sized
 * from them.
 */
#include "tables/CData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A record of one of each value, written and read through the base's operations.
class Sample final : public CData {
 public:
  int16_t small = 0;
  int32_t number = 0;
  float ratio = 0.0f;
  std::optional<std::string> name;

  int32_t CalculateCRC() override { return number ^ small; }

  // Has to add up the same fields that Write stores, since Write allocates exactly this many bytes
  // and a value that does not fit is dropped. With the name "abc" it is 2 + 4 + 4 + 5 = 15.
  int32_t Length() const {
    return getDataLength(small) + getDataLength(number) + getDataLength(ratio) +
           getDataLength(name);
  }
  // The buffer has room for this record alone, so the offset has to start at 0.
  Bytes Write(int32_t& offset) const {
    Bytes data(static_cast<size_t>(Length()));
    writeInt16(small, data, offset);
    writeInt32(number, data, offset);
    writeFloat(ratio, data, offset);
    writeString(name, data, offset);
    return data;
  }
  // The bytes carry no field names or types, so the order must match Write. An absent name comes
  // back as the empty text.
  void Read(const Bytes& data, int32_t& offset) {
    small = readInt16(data, offset);
    number = readInt32(data, offset);
    ratio = readFloat(data, offset);
    name = readString(data, offset);
  }

  // The protected operations, reached by the tests.
  using CData::getDataLength;
  using CData::readInt32;
  using CData::readString;
  using CData::writeString;
};

TEST(CData, ValuesAreLittleEndianAndPacked) {
  Sample s;
  s.small = -2;
  s.number = 0x01020304;
  s.ratio = 1.0f;
  s.name = "abc";
  int32_t offset = 0;
  const auto data = s.Write(offset);
  EXPECT_EQ(offset, 2 + 4 + 4 + 5);
  // -2 is FE FF, the integer starts with its lowest byte 04, and 1.0f (0x3F800000) becomes 00 00
  // 80 3F.
  const std::vector<uint8_t> want = {0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00,
                                     0x80, 0x3F, 0x03, 0x00, 'a',  'b',  'c'};
  EXPECT_EQ(data, want);
  Sample back;
  int32_t readAt = 0;
  back.Read(data, readAt);
  EXPECT_EQ(readAt, offset);
  EXPECT_EQ(back.small, -2);
  EXPECT_EQ(back.number, 0x01020304);
  EXPECT_EQ(back.ratio, 1.0f);
  EXPECT_EQ(back.name, "abc");
  EXPECT_EQ(back.CalculateCRC(), 0x01020304 ^ -2);
}

TEST(CData, TextsCountBytes) {
  struct Case {
    const char* name;
    std::optional<std::string> text;
    // The whole encoding with its count, so its size is also the expected length and final offset.
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"three letters", std::string("abc"), {0x03, 0x00, 'a', 'b', 'c'}},
      {"empty", std::string(), {0x00, 0x00}},
      {"absent", std::nullopt, {0x00, 0x00}},
      {"two-byte character", std::string("\xC3\xA9"), {0x02, 0x00, 0xC3, 0xA9}},
      // A leading byte-order mark is part of the text and comes back with it.
      {"byte-order mark",
       std::string("\xEF\xBB\xBF"
                   "a"),
       {0x04, 0x00, 0xEF, 0xBB, 0xBF, 'a'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sample::getDataLength(c.text), static_cast<int32_t>(c.bytes.size()));
    std::vector<uint8_t> data(c.bytes.size());
    int32_t offset = 0;
    Sample::writeString(c.text, data, offset);
    EXPECT_EQ(data, c.bytes);
    EXPECT_EQ(offset, static_cast<int32_t>(c.bytes.size()));
    int32_t readAt = 0;
    EXPECT_EQ(Sample::readString(data, readAt), c.text.value_or(""));
    EXPECT_EQ(readAt, offset);
  }
}

TEST(CData, EveryKindOfTextIsCountedAndWrittenAlike) {
  const std::string text = "ab";
  const std::vector<uint8_t> want = {0x02, 0x00, 'a', 'b'};
  EXPECT_EQ(Sample::getDataLength(text), 4);
  EXPECT_EQ(Sample::getDataLength(std::string_view(text)), 4);
  EXPECT_EQ(Sample::getDataLength("ab"), 4);
  // A null character pointer is a text without bytes, leaving just the count; a bare nullptr has
  // length 4 instead.
  EXPECT_EQ(Sample::getDataLength(static_cast<const char*>(nullptr)), 2);
  std::vector<uint8_t> data(8);
  int32_t offset = 0;
  Sample::writeString(std::string_view(text), data, offset);
  // Continues at offset 4, where the first text ended.
  Sample::writeString("ab", data, offset);
  EXPECT_EQ(offset, 8);
  EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 4), want);
  EXPECT_EQ(std::vector<uint8_t>(data.begin() + 4, data.end()), want);
}

TEST(CData, TextsBeyondTheCountLimitAreNotWritten) {
  // 32767 bytes is the most the signed count reads back; one more would be read as a negative
  // count and make every later value come from the wrong bytes.
  const std::string longest(32767, 'x');
  std::vector<uint8_t> data(2 + longest.size() + 1);
  int32_t offset = 0;
  Sample::writeString(longest, data, offset);
  ASSERT_EQ(offset, 2 + 32767);
  int32_t readAt = 0;
  EXPECT_EQ(Sample::readString(data, readAt), longest);
  EXPECT_EQ(readAt, offset);

  const std::string tooLong(32768, 'x');
  // There is room for the count and all 32768 bytes, so space is no reason to refuse the text. The
  // 0xAA filler would reveal a count written on its own.
  std::vector<uint8_t> room(2 + tooLong.size(), 0xAA);
  offset = 0;
  Sample::writeString(tooLong, room, offset);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(room, std::vector<uint8_t>(room.size(), 0xAA));
}

TEST(CData, LengthsOfOtherValues) {
  EXPECT_EQ(Sample::getDataLength(int16_t{1}), 2);
  EXPECT_EQ(Sample::getDataLength(int32_t{1}), 4);
  EXPECT_EQ(Sample::getDataLength(1.5f), 4);
  EXPECT_EQ(Sample::getDataLength(true), 4);
  EXPECT_EQ(Sample::getDataLength(nullptr), 4);
}

TEST(CData, ShortOrDamagedBytesNeverReadPastTheEnd) {
  // A count below 1 is the empty text; a count running past the end reads nothing.
  const std::vector<uint8_t> negative = {0xFF, 0xFF, 'x'};
  int32_t offset = 0;
  EXPECT_EQ(Sample::readString(negative, offset), "");
  EXPECT_EQ(offset, 2);
  // The count promises 5 bytes and 2 are left, so the offset stays before the count.
  const std::vector<uint8_t> cut = {0x05, 0x00, 'a', 'b'};
  offset = 0;
  EXPECT_EQ(Sample::readString(cut, offset), "");
  EXPECT_EQ(offset, 0);
  // Two bytes remain from here, too few for an int32.
  offset = 2;
  EXPECT_EQ(Sample::readInt32(cut, offset), 0);
  EXPECT_EQ(offset, 2);
  offset = -1;
  EXPECT_EQ(Sample::readInt32(cut, offset), 0);
  // A write that does not fit writes nothing.
  std::vector<uint8_t> small(3, 0xAA);
  offset = 0;
  Sample::writeString(std::string("abc"), small, offset);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(small, std::vector<uint8_t>(3, 0xAA));
}

}  // namespace
