#pragma once
// The records of the hard campaign calls, the harder twin of the campaign: beginning and
// finishing a stage battle, moving on to the next chapter, other players' clears of a stage and
// their replays, and the players offered as buddies. The requests carry the same fields as their
// campaign twins; the replies name the hard progress `hcampaign`, `oldhchapter` and
// `newhchapter`.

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

// HardCampaign/Begin: the line-up text of the troop sent into the stage.
#define ZK_FIELDS_ServerProtocol_ReqHardCampaignBegin(F, W) F(std::string, heroids, "")
struct ReqHardCampaignBegin : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHardCampaignBegin, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHardCampaignBegin)
  ReqHardCampaignBegin() = default;
  ReqHardCampaignBegin(engine::Secret _token, std::string _heroids)
      : IRequestCommon{std::move(_token)}, heroids(std::move(_heroids)) {}
};

// HardCampaign/Begin: the battle's seed, the player's units as the server placed them and the
// key of the stage being fought.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHardCampaignBegin(F, W)                                        \
  F(int32_t, randomseed, 0) F(SharedList<Shared<ZKShare::Define::SBattleHero>>, myheroes, nullptr) \
  F(std::string, hcampaign, "")
// clang-format on
struct ResHardCampaignBegin : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHardCampaignBegin, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHardCampaignBegin)
};

// HardCampaign/Finish: the player's combat power, the battle statistics, the recorded manual
// casts and the units' remaining HP and MP.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHardCampaignFinish(F, W)                     \
  F(int64_t, lcp, 0) F(std::string, statistics, "") F(std::string, playdata, "") \
  F(std::string, hpmps, "")
// clang-format on
struct ReqHardCampaignFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHardCampaignFinish, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHardCampaignFinish)
  ReqHardCampaignFinish() = default;
  ReqHardCampaignFinish(engine::Secret _token, int64_t _lcp, std::string _statistics,
                        std::string _playdata, std::string _hpmps)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        statistics(std::move(_statistics)),
        playdata(std::move(_playdata)),
        hpmps(std::move(_hpmps)) {}
};

// HardCampaign/Finish: the hard campaign progress after the battle, what it granted, the rewards
// of the player levels it gained, the currencies and item stacks after it, a pass it unlocked
// and the uses of hired heroes per mode.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHardCampaignFinish(F, W)                         \
  F(std::string, hcampaign, "") F(Shared<ZKShare::Define::SProperty>, gain, nullptr) \
  F(Shared<ZKShare::Define::SProperty>, lvupreward, nullptr)                         \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)                           \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)                      \
  F(Shared<ZKShare::Define::SPass>, newpass, nullptr)                                \
  F(Shared<ZKShare::Define::SModeCount>, usemercenary, nullptr)
// clang-format on
struct ResHardCampaignFinish : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHardCampaignFinish, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHardCampaignFinish)
};

// ---- Chapters, clear records and buddies --------------------------------------------------------

// HardCampaign/NextChapter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqHardCampaignNextChapter(F, W)
struct ReqHardCampaignNextChapter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHardCampaignNextChapter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHardCampaignNextChapter)
  ReqHardCampaignNextChapter() = default;
  explicit ReqHardCampaignNextChapter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// HardCampaign/NextChapter: the hard chapter left and the hard chapter entered.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHardCampaignNextChapter(F, W) \
  F(int32_t, oldhchapter, 0) F(int32_t, newhchapter, 0)
// clang-format on
struct ResHardCampaignNextChapter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHardCampaignNextChapter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHardCampaignNextChapter)
};

// HardCampaign/Info: the key of the stage asked about.
#define ZK_FIELDS_ServerProtocol_ReqHardCampaignInfo(F, W) F(std::string, campaign, "")
struct ReqHardCampaignInfo : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHardCampaignInfo, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHardCampaignInfo)
  ReqHardCampaignInfo() = default;
  ReqHardCampaignInfo(engine::Secret _token, std::string _campaign)
      : IRequestCommon{std::move(_token)}, campaign(std::move(_campaign)) {}
};

// HardCampaign/Info: other players' clears of the stage.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHardCampaignInfo(F, W) \
  F(SharedList<Shared<ZKShare::Define::SCampaignRecord>>, infos, nullptr)
// clang-format on
struct ResHardCampaignInfo : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHardCampaignInfo, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHardCampaignInfo)
};

// HardCampaign/Replay: the stage and the player whose clear of it is replayed.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHardCampaignReplay(F, W) \
  F(std::string, campaign, "") F(int64_t, playerid, 0)
// clang-format on
struct ReqHardCampaignReplay : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHardCampaignReplay, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHardCampaignReplay)
  ReqHardCampaignReplay() = default;
  ReqHardCampaignReplay(engine::Secret _token, std::string _campaign, int64_t _playerid)
      : IRequestCommon{std::move(_token)}, campaign(std::move(_campaign)), playerid(_playerid) {}
};

// HardCampaign/Replay: the stored clear.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHardCampaignReplay(F, W) \
  F(Shared<ZKShare::Define::SCampaignReplay>, replay, nullptr)
// clang-format on
struct ResHardCampaignReplay : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHardCampaignReplay, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHardCampaignReplay)
};

// HardCampaign/Buddy: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqHardCampaignBuddy(F, W)
struct ReqHardCampaignBuddy : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHardCampaignBuddy, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHardCampaignBuddy)
  ReqHardCampaignBuddy() = default;
  explicit ReqHardCampaignBuddy(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// HardCampaign/Buddy: the players offered as buddies.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHardCampaignBuddy(F, W) \
  F(SharedList<Shared<ZKShare::Define::SPlayer>>, people, nullptr)
// clang-format on
struct ResHardCampaignBuddy : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHardCampaignBuddy, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHardCampaignBuddy)
};

}  // namespace ServerProtocol
