#pragma once
// The records of the event calls: attendance rewards, passes, event exchanges, coupons, the event
// boss (begin, finish, mop-up, history, replay) and the roulette. The boss history and replay use
// the guild boss's records.
//
// The line-up text of Event/Begin is built by BuildEventBeginHeroIds below the records.

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/LineupTexts.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Attendance, passes, exchanges and coupons --------------------------------------------------

// Event/AttendReward: the attendance reward taken.
#define ZK_FIELDS_ServerProtocol_ReqEventAttendReward(F, W) F(int32_t, rewardid, 0)
struct ReqEventAttendReward : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventAttendReward, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqEventAttendReward)
  ReqEventAttendReward() = default;
  ReqEventAttendReward(engine::Secret _token, int32_t _rewardid)
      : IRequestCommon{std::move(_token)}, rewardid(_rewardid) {}
};

// Event/AttendReward: what the reward granted, the currency amounts and item stacks after it.
#define ZK_FIELDS_ServerProtocol_ResEventAttendReward(F, W) \
  F(Shared<ZKShare::Define::SProperty>, rewards, nullptr)   \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)  \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
struct ResEventAttendReward : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEventAttendReward, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResEventAttendReward)
};

// Event/PassRefresh: the pass to renew.
#define ZK_FIELDS_ServerProtocol_ReqEventPassRefresh(F, W) F(int32_t, eventid, 0)
struct ReqEventPassRefresh : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventPassRefresh, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqEventPassRefresh)
  ReqEventPassRefresh() = default;
  ReqEventPassRefresh(engine::Secret _token, int32_t _eventid)
      : IRequestCommon{std::move(_token)}, eventid(_eventid) {}
};

// Event/PassRefresh: the pass as it is now.
#define ZK_FIELDS_ServerProtocol_ResEventPassRefresh(F, W) \
  F(Shared<ZKShare::Define::SPass>, pass, nullptr)
struct ResEventPassRefresh : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEventPassRefresh, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResEventPassRefresh)
};

// Event/PassReward: the pass reward entry taken.
#define ZK_FIELDS_ServerProtocol_ReqEventPassReward(F, W) F(int32_t, index, 0)
struct ReqEventPassReward : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventPassReward, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqEventPassReward)
  ReqEventPassReward() = default;
  ReqEventPassReward(engine::Secret _token, int32_t _index)
      : IRequestCommon{std::move(_token)}, index(_index) {}
};

// Event/PassReward: the entry's new state, what it granted, the currency amounts and item stacks
// after it.
#define ZK_FIELDS_ServerProtocol_ResEventPassReward(F, W)  \
  F(int32_t, state, 0)                                     \
  F(Shared<ZKShare::Define::SProperty>, rewards, nullptr)  \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
struct ResEventPassReward : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEventPassReward, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResEventPassReward)
};

// Event/Exchange: the exchange entry and how many times it is taken.
#define ZK_FIELDS_ServerProtocol_ReqEventExchange(F, W) F(int32_t, index, 0) F(int32_t, count, 0)
struct ReqEventExchange : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventExchange, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqEventExchange)
  ReqEventExchange() = default;
  ReqEventExchange(engine::Secret _token, int32_t _index, int32_t _count)
      : IRequestCommon{std::move(_token)}, index(_index), count(_count) {}
};

// Event/Exchange: what the exchange granted, the currency amounts and item stacks after it.
#define ZK_FIELDS_ServerProtocol_ResEventExchange(F, W)    \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)     \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
struct ResEventExchange : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEventExchange, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResEventExchange)
};

// Event/Coupon: the coupon code as the player typed it.
#define ZK_FIELDS_ServerProtocol_ReqEventCoupon(F, W) F(std::string, serial, "")
struct ReqEventCoupon : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventCoupon, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqEventCoupon)
  ReqEventCoupon() = default;
  ReqEventCoupon(engine::Secret _token, std::string _serial)
      : IRequestCommon{std::move(_token)}, serial(std::move(_serial)) {}
};

// Event/Coupon: only the result.
#define ZK_FIELDS_ServerProtocol_ResEventCoupon(F, W)
struct ResEventCoupon : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEventCoupon, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResEventCoupon)
};

// ---- Event boss ---------------------------------------------------------------------------------

// Event/Begin: the event boss and the line-up (BuildEventBeginHeroIds).
#define ZK_FIELDS_ServerProtocol_ReqEventBegin(F, W) \
  F(int32_t, bossindex, 0) F(std::string, heroids, "")
struct ReqEventBegin : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventBegin, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqEventBegin)
  ReqEventBegin() = default;
  ReqEventBegin(engine::Secret _token, int32_t _bossindex, std::string _heroids)
      : IRequestCommon{std::move(_token)}, bossindex(_bossindex), heroids(std::move(_heroids)) {}
};

// Event/Begin: the battle's random seed and the player's heroes as the battle takes them.
#define ZK_FIELDS_ServerProtocol_ResEventBegin(F, W) \
  F(int32_t, randomseed, 0) F(SharedList<Shared<ZKShare::Define::SBattleHero>>, myheroes, nullptr)
struct ResEventBegin : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEventBegin, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResEventBegin)
};

// Event/Finish: the player's combat power, the battle statistics, the replay record of manual
// casts and the units' remaining HP and MP.
#define ZK_FIELDS_ServerProtocol_ReqEventFinish(F, W) \
  F(int64_t, lcp, 0)                                  \
  F(std::string, statistics, "") F(std::string, playdata, "") F(std::string, hpmps, "")
struct ReqEventFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventFinish, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqEventFinish)
  ReqEventFinish() = default;
  ReqEventFinish(engine::Secret _token, int64_t _lcp, std::string _statistics,
                 std::string _playdata, std::string _hpmps)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        statistics(std::move(_statistics)),
        playdata(std::move(_playdata)),
        hpmps(std::move(_hpmps)) {}
};

// Event/Finish: what the battle granted, the boss attempts used and the hired heroes' uses per
// mode.
#define ZK_FIELDS_ServerProtocol_ResEventFinish(F, W)  \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr) \
  F(int32_t, huntingcount, 0) F(Shared<ZKShare::Define::SModeCount>, usemercenary, nullptr)
struct ResEventFinish : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResEventFinish, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResEventFinish)
};

// Event/MopUp: the event boss swept without a battle.
#define ZK_FIELDS_ServerProtocol_ReqEventMopUp(F, W) F(int32_t, bossindex, 0)
struct ReqEventMopUp : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventMopUp, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqEventMopUp)
  ReqEventMopUp() = default;
  ReqEventMopUp(engine::Secret _token, int32_t _bossindex)
      : IRequestCommon{std::move(_token)}, bossindex(_bossindex) {}
};

// Event/MopUp: what the sweep granted and the boss attempts used.
#define ZK_FIELDS_ServerProtocol_ResEventMopUp(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr) F(int32_t, huntingcount, 0)
struct ResEventMopUp : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResEventMopUp, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResEventMopUp)
};

// Event/BossHistory: the event boss whose fights are listed.
#define ZK_FIELDS_ServerProtocol_ReqEventBossHistory(F, W) F(int32_t, bossindex, 0)
struct ReqEventBossHistory : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventBossHistory, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqEventBossHistory)
  ReqEventBossHistory() = default;
  ReqEventBossHistory(engine::Secret _token, int32_t _bossindex)
      : IRequestCommon{std::move(_token)}, bossindex(_bossindex) {}
};

// Event/BossHistory: the past fights against the boss.
#define ZK_FIELDS_ServerProtocol_ResEventBossHistory(F, W) \
  F(SharedList<Shared<ZKShare::Define::SGuildBossHistory>>, histories, nullptr)
struct ResEventBossHistory : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEventBossHistory, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResEventBossHistory)
};

// Event/Replay: the key of the stored fight.
#define ZK_FIELDS_ServerProtocol_ReqEventReplay(F, W) F(std::string, replayid, "")
struct ReqEventReplay : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventReplay, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqEventReplay)
  ReqEventReplay() = default;
  ReqEventReplay(engine::Secret _token, std::string _replayid)
      : IRequestCommon{std::move(_token)}, replayid(std::move(_replayid)) {}
};

// Event/Replay: the stored fight.
#define ZK_FIELDS_ServerProtocol_ResEventReplay(F, W) \
  F(Shared<ZKShare::Define::SGuildBossReplay>, replay, nullptr)
struct ResEventReplay : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEventReplay, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResEventReplay)
};

// ---- Roulette -----------------------------------------------------------------------------------

// Event/Roulette: the roulette event and the price option (a free or a paid spin).
#define ZK_FIELDS_ServerProtocol_ReqEventRoulette(F, W) \
  F(int32_t, eventid, 0) F(int32_t, priceid, 0)
struct ReqEventRoulette : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEventRoulette, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqEventRoulette)
  ReqEventRoulette() = default;
  ReqEventRoulette(engine::Secret _token, int32_t _eventid, int32_t _priceid)
      : IRequestCommon{std::move(_token)}, eventid(_eventid), priceid(_priceid) {}
};

// Event/Roulette: what the spin granted, the VIP points and the free spins left.
#define ZK_FIELDS_ServerProtocol_ResEventRoulette(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)  \
  F(int32_t, vippoint, 0) F(int32_t, evrolettefree, 0)
struct ResEventRoulette : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResEventRoulette, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResEventRoulette)
};

// ---- Request texts ------------------------------------------------------------------------------

// One slot of the event boss line-up, in troop order: the slot of every battle line-up.
using EventBossSlot = LineupSlot;

// `heroids` of Event/Begin: the slots in order joined by ";": an empty slot gives nothing, one of
// the player's own heroes its hero id, a hired hero "r", the lender's id, "." and the hero id
// (heroes 5 and 12 with an empty slot between them and hero 7 of player 9000000001 last:
// "5;;12;r9000000001.7"). The line-up text of BuildLineupText, named for Event/Begin.
std::string BuildEventBeginHeroIds(std::span<const EventBossSlot> slots);

}  // namespace ServerProtocol
