#pragma once
// Definitions of the guild: the guild boss kinds, which the guild boss table names, and the
// members' guild ranks.

#include <cstdint>

#include "engine/base/enum.h"

namespace GuildDefine {

// COMMON is the daily boss; EPIC is opened with guild points. `NULL` is a macro in C++, so that
// member is spelled NULL_; its name in texts stays "NULL", which is what the name table holds.
#define ZK_ENUM_GuildDefine_GUILD_BOSSTYPE(X) X(COMMON, 0) X(EPIC, 1)

enum class GUILD_BOSSTYPE : int32_t { ZK_ENUM_GuildDefine_GUILD_BOSSTYPE(ENGINE_ENUM_MEMBER_) NULL_ = 2 };
inline const ::engine::EnumTable<GUILD_BOSSTYPE>& engine_enum_table(GUILD_BOSSTYPE*) {
  using EngineEnumSelf_ = GUILD_BOSSTYPE;
  static const ::engine::EnumTable<GUILD_BOSSTYPE> table(
      {ZK_ENUM_GuildDefine_GUILD_BOSSTYPE(ENGINE_ENUM_ENTRY_){"NULL", GUILD_BOSSTYPE::NULL_}},
      "GUILD_BOSSTYPE");
  return table;
}

// A member's rank in the guild (SGuildMember::position).
#define ZK_ENUM_GuildDefine_GUILD_POSITION(X) \
  X(NORMAL, 0) X(ELDER, 1) X(MASTER, 2) X(ATTACKER, 3) X(DEFENDER, 4)
ENGINE_ENUM(GUILD_POSITION, int32_t, ZK_ENUM_GuildDefine_GUILD_POSITION)

}  // namespace GuildDefine
