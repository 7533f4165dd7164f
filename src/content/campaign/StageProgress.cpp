// The reader of the campaign's progress texts. A file of its own: the fuzz target of this reader
// compiles it without the rest of the content layer.

#include "content/campaign/StageProgress.h"

#include <string>
#include <vector>

#include "engine/base/strings.h"

StageProgress StageProgress::Parse(std::string_view text) {
  // The game server sends two decimal numbers joined by "-"; anything else (other players' texts
  // included) reads its unreadable parts as 0 instead of failing.
  const std::vector<std::string> parts = engine::split(text, '-');
  StageProgress out;
  if (!parts.empty()) out.chapter = engine::parse_int32(parts[0]).value_or(0);
  if (parts.size() > 1) out.stage = engine::parse_int32(parts[1]).value_or(0);
  return out;
}
