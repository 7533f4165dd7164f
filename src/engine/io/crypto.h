#pragma once
// Hashes, hex and Base64 text, AES-128-CBC and the system's secure random source (OpenSSL
// libcrypto).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"

namespace engine::crypto {

std::array<uint8_t, 16> md5(std::string_view data);

// SHA-256 of data as 64 lower-case hex digits.
std::string sha256_hex(std::string_view data);

enum class Case { Lower, Upper };

// Two hex digits per byte.
std::string to_hex(std::span<const uint8_t> bytes, Case letters);

// Two hex digits (either case) per byte; fails on an odd length or any other character.
Result<std::vector<uint8_t>> from_hex(std::string_view text);

// Standard alphabet (A-Z a-z 0-9 + /), padded with "=" to a multiple of four, no line breaks.
std::string base64_encode(std::span<const uint8_t> bytes);

// The standard padded form only: fails on characters outside the alphabet (white space included),
// a length that is not a multiple of four, and "=" anywhere but the one or two last places. Bits
// that the last character carries beyond the data are ignored.
Result<std::vector<uint8_t>> base64_decode(std::string_view text);

// AES with a 128-bit key in CBC mode with PKCS#7 padding. The key and the initialization vector
// are 16 bytes each; a caller takes a fresh random vector for every message (secure_random), as
// CBC under one key and one vector shows which messages begin alike. Errors never quote the key.
inline constexpr size_t kAesBlock = 16;
Result<std::vector<uint8_t>> aes128_cbc_encrypt(std::span<const uint8_t> key,
                                                std::span<const uint8_t> iv,
                                                std::span<const uint8_t> plain);
// Fails on a key or vector of the wrong size, a length that is not a whole number of blocks and
// a padding that does not check out (a wrong key, mostly).
Result<std::vector<uint8_t>> aes128_cbc_decrypt(std::span<const uint8_t> key,
                                                std::span<const uint8_t> iv,
                                                std::span<const uint8_t> cipher);

// n bytes from the operating system's secure source.
Result<std::vector<uint8_t>> secure_random(size_t n);

}  // namespace engine::crypto
