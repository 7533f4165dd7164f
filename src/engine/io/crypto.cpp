/*
 * Turns bytes into digests, hex or Base64 text and AES-CBC data, and back where that is possible,
 * holding no state of its own between calls. Hashing, the cipher and random bytes go to OpenSSL,
 * while the text codecs are plain loops here. The two digit lookups return -1 for a foreign
 * character, which the decoders turn into an error giving its zero-based position. Both cipher
 * directions share one routine that checks sizes before it touches the library.
 */
#include "engine/io/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace engine::crypto {
namespace {

// Indexed by a six-bit value; base64_value is its inverse, so the two must change together.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of a Base64 digit, or -1.
int base64_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A printable form of a byte for error messages.
std::string show_char(char c) {
  // Plain char may be signed, so a byte such as 0xC3 could be negative and give wrong table
  // indexes below. A line feed comes out as 0x0A.
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u < 0x7f) return std::string("'") + c + "'";
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[u >> 4] + kDigits[u & 15];
}

// N is deduced from the caller's array and compared with the length the library reports, so true
// means the digest fills the array exactly.
template <size_t N>
bool digest(const EVP_MD* md, std::string_view data, std::array<uint8_t, N>& out) {
  unsigned int len = 0;
  return EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) == 1 && len == N;
}

}  // namespace

std::array<uint8_t, 16> md5(std::string_view data) {
  std::array<uint8_t, 16> out{};
  if (!digest(EVP_md5(), data, out)) out.fill(0);
  return out;
}

std::string sha256_hex(std::string_view data) {
  std::array<uint8_t, 32> out{};
  if (!digest(EVP_sha256(), data, out)) out.fill(0);
  return to_hex(out, Case::Lower);
}

std::string to_hex(std::span<const uint8_t> bytes, Case letters) {
  const char* digits = letters == Case::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

Result<std::vector<uint8_t>> from_hex(std::string_view text) {
  if (text.size() % 2 != 0) {
    return Error("hex: odd number of digits (" + std::to_string(text.size()) + ")");
  }
  std::vector<uint8_t> out;
  out.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = hex_value(text[i]);
    const int lo = hex_value(text[i + 1]);
    if (hi < 0 || lo < 0) {
      // Names the first bad digit of the pair: "4g" reports position 1, "g4" position 0.
      const size_t at = hi < 0 ? i : i + 1;
      return Error("hex: bad character " + show_char(text[at]) + " at " + std::to_string(at));
    }
    out.push_back(static_cast<uint8_t>(hi << 4 | lo));
  }
  return out;
}

std::string base64_encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 3 <= size because size - 3 would wrap around for inputs shorter than three
  // bytes.
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    out.push_back(kBase64[v >> 18 & 63]);
    out.push_back(kBase64[v >> 12 & 63]);
    out.push_back(kBase64[v >> 6 & 63]);
    out.push_back(kBase64[v & 63]);
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two bytes remain, and the missing low bits stay zero. The single byte 77 gives digits
    // 19 and 16, so "TQ==".
    uint32_t v = uint32_t{bytes[i]} << 16;
    if (rest == 2) v |= uint32_t{bytes[i + 1]} << 8;
    out.push_back(kBase64[v >> 18 & 63]);
    out.push_back(kBase64[v >> 12 & 63]);
    out.push_back(rest == 2 ? kBase64[v >> 6 & 63] : '=');
    out.push_back('=');
  }
  return out;
}

Result<std::vector<uint8_t>> base64_decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return Error("base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
  }
  size_t pad = 0;
  while (pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
  if (pad > 2) return Error("base64: bad padding at " + std::to_string(text.size() - pad));

  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  // With a length divisible by four and at most two pads, the last group holds two, three or four
  // digits, never one.
  const size_t data_len = text.size() - pad;
  uint32_t acc = 0;
  int bits = 0;
  for (size_t i = 0; i < data_len; ++i) {
    const int v = base64_value(text[i]);
    if (v < 0) {
      if (text[i] == '=') return Error("base64: bad padding at " + std::to_string(i));
      return Error("base64: bad character " + show_char(text[i]) + " at " + std::to_string(i));
    }
    // At most six bits are pending before a digit is added, so the mask drops only bits already
    // written out. For "TWE=" the loop emits 77, then 97, and leaves two bits unused.
    acc = (acc << 6 | static_cast<uint32_t>(v)) & 0xFFFFFF;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits & 0xFF));
    }
  }
  return out;
}

namespace {

Result<std::vector<uint8_t>> aes128_cbc(bool encrypt, std::span<const uint8_t> key,
                                        std::span<const uint8_t> iv, std::span<const uint8_t> in) {
  const char* what = encrypt ? "aes128_cbc_encrypt" : "aes128_cbc_decrypt";
  if (key.size() != kAesBlock || iv.size() != kAesBlock) {
    return Error(std::string(what) + ": the key and the vector must be 16 bytes each");
  }
  // OpenSSL takes lengths as int; leaving one block spare also keeps the padded output length
  // within int.
  if (in.size() > static_cast<size_t>(INT_MAX) - kAesBlock) {
    return Error(std::string(what) + ": the data is too long");
  }
  // Empty input passes here but fails at the final step, since padded data has at least one block.
  if (!encrypt && in.size() % kAesBlock != 0) {
    return Error(std::string(what) + ": the data is not a whole number of blocks");
  }
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      &EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                encrypt ? 1 : 0) != 1) {
    return Error(std::string(what) + ": the cipher did not start");
  }
  // Padding adds 1 to 16 bytes: 5 bytes encrypt to 16, and 16 bytes to 32.
  std::vector<uint8_t> out(in.size() + kAesBlock);
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) !=
          1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    // The error queue belongs to the thread and secure_random reads its oldest entry, so an entry
    // left here could be reported there.
    ERR_clear_error();
    return Error(std::string(what) + (encrypt ? ": the cipher failed" : ": the padding is wrong"));
  }
  // Trims to the bytes produced; on decryption this drops the padding.
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

Result<std::vector<uint8_t>> aes128_cbc_encrypt(std::span<const uint8_t> key,
                                                std::span<const uint8_t> iv,
                                                std::span<const uint8_t> plain) {
  return aes128_cbc(true, key, iv, plain);
}

Result<std::vector<uint8_t>> aes128_cbc_decrypt(std::span<const uint8_t> key,
                                                std::span<const uint8_t> iv,
                                                std::span<const uint8_t> cipher) {
  return aes128_cbc(false, key, iv, cipher);
}

Result<std::vector<uint8_t>> secure_random(size_t n) {
  if (n > static_cast<size_t>(INT_MAX)) {
    return Error("secure_random: " + std::to_string(n) + " bytes is too many");
  }
  std::vector<uint8_t> out(n);
  if (n == 0) return out;
  if (RAND_bytes(out.data(), static_cast<int>(n)) != 1) {
    const unsigned long code = ERR_get_error();
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    // The mask keeps the library's unsigned long code non-negative when narrowed to int; the text
    // is made from the full code.
    return Error(static_cast<int>(code & INT_MAX),
                 std::string("secure_random: the secure source failed: ") + text);
  }
  return out;
}

}  // namespace engine::crypto
