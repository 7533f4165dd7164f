#pragma once
// Static text helpers: chat input trimming, stripping the decoration of list texts, making
// player-entered text safe to travel in a request address, HTML colour codes, JSON string arrays,
// id lists and number pairs. They keep no state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/ui/text.h"

namespace Utils {

using Color = engine::Color;

// The characters that never reach a request address in their ASCII form: the at sign and
// #&=*+-_.,:!?()/~'%.
inline constexpr std::string_view SAFE_HTTP_CHARACTERS = "@#&=*+-_.,:!?()/~'%";

// The text without its trailing blanks (U+0020) and no-break spaces (U+00A0).
std::string DeleteEndWithSpace(std::string_view _message);

// The text without any blank, double quote, "[" or "]", wherever they stand.
std::string Trim(std::string_view data);

// Every character of sHalf that occurs in warningCode replaced by its full-width form: "!" to "~"
// move up by 0xFEE0 (U+FF01 to U+FF5E), a blank becomes the ideographic space U+3000, any other
// character stays. Characters are UTF-16 code units.
std::string Half2Full(std::string_view sHalf, std::string_view warningCode);

// Half2Full with SAFE_HTTP_CHARACTERS: for nicknames, guild names and notices and layout names
// sent in request addresses.
std::string SafeHttlString(std::string_view text);

// The colour of an HTML colour code: "#" (put in front when missing) and 3, 4, 6 or 8
// hexadecimal digits, red, green, blue and optionally alpha; without alpha the colour is opaque.
// Opaque white when the text does not read.
Color GetHtmlColor(std::string_view _html);

// Sets what a UI text shows (and its colour, its font size); nothing for an absent text.
void SetText(engine::ui::Text* _text, std::string_view _str);
void SetText(engine::ui::Text* _text, std::string_view _str, Color _color);
void SetText(engine::ui::Text* _text, std::string_view _str, int32_t _size);
void SetText(engine::ui::Text* _text, std::string_view _str, Color _color, int32_t _size);
// Sets a UI text to the localized text of a key, without parameters.
void SetLocalizeString(engine::ui::Text* _text, std::string_view _key);

// The elements of a JSON array of strings, in order; nothing for a missing or empty text, and
// nothing (logged) for a text that is not such an array.
std::optional<std::vector<std::string>> SplitJsonParams(std::string_view _rewardstr);

// The pairs in insertion order as key, separator, value, separator, ... without the last
// separator: {101: 2, 205: 1} with ',' gives "101,2,205,1". An empty map gives "".
std::string ReturnParams(const engine::OrderedMap<int32_t, int32_t>& _dics, char _char);

// The numbers of a list split at the separator, empty pieces kept. A piece that is not a decimal
// 32-bit integer reads as 0 (logged), so positions stay: profile ids are icon;frame;background.
std::vector<int32_t> ParseProfileIDs(std::string_view profileids, char separator = ';');

}  // namespace Utils
