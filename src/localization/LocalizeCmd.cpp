/*
 * Carries out the compiled commands: most append to the builder they are given, and the outline
 * command acts on the label instead. The kr and rank commands read the end of that builder, so
 * their result depends on what the commands before them have written.
 */
#include "localization/LocalizeCmd.h"

#include <charconv>

#include "engine/base/utf16.h"
#include "engine/core/scene_object.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "localization/LocalizeManager.h"

namespace {

// The last UTF-16 code unit of UTF-8 text (not empty): a character outside the Basic Multilingual
// Plane ends in its low surrogate.
char16_t LastUnit16(std::string_view s) {
  // Steps back over at most three continuation bytes, the most a UTF-8 character has after its
  // lead.
  size_t start = s.size() - 1;
  while (start > 0 && s.size() - start < 4 &&
         (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
    --start;
  }
  size_t pos = start;
  char32_t cp = engine::detail::next_code_point(s, pos);
  while (pos < s.size()) cp = engine::detail::next_code_point(s, pos);  // bytes that were no lead
  // U+1F600 gives 0xDC00 + 0x200 = 0xDE00.
  if (cp >= 0x10000) return static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
  return static_cast<char16_t>(cp);
}

}  // namespace

void LocalizeCmd_Param::Execute_AppendString(std::string& _sb,
                                             std::span<const std::string> _arg) const {
  if (paramID >= 1 && static_cast<size_t>(paramID) <= _arg.size()) {
    _sb += _arg[static_cast<size_t>(paramID) - 1];
    return;
  }
  _sb += "paramError=";
  _sb += std::to_string(paramID);
}

void LocalizeCmd_Key::Execute_AppendString(std::string& _sb, std::span<const std::string>) const {
  // The budget is charged before the lookup, as the lookup may run further key commands.
  if (!owner_.TakeNestedFormat()) {
    _sb += LocalizeManager::OverflowMarker(cmdType);
    return;
  }
  _sb += owner_.GetLocalizeStr(key);
}

bool LocalizeCmd_Kr::hasJongSung(char16_t charData) {
  // Syllables lie in runs of 28 whose first has no final consonant: U+AC00 leaves 0, U+AC01 leaves
  // 1.
  return charData >= 0xAC00 && charData <= 0xD7A3 && (charData - 0xAC00) % 28 != 0;
}

void LocalizeCmd_Kr::Execute_AppendString(std::string& _sb, std::span<const std::string>) const {
  if (_sb.empty()) return;
  _sb += hasJongSung(LastUnit16(_sb)) ? param2 : param1;
}

void LocalizeCmd_Outline::Execute_ComponentExtend(engine::ui::Text& _target) const {
  if (!outlineColor) return;
  _target.object().get_or_add_component<engine::ui::Outline>()->effect_color = *outlineColor;
}

void LocalizeCmd_Rank::Execute_AppendString(std::string& _sb, std::span<const std::string>) const {
  size_t start = _sb.size();
  while (start > 0 && _sb[start - 1] >= '0' && _sb[start - 1] <= '9') --start;
  if (start == _sb.size()) return;
  int32_t n = 0;
  const char* first = _sb.data() + start;
  const char* last = _sb.data() + _sb.size();
  const auto [end, error] = std::from_chars(first, last, n);
  if (error != std::errc() || end != last) return;  // longer than a 32-bit number
  // Word 0 would lie before the first word: nothing, as for no number.
  if (n <= 0) return;
  // With three words, 2 picks the second and 7 the third. The list must not be empty; InitCmd_Rank
  // passes two words or more.
  const size_t pick = std::min(static_cast<size_t>(n), paramsArray.size());
  _sb += paramsArray[pick - 1];
}
