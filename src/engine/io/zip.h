#pragma once
// Zip archives held in memory, optionally password-protected (the traditional scheme or AES),
// with stored or deflated entries. Nothing is written to disk.
//
//   auto archive = zip::Archive::open(std::move(bytes), Secret(password));
//   if (!archive) return archive.error();
//   auto all = archive->read_all();  // the leading entries, and the first failure if any
//
// The password is given to the archive before the first entry is read. No error message ever
// contains it.
//
// An archive without a central directory (a download cut short) cannot be opened the usual way;
// then its local headers are walked from the start and every complete entry before the cut is
// kept. damage() then says where the walk stopped, and read_all() ends with that as its error.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/base/secret.h"

namespace engine::zip {

struct Entry {
  std::string name;       // as stored, folders included
  std::string bare_name;  // the name after its last folder separator ('/' or '\')
  uint64_t size = 0;      // bytes once read
};

struct File {
  std::string name;
  std::string bare_name;
  std::string bytes;
};

struct ReadAll {
  std::vector<File> files;     // the entries read, in archive order
  std::optional<Error> error;  // what ended the read early; empty when every entry was read
};

class Archive {
 public:
  // Folder entries (names ending in '/') are left out of entries(). Empty bytes are not an
  // archive.
  static Result<Archive> open(std::string bytes, const Secret& password = Secret());

  Archive(Archive&&) noexcept;
  Archive& operator=(Archive&&) noexcept;
  ~Archive();

  // The entries in archive order.
  const std::vector<Entry>& entries() const;

  // The bytes of entry i (an index into entries()), checked against the stored checksum.
  Result<std::string> read(size_t i);

  // Reads the entries in order, stopping at the first that fails; the ones before it are kept.
  ReadAll read_all();

  // Why the archive had to be recovered by walking its local headers; empty for a sound archive.
  const std::optional<Error>& damage() const;

 private:
  struct Impl;
  explicit Archive(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::zip
