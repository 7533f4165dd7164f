// The small texts inside replies and tables: HTML colours of rich text, the slot id lists of
// deck and line-up replies, the JSON parameter lists of reward texts and the profile id lists.
// The first byte picks the reader. A slot list that reads writes back to a text of the same ids.
#include "core/Utils_Text.h"
#include "engine/base/color.h"
#include "fuzz/FuzzTarget.h"
#include "net/protocol/RequestIdTexts.h"

ZK_FUZZ_TARGET(text_fields) {
  const auto [selector, text] = fuzz::Pick(data, size);
  switch (selector % 5) {
    case 0: (void)engine::parse_html_color(text); break;
    case 1: (void)Utils::GetHtmlColor(text); break;
    case 2: {
      // (A list of one empty slot writes as the empty text, which holds no slot.)
      const auto ids = ServerProtocol::SplitSlotIds(text);
      const std::string again = ServerProtocol::JoinSlotIds(ids);
      if (!again.empty()) ZK_FUZZ_CHECK(ServerProtocol::SplitSlotIds(again) == ids);
      break;
    }
    case 3: (void)Utils::SplitJsonParams(text); break;
    default: (void)Utils::ParseProfileIDs(text, static_cast<char>(selector >> 3)); break;
  }
  return 0;
}
