// The addresses the server sends with banners, notices and community pages: any text gives a
// cache file name that stays inside its folder, and a link is opened only as an absolute http or
// https address that reads the same when read again.
#include <string>

#include "engine/io/fs.h"
#include "engine/io/http.h"
#include "fuzz/FuzzTarget.h"
#include "ui/helpers/Helper_Link.h"

ZK_FUZZ_TARGET(banner_addresses) {
  const std::string text(fuzz::Text(data, size));
  if (const auto name = Helper_Link::CacheFileName(text)) {
    ZK_FUZZ_CHECK(engine::fs::safe_name(*name));
  } else {
    ZK_FUZZ_CHECK(text.empty());
  }
  if (const auto link = Helper_Link::OpenableLink(text)) {
    ZK_FUZZ_CHECK(engine::http::is_absolute_http_url(*link));
    ZK_FUZZ_CHECK(Helper_Link::OpenableLink(*link) == link);
  }
  return 0;
}
