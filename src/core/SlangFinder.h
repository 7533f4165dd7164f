#pragma once
// The word filter: masks the listed words in a text with one "*" per UTF-16 code unit. The words
// come from the built-in text resource "Localize_except.csv", one word per line (no columns);
// they are grouped by their first code unit, each group in file order without repeats. At each
// position of a text the first listed word of that position's group that occurs there wins,
// even when a later one is longer; matching is exact and case-sensitive. Without the word file
// the filter is empty and texts pass unchanged.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

// Masked words grouped by their first UTF-16 unit, each group in the order added, without
// repeats: the word lists of SlangFinder and of the localization's word filter.
using SlangWordGroups = std::map<char16_t, std::vector<std::u16string>>;
// Adds a word to its group (an empty one is ignored, a repeated one kept once); its length in
// UTF-16 units, 0 for an empty word.
size_t AddSlangWord(SlangWordGroups& groups, std::string_view word);
// The text with every word of the groups replaced by one "*" per UTF-16 unit: at each position
// the first word of that position's group that occurs there wins. `text` and `out` are buffers
// the caller may reuse between calls.
std::string MaskSlangWords(const SlangWordGroups& groups, std::string_view input,
                           std::u16string& text, std::u16string& out);

class SlangFinder : public engine::Component {
 public:
  static constexpr std::string_view kWordFile = "Localize_except";  // .csv

  SlangWordGroups filterDB;
  std::map<int32_t, std::string> astarDic;  // a mask per word length that occurs

  // Rebuilds the word list from the word file; runs when the component is created.
  void InitExceptStrings();
  // Adds one word (an empty one is ignored, a repeated one kept once).
  void AddFilter(std::string_view slang);
  // The text with every listed word masked; the empty text for an empty one.
  std::string Replace(std::string_view inputString);
  static std::string AddAstar(int32_t length) {
    return std::string(static_cast<size_t>(length > 0 ? length : 0), '*');
  }

 protected:
  void on_create() override { InitExceptStrings(); }

 private:
  std::u16string scratch_;  // the text being walked, reused by Replace
  std::u16string builder_;  // the text being built, reused by Replace
};
