#pragma once
// The records of the equipment calls: rolling a piece's faction bonus anew and keeping the new
// roll, promoting a piece, reinforcing it by consuming other pieces and items, levelling a hero's
// signature item and reinforcing an artifact.

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Requests -----------------------------------------------------------------------------------

// Equip/ResetFactionBonus: rolls the piece's faction bonus anew (kept only once confirmed).
#define ZK_FIELDS_ServerProtocol_ReqEquipResetFactionBonus(F, W) F(int32_t, equipid, 0)
struct ReqEquipResetFactionBonus : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEquipResetFactionBonus, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqEquipResetFactionBonus)
  ReqEquipResetFactionBonus() = default;
  ReqEquipResetFactionBonus(engine::Secret _token, int32_t _equipid) : equipid(_equipid) {
    token = std::move(_token);
  }
};

// Equip/ConfirmFactionBonus: keeps the last rolled faction bonus.
#define ZK_FIELDS_ServerProtocol_ReqEquipConfirmFactionBonus(F, W)
struct ReqEquipConfirmFactionBonus : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEquipConfirmFactionBonus, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqEquipConfirmFactionBonus)
  ReqEquipConfirmFactionBonus() = default;
  explicit ReqEquipConfirmFactionBonus(engine::Secret _token) { token = std::move(_token); }
};

// Equip/Promote: promotes the piece.
#define ZK_FIELDS_ServerProtocol_ReqEquipPromote(F, W) F(int32_t, equipid, 0)
struct ReqEquipPromote : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEquipPromote, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqEquipPromote)
  ReqEquipPromote() = default;
  ReqEquipPromote(engine::Secret _token, int32_t _equipid) : equipid(_equipid) {
    token = std::move(_token);
  }
};

// Equip/Reinforce (form POST): reinforces the piece with the pieces of `feedequipids` (built by
// ReinforceFeedEquipIds) and the items of `feeditemids` (built by ReinforceFeedItemIds).
#define ZK_FIELDS_ServerProtocol_ReqEquipReinforce(F, W) \
  F(int32_t, equipid, 0) F(std::string, feedequipids, "") F(std::string, feeditemids, "")
struct ReqEquipReinforce : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEquipReinforce, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqEquipReinforce)
  ReqEquipReinforce() = default;
  ReqEquipReinforce(engine::Secret _token, int32_t _equipid, std::string _feedequipids,
                    std::string _feeditemids)
      : equipid(_equipid),
        feedequipids(std::move(_feedequipids)),
        feeditemids(std::move(_feeditemids)) {
    token = std::move(_token);
  }
};

// Equip/Signature (form POST): adds `count` levels to the hero's signature item.
#define ZK_FIELDS_ServerProtocol_ReqEquipSignature(F, W) F(int32_t, heroid, 0) F(int32_t, count, 0)
struct ReqEquipSignature : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEquipSignature, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqEquipSignature)
  ReqEquipSignature() = default;
  ReqEquipSignature(engine::Secret _token, int32_t _heroid, int32_t _count)
      : heroid(_heroid), count(_count) {
    token = std::move(_token);
  }
};

// Equip/ArtifactReinforce: raises the artifact's level.
#define ZK_FIELDS_ServerProtocol_ReqEquipArtifactReinforce(F, W) F(int32_t, artifactid, 0)
struct ReqEquipArtifactReinforce : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqEquipArtifactReinforce, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqEquipArtifactReinforce)
  ReqEquipArtifactReinforce() = default;
  ReqEquipArtifactReinforce(engine::Secret _token, int32_t _artifactid) : artifactid(_artifactid) {
    token = std::move(_token);
  }
};

// ---- Request texts ------------------------------------------------------------------------------

// `feedequipids` of ReqEquipReinforce: the consumed pieces as 32-bit little-endian integers, in
// padded standard Base64 ({1, 256} gives the 8 bytes 01 00 00 00 00 01 00 00); "" for none.
std::string ReinforceFeedEquipIds(std::span<const int32_t> feedequipids);

// `feeditemids` of ReqEquipReinforce: the numbers in order joined by ";", as the screen lists
// them (item table id, amount, item table id, amount ...); "" for none.
std::string ReinforceFeedItemIds(std::span<const int32_t> feeditemids);

// ---- Replies ------------------------------------------------------------------------------------

// Equip/ResetFactionBonus: the newly rolled faction bonus and the items spent.
#define ZK_FIELDS_ServerProtocol_ResEquipResetFactionBonus(F, W) \
  F(int32_t, equipid, 0)                                         \
  F(int32_t, newbonusid, 0) F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
struct ResEquipResetFactionBonus : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEquipResetFactionBonus, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResEquipResetFactionBonus)
};

// Equip/ConfirmFactionBonus: the piece and the faction bonus it keeps.
#define ZK_FIELDS_ServerProtocol_ResEquipConfirmFactionBonus(F, W) \
  F(int32_t, equipid, 0) F(int32_t, newbonusid, 0)
struct ResEquipConfirmFactionBonus : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEquipConfirmFactionBonus, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResEquipConfirmFactionBonus)
};

// Equip/Promote: the promoted piece and what was paid.
#define ZK_FIELDS_ServerProtocol_ResEquipPromote(F, W)     \
  F(Shared<ZKShare::Define::SEquip>, equip, nullptr)       \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
struct ResEquipPromote : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResEquipPromote, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResEquipPromote)
};

// Equip/Reinforce: the reinforced piece and the consumed pieces, to be removed.
#define ZK_FIELDS_ServerProtocol_ResEquipReinforce(F, W) \
  F(Shared<ZKShare::Define::SEquip>, equip, nullptr) F(SharedList<int32_t>, feedidlist, nullptr)
struct ResEquipReinforce : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResEquipReinforce, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResEquipReinforce)
};

// Equip/Signature: the signature item's new level.
#define ZK_FIELDS_ServerProtocol_ResEquipSignature(F, W) F(int32_t, signaturelv, 0)
struct ResEquipSignature : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResEquipSignature, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResEquipSignature)
};

// Equip/ArtifactReinforce: the artifact's new level.
#define ZK_FIELDS_ServerProtocol_ResEquipArtifactReinforce(F, W) F(int32_t, artifactlv, 0)
struct ResEquipArtifactReinforce : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResEquipArtifactReinforce, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResEquipArtifactReinforce)
};

}  // namespace ServerProtocol
