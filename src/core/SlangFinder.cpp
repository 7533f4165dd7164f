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
  if (slang.empty()) return;
  std::u16string word = engine::to_utf16(slang);
  std::vector<std::u16string>& group = filterDB[word.front()];
  const int32_t length = static_cast<int32_t>(word.size());
  if (std::find(group.begin(), group.end(), word) == group.end()) group.push_back(std::move(word));
  if (!astarDic.contains(length)) astarDic.emplace(length, AddAstar(length));
}

std::string SlangFinder::Replace(std::string_view inputString) {
  if (inputString.empty()) return {};
  if (filterDB.empty()) return std::string(inputString);
  scratch_ = engine::to_utf16(inputString);
  builder_.clear();
  const std::u16string_view text = scratch_;
  size_t i = 0;
  while (i < text.size()) {
    const std::vector<std::u16string>* group = nullptr;
    if (auto it = filterDB.find(text[i]); it != filterDB.end()) group = &it->second;
    const std::u16string* match = nullptr;
    if (group) {
      for (const std::u16string& word : *group) {
        if (text.substr(i).starts_with(word)) {
          match = &word;
          break;
        }
      }
    }
    if (match) {
      builder_.append(match->size(), u'*');
      i += match->size();
    } else {
      builder_.push_back(text[i]);
      ++i;
    }
  }
  return engine::from_utf16(builder_);
}
