#pragma once
// The tokens the decoder's one-pass reader walks (engine/io/json.h): the offset of each bracket,
// brace, colon and comma outside texts, of each text's opening quote and of the first byte of
// each number or literal, in document order. They are found 64 bytes at a time, with the
// machine's widest vector unit (AVX-512BW with VBMI2, or AVX2) and with a portable classifier
// elsewhere; all give the same offsets.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::json {

// The ways of finding the tokens, narrowest first.
enum class TokenFinder { Portable, Avx2, Avx512 };

// The finders this machine runs, narrowest first; the decoder uses the last.
std::vector<TokenFinder> machine_token_finders();

// The tokens of `text`, found by `finder`; none where the machine does not run it, or where the
// text is surely no JSON (a text left open, a control byte in a text) or is not valid UTF-8.
std::optional<std::vector<uint32_t>> find_token_offsets(std::string_view text, TokenFinder finder);

}  // namespace engine::json
