#include "screens/heroes/ui/StoryPages.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_metrics.h"

namespace StoryPages {

namespace {

// The byte offsets after each character of the text.
std::vector<size_t> CharacterEnds(std::string_view text) {
  std::vector<size_t> ends;
  for (size_t pos = 0; pos < text.size();) {
    pos += engine::decode_utf8_or_replacement(text, pos).length;
    ends.push_back(pos);
  }
  return ends;
}

// Whether the label, showing the first `bytes` of the text, is higher than the box.
bool Overflows(engine::ui::Text& label, std::string_view text, size_t bytes, float box) {
  label.set_text(std::string(text.substr(0, bytes)));
  return engine::ui::rendered_height(label) > box;
}

// The prefixes that end inside a tag, as ranges [first, last] of character indices (prefix k
// holds characters 0 to k): after a '<' whose next '>' lies at or beyond their end, with no other
// '<' between them (that '<' would start the tag instead). In such a range the tag shows as
// characters, which the range's longer prefixes add to.
struct TagRange {
  size_t first, last;
};
std::vector<TagRange> InsideTags(std::string_view text, const std::vector<size_t>& ends,
                                 bool rich) {
  std::vector<TagRange> ranges;
  if (!rich) return ranges;
  size_t k = 0;
  for (size_t open = text.find('<'); open != std::string_view::npos;
       open = text.find('<', open + 1)) {
    const size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) break;
    if (text.find('<', open + 1) < close) continue;
    while (k < ends.size() && ends[k] <= open) ++k;
    size_t last = k;
    while (last + 1 < ends.size() && ends[last + 1] <= close) ++last;
    if (k < ends.size() && ends[k] <= close) ranges.push_back({k, last});
  }
  return ranges;
}

// The first index in [lo, hi) whose prefix overflows, where the prefixes grow with the index;
// hi when none does.
template <class Overflows>
size_t FirstOverflow(size_t lo, size_t hi, const Overflows& overflows) {
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (overflows(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// The bytes of the page that starts the text, by the character-by-character rule: the characters
// before the first one whose prefix overflows, or all of them.
size_t PageBytes(engine::ui::Text& label, std::string_view text, float box) {
  const std::vector<size_t> ends = CharacterEnds(text);
  const std::vector<TagRange> tags = InsideTags(text, ends, label.rich_text);
  std::vector<size_t> plain;  // the prefixes outside tags, whose heights grow with them
  plain.reserve(ends.size());
  size_t t = 0;
  for (size_t k = 0; k < ends.size(); ++k) {
    while (t < tags.size() && tags[t].last < k) ++t;
    if (t == tags.size() || k < tags[t].first) plain.push_back(k);
  }
  const auto overflows = [&](size_t k) { return Overflows(label, text, ends[k], box); };
  // The first plain prefix that overflows: gallop to a bound, then halve.
  size_t lo = 0, hi = plain.size();
  for (size_t step = 1; lo < plain.size(); step *= 2) {
    const size_t probe = std::min(lo + step - 1, plain.size() - 1);
    if (overflows(plain[probe])) {
      hi = probe;
      break;
    }
    lo = probe + 1;
  }
  hi = FirstOverflow(lo, hi, [&](size_t i) { return overflows(plain[i]); });
  size_t first = hi < plain.size() ? plain[hi] : ends.size();
  // A prefix inside a tag before it may overflow first: within a tag the prefixes grow, so its
  // longest prefix before `first` tells.
  for (const TagRange& tag : tags) {
    if (tag.first >= first) break;
    const size_t last = std::min(tag.last, first - 1);
    if (overflows(last)) {
      first = FirstOverflow(tag.first, last, overflows);
      break;
    }
  }
  return first == 0 ? 0 : ends[first - 1];
}

}  // namespace

float BoxHeight(const engine::ui::Text& label) {
  const auto* rect = label.object().get_component<engine::ui::RectTransform>();
  return rect ? rect->world_rect().height : 0.0f;
}

std::vector<std::string> Split(engine::ui::Text& label, std::string_view story) {
  const float box = BoxHeight(label);
  std::vector<std::string> pages;
  std::string_view rest = story;
  while (!rest.empty()) {
    label.set_text({});
    const size_t bytes = PageBytes(label, rest, box);
    if (bytes == 0) break;
    pages.emplace_back(rest.substr(0, bytes));
    rest.remove_prefix(bytes);
  }
  return pages;
}

std::vector<std::string> SplitByCharacter(engine::ui::Text& label, std::string_view story) {
  const float box = BoxHeight(label);
  std::vector<std::string> pages;
  std::string_view rest = story;
  while (!rest.empty()) {
    label.set_text({});
    size_t fits = 0;  // bytes of the characters that fit
    for (size_t pos = 0; pos < rest.size();) {
      const size_t next = pos + engine::decode_utf8_or_replacement(rest, pos).length;
      if (Overflows(label, rest, next, box)) break;
      fits = pos = next;
    }
    if (fits == 0) break;
    pages.emplace_back(rest.substr(0, fits));
    rest.remove_prefix(fits);
  }
  return pages;
}

}  // namespace StoryPages
