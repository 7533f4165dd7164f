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
  const size_t end = address.find_first_of("?#");
  const std::string_view path = address.substr(0, end);
  const size_t slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (!engine::fs::safe_name(last)) return engine::crypto::sha256_hex(address) + ".png";
  // The query names a version of the picture ("banner.png?v=2"): another query is another file.
  // The fragment never reaches the server, so it names none.
  std::string_view query;
  if (end != std::string_view::npos && address[end] == '?') {
    query = address.substr(end + 1);
    query = query.substr(0, query.find('#'));
  }
  if (query.empty()) return std::string(last);
  const size_t dot = last.rfind('.');
  const std::string_view stem =
      dot == 0 || dot == std::string_view::npos ? last : last.substr(0, dot);
  const std::string_view ext = stem.size() == last.size() ? std::string_view() : last.substr(dot);
  return std::string(stem) + "_" + engine::crypto::sha256_hex(query).substr(0, 16) +
         std::string(ext);
}

}  // namespace Helper_Link
