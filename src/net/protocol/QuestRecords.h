#pragma once
// The records of the quest calls: the daily, weekly and daily event quest boards and the main
// quests, the news flag, quest rewards and point exchanges, main quest rewards, and visits to
// places that quests ask for.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Quest/Enter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqQuestEnter(F, W)
struct ReqQuestEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqQuestEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqQuestEnter)
  ReqQuestEnter() = default;
  explicit ReqQuestEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Quest/Enter: the daily, weekly and daily event quest boards and the main quests.
#define ZK_FIELDS_ServerProtocol_ResQuestEnter(F, W)      \
  F(Shared<ZKShare::Define::SQuest>, daily, nullptr)      \
  F(Shared<ZKShare::Define::SQuest>, weekly, nullptr)     \
  F(Shared<ZKShare::Define::SQuest>, dailyevent, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SMainQuest>>, main, nullptr)
struct ResQuestEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResQuestEnter, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResQuestEnter)
};

// Quest/New: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqQuestNew(F, W)
struct ReqQuestNew : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqQuestNew, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqQuestNew)
  ReqQuestNew() = default;
  explicit ReqQuestNew(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Quest/New: whether a quest reward is waiting.
#define ZK_FIELDS_ServerProtocol_ResQuestNew(F, W) F(bool, newquest, false)
struct ResQuestNew : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResQuestNew, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResQuestNew)
};

// Quest/Take: the quest board and the quest whose reward is taken.
#define ZK_FIELDS_ServerProtocol_ReqQuestTake(F, W) F(int32_t, eventid, 0) F(int32_t, index, 0)
struct ReqQuestTake : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqQuestTake, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqQuestTake)
  ReqQuestTake() = default;
  ReqQuestTake(engine::Secret _token, int32_t _eventid, int32_t _index)
      : IRequestCommon{std::move(_token)}, eventid(_eventid), index(_index) {}
};

// Quest/Take: the quest, the quest points it gave and the board's total.
#define ZK_FIELDS_ServerProtocol_ResQuestTake(F, W) \
  F(int32_t, index, 0) F(int32_t, gainpoint, 0) F(int32_t, questpoint, 0)
struct ResQuestTake : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResQuestTake, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResQuestTake)
};

// Quest/Exchange: the quest board and the point reward step taken.
#define ZK_FIELDS_ServerProtocol_ReqQuestExchange(F, W) F(int32_t, eventid, 0) F(int32_t, index, 0)
struct ReqQuestExchange : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqQuestExchange, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqQuestExchange)
  ReqQuestExchange() = default;
  ReqQuestExchange(engine::Secret _token, int32_t _eventid, int32_t _index)
      : IRequestCommon{std::move(_token)}, eventid(_eventid), index(_index) {}
};

// Quest/Exchange: the step, what it granted, the pass points earned and the VIP points.
#define ZK_FIELDS_ServerProtocol_ResQuestExchange(F, W)                   \
  F(int32_t, index, 0)                                                    \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)                    \
  F(SharedList<Shared<ZKShare::Define::SPassPoint>>, passpoints, nullptr) \
  F(int32_t, vippoint, 0)
struct ResQuestExchange : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResQuestExchange, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResQuestExchange)
};

// Quest/TakeMain: the main quest whose reward is taken.
#define ZK_FIELDS_ServerProtocol_ReqQuestTakeMain(F, W) F(int32_t, index, 0)
struct ReqQuestTakeMain : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqQuestTakeMain, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqQuestTakeMain)
  ReqQuestTakeMain() = default;
  ReqQuestTakeMain(engine::Secret _token, int32_t _index)
      : IRequestCommon{std::move(_token)}, index(_index) {}
};

// Quest/TakeMain: the next main quest, what the reward granted, the currency amounts and item
// stacks after it, and the VIP points.
#define ZK_FIELDS_ServerProtocol_ResQuestTakeMain(F, W)    \
  F(Shared<ZKShare::Define::SMainQuest>, info, nullptr)    \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)     \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr) F(int32_t, vippoint, 0)
struct ResQuestTakeMain : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResQuestTakeMain, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResQuestTakeMain)
};

// Quest/VisitSite: the place visited, by the name of its content move type ("Community" for the
// community pages).
#define ZK_FIELDS_ServerProtocol_ReqQuestVisitSite(F, W) F(std::string, sitename, "")
struct ReqQuestVisitSite : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqQuestVisitSite, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqQuestVisitSite)
  ReqQuestVisitSite() = default;
  ReqQuestVisitSite(engine::Secret _token, std::string _sitename)
      : IRequestCommon{std::move(_token)}, sitename(std::move(_sitename)) {}
};

// Quest/VisitSite: only the result.
#define ZK_FIELDS_ServerProtocol_ResQuestVisitSite(F, W)
struct ResQuestVisitSite : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResQuestVisitSite, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResQuestVisitSite)
};

}  // namespace ServerProtocol
