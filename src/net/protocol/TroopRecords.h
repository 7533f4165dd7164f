#pragma once
// The records of the troop preset calls: loading the saved presets, making one, renaming it,
// moving it to the front, changing its heroes and removing it. A preset is named by its `index`
// (a 64-bit id); its heroes travel as one slot list text (TroopHeroIds).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/PlayerRecords.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Requests -----------------------------------------------------------------------------------

// Troop/Load: every saved preset.
#define ZK_FIELDS_ServerProtocol_ReqTroopLoad(F, W)
struct ReqTroopLoad : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTroopLoad, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqTroopLoad)
  ReqTroopLoad() = default;
  explicit ReqTroopLoad(engine::Secret _token) { token = std::move(_token); }
};

// Troop/Make: saves a new preset.
#define ZK_FIELDS_ServerProtocol_ReqTroopMake(F, W) \
  F(std::string, name, "") F(std::string, heroids, "")
struct ReqTroopMake : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTroopMake, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqTroopMake)
  ReqTroopMake() = default;
  ReqTroopMake(engine::Secret _token, std::string _name, std::string _heroids)
      : name(std::move(_name)), heroids(std::move(_heroids)) {
    token = std::move(_token);
  }
};

// Troop/UpdateName: renames the preset.
#define ZK_FIELDS_ServerProtocol_ReqTroopUpdateName(F, W) \
  F(int64_t, index, 0) F(std::string, name, "")
struct ReqTroopUpdateName : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTroopUpdateName, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqTroopUpdateName)
  ReqTroopUpdateName() = default;
  ReqTroopUpdateName(engine::Secret _token, int64_t _index, std::string _name)
      : index(_index), name(std::move(_name)) {
    token = std::move(_token);
  }
};

// Troop/UpdateOrder: moves the preset to the front.
#define ZK_FIELDS_ServerProtocol_ReqTroopUpdateOrder(F, W) F(int64_t, index, 0)
struct ReqTroopUpdateOrder : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTroopUpdateOrder, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqTroopUpdateOrder)
  ReqTroopUpdateOrder() = default;
  ReqTroopUpdateOrder(engine::Secret _token, int64_t _index) : index(_index) {
    token = std::move(_token);
  }
};

// Troop/UpdateHeroes: overwrites the preset's heroes.
#define ZK_FIELDS_ServerProtocol_ReqTroopUpdateHeroes(F, W) \
  F(int64_t, index, 0) F(std::string, heroids, "")
struct ReqTroopUpdateHeroes : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTroopUpdateHeroes, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqTroopUpdateHeroes)
  ReqTroopUpdateHeroes() = default;
  ReqTroopUpdateHeroes(engine::Secret _token, int64_t _index, std::string _heroids)
      : index(_index), heroids(std::move(_heroids)) {
    token = std::move(_token);
  }
};

// Troop/Remove: deletes the preset.
#define ZK_FIELDS_ServerProtocol_ReqTroopRemove(F, W) F(int64_t, index, 0)
struct ReqTroopRemove : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTroopRemove, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqTroopRemove)
  ReqTroopRemove() = default;
  ReqTroopRemove(engine::Secret _token, int64_t _index) : index(_index) {
    token = std::move(_token);
  }
};

// ---- Request texts ------------------------------------------------------------------------------

// `heroids` of ReqTroopMake and ReqTroopUpdateHeroes: the hero ids slot by slot joined by ";", an
// empty slot (0) as an empty item ({12, 0, 34, 0, 0} gives "12;;34;;").
std::string TroopHeroIds(std::span<const int32_t> slotheroids);

// The hero ids of a preset's `heroids` slot by slot; an empty item, or one that is not a number,
// is an empty slot (0). "" holds no slot.
std::vector<int32_t> ReadTroopHeroIds(std::string_view heroids);

// The form in which two presets' `heroids` are compared: the text split at ";" with its empty
// items kept, each item replaced by its hero id when it is a decimal 32-bit integer for which
// `owned` holds, else by "0", joined by ";". "12;;5;;" and "12;0;5;0;0" both give "12;0;5;0;0"
// when heroes 12 and 5 are owned; the empty text is one empty item ("0").
std::string NormalizedTroopHeroIds(std::string_view heroids,
                                   const std::function<bool(int32_t)>& owned);

// A preset's `heroids` after the hero left the roster: every item that is exactly the hero id's
// decimal text becomes "0", the other items stay as they are. None when no item names the hero.
std::optional<std::string> TroopHeroIdsWithout(std::string_view heroids, int32_t heroid);

// Whether any item of the text is something else than "0" or empty.
bool TroopHeroIdsHoldAny(std::string_view heroids);

// ---- Replies ------------------------------------------------------------------------------------

// Troop/Load: the saved presets in their order.
#define ZK_FIELDS_ServerProtocol_ResTroopLoad(F, W) \
  F(SharedList<Shared<ZKShare::Define::STroop>>, troops, nullptr)
struct ResTroopLoad : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTroopLoad, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResTroopLoad)
};

// Troop/Make: the new preset, to be appended at the end.
#define ZK_FIELDS_ServerProtocol_ResTroopMake(F, W) \
  F(Shared<ZKShare::Define::STroop>, troop, nullptr)
struct ResTroopMake : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTroopMake, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResTroopMake)
};

// Troop/UpdateName: the preset and its new name.
#define ZK_FIELDS_ServerProtocol_ResTroopUpdateName(F, W) \
  F(int64_t, index, 0) F(std::string, name, "")
struct ResTroopUpdateName : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTroopUpdateName, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResTroopUpdateName)
};

// Troop/UpdateOrder: the preset and its new position.
#define ZK_FIELDS_ServerProtocol_ResTroopUpdateOrder(F, W) \
  F(int64_t, index, 0) F(int64_t, newindex, 0)
struct ResTroopUpdateOrder : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTroopUpdateOrder, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResTroopUpdateOrder)
};

// Troop/UpdateHeroes: the preset and its heroes as sent.
#define ZK_FIELDS_ServerProtocol_ResTroopUpdateHeroes(F, W) \
  F(int64_t, index, 0) F(std::string, heroids, "")
struct ResTroopUpdateHeroes : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTroopUpdateHeroes, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResTroopUpdateHeroes)
};

// Troop/Remove: the deleted preset.
#define ZK_FIELDS_ServerProtocol_ResTroopRemove(F, W) F(int64_t, index, 0)
struct ResTroopRemove : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTroopRemove, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResTroopRemove)
};

}  // namespace ServerProtocol
