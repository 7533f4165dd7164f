#pragma once
// UTF-8 validation and repair: invalid sequences become U+FFFD, a leading byte-order mark is
// dropped.

#include <string>
#include <string_view>

namespace engine {

bool is_valid_utf8(std::string_view s);
std::string repair_utf8(std::string_view s);

}  // namespace engine
