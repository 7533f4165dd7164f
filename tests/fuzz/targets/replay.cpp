// Replay texts arrive with other players' battles: any text gives no list or a list of the
// numbers it holds, and a list written back as its text reads again as the same list.
#include <optional>
#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(replay) {
  const std::string text(fuzz::Text(data, size));
  const auto list = InGameController::ConvertReplayDataToList(text);
  if (list && !list->empty()) {
    std::string joined;
    for (size_t i = 0; i < list->size(); ++i) {
      if (i) joined += ';';
      joined += std::to_string((*list)[i]);
    }
    const auto again = InGameController::ConvertReplayDataToList(joined);
    ZK_FUZZ_CHECK(again && *again == *list);
  }
  return 0;
}
