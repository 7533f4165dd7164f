// The dungeon's texts from the server and the tables. Selector % 5: 0 a point "x_y", which
// written back reads as the same point; 1 a coin reward "x_y_n", whose point and index written
// back read the same, the index at least 0; 2 a forced way, handed out in runs of at most 10
// equal letters until nothing is left, each run as long as the way's leading run; 3 a trigger
// judged against the percents of the selector's high bits, read as a dungeon's unlock needs, and
// the same text read as an open condition (a known key, one parameter or two with the buff); 4 the
// battle's HP and MP text, read part by part past its end; 5 a map row's parameters, which mirror
// by -1 or +1 or not at all, and a tile row's value, whose pieces join back to it and whose number
// and range read the same when written back, and a tile row's object position, whose y is 0 or
// the blank text's 0.05 without a second token.
#include <algorithm>
#include <string>

#include "content/dungeon/labyrinth/MazeConditionText.h"
#include "fuzz/FuzzTarget.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "model/content/dungeon/DungeonStageTexts.h"
#include "model/content/dungeon/DungeonTileTexts.h"
#include "model/content/events/TriggerData.h"

ZK_FUZZ_TARGET(dungeon_texts) {
  const fuzz::Picked picked = fuzz::Pick(data, size);
  const std::string text(picked.rest);
  switch (picked.selector % 6) {
    case 0:
      if (const auto point = DefineDungeon::ReadPoint(text))
        ZK_FUZZ_CHECK(DefineDungeon::ReadPoint(DefineDungeon::PointToText(*point)) == point);
      break;
    case 1:
      if (const auto coin = DefineDungeon::ReadCoinReward(text)) {
        ZK_FUZZ_CHECK(coin->index >= 0);
        const auto again = DefineDungeon::ReadCoinReward(DefineDungeon::PointToText(coin->point) +
                                                         "_" + std::to_string(coin->index + 1));
        ZK_FUZZ_CHECK(again && again->point == coin->point && again->index == coin->index);
      }
      break;
    case 2: {
      DefineDungeon::DungeonForceMoveData force;
      force.SetForceWay(text);
      while (!force.forceWay.empty()) {
        const size_t before = force.forceWay.size();
        ZK_FUZZ_CHECK(force.moveValue > 0);
        ZK_FUZZ_CHECK(force.forceWay.find_first_not_of(force.forceWay[0]) ==
                      (static_cast<size_t>(force.moveValue) == before ? std::string::npos
                                                                      : size_t(force.moveValue)));
        const size_t taken = std::min<size_t>(force.moveValue, 10);
        force.RemoveFirstWay();
        ZK_FUZZ_CHECK(force.forceWay.size() == before - taken);
      }
      ZK_FUZZ_CHECK(force.moveValue == 0);
      break;
    }
    case 3: {
      const float progress = static_cast<float>((picked.selector >> 3) % 4) * 40.0f;
      const float reward = static_cast<float>((picked.selector >> 5) % 4) * 40.0f;
      DefineEvent::DungeonPercents() = {[progress](int32_t) { return progress; },
                                        [reward](int32_t) { return reward; }};
      const DefineEvent::TriggerData trigger(text, {});
      (void)DefineEvent::IsClearTriggerByClient(trigger);
      const DefineDungeon::DungeonUnlockNeeds needs = DefineDungeon::ReadUnlockNeeds(text, text);
      ZK_FUZZ_CHECK(!text.empty() || needs.stage == "1-1");
      ZK_FUZZ_CHECK(!needs.percentFault || needs.percent == 0);
      DefineEvent::DungeonPercents() = {};
      if (const auto condition = DefineDungeon::ReadOpenCondition(text)) {
        ZK_FUZZ_CHECK(condition->key.rfind("ui_localize_dungeon_reward_condition_", 0) == 0);
        ZK_FUZZ_CHECK(condition->params.size() == (condition->addsBuff ? 2u : 1u));
      }
      break;
    }
    case 5: {
      const auto mirror = DungeonTileTexts::ReadMirror(text);
      ZK_FUZZ_CHECK(!mirror || *mirror == 1.0f || *mirror == -1.0f);
      for (char separator : {'~', ',', '_'}) {
        const auto pieces = DungeonTileTexts::SplitValues(text, separator);
        ZK_FUZZ_CHECK(pieces.size() ==
                      static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);
        std::string joined;
        for (size_t i = 0; i < pieces.size(); ++i)
          joined += (i > 0 ? std::string(1, separator) : "") + pieces[i];
        ZK_FUZZ_CHECK(joined == text);
      }
      const int32_t value = DungeonTileTexts::ReadValue(text);
      ZK_FUZZ_CHECK(DungeonTileTexts::ReadValue(std::to_string(value)) == value);
      const DungeonTileTexts::ValueRange range = DungeonTileTexts::ReadRange(text);
      ZK_FUZZ_CHECK(DungeonTileTexts::ReadRange(std::to_string(range.min) + "~" +
                                                std::to_string(range.max)) == range);
      const DungeonTileTexts::ObjectPosition at = DungeonTileTexts::ReadObjectPosition(text);
      ZK_FUZZ_CHECK(text.find(',') != std::string::npos || at.y == 0.0f || at.y == 0.05f);
      break;
    }
    default: {
      const auto parts = MazeConditionText::ReadParts(text);
      for (size_t k = 0; k < parts.size() + 3; ++k)
        ZK_FUZZ_CHECK(MazeConditionText::Part(parts, k).has_value() ==
                      (k < parts.size() && parts[k].has_value()));
      break;
    }
  }
  return 0;
}
