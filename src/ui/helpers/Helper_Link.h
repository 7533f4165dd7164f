#pragma once
// Addresses the server sends for the client to use: links to open in the device's browser (banner
// links, the store page, community pages) and the picture addresses whose cache file names the
// banner cache derives.
//
// A link opens only as an absolute http or https address with a host. A link without a scheme
// gets "http://" in front; a link with any other scheme ("httpx:", "javascript:", "file:"), blanks
// or control characters is refused and logged.
//
// A cache file name is always a plain file name inside its folder: the last "/" segment of the
// address without its query and fragment when that segment is made only of letters, digits, "_",
// "-" and "." (and is not "." or ".."); otherwise the SHA-256 of the whole address in hex followed
// by ".png". Two addresses ending in the same plain name share one file.

#include <optional>
#include <string>
#include <string_view>

namespace Helper_Link {

// The address to open for a link; none when it must not be opened.
std::optional<std::string> OpenableLink(std::string_view link);
// Opens the link in the device's browser when it is openable; false (logged) when refused.
bool OpenLink(std::string_view link);

// The cache file name of a picture address, a plain name inside the cache folder: the address's
// last path segment, with a digest of the query, when there is one, before its extension (a
// changed query is a changed picture); a hashed name for a segment that is no plain name; none
// for an empty address.
std::optional<std::string> CacheFileName(std::string_view address);

}  // namespace Helper_Link
