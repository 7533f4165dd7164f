// A reply that does not fit its record: the call takes its failure path (here the error filter's
// box), no handler sees a part of the record, and the log line names the record and the path to
// the field
// (nested records, list elements, int-keyed maps, the alternative of a multi-reply call).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "net/calls/CallWalk.h"
#include "net/protocol/DungeonRecords.h"
#include "net/protocol/RaceRecords.h"

namespace calltest {

TEST_F(CallWalk, AnUnfitReplyFailsNamingTheRecordAndTheFieldPath) {
  struct Case {
    const char* what;
    gametest::Area area;
    gametest::Action action;
    const char* header;  // the alternative named, or ""
    const char* body;
    const char* logged;
  };
  const Case cases[] = {
      {"a list element of a nested record", gametest::Area::Dungeon, gametest::Action::Move,
       "ResDungeonMove_Battle",
       R"({"result":0,"enemies":[{"hp":1},{"hp":2,"equips":[{"lv":"high"}]}]})",
       "as ResDungeonMove_Battle (enemies[1].equips[0].lv: "},
      {"an int-keyed map", gametest::Area::Race, gametest::Action::View, "",
       R"({"result":0,"raceinfo":{"Unit":{"1":5,"x":6}}})", "as ResRaceView (raceinfo.Unit.x: "},
      {"an int-keyed map's value", gametest::Area::Race, gametest::Action::View, "",
       R"({"result":0,"raceinfo":{"Time":{"2":"slow"}}})", "as ResRaceView (raceinfo.Time.2: "},
      {"the top level", gametest::Area::Dungeon, gametest::Action::Move, "ResDungeonMove_Trap",
       R"([1,2])", "as ResDungeonMove_Trap ((root): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::LoopbackServer::Headers headers;
    if (*c.header) headers.emplace_back(c.header, "1");
    game_.answer(c.area, c.action, gametest::Reply(200, c.body, headers));
    bool handled = false;
    if (c.area == gametest::Area::Dungeon) {
      SendOnce([&] {
        net().Send_DungeonMove(
            true, {}, [&](Shared<ServerProtocol::ResDungeonMove>) { handled = true; }, nullptr);
      });
      // No failure handler: the error filter's box for an unreadable reply.
      EXPECT_FALSE(Boxes().empty());
    } else {
      SendOnce([&] {
        net().Send_RaceView(true, {}, [&](Shared<ServerProtocol::ResRaceView>) { handled = true; });
      });
      EXPECT_FALSE(Boxes().empty());
    }
    EXPECT_FALSE(handled);
    EXPECT_TRUE(engine::log::recent_contains(c.logged)) << c.logged;
    game_.reset(c.area, c.action);
  }
}

}  // namespace calltest
