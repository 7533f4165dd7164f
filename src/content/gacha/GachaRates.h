#pragma once
// The published chances of a hero summon: the grades of a drop pattern with their total chances,
// and every hero of a grade with its own chance, raised for wished heroes so that the grade's
// total stays.
//
// The drop pattern's texts come from the tables: DropGrade is split at the commas outside double
// quotes (the quotes stay in the pieces), DropPercent at every comma; a piece that is no number
// reads 0, and a grade of 0 is the slime section. Nothing here throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GachaRates {

// Wish slots that must all hold a hero for the wish list to raise chances.
inline constexpr int32_t kWishCount = 20;
// The rows of the slime section.
inline constexpr int32_t kSlimeRows = 6;

// Pieces at the commas where the rest of the text holds an even number of double quotes.
// "1,\"2,3\",4" gives "1", "\"2,3\"", "4"; "" gives one empty piece.
std::vector<std::string> SplitOutsideQuotes(std::string_view text);
// A whole number (spaces around it allowed), else 0.
int32_t ReadGrade(std::string_view piece);
// A decimal number (spaces around it allowed), else 0.
float ReadPercent(std::string_view piece);

// The wished unit ids of every element's text (";"-separated); none when a piece is empty or no
// number, or when fewer than kWishCount ids are read.
std::optional<std::vector<int32_t>> ReadWishIds(const std::vector<std::string>& wishTexts);

struct Hero {
  int32_t unitId = 0;
  float percent = 0.0f;
};

struct Section {
  int32_t grade = 0;
  float percent = 0.0f;
  // The equal share of the section's percent (0 without heroes).
  float defaultPercent = 0.0f;
  // The scale that keeps the total with wished heroes doubled (1 without a raise).
  float wishPercent = 1.0f;
  std::vector<Hero> heroes;
};

// The heroes of a grade above 0: the hero chance rows in file order whose unit exists with that
// INITGrade (and, with `faction` above 0, that FactionID), each at its chance in `column` (a
// column it does not name reads 0) or at the equal share; wished heroes (ids of `wishes` of the
// faction) count double, then every chance is scaled back to the section's total. A grade without
// heroes has none and a scale of 1.
Section MakeSection(int32_t grade, float percent, std::string_view column, bool useTablePercent,
                    int32_t faction, const std::optional<std::vector<int32_t>>& wishes);

}  // namespace GachaRates
