/*
 * Loading cuts the word file into lines, and each goes through AddFilter into AddSlangWord, which
 * files it under its first UTF-16 unit. Replace hands those groups to MaskSlangWords, which walks
 * the text once in UTF-16 and converts the result back. Both buffers belong to the finder, so one
 * finder must not run two Replace calls at the same time.
 */
#include "core/SlangFinder.h"

#include <algorithm>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "engine/base/utf16.h"

void SlangFinder::InitExceptStrings() {
  filterDB.clear();
  engine::Ref<engine::TextAsset> file = engine::Resources::load<engine::TextAsset>(kWordFile);
  if (!file) return;
  const std::string text(file->text());
  for (std::string_view line : engine::split_lines(text)) AddFilter(line);
}

void SlangFinder::AddFilter(std::string_view slang) {
  const auto length = static_cast<int32_t>(AddSlangWord(filterDB, slang));
  if (length > 0 && !astarDic.contains(length)) astarDic.emplace(length, AddAstar(length));
}

std::string SlangFinder::Replace(std::string_view inputString) {
  if (inputString.empty()) return {};
  if (filterDB.empty()) return std::string(inputString);
  return MaskSlangWords(filterDB, inputString, scratch_, builder_);
}

size_t AddSlangWord(SlangWordGroups& groups, std::string_view word) {
  if (word.empty()) return 0;
  std::u16string units = engine::to_utf16(word);
  if (units.empty()) return 0;
  // Taken before the move below empties units; a repeated word answers its length too.
  const size_t length = units.size();
  std::vector<std::u16string>& group = groups[units.front()];
  if (std::find(group.begin(), group.end(), units) == group.end())
    group.push_back(std::move(units));
  return length;
}

std::string MaskSlangWords(const SlangWordGroups& groups, std::string_view input,
                           std::u16string& text, std::u16string& out) {
  text = engine::to_utf16(input);
  out.clear();
  out.reserve(text.size());
  const std::u16string_view units = text;
  size_t i = 0;
  while (i < units.size()) {
    const std::u16string* match = nullptr;
    if (auto it = groups.find(units[i]); it != groups.end()) {
      for (const std::u16string& word : it->second) {
        if (units.substr(i).starts_with(word)) {
          match = &word;
          break;
        }
      }
    }
    // The walk resumes after the masked word, so words overlapping it are not looked for: with
    // "ab" listed before "abc", "abcd" becomes "**cd". Stored words are never empty, so i always
    // advances.
    if (match) {
      out.append(match->size(), u'*');
      i += match->size();
    } else {
      out.push_back(units[i]);
      ++i;
    }
  }
  return engine::from_utf16(out);
}
