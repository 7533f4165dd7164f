#pragma once
// Static helpers used everywhere. This file holds the value helpers: enumeration parsing and
// listing, fields read by name, list reset, the battle's bit-flag sets, rounding, float
// comparison with a tolerance and cooldowns.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/numeric.h"
#include "engine/base/ordered_map.h"
#include "engine/base/strings.h"
#include "engine/io/json.h"

namespace Utils {

inline constexpr float FLOAT_EPSILON = 1e-4f;
// A cooldown that has fired and waits to be re-armed.
inline constexpr float COOLTIME_FIRED = std::numeric_limits<float>::lowest();

namespace detail {
template <class E>
std::optional<E> parse_number(std::string_view s) {
  using U = std::underlying_type_t<E>;
  if constexpr (std::is_signed_v<U>) {
    auto v = engine::parse_int64(s);
    if (!v || *v < std::numeric_limits<U>::min() || *v > std::numeric_limits<U>::max())
      return std::nullopt;
    return static_cast<E>(static_cast<U>(*v));
  } else {
    auto v = engine::parse_uint64(s);
    if (!v || *v > std::numeric_limits<U>::max()) return std::nullopt;
    return static_cast<E>(static_cast<U>(*v));
  }
}
}  // namespace detail

// The member a text names: a number (any value of the underlying type, named or not), or one or
// more exact member names joined by "," whose values are or-ed. Every other text, an empty one
// included, gives defaultValue; parsing never fails.
template <engine::NamedEnum T>
T ParseEnum(std::string_view parseString, T defaultValue) {
  using U = std::underlying_type_t<T>;
  std::string_view s = engine::trim(parseString);
  if (s.empty()) return defaultValue;
  if ((s[0] >= '0' && s[0] <= '9') || s[0] == '+' || s[0] == '-') {
    return detail::parse_number<T>(s).value_or(defaultValue);
  }
  const auto& table = engine::enum_table<T>();
  U bits = 0;
  size_t pos = 0;
  for (;;) {
    size_t comma = s.find(',', pos);
    std::string_view part =
        engine::trim(s.substr(pos, comma == std::string_view::npos ? comma : comma - pos));
    const T* member = table.find(part);
    if (!member) return defaultValue;
    bits = static_cast<U>(bits | static_cast<U>(*member));
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  return static_cast<T>(bits);
}

// ParseEnum on the text in upper case (for enumerations whose names are capitals).
template <engine::NamedEnum T>
T ParseEnum_Upper(std::string_view parseString, T defaultValue) {
  return ParseEnum<T>(engine::to_upper_ascii(parseString), defaultValue);
}

// True when a member has exactly this name (no trimming, no numbers, no lists).
template <engine::NamedEnum T>
bool IsDefinedEnum(std::string_view find_value) {
  return engine::enum_table<T>().find(find_value) != nullptr;
}

// Every member name mapped to its value, in ascending order of value.
template <engine::NamedEnum T>
engine::OrderedMap<std::string, T> ToDictionaryEnum(T = T{}) {
  engine::OrderedMap<std::string, T> out;
  for (const auto& m : engine::enum_table<T>().by_value())
    out.try_add(std::string(m.name), m.value);
  return out;
}

// The member names in ascending order of value.
template <engine::NamedEnum T>
std::vector<std::string> ToListEnum(T = T{}) {
  std::vector<std::string> out;
  for (const auto& m : engine::enum_table<T>().by_value()) out.emplace_back(m.name);
  return out;
}

// The member with that value, when the enumeration defines it.
template <engine::NamedEnum T>
std::optional<T> GetEnum(int32_t value) {
  const T v = static_cast<T>(value);
  if (static_cast<int64_t>(engine::to_underlying(v)) != value) return std::nullopt;
  if (!engine::enum_table<T>().defines(v)) return std::nullopt;
  return v;
}

// The field of a record named by a text built at run time, resolved only through the record's
// own field table; nothing for an unknown name or a field of another type.
template <class T1, class T2>
std::optional<T1> GetReflection(const T2& data, std::string_view field) {
  std::optional<T1> out;
  engine::json::for_each_field(data, [&](std::string_view name, const auto& value) {
    if (out || name != field) return;
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, T1>) out = value;
  });
  return out;
}

// The same list emptied, or a new empty list when there is none.
template <class T>
std::shared_ptr<std::vector<T>> SafeClear(std::shared_ptr<std::vector<T>> list) {
  if (!list) return std::make_shared<std::vector<T>>();
  list->clear();
  return list;
}

// ---- Flag sets ------------------------------------------------------------------------------
// A flag variable changes only through these. SetFlag adds the value when not all its bits are
// set and subtracts it when all are (wrapping), which for composite values differs from or-ing.

template <class E>
requires std::is_enum_v<E>
void ClearFlag(E& flag) { flag = static_cast<E>(0); }

template <class E>
requires std::is_enum_v<E>
bool FlagEquals(E flag, E compare) {
  using U = std::make_unsigned_t<std::underlying_type_t<E>>;
  return (static_cast<U>(flag) & static_cast<U>(compare)) == static_cast<U>(compare);
}

template <class E>
requires std::is_enum_v<E>
void SetFlag(E& flag, E value, bool boolean) {
  using U = std::make_unsigned_t<std::underlying_type_t<E>>;
  const bool present = FlagEquals(flag, value);
  if (boolean && !present)
    flag = static_cast<E>(static_cast<U>(static_cast<U>(flag) + static_cast<U>(value)));
  else if (!boolean && present)
    flag = static_cast<E>(static_cast<U>(static_cast<U>(flag) - static_cast<U>(value)));
}

// ---- Rounding and comparison ----------------------------------------------------------------
// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2).

inline int32_t GetRoundInt(float v) {
  return engine::trunc_to_int32(engine::round_half_even(static_cast<double>(v)));
}
inline float GetRound(float v) {
  return static_cast<float>(engine::round_half_even(static_cast<double>(v)));
}
inline int32_t ToInt(float v) { return engine::trunc_to_int32(std::nearbyint(v)); }
inline int32_t ToInt(double v) { return engine::trunc_to_int32(std::nearbyint(v)); }
inline int64_t ToLong(float v) { return engine::trunc_to_int64(std::nearbyint(v)); }
inline int64_t ToLong(double v) { return engine::trunc_to_int64(std::nearbyint(v)); }

// x - 1e-4 < y < x + 1e-4, both bounds in single precision.
inline bool IsEqual(float x, float y) {
  const float lo = x - FLOAT_EPSILON;
  const float hi = x + FLOAT_EPSILON;
  return lo < y && y < hi;
}
inline bool IsEqualOrLarge(float x, float y) { return IsEqual(x, y) || x > y; }
inline bool IsEqualOrSmall(float x, float y) { return IsEqual(x, y) || x < y; }

// Counts a cooldown down; true once when it has run out, then false until it is re-armed.
inline bool CheckCooltime(float& _cooltime, float _deltaTime) {
  if (_cooltime == COOLTIME_FIRED) return false;
  if (_cooltime > 0.0f) {
    _cooltime -= _deltaTime;
    return false;
  }
  _cooltime = COOLTIME_FIRED;
  return true;
}

}  // namespace Utils

// The text helpers live in their own header; "core/Utils.h" gives the whole namespace.
#include "core/Utils_Text.h"
