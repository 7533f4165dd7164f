#include "ui/helpers/Helper_Link.h"

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/io/crypto.h"
#include "engine/io/fs.h"
#include "engine/io/http.h"

namespace Helper_Link {

namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text starts with a scheme ("name:"), a name being a letter followed by letters,
// digits, "+", "-" or ".". A "host:port" start (digits after the colon up to the path) is no
// scheme.
bool HasScheme(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) return false;
  for (size_t i = 1; i < colon; ++i) {
    const char c = text[i];
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  const std::string_view after = text.substr(colon + 1);
  const std::string_view port = after.substr(0, after.find_first_of("/?#"));
  if (port.empty()) return true;
  for (char c : port) {
    if (!IsDigit(c)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> OpenableLink(std::string_view link) {
  if (link.empty()) return std::nullopt;
  std::string address = HasScheme(link) ? std::string(link) : "http://" + std::string(link);
  if (!engine::http::is_absolute_http_url(address)) return std::nullopt;
  return address;
}

bool OpenLink(std::string_view link) {
  std::optional<std::string> address = OpenableLink(link);
  if (!address) {
    engine::log::warning("a link that is no http or https address was not opened");
    return false;
  }
  if (engine::World* w = engine::World::current()) w->application().open_url(std::move(*address));
  return true;
}

std::optional<std::string> CacheFileName(std::string_view address) {
  if (address.empty()) return std::nullopt;
  std::string_view path = address.substr(0, address.find_first_of("?#"));
  const size_t slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (engine::fs::safe_name(last)) return std::string(last);
  return engine::crypto::sha256_hex(address) + ".png";
}

}  // namespace Helper_Link
