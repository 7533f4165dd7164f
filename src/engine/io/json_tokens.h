#pragma once
// The tokens the decoder's one-pass reader walks (engine/io/json.h): the offset of each bracket,
// brace, colon and comma outside texts, of each text's opening quote and of the first byte of
// each number or literal, in document order. They are found 64 bytes at a time, with the
// machine's vector unit where it has one (AVX2) and with a portable classifier elsewhere; both
// give the same offsets.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::json {

// The tokens of `text`, found as the decoder finds them (`portable`: with the portable classifier
// whatever the machine); none where the text is surely no JSON (a text left open, a control byte
// in a text) or is not valid UTF-8.
std::optional<std::vector<uint32_t>> find_token_offsets(std::string_view text, bool portable);

}  // namespace engine::json
