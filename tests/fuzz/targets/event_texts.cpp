// The event page table's texts: any element offset is either none (empty, DEFAULT in any case,
// fewer than two ","-parts) or a finite or infinite move in the page's plane only; any colour
// text reads as no colour or a colour whose channels lie in 0 to 1.
#include <string>

#include "engine/base/color.h"
#include "engine/base/strings.h"
#include "fuzz/FuzzTarget.h"
#include "tables/rows/EventTables.h"

ZK_FUZZ_TARGET(event_texts) {
  const std::string text(fuzz::Text(data, size));
  const auto offset = TableData::GetEventPageOffset(text);
  if (text.find(',') == std::string::npos || engine::to_upper_ascii(text) == "DEFAULT")
    ZK_FUZZ_CHECK(!offset);
  if (offset) ZK_FUZZ_CHECK(offset->z == 0.0f);
  if (const auto color = engine::parse_html_color(text)) {
    for (const float c : {color->r, color->g, color->b, color->a})
      ZK_FUZZ_CHECK(c >= 0.0f && c <= 1.0f);
  }
  return 0;
}
