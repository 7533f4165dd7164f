// The replay text of a recorded battle read into its cast record. The text comes from the
// server's records (other players' battles among them); it is a file of its own, needing only
// the text helpers, so that the fuzz target reads it without the battle library.

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

std::optional<std::vector<int32_t>> InGameController::ConvertReplayDataToList(
    const std::optional<std::string>& _sRecord) {
  if (!_sRecord || _sRecord->empty()) return std::nullopt;
  const std::vector<std::string> parts = engine::split(*_sRecord, ';');
  std::vector<int32_t> record;
  for (const std::string& part : parts) {
    if (part == Battle::Constants::REPLAY_NO_AUTO_NO_SKILL) return std::vector<int32_t>{};
  }
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    std::optional<int32_t> value = engine::parse_int32(part);
    // Replay texts come from the server's records; a damaged one replays on auto rather than
    // stopping the battle.
    if (!value) {
      engine::log::warning("data fault: replay text part \"" + part +
                           "\" is not a decimal integer; the replay runs without its record");
      return std::nullopt;
    }
    record.push_back(*value);
  }
  return record;
}
