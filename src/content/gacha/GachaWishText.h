#pragma once
// One element's wish text: its slots' unit ids joined by ";", an empty slot an empty piece
// ("1203;;1207"). The texts come from the server, so any piece may be no number: such a piece is
// read as an empty slot and kept as it is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GachaWishText {

// The text with piece `slot` replaced by value (below 1: an empty piece); a slot outside the
// pieces leaves the text as it is. "1203;1205;" slot 1 value 0 gives "1203;;".
std::string ReplaceSlot(std::string_view text, int32_t slot, int32_t value);

// Whether the text holds unitId as a piece beside a separator: ";id;" inside, ";id" at the end or
// "id;" at the start. A text that is the id alone holds no separator and is not matched.
bool ContainsUnitId(std::string_view text, std::string_view unitId);

// The unit id of one draw result: the text with every "item" and "hero" removed, its first
// ","-separated piece read as a decimal number ("hero1203,1" gives 1203). None for a piece that
// is no whole number or does not fit 32 bits.
std::optional<int32_t> ResultUnitId(std::string_view text);

}  // namespace GachaWishText
