#pragma once
// The records of the dungeon calls: entering the dungeon screen, starting, continuing and
// cancelling an exploration of a dungeon's tile grid, walking a route and the event of the tile
// reached, coin rewards, the jail, battles, healing, revival, companions, walls, mission progress
// and assigning a hero.
//
// Every request carries the login token. `heroids` of ReqDungeonBegin is the line-up text of the
// battle-begin requests (DataStorage::DATA_BATTLE::GetTroopToString builds it). Dungeon/Move and
// Dungeon/Finish answer with one of several records, named by a response header: the call's reply
// record or one of the alternatives derived from it, told apart by `kind`.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/ordered_map.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Routes -------------------------------------------------------------------------------------

// One step of a route on the dungeon's tile grid, valued by the letter that stands for it in a
// route text.
enum class DungeonStep : char { Left = 'L', Right = 'R', Up = 'U', Down = 'D' };

// The route text of ReqDungeonMove.way: one letter per step, so two steps right and one up give
// "RRU". No step gives the empty text, which leaves `way` out of the query.
std::string MakeDungeonWay(std::span<const DungeonStep> steps);

// The steps of a route text (ResDungeonMove.forceway); none when some letter is not L, R, U or
// D. The empty text is the empty route.
std::optional<std::vector<DungeonStep>> ReadDungeonWay(std::string_view way);

// ---- Requests -----------------------------------------------------------------------------------

// Dungeon/Enter: the dungeons with their state and the one being explored.
#define ZK_FIELDS_ServerProtocol_ReqDungeonEnter(F, W)
struct ReqDungeonEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqDungeonEnter)
  ReqDungeonEnter() = default;
  explicit ReqDungeonEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Dungeon/ExploreStart: starts a new exploration of the dungeon `id`.
#define ZK_FIELDS_ServerProtocol_ReqDungeonExploreStart(F, W) F(int32_t, id, 0)
struct ReqDungeonExploreStart : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonExploreStart, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqDungeonExploreStart)
  ReqDungeonExploreStart() = default;
  ReqDungeonExploreStart(engine::Secret _token, int32_t _id)
      : IRequestCommon{std::move(_token)}, id(_id) {}
};

// Dungeon/ExploreContinue: the running exploration.
#define ZK_FIELDS_ServerProtocol_ReqDungeonExploreContinue(F, W)
struct ReqDungeonExploreContinue : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonExploreContinue, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqDungeonExploreContinue)
  ReqDungeonExploreContinue() = default;
  explicit ReqDungeonExploreContinue(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Dungeon/ExploreCancel: gives the running exploration up.
#define ZK_FIELDS_ServerProtocol_ReqDungeonExploreCancel(F, W)
struct ReqDungeonExploreCancel : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonExploreCancel, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqDungeonExploreCancel)
  ReqDungeonExploreCancel() = default;
  explicit ReqDungeonExploreCancel(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Dungeon/Move: the route walked (MakeDungeonWay); empty for a wall, an assignment or a press on
// the party's own tile.
#define ZK_FIELDS_ServerProtocol_ReqDungeonMove(F, W) F(std::string, way, "")
struct ReqDungeonMove : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonMove, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqDungeonMove)
  ReqDungeonMove() = default;
  ReqDungeonMove(engine::Secret _token, std::string _way)
      : IRequestCommon{std::move(_token)}, way(std::move(_way)) {}
};

// Dungeon/CoinReward: takes the reward of the dungeon coins collected.
#define ZK_FIELDS_ServerProtocol_ReqDungeonCoinReward(F, W)
struct ReqDungeonCoinReward : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonCoinReward, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqDungeonCoinReward)
  ReqDungeonCoinReward() = default;
  explicit ReqDungeonCoinReward(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Dungeon/Jail: frees a jailed hero.
#define ZK_FIELDS_ServerProtocol_ReqDungeonJail(F, W)
struct ReqDungeonJail : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonJail, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqDungeonJail)
  ReqDungeonJail() = default;
  explicit ReqDungeonJail(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Dungeon/Begin: starts the battle of the party's tile with the line-up text `heroids`.
#define ZK_FIELDS_ServerProtocol_ReqDungeonBegin(F, W) F(std::string, heroids, "")
struct ReqDungeonBegin : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonBegin, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqDungeonBegin)
  ReqDungeonBegin() = default;
  ReqDungeonBegin(engine::Secret _token, std::string _heroids)
      : IRequestCommon{std::move(_token)}, heroids(std::move(_heroids)) {}
};

// Dungeon/Finish: the end of a dungeon battle: the side's combat power, whether it was won, the
// replay record and the units' remaining HP and MP.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqDungeonFinish(F, W) \
  F(int64_t, lcp, 0) F(bool, win, false) F(std::string, playdata, "") F(std::string, hpmps, "")
// clang-format on
struct ReqDungeonFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonFinish, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqDungeonFinish)
  ReqDungeonFinish() = default;
  ReqDungeonFinish(engine::Secret _token, int64_t _lcp, bool _win, std::string _playdata,
                   std::string _hpmps)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        win(_win),
        playdata(std::move(_playdata)),
        hpmps(std::move(_hpmps)) {}
};

// Dungeon/Heal: heals the party.
#define ZK_FIELDS_ServerProtocol_ReqDungeonHeal(F, W)
struct ReqDungeonHeal : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonHeal, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqDungeonHeal)
  ReqDungeonHeal() = default;
  explicit ReqDungeonHeal(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Dungeon/Revival: revives a fallen hero of the party.
#define ZK_FIELDS_ServerProtocol_ReqDungeonRevival(F, W)
struct ReqDungeonRevival : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonRevival, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqDungeonRevival)
  ReqDungeonRevival() = default;
  explicit ReqDungeonRevival(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Dungeon/Mate: takes the companion `tableid` among those offered.
#define ZK_FIELDS_ServerProtocol_ReqDungeonMate(F, W) F(int32_t, tableid, 0)
struct ReqDungeonMate : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonMate, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqDungeonMate)
  ReqDungeonMate() = default;
  ReqDungeonMate(engine::Secret _token, int32_t _tableid)
      : IRequestCommon{std::move(_token)}, tableid(_tableid) {}
};

// Dungeon/Wall: the wall of the party's tile.
#define ZK_FIELDS_ServerProtocol_ReqDungeonWall(F, W)
struct ReqDungeonWall : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonWall, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqDungeonWall)
  ReqDungeonWall() = default;
  explicit ReqDungeonWall(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Dungeon/Progress: the dungeon's mission progress.
#define ZK_FIELDS_ServerProtocol_ReqDungeonProgress(F, W)
struct ReqDungeonProgress : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonProgress, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqDungeonProgress)
  ReqDungeonProgress() = default;
  explicit ReqDungeonProgress(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Dungeon/Assign: assigns a hero.
#define ZK_FIELDS_ServerProtocol_ReqDungeonAssign(F, W) F(int32_t, heroid, 0)
struct ReqDungeonAssign : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqDungeonAssign, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqDungeonAssign)
  ReqDungeonAssign() = default;
  ReqDungeonAssign(engine::Secret _token, int32_t _heroid)
      : IRequestCommon{std::move(_token)}, heroid(_heroid) {}
};

// ---- Replies ------------------------------------------------------------------------------------

// Dungeon/Enter: the dungeon being explored, its progress, and every dungeon with its state.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonEnter(F, W)        \
  F(int32_t, playingid, 0) F(float, progress, 0.0f)           \
  F(SharedList<Shared<ZKShare::Define::SDungeon>>, unlocks, nullptr)
// clang-format on
struct ResDungeonEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonEnter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResDungeonEnter)
};

// Dungeon/ExploreStart: the random tile ids of the new map, by key.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonExploreStart(F, W) \
  F(Shared<TileIdMap>, randomtileids, nullptr)
// clang-format on
struct ResDungeonExploreStart : IResponseCommonV2 {
  using TileIdMap = engine::OrderedMap<std::string, int32_t>;
  ENGINE_FIELDS_DERIVED(ResDungeonExploreStart, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResDungeonExploreStart)
};

// Dungeon/ExploreContinue: the running exploration.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonExploreContinue(F, W) \
  F(Shared<ZKShare::Define::SDungeonPlay>, play, nullptr)
// clang-format on
struct ResDungeonExploreContinue : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonExploreContinue, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResDungeonExploreContinue)
};

// Dungeon/ExploreCancel: nothing beyond the result.
#define ZK_FIELDS_ServerProtocol_ResDungeonExploreCancel(F, W)
struct ResDungeonExploreCancel : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonExploreCancel, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResDungeonExploreCancel)
};

// Which record a Dungeon/Move reply is: the plain move or the event of the tile reached.
// clang-format off
#define ZK_ENUM_ServerProtocol_ResDungeonMoveKind(X)                                           \
  X(ResDungeonMove, 0) X(ResDungeonMove_Escape, 1) X(ResDungeonMove_Jail, 2)                   \
  X(ResDungeonMove_Etc, 3) X(ResDungeonMove_Battle, 4) X(ResDungeonMove_Buff, 5)               \
  X(ResDungeonMove_Debuff, 6) X(ResDungeonMove_RandomReward, 7)                                \
  X(ResDungeonMove_ConditionReward, 8) X(ResDungeonMove_Trap, 9) X(ResDungeonMove_Mate, 10)    \
  X(ResDungeonMove_BuffReset, 11) X(ResDungeonMove_Bomb, 12) X(ResDungeonMove_BombClear, 13)
// clang-format on
ENGINE_ENUM(ResDungeonMoveKind, int32_t, ZK_ENUM_ServerProtocol_ResDungeonMoveKind)

// Dungeon/Move: the party's tile after the move, the exploration's progress, a route the party
// is made to walk (ReadDungeonWay) and the heroes' conditions. The kind tag is not on the wire.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonMove(F, W)                                  \
  F(int32_t, posx, 0) F(int32_t, posy, 0) F(float, progress, 0.0f)                     \
  F(std::string, forceway, "")                                                         \
  F(SharedList<Shared<ZKShare::Define::SCondition>>, conditions, nullptr)
// clang-format on
struct ResDungeonMove : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonMove, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResDungeonMove)
  ResDungeonMoveKind kind = ResDungeonMoveKind::ResDungeonMove;
};

// An escape tile: the hammers left.
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_Escape(F, W) F(int32_t, hammer, 0)
struct ResDungeonMove_Escape : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_Escape, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_Escape)
  ResDungeonMove_Escape() { kind = ResDungeonMoveKind::ResDungeonMove_Escape; }
};

// A jail tile: the jailed hero.
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_Jail(F, W) F(int32_t, heroid, 0)
struct ResDungeonMove_Jail : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_Jail, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_Jail)
  ResDungeonMove_Jail() { kind = ResDungeonMoveKind::ResDungeonMove_Jail; }
};

// Any other tile.
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_Etc(F, W)
struct ResDungeonMove_Etc : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_Etc, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_Etc)
  ResDungeonMove_Etc() { kind = ResDungeonMoveKind::ResDungeonMove_Etc; }
};

// A battle tile: the enemies met (fought with Dungeon/Begin) and the battle's reward.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_Battle(F, W)                  \
  F(SharedList<Shared<ZKShare::Define::SConditionHero>>, enemies, nullptr)    \
  F(Shared<ZKShare::Define::SProperty>, battlereward, nullptr)
// clang-format on
struct ResDungeonMove_Battle : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_Battle, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_Battle)
  ResDungeonMove_Battle() { kind = ResDungeonMoveKind::ResDungeonMove_Battle; }
};

// A buff tile: the attack and defence added, and the dungeon's bonus.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_Buff(F, W) \
  F(int32_t, addatk, 0) F(int32_t, adddef, 0)            \
  F(Shared<ZKShare::Define::SDungeonBuff>, buff, nullptr)
// clang-format on
struct ResDungeonMove_Buff : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_Buff, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_Buff)
  ResDungeonMove_Buff() { kind = ResDungeonMoveKind::ResDungeonMove_Buff; }
};

// A debuff tile: the attack and defence taken away, and the dungeon's bonus.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_Debuff(F, W) \
  F(int32_t, subatk, 0) F(int32_t, subdef, 0)              \
  F(Shared<ZKShare::Define::SDungeonBuff>, buff, nullptr)
// clang-format on
struct ResDungeonMove_Debuff : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_Debuff, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_Debuff)
  ResDungeonMove_Debuff() { kind = ResDungeonMoveKind::ResDungeonMove_Debuff; }
};

// A random-reward tile: the currencies after it, the gold and hero experience made, and the
// reward.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_RandomReward(F, W)                          \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) F(int32_t, makegold, 0)          \
  F(int32_t, makehexp, 0) F(Shared<ZKShare::Define::SProperty>, reward, nullptr)
// clang-format on
struct ResDungeonMove_RandomReward : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_RandomReward, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_RandomReward)
  ResDungeonMove_RandomReward() { kind = ResDungeonMoveKind::ResDungeonMove_RandomReward; }
};

// A condition-reward tile: the currencies after it, whether the goal was reached, the reward, and
// the score reached of the goal's score.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_ConditionReward(F, W)                       \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) F(bool, achieve, false)          \
  F(Shared<ZKShare::Define::SProperty>, reward, nullptr) F(int32_t, score, 0)               \
  F(int32_t, goalscore, 0)
// clang-format on
struct ResDungeonMove_ConditionReward : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_ConditionReward, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_ConditionReward)
  ResDungeonMove_ConditionReward() { kind = ResDungeonMoveKind::ResDungeonMove_ConditionReward; }
};

// A trap tile.
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_Trap(F, W)
struct ResDungeonMove_Trap : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_Trap, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_Trap)
  ResDungeonMove_Trap() { kind = ResDungeonMoveKind::ResDungeonMove_Trap; }
};

// A companion tile: the companions offered, one to be taken with Dungeon/Mate.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_Mate(F, W) \
  F(SharedList<Shared<ZKShare::Define::SMateCandidate>>, candidates, nullptr)
// clang-format on
struct ResDungeonMove_Mate : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_Mate, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_Mate)
  ResDungeonMove_Mate() { kind = ResDungeonMoveKind::ResDungeonMove_Mate; }
};

// A tile that resets the party's bonus.
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_BuffReset(F, W)
struct ResDungeonMove_BuffReset : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_BuffReset, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_BuffReset)
  ResDungeonMove_BuffReset() { kind = ResDungeonMoveKind::ResDungeonMove_BuffReset; }
};

// A bomb tile: the bombs held.
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_Bomb(F, W) F(int32_t, bombcount, 0)
struct ResDungeonMove_Bomb : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_Bomb, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_Bomb)
  ResDungeonMove_Bomb() { kind = ResDungeonMoveKind::ResDungeonMove_Bomb; }
};

// A bomb-clear tile: the tiles cleared.
#define ZK_FIELDS_ServerProtocol_ResDungeonMove_BombClear(F, W) F(std::string, cleartile, "")
struct ResDungeonMove_BombClear : ResDungeonMove {
  ENGINE_FIELDS_DERIVED(ResDungeonMove_BombClear, ResDungeonMove,
                        ZK_FIELDS_ServerProtocol_ResDungeonMove_BombClear)
  ResDungeonMove_BombClear() { kind = ResDungeonMoveKind::ResDungeonMove_BombClear; }
};

// Dungeon/CoinReward: the reward step reached and its reward.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonCoinReward(F, W) \
  F(int32_t, index, 0) F(Shared<ZKShare::Define::SProperty>, gain, nullptr)
// clang-format on
struct ResDungeonCoinReward : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResDungeonCoinReward, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResDungeonCoinReward)
};

// Dungeon/Jail: the hammers left and the hero freed.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonJail(F, W) \
  F(int32_t, hammer, 0) F(int32_t, escapeheroid, 0)
// clang-format on
struct ResDungeonJail : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonJail, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResDungeonJail)
};

// Dungeon/Begin: the battle's random seed, the party and the enemies with their HP and MP.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonBegin(F, W)                          \
  F(int32_t, randomseed, 0)                                                     \
  F(SharedList<Shared<ZKShare::Define::SConditionHero>>, myheroes, nullptr)     \
  F(SharedList<Shared<ZKShare::Define::SConditionHero>>, vsheroes, nullptr)
// clang-format on
struct ResDungeonBegin : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResDungeonBegin, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResDungeonBegin)
};

// Which record a Dungeon/Finish reply is.
// clang-format off
#define ZK_ENUM_ServerProtocol_ResDungeonFinishKind(X) \
  X(ResDungeonFinish, 0) X(ResDungeonFinish_Defeat, 1) X(ResDungeonFinish_Victory, 2)
// clang-format on
ENGINE_ENUM(ResDungeonFinishKind, int32_t, ZK_ENUM_ServerProtocol_ResDungeonFinishKind)

// Dungeon/Finish: the currencies and item stacks after the battle. The kind tag is not on the
// wire.
#define ZK_FIELDS_ServerProtocol_ResDungeonFinish(F, W)
struct ResDungeonFinish : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResDungeonFinish, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResDungeonFinish)
  ResDungeonFinishKind kind = ResDungeonFinishKind::ResDungeonFinish;
};

// A lost battle: the party's tile after the defeat.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonFinish_Defeat(F, W) \
  F(int32_t, posx, 0) F(int32_t, posy, 0)
// clang-format on
struct ResDungeonFinish_Defeat : ResDungeonFinish {
  ENGINE_FIELDS_DERIVED(ResDungeonFinish_Defeat, ResDungeonFinish,
                        ZK_FIELDS_ServerProtocol_ResDungeonFinish_Defeat)
  ResDungeonFinish_Defeat() { kind = ResDungeonFinishKind::ResDungeonFinish_Defeat; }
};

// A won battle: its reward.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonFinish_Victory(F, W) \
  F(Shared<ZKShare::Define::SProperty>, battlereward, nullptr)
// clang-format on
struct ResDungeonFinish_Victory : ResDungeonFinish {
  ENGINE_FIELDS_DERIVED(ResDungeonFinish_Victory, ResDungeonFinish,
                        ZK_FIELDS_ServerProtocol_ResDungeonFinish_Victory)
  ResDungeonFinish_Victory() { kind = ResDungeonFinishKind::ResDungeonFinish_Victory; }
};

// Dungeon/Heal: the heroes' conditions after healing.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonHeal(F, W) \
  F(SharedList<Shared<ZKShare::Define::SCondition>>, conditions, nullptr)
// clang-format on
struct ResDungeonHeal : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonHeal, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResDungeonHeal)
};

// Dungeon/Revival: the revived hero's condition.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonRevival(F, W) \
  F(Shared<ZKShare::Define::SCondition>, revivalhero, nullptr)
// clang-format on
struct ResDungeonRevival : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonRevival, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResDungeonRevival)
};

// Dungeon/Mate: the companion taken.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonMate(F, W) \
  F(Shared<ZKShare::Define::SMate>, mate, nullptr)
// clang-format on
struct ResDungeonMate : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonMate, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResDungeonMate)
};

// Dungeon/Wall: the door keys held.
#define ZK_FIELDS_ServerProtocol_ResDungeonWall(F, W) F(int32_t, doorkey, 0)
struct ResDungeonWall : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonWall, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResDungeonWall)
};

// Dungeon/Progress: the dungeon's mission progress.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResDungeonProgress(F, W) \
  F(SharedList<Shared<ZKShare::Define::SDungeonCondition>>, progresses, nullptr)
// clang-format on
struct ResDungeonProgress : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonProgress, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResDungeonProgress)
};

// Dungeon/Assign: nothing beyond the result.
#define ZK_FIELDS_ServerProtocol_ResDungeonAssign(F, W)
struct ResDungeonAssign : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResDungeonAssign, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResDungeonAssign)
};

}  // namespace ServerProtocol
