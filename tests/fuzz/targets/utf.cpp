// UTF-8 repair and UTF-16 conversion: repair gives valid text and leaves valid text alone (but
// for a leading byte-order mark, which it drops), the UTF-16 view of any text is that of its
// repair, and valid text goes to UTF-16 and back unchanged.
#include "engine/base/utf16.h"
#include "engine/base/utf8.h"
#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(utf) {
  const std::string_view text = fuzz::Text(data, size);
  const std::string repaired = engine::repair_utf8(text);
  ZK_FUZZ_CHECK(engine::is_valid_utf8(repaired));
  if (engine::is_valid_utf8(text)) {
    const bool marked = text.starts_with("\xEF\xBB\xBF");
    ZK_FUZZ_CHECK(repaired == (marked ? text.substr(3) : text));
  }
  const std::u16string wide = engine::to_utf16(repaired);
  ZK_FUZZ_CHECK(wide.size() == engine::length16(repaired));
  // The UTF-16 view of broken text holds the replacements repair writes, one per maximal subpart.
  if (!text.starts_with("\xEF\xBB\xBF")) ZK_FUZZ_CHECK(engine::to_utf16(text) == wide);
  ZK_FUZZ_CHECK(engine::from_utf16(wide) == repaired);
  // Raw units, lone surrogates among them, convert without failing.
  std::u16string units(size / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  ZK_FUZZ_CHECK(engine::is_valid_utf8(engine::from_utf16(units)));
  // Unit access on the raw text: in range answers, past the end does not.
  const size_t n = engine::length16(text);
  ZK_FUZZ_CHECK(!engine::at16(text, n).has_value());
  if (n > 0) {
    ZK_FUZZ_CHECK(engine::at16(text, n / 2).has_value());
    (void)engine::substring16(text, n / 3, n / 2);
  }
  (void)engine::index_of16(text, std::string_view("\xEF\xBF\xBD"));
  return 0;
}
