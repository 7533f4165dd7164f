#pragma once
// The records of the hero calls: the roster, putting equipment on and off, promotion (one hero or
// several at once), levelling, locking, more hero slots, hero book rewards, reset, revert and
// dismissal, and moving artifacts between heroes. Promotion, reset and dismissal hand back the
// spent materials in `gain`; `top5` is the player's five strongest heroes after the change.

#include <cstdint>
#include <span>
#include <string>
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

// ---- Requests -----------------------------------------------------------------------------------

// Hero/Inven: the whole roster.
#define ZK_FIELDS_ServerProtocol_ReqHeroInven(F, W)
struct ReqHeroInven : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroInven, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHeroInven)
  ReqHeroInven() = default;
  explicit ReqHeroInven(engine::Secret _token) { token = std::move(_token); }
};

// Hero/Equip: puts the piece `equipid` on the hero, taking it from another hero if it is worn.
#define ZK_FIELDS_ServerProtocol_ReqHeroEquip(F, W) F(int32_t, heroid, 0) F(int32_t, equipid, 0)
struct ReqHeroEquip : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroEquip, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHeroEquip)
  ReqHeroEquip() = default;
  ReqHeroEquip(engine::Secret _token, int32_t _heroid, int32_t _equipid)
      : heroid(_heroid), equipid(_equipid) {
    token = std::move(_token);
  }
};

// Hero/AutoEquip: lets the server dress the hero with the best free pieces.
#define ZK_FIELDS_ServerProtocol_ReqHeroAutoEquip(F, W) F(int32_t, heroid, 0)
struct ReqHeroAutoEquip : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroAutoEquip, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHeroAutoEquip)
  ReqHeroAutoEquip() = default;
  ReqHeroAutoEquip(engine::Secret _token, int32_t _heroid) : heroid(_heroid) {
    token = std::move(_token);
  }
};

// Hero/Unequip: takes one piece off the hero.
#define ZK_FIELDS_ServerProtocol_ReqHeroUnequip(F, W) F(int32_t, heroid, 0) F(int32_t, equipid, 0)
struct ReqHeroUnequip : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroUnequip, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHeroUnequip)
  ReqHeroUnequip() = default;
  ReqHeroUnequip(engine::Secret _token, int32_t _heroid, int32_t _equipid)
      : heroid(_heroid), equipid(_equipid) {
    token = std::move(_token);
  }
};

// Hero/UnequipAll: takes every piece off the hero.
#define ZK_FIELDS_ServerProtocol_ReqHeroAllUnequip(F, W) F(int32_t, heroid, 0)
struct ReqHeroAllUnequip : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroAllUnequip, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHeroAllUnequip)
  ReqHeroAllUnequip() = default;
  ReqHeroAllUnequip(engine::Secret _token, int32_t _heroid) : heroid(_heroid) {
    token = std::move(_token);
  }
};

// Hero/Promote: raises the hero's grade by consuming the heroes of `feedheroids` (built by
// PromoteFeedHeroIds).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHeroPromote(F, W) \
  F(int32_t, heroid, 0) F(std::string, feedheroids, "")
// clang-format on
struct ReqHeroPromote : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroPromote, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHeroPromote)
  ReqHeroPromote() = default;
  ReqHeroPromote(engine::Secret _token, int32_t _heroid, std::string _feedheroids)
      : heroid(_heroid), feedheroids(std::move(_feedheroids)) {
    token = std::move(_token);
  }
};

// Hero/PromoteMulti (form POST): several promotions at once, packed by PromoteMultiHeroIds.
#define ZK_FIELDS_ServerProtocol_ReqHeroPromoteMulti(F, W) F(std::string, heroids, "")
struct ReqHeroPromoteMulti : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroPromoteMulti, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHeroPromoteMulti)
  ReqHeroPromoteMulti() = default;
  ReqHeroPromoteMulti(engine::Secret _token, std::string _heroids) : heroids(std::move(_heroids)) {
    token = std::move(_token);
  }
};

// Hero/LevelUp: `count` levels at once; `fast` is the fast variant of several levels.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHeroLevelUp(F, W) \
  F(int32_t, heroid, 0) F(int32_t, count, 0) F(bool, fast, false)
// clang-format on
struct ReqHeroLevelUp : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroLevelUp, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHeroLevelUp)
  ReqHeroLevelUp() = default;
  ReqHeroLevelUp(engine::Secret _token, int32_t _heroid, int32_t _count, bool _fast)
      : heroid(_heroid), count(_count), fast(_fast) {
    token = std::move(_token);
  }
};

// Hero/Lock: locks (true) or unlocks the hero against being consumed or dismissed.
#define ZK_FIELDS_ServerProtocol_ReqHeroLock(F, W) F(int32_t, heroid, 0) F(bool, locking, false)
struct ReqHeroLock : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroLock, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHeroLock)
  ReqHeroLock() = default;
  ReqHeroLock(engine::Secret _token, int32_t _heroid, bool _locking)
      : heroid(_heroid), locking(_locking) {
    token = std::move(_token);
  }
};

// Hero/ExtendSlot: buys more hero slots.
#define ZK_FIELDS_ServerProtocol_ReqHeroExtendSlot(F, W)
struct ReqHeroExtendSlot : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroExtendSlot, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHeroExtendSlot)
  ReqHeroExtendSlot() = default;
  explicit ReqHeroExtendSlot(engine::Secret _token) { token = std::move(_token); }
};

// Hero/BookReward: the reward of one hero book entry (its unit table id).
#define ZK_FIELDS_ServerProtocol_ReqHeroBookReward(F, W) F(int32_t, tableid, 0)
struct ReqHeroBookReward : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroBookReward, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHeroBookReward)
  ReqHeroBookReward() = default;
  ReqHeroBookReward(engine::Secret _token, int32_t _tableid) : tableid(_tableid) {
    token = std::move(_token);
  }
};

// Hero/Wagon: resets the hero, handing back what was spent on it.
#define ZK_FIELDS_ServerProtocol_ReqHeroWagon(F, W) F(int32_t, heroid, 0)
struct ReqHeroWagon : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroWagon, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHeroWagon)
  ReqHeroWagon() = default;
  ReqHeroWagon(engine::Secret _token, int32_t _heroid) : heroid(_heroid) {
    token = std::move(_token);
  }
};

// Hero/Revert: lowers the hero by one grade, handing back materials.
#define ZK_FIELDS_ServerProtocol_ReqHeroRevert(F, W) F(int32_t, heroid, 0)
struct ReqHeroRevert : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroRevert, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHeroRevert)
  ReqHeroRevert() = default;
  ReqHeroRevert(engine::Secret _token, int32_t _heroid) : heroid(_heroid) {
    token = std::move(_token);
  }
};

// Hero/Dismiss (form POST): dismisses the heroes of `heroids` (built by DismissHeroIds).
#define ZK_FIELDS_ServerProtocol_ReqHeroDismiss(F, W) F(std::string, heroids, "")
struct ReqHeroDismiss : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroDismiss, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHeroDismiss)
  ReqHeroDismiss() = default;
  ReqHeroDismiss(engine::Secret _token, std::string _heroids) : heroids(std::move(_heroids)) {
    token = std::move(_token);
  }
};

// Hero/ArtifactEquip: puts the artifact on the hero.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHeroArtifactEquip(F, W) \
  F(int32_t, heroid, 0) F(int32_t, artifactid, 0)
// clang-format on
struct ReqHeroArtifactEquip : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroArtifactEquip, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHeroArtifactEquip)
  ReqHeroArtifactEquip() = default;
  ReqHeroArtifactEquip(engine::Secret _token, int32_t _heroid, int32_t _artifactid)
      : heroid(_heroid), artifactid(_artifactid) {
    token = std::move(_token);
  }
};

// Hero/ArtifactSwap: moves the hero's artifact to `destheroid`.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHeroArtifactSwap(F, W) \
  F(int32_t, heroid, 0) F(int32_t, destheroid, 0)
// clang-format on
struct ReqHeroArtifactSwap : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroArtifactSwap, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHeroArtifactSwap)
  ReqHeroArtifactSwap() = default;
  ReqHeroArtifactSwap(engine::Secret _token, int32_t _heroid, int32_t _destheroid)
      : heroid(_heroid), destheroid(_destheroid) {
    token = std::move(_token);
  }
};

// Hero/ArtifactUnequip: takes the hero's artifact off.
#define ZK_FIELDS_ServerProtocol_ReqHeroArtifactUnequip(F, W) F(int32_t, heroid, 0)
struct ReqHeroArtifactUnequip : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHeroArtifactUnequip, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHeroArtifactUnequip)
  ReqHeroArtifactUnequip() = default;
  ReqHeroArtifactUnequip(engine::Secret _token, int32_t _heroid) : heroid(_heroid) {
    token = std::move(_token);
  }
};

// ---- Request texts ------------------------------------------------------------------------------

// `feedheroids` of ReqHeroPromote: the consumed heroes in order joined by ";", an id of 0 as an
// empty item ({5, 0, 7} gives "5;;7").
std::string PromoteFeedHeroIds(std::span<const int32_t> feedheroids);

// One promotion of ReqHeroPromoteMulti: the promoted hero and the heroes it consumes.
struct PromoteMultiEntry {
  int32_t heroid = 0;
  std::vector<int32_t> feedheroids;
};

// `heroids` of ReqHeroPromoteMulti: per entry in order the promoted hero id (32-bit little-endian),
// one byte with the number of consumed heroes (modulo 256), then each consumed hero id (32-bit
// little-endian); all entries' bytes concatenated, in padded standard Base64. Hero 7 consuming 8
// and 9 is the 13 bytes 07 00 00 00 02 08 00 00 00 09 00 00 00.
std::string PromoteMultiHeroIds(std::span<const PromoteMultiEntry> entries);

// `heroids` of ReqHeroDismiss: the hero ids as 32-bit little-endian integers, in padded standard
// Base64 (three heroes: 12 bytes, 16 characters).
std::string DismissHeroIds(std::span<const int32_t> heroids);

// ---- Replies ------------------------------------------------------------------------------------

// Hero/Inven: the whole roster.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroInven(F, W) \
  F(SharedList<Shared<ZKShare::Define::SHero>>, herolist, nullptr)
// clang-format on
struct ResHeroInven : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroInven, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResHeroInven)
};

// Hero/Equip: `type` 0 put the piece into an empty slot, 1 replaced the slot's piece (which goes
// back to the free equipment), 2 and 3 took it from another hero, `relhero` after the move; only
// those two kinds read `relhero` and `relequipid`.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroEquip(F, W)                                             \
  F(int32_t, type, 0) F(int32_t, equipid, 0) F(Shared<ZKShare::Define::SHero>, hero, nullptr)   \
  F(int32_t, relequipid, 0) F(Shared<ZKShare::Define::SHero>, relhero, nullptr)
// clang-format on
struct ResHeroEquip : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroEquip, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResHeroEquip)
};

// Hero/AutoEquip: the hero with its new equipment.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroAutoEquip(F, W) \
  F(Shared<ZKShare::Define::SHero>, hero, nullptr)
// clang-format on
struct ResHeroAutoEquip : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroAutoEquip, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHeroAutoEquip)
};

// Hero/Unequip: the hero without the piece, and the piece taken off.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroUnequip(F, W) \
  F(Shared<ZKShare::Define::SHero>, hero, nullptr) F(int32_t, equipid, 0)
// clang-format on
struct ResHeroUnequip : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroUnequip, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResHeroUnequip)
};

// Hero/UnequipAll: the hero without equipment.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroAllUnequip(F, W) \
  F(Shared<ZKShare::Define::SHero>, hero, nullptr)
// clang-format on
struct ResHeroAllUnequip : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroAllUnequip, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHeroAllUnequip)
};

// Hero/Promote: the hero's new grade and the consumed heroes, to be removed from the roster.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroPromote(F, W)                                         \
  F(int32_t, heroid, 0) F(int32_t, grade, 0) F(SharedList<int32_t>, feedidlist, nullptr)      \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)                                        \
  F(SharedList<Shared<ZKShare::Define::SLvHero>>, top5, nullptr)
// clang-format on
struct ResHeroPromote : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHeroPromote, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResHeroPromote)
};

// Hero/PromoteMulti: the promoted heroes with their new grades (same order) and every consumed
// hero.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroPromoteMulti(F, W)                                      \
  F(SharedList<int32_t>, heroids, nullptr) F(SharedList<int32_t>, grades, nullptr)              \
  F(SharedList<int32_t>, feedids, nullptr) F(Shared<ZKShare::Define::SProperty>, gain, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SLvHero>>, top5, nullptr)
// clang-format on
struct ResHeroPromoteMulti : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHeroPromoteMulti, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHeroPromoteMulti)
};

// Hero/LevelUp: the hero's new level and its resonance level after the change.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroLevelUp(F, W) \
  F(int32_t, heroid, 0) F(int32_t, level, 0) F(int32_t, resonancelv, 0)
// clang-format on
struct ResHeroLevelUp : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHeroLevelUp, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResHeroLevelUp)
};

// Hero/Lock: the hero's lock state.
#define ZK_FIELDS_ServerProtocol_ResHeroLock(F, W) F(int32_t, heroid, 0) F(bool, locking, false)
struct ResHeroLock : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroLock, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResHeroLock)
};

// Hero/ExtendSlot: the new base number of hero slots and what was paid.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroExtendSlot(F, W)                                  \
  F(int32_t, heroslot, 0) F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)        \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
// clang-format on
struct ResHeroExtendSlot : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroExtendSlot, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHeroExtendSlot)
};

// Hero/BookReward: the book entry rewarded and the currencies after the reward.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroBookReward(F, W) \
  F(int32_t, tableid, 0) F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)
// clang-format on
struct ResHeroBookReward : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroBookReward, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHeroBookReward)
};

// Hero/Wagon: the reset hero and what the reset hands back.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroWagon(F, W)                                         \
  F(int32_t, heroid, 0) F(Shared<ZKShare::Define::SProperty>, gain, nullptr)                \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)                                  \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)                             \
  F(SharedList<Shared<ZKShare::Define::SLvHero>>, top5, nullptr)
// clang-format on
struct ResHeroWagon : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroWagon, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResHeroWagon)
};

// Hero/Revert: the materials the lower grade hands back.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHeroRevert(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)
// clang-format on
struct ResHeroRevert : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHeroRevert, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResHeroRevert)
};

// Hero/Dismiss: no hero list; the dismissed heroes are those that were sent.
#define ZK_FIELDS_ServerProtocol_ResHeroDismiss(F, W)
struct ResHeroDismiss : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHeroDismiss, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResHeroDismiss)
};

// Hero/ArtifactEquip: success only.
#define ZK_FIELDS_ServerProtocol_ResHeroArtifactEquip(F, W)
struct ResHeroArtifactEquip : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroArtifactEquip, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHeroArtifactEquip)
};

// Hero/ArtifactSwap: success only.
#define ZK_FIELDS_ServerProtocol_ResHeroArtifactSwap(F, W)
struct ResHeroArtifactSwap : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroArtifactSwap, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHeroArtifactSwap)
};

// Hero/ArtifactUnequip: success only.
#define ZK_FIELDS_ServerProtocol_ResHeroArtifactUnequip(F, W)
struct ResHeroArtifactUnequip : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHeroArtifactUnequip, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHeroArtifactUnequip)
};

}  // namespace ServerProtocol
