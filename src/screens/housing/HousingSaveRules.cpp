/*
 * Rows count from 0 and slots from 1, so row 0 shows slot 1; a row without a save still gets a
 * name to show.
 */
#include "screens/housing/HousingSaveRules.h"

#include <string>
#include <vector>

#include "engine/base/utf16.h"
#include "localization/LocalizeManager.h"

namespace HousingSaveRules {

SaveRef SaveOfRow(const SaveList& saves, int rowIndex) {
  if (!saves) return nullptr;
  // Null entries are skipped, and the list may be in any slot order.
  for (const SaveRef& save : *saves) {
    if (save && save->slot == rowIndex + 1) return save;
  }
  return nullptr;
}

std::string ShownName(const SaveRef& save, int slot) {
  if (save && !save->name.empty()) return save->name;
  return LocalizeManager::Instance()->GetLocalizeStr(
      "ui_housing_myset_name", std::vector<std::string>{std::to_string(slot)});
}

std::string NameRefusal(std::string_view name) {
  if (name.empty()) return "ERROR_EXCEED_NICKNAME_MIN_LENGTH";
  // Exactly 12 units pass and 13 are refused; a character outside the BMP counts as two.
  if (engine::length16(name) > kNameMaxLength) return "ui_not_allow_because_of_long_title";
  if (LocalizeManager::Instance()->IsLocalizeExceptStr(name))
    return "ui_not_allow_because_of_except";
  return {};
}

}  // namespace HousingSaveRules
