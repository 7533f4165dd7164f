// The dispatched heroes of bounty quests as the server and the client write them: any `heroids`
// text reads as one group per quest without passing its end, and the groups written back read as
// the same groups; every entry of them reads alone as itself.
#include <span>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "net/protocol/BountyRecords.h"

namespace SP = ServerProtocol;

ZK_FUZZ_TARGET(bounty_dispatch) {
  const std::string text(fuzz::Text(data, size));
  const auto groups = SP::ReadBountyDispatchGroups(text);
  ZK_FUZZ_CHECK(!groups.empty());
  std::vector<SP::BountyDispatch> quests;
  for (const auto& heroes : groups) quests.push_back({0, heroes});
  const std::string written = SP::BuildBountyDispatchHeroIds(quests);
  const auto again = SP::ReadBountyDispatchGroups(written);
  ZK_FUZZ_CHECK(again.size() == groups.size());
  for (size_t q = 0; q < groups.size(); ++q) {
    ZK_FUZZ_CHECK(again[q].size() == groups[q].size());
    for (size_t h = 0; h < groups[q].size(); ++h) {
      ZK_FUZZ_CHECK(again[q][h].heroid == groups[q][h].heroid &&
                    again[q][h].playerid == groups[q][h].playerid);
      std::vector<SP::BountyDispatch> one{{0, {groups[q][h]}}};
      const auto alone = SP::ReadBountyDispatchHero(SP::BuildBountyDispatchHeroIds(one));
      ZK_FUZZ_CHECK(alone && alone->heroid == groups[q][h].heroid &&
                    alone->playerid == groups[q][h].playerid);
    }
  }
  return 0;
}
