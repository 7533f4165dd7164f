/*
 * Checks that the reader decodes little-endian numbers, length-prefixed strings and varints, and
 * that it returns false instead of reading past the end of its bytes.
 */
#include "battle/data/SyncBinaryReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(SyncBinaryReaderTest, VarintsAreBoundedByFiveBytesAndThirtyTwoBits) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<uint32_t> value;
  };
  // 0xAC 0x02 gives 0x2C + (2 << 7) = 44 + 256 = 300. In a fifth byte only the low four bits still
  // fit, so 0x0F passes and 0x1F fails.
  const Case cases[] = {
      {"one byte", "\x05", 5u},
      {"two bytes, low seven bits first", "\xAC\x02", 300u},
      {"the largest value in five bytes", "\xFF\xFF\xFF\xFF\x0F", 0xFFFFFFFFu},
      {"a fifth byte with bits above 32", "\xFF\xFF\xFF\xFF\x1F", std::nullopt},
      {"a sixth byte", "\x80\x80\x80\x80\x80\x01", std::nullopt},
      {"the bytes end inside", "\x80\x80", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SyncBinaryReader r(c.bytes);
    uint32_t v = 0;
    const bool ok = r.Read7BitEncodedInt(v);
    EXPECT_EQ(ok, c.value.has_value()) << c.what;
    if (ok && c.value) {
      EXPECT_EQ(v, *c.value) << c.what;
    }
  }
}

TEST(SyncBinaryReaderTest, ReadsStopAtTheEnd) {
  // The explicit length keeps the zero bytes, which would otherwise end the literal. "abc" stands
  // apart from "\x03" because its letters would be read as more hex digits.
  const std::string bytes = std::string("\x01\x00\x00\x00", 4) + "\x03" + "abc" + "\x01" +
                            std::string("\x00\x00\x80\x3F", 4) + "\x10" + "xy";
  SyncBinaryReader r(bytes);
  int32_t i = 0;
  std::string s;
  bool b = false;
  float f = 0;
  ASSERT_TRUE(r.ReadInt32(i));
  EXPECT_EQ(i, 1);
  ASSERT_TRUE(r.ReadString(s));
  EXPECT_EQ(s, "abc");
  ASSERT_TRUE(r.ReadBool(b));
  EXPECT_TRUE(b);
  ASSERT_TRUE(r.ReadFloat(f));
  EXPECT_EQ(f, 1.0f);
  EXPECT_FALSE(r.ReadString(s));  // 16 bytes announced, 2 left
  // The failed string read uses up the two bytes left, so the reads after it fail too.
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_FALSE(r.ReadInt32(i));
  engine::Vec3 v;
  EXPECT_FALSE(r.ReadVector3(v));
  engine::Color c;
  EXPECT_FALSE(SyncBinaryReader(std::string(12, '\0')).ReadColor(c));
  EXPECT_TRUE(SyncBinaryReader(std::string(16, '\0')).ReadColor(c));
}

}  // namespace
