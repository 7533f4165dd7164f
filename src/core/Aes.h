#pragma once
// AES-128 in CBC mode with PKCS#7 padding, as a general utility (nothing in the client calls it
// yet). Every encryption takes a fresh random initialization vector and writes it before the
// ciphertext; a decryption reads it from there. So two encryptions of one text differ, and equal
// beginnings of texts do not show, as they would under one fixed vector. The key of
// FixedEncrypt and FixedDecrypt is a setting (ConfiguredKey) with no built-in value; keys never
// reach a log or an error text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/base/secret.h"
#include "engine/core/hook.h"

class Aes {
 public:
  static constexpr size_t kKeySize = 16;
  using Bytes = std::vector<uint8_t>;

  // The configured key of the fixed operations: 32 hexadecimal digits. Installed by whoever
  // configures the client; without it (or with a malformed value) the fixed operations fail.
  static inline engine::Hook<engine::Secret()> ConfiguredKey{"Aes::ConfiguredKey"};

  static Aes* Instance();
  void Init() {}

  // A fresh key from the secure source.
  static engine::Result<std::array<uint8_t, kKeySize>> CreateKey();

  // Base64 of the vector and the ciphertext of the text's UTF-8 bytes; the empty text when there
  // is no result.
  std::string Encrypt(std::span<const uint8_t> key, std::string_view text) const;
  // The text of a Base64 Encrypt result; the empty text when decryption fails.
  std::string Decrypt(std::span<const uint8_t> key, std::string_view base64) const;

  // The range from offset, count bytes (to the end without count), encrypted into vector and
  // ciphertext, or decrypted from them. A failing decryption is logged (without the key).
  engine::Result<Bytes> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> data,
                                size_t offset, std::optional<size_t> count = std::nullopt) const;
  engine::Result<Bytes> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> data,
                                size_t offset, std::optional<size_t> count = std::nullopt) const;

  // The same into a stream: the stream, or nullptr (nothing written) without a result.
  std::ostream* Encrypt(std::span<const uint8_t> key, std::ostream& destination,
                        std::span<const uint8_t> data, size_t offset,
                        std::optional<size_t> count = std::nullopt) const;
  std::ostream* Decrypt(std::span<const uint8_t> key, std::ostream& destination,
                        std::span<const uint8_t> data, size_t offset,
                        std::optional<size_t> count = std::nullopt) const;

  // The byte forms under the configured key.
  engine::Result<Bytes> FixedEncrypt(std::span<const uint8_t> data) const;
  engine::Result<Bytes> FixedDecrypt(std::span<const uint8_t> data) const;
};
