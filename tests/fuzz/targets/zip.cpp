// The in-memory zip reader with a password: any bytes open or fail, and every entry reads or
// fails, the password never showing in an error.
#include "engine/io/zip.h"

#include <string>

#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(zip) {
  const std::string_view kPassword = fuzz::kArchivePassword;
  auto archive = engine::zip::Archive::open(std::string(fuzz::Text(data, size)),
                                            engine::Secret(std::string(kPassword)));
  if (!archive) {
    ZK_FUZZ_CHECK(archive.error().message.find(kPassword) == std::string::npos);
    return 0;
  }
  const size_t entries = archive->entries().size();
  for (size_t i = 0; i < entries && i < 64; ++i) (void)archive->read(i);
  const engine::zip::ReadAll all = archive->read_all();
  ZK_FUZZ_CHECK(all.files.size() <= entries);
  if (all.error) ZK_FUZZ_CHECK(all.error->message.find(kPassword) == std::string::npos);
  return 0;
}
