/*
 * Builds the archive in a libzip memory buffer and copies the finished bytes into a string. The
 * entries are written out only by zip_close, so the buffer is read after it.
 */
#include "support/ZipTexts.h"

#include <zip.h>

#include <array>

namespace gametest {

engine::Result<std::string> ZipTexts(const std::vector<std::pair<std::string, std::string>>& files,
                                     const engine::Secret& password) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) return engine::Error("zip: no buffer");
  zip_t* archive = zip_open_from_source(buffer, ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(buffer);
    return engine::Error("zip: cannot open the buffer");
  }
  // The opened archive owns the buffer source and releases it on close or discard; this extra
  // reference keeps the bytes readable afterwards and is why later exits free the buffer too.
  zip_source_keep(buffer);
  const std::string secret = password.reveal();
  for (const auto& [name, text] : files) {
    // The last argument 0 means libzip neither copies nor frees the text, so the strings must stay
    // alive until zip_close.
    zip_source_t* entry = zip_source_buffer(archive, text.data(), text.size(), 0);
    const zip_int64_t index =
        entry ? zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8) : -1;
    // Without a password (a build that sets none) the entries stay plain, as the client reads them.
    if (index < 0 ||
        (!secret.empty() && zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index),
                                                    ZIP_EM_TRAD_PKWARE, secret.c_str()) != 0)) {
      // A successful add hands the entry to the archive; it is freed here only when the add
      // failed.
      if (entry && index < 0) zip_source_free(entry);
      zip_discard(archive);
      zip_source_free(buffer);
      return engine::Error("zip: cannot add " + name);
    }
  }
  if (zip_close(archive) != 0) {
    const std::string why = zip_strerror(archive);
    // A failed close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    zip_source_free(buffer);
    return engine::Error("zip: cannot write the archive: " + why);
  }
  std::string bytes;
  if (zip_source_open(buffer) == 0) {
    std::array<char, 8192> chunk;
    zip_int64_t n = 0;
    while ((n = zip_source_read(buffer, chunk.data(), chunk.size())) > 0) {
      bytes.append(chunk.data(), static_cast<size_t>(n));
    }
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  // libzip writes no archive without entries, so an empty file list ends here.
  if (bytes.empty()) return engine::Error("zip: empty archive");
  return bytes;
}

}  // namespace gametest
