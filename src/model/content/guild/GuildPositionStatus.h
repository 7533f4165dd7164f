#pragma once
// What a guild war position may do: how many heroes it dispatches and which attack and defence
// settings it may change. The values come from the guild war organisation rows of the position,
// each naming one field by its name and giving the value as text. Initialize reads those rows
// through the table registry, so it is defined with the registry's guild war lookups
// (tables/registry/Guild.cpp) and is linked by whoever links the tables.

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/base/strings.h"
#include "engine/io/json.h"
#include "model/define/ServerEnums.h"

#define ZK_FIELDS_GuildPositionStatus(F, W)                                               \
  F(ZKShare::Define::GuildWarPosition, Position, ZKShare::Define::GuildWarPosition::None) \
  F(int32_t, MaximumDispatch, 0)                                                          \
  F(int32_t, DispatchChar, 0)                                                             \
  F(bool, Combat, false)                                                                  \
  F(bool, AttackDispatch, false)                                                          \
  F(bool, AttackSetting, false)                                                           \
  F(bool, AttackFormationSelect, false)                                                   \
  F(bool, AttackPickDispatch, false)                                                      \
  F(bool, DefenceSetting, false)                                                          \
  F(bool, DefenceDispatch, false)                                                         \
  F(bool, DefenceFormationSelect, false)                                                  \
  F(bool, DefencePickDispatch, false)

struct GuildPositionStatus {
  ENGINE_FIELDS(GuildPositionStatus, ZK_FIELDS_GuildPositionStatus)

  GuildPositionStatus() = default;
  // The status of a position, as Initialize builds it.
  GuildPositionStatus(ZKShare::Define::ArenaType type, ZKShare::Define::GuildWarPosition position) {
    Initialize(type, position);
  }

  // Every field back to its default, then Position = `position`, then each organisation row of
  // the position in table order through SetField (rows naming no field are skipped). `type` does
  // not change the result.
  void Initialize(ZKShare::Define::ArenaType type, ZKShare::Define::GuildWarPosition position);

  // Every field back to its default.
  void Reset() { *this = GuildPositionStatus{}; }

  // Sets the integer or boolean field named `key` (exact case) to `value` converted to the
  // field's type: an integer, or "True"/"False" in any letter case. A key that names no such
  // field changes nothing; so does a value that does not convert, which leaves the field as it
  // was rather than stopping the set-up of the remaining rows. True when a field was set.
  bool SetField(std::string_view key, std::string_view value) {
    bool set = false;
    engine::json::for_each_field(*this, [&](std::string_view name, auto& field) {
      using T = std::decay_t<decltype(field)>;
      if (set || name != key) return;
      if constexpr (std::is_same_v<T, int32_t>) {
        if (std::optional<int32_t> v = engine::parse_int32(value)) {
          field = *v;
          set = true;
        }
      } else if constexpr (std::is_same_v<T, bool>) {
        if (std::optional<bool> v = engine::parse_bool(value)) {
          field = *v;
          set = true;
        }
      }
    });
    return set;
  }
};
