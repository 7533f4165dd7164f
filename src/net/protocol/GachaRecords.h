#pragma once
// The records of the hero-gacha calls: drawing, storing the wish list, the accumulated draws and
// open faction pools, buying a faction pool open, and the heroes dismissed automatically when
// drawn. The wish list, the auto-dismiss list and the draw results travel as ";"-joined texts;
// their builders and readers sit beside the records.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Gacha/Buy: the gacha (its Index), the price option (0 the main price, 1 the alternative) and
// the faction pool drawn from (0 when the gacha has none).
#define ZK_FIELDS_ServerProtocol_ReqGachaBuy(F, W) \
  F(int32_t, gachaid, 0) F(int32_t, priceid, 0) F(int32_t, factionid, 0)
struct ReqGachaBuy : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGachaBuy, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGachaBuy)
  ReqGachaBuy() = default;
  ReqGachaBuy(engine::Secret _token, int32_t _gachaid, int32_t _priceid, int32_t _factionid)
      : gachaid(_gachaid), priceid(_priceid), factionid(_factionid) {
    token = std::move(_token);
  }
};

// Gacha/Buy: what the draw granted, whether the accumulated-draw bonus was granted, the
// accumulated draws before and after, and the draw results (ReadGachaBuyResult).
#define ZK_FIELDS_ServerProtocol_ResGachaBuy(F, W)     \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr) \
  F(bool, recvbonus, false)                            \
  F(int32_t, oldaccgacha, 0) F(int32_t, newaccgacha, 0) F(std::string, buyresult, "")
struct ResGachaBuy : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResGachaBuy, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResGachaBuy)
};

// Gacha/CommitWishList: the whole wish list as one text (BuildWishListText).
#define ZK_FIELDS_ServerProtocol_ReqGachaCommitWishList(F, W) F(std::string, herotableids, "")
struct ReqGachaCommitWishList : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGachaCommitWishList, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGachaCommitWishList)
  ReqGachaCommitWishList() = default;
  ReqGachaCommitWishList(engine::Secret _token, std::string _herotableids)
      : herotableids(std::move(_herotableids)) {
    token = std::move(_token);
  }
};

// Gacha/CommitWishList: the stored wish-list texts, one per faction.
#define ZK_FIELDS_ServerProtocol_ResGachaCommitWishList(F, W) \
  F(SharedList<std::string>, wishlist, nullptr)
struct ResGachaCommitWishList : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGachaCommitWishList, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGachaCommitWishList)
};

// Gacha/Enter: the token only.
#define ZK_FIELDS_ServerProtocol_ReqGachaEnter(F, W)
struct ReqGachaEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGachaEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGachaEnter)
  ReqGachaEnter() = default;
  explicit ReqGachaEnter(engine::Secret _token) { token = std::move(_token); }
};

// Gacha/Enter: the accumulated draws and, per faction pool, whether it is open.
#define ZK_FIELDS_ServerProtocol_ResGachaEnter(F, W) \
  F(int32_t, accgacha, 0) F(SharedList<bool>, pools, nullptr)
struct ResGachaEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGachaEnter, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGachaEnter)
};

// Gacha/BuyFactionPool: the faction whose pool is bought open.
#define ZK_FIELDS_ServerProtocol_ReqGachaBuyFactionPool(F, W) F(int32_t, factionid, 0)
struct ReqGachaBuyFactionPool : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGachaBuyFactionPool, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGachaBuyFactionPool)
  ReqGachaBuyFactionPool() = default;
  ReqGachaBuyFactionPool(engine::Secret _token, int32_t _factionid) : factionid(_factionid) {
    token = std::move(_token);
  }
};

// Gacha/BuyFactionPool: the faction opened, the player's currency bag after paying and the item
// stacks spent.
#define ZK_FIELDS_ServerProtocol_ResGachaBuyFactionPool(F, W) \
  F(int32_t, factionid, 0)                                    \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)    \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
struct ResGachaBuyFactionPool : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGachaBuyFactionPool, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGachaBuyFactionPool)
};

// Gacha/SetAutoDismiss: the unit table ids to dismiss when drawn (BuildAutoDismissText).
#define ZK_FIELDS_ServerProtocol_ReqGachaSetAutoDismiss(F, W) F(std::string, herotableids, "")
struct ReqGachaSetAutoDismiss : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGachaSetAutoDismiss, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGachaSetAutoDismiss)
  ReqGachaSetAutoDismiss() = default;
  ReqGachaSetAutoDismiss(engine::Secret _token, std::string _herotableids)
      : herotableids(std::move(_herotableids)) {
    token = std::move(_token);
  }
};

// Gacha/SetAutoDismiss: the stored auto-dismiss list.
#define ZK_FIELDS_ServerProtocol_ResGachaSetAutoDismiss(F, W) \
  F(SharedList<int32_t>, autodismiss, nullptr)
struct ResGachaSetAutoDismiss : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGachaSetAutoDismiss, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGachaSetAutoDismiss)
};

// ---- List texts ---------------------------------------------------------------------------------

// One faction's wish text: its slots' unit table ids joined by ";", a slot below 1 being empty
// ({1203, 0, 1207} gives "1203;;1207"; no slots give "").
std::string BuildWishSlotsText(const std::vector<int32_t>& slots);

// The wish list as committed: the factions' wish texts in faction order joined by ";", nothing
// after the last ({"101;102;", ";;"} gives "101;102;;;;").
std::string BuildWishListText(const std::vector<std::string>& factionTexts);

// The auto-dismiss list as sent: the unit table ids joined by ";", nothing after the last; an
// empty list gives "".
std::string BuildAutoDismissText(const std::vector<int32_t>& herotableids);

// The draw results of a Gacha/Buy reply, one entry per ";"-separated piece, empty pieces kept
// (so an empty text gives one empty entry).
std::vector<std::string> ReadGachaBuyResult(std::string_view buyresult);

}  // namespace ServerProtocol
