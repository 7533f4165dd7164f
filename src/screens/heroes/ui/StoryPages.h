#pragma once
// The pages of a story: the text cut into pieces that each fit a text label's box. A page takes
// the characters of the remaining text one at a time until the label's height as laid out
// (engine::ui::rendered_height) would exceed the box's height; the character that overflows
// starts the next page. A page that cannot take even one character ends the split, and the text
// left over is dropped. The label keeps its font, size, spacing and width; its text is changed.
//
// Split measures far fewer prefixes than the character-by-character form (SplitByCharacter),
// with the same pages: the height of a prefix never falls as the prefix grows, except while the
// prefix ends inside a rich-text tag (between its '<' and its '>', the tag still shows as
// characters), so it gallops and halves over the other prefixes and measures those inside a tag
// one by one.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

namespace StoryPages {

// The box's height: the label's rectangle.
float BoxHeight(const engine::ui::Text& label);
std::vector<std::string> Split(engine::ui::Text& label, std::string_view story);
std::vector<std::string> SplitByCharacter(engine::ui::Text& label, std::string_view story);

}  // namespace StoryPages
