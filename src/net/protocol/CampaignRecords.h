#pragma once
// The records of the campaign calls: beginning and finishing a stage battle, moving on to the
// next chapter, other players' clears of a stage and their replays, and the players offered as
// campaign buddies. A stage is named by its key, chapter and stage joined by "-" ("3-7"); the
// line-up text of the begin request is built by BuildLineupText.

#include <cstdint>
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

// ---- Battles ------------------------------------------------------------------------------------

// Campaign/Begin: the line-up text of the troop sent into the stage.
#define ZK_FIELDS_ServerProtocol_ReqCampaignBegin(F, W) F(std::string, heroids, "")
struct ReqCampaignBegin : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCampaignBegin, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqCampaignBegin)
  ReqCampaignBegin() = default;
  ReqCampaignBegin(engine::Secret _token, std::string _heroids)
      : IRequestCommon{std::move(_token)}, heroids(std::move(_heroids)) {}
};

// Campaign/Begin: the battle's seed, the player's units as the server placed them and the key of
// the stage being fought.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResCampaignBegin(F, W)                                            \
  F(int32_t, randomseed, 0) F(SharedList<Shared<ZKShare::Define::SBattleHero>>, myheroes, nullptr) \
  F(std::string, campaign, "")
// clang-format on
struct ResCampaignBegin : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResCampaignBegin, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResCampaignBegin)
};

// Campaign/Finish: the player's combat power, the battle statistics, the recorded manual casts
// and the units' remaining HP and MP.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqCampaignFinish(F, W)                         \
  F(int64_t, lcp, 0) F(std::string, statistics, "") F(std::string, playdata, "") \
  F(std::string, hpmps, "")
// clang-format on
struct ReqCampaignFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCampaignFinish, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqCampaignFinish)
  ReqCampaignFinish() = default;
  ReqCampaignFinish(engine::Secret _token, int64_t _lcp, std::string _statistics,
                    std::string _playdata, std::string _hpmps)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        statistics(std::move(_statistics)),
        playdata(std::move(_playdata)),
        hpmps(std::move(_hpmps)) {}
};

// Campaign/Finish: the campaign progress after the battle, what it granted, the rewards of the
// player levels it gained, the currencies and item stacks after it, a pass it unlocked and the
// uses of hired heroes per mode.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResCampaignFinish(F, W)                            \
  F(std::string, campaign, "") F(Shared<ZKShare::Define::SProperty>, gain, nullptr) \
  F(Shared<ZKShare::Define::SProperty>, lvupreward, nullptr)                        \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)                          \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)                     \
  F(Shared<ZKShare::Define::SPass>, newpass, nullptr)                               \
  F(Shared<ZKShare::Define::SModeCount>, usemercenary, nullptr)
// clang-format on
struct ResCampaignFinish : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResCampaignFinish, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResCampaignFinish)
};

// ---- Chapters, clear records and buddies --------------------------------------------------------

// Campaign/NextChapter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqCampaignNextChapter(F, W)
struct ReqCampaignNextChapter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCampaignNextChapter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqCampaignNextChapter)
  ReqCampaignNextChapter() = default;
  explicit ReqCampaignNextChapter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Campaign/NextChapter: the chapter left and the chapter entered.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResCampaignNextChapter(F, W) \
  F(int32_t, oldchapter, 0) F(int32_t, newchapter, 0)
// clang-format on
struct ResCampaignNextChapter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResCampaignNextChapter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResCampaignNextChapter)
};

// Campaign/Info: the key of the stage asked about.
#define ZK_FIELDS_ServerProtocol_ReqCampaignInfo(F, W) F(std::string, campaign, "")
struct ReqCampaignInfo : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCampaignInfo, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqCampaignInfo)
  ReqCampaignInfo() = default;
  ReqCampaignInfo(engine::Secret _token, std::string _campaign)
      : IRequestCommon{std::move(_token)}, campaign(std::move(_campaign)) {}
};

// Campaign/Info: other players' clears of the stage.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResCampaignInfo(F, W) \
  F(SharedList<Shared<ZKShare::Define::SCampaignRecord>>, infos, nullptr)
// clang-format on
struct ResCampaignInfo : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResCampaignInfo, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResCampaignInfo)
};

// Campaign/Replay: the stage and the player whose clear of it is replayed.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqCampaignReplay(F, W) \
  F(std::string, campaign, "") F(int64_t, playerid, 0)
// clang-format on
struct ReqCampaignReplay : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCampaignReplay, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqCampaignReplay)
  ReqCampaignReplay() = default;
  ReqCampaignReplay(engine::Secret _token, std::string _campaign, int64_t _playerid)
      : IRequestCommon{std::move(_token)}, campaign(std::move(_campaign)), playerid(_playerid) {}
};

// Campaign/Replay: the stored clear.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResCampaignReplay(F, W) \
  F(Shared<ZKShare::Define::SCampaignReplay>, replay, nullptr)
// clang-format on
struct ResCampaignReplay : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResCampaignReplay, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResCampaignReplay)
};

// Campaign/Buddy: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqCampaignBuddy(F, W)
struct ReqCampaignBuddy : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCampaignBuddy, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqCampaignBuddy)
  ReqCampaignBuddy() = default;
  explicit ReqCampaignBuddy(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Campaign/Buddy: the players offered as campaign buddies.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResCampaignBuddy(F, W) \
  F(SharedList<Shared<ZKShare::Define::SPlayer>>, people, nullptr)
// clang-format on
struct ResCampaignBuddy : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResCampaignBuddy, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResCampaignBuddy)
};

}  // namespace ServerProtocol
