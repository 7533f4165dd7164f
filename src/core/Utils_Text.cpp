/*
 * Cleans and converts text, reads colour codes, JSON arrays and id lists, and fills UI labels. The
 * functions share no state; only SetLocalizeString looks beyond its arguments, asking Localize for
 * the text. Input that does not parse yields a fallback value or nullopt, and the JSON and id
 * readers also log a warning. The label setters accept a null label.
 */
#include "core/Utils_Text.h"

#include "core/Localize.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/utf16.h"
#include "engine/io/json.h"

namespace Utils {

std::string DeleteEndWithSpace(std::string_view _message) {
  // The no-break space is two bytes in UTF-8 and is matched whole. Testing only the last byte, A0,
  // would also cut into letters such as "à" (C3 A0).
  static constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  // Each pass removes one character, so a mixed run of both kinds of blank is stripped to its end.
  for (;;) {
    if (!_message.empty() && _message.back() == ' ') {
      _message.remove_suffix(1);
    } else if (_message.ends_with(kNoBreakSpace)) {
      _message.remove_suffix(kNoBreakSpace.size());
    } else {
      return std::string(_message);
    }
  }
}

std::string Trim(std::string_view data) {
  std::string out;
  out.reserve(data.size());
  // Going byte by byte is sound in UTF-8, because these ASCII values never occur inside a
  // multi-byte character.
  for (char c : data) {
    if (c != ' ' && c != '"' && c != '[' && c != ']') out += c;
  }
  return out;
}

std::string Half2Full(std::string_view sHalf, std::string_view warningCode) {
  if (sHalf.empty()) return std::string(sHalf);
  const std::u16string warning = engine::to_utf16(warningCode);
  std::u16string units = engine::to_utf16(sHalf);
  for (char16_t& u : units) {
    if (warning.find(u) == std::u16string::npos) continue;
    if (u >= u'!' && u <= u'~') {
      // One unit replaces one unit, so the text is changed in place: "&" (U+0026) becomes U+FF06.
      // Surrogates lie outside both converted ranges, so pairs stay intact.
      u = static_cast<char16_t>(u + 0xFEE0);
    } else if (u == u' ') {
      u = u'\u3000';
    }
  }
  return engine::from_utf16(units);
}

std::string SafeHttlString(std::string_view text) { return Half2Full(text, SAFE_HTTP_CHARACTERS); }

Color GetHtmlColor(std::string_view _html) {
  // Always a code: a text without "#" gets one, so a colour name does not read.
  const std::string code = _html.starts_with('#') ? std::string(_html) : "#" + std::string(_html);
  return engine::parse_html_color(code).value_or(Color{});
}

std::optional<std::vector<std::string>> SplitJsonParams(std::string_view _rewardstr) {
  // Nothing to read is not logged. The text "[]" differs from it: it gives a list that is present
  // but empty.
  if (_rewardstr.empty()) return std::nullopt;
  auto list = engine::json::decode<std::vector<std::string>>(_rewardstr);
  if (!list) {
    engine::log::warning("SplitJsonParams: not a JSON array of strings (" + list.error().message +
                         ")");
    return std::nullopt;
  }
  return std::move(list).value();
}

std::string ReturnParams(const engine::OrderedMap<int32_t, int32_t>& _dics, char _char) {
  std::string out;
  for (const auto& [key, value] : _dics) {
    out += std::to_string(key);
    out += _char;
    out += std::to_string(value);
    out += _char;
  }
  // Each pair leaves a separator behind, so exactly one is surplus. The test is needed because
  // pop_back on an empty string is undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

std::vector<int32_t> ParseProfileIDs(std::string_view profileids, char separator) {
  std::vector<int32_t> out;
  for (const std::string& piece : engine::split(profileids, separator)) {
    const auto id = engine::parse_int32(piece);
    if (!id) engine::log::warning("ParseProfileIDs: \"" + piece + "\" is not a number");
    // The push happens for a bad piece too: "12;x;7" gives 12, 0, 7, and the third id keeps its
    // place.
    out.push_back(id.value_or(0));
  }
  return out;
}

void SetText(engine::ui::Text* _text, std::string_view _str) {
  if (_text) _text->set_text(std::string(_str));
}

void SetText(engine::ui::Text* _text, std::string_view _str, Color _color) {
  if (!_text) return;
  _text->set_text(std::string(_str));
  _text->set_color(_color);
}

void SetText(engine::ui::Text* _text, std::string_view _str, int32_t _size) {
  if (!_text) return;
  _text->set_text(std::string(_str));
  _text->set_font_size(_size);
}

void SetText(engine::ui::Text* _text, std::string_view _str, Color _color, int32_t _size) {
  if (!_text) return;
  _text->set_text(std::string(_str));
  _text->set_color(_color);
  _text->set_font_size(_size);
}

void SetLocalizeString(engine::ui::Text* _text, std::string_view _key) {
  // SetText would ignore a null label as well; returning here also spares the lookup of the key.
  if (!_text) return;
  // Without a language service the label keeps its text.
  if (std::optional<std::string> text = Localize::Text(_key)) SetText(_text, *text);
}

}  // namespace Utils
