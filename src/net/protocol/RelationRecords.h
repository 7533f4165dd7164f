#pragma once
// The records of activating the next unlocked level of a relation, a group of hero types whose
// activated levels add stats to every hero of those types.

#include <cstdint>
#include <utility>

#include "engine/base/secret.h"
#include "engine/io/json.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Relation/Activate: the relation by its table id.
#define ZK_FIELDS_ServerProtocol_ReqRelationActivate(F, W) F(int32_t, index, 0)
struct ReqRelationActivate : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqRelationActivate, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqRelationActivate)
  ReqRelationActivate() = default;
  ReqRelationActivate(engine::Secret _token, int32_t _index) : index(_index) {
    token = std::move(_token);
  }
};

// Relation/Activate: the relation's new level.
#define ZK_FIELDS_ServerProtocol_ResRelationActivate(F, W) F(int32_t, relationlevel, 0)
struct ResRelationActivate : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResRelationActivate, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResRelationActivate)
};

}  // namespace ServerProtocol
