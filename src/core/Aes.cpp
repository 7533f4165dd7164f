/*
 * Builds the text, stream and fixed-key forms of the cipher on the two byte-range overloads. Those
 * check the range before any cipher work and return errors as Result values; the text forms turn
 * an error into an empty string, the stream forms into a null pointer. The object has no fields of
 * its own, so calls do not affect one another; the fixed forms depend only on the ConfiguredKey
 * hook.
 */
#include "core/Aes.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/io/crypto.h"

namespace crypto = engine::crypto;

Aes* Aes::Instance() {
  static Aes _Instance;  // made on first use
  return &_Instance;
}

engine::Result<std::array<uint8_t, Aes::kKeySize>> Aes::CreateKey() {
  auto random = crypto::secure_random(kKeySize);
  if (!random.ok()) return random.error();
  std::array<uint8_t, kKeySize> key{};
  std::copy(random->begin(), random->end(), key.begin());
  return key;
}

namespace {

// The range [offset, offset + count) of data, or an error when it does not lie inside.
engine::Result<std::span<const uint8_t>> Range(std::span<const uint8_t> data, size_t offset,
                                               std::optional<size_t> count) {
  // This test must come first: the sizes are unsigned, so data.size() - offset would wrap around
  // for a larger offset. An offset equal to the size is allowed and gives an empty range.
  if (offset > data.size()) return engine::Error("Aes: the offset lies beyond the data");
  const size_t n = count.value_or(data.size() - offset);
  // Comparing with the remainder avoids the overflow that offset + count could have. With 40 bytes
  // and offset 16, 24 remain: a count of 24 passes, 25 is an error.
  if (n > data.size() - offset) return engine::Error("Aes: the range lies beyond the data");
  return data.subspan(offset, n);
}

std::ostream* Write(std::ostream& destination, const engine::Result<Aes::Bytes>& bytes) {
  if (!bytes.ok()) return nullptr;
  destination.write(reinterpret_cast<const char*>(bytes->data()),
                    static_cast<std::streamsize>(bytes->size()));
  // A non-null return means the bytes were handed over; whether the write succeeded is in the
  // stream's own state.
  return &destination;
}

}  // namespace

engine::Result<Aes::Bytes> Aes::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> data,
                                        size_t offset, std::optional<size_t> count) const {
  auto range = Range(data, offset, count);
  if (!range.ok()) return range.error();
  auto iv = crypto::secure_random(crypto::kAesBlock);
  if (!iv.ok()) return iv.error();
  auto cipher = crypto::aes128_cbc_encrypt(key, *iv, *range);
  if (!cipher.ok()) return cipher.error();
  // The vector is moved only after the cipher has used it. A 20-byte range is padded to 32 bytes,
  // so the result has 16 + 32 = 48.
  Bytes out = std::move(*iv);
  out.insert(out.end(), cipher->begin(), cipher->end());
  return out;
}

engine::Result<Aes::Bytes> Aes::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> data,
                                        size_t offset, std::optional<size_t> count) const {
  auto range = Range(data, offset, count);
  // This error stays in place when the range is valid but shorter than one block.
  engine::Result<Bytes> plain = engine::Error("Aes: the data holds no initialization vector");
  if (!range.ok()) {
    plain = range.error();
  } else if (range->size() >= crypto::kAesBlock) {
    plain = crypto::aes128_cbc_decrypt(key, range->first(crypto::kAesBlock),
                                       range->subspan(crypto::kAesBlock));
  }
  // All failures of the byte form meet here, so each is logged once.
  if (!plain.ok()) engine::log::info("Aes decryption failed: " + plain.error().message);
  return plain;
}

std::string Aes::Encrypt(std::span<const uint8_t> key, std::string_view text) const {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto cipher = Encrypt(key, std::span(bytes, text.size()), 0);
  // Even an empty text encrypts to a vector and one padding block, so an empty return means
  // failure.
  return cipher.ok() ? crypto::base64_encode(*cipher) : std::string();
}

std::string Aes::Decrypt(std::span<const uint8_t> key, std::string_view base64) const {
  auto cipher = crypto::base64_decode(base64);
  if (!cipher.ok()) {
    // Logged here because the byte overload, which logs its own failures, is not reached.
    engine::log::info("Aes decryption failed: " + cipher.error().message);
    return {};
  }
  auto plain = Decrypt(key, *cipher, 0);
  // An empty return can also be an encrypted empty text; the byte overload tells the two apart.
  return plain.ok() ? std::string(plain->begin(), plain->end()) : std::string();
}

std::ostream* Aes::Encrypt(std::span<const uint8_t> key, std::ostream& destination,
                           std::span<const uint8_t> data, size_t offset,
                           std::optional<size_t> count) const {
  return Write(destination, Encrypt(key, data, offset, count));
}

std::ostream* Aes::Decrypt(std::span<const uint8_t> key, std::ostream& destination,
                           std::span<const uint8_t> data, size_t offset,
                           std::optional<size_t> count) const {
  return Write(destination, Decrypt(key, data, offset, count));
}

namespace {

engine::Result<Aes::Bytes> FixedKey() {
  if (!Aes::ConfiguredKey) return engine::Error("Aes: no key is configured");
  auto key = crypto::from_hex(Aes::ConfiguredKey().reveal());
  // Two digits make one byte, so 32 digits give the 16 required. The error text leaves the value
  // out.
  if (!key.ok() || key->size() != Aes::kKeySize) {
    return engine::Error("Aes: the configured key is not 32 hexadecimal digits");
  }
  return key;
}

}  // namespace

engine::Result<Aes::Bytes> Aes::FixedEncrypt(std::span<const uint8_t> data) const {
  auto key = FixedKey();
  if (!key.ok()) return key.error();
  return Encrypt(*key, data, 0);
}

engine::Result<Aes::Bytes> Aes::FixedDecrypt(std::span<const uint8_t> data) const {
  auto key = FixedKey();
  if (!key.ok()) return key.error();
  return Decrypt(*key, data, 0);
}
