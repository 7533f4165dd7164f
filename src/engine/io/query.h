#pragma once
// Reading a query or a form body back into its fields: the server's side of encode_form
// (http.h), for the scripted and loopback servers of tests and headless runs.
//
//   decode_form("a=1&b=x%20y&", false)  // {{"a", "1"}, {"b", "x y"}}

#include <string>
#include <string_view>

#include "engine/io/http.h"

namespace engine::http {

// %XX escapes decoded (either letter case); a broken escape is kept as it stands. With
// `plus_is_space` a "+" is a space, as in a form body; in a query it stays a "+".
std::string percent_decode(std::string_view text, bool plus_is_space = false);

// The "name=value" parts between '&', both sides decoded, in order. Empty parts are skipped; a
// part without '=' is a name with an empty value.
Form decode_form(std::string_view text, bool plus_is_space);

}  // namespace engine::http
