#pragma once
// The rules of the saved-layouts popup's rows: which save a row shows, the name a row shows, and
// why a new name is refused.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/shared.h"
#include "model/define/ContentRecords.h"

namespace HousingSaveRules {

using SaveRef = Shared<ZKShare::Define::SHousingSave>;
using SaveList = SharedList<SaveRef>;

// The longest slot name, in UTF-16 units.
inline constexpr size_t kNameMaxLength = 12;

// The row's save: the first of the list whose slot is the row index + 1; none without one.
SaveRef SaveOfRow(const SaveList& saves, int rowIndex);
// The save's name when it has one, otherwise "ui_housing_myset_name" with the slot number.
std::string ShownName(const SaveRef& save, int slot);
// The toast key refusing the name, or empty when the name may be sent: empty
// "ERROR_EXCEED_NICKNAME_MIN_LENGTH", longer than kNameMaxLength
// "ui_not_allow_because_of_long_title", refused by the nickname filter
// "ui_not_allow_because_of_except", checked in that order.
std::string NameRefusal(std::string_view name);

}  // namespace HousingSaveRules
