// The campaign's progress texts from replies and other players: any text reads as a chapter and
// a stage number, a text of two decimal numbers joined by "-" as those numbers, and a text
// without a first "-" as a stage 0.
#include <string>

#include "content/campaign/StageProgress.h"
#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(campaign_progress) {
  const std::string text(fuzz::Text(data, size));
  const StageProgress progress = StageProgress::Parse(text);
  if (text.find('-') == std::string::npos) ZK_FUZZ_CHECK(progress.stage == 0);
  // The numbers of the first byte and the second, written out, read back unchanged.
  const int32_t chapter = size > 0 ? data[0] : 0;
  const int32_t stage = size > 1 ? data[1] : 0;
  const StageProgress written =
      StageProgress::Parse(std::to_string(chapter) + "-" + std::to_string(stage));
  ZK_FUZZ_CHECK(written == (StageProgress{chapter, stage}));
  return 0;
}
