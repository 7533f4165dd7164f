#pragma once
// The character rules of player-chosen names (nicknames, guild names). A name is refused when any
// of its UTF-16 code units lies in a rejected class: controls, blanks and ASCII or Latin-1
// punctuation and symbols; stand-alone Hangul letters; symbols, surrogates (so every character
// outside the Basic Multilingual Plane, emoji among them), private use and full-width punctuation.
// Letters and digits of any script pass. No length rule is applied here.

#include <string_view>

namespace RegularExpression {

// True when `input` has no code unit of a rejected class; the empty text passes.
bool CheckNickNAme(std::string_view input);

// The same rule for guild names.
bool CheckGuildName(std::string_view input);

// True when the single code unit `unit` lies in a rejected class.
bool IsRejectedUnit(char16_t unit);

}  // namespace RegularExpression
