/*
 * Checks the hashes, the hex and Base64 text forms, random bytes and AES-128 in CBC mode against
 * known vectors, round trips and malformed input. Most tests walk a table of cases. Refused input
 * comes back as a result holding an error, and its message is compared in full, so rewording one
 * in the library breaks a test here. The tests share only a small conversion helper and need no
 * order among them.
 */
#include "engine/io/crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {
namespace {

// Copies each character as one byte. Text given as a plain C string ends at its first zero byte,
// so data holding zeros needs a view with an explicit length.
std::vector<uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }

TEST(CryptoMd5, Rfc1321TestSuite) {
  struct Vector {
    const char* input;
    const char* hex;
  };
  const Vector vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // MD5 works on 64-byte blocks and appends at least 9 bytes (a marker and the length). The
  // 62-character input needs 62 + 9 = 71 bytes and the 80-digit one 89, so both run into a second
  // block.
  for (const Vector& v : vectors) {
    EXPECT_EQ(to_hex(md5(v.input), Case::Lower), v.hex) << v.input;
  }
  EXPECT_EQ(to_hex(md5("abc"), Case::Upper), "900150983CD24FB0D6963F7D28E17F72");
  // Bytes after a zero byte count.
  EXPECT_NE(md5(std::string_view("a\0b", 3)), md5("a"));
}

TEST(CryptoSha256, KnownVectors) {
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // These 56 characters plus at least 9 bytes of padding make 65, one more than a block holds, so
  // the padding spills into a second block.
  EXPECT_EQ(sha256_hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(CryptoHex, RoundTripAndBadInput) {
  std::vector<uint8_t> all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<uint8_t>(b));
  for (Case c : {Case::Lower, Case::Upper}) {
    // Two digits for each byte: 256 bytes give 512 characters.
    const std::string hex = to_hex(all, c);
    ASSERT_EQ(hex.size(), 512u);
    // A failed decode turns into an empty vector, which cannot equal the 256 bytes, so it shows up
    // as a mismatch.
    EXPECT_EQ(from_hex(hex).value_or({}), all);
  }
  // The first byte is below 0x10, so this shows that its leading zero digit is kept.
  EXPECT_EQ(to_hex(std::vector<uint8_t>{0x0a, 0xbc}, Case::Lower), "0abc");
  EXPECT_EQ(to_hex(std::vector<uint8_t>{0x0a, 0xbc}, Case::Upper), "0ABC");
  EXPECT_EQ(from_hex("0aFf").value_or({}), (std::vector<uint8_t>{0x0a, 0xff}));
  // Empty text is a valid form of no bytes. It is checked with ok() because an empty fallback
  // value would hide a failure.
  EXPECT_TRUE(from_hex("").ok());

  struct Bad {
    const char* text;
    const char* message;
  };
  // Positions count from zero. The entries with a bad character have an even length, so the
  // odd-length error does not hide them. A printable character is quoted in the message and any
  // other shown as hex. The last text is split into two literals because a hex escape would
  // otherwise take the following 0 as one more digit.
  const Bad bad[] = {
      {"abc", "hex: odd number of digits (3)"},
      {"0g", "hex: bad character 'g' at 1"},
      {"0x12", "hex: bad character 'x' at 1"},
      {" 0a ", "hex: bad character ' ' at 0"},
      {"\xff"
       "0",
       "hex: bad character 0xFF at 0"},
  };
  for (const Bad& b : bad) {
    auto r = from_hex(b.text);
    ASSERT_FALSE(r.ok()) << b.text;
    EXPECT_EQ(r.error().message, b.message);
  }
}

TEST(CryptoBase64, Rfc4648Vectors) {
  struct Vector {
    const char* plain;
    const char* encoded;
  };
  // Three bytes become four characters. One byte left over gives two characters and "==", two give
  // three characters and "=", so the inputs of 0 to 6 bytes meet each ending.
  const Vector vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const Vector& v : vectors) {
    EXPECT_EQ(base64_encode(bytes_of(v.plain)), v.encoded);
    auto back = base64_decode(v.encoded);
    ASSERT_TRUE(back.ok()) << v.encoded << ": " << back.error().message;
    EXPECT_EQ(*back, bytes_of(v.plain));
  }
  // The two characters beyond the letters and digits, and every byte value.
  const std::vector<uint8_t> high = {0xfb, 0xff, 0xfe};
  // The 24 bits of fb ff fe split into 62, 63, 63, 62, which are the characters +, /, / and +.
  EXPECT_EQ(base64_encode(high), "+//+");
  std::vector<uint8_t> all;
  // 256 bytes are 85 groups of three and one byte over, so this round trip also ends in padding.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<uint8_t>(255 - b));
  EXPECT_EQ(base64_decode(base64_encode(all)).value_or({}), all);
  // Unused bits in the last character are ignored.
  EXPECT_EQ(base64_decode("Zh==").value_or({}), bytes_of("f"));
}

TEST(CryptoBase64, RejectsBadCharactersAndPadding) {
  struct Bad {
    const char* text;
    const char* message;
  };
  // The length is checked first: "Zm9v\n" fails for its 5 characters, while "Zm9\n" has 4 and gets
  // as far as its line break. A padding error names the first '=', as in "Zg==Zg==", where padding
  // in the middle is reported at 2.
  const Bad bad[] = {
      {"Zg", "base64: length 2 is not a multiple of 4"},
      {"Zg=", "base64: length 3 is not a multiple of 4"},
      {"Z===", "base64: bad padding at 1"},
      {"====", "base64: bad padding at 0"},
      {"Zm9v====", "base64: bad padding at 4"},
      {"Zg==Zg==", "base64: bad padding at 2"},
      {"Zg=a", "base64: bad padding at 2"},
      {"Zm-v", "base64: bad character '-' at 2"},
      {"Zm_v", "base64: bad character '_' at 2"},
      {"Zm 9", "base64: bad character ' ' at 2"},
      {"Zm9v\n", "base64: length 5 is not a multiple of 4"},
      {"Zm9\n", "base64: bad character 0x0A at 3"},
  };
  for (const Bad& b : bad) {
    auto r = base64_decode(b.text);
    ASSERT_FALSE(r.ok()) << b.text;
    EXPECT_EQ(r.error().message, b.message) << b.text;
  }
}

TEST(CryptoSecureRandom, GivesTheAskedNumberOfFreshBytes) {
  auto a = secure_random(32);
  auto b = secure_random(32);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_EQ(a->size(), 32u);
  EXPECT_NE(*a, *b);
  // Asking for no bytes succeeds with an empty result.
  auto none = secure_random(0);
  ASSERT_TRUE(none.ok());
  EXPECT_TRUE(none->empty());
}

TEST(CryptoAes, CbcMatchesTheStandardVectorAndPadsToWholeBlocks) {
  // The first CBC-AES128 vector of NIST SP 800-38A; PKCS#7 adds one block of padding.
  const auto key = *from_hex("2b7e151628aed2a6abf7158809cf4f3c");
  const auto iv = *from_hex("000102030405060708090a0b0c0d0e0f");
  const auto plain = *from_hex("6bc1bee22e409f96e93d7e117393172a");
  auto cipher = aes128_cbc_encrypt(key, iv, plain);
  ASSERT_TRUE(cipher.ok());
  ASSERT_EQ(cipher->size(), 32u);
  // Only the first block is compared, since the published vector does not cover the padding block.
  EXPECT_EQ(to_hex(std::span(*cipher).first(16), Case::Lower), "7649abac8119b246cee98e9b12e9197d");
  auto back = aes128_cbc_decrypt(key, iv, *cipher);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(*back, plain);

  for (size_t n : {0u, 1u, 15u, 16u, 17u}) {
    const std::vector<uint8_t> text(n, 'x');
    auto c = aes128_cbc_encrypt(key, iv, text);
    ASSERT_TRUE(c.ok());
    // Padding is added even to whole blocks: 15 bytes give 16, but 16 give 32 and empty text gives
    // 16.
    EXPECT_EQ(c->size(), (n / 16 + 1) * 16) << n;
    EXPECT_EQ(*aes128_cbc_decrypt(key, iv, *c), text) << n;
  }
}

TEST(CryptoAes, RefusesBadSizesAndWrongPadding) {
  const std::vector<uint8_t> key(16, 1), iv(16, 2), short_key(15, 1);
  // The 14 characters are padded to a single 16-byte block.
  const auto cipher = *aes128_cbc_encrypt(key, iv, bytes_of("attack at dawn"));
  std::vector<uint8_t> other_key(16, 3);
  struct Case {
    const char* what;
    Result<std::vector<uint8_t>> result;
    const char* message;
  };
  // The calls run while the table is built. Empty data passes the block check, zero being a whole
  // number of blocks, and fails on its padding. The wrong key is noticed only through the padding,
  // which could look right by chance for some keys, so the fixed bytes keep this case repeatable.
  const Case cases[] = {
      {"short key", aes128_cbc_encrypt(short_key, iv, cipher),
       "aes128_cbc_encrypt: the key and the vector must be 16 bytes each"},
      {"short vector", aes128_cbc_decrypt(key, short_key, cipher),
       "aes128_cbc_decrypt: the key and the vector must be 16 bytes each"},
      {"partial block", aes128_cbc_decrypt(key, iv, std::span(cipher).first(10)),
       "aes128_cbc_decrypt: the data is not a whole number of blocks"},
      {"empty", aes128_cbc_decrypt(key, iv, {}), "aes128_cbc_decrypt: the padding is wrong"},
      {"wrong key", aes128_cbc_decrypt(other_key, iv, cipher),
       "aes128_cbc_decrypt: the padding is wrong"},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.result.ok()) << c.what;
    EXPECT_EQ(c.result.error().message, c.message) << c.what;
  }
}

}  // namespace
}  // namespace engine::crypto
