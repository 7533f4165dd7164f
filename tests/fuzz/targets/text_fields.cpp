// The small texts inside replies and tables: HTML colours of rich text, the slot id lists of
// deck and line-up replies, the JSON parameter lists of reward texts, the profile id lists and
// (beside them) a battle's unit condition text and a guild member's camp position.
// The first byte picks the reader. A slot list that reads writes back to a text of the same ids;
// the same text as a troop preset's heroes normalises and cleans up item by item.
#include <algorithm>
#include <string>

#include "content/dungeon/labyrinth/MazeConditionText.h"
#include "core/Utils_Text.h"
#include "engine/base/color.h"
#include "engine/base/strings.h"
#include "fuzz/FuzzTarget.h"
#include "model/content/guild/GuildCampPos.h"
#include "net/protocol/RequestIdTexts.h"
#include "net/protocol/TroopRecords.h"

ZK_FUZZ_TARGET(text_fields) {
  const auto [selector, text] = fuzz::Pick(data, size);
  switch (selector % 5) {
    case 0:
      (void)engine::parse_html_color(text);
      break;
    case 1:
      (void)Utils::GetHtmlColor(text);
      break;
    case 2: {
      // (A list of one empty slot writes as the empty text, which holds no slot.)
      const auto ids = ServerProtocol::SplitSlotIds(text);
      const std::string again = ServerProtocol::JoinSlotIds(ids);
      if (!again.empty()) ZK_FUZZ_CHECK(ServerProtocol::SplitSlotIds(again) == ids);
      // As a preset: one normalised item per item, each "0" or an owned id; the clean-up of a
      // hero keeps the item count and leaves no item naming it.
      const size_t items = static_cast<size_t>(std::count(text.begin(), text.end(), ';')) + 1;
      const std::string normal =
          ServerProtocol::NormalizedTroopHeroIds(text, [](int32_t id) { return id % 2 == 0; });
      ZK_FUZZ_CHECK(static_cast<size_t>(std::count(normal.begin(), normal.end(), ';')) + 1 ==
                    items);
      const int32_t hero = ids.empty() ? 0 : ids.front();
      if (const auto cleaned = ServerProtocol::TroopHeroIdsWithout(text, hero)) {
        ZK_FUZZ_CHECK(static_cast<size_t>(std::count(cleaned->begin(), cleaned->end(), ';')) + 1 ==
                      items);
        if (hero != 0) {
          for (const std::string& item : engine::split(*cleaned, ';'))
            ZK_FUZZ_CHECK(item != std::to_string(hero));
        }
        (void)ServerProtocol::TroopHeroIdsHoldAny(*cleaned);
      }
      break;
    }
    case 3:
      (void)Utils::SplitJsonParams(text);
      break;
    default: {
      (void)Utils::ParseProfileIDs(text, static_cast<char>(selector >> 3));
      // One part per ";"-separated piece; a part past the end reads none.
      const auto parts = MazeConditionText::ReadParts(text);
      ZK_FUZZ_CHECK(parts.size() ==
                    static_cast<size_t>(std::count(text.begin(), text.end(), ';')) + 1);
      ZK_FUZZ_CHECK(!MazeConditionText::Part(parts, parts.size()));
      // A guild camp position that reads writes back to a text of the same cell.
      if (const auto cell = GuildCampPos::Parse(text))
        ZK_FUZZ_CHECK(GuildCampPos::Parse(GuildCampPos::Format(*cell)) == cell);
      break;
    }
  }
  return 0;
}
