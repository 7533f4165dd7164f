#pragma once
// The records of the labyrinth calls: entering the dice board, throwing or choosing the die and
// the event of the square reached, battles, companions, items, rolls of the die values and the
// information of the mid-boss and the boss.
//
// Every request carries the login token. `heroids` of ReqMazeBegin is the line-up text of the
// battle-begin requests (DataStorage::DATA_BATTLE::GetTroopToString builds it). Maze/Dice and
// Maze/Finish answer with one of several records, named by a response header: the call's reply
// record or one of the alternatives derived from it, told apart by `kind`.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Requests -----------------------------------------------------------------------------------

// Maze/Enter: the board and everything pending on it.
#define ZK_FIELDS_ServerProtocol_ReqMazeEnter(F, W)
struct ReqMazeEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMazeEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMazeEnter)
  ReqMazeEnter() = default;
  explicit ReqMazeEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Maze/Dice: moves by the die face `decide`, one of the held dice (`iscash` false) or a die of a
// chosen face bought with the premium currency (`iscash` true).
#define ZK_FIELDS_ServerProtocol_ReqMazeDice(F, W) F(int32_t, decide, 0) F(bool, iscash, false)
struct ReqMazeDice : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMazeDice, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMazeDice)
  ReqMazeDice() = default;
  ReqMazeDice(engine::Secret _token, int32_t _decide, bool _iscash)
      : IRequestCommon{std::move(_token)}, decide(_decide), iscash(_iscash) {}
};

// Maze/Begin: starts the pending battle with the line-up text `heroids`.
#define ZK_FIELDS_ServerProtocol_ReqMazeBegin(F, W) F(std::string, heroids, "")
struct ReqMazeBegin : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMazeBegin, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMazeBegin)
  ReqMazeBegin() = default;
  ReqMazeBegin(engine::Secret _token, std::string _heroids)
      : IRequestCommon{std::move(_token)}, heroids(std::move(_heroids)) {}
};

// Maze/Finish: the end of a labyrinth battle: the side's combat power, whether it was won, the
// replay record and the units' remaining HP and MP.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqMazeFinish(F, W) \
  F(int64_t, lcp, 0) F(bool, win, false) F(std::string, playdata, "") F(std::string, hpmps, "")
// clang-format on
struct ReqMazeFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMazeFinish, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMazeFinish)
  ReqMazeFinish() = default;
  ReqMazeFinish(engine::Secret _token, int64_t _lcp, bool _win, std::string _playdata,
                std::string _hpmps)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        win(_win),
        playdata(std::move(_playdata)),
        hpmps(std::move(_hpmps)) {}
};

// Maze/Mate: takes the companion `tableid` among those offered.
#define ZK_FIELDS_ServerProtocol_ReqMazeMate(F, W) F(int32_t, tableid, 0)
struct ReqMazeMate : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMazeMate, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMazeMate)
  ReqMazeMate() = default;
  ReqMazeMate(engine::Secret _token, int32_t _tableid)
      : IRequestCommon{std::move(_token)}, tableid(_tableid) {}
};

// Maze/MateReset: offers other companions.
#define ZK_FIELDS_ServerProtocol_ReqMazeMateReset(F, W)
struct ReqMazeMateReset : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMazeMateReset, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMazeMateReset)
  ReqMazeMateReset() = default;
  explicit ReqMazeMateReset(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Maze/Item: uses the labyrinth's healing item on the party.
#define ZK_FIELDS_ServerProtocol_ReqMazeItem(F, W)
struct ReqMazeItem : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMazeItem, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMazeItem)
  ReqMazeItem() = default;
  explicit ReqMazeItem(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Maze/Roll: rolls the die values anew.
#define ZK_FIELDS_ServerProtocol_ReqMazeRoll(F, W)
struct ReqMazeRoll : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMazeRoll, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMazeRoll)
  ReqMazeRoll() = default;
  explicit ReqMazeRoll(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Maze/Info: the enemies of the mid-boss and of the boss.
#define ZK_FIELDS_ServerProtocol_ReqMazeInfo(F, W)
struct ReqMazeInfo : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMazeInfo, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMazeInfo)
  ReqMazeInfo() = default;
  explicit ReqMazeInfo(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// ---- Replies ------------------------------------------------------------------------------------

// Maze/Enter: whether this is the first entry, the board, the price of choosing the die's value,
// the companions held, the heroes' conditions, the companions offered, the pending battle (its
// enemies, reward and index) and the die values.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeEnter(F, W)                                             \
  F(bool, firstenter, false) F(Shared<ZKShare::Define::SMaze>, maze, nullptr)                   \
  F(Shared<ZKShare::Define::SPay>, decidecost, nullptr)                                         \
  F(SharedList<Shared<ZKShare::Define::SMate>>, mates, nullptr)                                 \
  F(SharedList<Shared<ZKShare::Define::SCondition>>, conditions, nullptr)                       \
  F(SharedList<Shared<ZKShare::Define::SMateCandidate>>, candidates, nullptr)                   \
  F(SharedList<Shared<ZKShare::Define::SConditionHero>>, enemies, nullptr)                      \
  F(Shared<ZKShare::Define::SProperty>, battlereward, nullptr)                                  \
  F(SharedList<int32_t>, dicevalues, nullptr) F(int32_t, battleindex, 0)
// clang-format on
struct ResMazeEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMazeEnter, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMazeEnter)
};

// Which record a Maze/Dice reply is: the plain move or the event of the square reached.
// clang-format off
#define ZK_ENUM_ServerProtocol_ResMazeDiceKind(X)                                            \
  X(ResMazeDice, 0) X(ResMazeDice_Battle, 1) X(ResMazeDice_Mate, 2) X(ResMazeDice_Reward, 3) \
  X(ResMazeDice_Revival, 4) X(ResMazeDice_Heal, 5) X(ResMazeDice_Etc, 6)
// clang-format on
ENGINE_ENUM(ResMazeDiceKind, int32_t, ZK_ENUM_ServerProtocol_ResMazeDiceKind)

// Maze/Dice: the value thrown, the price of the next choice, the new board position and the
// currencies after the throw. The kind tag is not on the wire.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeDice(F, W)                                       \
  F(int32_t, dicevalue, 0) F(Shared<ZKShare::Define::SPay>, decidecost, nullptr)         \
  F(int32_t, pos, 0) F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)
// clang-format on
struct ResMazeDice : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMazeDice, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMazeDice)
  ResMazeDiceKind kind = ResMazeDiceKind::ResMazeDice;
};

// A battle square: the enemies, the battle's reward, the kind of battle and its index.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeDice_Battle(F, W)                                 \
  F(SharedList<Shared<ZKShare::Define::SConditionHero>>, enemies, nullptr)                \
  F(Shared<ZKShare::Define::SProperty>, battlereward, nullptr) F(int32_t, type, 0)        \
  F(int32_t, battleindex, 0)
// clang-format on
struct ResMazeDice_Battle : ResMazeDice {
  ENGINE_FIELDS_DERIVED(ResMazeDice_Battle, ResMazeDice,
                        ZK_FIELDS_ServerProtocol_ResMazeDice_Battle)
  ResMazeDice_Battle() { kind = ResMazeDiceKind::ResMazeDice_Battle; }
};

// A companion square: the companions offered, one to be taken with Maze/Mate.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeDice_Mate(F, W) \
  F(SharedList<Shared<ZKShare::Define::SMateCandidate>>, candidates, nullptr)
// clang-format on
struct ResMazeDice_Mate : ResMazeDice {
  ENGINE_FIELDS_DERIVED(ResMazeDice_Mate, ResMazeDice, ZK_FIELDS_ServerProtocol_ResMazeDice_Mate)
  ResMazeDice_Mate() { kind = ResMazeDiceKind::ResMazeDice_Mate; }
};

// A reward square: the reward and the item stacks it changed.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeDice_Reward(F, W)          \
  F(Shared<ZKShare::Define::SProperty>, reward, nullptr)           \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
// clang-format on
struct ResMazeDice_Reward : ResMazeDice {
  ENGINE_FIELDS_DERIVED(ResMazeDice_Reward, ResMazeDice,
                        ZK_FIELDS_ServerProtocol_ResMazeDice_Reward)
  ResMazeDice_Reward() { kind = ResMazeDiceKind::ResMazeDice_Reward; }
};

// A revival square: the revived hero and the heroes' conditions.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeDice_Revival(F, W) \
  F(int32_t, heroid, 0) F(SharedList<Shared<ZKShare::Define::SCondition>>, conditions, nullptr)
// clang-format on
struct ResMazeDice_Revival : ResMazeDice {
  ENGINE_FIELDS_DERIVED(ResMazeDice_Revival, ResMazeDice,
                        ZK_FIELDS_ServerProtocol_ResMazeDice_Revival)
  ResMazeDice_Revival() { kind = ResMazeDiceKind::ResMazeDice_Revival; }
};

// A healing square: the heroes' conditions.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeDice_Heal(F, W) \
  F(SharedList<Shared<ZKShare::Define::SCondition>>, conditions, nullptr)
// clang-format on
struct ResMazeDice_Heal : ResMazeDice {
  ENGINE_FIELDS_DERIVED(ResMazeDice_Heal, ResMazeDice, ZK_FIELDS_ServerProtocol_ResMazeDice_Heal)
  ResMazeDice_Heal() { kind = ResMazeDiceKind::ResMazeDice_Heal; }
};

// Any other square.
#define ZK_FIELDS_ServerProtocol_ResMazeDice_Etc(F, W)
struct ResMazeDice_Etc : ResMazeDice {
  ENGINE_FIELDS_DERIVED(ResMazeDice_Etc, ResMazeDice, ZK_FIELDS_ServerProtocol_ResMazeDice_Etc)
  ResMazeDice_Etc() { kind = ResMazeDiceKind::ResMazeDice_Etc; }
};

// Maze/Begin: the battle's random seed, the party and the enemies with their HP and MP.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeBegin(F, W)                             \
  F(int32_t, randomseed, 0)                                                     \
  F(SharedList<Shared<ZKShare::Define::SConditionHero>>, myheroes, nullptr)     \
  F(SharedList<Shared<ZKShare::Define::SConditionHero>>, vsheroes, nullptr)
// clang-format on
struct ResMazeBegin : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResMazeBegin, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResMazeBegin)
};

// Which record a Maze/Finish reply is.
// clang-format off
#define ZK_ENUM_ServerProtocol_ResMazeFinishKind(X) \
  X(ResMazeFinish, 0) X(ResMazeFinish_Victory, 1) X(ResMazeFinish_Defeat, 2)
// clang-format on
ENGINE_ENUM(ResMazeFinishKind, int32_t, ZK_ENUM_ServerProtocol_ResMazeFinishKind)

// Maze/Finish: the currencies and item stacks after the battle. The kind tag is not on the wire.
#define ZK_FIELDS_ServerProtocol_ResMazeFinish(F, W)
struct ResMazeFinish : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResMazeFinish, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResMazeFinish)
  ResMazeFinishKind kind = ResMazeFinishKind::ResMazeFinish;
};

// A won battle: the board after it, the battle's reward and the pass points earned.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeFinish_Victory(F, W)                              \
  F(Shared<ZKShare::Define::SMaze>, maze, nullptr)                                        \
  F(Shared<ZKShare::Define::SProperty>, battlereward, nullptr)                            \
  F(SharedList<Shared<ZKShare::Define::SPassPoint>>, passpoints, nullptr)
// clang-format on
struct ResMazeFinish_Victory : ResMazeFinish {
  ENGINE_FIELDS_DERIVED(ResMazeFinish_Victory, ResMazeFinish,
                        ZK_FIELDS_ServerProtocol_ResMazeFinish_Victory)
  ResMazeFinish_Victory() { kind = ResMazeFinishKind::ResMazeFinish_Victory; }
};

// A lost battle.
#define ZK_FIELDS_ServerProtocol_ResMazeFinish_Defeat(F, W)
struct ResMazeFinish_Defeat : ResMazeFinish {
  ENGINE_FIELDS_DERIVED(ResMazeFinish_Defeat, ResMazeFinish,
                        ZK_FIELDS_ServerProtocol_ResMazeFinish_Defeat)
  ResMazeFinish_Defeat() { kind = ResMazeFinishKind::ResMazeFinish_Defeat; }
};

// Maze/Mate: the companion taken.
#define ZK_FIELDS_ServerProtocol_ResMazeMate(F, W) F(Shared<ZKShare::Define::SMate>, mate, nullptr)
struct ResMazeMate : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMazeMate, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMazeMate)
};

// Maze/MateReset: the currencies after paying and the companions now offered.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeMateReset(F, W)            \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)         \
  F(SharedList<Shared<ZKShare::Define::SMateCandidate>>, candidates, nullptr)
// clang-format on
struct ResMazeMateReset : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMazeMateReset, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResMazeMateReset)
};

// Maze/Item: the item stacks changed and the heroes' conditions.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeItem(F, W)                     \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)        \
  F(SharedList<Shared<ZKShare::Define::SCondition>>, conditions, nullptr)
// clang-format on
struct ResMazeItem : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMazeItem, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMazeItem)
};

// Maze/Roll: the new die values.
#define ZK_FIELDS_ServerProtocol_ResMazeRoll(F, W) F(SharedList<int32_t>, dicevalues, nullptr)
struct ResMazeRoll : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMazeRoll, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMazeRoll)
};

// Maze/Info: the enemies of the mid-boss and of the boss, and their indices.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMazeInfo(F, W)                                  \
  F(SharedList<Shared<ZKShare::Define::SConditionHero>>, semienemies, nullptr)      \
  F(SharedList<Shared<ZKShare::Define::SConditionHero>>, bossenemies, nullptr)      \
  F(int32_t, semiindex, 0) F(int32_t, bossindex, 0)
// clang-format on
struct ResMazeInfo : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMazeInfo, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMazeInfo)
};

}  // namespace ServerProtocol
