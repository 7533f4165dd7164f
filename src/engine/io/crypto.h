#pragma once
// Hashes, hex and Base64 text, and the system's secure random source (OpenSSL libcrypto).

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

// n bytes from the operating system's secure source.
Result<std::vector<uint8_t>> secure_random(size_t n);

}  // namespace engine::crypto
