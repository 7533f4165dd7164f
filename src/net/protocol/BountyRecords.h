#pragma once
// The records of the bounty calls: the bounty board with its quests, dispatching heroes on
// quests, the heroes the player offers to friends as supporters, taking the rewards of finished
// quests and drawing new quests. The two texts of a dispatch are built by
// BuildBountyDispatchIds and BuildBountyDispatchHeroIds from the same quest list, so that the
// hero groups follow the order of the ids; ReadBountyDispatchHero reads one entry of a quest's
// `dispatchids` back.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- The board ----------------------------------------------------------------------------------

// Bounty/Enter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqBountyEnter(F, W)
struct ReqBountyEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBountyEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqBountyEnter)
  ReqBountyEnter() = default;
  explicit ReqBountyEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Bounty/Enter: the bounty level, the counts of solo and team bounties done, the quests on the
// board and the heroes friends lend for team quests.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBountyEnter(F, W)                    \
  F(int32_t, level, 0) F(int32_t, solocount, 0) F(int32_t, teamcount, 0) \
  F(SharedList<Shared<ZKShare::Define::SBountyQuest>>, quests, nullptr)  \
  F(SharedList<Shared<ZKShare::Define::SBountyHeroExtend>>, supporters, nullptr)
// clang-format on
struct ResBountyEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBountyEnter, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResBountyEnter)
};

// ---- Dispatching --------------------------------------------------------------------------------

// Bounty/Dispatch: the ids of the dispatched quests and the heroes of each (see the builders
// below).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqBountyDispatch(F, W) \
  F(std::string, ids, "") F(std::string, heroids, "")
// clang-format on
struct ReqBountyDispatch : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBountyDispatch, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqBountyDispatch)
  ReqBountyDispatch() = default;
  ReqBountyDispatch(engine::Secret _token, std::string _ids, std::string _heroids)
      : IRequestCommon{std::move(_token)}, ids(std::move(_ids)), heroids(std::move(_heroids)) {}
};

// Bounty/Dispatch: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ResBountyDispatch(F, W)
struct ResBountyDispatch : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBountyDispatch, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResBountyDispatch)
};

// One hero sent on a quest: the hero and, for a hero lent by another player, its owner (0 for
// one of the player's own heroes).
struct BountyDispatchHero {
  int32_t heroid = 0;
  int64_t playerid = 0;
};

// One quest of a dispatch and its heroes in the order they were picked.
struct BountyDispatch {
  int32_t id = 0;
  std::vector<BountyDispatchHero> heroes;
};

// The `ids` text of a dispatch: each quest's id followed by ";". Quests 11 and 12 give "11;12;",
// no quest "".
std::string BuildBountyDispatchIds(std::span<const BountyDispatch> quests);

// The `heroids` text of a dispatch: per quest its heroes joined by ";", a lent hero written as its
// owner's id, "." and the hero id; the quests' groups joined by ",". Quest 11 with own heroes 3
// and 4 and quest 12 with hero 9 lent by player 77 give "3;4,77.9", no quest "".
std::string BuildBountyDispatchHeroIds(std::span<const BountyDispatch> quests);

// One entry of a quest's `dispatchids`: "9" is the player's own hero 9 (playerid 0), "77.9" hero
// 9 of player 77. None when the entry has more than two "."-parts or a part that is not a number
// in range (a "," left in it included).
std::optional<BountyDispatchHero> ReadBountyDispatchHero(std::string_view text);
// The hero groups of a dispatch's `heroids` text, one per quest in order: split at ",", each group
// at ";", every entry read as ReadBountyDispatchHero does; an entry that does not read is left out.
std::vector<std::vector<BountyDispatchHero>> ReadBountyDispatchGroups(std::string_view heroids);

// ---- Supporters ---------------------------------------------------------------------------------

// Bounty/Supporter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqBountySupporter(F, W)
struct ReqBountySupporter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBountySupporter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqBountySupporter)
  ReqBountySupporter() = default;
  explicit ReqBountySupporter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Bounty/Supporter: the heroes the player offers as supporters.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBountySupporter(F, W) \
  F(SharedList<Shared<ZKShare::Define::SBountyHero>>, supporters, nullptr)
// clang-format on
struct ResBountySupporter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBountySupporter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResBountySupporter)
};

// Bounty/SetSupporter: the hero to offer.
#define ZK_FIELDS_ServerProtocol_ReqBountySetSupporter(F, W) F(int32_t, heroid, 0)
struct ReqBountySetSupporter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBountySetSupporter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqBountySetSupporter)
  ReqBountySetSupporter() = default;
  ReqBountySetSupporter(engine::Secret _token, int32_t _heroid)
      : IRequestCommon{std::move(_token)}, heroid(_heroid) {}
};

// Bounty/SetSupporter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ResBountySetSupporter(F, W)
struct ResBountySetSupporter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBountySetSupporter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResBountySetSupporter)
};

// Bounty/ReleaseSupporter: the hero to withdraw.
#define ZK_FIELDS_ServerProtocol_ReqBountyReleaseSupporter(F, W) F(int32_t, heroid, 0)
struct ReqBountyReleaseSupporter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBountyReleaseSupporter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqBountyReleaseSupporter)
  ReqBountyReleaseSupporter() = default;
  ReqBountyReleaseSupporter(engine::Secret _token, int32_t _heroid)
      : IRequestCommon{std::move(_token)}, heroid(_heroid) {}
};

// Bounty/ReleaseSupporter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ResBountyReleaseSupporter(F, W)
struct ResBountyReleaseSupporter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBountyReleaseSupporter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResBountyReleaseSupporter)
};

// ---- Rewards ------------------------------------------------------------------------------------

// Bounty/Receive: the quest whose reward is taken.
#define ZK_FIELDS_ServerProtocol_ReqBountyReceive(F, W) F(int32_t, id, 0)
struct ReqBountyReceive : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBountyReceive, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqBountyReceive)
  ReqBountyReceive() = default;
  ReqBountyReceive(engine::Secret _token, int32_t _id)
      : IRequestCommon{std::move(_token)}, id(_id) {}
};

// Bounty/Receive: whether the bounty level rose, the level and counts after the reward, and what
// it granted.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBountyReceive(F, W)                 \
  F(bool, levelup, false) F(int32_t, level, 0) F(int32_t, solocount, 0) \
  F(int32_t, teamcount, 0) F(Shared<ZKShare::Define::SProperty>, gain, nullptr)
// clang-format on
struct ResBountyReceive : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResBountyReceive, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResBountyReceive)
};

// Bounty/ReceiveAll: the kind of quests whose rewards are all taken.
#define ZK_FIELDS_ServerProtocol_ReqBountyReceiveAll(F, W) F(int32_t, type, 0)
struct ReqBountyReceiveAll : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBountyReceiveAll, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqBountyReceiveAll)
  ReqBountyReceiveAll() = default;
  ReqBountyReceiveAll(engine::Secret _token, int32_t _type)
      : IRequestCommon{std::move(_token)}, type(_type) {}
};

// Bounty/ReceiveAll: as Bounty/Receive, and the quests whose rewards were taken.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBountyReceiveAll(F, W)                      \
  F(bool, levelup, false) F(int32_t, level, 0) F(int32_t, solocount, 0)         \
  F(int32_t, teamcount, 0) F(Shared<ZKShare::Define::SProperty>, gain, nullptr) \
  F(SharedList<int32_t>, recvedids, nullptr)
// clang-format on
struct ResBountyReceiveAll : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResBountyReceiveAll, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResBountyReceiveAll)
};

// ---- New quests --------------------------------------------------------------------------------

// Bounty/Reset: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqBountyReset(F, W)
struct ReqBountyReset : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBountyReset, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqBountyReset)
  ReqBountyReset() = default;
  explicit ReqBountyReset(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Bounty/Reset: the currencies after the draw and the new quests.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBountyReset(F, W)      \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SBountyQuest>>, quests, nullptr)
// clang-format on
struct ResBountyReset : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBountyReset, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResBountyReset)
};

}  // namespace ServerProtocol
